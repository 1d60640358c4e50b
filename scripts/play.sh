#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVM_BENCH=OFF >/dev/null
cmake --build build/release --target velmora
exec build/release/bin/velmora "$@"
