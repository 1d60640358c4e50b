// A disc's week of sales in one territory's chart: the week's demand (from
// last week's sales and the change of hype, or the first-week estimate for a
// disc that has not sold there yet), limited by seven days of its
// distributor's capacity and by its stock; the certifications its running
// total reaches (silver, gold and each level of platinum, with points, the
// player's news and the band's achievement); and the week's takings split
// between the label and the band, the label recouping what it spent on the
// band first. Also the disc's points, its sales potential and whether it is
// out anywhere yet.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Next week's sales from last week's: nine tenths of them, moved in
// proportion to the change of hype since last week, scattered by less than a
// tenth either way (two draws, always made). Nine tenths keep at least one
// copy fewer than last week, so that a steady disc fades to 0. Both hype
// values are kept within 1 to 100 and written back. Last week's 0 gives 0.
Long computeWeeklySales(Game& g, Long previousSales, Byte& hype, Byte& lastHype);

// The disc buffer's week in chart chartNo (territory chartNo - 5 x disc
// type) for a disc that has sold there before: its demand from last week's
// sales, its hype there and the chart entry buffer's hype at entry, then
// applyWeeklySales.
void sellChartedDisc(Game& g, Byte chartNo);
// The same for a disc that has not sold there yet: the first-week estimate.
void sellNewDisc(Game& g, Byte chartNo);

// Sells `sales` copies of the disc buffer's disc in the territory of chart
// chartNo, at most seven days of its distributor's capacity (nothing without
// a distributor) and at most its stock; `sales` receives what was sold. The
// week becomes the territory's weekly sales and leaves the stock. Each
// certification level the running total passes this week is awarded: points
// to the disc, its band and label, the band's achievement and, when the
// player's label or shortlist is concerned, a news item. Leaves the disc's
// band in the band buffer and the distributor in the business buffer; writes
// the disc. Does not add the week to the running totals.
void applyWeeklySales(Game& g, Long& sales, Byte chartNo);

// The takings of the disc buffer's weekly sales in the territory of chart
// chartNo (7.5 a copy for an album, 2 for a single): the band's royalty goes
// to its label while the band owes it advances (recouped, ledger 112), the
// rest to the members; the label's own share is booked as record sales (109)
// and both add to the disc's income. Expects the disc's band in the band
// buffer; leaves the disc's label in the label buffer; writes the disc and
// the band.
void payRoyalties(Game& g, Byte chartNo);

// Adds points in territory 0-4 to the disc buffer's disc (written), and to
// its band and label. Leaves the disc's band and label in their buffers.
void addDiscPoints(Game& g, Byte territory, Integer points);

// Moves the disc buffer's sales potential by a signed amount per territory,
// each kept within 0 to 100, and writes the disc.
void addDiscPotential(Game& g, Integer uk, Integer us, Integer europe, Integer oceania, Integer other);

// The copies a disc must sell in a territory (0-4) to be certified silver,
// gold and platinum there (each further platinum level another platinum's
// worth); 50,000,000 stands for a level the territory does not give.
struct CertificationLevels {
    Long silver, gold, platinum;
};
CertificationLevels certificationLevels(Byte territory);

// True when the disc buffer's disc has gone on sale in some territory before
// today.
bool isDiscReleased(const Game& g);

}  // namespace vm
