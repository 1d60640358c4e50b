#include "production/chartrun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "production/chartrecords.h"
#include "production/charts.h"
#include "production/sales.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "talent/bandmoney.h"
#include "talent/popularity.h"

namespace vm {

namespace {

// Positions that earn points and popularity, and album positions that count
// towards peaks and classes.
constexpr Long kPointsPositions = 100;
constexpr Long kAlbumPositions = 40;

// The running sums of a week, stopping at the field's limit.
Long addSales(Long total, Long week) { return addSaturating(total, week); }

// The sales slot of a band or label for the chart: 2t + 1 albums, 2t singles.
std::size_t salesSlot(int chartNo) {
    const std::size_t t = static_cast<std::size_t>(chartNo % 5);
    return chartNo < 5 ? 2 * t + 1 : 2 * t;
}

// The class of an album-chart position: 0 number one, 1 positions 2-10,
// 2 positions 11-20, 3 positions 21-40.
std::size_t positionClass(Long p) { return p == 1 ? 0 : p <= 10 ? 1 : p <= 20 ? 2 : 3; }

void lowerCount(Byte& count) {
    if (count > 0) --count;
}
void raiseCount(Byte& count) { count = addSaturating<Byte>(count, 1); }

// Step 2 of the run for entry i of the open chart c.
void sellEntry(Game& g, int c, Long i) {
    const std::size_t t = static_cast<std::size_t>(c % 5);
    ChartEntryRecord& e = g.buf.chartEntry;
    g.store.read(kChartFile, static_cast<std::int32_t>(i), e);
    e.lastPosition = i <= ChartEntryRecord::kMostLastPosition ? static_cast<Byte>(i) : Byte{0};
    g.store.write(kChartFile, static_cast<std::int32_t>(i), e);

    // An entry whose disc or band cannot be read (a damaged game) has
    // nothing to sell.
    if (!g.store.tryRead(kDiscFile, e.discId, g.buf.disc)) return;
    if (!g.store.tryRead(kBandFile, g.buf.disc.bandId, g.buf.band)) return;
    const Byte chartNo = static_cast<Byte>(c);
    if (g.buf.disc.totalSales[t] == 0)
        sellNewDisc(g, chartNo);
    else
        sellChartedDisc(g, chartNo);
    payRoyalties(g, chartNo);

    DiscRecord& d = g.buf.disc;
    BandRecord& b = g.buf.band;
    const Long week = d.weeklySales[t];
    d.totalSales[t] = addSales(d.totalSales[t], week);
    d.yearSales[t] = addSales(d.yearSales[t], week);
    const std::size_t slot = salesSlot(c);
    b.sales[slot] = addSales(b.sales[slot], week);
    const bool label = g.store.tryRead(kLabelFile, d.labelId, g.buf.label);
    if (label) g.buf.label.sales[slot] = addSales(g.buf.label.sales[slot], week);

    e.hypeAtEntry = d.hype[t];
    Integer hype = toInteger(d.hype[t] * 0.8);
    Integer potential = toInteger(d.potential[t] * 0.8);
    d.hype[t] = static_cast<Byte>(clampInteger(hype, 1, 100));
    d.potential[t] = static_cast<Byte>(clampInteger(potential, 1, 100));

    g.store.write(kDiscFile, d.id, d);
    g.store.write(kBandFile, b.id, b);
    if (label) g.store.write(kLabelFile, g.buf.label.id, g.buf.label);
    g.store.write(kChartFile, static_cast<std::int32_t>(i), e);
}

// Reads entry p of the open chart, its disc, the disc's label and band;
// false when the disc or band cannot be read.
bool readPosition(Game& g, Long p, bool& hasLabel) {
    g.store.read(kChartFile, static_cast<std::int32_t>(p), g.buf.chartEntry);
    if (!g.store.tryRead(kDiscFile, g.buf.chartEntry.discId, g.buf.disc)) return false;
    hasLabel = g.store.tryRead(kLabelFile, g.buf.disc.labelId, g.buf.label);
    return g.store.tryRead(kBandFile, g.buf.disc.bandId, g.buf.band);
}

void pointsPass(Game& g, int c, Long n) {
    const std::size_t t = static_cast<std::size_t>(c % 5);
    const Long size = chartSize(c);
    const bool counted = c != 4 && c != 9;
    const std::size_t weeksIndex = c < 5 ? 2 * t : 2 * t + 1;
    // Positions below the chart size count no weeks: they take the weeks of
    // the last position within it.
    std::int64_t w = 1;
    for (Long p = 1; p <= std::min(n, kPointsPositions); ++p) {
        bool hasLabel = false;
        if (!readPosition(g, p, hasLabel)) continue;
        DiscRecord& d = g.buf.disc;
        if (p <= size) {
            if (counted) {
                d.chartWeeks[t] = addSaturating<Integer>(d.chartWeeks[t], 1);
                g.buf.band.chartWeeks[weeksIndex] = addSaturating<Integer>(g.buf.band.chartWeeks[weeksIndex], 1);
                if (hasLabel)
                    g.buf.label.chartWeeks[weeksIndex] = addSaturating<Integer>(g.buf.label.chartWeeks[weeksIndex], 1);
                w = d.chartWeeks[t];
            } else {
                w = sundaysBetween(d.releaseDates[4], g.gameDate);
            }
        }
        g.store.write(kBandFile, g.buf.band.id, g.buf.band);
        if (hasLabel) g.store.write(kLabelFile, g.buf.label.id, g.buf.label);

        Integer points = chartPopularityPoints(p, w);

        // The disc is written with its points (and weeks); a popularity step
        // may then boost and write discs of the band's album chart.
        addDiscPoints(g, static_cast<Byte>(t), static_cast<Integer>(101 - p));
        updateMarketPopularity(g, points, static_cast<Byte>(t), false);
    }
}

void albumPass(Game& g, int c, Long n) {
    for (Long p = 1; p <= std::min(n, kAlbumPositions); ++p) {
        bool hasLabel = false;
        if (!readPosition(g, p, hasLabel)) continue;
        DiscRecord& d = g.buf.disc;
        const Long peak = d.peakPosition[static_cast<std::size_t>(c)];
        if (peak != 0 && p >= peak) continue;
        const bool newClass = peak == 0 || (peak >= 2 && peak <= 10 && p == 1) ||
                              (peak >= 11 && peak <= 20 && p <= 10) || (peak >= 21 && peak <= 40 && p <= 20);
        if (newClass) {
            const std::size_t from = static_cast<std::size_t>(c) + 4 * positionClass(peak);
            const std::size_t to = static_cast<std::size_t>(c) + 4 * positionClass(p);
            if (peak != 0) {
                lowerCount(g.buf.band.albumChartCounts[from]);
                if (hasLabel) lowerCount(g.buf.label.albumChartCounts[from]);
            }
            raiseCount(g.buf.band.albumChartCounts[to]);
            if (hasLabel) raiseCount(g.buf.label.albumChartCounts[to]);
        }
        d.peakPosition[static_cast<std::size_t>(c)] = static_cast<Byte>(p);
        g.store.write(kDiscFile, d.id, d);
        g.store.write(kBandFile, g.buf.band.id, g.buf.band);
        if (hasLabel) g.store.write(kLabelFile, g.buf.label.id, g.buf.label);
    }
}

}  // namespace

Integer positionPointsBase(Long position) {
    // Built once by the rule the bases follow: each position's x is the
    // last one's divided by p / (p - 0.7); the base is 10 times that
    // factor plus x, less a tenth of what that falls short of 100.
    static const std::vector<Integer> bases = [] {
        std::vector<Integer> v = {0, 100};
        double x = 100;
        for (int p = 2; p <= kPointsPositions; ++p) {
            const float f = static_cast<float>(p / (p - 0.7));
            x = roundHalfEven(x / f);
            const double b = roundHalfEven(10.0 * f + x);
            const float c = static_cast<float>((100.0 - b) / 10.0);
            v.push_back(toInteger(b - c));
        }
        return v;
    }();
    if (position < 1) return 0;
    // From position 19 on the rule gives 15 every time.
    return bases[static_cast<std::size_t>(std::min(position, kPointsPositions))];
}

Integer chartPopularityPoints(Long position, std::int64_t weeks) {
    const double base = positionPointsBase(position);
    const double e = std::pow(0.8, static_cast<double>(weeks - 1));
    const double gain = roundHalfEven(base - base * e);
    const double k = roundHalfEven(gain * base / 100.0);
    return toInteger((base - k) / 2.0);
}

void sortChart(Game& g) {
    static const long kWeeklyAt = fieldOffset<DiscRecord>("weeklySales");
    const std::int32_t n = nextRecord(g, kChartFile) - 1;
    if (n < 1) return;
    const RecordFile& discs = g.store.file(kDiscFile);
    struct Keyed {
        Long sales;
        ChartEntryRecord entry;
    };
    std::vector<Keyed> list(static_cast<std::size_t>(n));
    for (std::int32_t i = 1; i <= n; ++i) {
        Keyed& k = list[static_cast<std::size_t>(i - 1)];
        g.store.read(kChartFile, i, k.entry);
        const Integer id = k.entry.discId;
        // Only the week's sales decide: the field is read without the rest
        // of the disc.
        k.sales = k.entry.territory <= 4 && id >= 1 && id < discs.nextRecord()
                      ? discs.readField<Long>(id, kWeeklyAt + 4 * static_cast<long>(k.entry.territory))
                      : 0;
    }
    std::stable_sort(list.begin(), list.end(), [](const Keyed& a, const Keyed& b) { return a.sales > b.sales; });
    for (std::int32_t k = 1; k <= n; ++k) g.store.write(kChartFile, k, list[static_cast<std::size_t>(k - 1)].entry);
}

void postProcessChart(Game& g, Byte chartNo) {
    const Long n = nextRecord(g, kChartFile) - 1;
    pointsPass(g, chartNo, n);
    if (chartNo <= 3) albumPass(g, chartNo, n);
    updateChartRecords(g, chartNo);
}

void calculateWeeklySales(Game& g) {
    const int callerChart = openChartNumber(g);
    if (callerChart >= 0) closeChartFile(g);
    for (int c = 0; c < kChartFileCount; ++c) {
        openChartFile(g, c);
        const Long n = nextRecord(g, kChartFile) - 1;
        for (Long i = 1; i <= n; ++i) sellEntry(g, c, i);
        sortChart(g);
        postProcessChart(g, static_cast<Byte>(c));
        closeChartFile(g);
    }
    if (callerChart >= 0) openChartFile(g, callerChart);
    recalcLabelTotals(g);
}

}  // namespace vm
