// The single screens driven offscreen from the band's option menu: the
// A-side from the latest album, two B-sides, the studio chooser with the side
// bar off all the way; backing out to the start with the side bar on; and the
// disc option menu of a recorded disc opening the release-date screen.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QRadioButton>

#include "game/screens/confirmscreen.h"
#include "production/albums.h"
#include "production/screens/discorderscreens.h"
#include "production/screens/singlescreens.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "shell_fixture.h"
#include "support/headlessgame.h"

namespace vm::ui {
namespace {

class SingleScreens : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startGame();
        BandRecord b;
        // The id comes from nextRecord before the write, so the band lands in the next free slot;
        // SetUp keeps that id in band so song() can tie songs to it.
        b.id = static_cast<Integer>(nextRecord(g(), kBandFile));
        b.name = "Lantern Weather";
        b.labelId = g().player.labelId;
        b.memberCount = 4;
        g().store.write(kBandFile, b.id, b);
        band = b.id;
        // Harbour's quality 71 beats Tidewater's 64, which is why a descending quality sort in the
        // first test puts Harbour in row 0.
        const Long harbour = song("Harbour", 71);
        const Long tidewater = song("Tidewater", 64);
        // Ember and Slate are written with kSongSetAside and are not placed on the album. The
        // first test picks Ember as a B-side, and the back-out test finds Slate once the single's
        // material switches to option 1.
        song("Ember", 55, kSongSetAside);
        song("Slate", 48, kSongSetAside);
        DiscRecord d;
        d.id = album = static_cast<Integer>(nextRecord(g(), kDiscFile));
        d.title = "Low Country";
        d.picture = "none.jpg";
        d.bandId = band;
        d.labelId = b.labelId;
        // trackCount equal to tracksRecorded marks the disc as fully recorded. The disc-menu test
        // lowers tracksRecorded to 1 to get a disc still being recorded.
        d.trackCount = d.tracksRecorded = 2;
        d.songIds[0] = harbour;
        d.songIds[1] = tidewater;
        for (Date& r : d.releaseDates) r = notSetDate();
        g().store.write(kDiscFile, d.id, d);
        // The screens are driven from the game's buffers, so band and disc are copied there as
        // well as written to the store.
        g().buf.band = b;
        g().buf.disc = d;
    }
    // Writes one song for the fixture's band. The one quality value fills both quality and
    // commerciality, the state argument goes into discId, and the record number from appendRecord
    // is returned.
    Long song(const char* title, Byte quality, Integer state = 1) {
        SongRecord s;
        s.title = title;
        s.text1 = "Maren";
        s.text2 = "Oake";
        s.bandId = band;
        s.quality = quality;
        s.commerciality = quality;
        s.discId = state;
        return appendRecord(g(), kSongFile, s);
    }
    // ASSERT_EQ inside a void helper only returns from the helper on failure. The calling test
    // then goes on with whatever screen is current.
    void openFromBandMenu() {
        shell().go(NextScreen::to(ScreenId::frmBandDetails));
        ASSERT_EQ(current(), ScreenId::frmBandDetails);
        side()->cmdExtra()->click();
        side()->menu(MenuId::BandSigned)->item("lblReleaseSingle")->click();
        ASSERT_EQ(current(), ScreenId::frmReleaseSingle);
    }
    SongBrowseScreen* browse() { return screen<SongBrowseScreen>(ScreenId::frmSongBrowse); }
    ConfirmScreen* confirm() { return screen<ConfirmScreen>(ScreenId::frmConfirm); }
    // Scans column 0 of the song grid by exact text and returns -1 when the name is absent. The
    // first test uses that -1 to prove the A-side is not offered again.
    int rowOf(const QString& name) {
        for (int r = 0; r < browse()->flxSongs()->rowCount(); ++r)
            if (browse()->flxSongs()->item(r, 0)->text() == name) return r;
        return -1;
    }
    // Emits rowClicked directly instead of simulating a mouse click. Every pick is expected to
    // land on the confirm screen.
    void pickSong(const QString& name) {
        const int row = rowOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        Q_EMIT browse()->flxSongs()->rowClicked(row);
        ASSERT_EQ(current(), ScreenId::frmConfirm);
    }
    // The side bar counts as on only when both buttons are enabled; if either one is disabled this
    // returns false.
    bool sideBarOn() { return side()->btnContinueGame()->isEnabled() && side()->btnNews()->isEnabled(); }
    // Reads the record just below nextRecord, which is the most recently appended disc, here the
    // single the flow creates.
    DiscRecord lastDisc() {
        DiscRecord d;
        g().store.read(kDiscFile, nextRecord(g(), kDiscFile) - 1, d);
        return d;
    }

    Integer band = 0, album = 0;
};

TEST_F(SingleScreens, AnAlbumTrackAndTwoBSidesLeadToTheStudioChooser) {
    openFromBandMenu();
    auto* rs = screen<ReleaseSingleScreen>(ScreenId::frmReleaseSingle);
    EXPECT_TRUE(rs->optMaterial(0)->isVisible());
    EXPECT_TRUE(rs->optMaterial(0)->isChecked());
    EXPECT_FALSE(side()->extraVisible()) << "no band menu away from the band's details";
    // With material option 0 left checked, confirming opens the song browser on the latest album's
    // tracks. That is why only its two songs are listed below and the set-aside ones are not.
    rs->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmSongBrowse);
    EXPECT_FALSE(sideBarOn()) << "the single's choice holds the player";
    auto* grid = browse()->flxSongs();
    ASSERT_EQ(grid->visibleColumns(), 4);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Name");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Writer");
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Commerciality");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->cell(0, 1), "Maren Oake");
    // Two clicks on column 2 must leave the rows ordered highest quality first, so Harbour (71)
    // sits above Tidewater (64).
    Q_EMIT grid->headerClicked(2);
    Q_EMIT grid->headerClicked(2);
    EXPECT_EQ(grid->cell(0, 0), "Harbour") << "highest quality first";

    pickSong("Harbour");
    EXPECT_EQ(confirm()->lblTitle()->text(), "Confirm Release");
    EXPECT_EQ(confirm()->lblText()->text(), "You have selected to release Harbour. Do you wish to confirm?");
    confirm()->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmChooseBSides);
    auto* bs = screen<ChooseBSidesScreen>(ScreenId::frmChooseBSides);
    EXPECT_TRUE(bs->optMaterial(0)->isChecked());
    EXPECT_TRUE(bs->optMaterial(1)->isVisible());
    // B-side material option 2 is the one that lists the set-aside songs Ember and Slate. Without
    // it, Ember could not be picked below.
    bs->optMaterial(2)->click();
    bs->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmSongBrowse);
    EXPECT_EQ(rowOf("Harbour"), -1) << "the A-side is not offered as a B-side";
    // The first B-side confirm returns to the browser for the second pick; only after the second
    // confirm does the flow move on to the studio chooser.
    pickSong("Tidewater");
    confirm()->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmSongBrowse);
    pickSong("Ember");
    confirm()->cmdConfirm()->click();
    EXPECT_EQ(current(), ScreenId::frmChooseStudio);
    EXPECT_FALSE(sideBarOn()) << "on again once a studio is chosen";
    // The single takes its title from the A-side. A nonzero third song slot shows the A-side and
    // both B-sides were stored.
    const DiscRecord single = lastDisc();
    EXPECT_EQ(single.title.str(), "Harbour");
    EXPECT_TRUE(single.picture.blank()) << "pending until its studio is chosen";
    EXPECT_NE(single.songIds[2], 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(SingleScreens, BackingOutOfEveryStepReturnsToTheStartWithTheSideBarOn) {
    openFromBandMenu();
    auto* rs = screen<ReleaseSingleScreen>(ScreenId::frmReleaseSingle);
    // Material option 1 opens the browser with criteria 4, whose list includes the set-aside
    // Slate.
    rs->optMaterial(1)->click();
    rs->cmdConfirm()->click();
    ASSERT_EQ(browse()->criteria, 4);
    pickSong("Slate");
    confirm()->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmChooseBSides);
    auto* bs = screen<ChooseBSidesScreen>(ScreenId::frmChooseBSides);
    bs->cmdConfirm()->click();  // "Recent Unreleased"
    ASSERT_EQ(current(), ScreenId::frmSongBrowse);
    // Each cancel steps back exactly one screen: browser to B-side chooser, chooser to the
    // A-side's confirm, confirm to the browser. The buffered song must still be Slate along the
    // way.
    browse()->cmdCancel()->click();
    ASSERT_EQ(current(), ScreenId::frmChooseBSides);
    bs->cmdCancel()->click();
    ASSERT_EQ(current(), ScreenId::frmConfirm);
    EXPECT_EQ(g().buf.song.title.str(), "Slate");
    // A screenshot is saved only when VM_SHOTS names a directory; otherwise this step does
    // nothing.
    if (!qEnvironmentVariableIsEmpty("VM_SHOTS"))
        win->grab().save(qEnvironmentVariable("VM_SHOTS") + "/confirm_release.png");
    confirm()->cmdCancel()->click();
    ASSERT_EQ(current(), ScreenId::frmSongBrowse);
    EXPECT_EQ(browse()->criteria, 4) << "the A-side's list again";
    EXPECT_GE(rowOf("Slate"), 0);
    EXPECT_FALSE(sideBarOn());
    browse()->cmdCancel()->click();
    // Leaving the browser altogether is what turns the side bar back on. The half-built single is
    // left in the store with band id 0.
    EXPECT_EQ(current(), ScreenId::frmReleaseSingle);
    EXPECT_TRUE(sideBarOn());
    EXPECT_EQ(lastDisc().bandId, 0) << "the abandoned single keeps no band";
    rs->cmdCancel()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_TRUE(side()->extraVisible());
}

TEST_F(SingleScreens, TheDiscMenuOfARecordedDiscOpensTheReleaseDates) {
    shell().go(NextScreen::to(ScreenId::frmDiscDetails));
    ASSERT_EQ(current(), ScreenId::frmDiscDetails);
    side()->cmdExtra()->click();
    PopupMenu* menu = side()->menu(MenuId::Disc);
    ASSERT_TRUE(menu->isVisible());
    // A recorded disc's menu holds exactly one item. A second click on the extra button must hide
    // it again.
    ASSERT_EQ(menu->count(), 1);
    EXPECT_EQ(menu->item(0)->text(), "Set Release Date");
    side()->cmdExtra()->click();
    EXPECT_FALSE(menu->isVisible()) << "the button toggles the menu";
    side()->cmdExtra()->click();
    menu->item("lblSetReleaseDate")->click();
    ASSERT_EQ(current(), ScreenId::frmSetReleaseDate);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(side()->extraVisible());
    // The release-date form must be opened for the album written in SetUp, read from the buffered
    // disc.
    EXPECT_EQ(screen<SetReleaseDateScreen>(ScreenId::frmSetReleaseDate)->form().discId, album);

    // A disc still being recorded has no menu.
    DiscRecord d = g().buf.disc;
    // With one of two tracks recorded the disc no longer qualifies, so the extra button shows no
    // menu.
    d.tracksRecorded = 1;
    g().store.write(kDiscFile, album, d);
    g().buf.disc = d;
    shell().go(NextScreen::to(ScreenId::frmDiscDetails));
    side()->cmdExtra()->click();
    EXPECT_FALSE(menu->isVisible());
}

}  // namespace
}  // namespace vm::ui
