// The two grids of the chart screen: one chart as the Sunday run left it
// (position, movement, weeks, title, band, label, last week's sales and the
// certification reached in the chart's territory), and the music styles by
// their popularity in one territory. Neither reacts to clicks.
#pragma once

#include <array>
#include <string>

#include "engine/labelbrowse.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// The certification a disc's total sales in the chart's territory have
// reached: empty, "S", "G", "P" or "P(k)" for k times the platinum level.
std::string certificationMark(Byte chartNo, Long totalSales);

// The chart proper of chart chartNo (at most its size) in chart order: Pos,
// the movement ("NE" in a disc's first week, "-" at the same place, else last
// week's position), Wks, Name, Band, Label, Sales and Cert, with the disc's
// record number hidden after them. Leaves the last entry, disc, band and
// label read in their buffers; the chart open before is open again after.
BrowseGrid fillChartGrid(Game& g, Byte chartNo);

// Column codes of the style grid: 10 the style's name, 11 to 15 its
// popularity in territory 0 to 4.
inline constexpr Byte kStyleName = 10;
inline constexpr Byte kStylePopularity = 11;

// Every style with the columns of the codes, most popular first (by the
// second column, descending). Leaves the last style read in its buffer.
BrowseGrid fillStyleGrid(Game& g, const std::array<Byte, 10>& codes);

}  // namespace vm
