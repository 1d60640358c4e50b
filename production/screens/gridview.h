// Shows a grid filled by the core in a screen's grid control.
#pragma once

#include "engine/labelbrowse.h"
#include "ui/widgets.h"

namespace vm::ui {

// Shows the grid as Grid::setBrowseGrid does, then widens each column to its
// longest cell, within a limit, so names are not cut.
void showBrowseGrid(Grid* grid, const BrowseGrid& content);

}  // namespace vm::ui
