/*
 * Estimates a disc's sales before pressing by running the weekly sales rule forward.
 * estimateTerritorySales briefly puts the territory hype into the disc buffer for the first-week
 * estimate. getSalesPotential feeds each simulated week into the next with the hype falling by a
 * fifth. prepareDiscForPressing chains territory hype, whole-run potential and the popularity lift
 * for each territory entry marked 1.
 */
#include "production/salesestimates.h"

#include <algorithm>
#include <cstdint>

#include "production/releaseday.h"
#include "production/sales.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"

namespace vm {

Long estimateTerritorySales(Game& g, Byte territory) {
    const std::size_t t = std::min<std::size_t>(territory, 4);
    DiscRecord& disc = g.buf.disc;
    g.store.read(kBandFile, disc.bandId, g.buf.band);
    g.store.read(kLabelFile, disc.labelId, g.buf.label);
    // The disc's own hype is saved and put back after the estimate, so the estimate sees the
    // territory hype but the buffer ends as it began.
    const Byte kept = disc.hype[t];
    disc.hype[t] = getTerritoryHype(g, g.buf.band.reputation[t]);
    Long e = estimateFirstWeekSales(g, static_cast<Byte>(t));
    disc.hype[t] = kept;
    return roundToStep(e);
}

Long getSalesPotential(Game& g, Byte territory, Byte hype, Integer mode) {
    const std::size_t t = std::min<std::size_t>(territory, 4);
    const Long first = mode == -1 ? estimateFirstWeekSales(g, static_cast<Byte>(t)) : g.buf.disc.weeklySales[t];
    // Mode 0 counts only the simulated weeks. Any other mode also counts the starting week.
    std::int64_t total = mode == 0 ? 0 : first;
    Long previous = first;
    Byte lastHype = hype;
    // The first simulated week already has a lower hype. For example, a hype of 50 becomes 40, a
    // ratio of 40/50 - 1 = -0.2, so that week is about 0.8 of nine tenths of the previous one.
    Byte thisHype = toByte(hype * 0.8);
    // Each week keeps at most 0.99 of the last one, so the run ends.
    for (;;) {
        const Long s = computeWeeklySales(g, previous, thisHype, lastHype);
        total += s;
        previous = s;
        lastHype = thisHype;
        thisHype = toByte(thisHype * 0.8);
        // The week that falls below 500 is still added to the total before the loop stops.
        if (s < 500) break;
    }
    Long rounded = toLong(static_cast<double>(total));
    // The total is rounded to its step first and then raised by half. For example, 20,000 becomes
    // 30,000.
    return toLong(roundToStep(rounded) * 1.5);
}

Long getQuantityMultiplier(Long& amount, Byte popularity) {
    double m = 1.0;
    if (popularity >= 91 && popularity <= 100)
        m = 1.5;
    else if (popularity >= 81 && popularity <= 90)
        m = 1.4;
    else if (popularity >= 71 && popularity <= 80)
        m = 1.25;
    else if (popularity >= 50 && popularity <= 70)
        m = 1.1;
    // Popularity below 50, or above 100, leaves the amount exactly as it came, without passing it
    // through toLong.
    if (m != 1.0) amount = toLong(amount * m);
    return amount;
}

void prepareDiscForPressing(Game& g, std::array<Long, 5>& quantities) {
    for (std::size_t t = 0; t < quantities.size(); ++t) {
        if (quantities[t] != 1) continue;
        // estimateFirstWeekSales reads the band afresh; the popularity is the same.
        const Byte popularity = g.buf.band.reputation[t];
        const Byte hype = getTerritoryHype(g, popularity);
        g.buf.disc.potential[t] = hype;
        g.buf.disc.hype[t] = hype;
        // Mode -1 starts from the first-week estimate, which reads the hype just stored for this
        // territory.
        quantities[t] = getSalesPotential(g, static_cast<Byte>(t), hype, -1);
        getQuantityMultiplier(quantities[t], popularity);
    }
}

}  // namespace vm
