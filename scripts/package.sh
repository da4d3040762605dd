#!/usr/bin/env bash
# Builds the Debian package (build-package/adfgvx-workbench_*.deb), checks it with lintian, unpacks
# it into a temporary root and runs the program from there: its version and one encipherment.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build-package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DWORKBENCH_PACKAGE=ON \
      -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target adfgvx-workbench manual package_files
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/adfgvx-workbench_*.deb)
lintian --fail-on error,warning --suppress-tags no-manual-page "$deb" || { echo "lintian refused $deb"; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/adfgvx-workbench"
export XDG_CONFIG_HOME="$root/config"
"$program" --version
[ "$(echo 'Angriff um fuenf' | "$program" verschluesseln - --quadrat NACHTIGALL --keyword WESTFRONT)" = "DDXDX DAFAG FAAGV AXGAD FAFDA XDX" ]
for file in usr/share/man/man1/adfgvx-workbench.1.gz usr/share/man/de/man1/adfgvx-workbench.1.gz \
            usr/share/bash-completion/completions/adfgvx-workbench usr/share/applications/de.adfgvxwerkbank.Encoder.desktop \
            usr/share/metainfo/de.adfgvxwerkbank.Encoder.metainfo.xml usr/share/doc/adfgvx-workbench/copyright; do
  [ -f "$root/$file" ] || { echo "the package lacks $file"; exit 1; }
done
echo "package: $deb"
