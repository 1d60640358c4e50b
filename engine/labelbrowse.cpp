/*
 * Builds the label browser grid from the label file and answers its header and row clicks. Each
 * label becomes one row of name and style cells, plus its record number as text in the hidden
 * column. openLabelDetails parses that number back through rowRecord and checks it against the
 * file's end before reading the label.
 */
#include "engine/labelbrowse.h"

#include "engine/gridsort.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/text.h"

namespace vm {

namespace {

constexpr CodedColumn kLabelColumns[] = {
    {kLabelColumnName, "Name", 2500},
    {kLabelColumnStyle, "Style", 2000},
};

std::string styleText(Game& g, Byte styleId) {
    if (styleId == 0) return "All Styles";
    if (!g.store.isOpen(kStyleFile) || styleId >= nextRecord(g, kStyleFile)) return {};
    g.store.read(kStyleFile, styleId, g.buf.style);
    return shownText(g.buf.style.name);
}

}  // namespace

BrowseGrid fillLabelGrid(Game& g, Byte mode, const std::array<Byte, 10>& codes) {
    BrowseGrid grid;
    // Zero codes are dropped here, so the switch below walks the same codes as the headers and
    // each row's cells line up with them.
    const std::vector<Byte> used = setGridColumns(grid, codes, [](Byte code) { return columnOf(kLabelColumns, code); });
    if (mode == 1) {
        const std::int32_t next = nextRecord(g, kLabelFile);
        for (std::int32_t n = 1; n < next; ++n) {
            g.store.read(kLabelFile, n, g.buf.label);
            std::vector<std::string> row;
            for (Byte code : used) {
                switch (code) {
                case kLabelColumnName: row.push_back(shownText(g.buf.label.name)); break;
                case kLabelColumnStyle: row.push_back(styleText(g, g.buf.label.styleId)); break;
                // An unknown code still gets an empty cell, keeping the record number at
                // idColumn().
                default: row.emplace_back(); break;
                }
            }
            row.push_back(std::to_string(n));
            grid.rows.push_back(std::move(row));
        }
    }
    // With only one code, column 1 is the hidden column and the rows sort by record number,
    // compared as numbers.
    sortGridRows(grid, 1, 1);
    return grid;
}

BrowseGrid fillLabelBrowser(Game& g) {
    return fillLabelGrid(g, 1, {kLabelColumnName, kLabelColumnStyle, 0, 0, 0, 0, 0, 0, 0, 0});
}

void sortLabelGrid(Game& g, BrowseGrid& grid, int index) {
    headerClick(g, index);
    applyGridSort(g, grid);
}

NextScreen openLabelDetails(Game& g, const BrowseGrid& grid, int row) {
    const std::int32_t n = rowRecord(grid, row);
    if (n < 1 || n >= nextRecord(g, kLabelFile)) return NextScreen::none();
    g.store.read(kLabelFile, n, g.buf.label);
    return NextScreen::to(ScreenId::frmLabelDetails);
}

}  // namespace vm
