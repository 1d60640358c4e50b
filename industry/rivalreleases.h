// A rival label's finished disc gets its release: the territories it comes
// out in (where the band is nearly as popular as in its strongest market),
// a Monday in each that the band has kept clear and that few releases of
// bands like it share, the release-day and distributor entries, a pressing
// run at a plant drawn at random, a supporting tour for an album, media
// promotion, and news when the player follows the band.
//
// Territory codes 1 United Kingdom .. 5 Other Territories (territory index
// + 1). The routines work on the disc buffer (the disc being released) and
// the band buffer (its band).
#pragma once

#include <array>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Per territory (index 0-4): -1 when the disc comes out there, 0 otherwise.
using ReleaseFlags = std::array<Integer, 5>;

// The disc buffer's disc has been recorded for a label the player does not
// run (its band in the band buffer): territories, release dates, schedule,
// pressing, a tour for an album, promotion and the player's news. The
// release flags of the chosen territories are returned.
ReleaseFlags computerPlanRelease(Game& g);

// A quarter more: value x 125 / 100 to the nearest whole number (halves to
// even), at most 255.
Byte plusQuarter(Byte value);

// The band buffer's popularity in the territory of code 1-5; 0 for any other code.
Byte bandTerritoryPopularity(Game& g, Byte code);

// Whether the disc buffer's disc may come out on `day` in the territory of
// code 1-5: at most two other releases of the same type that day there by
// bands whose popularity there lies within a quarter of the band buffer's.
bool releaseDateOk(Game& g, Byte code, Date day);

// Sets the disc buffer's release date in the territory of code 1-5 and
// writes the disc: the first of eleven Mondays from today + 48 (or the
// band's last disc of the type there + 180 days for an album, + 45 for a
// single, when later) on which the band is free, has 42 free days before it
// and releaseDateOk holds; when none is, a Monday 3 to 11 weeks after the
// first, drawn. Leaves the disc buffer on the disc.
void chooseReleaseDate(Game& g, Byte code);

// Presses the disc buffer's disc for the territories it is dated in: the
// quantities the sales estimates give, at an open plant drawn at random
// that can press a 35th of the whole run a day (after 1000 draws the next
// plant drawn, whatever it can do); the band's label pays (ledger 103,
// growing the band's recoupable costs) and the plant's owner, if any, is
// paid the same (111). A run of no copies, or a world without a plant,
// draws nothing, schedules nothing and costs nothing. Leaves the disc
// buffer on the disc as stored.
void computerPressDisc(Game& g);

}  // namespace vm
