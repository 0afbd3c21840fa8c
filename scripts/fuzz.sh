#!/usr/bin/env bash
# Builds the fuzz targets with clang under ASan + UBSan (no recovery) and
# runs each for about a minute on its committed seed corpus: fuzz_saveload
# (the Load of arbitrary saved files) and fuzz_game (arbitrary saved files,
# then a few hundred frames of scripted input). Exits non-zero when a
# fuzzer finds a crash (the input is left in build-fuzz/, named for it).
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${FUZZ_SECONDS:-60}
# The picture generator runs in this build too; the font libraries' leaks
# are not ours to fix. With leak checks off, libFuzzer's own leak pass
# (-detect_leaks, which runs an input again whenever it ends with more
# allocations than frees) could report nothing either, so it is off too.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DSKIRMORA_FUZZ=ON -DSKIRMORA_SANITIZE=ON -DSKIRMORA_TESTS=OFF -DSKIRMORA_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_saveload fuzz_game -j"${JOBS:-2}"
# Absolute paths: the targets work in run folders of their own.
root=$(pwd)
status=0
for target in fuzz_saveload:corpus fuzz_game:corpus_game; do
  name=${target%%:*}
  corpus=$root/fuzz/${target##*:}
  # New inputs go to a scratch folder, so the committed corpus stays as it is.
  work=$(mktemp -d)
  echo "== $name for ${SECONDS_TO_RUN}s"
  if ! "$root/build-fuzz/fuzz/$name" -max_total_time="$SECONDS_TO_RUN" -timeout=10 -detect_leaks=0 \
      -rss_limit_mb=2048 -close_fd_mask=2 -print_final_stats=1 \
      -artifact_prefix="$root/build-fuzz/$name-" "$work" "$corpus"; then
    echo "$name found a crash; its input is in build-fuzz/" >&2
    status=1
  fi
  rm -rf "$work"
done
exit $status
