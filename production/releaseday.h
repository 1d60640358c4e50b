// Release day (schedule type 15) and the small routines around a release:
// the territory list and release description texts, a disc's territory hype,
// the first-week sales estimate and the count of a disc's songs already
// released. The player's discs and the rivals' go through the same code.
#pragma once

#include <string>

#include "recordstore/codec.h"

namespace vm {

class Dispatcher;

struct Game;

// Schedule type 15, the entry in the schedule buffer (its date is today):
// every territory of the entry's disc released today gets a distribution firm
// when it has none, its hype and sales potential from the band's popularity
// and the label's marketing, and a place in its chart. On an album's first
// release day the band is paid the last third of its advance (the player is
// told), the whole advance is charged against the album's income and the
// contract moves on. Every release day is an achievement of the band. A
// rival single released everywhere today plans the band's next single from
// its album six to nine weeks on, unless the band stops first. Nothing
// happens for a disc whose band has left the disc's label.
void processReleaseDay(Game& g);

// The territories of the disc buffer's disc released on the schedule
// buffer's date: "worldwide" when all five are, otherwise "Uk", "US",
// "Europe", "Oceania", "Other Territories" joined by commas (no blanks) in
// that order; empty when none is.
std::string getTerritoryList(Game& g);

// The disc buffer's title, "(album)" or "(single)", " released " and the
// territory list in brackets: "Blue Hours(album) released (Uk,Europe)".
std::string getReleaseDescription(Game& g);

// The hype in a territory of a disc of the label in the label buffer, for a
// band popularity there: the popularity plus a bonus from the label's
// Marketing rating m (m / 2 x m, then / 200, each to the nearest whole
// number: 0 up to m 14, 6 at 50, 25 at 100), kept within 0 to 100.
Byte getTerritoryHype(const Game& g, Byte popularity);

// The first-week sales of the disc buffer's disc in territory 0-4 before the
// random scatter, as an album sells (reads the disc's band into the band
// buffer, its style and members into theirs). The disc's strength comes from
// its commerciality and quality, the band's look and ability weighed by the
// style; with its hype and potential there and the band's and the style's
// popularity it gives the week, divided by the territory's size (UK 3, North
// America 1, Europe 2, Oceania 6, Other Territories 1). A band without
// members has a look of 0.
Long firstWeekSalesBeforeScatter(Game& g, Byte territory);
// firstWeekSalesBeforeScatter scattered by up to a tenth either way (two
// draws); a single sells a fifth of that.
Long estimateFirstWeekSales(Game& g, Byte territory);

// How many of the disc buffer's tracks are released in some territory.
// Leaves the last track read in the song buffer.
Byte countReleasedSongs(Game& g);

// Registers the handlers of the schedule types of this file: a disc's release day.
void registerReleaseDayHandlers(Dispatcher& d);

}  // namespace vm
