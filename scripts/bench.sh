#!/usr/bin/env bash
# Installs what is missing, builds with optimisation and prints the benchmark table, measured
# under a virtual X server. BENCH_RUNS sets the repetitions (default 15).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=build-bench BUILD_TYPE=Release bash scripts/build.sh -DBUILD_TESTING=OFF
xvfb-run -a -s "-screen 0 1600x1100x24" build-bench/bench_workbench 2> >(grep -v -e XDG_RUNTIME_DIR >&2)
