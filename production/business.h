// What a studio, manufacturing plant or distribution firm costs and can do,
// all following from its quality percentage (its level): the studio's price a
// session, daily capacities, the distribution and pressing charges, the cost
// of building one and its monthly running cost, and the monthly upkeep run.
// Money is in pounds.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// `BusinessRecord::businessType`.
enum BusinessType : Byte {
    kStudio = 0,
    kManufacturingPlant = 1,
    kDistributionFirm = 2,
};

// The lowest quality at which a plant or firm works: below it the daily
// capacity is 0, so nothing could ever be pressed or sold through it.
inline constexpr Byte kLowestWorkingQuality = 2;

// ---- the business in the business buffer ----
// sessions x the price of one session, q^2 x 15 / 10 to the nearest pound.
Currency getStudioCost(const Game& g, Byte sessions);
// Copies a day: q^3 rounded to its money step, doubled.
Long getPlantCapacity(const Game& g);
// Copies a day: 2 x q^3 rounded to its money step.
Long getDistributorCapacity(const Game& g);

// ---- any level ----
// Distributing `units` copies of the disc in the disc buffer (a single, or
// an album when its type is 0) through a firm of that quality: the rate
// q / 2100 + 0.15 and the price a copy (2 for a single, 7.5 for an album
// times the rate) are held in single precision; the charge is rounded to the
// pound.
Currency getDistributionCost(const Game& g, Long units, Byte quality);
// The price a copy of a pressing run of `total` copies, in single precision:
// 10 / ((total / 100) x 0.8) + 0.75, so about 1,250 plus 0.75 a copy. A run
// of no copies has no fixed part: 0.75.
Single getPressingFactor(Long total);
// A pressing run of `total` copies: total x getPressingFactor, kept to four
// decimal places (100,000 copies cost 76,249.9988). Nothing for no copies.
Currency getPressingCost(Long total);
// Building a facility: R(q / 2) x q x 1000, ten times that for a plant or firm.
Currency getFacilityBuildCost(Byte quality, Byte type);
// The monthly running cost of a facility: a studio q^2 x 10, a plant or firm
// 7.5 times its daily capacity at that quality, to the nearest pound; 0 for
// any other type. The business buffer is not touched.
Currency getFacilityFigure(Byte quality, Byte type);

// The 10th of every month: every open business owned by a label charges its
// running cost to that label (ledger 105), whatever the label's cash.
// Independent businesses and facilities still being built pay nothing. The
// business and label buffers hold the last ones read.
void subtractBusinessRunningCosts(Game& g);

}  // namespace vm
