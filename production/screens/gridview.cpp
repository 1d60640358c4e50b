#include "production/screens/gridview.h"

#include <QHeaderView>

#include <algorithm>

namespace vm::ui {

void showBrowseGrid(Grid* grid, const BrowseGrid& content) {
    grid->setBrowseGrid(content);
    const int visible = static_cast<int>(content.headers.size());
    // Widen a column to its longest cell (up to a limit) so names are not cut.
    for (int c = 0; c < visible; ++c) {
        if (grid->isColumnHidden(c) || grid->horizontalHeader()->sectionResizeMode(c) == QHeaderView::Stretch)
            continue;
        int longest = 0;
        for (const auto& row : content.rows)
            if (static_cast<std::size_t>(c) < row.size())
                longest = std::max(longest, grid->fontMetrics().horizontalAdvance(qs(row[static_cast<std::size_t>(c)])));
        const int wanted = std::min(longest + 16, 320);
        if (wanted > grid->columnWidth(c)) grid->setColumnWidth(c, wanted);
    }
}

}  // namespace vm::ui
