// The artist grid: the artist search, the members of a band on its details
// screen and the rich list all list artists through it. Header clicks sort by
// the shared sort pair; a row click opens the artist's details.
#pragma once

#include <array>
#include <string>

#include "engine/gridsort.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;
struct ArtistRecord;

// Which artists an artist grid lists: bandId 0 every artist, another value
// only the members of that band.
struct ArtistCriteriaRecord {
    Integer bandId = 0;
};

// Column codes of an artist grid. Any other code (the rich list uses 255 for
// its position column) gives an empty column without a caption.
inline constexpr Byte kArtistColumnName = 10;
inline constexpr Byte kArtistColumnAge = 11;
inline constexpr Byte kArtistColumnJob = 12;
inline constexpr Byte kArtistColumnNationality = 13;
inline constexpr Byte kArtistColumnBand = 14;         // "None" without a band
inline constexpr Byte kArtistColumnWealth = 16;       // earnings in the display currency
inline constexpr Byte kArtistColumnRawWealth = 17;    // hidden: earnings in pounds, to sort wealth by

// The most rows an artist or staff grid holds; the records after it are left out.
inline constexpr int kPersonGridMaxRows = 50000;

// Forename, the nickname in quotes when there is one, surname: "Tess 'Ace' Varga".
std::string artistFullName(const ArtistRecord& a);

// Fills an artist grid. The non-zero codes among the ten come first and
// become the columns. Mode 1 lists the artists that meet the criteria, in
// record order, retired ones only when `listRetired` is set; another mode
// lists none. The rows come sorted by the second column ascending, whatever
// the shared sort pair holds.
BrowseGrid fillArtistGrid(Game& g, Byte mode, const ArtistCriteriaRecord& criteria,
                          const std::array<Byte, 10>& codes, bool listRetired = false);
// Header `index` was clicked: the shared sort pair steps (the same column
// alternates the order, another starts ascending) and is applied.
void sortArtistGrid(Game& g, BrowseGrid& grid, int index);
// A row was clicked: the artist is read into the artist buffer and its
// details open, their way back leading to `from`. A retired artist's row, an
// empty row or a row outside the grid opens nothing.
NextScreen openArtistDetails(Game& g, const BrowseGrid& grid, int row, ScreenId from);

// The artist search: every artist, by name, age, job and nationality.
BrowseGrid artistSearchGrid(Game& g);

}  // namespace vm
