// The player's entry in the hall of fame (highscore.gam in the user's
// folder, shared by every game played here), brought up to date every day.
#pragma once

namespace vm {

struct Game;

// Writes the player's entry: game number, the total of the five points
// counters of the player's own staff record (summed without overflow and
// held at the largest the entry can store), the player's name and the label
// name. It overwrites the last entry of the same game number, or is added at
// the end when the game has none; an entry that would not change is not
// written, so the file is rewritten only when the score or a name moved.
void updateHighScoreTable(Game& g);

}  // namespace vm
