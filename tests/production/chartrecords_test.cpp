// The records of a chart: all-time and weekly bests, shares of the week.
#include "production/chartrecords.h"

#include <gtest/gtest.h>

#include "production/charts.h"
#include "recordstore/dates.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

// A rival label with points, UK album sales and chart weeks, a solo act whose one member was born
// 5 August 1984, and a band of two: the figures the label, band and chart-topper records are
// checked against.
class ChartRecordsTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        rival = static_cast<Integer>(nextRecord(g(), kLabelFile));
        LabelRecord r;
        r.id = rival;
        r.name = "Northlight Discs";
        r.points[0] = 900;
        r.sales[1] = 4000;  // UK albums
        r.chartWeeks[0] = 12;
        g().store.write(kLabelFile, rival, r);
        player = g().player.labelId;

        // Artist 1 alone makes band 1 a solo act, the only kind a chart-topper age is taken from
        // in these tests.
        artist(1, 1, dateSerial(1984, 8, 5));
        artist(2, 2, dateSerial(1970, 1, 1));
        artist(3, 2, dateSerial(1990, 1, 1));
        BandRecord solo = band(1, "Maren Solwick", {1});
        solo.albumChartCounts[0] = 2;  // two UK number-one albums
        solo.points[0] = 300;
        solo.chartWeeks[0] = 30;
        g().store.write(kBandFile, 1, solo);
        band(2, "The Lantern Foxes", {2, 3});
    }
    void artist(Integer id, Integer bandId, Date born) {
        ArtistRecord a;
        a.id = id;
        a.bandId = bandId;
        a.birthDate = born;
        g().store.write(kArtistFile, id, a);
    }
    BandRecord band(Integer id, const char* name, std::vector<Integer> members) {
        BandRecord b;
        b.id = id;
        b.name = name;
        b.memberCount = static_cast<Byte>(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) b.memberIds[i] = members[i];
        g().store.write(kBandFile, id, b);
        return b;
    }
    // Each disc is written, loaded into the disc buffer and appended to chart 0, so its chart
    // position follows call order; year sales, chart weeks and points are derived from total and
    // weekly.
    void disc(Integer id, const char* title, Integer bandId, Integer label, Long total, Long weekly,
              Byte type = 0) {
        DiscRecord d;
        d.id = id;
        d.title = title;
        d.bandId = bandId;
        d.labelId = label;
        d.discType = type;
        d.totalSales[0] = total;
        d.weeklySales[0] = weekly;
        d.yearSales[0] = total / 2;
        d.chartWeeks[0] = static_cast<Integer>(total / 100);
        d.points[0] = static_cast<Integer>(weekly);
        g().store.write(kDiscFile, id, d);
        g().buf.disc = d;
        addDiscToChart(g(), 0);
    }
    ChartRecordsRecord stored(Byte chart) {
        ChartRecordsRecord r;
        // Chart c's record is stored at record c + 1.
        g().store.read(kChartRecsFile, chart + 1, r);
        return r;
    }
    Integer player = 0, rival = 0;
};

TEST_F(ChartRecordsTest, ANewGameStartsEveryChartFromZero) {
    // A dirty record at 3, chart 2's, must be overwritten by the reset.
    ChartRecordsRecord dirty;
    dirty.entries[5].value = 9;
    dirty.labelShares[100] = 4;
    g().store.write(kChartRecsFile, 3, dirty);
    resetChartRecords(g());
    // The reset writes records 1 to 10, one for each chart, so the next free record is 11.
    EXPECT_EQ(nextRecord(g(), kChartRecsFile), 11);
    for (Byte c = 0; c < 10; ++c) {
        const ChartRecordsRecord r = stored(c);
        EXPECT_EQ(r.entries[5].value, 0);
        EXPECT_EQ(r.labelShares[100], 0);
        // Text slots are zeroed right to byte 67, not only at their start.
        EXPECT_EQ(r.entries[0].text.bytes[67], '\0');
        EXPECT_EQ(r.entries[0].text.str(), "");
    }
}

TEST_F(ChartRecordsTest, AWeekOfTheUkAlbumChart) {
    resetChartRecords(g());
    // Discs 1 and 2 take chart positions 1 and 2, discs 3 to 40 fill the Top 40, and disc 41 falls
    // below it.
    disc(1, "Low Tide", 1, player, 500, 100);
    disc(2, "Lamp Oil", 2, rival, 500, 60);  // the same total: the disc above keeps slot 0
    for (Integer id = 3; id <= 40; ++id) disc(id, "Filler", 2, 0, 0, 0);
    disc(41, "Late Bloom", 2, rival, 100, 1000);  // below the chart proper
    updateChartRecords(g(), 0);
    ChartRecordsRecord r = stored(0);
    const auto& e = r.entries;

    // value2 holds the holder's id, here disc 1 for Low Tide.
    EXPECT_EQ(e[kMostTotalSales].value2, 1);
    EXPECT_EQ(e[kMostTotalSales].text.str(), "Low Tide by Maren Solwick");
    EXPECT_EQ(e[kBiggestSeller].value2, 1);
    EXPECT_EQ(e[kMostWeeklySales].value, 1000);  // every entry counts
    EXPECT_EQ(e[kMostWeeklySales].value2, 41);
    EXPECT_EQ(e[kMostPointsThisWeek].value, 100);  // the chart proper only
    EXPECT_EQ(e[kMostPointsDisc].value, 1000);
    EXPECT_EQ(e[kMostNumberOnes].value, 2);
    EXPECT_EQ(e[kMostNumberOnes].text.str(), "Maren Solwick");
    // The solo artist's age in days on the game date fills both youngest and oldest, since band 1
    // is the only solo act at number one.
    const Long age = daysBetween(dateSerial(1984, 8, 5), g().gameDate);
    EXPECT_EQ(e[kYoungestChartTopper].value, age);
    EXPECT_EQ(e[kOldestChartTopper].value, age);
    EXPECT_EQ(e[kMostPointsBand].value, 300);
    EXPECT_EQ(e[kMostWeeksBand].value, 30);
    // The rival's 900 points, 4,000 UK album sales and 12 weeks are what the label records hold;
    // label sales for chart 0 come from sales slot 1.
    EXPECT_EQ(e[kMostPointsLabel].value2, rival);
    EXPECT_EQ(e[kMostSalesLabel].value, 4000);
    EXPECT_EQ(e[kMostWeeksLabel].text.str(), "Northlight Discs");

    // Shares of the week: 100 and 60 of 160 (the entry below the chart
    // proper is not counted).
    EXPECT_EQ(r.labelShares[100], 160);
    EXPECT_EQ(r.labelIds[0], player);
    EXPECT_EQ(r.labelShares[0], 100);
    EXPECT_EQ(r.labelIds[1], rival);
    EXPECT_EQ(r.labelShares[1], 60);
    EXPECT_EQ(r.labelIds[2], 0);
    EXPECT_EQ(e[kMostWeeklySalesLabel].value, 100);
    EXPECT_EQ(e[kHighestLabelShare].value, 62);  // 62.5 to the even 62
    EXPECT_EQ(e[kHighestDiscShare].value, 62);
    EXPECT_EQ(e[kHighestBandShare].value, 62);
    EXPECT_EQ(e[kHighestBandShare].value2, 1);

    // A week without sales: percentages against 1, the weekly slots start
    // again, the all-time ones stay; a band of two at the top is no solo
    // chart-topper.
    for (Integer id : {1, 2, 41}) {
        DiscRecord d;
        g().store.read(kDiscFile, id, d);
        d.weeklySales[0] = 0;
        d.points[0] = 0;
        g().store.write(kDiscFile, id, d);
    }
    // The chart file is opened for direct access, entries 1 and 2 are swapped so Lamp Oil of the
    // two-member band leads, and the update runs while the file is still open.
    openChartFile(g(), 0);
    ChartEntryRecord first, second;
    g().store.read(kChartFile, 1, first);
    g().store.read(kChartFile, 2, second);
    g().store.write(kChartFile, 1, second);
    g().store.write(kChartFile, 2, first);
    updateChartRecords(g(), 0);
    closeChartFile(g());
    // r is reassigned in place, so the reference e taken above now reads this week's entries.
    r = stored(0);
    EXPECT_EQ(r.labelShares[100], 0);
    EXPECT_EQ(e[kMostPointsThisWeek].value, 0);
    EXPECT_EQ(e[kMostTotalSales].value2, 1);
    EXPECT_EQ(e[kBiggestSeller].value2, 2);  // the first of equal totals this week
    // The all-time share, the chart-topper age and the number-ones record keep last week's values.
    EXPECT_EQ(e[kHighestLabelShare].value, 62);
    EXPECT_EQ(e[kYoungestChartTopper].value, age);
    EXPECT_EQ(e[kMostNumberOnes].value, 2);
}

TEST_F(ChartRecordsTest, SinglesChartsKeepNoNumberOnesAndTwoChartsKeepNothing) {
    resetChartRecords(g());
    DiscRecord d;
    d.id = 1;
    d.title = "Signal";
    d.bandId = 1;
    d.labelId = player;
    d.discType = 1;
    d.totalSales[0] = 10;
    g().store.write(kDiscFile, 1, d);
    g().buf.disc = d;
    addDiscToChart(g(), 0);
    // A singles chart keeps no number-ones record, but still keeps total sales and the solo
    // chart-topper.
    updateChartRecords(g(), 5);
    EXPECT_EQ(stored(5).entries[kMostNumberOnes].value, 0);
    EXPECT_EQ(stored(5).entries[kMostTotalSales].value, 10);
    EXPECT_EQ(stored(5).entries[kYoungestChartTopper].value2, 1);  // a solo act at the top

    addDiscToChart(g(), 4);
    // After the disc is added again with 4, updating chart 9 leaves even total sales at 0.
    updateChartRecords(g(), 9);
    EXPECT_EQ(stored(9).entries[kMostTotalSales].value, 0);
}

TEST_F(ChartRecordsTest, LabelSharesFillTheFirstFreeSlot) {
    ChartRecordsRecord r;
    // Label 4 twice and label 7 once: a repeat adds to its own slot, a new label takes the first
    // free slot, and slot 100 sums every share.
    for (Integer label : {4, 7, 4}) {
        g().buf.label.id = label;
        addLabelChartShare(g(), r, 10);
    }
    EXPECT_EQ(r.labelIds[0], 4);
    EXPECT_EQ(r.labelShares[0], 20);
    EXPECT_EQ(r.labelIds[1], 7);
    EXPECT_EQ(r.labelShares[100], 30);
    // Slots 0 to 99 are filled with other ids, so label 5 finds neither its own slot nor a free
    // one.
    for (std::size_t j = 0; j < 100; ++j) r.labelIds[j] = static_cast<Integer>(j + 100);
    g().buf.label.id = 5;
    addLabelChartShare(g(), r, 10);  // every slot taken: only the total grows
    EXPECT_EQ(r.labelShares[100], 40);
}

}  // namespace
}  // namespace vm
