// The chart screen's content: the chart grid with its movement and
// certification columns, the style grid, the record lines, the label shares
// and the coming releases.
#include "production/chartgrid.h"

#include <gtest/gtest.h>

#include "production/chartrecords.h"
#include "production/charts.h"
#include "production/chartscreen.h"
#include "support/discworld.h"

namespace vm {
namespace {

using V = std::vector<std::string>;

// Chart 0 marks S from 60,000, G from 100,000, P from 300,000 and P(n) for each whole n times
// 300,000, so 1,250,000 is P(4); chart 5 shares the silver step, charts 1 and 6 start at G
// 500,000, charts 2 and 7 at P 1,000,000, and chart 8 has G at 35,000 and P at 70,000.
TEST(ChartCertification, LettersFromSilverToEachPlatinum) {
    struct Case {
        Byte chart;
        Long total;
        const char* mark;
    } cases[] = {
        {0, 59999, ""},     {0, 60000, "S"},    {0, 99999, "S"},     {0, 100000, "G"},     {0, 299999, "G"},
        {0, 300000, "P"},   {0, 599999, "P"},   {0, 600000, "P(2)"}, {0, 1250000, "P(4)"}, {5, 60000, "S"},
        {1, 499999, ""},    {1, 500000, "G"},   {6, 2000000, "P(2)"}, {2, 999999, ""},     {7, 1000000, "P"},
        {8, 34999, ""},     {8, 35000, "G"},    {8, 70000, "P"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(certificationMark(c.chart, c.total), c.mark) << "chart " << int(c.chart) << ", " << c.total;
}

class ChartScreenTest : public DiscWorldTest {
protected:
    // Enters a disc in a chart as the Sunday run leaves it.
    Integer enter(Byte chartNo, const char* title, Byte lastPosition, Integer weeks, Long weekly, Long total) {
        // Charts below 5 take an album, disc type 0, and the others a single; the territory is the
        // chart number modulo 5, so chart 6 writes territory 1.
        const Integer d = addDisc(chartNo < 5 ? 0 : 1, band1, 10, title);
        DiscRecord rec = disc(d);
        const auto t = static_cast<std::size_t>(chartNo % 5);
        // Chart weeks are written only for territories 0 to 3; a disc in territory 4 gets sales
        // but no weeks.
        if (t < 4) rec.chartWeeks[t] = weeks;
        rec.weeklySales[t] = weekly;
        rec.totalSales[t] = total;
        save(rec);
        // The entry buffer is cleared first so no field of an earlier entry carries over;
        // appendChartEntry adds entries in order, so discs take positions 1, 2, 3 as entered.
        g().buf.chartEntry = ChartEntryRecord{};
        g().buf.chartEntry.discId = d;
        g().buf.chartEntry.lastPosition = lastPosition;
        g().buf.chartEntry.territory = static_cast<Byte>(t);
        appendChartEntry(g(), chartNo);
        return d;
    }
    static V column(const BrowseGrid& grid, int c) {
        V out;
        for (const auto& r : grid.rows) out.push_back(r[static_cast<std::size_t>(c)]);
        return out;
    }
    void SetUp() override {
        DiscWorldTest::SetUp();
        band1 = addBand(player, "Signal Harbour");
    }
    Integer band1 = 0;
};

TEST_F(ChartScreenTest, TheChartShowsMovementWeeksSalesAndCertification) {
    // A first week shows NE whatever its last position; a disc still at its last position shows -,
    // and any other shows the last position it came from.
    enter(0, "New In", 7, 1, 70000, 70000);
    enter(0, "Stayed", 2, 5, 50000, 310000);
    enter(0, "Climber", 12, 3, 40000, 600000);
    enter(0, "Returned", 45, 9, 1000, 99999);
    const BrowseGrid grid = fillChartGrid(g(), 0);
    EXPECT_EQ(grid.headers, (V{"Pos", "", "Wks", "Name", "Band", "Label", "Sales", "Cert"}));
    EXPECT_EQ(column(grid, 0), (V{"1", "2", "3", "4"}));
    EXPECT_EQ(column(grid, 1), (V{"NE", "-", "12", "45"}));
    EXPECT_EQ(column(grid, 2), (V{"1", "5", "3", "9"}));
    EXPECT_EQ(grid.rows[0], (V{"1", "NE", "1", "New In", "Signal Harbour", "Quiet Harbour Records", "70,000", "S", "1"}));
    // Certification uses total sales: 70,000 is S, 310,000 P, 600,000 P(2) and 99,999 S.
    EXPECT_EQ(column(grid, 7), (V{"S", "P", "P(2)", "S"}));

    EXPECT_TRUE(fillChartGrid(g(), 5).rows.empty()) << "an empty chart";
}

TEST_F(ChartScreenTest, AChartListsNoMoreThanItsSize) {
    // 110 entries in chart 6 list as its Top 100, and 80 in chart 5 as its Top 75.
    for (int i = 0; i < 110; ++i) enter(6, "Single", 0, 2, 10, 10);
    for (int i = 0; i < 80; ++i) enter(5, "Single", 0, 2, 10, 10);
    EXPECT_EQ(fillChartGrid(g(), 6).rows.size(), 100u);
    EXPECT_EQ(fillChartGrid(g(), 5).rows.size(), 75u);
}

TEST_F(ChartScreenTest, TheStyleGridListsTheMarketsTastesMostPopularFirst) {
    // Popularities for the third market slot, given to styles at records 2 to 5; Indie at 60% is
    // not written here and falls among them by popularity.
    const Byte european[] = {9, 72, 100, 40};
    for (Byte i = 0; i < 4; ++i) {
        StyleRecord s;
        s.id = static_cast<Integer>(i + 2);
        s.name = std::string("Style ") + char('A' + i);
        s.popularity = {1, 1, european[i], 1, 1};
        g().store.write(kStyleFile, s.id, s);
    }
    const BrowseGrid grid = fillStyleGrid(g(), {10, 13});
    EXPECT_EQ(grid.headers, (V{"Name", "Popularity"}));
    EXPECT_EQ(column(grid, 0), (V{"Style C", "Style B", "Indie", "Style D", "Style A"}));
    EXPECT_EQ(column(grid, 1), (V{"100%", "72%", "60%", "40%", "9%"}));
}

TEST_F(ChartScreenTest, TitlesSizesAndRecordLines) {
    struct Case {
        Byte chart;
        const char* title;
        const char* size;
    } cases[] = {{0, "UK Album Chart", "Top 40"},         {5, "UK Single Chart", "Top 75"},
                 {6, "US Single Chart", "Top 100"},       {2, "European Album Chart", "Top 40"},
                 {8, "Oceanic Single Chart", "Top 40"}};
    for (const Case& c : cases) {
        // Charts 2 and 8 show Top 40 like chart 0; of these, only charts 5 and 6 are longer.
        const ChartScreenView v = chartScreenView(g(), c.chart);
        EXPECT_EQ(v.title, c.title);
        EXPECT_EQ(v.sizeText, c.size);
    }

    ChartRecordsRecord r;
    // Every text slot is zeroed, so a slot given a value but no text shows an empty holder before
    // its bracket.
    for (auto& e : r.entries) e.text.bytes.fill('\0');
    // 6939 days shows 18 years and 6940 shows 19, so the year boundary falls between them.
    r.entries[kYoungestChartTopper].value = 6939;
    r.entries[kYoungestChartTopper].text = "Mara Voss";
    r.entries[kOldestChartTopper].value = 6940;
    r.entries[kMostTotalSales].value = 1234567;
    r.entries[kMostTotalSales].text = "Blue Hours";
    r.entries[kMostSalesLabel].value = 2000000000;
    // Chart c's records sit at record c + 1, so record 1 is chart 0's.
    g().store.write(kChartRecsFile, 1, r);
    const ChartScreenView v = chartScreenView(g(), 0);
    EXPECT_EQ(v.records[kYoungestChartTopper], "Mara Voss (18 years)");
    EXPECT_EQ(v.records[kOldestChartTopper], " (19 years)") << "a slot of zero characters shows an empty holder";
    EXPECT_EQ(v.records[kMostTotalSales], "Blue Hours (1,234,567 sales)");
    EXPECT_EQ(v.records[kMostNumberOnes], "") << "a record no one holds shows nothing";
    EXPECT_EQ(v.records[kMostSalesLabel], " (2,000,000,000 sales)");
    EXPECT_EQ(v.records[kHighestLabelShare], "");
    EXPECT_TRUE(v.shares.empty());
}

TEST_F(ChartScreenTest, EveryLabelWithAShareIsInThePie) {
    ChartRecordsRecord r;
    for (int i = 0; i < 100; ++i) {
        // Slots alternate between the two labels with share 1000 + i; each slot is its own pie
        // entry even when a label repeats.
        r.labelIds[static_cast<std::size_t>(i)] = i % 2 == 0 ? player : rival;
        r.labelShares[static_cast<std::size_t>(i)] = 1000 + i;
    }
    g().store.write(kChartRecsFile, 2, r);
    ChartScreenView v = chartScreenView(g(), 1);
    ASSERT_EQ(v.shares.size(), 100u);
    // Sorted largest first, the rival's slot 99 with 1,099 leads and the player's slot 0 with
    // 1,000 ends the list.
    EXPECT_EQ(v.shares[0].caption, "Northlight Discs (1,099 sales)") << "the largest first";
    EXPECT_EQ(v.shares[99].caption, "Quiet Harbour Records (1,000 sales)");

    // A label id of 0 in slot 3 stops the reading, leaving only slots 0 to 2.
    r.labelIds[3] = 0;
    g().store.write(kChartRecsFile, 2, r);
    v = chartScreenView(g(), 1);
    EXPECT_EQ(v.shares.size(), 3u) << "the first empty slot ends the shares";
}

TEST_F(ChartScreenTest, UpcomingReleasesFromTheComingSundayForSixWeeks) {
    // Today is Thursday 5 August 2004: the window runs from Sunday 8 August
    // to Sunday 19 September.
    EXPECT_EQ(upcomingFrom(today), day(3));
    // day(3) is Sunday 8 August: a Sunday starts its own window, and a Monday, day(4), moves to
    // the next Sunday, day(10).
    EXPECT_EQ(upcomingFrom(day(3)), day(3));
    EXPECT_EQ(upcomingFrom(day(4)), day(10));
    auto coming = [&](Byte type, const char* title, int offset) {
        DiscRecord d = disc(addDisc(type, band1, 10, title));
        // Release dates of territory 1, which both chart 1 and chart 6 read; chart 0 reads another
        // territory and lists none.
        d.releaseDates[1] = day(offset);
        save(d);
    };
    // The window includes both ends: day 3 and day 3 + 42 are listed, day 2 and day 3 + 43 are
    // not, and the single appears only in the singles chart.
    coming(0, "Last Day", 3 + 42);
    coming(0, "Too Late", 3 + 43);
    coming(0, "First Day", 3);
    coming(0, "Too Soon", 2);
    coming(1, "A Single", 10);
    const ChartScreenView v = chartScreenView(g(), 1);
    EXPECT_EQ(v.upcoming.headers, (V{"Name", "Band", "Label", "Release Date", ""}));
    EXPECT_EQ(column(v.upcoming, 0), (V{"First Day", "Last Day"}));
    EXPECT_EQ(column(chartScreenView(g(), 6).upcoming, 0), (V{"A Single"}));
    EXPECT_TRUE(chartScreenView(g(), 0).upcoming.rows.empty()) << "another market";
}

}  // namespace
}  // namespace vm
