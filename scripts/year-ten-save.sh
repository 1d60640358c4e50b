#!/usr/bin/env bash
# Makes a save of a game played ten years (or the years given) in slot 1 of
# the game's data folder under XDG_DATA_HOME (a fresh temp folder when it is
# not set), and prints how to start the game on it. The same seed always
# plays the same game on the same world and rules.
#   scripts/year-ten-save.sh [years]
set -euo pipefail
cd "$(dirname "$0")/.."
years=${1:-10}
scripts/build-game.sh --target longgame velmora >/dev/null
data=${XDG_DATA_HOME:-$(mktemp -d)}
build/game/toolbin/longgame build/game/bin "$data/velmora" "$years" 1
echo "start the game on it:  XDG_DATA_HOME=$data build/game/bin/velmora   (Load Game, Slot 2)"
echo "screens of it:         VM_YEARTEN_USER=$data/velmora VM_SCREENSHOTS=<dir> QT_QPA_PLATFORM=offscreen build/game/tests/test_screens --gtest_filter='LongGame*'"
