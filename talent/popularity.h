// A band's popularity in the five territories (0 UK, 1 North America,
// 2 Europe, 3 Oceania, 4 Other Territories): its first draw from the band's
// home, and the questions the game asks of it; and three questions asked of
// a band's members.
//
// Every operation works on the band in the band buffer.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// A new band's five popularity values, drawn from its ability with the
// largest share in its home territory and the smaller ones outwards from it
// (regionalSplit mode 2). A home in no territory, or a home that cannot be
// found, leaves the values as they were. Reads the home city and country
// into their buffers; does not write the band.
void orderMarketsByHome(Game& g);
// Each reputation-progress counter becomes minus the popularity of its
// territory: a band starts the game owing its popularity everywhere. Does
// not write the band.
void negateMarketChanges(Game& g);

// The popularity in territory 0-4; 0 for any other territory.
Byte bandMarketPopularity(Game& g, Byte territory);
// The world fame rating, 0 to 100.
Byte bandFameRating(Game& g);
// The territory of the highest popularity; a tie keeps the earlier territory.
Byte strongestMarket(Game& g);
// The popularity in the territory of the country in the country buffer; 0
// when its continent code maps to no territory.
Byte countryPopularity(Game& g);

// The members whose songwriter flag is set. Leaves the last member read in
// the artist buffer.
Byte countSongwriters(Game& g);
// Leaves in the artist buffer the first member of the highest controversy
// (the first member when none has any).
void mostControversialMember(Game& g);
// The members' average hidden potential, to the nearest whole number; 0 for
// a band without members. Leaves the last member read in the artist buffer.
Byte averageMemberHiddenStat2(Game& g);

}  // namespace vm
