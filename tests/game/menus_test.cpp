#include "game/menus.h"

#include <gtest/gtest.h>

#include "game/driver.h"
#include "game/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

class MenusTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        BandRecord b;
        b.id = 1;
        b.name = "Copper Tide";
        g().store.write(kBandFile, 1, b);
        g().buf.band = b;
    }
};

TEST(SignedBandMenuTest, AlbumItemsFollowTheAlbumState) {
    struct Case {
        Byte state;
        Long progress;
        bool work, album;
        const char* caption;
    };
    for (Case c : {Case{0, 5, true, true, "Album Progress"}, Case{1, 5, false, true, "Album Progress"},
                   Case{2, 9, false, true, "Album Progress"}, Case{3, 9, false, true, "Release Album"},
                   Case{0, 0, true, false, "Album Progress"}}) {
        BandRecord b;
        b.albumState = c.state;
        b.albumProgress = c.progress;
        SignedBandMenu m = signedBandMenu(b);
        EXPECT_EQ(m.workOnAlbumEnabled, c.work) << int(c.state);
        EXPECT_EQ(m.albumItemEnabled, c.album) << int(c.state);
        EXPECT_EQ(m.albumCaption, c.caption) << int(c.state);
    }
}

TEST_F(MenusTest, TheBandMenuFitsTheBand) {
    EXPECT_EQ(bandMenuFor(g()), MenuId::BandUnsigned);
    EXPECT_TRUE(unsignedBandMenu(g()).approachEnabled);
    EXPECT_EQ(unsignedBandMenu(g()).shortlistCaption, "Shortlist Band");

    g().buf.band.labelId = static_cast<Integer>(g().player.labelId + 1);  // another label's band
    EXPECT_EQ(bandMenuFor(g()), MenuId::BandUnsigned);
    EXPECT_FALSE(unsignedBandMenu(g()).approachEnabled);

    ContractOffer o;
    o.id = 1;
    o.labelId = g().player.labelId;
    o.bandId = 1;
    g().store.write(kOfferFile, 1, o);
    EXPECT_EQ(bandMenuFor(g()), MenuId::BandApproached);

    g().buf.band.labelId = g().player.labelId;
    EXPECT_EQ(bandMenuFor(g()), MenuId::BandSigned);
}

TEST_F(MenusTest, TheContextButtonOpensNothingForRecordsThePlayerCannotActOn) {
    g().buf.staff = StaffRecord{};
    g().player.staffId = 5;
    g().buf.staff.id = 5;
    EXPECT_EQ(contextMenuFor(g(), "Staff Details"), MenuId::None);
    g().buf.staff.id = 6;
    EXPECT_EQ(contextMenuFor(g(), "Staff Details"), MenuId::StaffUnsigned);
    g().buf.staff.pendingOffer.labelId = g().player.labelId;
    EXPECT_EQ(contextMenuFor(g(), "Staff Details"), MenuId::StaffApproached);
    g().buf.staff.labelId = g().player.labelId;
    EXPECT_EQ(contextMenuFor(g(), "Staff Details"), MenuId::StaffSigned);

    g().buf.disc.labelId = g().player.labelId;
    g().buf.disc.trackCount = 12;
    g().buf.disc.tracksRecorded = 11;
    EXPECT_EQ(contextMenuFor(g(), "Disc Details"), MenuId::None);
    g().buf.disc.tracksRecorded = 12;
    EXPECT_EQ(contextMenuFor(g(), "Disc Details"), MenuId::Disc);
    g().buf.disc.labelId = static_cast<Integer>(g().player.labelId + 1);
    EXPECT_EQ(contextMenuFor(g(), "Disc Details"), MenuId::None);

    g().buf.artist.bandId = 1;  // band 1 is unsigned
    EXPECT_EQ(contextMenuFor(g(), "Artist Details"), MenuId::None);
    g().buf.band.labelId = g().player.labelId;
    g().store.write(kBandFile, 1, g().buf.band);
    EXPECT_EQ(contextMenuFor(g(), "Artist Details"), MenuId::ArtistSigned);
    EXPECT_EQ(contextMenuFor(g(), "Label Details"), MenuId::None);
}

TEST_F(MenusTest, ScoutReportIsDueInFiveToSevenDaysAndTogglesTheShortlist) {
    for (int i = 0; i < 12; ++i) {
        const std::string caption = getScoutReport(g(), i % 2 ? "Remove from Shortlist" : "Shortlist Band");
        EXPECT_EQ(caption, i % 2 ? "Shortlist Band" : "Remove from Shortlist");
    }
    for (const auto& e : records<ScheduleEntry>(kScheduleFile)) {
        EXPECT_EQ(e.entryType, 6);
        EXPECT_EQ(e.bandId, 1);
        EXPECT_EQ(e.labelId, g().player.labelId);
        const int ahead = daysBetween(g().gameDate, e.date);
        EXPECT_GE(ahead, 5);
        EXPECT_LE(ahead, 7);
    }
}

TEST_F(MenusTest, WithdrawingAnOfferCancelsTheAnswerOnlyBeforeItsDay) {
    ContractOffer o;
    o.id = 1;
    o.labelId = g().player.labelId;
    o.bandId = 1;
    g().store.write(kOfferFile, 1, o);
    ScheduleEntry e;
    e.entryType = 4;
    e.date = g().gameDate;  // the band answers today
    e.bandId = 1;
    e.labelId = g().player.labelId;
    e.offerId = 1;
    ASSERT_TRUE(addScheduleEntry(g(), e));
    EXPECT_FALSE(withdrawBandOffer(g()));
    EXPECT_EQ(records<ScheduleEntry>(kScheduleFile)[0].entryType, 4);

    g().gameDate = addDays(g().gameDate, -1);  // the day before
    EXPECT_TRUE(withdrawBandOffer(g()));
    EXPECT_EQ(records<ScheduleEntry>(kScheduleFile)[0].entryType, ScheduleEntry::kCancelled);
    g().store.read(kOfferFile, 1, o);
    EXPECT_EQ(o.bandId, -1);
}

TEST_F(MenusTest, EndingAStaffContractAndWithdrawingAStaffOffer) {
    StaffRecord s;
    s.id = 3;
    s.pendingOffer.labelId = g().player.labelId;
    s.pendingOffer.years = 2;
    g().store.write(kStaffFile, 3, s);
    g().buf.staff = s;
    terminateStaffContract(g());
    auto es = records<ScheduleEntry>(kScheduleFile);
    ASSERT_EQ(es.size(), 1u);
    EXPECT_EQ(es[0].entryType, 3);
    EXPECT_EQ(es[0].staffId, 3);
    EXPECT_EQ(es[0].date, g().gameDate);

    withdrawStaffOffer(g());
    g().store.read(kStaffFile, 3, s);
    EXPECT_EQ(s.pendingOffer.labelId, 0);
    EXPECT_EQ(s.pendingOffer.years, 0);
}

TEST(MenuItemsTest, ChartsAndGameOptions) {
    const int expected[] = {0, 5, 1, 6, 2, 7, 3, 8};
    for (int i = 0; i < 8; ++i) {
        NextScreen n = chartMenuItem(i);
        EXPECT_EQ(n.screen, ScreenId::frmChartForm);
        EXPECT_EQ(n.criteria, expected[i]);
    }
    EXPECT_EQ(menuItems(MenuId::Charts)[1].caption, "UK Single Chart");
    NextScreen save = gameOptionsItem(5);
    EXPECT_EQ(save.screen, ScreenId::frmSaveGame);
    EXPECT_TRUE(save.rememberLast);
    EXPECT_EQ(findMenuItem(9).criteria, 3);
    EXPECT_TRUE(findMenuItem(0).hideExtra);
    EXPECT_FALSE(findMenuItem(6).hideExtra);
}

}  // namespace
}  // namespace vm
