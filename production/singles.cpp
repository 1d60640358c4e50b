/*
 * Decides where each Confirm and Cancel of the three single screens leads. The A-side choice fills
 * the browser's fields and opens it. The B-side choice changes only the criteria. The browser's
 * row click and Cancel branch on whether the criteria is an A-side or a B-side listing.
 */
#include "production/singles.h"

#include "engine/confirmcodes.h"
#include "production/albums.h"
#include "production/songgrid.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "talent/discdates.h"

namespace vm {

namespace {

// Listings from 6 up are B-side listings, and the row click and Cancel branch on this threshold.
constexpr Byte kFirstBSideMode = kSongsSetAsideNotOnLast;

// Modes 5 and 7 walk the disc buffer's tracks, so the browser must read the album at loc first.
bool albumListing(Byte mode) { return mode == kSongsOfDiscUnreleased || mode == kSongsOfDiscNotOnLast; }

NextScreen startAgain() { return NextScreen::to(ScreenId::frmReleaseSingle); }

}  // namespace

SingleMaterial loadReleaseSingle(Game& g) {
    SingleMaterial m;
    m.latestAlbum = latestDisc(g, 0);
    m.albumShown = m.latestAlbum > 0;
    m.selected = m.albumShown ? 0 : 1;
    return m;
}

SingleStep confirmReleaseSingle(Game& g, const SingleMaterial& m, int option, SongBrowseFields& browse) {
    // Option 0 counts as the album only when one exists; any other option lists all unreleased
    // songs.
    const bool album = option == 0 && m.latestAlbum > 0;
    const Byte mode = aSideMode(album ? 0 : 1);
    if (album) g.store.tryRead(kDiscFile, m.latestAlbum, g.buf.disc);
    browse.criteria = mode;
    // This is kept so that backing out of the B-side choice can put the A-side listing back.
    browse.releaseCriteria = mode;
    browse.loc = m.latestAlbum;
    return {NextScreen::to(ScreenId::frmSongBrowse, mode), SingleStep::SideBar::Off};
}

NextScreen cancelReleaseSingle() { return NextScreen::to(ScreenId::frmBandDetails); }

SingleMaterial loadChooseBSides(Game& g) {
    SingleMaterial m;
    m.latestAlbum = latestDisc(g, 0);
    m.albumShown = m.latestAlbum > 0;
    m.selected = 0;
    return m;
}

SingleStep confirmChooseBSides(Game& g, const SingleMaterial& m, int option, SongBrowseFields& browse) {
    // "Last Album" without an album to list falls to the full list.
    if (option == 1 && m.latestAlbum < 1) option = 2;
    const Byte mode = bSideMode(option);
    if (mode == kSongsOfDiscNotOnLast) {
        g.store.tryRead(kDiscFile, m.latestAlbum, g.buf.disc);
        browse.loc = m.latestAlbum;
    }
    browse.criteria = mode;
    return {NextScreen::to(ScreenId::frmSongBrowse, mode), SingleStep::SideBar::Keep};
}

SingleStep cancelChooseBSides(Game& g, SongBrowseFields& browse) {
    // Without a pending single whose A-side can be read back, the whole choice starts over.
    if (!reloadSingleASide(g)) return {startAgain(), SingleStep::SideBar::On};
    browse.criteria = browse.releaseCriteria;
    return {NextScreen::to(ScreenId::frmConfirm, kConfirmRelease), SingleStep::SideBar::Keep};
}

BrowseGrid loadSongBrowse(Game& g, const SongBrowseFields& browse) {
    // A loc of 0 means no album, so the disc buffer is used as it stands.
    if (albumListing(browse.criteria) && browse.loc > 0) g.store.tryRead(kDiscFile, browse.loc, g.buf.disc);
    return fillSongGrid(g, browse.criteria, kSongBrowseColumns);
}

NextScreen songBrowseRowClicked(Game& g, const BrowseGrid& grid, int row, const SongBrowseFields& browse) {
    // The row's hidden last column gives the song's record number; a number below 1 or an
    // unreadable record means no song.
    const std::int32_t n = rowRecord(grid, row);
    if (n < 1 || !g.store.tryRead(kSongFile, n, g.buf.song)) return NextScreen::none();
    // For example, criteria 5 asks Confirm Release and criteria 7 asks Confirm B-side, with the
    // song left in the song buffer.
    return NextScreen::to(ScreenId::frmConfirm, browse.criteria < kFirstBSideMode ? kConfirmRelease : kConfirmBSide);
}

SingleStep cancelSongBrowse(Game& g, const SongBrowseFields& browse) {
    if (browse.criteria >= kFirstBSideMode) return {NextScreen::to(ScreenId::frmChooseBSides), SingleStep::SideBar::Keep};
    abandonPendingSingle(g);
    return {startAgain(), SingleStep::SideBar::On};
}

}  // namespace vm
