#!/usr/bin/env bash
# Builds everything and runs the tests: first a plain build, then the same
# tests under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
JOBS=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$JOBS"
(cd build && ctest --output-on-failure -j"$JOBS")
# The Load path under the fuzzer, about a minute on the seed corpus.
bash scripts/fuzz.sh
# Leaks in the system font libraries are not ours to fix.
export ASAN_OPTIONS=detect_leaks=0
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSKIRMORA_SANITIZE=ON -DSKIRMORA_BENCH=OFF >/dev/null
cmake --build build-asan -j"$JOBS"
(cd build-asan && ctest --output-on-failure -j"$JOBS")
