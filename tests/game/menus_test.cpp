/*
 * Tests the record menus. It checks which items of the band, staff, artist and disc menus are live
 * for the buffered record, the notes on greyed items, and the menu chosen for each screen. It also
 * checks what the scout report, offer withdrawal and staff contract actions write to the schedule,
 * offer and staff files. The fixtures start a headless game with band 1 written to the store and
 * copied into g().buf.band. Tests change the buffer, call a menu function and inspect its result
 * or the records it left.
 */
#include "game/menus.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>

#include "game/confirm.h"
#include "game/driver.h"
#include "engine/schedule.h"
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

TEST_F(MenusTest, AlbumItemsFollowTheAlbumState) {
    struct Case {
        Byte state;
        Long progress;
        bool work, album;
        const char* caption;
    };
    // The cases walk album states 0 to 3 with some progress, then state 0 with no progress, where
    // the album item is greyed because no songs are written. Only state 3 renames the item to
    // Release Album.
    for (Case c : {Case{0, 5, true, true, "Album Progress"}, Case{1, 5, false, true, "Album Progress"},
                   Case{2, 9, false, true, "Album Progress"}, Case{3, 9, false, true, "Release Album"},
                   Case{0, 0, true, false, "Album Progress"}}) {
        g().buf.band.albumState = c.state;
        g().buf.band.albumProgress = c.progress;
        SignedBandMenu m = signedBandMenu(g());
        EXPECT_EQ(m.workOnAlbumEnabled, c.work) << int(c.state);
        EXPECT_EQ(m.albumItemEnabled, c.album) << int(c.state);
        EXPECT_EQ(m.albumCaption, c.caption) << int(c.state);
        // Item by item from the top: the album items follow the album, the
        // single, promotion and tour stay live, the contract offer does nothing yet.
        const bool live[] = {true, c.work, c.album, true, true, false};
        // The live table assumes six items in the signed band menu; the size check stops the loop
        // from indexing past the menu.
        ASSERT_EQ(menuItems(MenuId::BandSigned).size(), std::size(live));
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(m.itemEnabled(i), live[i]) << int(c.state) << " item " << i;
            // A note is present exactly when the item is disabled.
            EXPECT_EQ(m.itemNote(i).empty(), live[i]) << int(c.state) << " item " << i << ": a greyed item says why";
        }
    }
}

// The notes over the greyed album items name the act and are worded for it:
// a band "are" and "have", a solo artist "is" and "has".
TEST_F(MenusTest, TheGreyedAlbumItemsSpeakOfABandOrASoloArtist) {
    struct Case {
        const char* name;
        Byte members;
        Byte state;
        Long progress;
        int item;
        const char* note;
    };
    // Wording follows memberCount only: one member reads is and has, while two or more read are
    // and have, as Night Owls with two members shows. Item 1 carries the note while writing,
    // recording or recorded; item 2 carries it in state 0 with no progress.
    for (Case c : {Case{"Copper Tide", 4, 1, 0, 1, "Copper Tide are already writing for an album."},
                   Case{"Copper Tide", 4, 2, 3, 1, "Copper Tide are recording an album."},
                   Case{"Copper Tide", 4, 3, 3, 1, "Copper Tide's album is recorded: release it first."},
                   Case{"Copper Tide", 4, 0, 0, 2, "Copper Tide have written no songs yet."},
                   Case{"Mara Quill", 1, 1, 0, 1, "Mara Quill is already writing for an album."},
                   Case{"Mara Quill", 1, 2, 3, 1, "Mara Quill is recording an album."},
                   Case{"Mara Quill", 1, 3, 3, 1, "Mara Quill's album is recorded: release it first."},
                   Case{"Mara Quill", 1, 0, 0, 2, "Mara Quill has written no songs yet."},
                   Case{"Night Owls", 2, 1, 0, 1, "Night Owls are already writing for an album."}}) {
        BandRecord& b = g().buf.band;
        b.name = c.name;
        b.memberCount = c.members;
        for (Byte i = 0; i < c.members; ++i) b.memberIds[i] = static_cast<Integer>(i + 1);
        b.albumState = c.state;
        b.albumProgress = c.progress;
        EXPECT_EQ(signedBandMenu(g()).itemNote(c.item), c.note) << c.name << " " << int(c.state);
    }
}

TEST_F(MenusTest, TheBandMenuFitsTheBand) {
    // Band 1 starts with no label, so the unsigned menu shows with approach enabled.
    EXPECT_EQ(bandMenuFor(g()), MenuId::BandUnsigned);
    EXPECT_TRUE(unsignedBandMenu(g()).approachEnabled);
    EXPECT_EQ(unsignedBandMenu(g()).shortlistCaption, "Shortlist Band");

    // Another label's band still gets the unsigned menu, but approach is greyed.
    g().buf.band.labelId = static_cast<Integer>(g().player.labelId + 1);  // another label's band
    EXPECT_EQ(bandMenuFor(g()), MenuId::BandUnsigned);
    EXPECT_FALSE(unsignedBandMenu(g()).approachEnabled);

    ContractOffer o;
    o.id = 1;
    o.labelId = g().player.labelId;
    o.bandId = 1;
    g().store.write(kOfferFile, 1, o);
    // A player offer on file turns the menu to the approached one, even while labelId still names
    // another label.
    EXPECT_EQ(bandMenuFor(g()), MenuId::BandApproached);

    g().buf.band.labelId = g().player.labelId;
    EXPECT_EQ(bandMenuFor(g()), MenuId::BandSigned);

    // The album item follows the album's state; the dates screen has no use
    // for the band's options button.
    const std::pair<Byte, ScreenId> routes[] = {{0, ScreenId::frmAlbumProgress},
                                                {1, ScreenId::frmAlbumProgress},
                                                {2, ScreenId::frmRecordingProgress},
                                                {3, ScreenId::frmSetReleaseDate}};
    for (const auto& [state, screen] : routes) {
        g().buf.band.albumState = state;
        // Only the recorded state goes to the release date screen and asks to hide the extra
        // options.
        const NextScreen n = signedBandAlbumItem(g());
        EXPECT_EQ(n.screen, screen) << int(state);
        EXPECT_EQ(n.hideExtra, state == 3) << int(state);
    }
}

TEST_F(MenusTest, TheContextButtonOpensNothingForRecordsThePlayerCannotActOn) {
    // The staff buffer is reset so earlier fields do not affect the staff checks.
    g().buf.staff = StaffRecord{};
    g().player.staffId = 5;
    g().buf.staff.id = 5;
    // The player's own staff record gets no menu. Another person is unsigned, becomes approached
    // once the pending offer names the player's label, and becomes signed once labelId does.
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
    // A disc of the player's label has a menu only when all tracks are recorded, 12 of 12 here; a
    // disc of another label gets none.
    EXPECT_EQ(contextMenuFor(g(), "Disc Details"), MenuId::None);
    g().buf.disc.tracksRecorded = 12;
    EXPECT_EQ(contextMenuFor(g(), "Disc Details"), MenuId::Disc);
    g().buf.disc.labelId = static_cast<Integer>(g().player.labelId + 1);
    EXPECT_EQ(contextMenuFor(g(), "Disc Details"), MenuId::None);

    g().buf.artist.bandId = 1;  // band 1 is unsigned
    EXPECT_EQ(contextMenuFor(g(), "Artist Details"), MenuId::None);
    g().buf.band.labelId = g().player.labelId;
    // The band is stored as the player's, so the artist, a member of band 1, gets the signed
    // artist menu.
    g().store.write(kBandFile, 1, g().buf.band);
    EXPECT_EQ(contextMenuFor(g(), "Artist Details"), MenuId::ArtistSigned);
    // Label Details has no context menu at all.
    EXPECT_EQ(contextMenuFor(g(), "Label Details"), MenuId::None);
}

TEST_F(MenusTest, ScoutReportIsDueInFiveToSevenDaysAndTogglesTheShortlist) {
    for (int i = 0; i < 12; ++i) {
        // The caption passed in is flipped in place on each call, starting from Shortlist Band and
        // alternating.
        std::string caption = i % 2 ? "Remove from Shortlist" : "Shortlist Band";
        EXPECT_TRUE(getScoutReport(g(), caption).done);
        EXPECT_EQ(caption, i % 2 ? "Shortlist Band" : "Remove from Shortlist");
    }
    // The twelve calls leave entries of type 6 for band 1 and the player's label, each dated five
    // to seven days after today.
    for (const auto& e : records<ScheduleEntry>(kScheduleFile)) {
        EXPECT_EQ(e.entryType, 6);
        EXPECT_EQ(e.bandId, 1);
        EXPECT_EQ(e.labelId, g().player.labelId);
        const int ahead = daysBetween(g().gameDate, e.date);
        EXPECT_GE(ahead, 5);
        EXPECT_LE(ahead, 7);
    }
}

// Offers answered on `day`: the first offer to a band files its answer.
class WithdrawTest : public MenusTest {
protected:
    // Label id used for the competing offers.
    static constexpr Integer kRival = 77;
    Date day;
    void SetUp() override {
        MenusTest::SetUp();
        g().buf.band.memberCount = 3;  // worded as a band
        // Offers are dated a week ahead, so the tests start before the answer day.
        day = addDays(g().gameDate, 7);
    }
    // The offer takes the next record number as its id and is dated day. Only the first offer to a
    // band files a type 4 answer entry; later offers return as soon as an entry for the band is
    // found.
    Long offer(Integer label, Integer band = 1) {
        ContractOffer o;
        o.id = nextRecord(g(), kOfferFile);
        o.date = day;
        o.labelId = label;
        o.bandId = band;
        g().store.write(kOfferFile, o.id, o);
        for (const auto& e : records<ScheduleEntry>(kScheduleFile))
            if (e.bandId == band) return o.id;
        ScheduleEntry e;
        e.entryType = 4;
        e.date = day;
        e.bandId = band;
        e.labelId = label;
        e.offerId = o.id;
        EXPECT_TRUE(addScheduleEntry(g(), e));
        return o.id;
    }
    // Offer n is read as element n − 1, since ids start at 1; a withdrawn offer shows a bandId of
    // -1.
    Integer offerBand(Long n) { return records<ContractOffer>(kOfferFile)[static_cast<std::size_t>(n - 1)].bandId; }
    // Returns the type of the first schedule entry for the band, or 0 if it has none.
    Byte answerType(Integer band = 1) {
        for (const auto& e : records<ScheduleEntry>(kScheduleFile))
            if (e.bandId == band) return e.entryType;
        return 0;
    }
};

TEST_F(WithdrawTest, BeforeTheAnswerDayTheOfferGoesAndTheAnswerStaysForAnyOtherOffer) {
    struct Case {
        const char* what;
        bool playerFirst;
        bool rival;
        Byte answer;  // the type of the band's answer entry afterwards
    };
    const Integer player = g().player.labelId;
    const Case cases[] = {
        {"player alone", true, false, ScheduleEntry::kCancelled},
        {"player first, rival second", true, true, 4},
        {"rival first, player second", false, true, 4},
    };
    // Each case uses a fresh band (11, 12, 13), so earlier cases' offers and answer entries do not
    // interfere.
    Integer band = 10;
    for (const Case& c : cases) {
        ++band;
        Long mine = 0, theirs = 0;
        if (!c.playerFirst) theirs = offer(kRival, band);
        mine = offer(player, band);
        if (c.playerFirst && c.rival) theirs = offer(kRival, band);
        g().buf.band.id = band;
        // The answer day is still a week off, so withdrawal succeeds with no refusal text.
        const MenuAction a = withdrawBandOffer(g());
        EXPECT_TRUE(a.done) << c.what;
        EXPECT_TRUE(a.refusal.empty()) << c.what;
        EXPECT_EQ(offerBand(mine), -1) << c.what;
        // Withdrawing the only offer cancels the band's answer entry. With a rival offer, in
        // either order, the entry stays type 4.
        EXPECT_EQ(answerType(band), c.answer) << c.what;
        if (c.rival) {
            EXPECT_EQ(offerBand(theirs), band) << c.what;  // the rival's stays live
        }
        EXPECT_FALSE(withdrawBandOffer(g()).done) << c.what;  // nothing left to withdraw
    }
}

TEST_F(WithdrawTest, FromTheAnswerDayOnTheOfferCanBeNeitherWithdrawnNorChanged) {
    offer(g().player.labelId);
    for (int ahead : {0, -1}) {
        // ahead 0 sets today to the answer day and ahead -1 to the day after, which gives the two
        // refusal texts.
        g().gameDate = addDays(day, -ahead);
        const MenuAction a = withdrawBandOffer(g());
        EXPECT_FALSE(a.done);
        EXPECT_EQ(a.refusal, ahead == 0 ? "Copper Tide answer your offer today, so it can no longer be withdrawn."
                                        : "Copper Tide have already answered your offer, so it can no longer be withdrawn.");
        NextScreen next;
        const MenuAction c = changeBandOffer(g(), next);
        EXPECT_FALSE(c.done);
        EXPECT_NE(c.refusal.find("so it can no longer be changed."), std::string::npos);
        // A refused change leaves next untouched.
        EXPECT_EQ(next.screen, ScreenId::None);
    }
    // After both refusals, offer 1 still names band 1 and its answer entry is still type 4.
    EXPECT_EQ(offerBand(1), 1);
    EXPECT_EQ(answerType(), 4);

    g().gameDate = addDays(day, -1);  // the day before: the offer may still change
    NextScreen next;
    // On the day before, the change goes ahead and opens the band contract screen.
    EXPECT_TRUE(changeBandOffer(g(), next).done);
    EXPECT_EQ(next.screen, ScreenId::frmBandContract);
}

TEST_F(MenusTest, EndingAStaffContractAndWithdrawingAStaffOffer) {
    StaffRecord s;
    s.id = 3;
    s.pendingOffer.labelId = g().player.labelId;
    s.pendingOffer.years = 2;
    g().store.write(kStaffFile, 3, s);
    g().buf.staff = s;
    // Ending the contract files a single type 3 entry for staff 3, dated today.
    EXPECT_TRUE(terminateStaffContract(g()).done);
    auto es = records<ScheduleEntry>(kScheduleFile);
    ASSERT_EQ(es.size(), 1u);
    EXPECT_EQ(es[0].entryType, 3);
    EXPECT_EQ(es[0].staffId, 3);
    EXPECT_EQ(es[0].date, g().gameDate);

    // Withdrawing clears the pending offer in the stored staff record, which is why the record is
    // read back from the store.
    withdrawStaffOffer(g());
    g().store.read(kStaffFile, 3, s);
    EXPECT_EQ(s.pendingOffer.labelId, 0);
    EXPECT_EQ(s.pendingOffer.years, 0);
}

TEST(MenuItemsTest, ChartsAndGameOptions) {
    // Chart items alternate between two criteria ranges: item i gets i / 2, plus 5 when i is odd,
    // so item 3 gives 1 + 5 = 6.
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
    // Every find command puts away the options of the record shown before.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(findMenuItem(i).hideExtra) << i;
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

// Every item of the band, staff and artist menus has its entry in the one
// table, in the order the menus show them.
TEST(MenuEffects, EachItemOfTheRecordMenusDoesWhatItsCaptionSays) {
    using E = MenuEffect;
    struct Case {
        MenuId menu;
        std::vector<E> effects;
    };
    // Each row lists the effect of every item in menu order; asking for the index one past the
    // last item must give None.
    const Case cases[] = {
        {MenuId::BandSigned, {E::Open, E::Open, E::AlbumItem, E::Open, E::Open, E::None}},
        {MenuId::BandUnsigned, {E::Open, E::ToggleShortlist, E::ScoutReport}},
        {MenuId::BandApproached, {E::ChangeBandOffer, E::WithdrawBandOffer}},
        {MenuId::StaffSigned, {E::None, E::AskTerminate}},
        {MenuId::StaffUnsigned, {E::Open}},
        {MenuId::StaffApproached, {E::WithdrawStaffOffer}},
        {MenuId::ArtistSigned, {E::Open}},
        {MenuId::Disc, {E::Open}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(menuItems(c.menu).size(), c.effects.size());
        for (std::size_t i = 0; i < c.effects.size(); ++i)
            EXPECT_EQ(menuItemEffect(c.menu, static_cast<int>(i)).effect, c.effects[i]) << menuItems(c.menu)[i].caption;
        EXPECT_EQ(menuItemEffect(c.menu, static_cast<int>(c.effects.size())).effect, E::None);
    }
    // Open effects carry their target screen; the artist menu opens the confirm screen with the
    // image analysis criteria.
    EXPECT_EQ(menuItemEffect(MenuId::BandSigned, 0).screen, NextScreen::to(ScreenId::frmReleaseSingle));
    EXPECT_EQ(menuItemEffect(MenuId::BandSigned, 4).screen, NextScreen::to(ScreenId::frmArrangeTour));
    EXPECT_EQ(menuItemEffect(MenuId::BandUnsigned, 0).screen, NextScreen::to(ScreenId::frmBandContract));
    EXPECT_EQ(menuItemEffect(MenuId::StaffUnsigned, 0).screen, NextScreen::to(ScreenId::frmStaffContract));
    EXPECT_EQ(menuItemEffect(MenuId::ArtistSigned, 0).screen, NextScreen::to(ScreenId::frmConfirm, kConfirmImageAnalysis));
    EXPECT_EQ(menuItemEffect(MenuId::Disc, 0).screen.screen, ScreenId::frmSetReleaseDate);
    EXPECT_TRUE(menuItemEffect(MenuId::Disc, 0).screen.hideExtra);
    EXPECT_EQ(menuItemEffect(MenuId::Find, 0).effect, E::None);  // the fixed menus have their own item functions
}

}  // namespace
}  // namespace vm
