#!/usr/bin/env bash
# Builds the game as players get it: optimised, into build/release/bin.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVM_BENCH=OFF -DVM_WERROR=OFF >/dev/null
cmake --build build/release --target velmora
