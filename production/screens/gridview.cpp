#include "production/screens/gridview.h"

#include <QHeaderView>

#include <algorithm>

namespace vm::ui {

void showBrowseGrid(Grid* grid, const BrowseGrid& content) {
    const int visible = static_cast<int>(content.headers.size());
    QStringList headers;
    for (const auto& h : content.headers) headers << qs(h);
    bool same = grid->visibleColumns() == visible;
    for (int c = 0; same && c < visible; ++c) {
        const QTableWidgetItem* it = grid->horizontalHeaderItem(c);
        same = it && it->text() == headers[c];
    }
    if (!same) {
        grid->setColumnCount(visible + 1);
        QStringList all = headers;
        all << QString();
        grid->setHorizontalHeaderLabels(all);
        int stretch = -1;
        for (int c = visible - 1; c >= 0 && stretch < 0; --c)
            if (!headers[c].isEmpty()) stretch = c;
        for (int c = 0; c <= visible; ++c) {
            const bool hidden = c == visible || content.widths[static_cast<std::size_t>(c)] <= 0;
            grid->setColumnHidden(c, hidden);
            grid->horizontalHeader()->setSectionResizeMode(c, c == stretch ? QHeaderView::Stretch
                                                                            : QHeaderView::Interactive);
            if (hidden || c == stretch) continue;
            const int caption = grid->fontMetrics().horizontalAdvance(headers[c]) + 24;
            grid->setColumnWidth(c, std::max(content.widths[static_cast<std::size_t>(c)] / 15, caption));
        }
    }
    grid->setRows(content.rows);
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
