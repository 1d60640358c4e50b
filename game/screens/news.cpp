/*
 * Builds the news inbox as a three-column grid, refills it from the game's news rows each time the
 * screen activates, and hands a clicked row's record to the news reader. Header clicks go through
 * the game's shared header-click handling. The grid is then re-sorted from the sort column and
 * order stored in the game, so the sort is read back from game state rather than kept by the grid.
 */
#include "game/screens/news.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "engine/gridsort.h"
#include "game/newsreply.h"
#include "ui/sidebar.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "ui/shell.h"

namespace vm::ui {

// The title text set here lasts only until activate sets it from the game, and the message column
// stretches to fill the width.
NewsInbox::NewsInbox(Shell& shell) : Screen(shell, ScreenId::frmNews) {
    auto* lay = screenLayout(this);
    lblTitle_ = titleLabel("Your Name's News", this);
    lay->addWidget(lblTitle_);
    flxNews_ = new Grid({"Read", "Date", "Message"}, this);
    flxNews_->setObjectName("flxNews");
    flxNews_->setColumnWidths({80, 140, 400});
    flxNews_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    lay->addWidget(flxNews_, 1);
    connect(flxNews_, &Grid::headerClicked, this, guarded(&NewsInbox::headerClicked));
    connect(flxNews_, &Grid::rowClicked, this, guarded(&NewsInbox::openRow));
}

void NewsInbox::activate() {
    if (auto* sb = shell().screenAs<SideBar>(ScreenId::frmSideBar)) {
        sb->enableSidebar(true);
        sb->setExtraVisible(false);
    }
    lblTitle_->setText(qs(newsTitle(game())));
    try {
        std::vector<std::vector<std::string>> rows;
        // Each row carries a fourth value, the item's record, beyond the three headed columns.
        for (auto& r : newsInboxRows(game())) rows.push_back({r.read, r.date, r.message, r.record});
        flxNews_->setRows(rows);
    } catch (const DataError& e) {
        flxNews_->setRows({});
        shell().reportError(QString::fromStdString(e.what()));
    }
}

void NewsInbox::showTop() {
    if (flxNews_->rowCount() > 0) flxNews_->scrollToTop();
}

// The second argument is true for every stored order except 2.
void NewsInbox::browseSort() { flxNews_->sortOn(game().sortColumn, game().sortOrder != 2); }

void NewsInbox::headerClicked(int index) {
    if (index == 1) index = 3;  // the date sorts by posting order
    headerClick(game(), index);
    browseSort();
}

void NewsInbox::openRow(int row) {
    // Clicks on an empty grid, outside the rows or on a row whose record is not positive are
    // ignored. Otherwise this screen is recorded as the last form before the reader opens.
    if (flxNews_->rowCount() == 0 || row < 0 || row >= flxNews_->rowCount()) return;
    const long record = flxNews_->recordAt(row);
    if (record <= 0) return;
    shell().setLastForm(this);
    shell().showNewsReader(static_cast<Long>(record));
}

}  // namespace vm::ui
