#!/usr/bin/env bash
# Builds the game into build/game: the program, its shipped world and
# pictures in build/game/bin. The test command builds in the same folder, so
# a player who ran the tests starts the game without compiling again.
# Targets to build may be given (default: the program alone).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/game -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ $# -eq 0 ]; then
    cmake --build build/game --target velmora
else
    cmake --build build/game -j "$(nproc)" "$@"
fi
