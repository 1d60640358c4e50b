// The header-click sort shared by the browse grids and the news inbox.
#pragma once

#include <string_view>

namespace vm {

struct Game;

// A header click on a grid column: the same column as last time reverses the
// order, another column starts ascending. Updates g.sortColumn/g.sortOrder.
void headerClick(Game& g, int column);

// Compares two cell texts: as numbers when both read as numbers (thousands
// commas allowed, and a unit after the number: "72%", "1,000 per day"),
// otherwise as text. Negative, zero or positive.
int compareGridCells(std::string_view a, std::string_view b);

}  // namespace vm
