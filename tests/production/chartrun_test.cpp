// The Sunday chart run: selling every entry, the sort, weeks, points,
// popularity, peaks and class counts, and the chart records.
#include "production/chartrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/labelmodel.h"
#include "production/business.h"
#include "production/chartrecords.h"
#include "production/charts.h"
#include "support/discworld.h"

namespace vm {
namespace {

class ChartRunTest : public DiscWorldTest {
protected:
    void SetUp() override {
        DiscWorldTest::SetUp();
        firm = addBusiness(kDistributionFirm, 100);  // 14,000,000 copies a week
    }
    // A disc of the band listed in chart c that sold before and whose demand
    // this week far exceeds `stock`, so it sells exactly its stock.
    Integer charted(int c, Integer bandNo, Long stock, const char* title = "Blue Hours") {
        const Integer n = addDisc(static_cast<Byte>(c / 5), bandNo, 10, title);
        const std::size_t t = static_cast<std::size_t>(c % 5);
        DiscRecord d = disc(n);
        d.releaseDates[t] = dateSerial(2004, 6, 7);
        d.distributorIds[t] = firm;
        d.totalSales[t] = 1;
        d.hype[t] = 50;
        d.potential[t] = 50;
        save(d);
        restock(n, t, stock);
        g().buf.chartEntry = ChartEntryRecord{};
        g().buf.chartEntry.discId = n;
        g().buf.chartEntry.territory = static_cast<Byte>(t);
        g().buf.chartEntry.hypeAtEntry = 50;
        appendChartEntry(g(), static_cast<Byte>(c));
        return n;
    }
    void restock(Integer n, std::size_t t, Long stock) {
        DiscRecord d = disc(n);
        d.stock[t] = stock;
        d.weeklySales[t] = 10000000;
        save(d);
    }
    std::vector<ChartEntryRecord> chart(int c) {
        ChartFileUse use(g(), c);
        std::vector<ChartEntryRecord> out = records<ChartEntryRecord>(kChartFile);
        use.finish();
        return out;
    }
    std::vector<Integer> order(int c) {
        std::vector<Integer> ids;
        for (const auto& e : chart(c)) ids.push_back(e.discId);
        return ids;
    }
    Integer firm = 0;
};

TEST(PositionPoints, TheRuleGivesTheListedBases) {
    const std::vector<Integer> listed = {100, 78, 59, 48, 42, 36, 33, 31, 28, 26, 25, 24, 23, 22, 20, 19, 18, 16};
    for (Long p = 1; p <= 150; ++p)
        EXPECT_EQ(positionPointsBase(p), p <= 18 ? listed[static_cast<std::size_t>(p - 1)] : 15) << p;
}

TEST(PositionPoints, PopularityPointsFallWithTheWeeks) {
    struct Case {
        Long position;
        std::int64_t weeks;
        Integer points;
    } cases[] = {{1, 1, 50}, {1, 2, 40}, {1, 3, 32}, {19, 1, 8}, {40, 1, 8}, {2, 1, 39}};
    for (const Case& c : cases)
        EXPECT_EQ(chartPopularityPoints(c.position, c.weeks), c.points) << c.position << " week " << c.weeks;
}

// The sort keeps equal sales in last week's order: the same order as
// sorting by exchanging neighbours, on a chart full of ties.
TEST_F(ChartRunTest, TheSortKeepsTiesInLastWeeksOrder) {
    const Integer b = addBand(player);
    std::vector<Long> keys;
    for (int i = 0; i < 120; ++i) {
        const Long sales = (i * 7919) % 5 * 100;  // five values, many ties
        const Integer n = charted(0, b, 0);
        DiscRecord d = disc(n);
        d.weeklySales[0] = sales;
        save(d);
        keys.push_back(sales);
    }
    // An entry of no territory sorts as 0.
    {
        ChartFileUse use(g(), 0);
        ChartEntryRecord e;
        g().store.read(kChartFile, 5, e);
        e.territory = 7;
        g().store.write(kChartFile, 5, e);
        use.finish();
    }
    keys[4] = 0;
    // Disc n is entry n: the expected order by exchanging neighbours.
    std::vector<Integer> expected(keys.size());
    std::iota(expected.begin(), expected.end(), 1);
    for (std::size_t hi = keys.size(); hi >= 1; --hi)
        for (std::size_t j = 1; j < hi; ++j)
            if (keys[j - 1] < keys[j]) {
                std::swap(keys[j - 1], keys[j]);
                std::swap(expected[j - 1], expected[j]);
            }
    ChartFileUse use(g(), 0);
    sortChart(g());
    use.finish();
    EXPECT_EQ(order(0), expected);
    std::vector<Long> entryNos;
    for (const auto& e : chart(0)) entryNos.push_back(e.entryNo);
    std::vector<Long> wanted;
    for (Integer id : expected) wanted.push_back(id);
    EXPECT_EQ(entryNos, wanted) << "entry numbers travel with their entries";
}

// A whole Sunday over a small album chart and a singles chart: each disc
// sells what its firm and its stock allow (a disc never sold, with no
// stock, sells nothing), the takings are booked, the week joins the running
// totals, hype and potential decay, the chart is sorted and scored, and its
// records kept.
TEST_F(ChartRunTest, AWholeSunday) {
    const Integer b = addBand(player);
    BandRecord br = band(b);
    br.royalty = 10;
    br.advancesPaid = Currency::fromUnits(1000000);
    save(br);
    const Integer slow = addBusiness(kDistributionFirm, 2);  // 15 a day
    const Integer unsold = charted(0, b, 0, "Never Sold");
    const Integer small = charted(0, b, 3000, "Small Run");
    const Integer carried = charted(0, b, 10000, "Slow Firm");
    const Integer big = charted(0, b, 5000, "Big Seller");
    DiscRecord d = disc(carried);
    d.distributorIds[0] = slow;
    save(d);
    d = disc(unsold);
    d.totalSales[0] = 0;
    save(d);
    const Integer single = charted(5, b, 700, "Paper Moon");

    g().gameDate = dateSerial(2004, 8, 8);  // a Sunday
    calculateWeeklySales(g());

    EXPECT_EQ(order(0), (std::vector<Integer>{big, small, carried, unsold}));
    const auto entries = chart(0);
    EXPECT_EQ(entries[0].lastPosition, 4);
    EXPECT_EQ(entries[3].lastPosition, 1);
    EXPECT_EQ(entries[0].hypeAtEntry, 50);
    const struct {
        Integer disc;
        Long sales;
        Integer points;
    } expected[] = {{big, 5000, 100}, {small, 3000, 99}, {carried, 105, 98}, {unsold, 0, 97}};
    for (std::size_t p = 0; p < 4; ++p) {
        const DiscRecord r = disc(expected[p].disc);
        SCOPED_TRACE(r.title.str());
        EXPECT_EQ(r.weeklySales[0], expected[p].sales);
        EXPECT_EQ(r.totalSales[0], expected[p].sales + (expected[p].disc == unsold ? 0 : 1));
        EXPECT_EQ(r.yearSales[0], expected[p].sales);
        EXPECT_EQ(r.potential[0], 40);  // the hype may have had a popularity boost since
        EXPECT_EQ(r.chartWeeks[0], 1);
        EXPECT_EQ(r.points[0], expected[p].points);
        EXPECT_EQ(r.peakPosition[0], p + 1);
    }
    const Long albums = 5000 + 3000 + 105;
    br = band(b);
    EXPECT_EQ(br.sales[1], albums);
    EXPECT_EQ(br.sales[0], 700);
    EXPECT_EQ(label(player).sales[1], albums);
    EXPECT_EQ(br.chartWeeks[0], 4);
    EXPECT_EQ(br.chartWeeks[1], 1);
    // Number one, two in positions 2-10, none further down.
    EXPECT_EQ(br.albumChartCounts[0], 1);
    EXPECT_EQ(br.albumChartCounts[4], 3);
    EXPECT_EQ(label(player).albumChartCounts[4], 3);
    // The takings: 7.5 an album and 2 a single, a tenth of it recouped.
    const Currency takings = Currency::fromUnits(37500 + 22500 + 788 + 1400);  // 787.5 to the even 788
    EXPECT_EQ(ledger(player, kLedgerRecordSales) + ledger(player, kLedgerRecoupedAdvances), takings);
    EXPECT_EQ(ledger(player, kLedgerRecoupedAdvances), Currency::fromDouble(takings.toDouble() / 10));
    ChartRecordsRecord rec;
    g().store.read(kChartRecsFile, 1, rec);
    EXPECT_EQ(rec.entries[kMostWeeklySales].value, 5000);
    EXPECT_EQ(disc(single).weeklySales[0], 700);
    EXPECT_EQ(disc(single).points[0], 100);
    EXPECT_EQ(disc(single).hype[0], 40);
}

// Position 100 earns a disc point, 101 none; the entry at record 200 keeps
// no last position.
TEST_F(ChartRunTest, TheFirstHundredScoreAndTheFirst199KeepTheirPlace) {
    const Integer b = addBand(rival, "Northern Lines");
    std::vector<Integer> discs;
    for (int i = 0; i < 201; ++i) discs.push_back(charted(6, b, 20000 - 10 * i));
    g().gameDate = dateSerial(2004, 8, 8);
    calculateWeeklySales(g());
    EXPECT_EQ(order(6), discs);
    EXPECT_EQ(disc(discs[99]).points[1], 1);
    EXPECT_EQ(disc(discs[100]).points[1], 0);
    EXPECT_EQ(disc(discs[99]).chartWeeks[1], 1);
    EXPECT_EQ(disc(discs[100]).chartWeeks[1], 0);
    const auto entries = chart(6);
    EXPECT_EQ(entries[198].lastPosition, 199);
    EXPECT_EQ(entries[199].lastPosition, 0);
    EXPECT_EQ(entries[200].lastPosition, 0);
}

// An album climbing from 12 to 9 moves one count of its band and label from
// class 2 to class 1; from 9 to 3 only its peak changes; falling back
// changes nothing.
TEST_F(ChartRunTest, AClimbingAlbumMovesItsClassCounts) {
    const Integer others = addBand(player, "Others");
    const Integer climber = addBand(rival, "Northern Lines");
    std::vector<Integer> discs;
    for (int i = 0; i < 11; ++i) discs.push_back(charted(0, others, 10000 - 100 * i));
    const Integer album = charted(0, climber, 50);
    DiscRecord d = disc(album);
    d.peakPosition[0] = 12;
    save(d);
    BandRecord b = band(climber);
    b.albumChartCounts[0 + 4 * 2] = 1;
    save(b);
    LabelRecord l = label(rival);
    l.albumChartCounts[0 + 4 * 2] = 1;
    g().store.write(kLabelFile, rival, l);

    struct Week {
        Long sales;  // the climber's, against 10,000 down to 9,000
        Byte peak;
        std::array<Byte, 4> classes;
    } weeks[] = {{9250, 9, {0, 1, 0, 0}}, {9850, 3, {0, 1, 0, 0}}, {9150, 3, {0, 1, 0, 0}}};
    Date sunday = dateSerial(2004, 8, 8);
    for (const Week& w : weeks) {
        SCOPED_TRACE(w.sales);
        for (int i = 0; i < 11; ++i) restock(discs[static_cast<std::size_t>(i)], 0, 10000 - 100 * i);
        restock(album, 0, w.sales);
        g().gameDate = sunday;
        calculateWeeklySales(g());
        sunday = addDays(sunday, 7);
        EXPECT_EQ(disc(album).peakPosition[0], w.peak);
        b = band(climber);
        l = label(rival);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(b.albumChartCounts[4 * k], w.classes[k]) << "class " << k;
            EXPECT_EQ(l.albumChartCounts[4 * k], w.classes[k]) << "class " << k;
        }
    }
}

}  // namespace
}  // namespace vm
