#!/usr/bin/env bash
# Installs what is missing, builds with optimisation and prints how well the analysis breaks
# ciphertexts it was not made from (BENCH_TRIALS per cell, default 5; BENCH_SECONDS per case, default
# 60; BENCH_WIDTHS and BENCH_PARTS to measure less).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=build-bench BUILD_TYPE=Release bash scripts/build.sh -DBUILD_TESTING=OFF
build-bench/bench_analysis
