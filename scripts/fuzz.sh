#!/usr/bin/env bash
# Builds the fuzz targets with clang under ASan + UBSan and runs the Load
# fuzzer for about a minute on the committed seed corpus. Exits non-zero
# when the fuzzer finds a crash (the input is left in build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${FUZZ_SECONDS:-60}
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DSKIRMORA_FUZZ=ON -DSKIRMORA_SANITIZE=ON -DSKIRMORA_TESTS=OFF -DSKIRMORA_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_saveload -j"${JOBS:-2}"
# New inputs go to a scratch folder, so the committed corpus stays as it is.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Absolute paths: the target works in a run folder of its own.
root=$(pwd)
"$root/build-fuzz/fuzz/fuzz_saveload" -max_total_time="$SECONDS_TO_RUN" -timeout=10 \
  -rss_limit_mb=2048 -close_fd_mask=2 -print_final_stats=1 \
  -artifact_prefix="$root/build-fuzz/" "$work" "$root/fuzz/corpus"
