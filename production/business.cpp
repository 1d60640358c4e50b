/*
 * Works out what a studio, plant or firm costs and can do from its quality byte alone. Capacities
 * grow with the cube of quality, while session prices, build costs and studio upkeep grow with its
 * square. The studio price and the two capacity getters read the business buffer; every other
 * figure takes quality as an argument. The monthly upkeep run walks the business file, loading
 * each business and its owner into the shared buffers.
 */
#include "production/business.h"

#include "engine/labelmodel.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"

namespace vm {

namespace {

// The quality is widened to Long before multiplying, so the product is computed in Long.
Long cube(Byte q) { return static_cast<Long>(q) * q * q; }

Long plantCapacityAt(Byte q) {
    Long c = cube(q);
    // A plant rounds first and then doubles; a distributor doubles and then rounds. The two
    // capacities at one quality can therefore differ by the rounding.
    return roundToStep(c) * 2;
}

Long distributorCapacityAt(Byte q) {
    Long c = 2 * cube(q);
    return roundToStep(c);
}

Currency wholePounds(double amount) { return Currency::fromUnits(toInt64(amount)); }

}  // namespace

Currency getStudioCost(const Game& g, Byte sessions) {
    const int q = g.buf.business.quality;
    // At quality 50 one session costs 50 x 50 x 15 / 10 = 3,750; at 100 it costs 15,000.
    const Currency session = wholePounds(static_cast<double>(q * q * 15) / 10.0);
    // The session count multiplies the raw amount, so the price is not rounded a second time.
    return Currency::fromRaw(session.raw * sessions);
}

Long getPlantCapacity(const Game& g) { return plantCapacityAt(g.buf.business.quality); }

Long getDistributorCapacity(const Game& g) { return distributorCapacityAt(g.buf.business.quality); }

Currency getDistributionCost(const Game& g, Long units, Byte quality) {
    // At quality 100 the rate is about 0.1976, so an album copy costs about 1.482.
    const Single rate = static_cast<Single>(quality / 2100.0 + 0.15);
    const double price = g.buf.disc.discType != 0 ? 2.0 : 7.5;
    const Single perCopy = static_cast<Single>(price * rate);
    return wholePounds(static_cast<double>(perCopy) * units);
}

Single getPressingFactor(Long total) {
    if (total <= 0) return 0.75f;
    // For 100,000 copies: 10 / (1,000 x 0.8) = 0.0125, plus 0.75 gives 0.7625 a copy.
    return static_cast<Single>(10.0 / ((total / 100.0) * 0.8) + 0.75);
}

Currency getPressingCost(Long total) {
    // An empty run returns zero here, without computing the factor.
    if (total <= 0) return {};
    return Currency::fromDouble(static_cast<double>(total) * static_cast<double>(getPressingFactor(total)));
}

Currency getFacilityBuildCost(Byte quality, Byte type) {
    // At quality 50: 25 x 50 x 1000 = 1,250,000 for a studio and 12,500,000 for a plant or firm.
    const std::int64_t half = toInt64(quality / 2.0);
    const std::int64_t cost = half * quality * 1000;
    return Currency::fromUnits(type != kStudio ? cost * 10 : cost);
}

Currency getFacilityFigure(Byte quality, Byte type) {
    switch (type) {
        // A studio at quality 50 costs 25,000 a month.
        case kStudio: return Currency::fromUnits(static_cast<std::int64_t>(quality) * quality * 10);
        case kManufacturingPlant: return wholePounds(plantCapacityAt(quality) * 7.5);
        case kDistributionFirm: return wholePounds(distributorCapacityAt(quality) * 7.5);
        default: return {};
    }
}

void subtractBusinessRunningCosts(Game& g) {
    const std::int32_t next = nextRecord(g, kBusinessFile);
    BusinessRecord& b = g.buf.business;
    // Record numbers run from 1 up to, but not including, the next free record.
    for (std::int32_t n = 1; n < next; ++n) {
        g.store.read(kBusinessFile, n, b);
        if (b.ownerLabelId <= 0 || !b.openFlag) continue;
        // The owner is read into the label buffer, which is the label addLabelExpense charges; a
        // business whose owner record is gone is skipped.
        if (!g.store.tryRead(kLabelFile, b.ownerLabelId, g.buf.label)) continue;
        addLabelExpense(g, Currency::fromUnits(b.runningCost), kLedgerBusinessUpkeep);
    }
}

}  // namespace vm
