#!/usr/bin/env bash
# Builds the fuzz target with clang and fuzzes the cipher core for the given seconds (default 60),
# starting from the committed seed corpus; new inputs collect in build-fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CXX=clang++ cmake -S . -B build-fuzz -DWORKBENCH_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_pipeline
mkdir -p build-fuzz/corpus
build-fuzz/tests/fuzz/fuzz_pipeline build-fuzz/corpus tests/fuzz/corpus \
    -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 2>&1 | tail -n 25
