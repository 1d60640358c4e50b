/*
 * Keeps one record per chart of all-time and weekly bests, built by updateChartRecords after the
 * chart is sorted. It walks the chart entries, then every band and every label, then the number
 * one and the week's label shares. A figure takes a slot only when it is strictly larger than the
 * holder's. Disc and band fields are peeked at through field offsets so that only likely winners
 * are read whole, and the shared buffers are re-read at the end so they finish as a full walk
 * would leave them.
 */
#include "production/chartrecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "production/charts.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"

namespace vm {

namespace {

constexpr std::size_t kShareSlots = 100;
// labelShares therefore has kShareSlots + 1 entries: slots 0 to 99 per label and index 100 for the
// total.
constexpr std::size_t kShareTotal = 100;  // labelShares[100] holds the week's total

// Gives a slot to a holder: its figure, its record number and its text.
void take(ChartRecordEntry& slot, std::int64_t value, Long holder, const std::string& text) {
    // value2 holds the holder's record number and text its display name.
    slot.value = static_cast<Long>(value);
    slot.value2 = holder;
    slot.text = text;
}

std::string discText(const DiscRecord& d, const BandRecord& b) { return d.title.str() + " by " + b.name.str(); }

// round(share x 100 / total) without overflow.
std::int64_t percentOf(std::int64_t share, std::int64_t total) {
    // The division is done in double, so a large share times 100 cannot overflow. With a share of
    // 2,500 in a total of 10,000, the result is 25.
    return toInt64(static_cast<double>(share) * 100.0 / static_cast<double>(total));
}

// The first slot of the largest share: the scan stops at the first empty
// (0) share, and a tie keeps the earlier slot.
template <class Shares>
std::size_t largestShare(const Shares& shares, std::size_t count) {
    std::size_t best = count;
    for (std::size_t i = 0; i < count; ++i) {
        // With shares {5, 9, 9, 0, 7}, the result is index 1. The 7 after the zero is never seen,
        // and a count of 0 or a zero first share returns count.
        if (shares[i] == 0) break;
        if (best == count || shares[i] > shares[best]) best = i;
    }
    return best;
}

}  // namespace

void resetChartRecords(Game& g) {
    ChartRecordsRecord zero;
    // The text bytes are zeroed explicitly, so each text is all zero characters.
    for (ChartRecordEntry& e : zero.entries) e.text.bytes.fill('\0');
    for (Long r = 1; r <= 10; ++r) g.store.write(kChartRecsFile, r, zero);
}

void addLabelChartShare(Game& g, ChartRecordsRecord& record, Long amount) {
    // The total grows even when no slot can take the label.
    record.labelShares[kShareTotal] += amount;
    const Integer label = g.buf.label.id;
    std::size_t free = kShareSlots;
    // Label ids are packed from slot 0, so the first zero id ends the search. The label is either
    // already present before it, or takes that slot.
    for (std::size_t j = 0; j < kShareSlots; ++j) {
        if (record.labelIds[j] == label) {
            record.labelShares[j] += amount;
            return;
        }
        if (record.labelIds[j] == 0) {
            free = j;
            break;
        }
    }
    if (free == kShareSlots) return;
    record.labelIds[free] = label;
    record.labelShares[free] = amount;
}

void updateChartRecords(Game& g, Byte chartNo) {
    if (chartNo > 9 || chartNo % 5 == 4) return;
    const bool albums = chartNo < 5;
    const std::size_t t = chartNo % 5;
    // Band and label arrays interleave two kinds per territory. For album chart 2, weeks are at 4
    // and sales at 5. For singles chart 7 (t = 2), weeks are at 5 and sales at 4.
    const std::size_t weeksIndex = albums ? 2 * t : 2 * t + 1;
    const std::size_t salesIndex = albums ? 2 * t + 1 : 2 * t;
    const Long size = chartSize(chartNo);

    ChartRecordsRecord rec;
    // With no stored record, rec keeps its default-constructed values.
    g.store.tryRead(kChartRecsFile, chartNo + 1, rec);
    // The label table and the three weekly slots describe only this week, so they restart from
    // zero. Every other slot carries over.
    rec.labelIds.fill(0);
    rec.labelShares.fill(0);
    auto& slot = rec.entries;
    for (int weekly : {kBiggestSeller, kMostWeeksThisWeek, kMostPointsThisWeek}) slot[static_cast<std::size_t>(weekly)].value = 0;
    std::vector<Integer> bandIds;
    std::vector<std::int64_t> bandShares;

    ChartFileUse chart(g, chartNo);
    const Long n = chart.entries();
    // Past the chart's size an entry counts only where its disc beats a
    // holder, told from the disc's figures: the disc, its band and label are
    // read whole only then. The buffers are left as the last entry leaves them.
    static const long kTotalAt = fieldOffset<DiscRecord>("totalSales");
    static const long kWeeklyAt = fieldOffset<DiscRecord>("weeklySales");
    static const long kYearlyAt = fieldOffset<DiscRecord>("yearSales");
    static const long kWeeksAt = fieldOffset<DiscRecord>("chartWeeks");
    static const long kPointsAt = fieldOffset<DiscRecord>("points");
    const RecordFile& discFile = g.store.file(kDiscFile);
    auto beatsAHolder = [&](std::int32_t disc) {
        // Each field is an array indexed by territory, so the territory's element lies t elements
        // past the field's start.
        const long l = static_cast<long>(t * sizeof(Long)), i = static_cast<long>(t * sizeof(Integer));
        return discFile.readField<Long>(disc, kTotalAt + l) > slot[kMostTotalSales].value ||
               discFile.readField<Long>(disc, kWeeklyAt + l) > slot[kMostWeeklySales].value ||
               discFile.readField<Long>(disc, kYearlyAt + l) > slot[kMostAnnualSales].value ||
               discFile.readField<Integer>(disc, kWeeksAt + i) > slot[kMostWeeksDisc].value ||
               discFile.readField<Integer>(disc, kPointsAt + i) > slot[kMostPointsDisc].value;
    };
    std::int32_t passedDisc = 0;  // the disc of the last entry, when it was passed over
    for (Long i = 1; i <= n; ++i) {
        g.store.read(kChartFile, i, g.buf.chartEntry);
        const std::int32_t discNo = g.buf.chartEntry.discId;
        if (discNo < 1 || discNo >= discFile.nextRecord()) continue;
        // Entry 1 is always read whole, because the chart-topper checks need its band.
        if (i > size && i > 1 && !beatsAHolder(discNo)) {
            passedDisc = discNo;
            continue;
        }
        passedDisc = 0;
        g.store.read(kDiscFile, discNo, g.buf.disc);
        const DiscRecord& d = g.buf.disc;
        // A missing band leaves an empty band record rather than the previous entry's band. A
        // missing label leaves the label buffer as it was and adds no label share.
        if (!g.store.tryRead(kBandFile, d.bandId, g.buf.band)) g.buf.band = BandRecord{};
        const bool hasLabel = g.store.tryRead(kLabelFile, d.labelId, g.buf.label);
        const BandRecord& b = g.buf.band;
        const std::int64_t total = d.totalSales[t], weekly = d.weeklySales[t], yearly = d.yearSales[t];
        const std::int64_t weeks = d.chartWeeks[t], points = d.points[t];
        const std::string text = discText(d, b);
        auto better = [&](int s, std::int64_t v) {
            ChartRecordEntry& e = slot[static_cast<std::size_t>(s)];
            if (v > e.value) take(e, v, d.id, text);
        };

        if (i == 1 && b.id > 0) {
            // For album charts, albumChartCounts[chartNo] is the number-one count, since albumPass
            // indexes chart c + 4 × class with class 0 for position 1.
            if (albums && b.albumChartCounts[chartNo] > slot[kMostNumberOnes].value)
                take(slot[kMostNumberOnes], b.albumChartCounts[chartNo], b.id, b.name.str());
            // A solo artist's age at the top, in days; an artist whose birth
            // date is not known has no age to record.
            if (b.memberCount == 1 && g.store.tryRead(kArtistFile, b.memberIds[0], g.buf.artist) &&
                isDateSet(g.buf.artist.birthDate)) {
                const std::int64_t age = daysBetween(g.buf.artist.birthDate, g.gameDate);
                ChartRecordEntry& young = slot[kYoungestChartTopper];
                // An empty slot holds 0, so the first solo chart-topper with a known birth date
                // always takes it.
                if (age < young.value || young.value == 0) take(young, age, b.id, b.name.str());
                ChartRecordEntry& old = slot[kOldestChartTopper];
                if (age > old.value) take(old, age, b.id, b.name.str());
            }
        }
        // Shares and weekly bests count only the chart proper. The all-time disc bests below count
        // every entry read whole.
        if (i <= size) {
            better(kBiggestSeller, total);
            better(kMostWeeksThisWeek, weeks);
            better(kMostPointsThisWeek, points);
            if (hasLabel) addLabelChartShare(g, rec, static_cast<Long>(weekly));
            std::size_t k = 0;
            while (k < bandIds.size() && bandIds[k] != b.id) ++k;
            if (k == bandIds.size()) {
                bandIds.push_back(b.id);
                bandShares.push_back(0);
            }
            bandShares[k] += weekly;
        }
        better(kMostTotalSales, total);
        better(kMostWeeklySales, weekly);
        better(kMostAnnualSales, yearly);
        better(kMostWeeksDisc, weeks);
        better(kMostPointsDisc, points);
    }
    // Rereads the passed-over last disc, so the buffers end on the chart's last entry.
    if (passedDisc != 0) {
        g.store.read(kDiscFile, passedDisc, g.buf.disc);
        if (!g.store.tryRead(kBandFile, g.buf.disc.bandId, g.buf.band)) g.buf.band = BandRecord{};
        g.store.tryRead(kLabelFile, g.buf.disc.labelId, g.buf.label);
    }

    // An empty week divides by 1 instead of 0.
    const std::int64_t weekTotal = rec.labelShares[kShareTotal] == 0 ? 1 : rec.labelShares[kShareTotal];

    // Only a band that beats a holder is read whole; the band buffer is left
    // on the last band, as reading every band would leave it.
    static const long kBandPointsAt = fieldOffset<BandRecord>("points");
    static const long kBandWeeksAt = fieldOffset<BandRecord>("chartWeeks");
    const RecordFile& bandFile = g.store.file(kBandFile);
    const Long bands = bandFile.nextRecord();
    for (Long r = 1; r < bands; ++r) {
        const Long points = bandFile.readField<Long>(r, kBandPointsAt + static_cast<long>(t * sizeof(Long)));
        const Integer weeks = bandFile.readField<Integer>(r, kBandWeeksAt + static_cast<long>(weeksIndex * sizeof(Integer)));
        // A band whose two figures both fail to beat their holders is never read whole.
        if (points <= slot[kMostPointsBand].value && weeks <= slot[kMostWeeksBand].value) continue;
        g.store.read(kBandFile, r, g.buf.band);
        const BandRecord& b = g.buf.band;
        if (b.points[t] > slot[kMostPointsBand].value) take(slot[kMostPointsBand], b.points[t], b.id, b.name.str());
        if (b.chartWeeks[weeksIndex] > slot[kMostWeeksBand].value)
            take(slot[kMostWeeksBand], b.chartWeeks[weeksIndex], b.id, b.name.str());
    }
    // Leaves the band buffer on the last band record.
    if (bands > 1) g.store.read(kBandFile, bands - 1, g.buf.band);

    const std::size_t topBand = largestShare(bandShares, bandShares.size());
    if (topBand < bandShares.size()) {
        const std::int64_t p = percentOf(bandShares[topBand], weekTotal);
        // The band must still be readable to take the slot.
        if (p > slot[kHighestBandShare].value && g.store.tryRead(kBandFile, bandIds[topBand], g.buf.band))
            take(slot[kHighestBandShare], p, g.buf.band.id, g.buf.band.name.str());
    }

    const Long labels = nextRecord(g, kLabelFile);
    for (Long r = 1; r < labels; ++r) {
        g.store.read(kLabelFile, r, g.buf.label);
        const LabelRecord& l = g.buf.label;
        if (l.points[t] > slot[kMostPointsLabel].value) take(slot[kMostPointsLabel], l.points[t], l.id, l.name.str());
        if (l.sales[salesIndex] > slot[kMostSalesLabel].value)
            take(slot[kMostSalesLabel], l.sales[salesIndex], l.id, l.name.str());
        if (l.chartWeeks[weeksIndex] > slot[kMostWeeksLabel].value)
            take(slot[kMostWeeksLabel], l.chartWeeks[weeksIndex], l.id, l.name.str());
    }

    // The number one's share is of the week's chart-proper total. With weekly sales of 30,000 out
    // of 120,000, it scores 25.
    if (n >= 1) {
        g.store.read(kChartFile, 1, g.buf.chartEntry);
        if (g.store.tryRead(kDiscFile, g.buf.chartEntry.discId, g.buf.disc)) {
            if (!g.store.tryRead(kBandFile, g.buf.disc.bandId, g.buf.band)) g.buf.band = BandRecord{};
            const std::int64_t p = percentOf(g.buf.disc.weeklySales[t], weekTotal);
            if (p > slot[kHighestDiscShare].value)
                take(slot[kHighestDiscShare], p, g.buf.disc.id, discText(g.buf.disc, g.buf.band));
        }
    }
    // The previous chart is reopened before the label reads that follow.
    chart.finish();

    const std::size_t topLabel = largestShare(rec.labelShares, kShareSlots);
    if (topLabel < kShareSlots && g.store.tryRead(kLabelFile, rec.labelIds[topLabel], g.buf.label)) {
        const std::int64_t share = rec.labelShares[topLabel];
        const LabelRecord& l = g.buf.label;
        // The raw weekly sales of the leading label compete here; its percentage competes for the
        // next slot.
        if (share > slot[kMostWeeklySalesLabel].value) take(slot[kMostWeeklySalesLabel], share, l.id, l.name.str());
        const std::int64_t p = percentOf(share, weekTotal);
        if (p > slot[kHighestLabelShare].value) take(slot[kHighestLabelShare], p, l.id, l.name.str());
    }

    // Chart n is stored in record n + 1.
    g.store.write(kChartRecsFile, chartNo + 1, rec);
}

}  // namespace vm
