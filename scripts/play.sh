#!/usr/bin/env bash
# Builds the game and starts the advanced edition (pass "standard" for the
# standard edition).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
if [ "${1:-}" = "standard" ]; then exec build/run/skirmora; else exec build/run/skirmora_adv; fi
