/*
 * Lists every label in a two-column sortable grid from fillLabelBrowser. The BrowseGrid is kept,
 * so header clicks sort it in place and a row click opens the details of the label at that row in
 * the current order. A data error is reported and leaves the grid empty.
 */
#include "game/screens/labelbrowsescreen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {
// A twip is 1/1440 inch, and at 96 pixels per inch that is 15 twips per pixel, so 3000 twips is
// 200 px; integer division drops the remainder.
int twipsToPixels(int twips) { return twips / 15; }
}  // namespace

LabelBrowseScreen::LabelBrowseScreen(Shell& shell) : Screen(shell, ScreenId::frmLabelBrowse) {
    setWindowTitle("Label Browse");
    auto* lay = screenLayout(this);
    auto* top = new QHBoxLayout;
    lbTitle_ = titleLabel("Label Search", this);
    lbTitle_->setObjectName("lbTitle");
    top->addWidget(lbTitle_);
    top->addStretch(1);
    cmdFilter_ = new PictureButton(this);
    cmdFilter_->setObjectName("cmdFilter");
    cmdFilter_->setPicture(game().folders, "graphics", "filter.jpg", "Filter");
    top->addWidget(cmdFilter_);  // the label search has no criteria to set
    lay->addLayout(top);
    flxLabels_ = new Grid({"Name", "Style"}, this);
    flxLabels_->setObjectName("flxLabels");
    flxLabels_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lay->addWidget(flxLabels_, 1);
    connect(flxLabels_, &Grid::headerClicked, this, guarded(&LabelBrowseScreen::headerClicked));
    connect(flxLabels_, &Grid::rowClicked, this, guarded(&LabelBrowseScreen::rowClicked));
}

void LabelBrowseScreen::activate() {
    try {
        grid_ = fillLabelBrowser(game());
    } catch (const DataError& e) {
        grid_ = BrowseGrid{};
        shell().reportError(qs(e.what()));
    }
    std::vector<int> px;
    // Each stored width is converted and raised to at least 200 px: 1500 twips gives 100 px, which
    // is shown as 200.
    for (int w : grid_.widths) px.push_back(std::max(twipsToPixels(w), 200));
    flxLabels_->setColumnWidths(px);
    flxLabels_->setRows(grid_.rows);
}

void LabelBrowseScreen::headerClicked(int index) {
    sortLabelGrid(game(), grid_, index);
    flxLabels_->setRows(grid_.rows);
}

void LabelBrowseScreen::rowClicked(int row) {
    NextScreen next;
    next = openLabelDetails(game(), grid_, row);
    shell().go(next);
}

}  // namespace vm::ui
