#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and a look at the window need.
set -euo pipefail

packages=(
  cmake g++ make clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
  fonts-liberation fonts-dejavu-core desktop-file-utils qt6-translations-l10n
  poppler-utils appstream qt6-charts-dev libqt6opengl6-dev fortunes-de
  xvfb xauth imagemagick python3 qt6-tools-dev qt6-l10n-tools fortunes groff-base
  lintian dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
