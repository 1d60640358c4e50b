// Band money and points, the best-week and biggest-seller records, and the
// release-date questions.
#include "talent/bandmoney.h"

#include <gtest/gtest.h>

#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "support/headlessgame.h"
#include "talent/discdates.h"

namespace vm {
namespace {

class BandMoneyTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        player = g().player.labelId;
    }
    BandRecord& band(Integer id, Integer label, Byte members = 0) {
        BandRecord& b = g().buf.band;
        b = BandRecord{};
        b.id = id;
        b.labelId = label;
        b.memberCount = members;
        for (Integer k = 1; k <= members; ++k) {
            b.memberIds[static_cast<std::size_t>(k - 1)] = k;
            ArtistRecord a;
            a.id = k;
            a.bandId = id;
            g().store.write(kArtistFile, k, a);
        }
        g().store.write(kBandFile, id, b);
        return b;
    }
    DiscRecord& disc(Integer id, Integer bandId, Integer label, Byte type = 0) {
        DiscRecord& d = g().buf.disc;
        d = DiscRecord{};
        d.id = id;
        d.bandId = bandId;
        d.labelId = label;
        d.discType = type;
        d.releaseDates.fill(notSetDate());
        g().store.write(kDiscFile, id, d);
        return d;
    }
    void save() { g().store.write(kDiscFile, g().buf.disc.id, g().buf.disc); }
    template <class R> R stored(int file, Integer id) {
        R r;
        g().store.read(file, id, r);
        return r;
    }
    Integer player = 0;
};

TEST_F(BandMoneyTest, TheAdvanceIsPaidInThirds) {
    BandRecord& b = band(1, player, 4);
    b.contractAdvance = Currency::fromUnits(100000);
    const Currency cash = stored<LabelRecord>(kLabelFile, player).cash;
    payAdvanceInstallment(g());
    payAdvanceInstallment(g());
    payAdvanceInstallment(g());
    EXPECT_EQ(stored<BandRecord>(kBandFile, 1).advancesPaid, Currency::fromRaw(999999999));  // 33,333.3333 x 3
    const LabelRecord l = stored<LabelRecord>(kLabelFile, player);
    EXPECT_EQ(l.cash, cash - Currency::fromRaw(999999999));
    for (Integer k = 1; k <= 4; ++k) EXPECT_EQ(stored<ArtistRecord>(kArtistFile, k).earnings, 3 * 8333);

    // An unsigned band's costs stay with the band; points reach a label.
    band(2, 0);
    addBandMoney(g(), Currency::fromUnits(500), kLedgerStudioFees);
    EXPECT_EQ(stored<LabelRecord>(kLabelFile, player).cash, l.cash);
    band(1, player);
    addBandPoints(g(), 3, 40);
    EXPECT_EQ(stored<BandRecord>(kBandFile, 1).points[3], 40);
    EXPECT_EQ(stored<LabelRecord>(kLabelFile, player).points[3], 40);
}

TEST_F(BandMoneyTest, BestWeeksAndBiggestSellersOfBandsAndLabels) {
    band(1, player);
    band(2, 0);
    // A walk that reads no band or label (a disc without a band) leaves the
    // records on file alone, whatever the buffers held.
    disc(1, 0, player);
    g().buf.band.name = "Unsaved Name";
    g().buf.label = stored<LabelRecord>(kLabelFile, player);
    g().buf.label.cash = Currency::fromUnits(1);
    recalcLabelTotals(g());
    EXPECT_EQ(stored<BandRecord>(kBandFile, 2).name.str(), "");
    EXPECT_NE(stored<LabelRecord>(kLabelFile, player).cash, Currency::fromUnits(1));

    auto sold = [&](Integer id, Integer bandId, Integer label, Byte type, Long total, Long week) {
        DiscRecord& d = disc(id, bandId, label, type);
        d.totalSales = {total, 0, 0, 0, 0};
        d.weeklySales = {0, week, 0, 0, 0};
        save();
    };
    sold(1, 1, player, 0, 500, 90);
    sold(2, 1, player, 0, 500, 120);  // the same total: the older keeps the record
    sold(3, 1, player, 1, 80, 0);     // a single
    sold(4, 2, 0, 0, 9000, 9000);       // a disc of no label: nothing changes
    sold(5, 0, player, 0, 9000, 9000);  // a disc without a band
    recalcLabelTotals(g());
    const auto b = stored<BandRecord>(kBandFile, 1);
    EXPECT_EQ(b.biggestAlbumId, 1);
    EXPECT_EQ(b.bestWeekAlbumId, 2);
    EXPECT_EQ(b.bestWeekAlbumSales, 120);
    EXPECT_EQ(b.biggestSingleId, 3);
    EXPECT_EQ(b.bestWeekSingleId, 0);  // a week without sales sets no record
    const auto l = stored<LabelRecord>(kLabelFile, player);
    EXPECT_EQ(l.biggestAlbumId, 1);
    EXPECT_EQ(l.bestWeekAlbumSales, 120);
    EXPECT_EQ(stored<BandRecord>(kBandFile, 2).biggestAlbumId, 0);

    sold(6, 1, player, 0, 501, 10);
    recalcLabelTotals(g());
    EXPECT_EQ(stored<BandRecord>(kBandFile, 1).biggestAlbumId, 6);
    EXPECT_EQ(stored<BandRecord>(kBandFile, 1).bestWeekAlbumId, 2);

    EXPECT_EQ(countUnsignedBands(g()), 1);
}

TEST_F(BandMoneyTest, ReleaseDatesOfADisc) {
    DiscRecord& d = disc(1, 1, player);
    d.releaseDates[0] = dateSerial(2004, 3, 1);
    d.releaseDates[2] = dateSerial(2004, 2, 8);
    EXPECT_EQ(discFirstReleaseDate(g(), 100), dateSerial(2004, 2, 8));
    EXPECT_EQ(releaseDateInMarket(g(), 100), dateSerial(2004, 3, 1));
    EXPECT_EQ(releaseDateInMarket(g(), 3), dateSerial(2004, 2, 8));
    EXPECT_EQ(releaseDateInMarket(g(), 2), notSetDate());
    EXPECT_EQ(discFirstReleaseDate(g(), 2), notSetDate());
    d.releaseDates[0] = Date{};  // a zero date is no release either
    EXPECT_EQ(discFirstReleaseDate(g(), 1), notSetDate());
}

TEST_F(BandMoneyTest, TheLatestDiscOfAKind) {
    band(1, player);
    EXPECT_EQ(latestDisc(g(), 0), 0);
    disc(1, 1, player);                               // released nowhere
    disc(2, 1, player);                               // released nowhere, later record
    EXPECT_EQ(latestDisc(g(), 0), 2);
    disc(3, 1, player).releaseDates[4] = dateSerial(2004, 5, 1);  // only in Other Territories
    save();
    disc(4, 1, player, 1).releaseDates[0] = dateSerial(2004, 6, 1);  // a single
    save();
    disc(5, 2, player).releaseDates[0] = dateSerial(2004, 7, 1);  // another band's
    save();
    EXPECT_EQ(latestDisc(g(), 0), 3);
    EXPECT_EQ(latestDiscDate(g(), 100, 0), dateSerial(2004, 5, 1));
    EXPECT_EQ(latestDiscDate(g(), 1, 0), notSetDate());
    EXPECT_EQ(g().buf.disc.id, 5);  // the last disc of the file
    disc(6, 1, player).releaseDates[1] = dateSerial(2004, 5, 1);  // the same day: the later record
    save();
    EXPECT_EQ(latestDisc(g(), 0), 6);
    EXPECT_EQ(latestDisc(g(), 1), 4);
}

TEST_F(BandMoneyTest, TheEarliestReleaseDateIsAFreeMondayAfterTheGaps) {
    // The game starts on Thursday 5 August 2004: today + 42 is Thursday
    // 16 September, and the next Monday is 20 September.
    band(1, player);
    disc(1, 1, player, 1).releaseDates[0] = addDays(g().gameDate, -20);  // a single 20 days ago
    save();
    disc(2, 1, player, 1);
    EXPECT_EQ(earliestReleaseDate(g(), 0), dateSerial(2004, 9, 20));

    disc(3, 1, player, 0).releaseDates[2] = addDays(g().gameDate, -100);  // an album 100 days ago
    save();
    EXPECT_EQ(earliestReleaseDate(g(), 2), dateSerial(2004, 10, 25));  // 80 days on: Sunday 24 October, then Monday

    // On a Monday the band is busy, the next Monday is taken.
    g().gameDate = dateSerial(2004, 8, 9);  // a Monday: today + 42 is Monday 20 September
    disc(4, 1, player, 1);
    EXPECT_EQ(earliestReleaseDate(g(), 0), dateSerial(2004, 9, 20));
    ScheduleEntry gig;
    gig.entryType = kGigDay;
    gig.bandId = 1;
    gig.date = dateSerial(2004, 9, 20);
    addScheduleEntry(g(), gig);
    EXPECT_EQ(earliestReleaseDate(g(), 0), dateSerial(2004, 9, 27));
}

}  // namespace
}  // namespace vm
