/*
 * Three read-only screens that reload their content from the game each time they activate. The
 * high score table fills a grid from hallOfFameRows. The rich list keeps the BrowseGrid it was
 * given, so header clicks sort that copy and a row click opens the artist at that row of the
 * sorted order. The birthday screen shows a title and text from birthdayText in a scrolling label.
 * Data errors on the rich list and birthday screens are reported.
 */
#include "game/screens/halloffamescreens.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QVBoxLayout>

#include "game/halloffame.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

// ---- hall of fame ----------------------------------------------------------------

HighScoreTableScreen::HighScoreTableScreen(Shell& shell) : Screen(shell, ScreenId::frmHighScoreTable) {
    setWindowTitle("high score table");
    auto* lay = screenLayout(this);
    lblTitle_ = titleLabel("High Scores", this);
    lay->addWidget(lblTitle_);
    // The hidden last column holds the plain score.
    flxHighScores_ = new Grid({"Pos", "Name", "Label", "Score"}, this);
    flxHighScores_->setObjectName("flxHighScores");
    flxHighScores_->setColumnWidths({56, 233, 233, 110});
    // The label column takes up any spare width.
    flxHighScores_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    lay->addWidget(flxHighScores_, 1);
}

void HighScoreTableScreen::activate() {
    std::vector<std::vector<std::string>> rows;
    for (const auto& r : hallOfFameRows(game()))
        rows.push_back({r.position, r.playerName, r.labelName, r.score, r.rawScore});
    flxHighScores_->setRows(rows);
}

// ---- rich list -------------------------------------------------------------------

RichListScreen::RichListScreen(Shell& shell) : Screen(shell, ScreenId::frmRichList) {
    // The artist list shows retired artists on this screen only, by its caption.
    setWindowTitle("rich list");
    auto* lay = screenLayout(this);
    lblTitle_ = titleLabel("The Rich List", this);
    lay->addWidget(lblTitle_);
    flxArtists_ = new Grid({"Pos", "Name", "Age", "Nationality", "", "Wealth"}, this);
    flxArtists_->setObjectName("flxArtists");
    flxArtists_->setColumnWidths({56, 200, 50, 133, 0, 120});
    // Column 4 has no caption and zero width and is hidden too, so its values stay out of view.
    flxArtists_->setColumnHidden(4, true);
    flxArtists_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lay->addWidget(flxArtists_, 1);
    connect(flxArtists_, &Grid::headerClicked, this, guarded(&RichListScreen::headerClicked));
    connect(flxArtists_, &Grid::rowClicked, this, guarded(&RichListScreen::rowClicked));
}

void RichListScreen::activate() {
    try {
        grid_ = richListGrid(game());
    } catch (const DataError& e) {
        // An empty grid clears the table rather than leaving the previous list, and rowClicked
        // then has no rows to open.
        grid_ = BrowseGrid{};
        shell().reportError(qs(e.what()));
    }
    flxArtists_->setRows(grid_.rows);
}

void RichListScreen::headerClicked(int index) {
    // grid_ is sorted in place by the clicked column, so later row indices refer to the new order.
    sortRichList(game(), grid_, index);
    flxArtists_->setRows(grid_.rows);
}

void RichListScreen::rowClicked(int row) {
    NextScreen next;
    next = openRichListArtist(game(), grid_, row);
    shell().go(next);
}

// ---- birthday --------------------------------------------------------------------

BirthdayScreen::BirthdayScreen(Shell& shell) : Screen(shell, ScreenId::frmBirthday) {
    setWindowTitle("birthday");
    auto* lay = screenLayout(this);
    lblTitle_ = titleLabel("Birthdays", this);
    lay->addWidget(lblTitle_);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    lblText_ = plainLabel({}, scroll);
    lblText_->setObjectName("lblText");
    lblText_->setWordWrap(true);
    lblText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f = lblText_->font();
    // The text is drawn 10% larger than the default label font.
    f.setPointSizeF(f.pointSizeF() * 1.1);
    lblText_->setFont(f);
    scroll->setWidget(lblText_);
    lay->addWidget(scroll, 1);
}

void BirthdayScreen::activate() {
    try {
        const BirthdayText b = birthdayText(game());
        lblTitle_->setText(qs(b.title));
        lblText_->setText(qs(b.text));
    } catch (const DataError& e) {
        // The title keeps what it showed before; only the text is cleared.
        lblText_->setText({});
        shell().reportError(qs(e.what()));
    }
}

}  // namespace vm::ui
