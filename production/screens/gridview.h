// Shows a grid filled by the core in a screen's grid control.
#pragma once

#include "game/labelbrowse.h"
#include "ui/widgets.h"

namespace vm::ui {

// The grid's captions, its widths (twips; a width of 0 hides the column, and
// no column is narrower than its caption) and its rows. The last titled
// column takes the spare width; a column is widened to its longest cell,
// within a limit.
void showBrowseGrid(Grid* grid, const BrowseGrid& content);

}  // namespace vm::ui
