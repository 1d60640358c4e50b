// The song grid of the album progress screen, the song browser of the single
// workflow and the track list of the disc details screen: the fill mode says
// which songs are listed, the column codes which columns; each row ends with
// the song's record number in a hidden column, and a header click sorts.
#pragma once

#include <array>

#include "engine/labelbrowse.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// Column codes of a song grid.
enum SongGridColumn : Byte {
    kSongPosition = 60,       // the row's position from 1, no caption
    kSongName = 61,           // the title; " (SW)" after a bought-in song in mode 3
    kSongQuality = 62,        // "72%"
    kSongCommerciality = 63,  // "72%"
    kSongWriter = 64,         // first name and surname; "Unknown" when both are empty
    kSongBand = 65,           // "None" for no band
    kSongAlbum = 66,          // "None" when on no album
    kSongAdded = 67,          // "Added?", left empty
};

// Which songs a grid lists; the band is the band buffer's, the disc the disc
// buffer's. A song is unreleased when it was released nowhere.
enum SongGridMode : Byte {
    kSongsOfDisc = 2,                // every track of the disc, in slot order
    kSongsAvailable = 3,             // the band's available songs (the album progress)
    kSongsUnreleased = 4,            // the band's unreleased songs
    kSongsOfDiscUnreleased = 5,      // the disc's unreleased tracks
    kSongsSetAsideNotOnLast = 6,     // the band's set-aside songs not on the newest disc
    kSongsOfDiscNotOnLast = 7,       // the disc's unreleased tracks not on the newest disc
    kSongsUnreleasedNotOnLast = 8,   // the band's unreleased songs not on the newest disc
};

// The layouts of the callers.
inline constexpr std::array<Byte, 10> kAlbumProgressSongColumns = {67, 61, 64, 62, 63};
inline constexpr std::array<Byte, 10> kSongBrowseColumns = {61, 64, 62, 63};
inline constexpr std::array<Byte, 10> kDiscTrackColumns = {60, 61, 64, 62, 63};

// Fills a song grid by mode and column codes (the non-zero codes first). Any
// other mode lists nothing. The song buffer holds the last song listed; the
// disc buffer holds the disc again after a walk of its tracks (modes 2, 5
// and 7), the newest disc after a walk of the song file that tested it
// (modes 6 and 8). The band buffer is left as it was.
BrowseGrid fillSongGrid(Game& g, Byte mode, const std::array<Byte, 10>& codes);

// False when the song buffer's song is a track of the newest disc (the last
// record of the disc file), which is read into the disc buffer; true
// otherwise, also when there is no disc at all.
bool isSongNotOnLastDisc(Game& g);

// Header `index` was clicked: the shared sort pair steps and sorts the grid.
void sortSongGrid(Game& g, BrowseGrid& grid, int index);

}  // namespace vm
