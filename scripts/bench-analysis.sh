#!/usr/bin/env bash
# Installs what is missing, builds with optimisation and prints how well the analysis breaks
# ciphertexts it was not made from, in the held-back fortunes and in the German Debian Reference
# (BENCH_TRIALS per cell, default 10; BENCH_SECONDS per case, default 60; BENCH_WIDTHS,
# BENCH_SHORT_WIDTHS and BENCH_PARTS to measure less; BENCH_DIAG=1 prints every case).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if ! dpkg-query -W -f='${Status}' debian-reference-de 2>/dev/null | grep -q 'install ok installed'; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debian-reference-de
fi
BUILD_DIR=build-bench BUILD_TYPE=Release bash scripts/build.sh -DBUILD_TESTING=OFF
python3 scripts/make-german-stats.py --held-back > build-bench/held-back-fortunes.txt
build-bench/bench_analysis build-bench/held-back-fortunes.txt
