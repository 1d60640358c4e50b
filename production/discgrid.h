// The disc grid: the discs of one band on its details screen, newest first,
// and the coming releases of one market on the chart screen. The caller picks
// the columns by code and the discs by a filter; a row click opens the disc's
// details, a header click sorts.
#pragma once

#include <array>

#include "engine/labelbrowse.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// Which discs a disc grid lists.
struct DiscFilterRecord {
    Byte discType = 0;       // 0 any, 1 albums, 2 singles
    Integer bandId = 0;      // 0 any band
    Date fromDate;           // the disc's date lies between these, both included
    Date toDate;
    Byte dateTerritory = 0;  // 0 the first release date, 1-5 the release date of territory 0-4
};

// Column codes of a disc grid.
enum DiscGridColumn : Byte {
    kDiscName = 70,
    kDiscBand = 71,
    kDiscTypeColumn = 72,    // "Album" or "Single"
    kDiscLabel = 73,         // "Unknown" for no label
    kDiscReleaseDate = 74,   // the short date, "Unreleased" when there is none
    kDiscReleaseKey = 75,    // hidden: days from 1 January 2000 to the date
};

// The sort key of a disc that has no date: the days from 1 January 2000 to
// 1 January 5000, after every real date.
inline constexpr Long kUnreleasedDiscKey = 1095728;

// Fills a disc grid: one column per non-zero code (code 75 has width 0 and
// no caption), then the hidden record number. Mode 1 lists, in record
// order, every disc that has a band and passes the filter, then sorts by
// column 1 ascending; any other mode lists nothing. Days are counted in wide
// integers. Leaves the last disc of the file in the disc buffer and, for
// codes 71 and 73, the last listed disc's band and label in theirs.
BrowseGrid fillDiscGrid(Game& g, Byte mode, const DiscFilterRecord& filter, const std::array<Byte, 10>& codes);

// A row of a disc grid was clicked: the disc is read into the disc buffer and
// its details open, with the clicking screen as the way back. A row outside
// the grid, or one naming no disc, opens nothing.
NextScreen openDiscDetails(Game& g, const BrowseGrid& grid, int row);

// A header of a disc grid was clicked: the shared sort pair steps and is
// applied (the Release Date header sorts the shown texts).
void sortDiscGrid(Game& g, BrowseGrid& grid, int index);

}  // namespace vm
