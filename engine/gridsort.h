// The browse grids' content and the header-click sort they share with the
// news inbox.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

struct Game;

// A browse grid's content: the visible columns' captions and widths (twips)
// and the rows, each holding the visible cells followed by the record number
// in a hidden last column.
struct BrowseGrid {
    std::vector<std::string> headers;
    std::vector<int> widths;
    std::vector<std::vector<std::string>> rows;
    int idColumn() const { return static_cast<int>(headers.size()); }
};

// A grid column's caption and width (twips); an unknown code has neither.
struct GridColumn {
    std::string_view header;
    int width = 0;
};

// A line of a grid's table of columns: the code that asks for the column,
// its caption and its width (twips).
struct CodedColumn {
    std::uint8_t code = 0;
    std::string_view header;
    int width = 0;
};

// The caption and width of `code` in a table of columns; neither for a code
// the table lacks.
GridColumn columnOf(std::span<const CodedColumn> table, std::uint8_t code);

// Gives the grid a column for each non-zero code, in order, as `describe(code)`
// gives it, and returns those codes: each row's cells follow them.
template <class Codes, class Describe>
std::vector<std::uint8_t> setGridColumns(BrowseGrid& grid, const Codes& codes, Describe describe) {
    std::vector<std::uint8_t> used;
    for (auto code : codes)
        if (code != 0) used.push_back(code);
    for (auto code : used) {
        const GridColumn c = describe(code);
        grid.headers.emplace_back(c.header);
        grid.widths.push_back(c.width);
    }
    return used;
}

// The record number in the hidden column of a row; 0 for a row outside the
// grid or a cell that holds no number.
std::int32_t rowRecord(const BrowseGrid& grid, int row);

// A header click on a grid column: the same column as last time reverses the
// order, another column starts ascending. Updates g.sortColumn/g.sortOrder.
void headerClick(Game& g, int column);

// Compares two cell texts: as numbers when both read as numbers (thousands
// commas allowed, and a unit after the number: "72%", "1,000 per day"),
// otherwise as text. Negative, zero or positive.
int compareGridCells(std::string_view a, std::string_view b);

// Sorts the rows on a column with the grid compare (numbers as numbers, other
// text as text); order 2 is descending, anything else ascending. Rows that
// compare equal keep their order. A column past a row's end reads as empty.
void sortGridRows(BrowseGrid& grid, int column, int order);

// Sorts the grid by the shared sort pair (g.sortColumn, g.sortOrder).
void applyGridSort(Game& g, BrowseGrid& grid);

}  // namespace vm
