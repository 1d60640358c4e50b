// The label grid: every record label of the world with its preferred style,
// sorted by a click on a column header, opening a label's details on a row
// click. The rows are plain data the label browser shows as they stand.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/gridsort.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// Column codes of a label grid.
inline constexpr Byte kLabelColumnName = 30;
inline constexpr Byte kLabelColumnStyle = 31;

// Fills a label grid. The non-zero codes among the ten come first and become
// the columns. Mode 1 lists every label record; another mode lists none. The
// rows come sorted by the second column ascending (the style, on the label
// browser) whatever the shared sort pair holds; the pair is left as it was.
// Leaves the last label and style read in their buffers.
BrowseGrid fillLabelGrid(Game& g, Byte mode, const std::array<Byte, 10>& codes);
// The label browser's own fill: the codes 30 and 31.
BrowseGrid fillLabelBrowser(Game& g);

// Header `index` was clicked: the shared sort pair is stepped (the same
// column alternates the order, another starts ascending) and applied to the grid.
void sortLabelGrid(Game& g, BrowseGrid& grid, int index);

// A row was clicked: reads that row's label into the label buffer and leads
// to the label details screen. A row outside the grid, or one whose record
// number names no label, leads nowhere.
NextScreen openLabelDetails(Game& g, const BrowseGrid& grid, int row);

}  // namespace vm
