#include "talent/bandmoney.h"

#include <algorithm>
#include <array>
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

namespace {

// Whether a disc would change one of the holders (album or single) of record
// n of a band or label file, told from the holders' fields alone.
template <class R>
bool wouldImprove(const RecordFile& f, std::int32_t n, bool album, Integer disc, std::int64_t total, std::int64_t week,
                  const std::vector<std::int64_t>& totals) {
    using Id = decltype(R::biggestAlbumId);
    static const long kBiggestAt[2] = {fieldOffset<R>("biggestSingleId"), fieldOffset<R>("biggestAlbumId")};
    static const long kBestWeekAt[2] = {fieldOffset<R>("bestWeekSingleId"), fieldOffset<R>("bestWeekAlbumId")};
    static const long kBestSalesAt[2] = {fieldOffset<R>("bestWeekSingleSales"), fieldOffset<R>("bestWeekAlbumSales")};
    Id biggest = f.readField<Id>(n, kBiggestAt[album]);
    Id bestWeek = f.readField<Id>(n, kBestWeekAt[album]);
    Long bestSales = f.readField<Long>(n, kBestSalesAt[album]);
    return improveRecords(biggest, bestWeek, bestSales, disc, total, week, totals);
}

// Gives record n of a band or label file (read into `r`) the disc as a
// holder where it beats the one it holds, and writes it back.
template <class R>
void improveHolder(Game& g, int fileNo, R& r, std::int32_t n, bool album, Integer disc, std::int64_t total, std::int64_t week,
                   const std::vector<std::int64_t>& totals) {
    g.store.read(fileNo, n, r);
    if (album) improveRecords(r.biggestAlbumId, r.bestWeekAlbumId, r.bestWeekAlbumSales, disc, total, week, totals);
    else improveRecords(r.biggestSingleId, r.bestWeekSingleId, r.bestWeekSingleSales, disc, total, week, totals);
    g.store.write(fileNo, r.id, r);
}

}  // namespace

void recalcLabelTotals(Game& g) {
    static const long kTotalsAt = fieldOffset<DiscRecord>("totalSales");
    static const long kWeeklyAt = fieldOffset<DiscRecord>("weeklySales");
    static const long kDiscIdAt = fieldOffset<DiscRecord>("id");
    static const long kDiscBandAt = fieldOffset<DiscRecord>("bandId");
    static const long kDiscLabelAt = fieldOffset<DiscRecord>("labelId");
    static const long kDiscTypeAt = fieldOffset<DiscRecord>("discType");
    static const long kBandIdAt = fieldOffset<BandRecord>("id");
    static const long kLabelIdAt = fieldOffset<LabelRecord>("id");
    const RecordFile& discs = g.store.file(kDiscFile);
    const RecordFile& bands = g.store.file(kBandFile);
    const RecordFile& labels = g.store.file(kLabelFile);
    const Long n = discs.nextRecord();
    // Every disc's total sales, for the holders of the biggest-seller records.
    std::vector<std::int64_t> totals(static_cast<std::size_t>(n), 0);
    for (Long r = 1; r < n; ++r) {
        const auto sales = discs.readField<std::array<Long, 5>>(r, kTotalsAt);
        for (Long s : sales) totals[static_cast<std::size_t>(r)] += s;
    }
    // Each disc is told by its fields and its band's and label's holders by
    // theirs; a band or label is read whole only when a record changes hands.
    // The buffers are left as reading each of them whole would leave them.
    Integer lastBand = 0, lastLabel = 0;
    for (Long r = 1; r < n; ++r) {
        const Integer bandId = discs.readField<Integer>(r, kDiscBandAt);
        const Integer labelId = discs.readField<Integer>(r, kDiscLabelAt);
        if (bandId <= 0 || labelId <= 0) continue;
        // A band or label record that is not the one named (an empty or
        // damaged record) is left alone.
        if (bandId >= bands.nextRecord()) continue;
        lastBand = bandId;
        if (bands.readField<Integer>(bandId, kBandIdAt) != bandId) continue;
        if (labelId >= labels.nextRecord()) continue;
        lastLabel = labelId;
        if (labels.readField<Integer>(labelId, kLabelIdAt) != labelId) continue;
        std::int64_t week = 0;
        for (Long s : discs.readField<std::array<Long, 5>>(r, kWeeklyAt)) week += s;
        const std::int64_t total = totals[static_cast<std::size_t>(r)];
        const Integer disc = discs.readField<Integer>(r, kDiscIdAt);
        const bool album = discs.readField<Byte>(r, kDiscTypeAt) == 0;
        if (wouldImprove<LabelRecord>(labels, labelId, album, disc, total, week, totals))
            improveHolder(g, kLabelFile, g.buf.label, labelId, album, disc, total, week, totals);
        if (wouldImprove<BandRecord>(bands, bandId, album, disc, total, week, totals))
            improveHolder(g, kBandFile, g.buf.band, bandId, album, disc, total, week, totals);
    }
    if (n > 1) g.store.read(kDiscFile, n - 1, g.buf.disc);
    if (lastBand > 0) g.store.read(kBandFile, lastBand, g.buf.band);
    if (lastLabel > 0) g.store.read(kLabelFile, lastLabel, g.buf.label);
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
