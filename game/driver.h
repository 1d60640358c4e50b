// Runs a game without screens, for tests and benchmarks: a game in a folder
// of its own, started the way a new game starts, then played day by day.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/turn.h"
#include "recordstore/game.h"

namespace vm {

struct HeadlessStart {
    std::string labelName = "Quiet Harbour Records";
    std::string forename = "Alex";
    std::string surname = "Morrow";
};

// A game reading its shipped world from programDir/Data and writing to userDir.
std::unique_ptr<Game> makeHeadlessGame(const std::filesystem::path& programDir,
                                       const std::filesystem::path& userDir);

// The parts of the new-game set-up that exist so far: the working set is
// copied from the shipped world and opened, the game starts on 5 August 2004
// with its first year file, and the player's new label is added to the label
// file (1,000,000 in cash) and becomes the player's.
void startHeadlessGame(Game& g, const HeadlessStart& start = {});

// Runs `days` daily turns.
void runDays(Game& g, int days);
void runDays(Game& g, int days, const TurnSteps& steps);

// Writes a world of empty files (every file of the world set with the "gam"
// extension, and empty.gam) into programDir/Data, for tests that need no
// world content.
void writeEmptyWorld(const std::filesystem::path& programDir);

}  // namespace vm
