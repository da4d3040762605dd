#!/usr/bin/env bash
# Installs what is missing, builds with optimisation and prints how fast the repair of the archive's
# damaged messages is on two cores and how often it reads where nothing can: the calibration of its
# verdict recounted over every message under every other day's key and random symbols.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=build-bench BUILD_TYPE=Release bash scripts/build.sh -DBUILD_TESTING=OFF
build-bench/bench_repair
