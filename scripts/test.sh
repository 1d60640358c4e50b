#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test: the rooms'
# includes, then the game with every test (in the folder the play command
# uses, so the game is built once), each benchmark program among them run
# briefly (label bench: every benchmark once, after at most a year of play),
# then the core tests again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

scripts/check-includes.sh

scripts/build-game.sh --target all
ctest --test-dir build/game --output-on-failure -j "$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVM_SANITIZE=ON -DVM_WITH_QT=OFF -DVM_BENCH=OFF >/dev/null
cmake --build build/asan -j "$jobs"
# The whole-game scenario and the long books test play two years here (ten in
# the plain build). The seed test, which plays the scenario's code twice over
# only to compare the files, runs in the plain build alone.
VM_SCENARIO_YEARS=2 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" -L core -E '^ScenarioSeed\.'

