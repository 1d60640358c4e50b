// The player's single, screen by screen: where the A-side comes from
// (frmReleaseSingle), the song browser that lists the candidates
// (frmSongBrowse), where the B-sides come from (frmChooseBSides), and what
// each Confirm and Cancel does. The records themselves (the pending single,
// its A-side and B-sides) are kept by production/albums.h; the band is the
// band buffer's throughout.
#pragma once

#include "engine/gridsort.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// The song browser's public fields.
struct SongBrowseFields {
    Byte criteria = 0;         // the listing: 4 or 5 for the A-side, 6, 7 or 8 for a B-side
    Byte releaseCriteria = 0;  // the A-side's listing, kept while the B-sides are chosen
    Integer loc = 0;           // the band's latest album (0: none)
};

// The material choice of frmReleaseSingle and frmChooseBSides: the band's
// latest album, taken on loading, whether the album option is offered and
// which option is selected at first.
struct SingleMaterial {
    Integer latestAlbum = 0;
    bool albumShown = false;
    int selected = 0;
};

// What a click of the single screens leads to, and what becomes of the side
// bar, which accepts no command from the A-side choice until the player backs
// out of it or a studio is chosen.
struct SingleStep {
    enum class SideBar { Keep, Off, On };
    NextScreen next;
    SideBar sidebar = SideBar::Keep;
};

// ---- frmReleaseSingle: options 0 "Latest Album", 1 "All Unreleased" ----
// "Latest Album" is offered and selected when the band has an album;
// otherwise the choice is all unreleased songs.
SingleMaterial loadReleaseSingle(Game& g);
// Confirm: the side bar goes off; the latest album (read into the disc
// buffer) or all the band's unreleased songs; the browser gets the A-side
// listing as both its criteria and its releaseCriteria, and the album.
SingleStep confirmReleaseSingle(Game& g, const SingleMaterial& m, int option, SongBrowseFields& browse);
// Cancel: back to the band's details.
NextScreen cancelReleaseSingle();

// ---- frmChooseBSides: options 0 "Recent Unreleased", 1 "Last Album", 2 "Full List" ----
// "Recent Unreleased" is selected; "Last Album" is offered only when the band
// has an album.
SingleMaterial loadChooseBSides(Game& g);
// Confirm: the browser's criteria becomes the B-side listing ("Last Album"
// reads the album into the disc buffer); its releaseCriteria stays.
SingleStep confirmChooseBSides(Game& g, const SingleMaterial& m, int option, SongBrowseFields& browse);
// Cancel: the pending single's A-side is read into the song buffer and asked
// about again (frmConfirm "Confirm Release"); the browser goes back to the
// A-side listing, where cancelling that question leads. Without a pending
// single the choice starts again with the side bar on.
SingleStep cancelChooseBSides(Game& g, SongBrowseFields& browse);

// ---- frmSongBrowse ----
// Load: the album `loc` is read into the disc buffer for the album listings
// (5 and 7); the grid lists the songs of the browser's criteria with the
// columns "Name", "Writer", "Quality", "Commerciality".
BrowseGrid loadSongBrowse(Game& g, const SongBrowseFields& browse);
// A row click: the song is read into the song buffer and confirmed as the
// A-side (criteria below 6) or a B-side. A row without a song does nothing.
NextScreen songBrowseRowClicked(Game& g, const BrowseGrid& grid, int row, const SongBrowseFields& browse);
// Cancel: from a B-side listing back to frmChooseBSides; from an A-side
// listing the pending single is abandoned (a finished last disc is left
// alone), the A-side choice shows again and the side bar goes on.
SingleStep cancelSongBrowse(Game& g, const SongBrowseFields& browse);

}  // namespace vm
