// The staff grid: the staff search lists every staff member of the world,
// the player's own record included. Header clicks sort by the shared sort
// pair; a row click opens the staff member's details.
#pragma once

#include <array>
#include <string>

#include "engine/gridsort.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;
struct StaffRecord;

// Column codes of a staff grid.
inline constexpr Byte kStaffColumnName = 40;
inline constexpr Byte kStaffColumnAge = 41;
inline constexpr Byte kStaffColumnNationality = 42;
inline constexpr Byte kStaffColumnLabel = 43;       // "Unsigned" when free
inline constexpr Byte kStaffColumnDepartment = 44;  // the role caption, "N/A" when free
inline constexpr Byte kStaffColumnWage = 45;        // per week, in the display currency

// What an employed staff member heads: role 1 to 5 by department; role 0 is
// the label's boss ("Head of Label") when the label names this staff member
// as its boss, otherwise the head of Artist and Repertoire. "N/A" for a
// staff member without a label. Reads the label into the label buffer.
std::string staffRoleCaption(Game& g, const StaffRecord& s);

// Fills a staff grid. The non-zero codes among the ten come first and become
// the columns; a code outside 40 to 45 gives an empty column. Mode 1 lists
// every staff record in record order (at most 50,000); another mode lists
// none. The rows come sorted by the second column ascending, whatever the
// shared sort pair holds.
BrowseGrid fillStaffGrid(Game& g, Byte mode, const std::array<Byte, 10>& codes);
// Header `index` was clicked: the shared sort pair steps and is applied.
void sortStaffGrid(Game& g, BrowseGrid& grid, int index);
// A row was clicked: the staff member is read into the staff buffer and the
// details open; their way back is the screen the click came from. A row
// outside the grid or naming no staff member opens nothing.
NextScreen openStaffDetails(Game& g, const BrowseGrid& grid, int row);

// The staff search: name, age, nationality and weekly wage.
BrowseGrid staffSearchGrid(Game& g);

}  // namespace vm
