// Chart files: entries, positions, the hype of charted discs and the
// quarterly trim.
#include "production/charts.h"

#include <gtest/gtest.h>


#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "support/filesizelimit.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

class ChartsTest : public HeadlessGameTest {
protected:
    void disc(Integer id, Integer label, Integer band, Byte type = 0) {
        DiscRecord d;
        d.id = id;
        d.labelId = label;
        d.bandId = band;
        d.discType = type;
        d.hype.fill(50);
        d.releaseDates.fill(notSetDate());
        g().store.write(kDiscFile, id, d);
    }
    // Discs first..last entered, in order, into territory t of their kind.
    void enter(Integer first, Integer last, Byte t) {
        for (Integer id = first; id <= last; ++id) {
            g().store.read(kDiscFile, id, g().buf.disc);
            addDiscToChart(g(), t);
        }
    }
    std::vector<ChartEntryRecord> chart(int n) {
        openChartFile(g(), n);
        auto out = records<ChartEntryRecord>(kChartFile);
        closeChartFile(g());
        return out;
    }
    DiscRecord stored(Integer id) {
        DiscRecord d;
        g().store.read(kDiscFile, id, d);
        return d;
    }
};

TEST_F(ChartsTest, ADiscEntersTheChartOfItsKindAndTerritory) {
    disc(1, 1, 1, 1);
    DiscRecord& d = g().buf.disc;
    g().store.read(kDiscFile, 1, d);
    d.chartPosition = {7, 8, 9, 10};
    d.hype = {11, 12, 13, 14, 15};
    addDiscToChart(g(), 2);
    addDiscToChart(g(), 4);
    addDiscToChart(g(), 2);
    const auto europe = chart(7);
    ASSERT_EQ(europe.size(), 2u);
    EXPECT_EQ(europe[1].entryNo, 2);
    EXPECT_EQ(europe[0].discId, 1);
    EXPECT_EQ(europe[0].lastPosition, 9);
    EXPECT_EQ(europe[0].hypeAtEntry, 13);
    EXPECT_EQ(europe[0].territory, 2);
    const auto other = chart(9);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].lastPosition, 0);  // Other Territories keep no position
    EXPECT_EQ(other[0].hypeAtEntry, 15);
    EXPECT_FALSE(g().store.isOpen(kChartFile));
}

TEST_F(ChartsTest, APositionIsShownFromTheEighthDayWithinTheFirstHundred) {
    for (Integer id = 1; id <= 101; ++id) disc(id, 1, 1, 1);
    enter(1, 101, 1);  // the North American singles chart
    g().store.read(kDiscFile, 100, g().buf.disc);
    g().buf.disc.releaseDates[1] = addDays(g().gameDate, -6);
    EXPECT_EQ(getChartPosition(g(), 6), "N/A");
    g().buf.disc.releaseDates[1] = addDays(g().gameDate, -7);
    EXPECT_EQ(getChartPosition(g(), 6), "100");
    EXPECT_EQ(getChartPosition(g(), 5), "N/A");  // not on the UK chart
    g().store.read(kDiscFile, 101, g().buf.disc);
    g().buf.disc.releaseDates[1] = addDays(g().gameDate, -30);
    EXPECT_EQ(getChartPosition(g(), 6), "N/A");  // position 101
}

TEST_F(ChartsTest, HypeMovesForTheLabelsDiscsOnlyWithinZeroAndHundred) {
    disc(1, 1, 1);  // the label's, band 1
    disc(2, 1, 2);  // the label's, band 2
    disc(3, 2, 1);  // another label's
    enter(1, 3, 0);
    g().store.read(kLabelFile, 1, g().buf.label);
    g().buf.band.id = 1;
    g().store.read(kDiscFile, 2, g().buf.disc);

    boostChartedDiscs(g(), kBoostBandDiscs, 0, 60, true);
    EXPECT_EQ(stored(1).hype[0], 100);
    EXPECT_EQ(stored(2).hype[0], 50);
    EXPECT_EQ(stored(3).hype[0], 50);
    EXPECT_EQ(stored(1).hype[1], 50);  // only the chart's territory

    g().store.read(kDiscFile, 2, g().buf.disc);
    boostChartedDiscs(g(), kBoostCurrentDisc, 0, -70, true);
    EXPECT_EQ(stored(1).hype[0], 100);
    EXPECT_EQ(stored(2).hype[0], 0);
    EXPECT_EQ(g().buf.disc.id, 3);  // the last disc read

    boostChartedDiscs(g(), kBoostLabelDiscs, 0, -10, true);
    EXPECT_EQ(stored(1).hype[0], 90);
    EXPECT_EQ(stored(2).hype[0], 0);
    EXPECT_EQ(stored(3).hype[0], 50);
}

TEST_F(ChartsTest, ABoostWalksItsOwnChartWhateverChartIsOpen) {
    disc(1, 1, 1);
    enter(1, 1, 0);
    g().store.read(kLabelFile, 1, g().buf.label);
    g().buf.band.id = 1;
    openChartFile(g(), 5);  // a chart run busy with the UK singles chart
    g().buf.chartEntry.discId = 77;
    boostChartedDiscs(g(), kBoostBandDiscs, 0, 5, false);
    EXPECT_EQ(stored(1).hype[0], 55);
    EXPECT_EQ(openChartNumber(g()), 5);
    EXPECT_EQ(g().buf.chartEntry.discId, 77);
}

TEST_F(ChartsTest, TheQuarterlyTrimKeepsTheTopAndTheUnsold) {
    // The European album chart: 250 entries; from position 200 on, discs
    // 200, 210, 220, ... have sold in Europe. The UK chart has 199.
    for (Integer id = 1; id <= 250; ++id) {
        disc(id, 1, 1);
        if (id >= 200 && id % 10 == 0) {
            DiscRecord d = stored(id);
            d.totalSales[2] = 5;
            g().store.write(kDiscFile, id, d);
        }
    }
    enter(1, 250, 2);
    enter(1, 199, 0);
    const auto ukBefore = chart(0);

    openChartFile(g(), 7);  // left open by its user: open again afterwards

    // A trim that cannot write its new file (a full disk) reports it and loses no entry.
    {
        const FileSizeLimit full(1);
        EXPECT_THROW(tidyCharts(g()), DataError);
    }
    EXPECT_EQ(openChartNumber(g()), 7);
    closeChartFile(g());
    EXPECT_EQ(chart(2).size(), 250u);

    openChartFile(g(), 7);
    tidyCharts(g());
    EXPECT_EQ(openChartNumber(g()), 7);

    EXPECT_EQ(chart(0).size(), ukBefore.size());
    const auto europe = chart(2);
    ASSERT_EQ(europe.size(), 199u + 51u - 6u);
    EXPECT_EQ(europe[198].discId, 199);
    EXPECT_EQ(europe[199].discId, 201);  // 200 sold: renumbered from 200
    EXPECT_EQ(europe[199].entryNo, 201);  // an entry keeps its number
    EXPECT_EQ(europe.back().discId, 249);
}

}  // namespace
}  // namespace vm
