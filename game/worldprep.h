// Turning the freshly copied working world into the world of a new game on
// 5 August 2004: the player's records, the first year file, new bands and
// staff, every record's start-of-game values, the charts, the cheat band,
// this year's and next year's ceremonies and festivals, and the count of
// games started.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Every new game adds this many new bands (with their members) and new staff.
inline constexpr int kNewGameBands = 200;
inline constexpr int kNewGameStaff = 100;

// The new-game preparation. On entry the working set is open, the label
// buffer holds the player's label (new or chosen), the staff buffer the
// player's own staff record (setPlayerStats, not yet written), and the
// player's names and the start date are set. On return the player's record
// is complete, the player's staff record belongs to the label and the
// player's label is in the label buffer. The screens then put the shell in
// place and show the label.
void startNewGame(Game& g);

// The daily random-event roll count for an artist file whose next free
// record number is `nextArtist`: nextArtist / 200 to the nearest whole
// number, halves to even.
Byte eventRollsFor(std::int32_t nextArtist);

// The new-game set-up of the artist in the artist buffer: its look match,
// its age or birth date (and this year's birthday), its default picture.
// The artist is written.
void prepareArtistForNewGame(Game& g);

}  // namespace vm
