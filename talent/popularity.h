// A band's popularity in the five territories (0 UK, 1 North America,
// 2 Europe, 3 Oceania, 4 Other Territories): its first draw from the band's
// home, how progress points raise it step by step or let it wear away, how
// each change reaches the members, the label and the band's charted albums,
// the questions the game asks of it; and three questions asked of a band's
// members.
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

// Progress points earned (or lost) in territory 0-4. `points` is doubled in
// place (the caller's variable holds twice its value afterwards). The
// doubled points move the territory's progress counter; while it is above
// the popularity, the popularity steps up by progress / popularity (1 to 5
// at a time, a popularity of 0 dividing as 1) and the step is paid out of
// the progress; below -100 the popularity falls by one and progress starts
// again at minus the popularity (at most -80). A step up or down reaches the
// members, the band's label and, outside Other Territories, the hype of the
// band's albums on that territory's chart, through the band's own label
// (openChartFile: whether the caller expects the chart to be opened here).
// Writes the band.
void updateMarketPopularity(Game& g, Integer& points, Byte territory, bool openChartFile);
// Five popularity changes, one per territory: the band's popularity moves by
// them (kept within 2 to 100) and the band is written; then the members
// follow, then a signed band's label (which ignores losses).
void applyActivityResult(Game& g, Integer uk, Integer us, Integer euro, Integer oceania, Integer other);
// The Wednesday wear: every band, retired ones too, loses 2 progress points
// in each territory.
void dropBandHype(Game& g);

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
