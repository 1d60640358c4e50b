// The Sunday chart run: every disc listed in each of the ten chart files is
// sold for a week in the chart's territory, the week joins the running
// totals of the disc, its band and its label, the disc's hype and potential
// there decay by a fifth, the chart is sorted by the week's sales and its top
// positions earn weeks on chart, points and popularity; the album charts
// keep each album's best position and the class counts of bands and labels,
// and the chart's records are brought up to date. After the tenth chart the
// labels' totals are recomputed.
#pragma once

#include <cstdint>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// The whole Sunday run over charts 0 to 9.
void calculateWeeklySales(Game& g);

// Sorts the open chart file by each entry's disc's weekly sales in the
// entry's own territory (0 outside 0-4), highest first; equal sales keep
// their order, so ties stand as they did last week. Rewrites the file in the
// new order (each entry keeps its entry number).
void sortChart(Game& g);

// The steps after the sort of chart chartNo, whose file is open: weeks on
// chart, disc points and popularity over the first 100 positions; the best
// positions and class counts over the first 40 of album charts 0 to 3; the
// chart's records.
void postProcessChart(Game& g, Byte chartNo);

// The points base of chart position p (1 or more): 100, 78, 59, 48, ...
// falling to 15 from position 19 on.
Integer positionPointsBase(Long position);
// The popularity points of chart position p in the disc's w-th week there:
// half of what is left of the base once its gain over the weeks is taken
// off (50, 40 and 32 for number one's first three weeks).
Integer chartPopularityPoints(Long position, std::int64_t weeks);

}  // namespace vm
