/*
 * Chooses a distribution firm for each territory whose release date on the disc in the disc buffer
 * equals the schedule entry's date, writes the disc back, and then charges for distribution.
 * chooseDistributor first takes a firm of the disc's own label, in record order, and otherwise
 * draws business records at random. distributorCanHandle judges whatever record is in the business
 * buffer, so each check reads a record first. Both passes overwrite the shared label and business
 * buffers.
 */
#include "industry/distribution.h"

#include "production/business.h"
#include "production/pressing.h"
#include "production/salesestimates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"

namespace vm {

namespace {

// Draws after which any distribution firm drawn is taken.
constexpr int kDrawsBeforeAnyFirm = 1000;

}  // namespace

bool distributorCanHandle(const Game& g, Long units) {
    const BusinessRecord& b = g.buf.business;
    return b.businessType == kDistributionFirm && b.openFlag != 0 && getDistributorCapacity(g) > units;
}

Integer chooseDistributor(Game& g, Byte territory) {
    // Units are 2/7 of the territory's estimate: 7000 estimated gives 2000, and a firm's capacity
    // must exceed that strictly.
    const Long units = toLong(static_cast<double>(estimateTerritorySales(g, territory)) * 2.0 / 7.0);
    g.store.read(kLabelFile, g.buf.disc.labelId, g.buf.label);
    const Integer label = g.buf.label.id;

    const std::int32_t last = nextRecord(g, kBusinessFile) - 1;
    bool anyFirm = false;
    for (std::int32_t n = 1; n <= last; ++n) {
        g.store.read(kBusinessFile, n, g.buf.business);
        if (g.buf.business.businessType == kDistributionFirm) anyFirm = true;
        if (label > 0 && g.buf.business.ownerLabelId == label && distributorCanHandle(g, units))
            return static_cast<Integer>(n);
    }
    if (!anyFirm) return 0;  // drawing could never end

    for (int draws = 1;; ++draws) {
        const std::int32_t n = g.rng.below(last) + 1;
        g.store.read(kBusinessFile, n, g.buf.business);
        if (distributorCanHandle(g, units)) return static_cast<Integer>(n);
        // The first pass proved a firm exists, so this ends: past 1000 draws, capacity no longer
        // matters.
        if (draws > kDrawsBeforeAnyFirm && g.buf.business.businessType == kDistributionFirm)
            return static_cast<Integer>(n);
    }
}

void assignReleaseDistributors(Game& g) {
    const Date day = g.buf.schedule.date;
    for (std::size_t t = 0; t < g.buf.disc.releaseDates.size(); ++t) {
        if (!(g.buf.disc.releaseDates[t] == day)) continue;
        g.buf.disc.distributorIds[t] = chooseDistributor(g, static_cast<Byte>(t));
        g.store.write(kDiscFile, g.buf.disc.id, g.buf.disc);
    }
    chargeDistribution(g);
}

}  // namespace vm
