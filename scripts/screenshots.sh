#!/usr/bin/env bash
# Makes the screenshots of the software-centre entry (app/screenshots/) from the running program
# on a virtual 1920 x 1080 screen: the workbench after a whole pass, and the decoder after
# "Alles entschlüsseln". Run as root after scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

extras=(xvfb xauth openbox xdotool imagemagick)
missing=()
for p in "${extras[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

display=:93
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 &
sleep 1
build/adfgvx-workbench >/dev/null 2>&1 &
sleep 2
workbench=$(xdotool search --sync --name "ADFGX/ADFGVX-Encoder" | head -1)
xdotool windowactivate --sync "$workbench"
# The seven steps, each by Enter on the button that has the focus.
for _ in 1 2 3 4 5 6 7; do xdotool key Return; sleep 0.2; done
mkdir -p app/screenshots
import -window "$workbench" app/screenshots/werkbank.png
xdotool key ctrl+e
decoder=$(xdotool search --sync --name "ADFGX/ADFGVX-Decodierer" | head -1)
xdotool windowactivate --sync "$decoder"
xdotool key alt+e
sleep 1
import -window "$decoder" app/screenshots/decodierer.png
echo "app/screenshots: werkbank.png decodierer.png"
kill "$xvfb"
