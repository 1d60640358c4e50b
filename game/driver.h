// Runs a game without screens, for tests and benchmarks: a game in a folder
// of its own, started the way a player starts one (the new-game screen's
// details, a new label, the whole world preparation), then played day by day.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/newgame.h"
#include "game/newlabel.h"
#include "game/turn.h"
#include "recordstore/game.h"

namespace vm {

// How a headless game starts: who the player is and the label founded.
// Every field has a working default; a test or benchmark changes the ones it
// is about.
struct HeadlessStart {
    PlayerDetails player = defaultPlayer();
    NewLabelChoice label = defaultLabel();
    // 0 founds `label`; a label's record number takes that shipped label over
    // instead.
    Integer existingLabel = 0;

    // Alex Morrow, English, born 20 July 1982.
    static PlayerDetails defaultPlayer();
    // Quiet Harbour Records, London, England, all styles.
    static NewLabelChoice defaultLabel();
    // What the game plays, in a few words ("new label Quiet Harbour Records
    // (London, England)"), for a benchmark's report.
    std::string describe() const;
};

// A game reading its shipped world from programDir/Data and writing to userDir,
// reading the computer's date from `clock` (the system clock when none is
// given; the clock must outlive the game).
std::unique_ptr<Game> makeHeadlessGame(const std::filesystem::path& programDir,
                                       const std::filesystem::path& userDir, const Clock* clock = nullptr);

// Starts a new game as the new-game and new-label screens do: the working set
// is copied from the shipped world and opened, the player's details are
// accepted, and the new label is founded with the whole world preparation
// and its founding news, and the label's wage bill is worked out as the label
// screen does when it first shows; the game stands on 5 August 2004. Raises
// std::invalid_argument with the screens' message when the details or the
// label's choices are refused (the world lacks the home city, say, or there
// is no such label to take over).
void startHeadlessGame(Game& g, const HeadlessStart& start = {});

// Runs `days` daily turns.
void runDays(Game& g, int days);
void runDays(Game& g, int days, const TurnSteps& steps);

// Writes a world of empty files (every file of the world set with the "gam"
// extension, and empty.gam) into programDir/Data, but for the home of the
// default headless label, country 1 England (nationality "English") and its
// city 1 London, and the preferences (pounds). Enough for a headless game;
// tests add what they are about.
void writeEmptyWorld(const std::filesystem::path& programDir);

}  // namespace vm
