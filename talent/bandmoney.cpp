#include "talent/bandmoney.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/labelmodel.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "recordstore/text.h"
#include "talent/members.h"

namespace vm {

namespace {

Long clampToLong(std::int64_t v) {
    return static_cast<Long>(
        std::clamp<std::int64_t>(v, std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max()));
}

// One side's records of a kind of disc: its biggest seller and its best week.
template <class Id>
bool improveRecords(Id& biggestId, Id& bestWeekId, Long& bestWeekSales, Integer disc, std::int64_t total,
                    std::int64_t week, const std::vector<std::int64_t>& totals) {
    bool changed = false;
    if (biggestId == 0) {
        if (total > 0) {
            biggestId = static_cast<Id>(disc);
            changed = true;
        }
    } else {
        // A holder that is no longer on file has sold nothing to keep.
        const auto held = static_cast<std::size_t>(biggestId);
        const std::int64_t heldTotal = biggestId > 0 && held < totals.size() ? totals[held] : 0;
        if (heldTotal < total) {  // a tie keeps the older holder
            biggestId = static_cast<Id>(disc);
            changed = true;
        }
    }
    if (bestWeekSales == 0 ? week > 0 : bestWeekSales < week) {
        bestWeekSales = clampToLong(week);
        bestWeekId = static_cast<Id>(disc);
        changed = true;
    }
    return changed;
}

}  // namespace

void addBandMoney(Game& g, Currency amount, Byte code) {
    BandRecord& b = g.buf.band;
    b.advancesPaid += amount;
    g.store.write(kBandFile, b.id, b);
    if (b.labelId != 0 && g.store.tryRead(kLabelFile, b.labelId, g.buf.label)) addLabelExpense(g, amount, code);
}

void payAdvanceInstallment(Game& g) {
    const Currency third = Currency::fromDouble(g.buf.band.contractAdvance.toDouble() / 3.0);
    addBandMoney(g, third, kLedgerAdvances);
    splitMoneyEqually(g, toLong(third.toDouble()));
}

void addBandPoints(Game& g, Byte territory, Integer points) {
    BandRecord& b = g.buf.band;
    if (territory <= 4) b.points[territory] = clampToLong(std::int64_t{b.points[territory]} + points);
    g.store.write(kBandFile, b.id, b);
    if (b.labelId > 0 && g.store.tryRead(kLabelFile, b.labelId, g.buf.label)) addLabelPoints(g, territory, points);
}

void recalcLabelTotals(Game& g) {
    static const long kTotalsAt = fieldOffset<DiscRecord>("totalSales");
    const RecordFile& discs = g.store.file(kDiscFile);
    const Long n = discs.nextRecord();
    // Every disc's total sales, for the holders of the biggest-seller records.
    std::vector<std::int64_t> totals(static_cast<std::size_t>(n), 0);
    for (Long r = 1; r < n; ++r) {
        const auto sales = discs.readField<std::array<Long, 5>>(r, kTotalsAt);
        for (Long s : sales) totals[static_cast<std::size_t>(r)] += s;
    }
    for (Long r = 1; r < n; ++r) {
        g.store.read(kDiscFile, r, g.buf.disc);
        const DiscRecord& d = g.buf.disc;
        if (d.bandId <= 0 || d.labelId <= 0) continue;
        // A band or label record that is not the one named (an empty or
        // damaged record) is left alone.
        if (!g.store.tryRead(kBandFile, d.bandId, g.buf.band) || g.buf.band.id != d.bandId) continue;
        if (!g.store.tryRead(kLabelFile, d.labelId, g.buf.label) || g.buf.label.id != d.labelId) continue;
        std::int64_t week = 0;
        for (Long s : d.weeklySales) week += s;
        const std::int64_t total = totals[static_cast<std::size_t>(r)];
        BandRecord& b = g.buf.band;
        LabelRecord& l = g.buf.label;
        bool bandChanged = false, labelChanged = false;
        if (d.discType == 0) {
            bandChanged = improveRecords(b.biggestAlbumId, b.bestWeekAlbumId, b.bestWeekAlbumSales, d.id, total, week, totals);
            labelChanged = improveRecords(l.biggestAlbumId, l.bestWeekAlbumId, l.bestWeekAlbumSales, d.id, total, week, totals);
        } else {
            bandChanged =
                improveRecords(b.biggestSingleId, b.bestWeekSingleId, b.bestWeekSingleSales, d.id, total, week, totals);
            labelChanged =
                improveRecords(l.biggestSingleId, l.bestWeekSingleId, l.bestWeekSingleSales, d.id, total, week, totals);
        }
        if (labelChanged) g.store.write(kLabelFile, l.id, l);
        if (bandChanged) g.store.write(kBandFile, b.id, b);
    }
}

Integer countUnsignedBands(Game& g) {
    static const long kLabelAt = fieldOffset<BandRecord>("labelId");
    const RecordFile& bands = g.store.file(kBandFile);
    Integer count = 0;
    for (Long r = 1; r < bands.nextRecord(); ++r)
        if (bands.readField<Integer>(r, kLabelAt) == 0) ++count;
    return count;
}

std::vector<std::string> listOfferingLabels(Game& g) {
    std::vector<std::string> names;
    const Long n = nextRecord(g, kOfferFile);
    for (Long r = 1; r < n; ++r) {
        g.store.read(kOfferFile, r, g.buf.offer);
        if (g.buf.offer.bandId != g.buf.band.id || g.buf.band.id <= 0) continue;
        if (g.store.tryRead(kLabelFile, g.buf.offer.labelId, g.buf.label)) names.push_back(shownText(g.buf.label.name));
    }
    return names;
}

}  // namespace vm
