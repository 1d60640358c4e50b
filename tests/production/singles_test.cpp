// The player's single screen by screen: the material choices with and
// without an album, the lists the browser offers for the A-side and each
// B-side, backing out at every step, and the confirmations in between.
#include "production/singles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/confirm.h"
#include "production/albums.h"
#include "production/songs.h"
#include "recordstore/filetable.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

using Names = std::vector<std::string>;

// Each test starts from a headless game where band 1, "Lantern Weather", is stored with the
// player's label and then read back into the band buffer. This makes it the current band for every
// single screen the test drives.
class SinglesTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        BandRecord b;
        b.id = 1;
        b.name = "Lantern Weather";
        b.labelId = g().player.labelId;
        g().store.write(kBandFile, 1, b);
        g().store.read(kBandFile, 1, g().buf.band);
    }
    // The state goes straight into discId. A value of 1 ties the song to disc record 1, the album
    // written in withAlbum; otherwise it is kSongSetAside or kSongAvailable. A released song gets
    // a non-zero first territory disc id. The return value is the record number appendRecord gave
    // it.
    Long song(const char* title, Integer state, bool released = false) {
        SongRecord s;
        s.title = title;
        s.bandId = 1;
        s.discId = state;
        if (released) s.territoryDiscIds[0] = 99;
        return appendRecord(g(), kSongFile, s);
    }
    // The band's album: "Harbour" and "Tidewater" are unreleased, "Gull" came
    // out as another single's A-side. Then two set-aside songs and a new one.
    void withAlbum() {
        // All three tracks get state 1 because the album below is written to disc record 1.
        harbour = song("Harbour", 1);
        gull = song("Gull", 1, true);
        tidewater = song("Tidewater", 1);
        DiscRecord d;
        d.id = album = 1;
        d.title = "Low Country";
        d.picture = "none.jpg";
        d.bandId = 1;
        d.trackCount = 3;
        d.songIds = {harbour, gull, tidewater};
        g().store.write(kDiscFile, 1, d);
        // The album tracks are appended first, so Ember, Slate and Fresh Paint take the record
        // numbers after them and are listed after them.
        withoutAlbum();
    }
    void withoutAlbum() {
        ember = song("Ember", kSongSetAside);
        slate = song("Slate", kSongSetAside);
        fresh = song("Fresh Paint", kSongAvailable);
    }
    // This takes column 0, the title, from each row in grid order, so the expectations also check
    // the order in which the browser lists songs.
    Names listed(const BrowseGrid& grid) {
        Names out;
        for (const auto& r : grid.rows) out.push_back(r[0]);
        return out;
    }
    // Clicks the row of the song titled `title` on the browser.
    NextScreen pick(const SongBrowseFields& browse, const std::string& title) {
        // The grid is reloaded from the current browse fields on every call, so it reflects
        // whatever earlier confirmations have already put on the single.
        const BrowseGrid grid = loadSongBrowse(g(), browse);
        for (std::size_t r = 0; r < grid.rows.size(); ++r)
            if (grid.rows[r][0] == title) return songBrowseRowClicked(g(), grid, static_cast<int>(r), browse);
        // The failure is not fatal. The empty NextScreen that comes back makes the caller's own
        // expectation fail as well.
        ADD_FAILURE() << title << " is not listed";
        return {};
    }
    // The criteria value tells confirmAccept which question is being answered: the A-side release
    // (kConfirmRelease) or a B-side (kConfirmBSide).
    ConfirmResult accept(Byte criteria) {
        ConfirmParams p;
        p.criteria = criteria;
        return confirmAccept(g(), p);
    }
    // This reads the pending single from the disc file instead of the buffer, so the checks see
    // what the confirmations actually stored.
    DiscRecord single() {
        DiscRecord d;
        g().store.read(kDiscFile, pendingSingle(g()), d);
        return d;
    }
    // These hold record numbers from the helpers and stay 0 in tests that do not call them.
    Long harbour = 0, gull = 0, tidewater = 0, ember = 0, slate = 0, fresh = 0;
    Integer album = 0;
};

TEST_F(SinglesTest, ABandWithoutAnAlbumIsOfferedOnlyItsUnreleasedSongs) {
    withoutAlbum();
    const SingleMaterial aSide = loadReleaseSingle(g());
    EXPECT_FALSE(aSide.albumShown);
    EXPECT_EQ(aSide.selected, 1) << "All Unreleased";
    SongBrowseFields browse;
    // With no album shown, choice 0 already gives criteria 4. The album test below reaches the
    // same listing only through choice 1.
    const SingleStep step = confirmReleaseSingle(g(), aSide, 0, browse);
    EXPECT_EQ(step.next, NextScreen::to(ScreenId::frmSongBrowse, 4));
    EXPECT_EQ(step.sidebar, SingleStep::SideBar::Off);
    // releaseCriteria remembers the A-side listing, and the album test checks that the B-side step
    // leaves it unchanged.
    EXPECT_EQ(browse.releaseCriteria, 4);
    EXPECT_EQ(listed(loadSongBrowse(g(), browse)), (Names{"Ember", "Slate", "Fresh Paint"}));

    const SingleMaterial bSide = loadChooseBSides(g());
    EXPECT_FALSE(bSide.albumShown) << "no Last Album";
    EXPECT_EQ(bSide.selected, 0);
    EXPECT_EQ(confirmChooseBSides(g(), bSide, 1, browse).next.criteria, 8);
}

TEST_F(SinglesTest, TheSingleIsBuiltFromAnAlbumTrackAndTwoBSides) {
    withAlbum();
    const SingleMaterial aSide = loadReleaseSingle(g());
    EXPECT_TRUE(aSide.albumShown);
    EXPECT_EQ(aSide.selected, 0);
    SongBrowseFields browse;
    confirmReleaseSingle(g(), aSide, 0, browse);
    // Criteria 5 lists the album's tracks, and loc carries the album's record number so the
    // browser knows which disc to open.
    EXPECT_EQ(browse.criteria, 5);
    EXPECT_EQ(browse.loc, album);
    // Clearing the disc buffer shows that the listing comes from the disc file through browse.loc,
    // not from the buffer.
    g().buf.disc = DiscRecord{};  // the browser reads the album itself
    EXPECT_EQ(listed(loadSongBrowse(g(), browse)), (Names{"Harbour", "Tidewater"})) << "released tracks left out";

    // Clicking a row only opens the release question. Nothing is put on the single until that
    // question is accepted.
    EXPECT_EQ(pick(browse, "Harbour"), NextScreen::to(ScreenId::frmConfirm, kConfirmRelease));
    EXPECT_EQ(accept(kConfirmRelease).next.screen, ScreenId::frmChooseBSides);
    EXPECT_EQ(single().title.str(), "Harbour") << "a single is named after its A-side";

    // "Last Album": the album's unreleased tracks that are not on the single.
    SingleMaterial bSide = loadChooseBSides(g());
    EXPECT_TRUE(bSide.albumShown);
    // With the album shown, choice 1 opens the browser with criteria 7.
    EXPECT_EQ(confirmChooseBSides(g(), bSide, 1, browse).next, NextScreen::to(ScreenId::frmSongBrowse, 7));
    EXPECT_EQ(browse.releaseCriteria, 5) << "the A-side's listing is kept";
    EXPECT_EQ(listed(loadSongBrowse(g(), browse)), (Names{"Tidewater"}));
    EXPECT_EQ(pick(browse, "Tidewater"), NextScreen::to(ScreenId::frmConfirm, kConfirmBSide));
    EXPECT_EQ(accept(kConfirmBSide).next.screen, ScreenId::frmSongBrowse);
    // Tidewater is now the first B-side, Harbour is the A-side and Gull is already released, so no
    // album track is left to offer.
    EXPECT_TRUE(listed(loadSongBrowse(g(), browse)).empty());

    // Back to the material question for the second B-side.
    const SingleStep back = cancelSongBrowse(g(), browse);
    EXPECT_EQ(back.next, NextScreen::to(ScreenId::frmChooseBSides));
    EXPECT_EQ(back.sidebar, SingleStep::SideBar::Keep);
    EXPECT_EQ(single().songIds[1], tidewater) << "the first B-side stays";
    bSide = loadChooseBSides(g());
    // Choice 0 lists only the set-aside songs. Choice 2 below adds the available Fresh Paint.
    confirmChooseBSides(g(), bSide, 0, browse);
    EXPECT_EQ(listed(loadSongBrowse(g(), browse)), (Names{"Ember", "Slate"}));
    confirmChooseBSides(g(), bSide, 2, browse);
    EXPECT_EQ(listed(loadSongBrowse(g(), browse)), (Names{"Ember", "Slate", "Fresh Paint"}))
        << "neither the A-side nor the first B-side is offered again";
    pick(browse, "Fresh Paint");
    // Accepting the second B-side finishes the single and moves on to booking a studio.
    const ConfirmResult last = accept(kConfirmBSide);
    const DiscRecord d = single();
    EXPECT_EQ(last.next.screen, ScreenId::frmChooseStudio);
    EXPECT_EQ(last.next.criteria, 0);
    EXPECT_EQ(last.next.subject.discId, d.id) << "the chooser is told which single it books";
    EXPECT_EQ(last.next.subject.bandId, g().buf.band.id);
    EXPECT_EQ(d.songIds[0], harbour);
    EXPECT_EQ(d.songIds[1], tidewater);
    EXPECT_EQ(d.songIds[2], fresh);
    EXPECT_EQ(g().buf.disc.id, d.id) << "the studio chooser works on the single";
}

TEST_F(SinglesTest, BackingOutRebuildsTheSingleInPlaceThenAbandonsIt) {
    withAlbum();
    SongBrowseFields browse;
    // Even with an album, choice 1 opens the set-aside and available list (criteria 4), so the
    // A-side here is Ember, not an album track.
    confirmReleaseSingle(g(), loadReleaseSingle(g()), 1, browse);
    EXPECT_EQ(browse.criteria, 4);
    pick(browse, "Ember");
    accept(kConfirmRelease);
    // The record number is kept so later steps can be checked to reuse it instead of appending a
    // new disc.
    const Integer record = pendingSingle(g());
    confirmChooseBSides(g(), loadChooseBSides(g()), 2, browse);
    pick(browse, "Slate");
    accept(kConfirmBSide);
    ASSERT_EQ(single().songIds[1], slate);

    // Out of the B-side choice: the A-side is asked about again.
    g().buf.song = SongRecord{};
    const SingleStep out = cancelChooseBSides(g(), browse);
    EXPECT_EQ(out.next, NextScreen::to(ScreenId::frmConfirm, kConfirmRelease));
    EXPECT_EQ(g().buf.song.id, ember);
    EXPECT_EQ(browse.criteria, 4) << "cancelling the question shows the A-side list";
    ConfirmParams p;
    p.criteria = kConfirmRelease;
    // Cancelling the re-asked release question goes back to the browser with no criteria.
    // Accepting it again then rebuilds the same record.
    EXPECT_EQ(confirmCancel(g(), p).next, NextScreen::to(ScreenId::frmSongBrowse));
    accept(kConfirmRelease);
    EXPECT_EQ(pendingSingle(g()), record);
    // Because the next free disc record is record + 1, nothing was appended after the pending
    // single.
    EXPECT_EQ(nextRecord(g(), kDiscFile), record + 1) << "one pending single";
    EXPECT_EQ(single().songIds[1], 0) << "the B-side confirmed before is dropped";

    // Out of the A-side browser: the single keeps no band, the side bar comes back.
    const SingleStep abandon = cancelSongBrowse(g(), browse);
    EXPECT_EQ(abandon.next, NextScreen::to(ScreenId::frmReleaseSingle));
    EXPECT_EQ(abandon.sidebar, SingleStep::SideBar::On);
    DiscRecord d;
    g().store.read(kDiscFile, record, d);
    EXPECT_EQ(d.bandId, 0);

    // A finished last disc is never touched, by the cancel or by a B-side.
    d.bandId = 1;
    d.picture = "none.jpg";
    g().store.write(kDiscFile, record, d);
    cancelSongBrowse(g(), browse);
    g().store.read(kDiscFile, record, d);
    EXPECT_EQ(d.bandId, 1);
    // Slate is put back in the song buffer as the B-side candidate, so the accept has a song to
    // try to add.
    g().store.read(kSongFile, slate, g().buf.song);
    EXPECT_FALSE(accept(kConfirmBSide).notice.empty());
    g().store.read(kDiscFile, record, d);
    EXPECT_EQ(d.songIds[1], 0);
    EXPECT_EQ(cancelChooseBSides(g(), browse).sidebar, SingleStep::SideBar::On) << "no single to go back to";
}

TEST_F(SinglesTest, ARowWithoutASongDoesNothing) {
    withoutAlbum();
    SongBrowseFields browse;
    // The browse criteria are set directly, with no material screen, because only the row bounds
    // are under test.
    browse.criteria = 4;
    const BrowseGrid grid = loadSongBrowse(g(), browse);
    EXPECT_EQ(songBrowseRowClicked(g(), grid, -1, browse), NextScreen::none());
    // Row -1 and row rows.size() both fall just outside the grid, and each gives
    // NextScreen::none().
    EXPECT_EQ(songBrowseRowClicked(g(), grid, static_cast<int>(grid.rows.size()), browse), NextScreen::none());
}

}  // namespace
}  // namespace vm
