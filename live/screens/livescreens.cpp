/*
 * Qt screens for browsing festivals, a festival's past editions, a tour and its gigs. Each
 * screen's activate asks a core function for its figures and grid, passes them through fromCore so
 * that a read failure is reported instead of thrown, and writes them into labels found by object
 * name. FigureScreen builds the shared frame: a title, a form panel of caption and value rows, and
 * a column with a grid and the OK button. A row click hands the kept grid content and the row to
 * an open function and goes to the screen it returns, while OK goes back a level.
 */
#include "live/screens/livescreens.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "live/festivalbrowse.h"
#include "live/tourdetails.h"
#include "production/screens/gridview.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// Both the figure panel and the grid column use this width, so the grid lines up under the
// figures.
constexpr int kPanelWidth = 760;

// Runs a load step of the core, telling the player when a file cannot be read.
template <class T>
T fromCore(Shell& shell, const std::function<T()>& fill) {
    // Only DataError is caught: the player is told, and the screen gets a default-constructed T,
    // so its labels show empty strings and its grid is empty. Any other exception passes through.
    try {
        return fill();
    } catch (const DataError& e) {
        shell.reportError(qs(e.what()));
    }
    return T{};
}

// A bold section caption; the object name lets a screen find it or hide it later.
QLabel* heading(const char* text, QWidget* parent, const char* name) {
    QLabel* l = plainLabel(text, parent);
    l->setObjectName(name);
    l->setStyleSheet("font-weight: bold;");
    return l;
}

}  // namespace

// ---- the common frame ----

FigureScreen::FigureScreen(Shell& shell, ScreenId id, const char* caption) : Screen(shell, id) {
    setWindowTitle(caption);
    // btnOk_ is created at the end of the constructor but not placed in any layout here; addGrid
    // places it. Each subclass therefore calls addFigure for its rows first and addGrid once
    // after, which keeps the grid below the figures.
    outer_ = new QVBoxLayout(this);
    outer_->setContentsMargins(24, 18, 24, 18);
    outer_->setSpacing(10);
    lblTitle_ = titleLabel(caption, this);
    lblTitle_->setObjectName("lblTitle");
    outer_->addWidget(lblTitle_);
    auto* panel = formPanel(this, kPanelWidth);
    panel_ = panel;
    form_ = new QFormLayout(panel);
    form_->setContentsMargins(24, 14, 24, 14);
    form_->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form_->setHorizontalSpacing(12);
    form_->setVerticalSpacing(6);
    outer_->addWidget(panel);
    btnOk_ = graphicsButton(this, game().folders, "btnOk", "ok.jpg", "OK");
    connect(btnOk_, &QPushButton::clicked, this, guarded([this] { ok(); }));
}

// The name must be one given to addFigure on this screen. Otherwise findChild returns null and the
// caller's setText dereferences it.
QLabel* FigureScreen::value(const char* name) const { return findChild<QLabel*>(name); }

// The value starts empty and is filled by activate; the fixed minimum width keeps the panel steady
// as texts change length.
QLabel* FigureScreen::addFigure(const char* caption, const char* name) {
    QLabel* v = plainLabel({}, panel_);
    v->setObjectName(name);
    v->setStyleSheet("font-weight: bold;");
    v->setMinimumWidth(420);
    form_->addRow(plainLabel(caption, panel_), v);
    return v;
}

// Stacks an optional title, the grid (stretch 1) and a right-aligned button row into one column.
// The column is added to the outer layout with stretch 1, so it takes the room left under the
// panel.
Grid* FigureScreen::addGrid(const char* name, QLabel* title) {
    auto* column = new QWidget(this);
    column->setMaximumWidth(kPanelWidth);
    auto* lay = new QVBoxLayout(column);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(6);
    if (title) lay->addWidget(title);
    auto* grid = new Grid({}, column);
    grid->setObjectName(name);
    lay->addWidget(grid, 1);
    lay->addStretch(0);  // takes the room of a hidden grid, keeping the title under the figures
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Adding btnOk_ to this layout moves it into the column, so calling addGrid a second time
    // would take the button away from the first column.
    buttons->addWidget(btnOk_);
    lay->addLayout(buttons);
    outer_->addWidget(column, 1);
    return grid;
}

// content is a member the caller keeps, so its rowClicked can later map a grid row back to its
// record.
void FigureScreen::showGrid(Grid* grid, BrowseGrid& content, const std::function<BrowseGrid()>& fill) {
    content = fromCore<BrowseGrid>(shell(), fill);
    showBrowseGrid(grid, content);
}

// ---- frmFestivalBrowse ----

FestivalBrowseScreen::FestivalBrowseScreen(Shell& shell) : Screen(shell, ScreenId::frmFestivalBrowse) {
    setWindowTitle("Festival Browse");
    auto* lay = screenLayout(this);
    QLabel* title = titleLabel("Festival Search", this);
    title->setObjectName("lbTitle");
    lay->addWidget(title);
    flxFestivals_ = new Grid({}, this);
    flxFestivals_->setObjectName("flxFestivals");
    lay->addWidget(flxFestivals_, 1);
    connect(flxFestivals_, &Grid::rowClicked, this, guarded(&FestivalBrowseScreen::rowClicked));
}

void FestivalBrowseScreen::activate() {
    // The grid is reloaded on every activation, and grid_ keeps the content that rowClicked passes
    // on.
    grid_ = fromCore<BrowseGrid>(shell(), [this] { return fillFestivalGrid(game()); });
    showBrowseGrid(flxFestivals_, grid_);
    // The initial selection is made only when there are rows, so an empty browse list selects
    // nothing.
    if (flxFestivals_->rowCount() > 0) flxFestivals_->setCurrentCell(0, 1);
}

// The open function picks the next screen from the kept content and the clicked row.
void FestivalBrowseScreen::rowClicked(int row) { shell().go(openFestivalDetails(game(), grid_, row)); }

// ---- frmFestivalDetails ----

FestivalDetailsScreen::FestivalDetailsScreen(Shell& shell)
    : FigureScreen(shell, ScreenId::frmFestivalDetails, "Festival Details") {
    addFigure("Area : ", "lblAreaR");
    addFigure("Status : ", "lblStatusR");
    addFigure("Style : ", "lblStyleR");
    addFigure("Length : ", "lblLengthR");
    flxTours_ = addGrid("flxTours", heading("History :-", this, "lblHistory"));
    connect(flxTours_, &Grid::rowClicked, this, guarded(&FestivalDetailsScreen::rowClicked));
}

void FestivalDetailsScreen::activate() {
    // On a read failure d is default-constructed, so the title and figures go blank and the
    // history grid is empty.
    const FestivalDetails d = fromCore<FestivalDetails>(shell(), [this] { return festivalDetails(game()); });
    lblTitle_->setText(qs(d.title));
    value("lblAreaR")->setText(qs(d.area));
    value("lblStatusR")->setText(qs(d.status));
    value("lblStyleR")->setText(qs(d.style));
    value("lblLengthR")->setText(qs(d.length));
    // Kept so that rowClicked can look up the clicked edition.
    grid_ = d.editions;
    showBrowseGrid(flxTours_, grid_);
}

void FestivalDetailsScreen::rowClicked(int row) { shell().go(openHistoricalFestivalDetails(game(), grid_, row)); }

void FestivalDetailsScreen::ok() { shell().go(NextScreen::to(ScreenId::frmFestivalBrowse)); }

// ---- frmHistoricalFestivalDetails ----

HistoricalFestivalDetailsScreen::HistoricalFestivalDetailsScreen(Shell& shell)
    : FigureScreen(shell, ScreenId::frmHistoricalFestivalDetails, "Festival Edition") {
    addFigure("Date : ", "lblDateR");
    addFigure("Highest Attendance : ", "lblHighestAttendanceR");
    addFigure("Lowest Attendance : ", "lblLowestAttendanceR");
    addFigure("Average Attendance : ", "lblAvgAttendanceR");
    addFigure("Highest Rating : ", "lblHighestRatingR");
    addFigure("Lowest Rating : ", "lblLowestRatingR");
    addFigure("Average Rating : ", "lblAvgRatingR");
    lblLineup_ = heading("Lineup :-", this, "lblLineup");
    flxBands_ = addGrid("flxBands", lblLineup_);
}

void HistoricalFestivalDetailsScreen::activate() {
    const EditionDetails d = fromCore<EditionDetails>(shell(), [this] { return editionDetails(game()); });
    lblTitle_->setText(qs(d.title));
    value("lblDateR")->setText(qs(d.date));
    value("lblHighestAttendanceR")->setText(qs(d.highestAttendance));
    value("lblLowestAttendanceR")->setText(qs(d.lowestAttendance));
    value("lblAvgAttendanceR")->setText(qs(d.averageAttendance));
    value("lblHighestRatingR")->setText(qs(d.highestRating));
    value("lblLowestRatingR")->setText(qs(d.lowestRating));
    value("lblAvgRatingR")->setText(qs(d.averageRating));
    // The heading text comes from the core; here only the grid below it is hidden, and the stretch
    // from addGrid takes its room.
    lblLineup_->setText(qs(d.lineupCaption));
    grid_ = d.lineup;
    showBrowseGrid(flxBands_, grid_);
    flxBands_->setVisible(d.showLineup);
}

void HistoricalFestivalDetailsScreen::ok() { shell().go(NextScreen::to(ScreenId::frmFestivalDetails)); }

// ---- frmTourDetails ----

TourDetailsScreen::TourDetailsScreen(Shell& shell) : FigureScreen(shell, ScreenId::frmTourDetails, "Tour Details") {
    addFigure("Area : ", "lblAreaR");
    addFigure("Date : ", "lblDateR");
    addFigure("Sponsor : ", "lblSponsorR");
    addFigure("Content : ", "lblContentR");
    addFigure("Total Income : ", "lblTotalIncomeR");
    addFigure("Average Income : ", "lblAvgIncomeR");
    addFigure("Highest Income : ", "lblHighestIncomeR");
    addFigure("Lowest Income : ", "lblLowestIncomeR");
    addFigure("Average Attendance : ", "lblAvgAttendanceR");
    addFigure("Highest Attendance : ", "lblHighestAttendanceR");
    addFigure("Lowest Attendance : ", "lblLowestAttendanceR");
    addFigure("Average Rating : ", "lblAvgRatingR");
    addFigure("Highest Rating : ", "lblHighestRatingR");
    addFigure("Lowest Rating : ", "lblLowestRatingR");
    flxGigs_ = addGrid("flxGigs", nullptr);
    connect(flxGigs_, &Grid::rowClicked, this, guarded(&TourDetailsScreen::rowClicked));
}

void TourDetailsScreen::activate() {
    // criteria is read once and captured by value. The same byte goes to tourDetailsBack in ok, so
    // the way back matches the way this screen was filled.
    const auto c = static_cast<Byte>(criteria);
    const TourDetails d = fromCore<TourDetails>(shell(), [this, c] { return tourDetails(game(), c); });
    value("lblAreaR")->setText(qs(d.area));
    value("lblDateR")->setText(qs(d.date));
    value("lblSponsorR")->setText(qs(d.sponsor));
    value("lblContentR")->setText(qs(d.content));
    value("lblTotalIncomeR")->setText(qs(d.totalIncome));
    value("lblAvgIncomeR")->setText(qs(d.averageIncome));
    value("lblHighestIncomeR")->setText(qs(d.highestIncome));
    value("lblLowestIncomeR")->setText(qs(d.lowestIncome));
    value("lblAvgAttendanceR")->setText(qs(d.averageAttendance));
    value("lblHighestAttendanceR")->setText(qs(d.highestAttendance));
    value("lblLowestAttendanceR")->setText(qs(d.lowestAttendance));
    value("lblAvgRatingR")->setText(qs(d.averageRating));
    value("lblHighestRatingR")->setText(qs(d.highestRating));
    value("lblLowestRatingR")->setText(qs(d.lowestRating));
    // Unlike the other screens, the gig grid is filled by a separate core call through showGrid,
    // which also stores it in grid_ for rowClicked.
    showGrid(flxGigs_, grid_, [this] { return fillGigGrid(game()); });
}

void TourDetailsScreen::rowClicked(int row) { shell().go(openGigDetails(game(), grid_, row)); }

// Where OK returns to is decided by tourDetailsBack from criteria, not fixed as on the other
// detail screens.
void TourDetailsScreen::ok() { shell().go(tourDetailsBack(static_cast<Byte>(criteria))); }

// ---- frmGigDetails ----

GigDetailsScreen::GigDetailsScreen(Shell& shell) : FigureScreen(shell, ScreenId::frmGigDetails, "Gig Details") {
    addFigure("Venue : ", "lblVenueR");
    addFigure("Date : ", "lblDateR");
    addFigure("Attendance : ", "lblAttendanceR");
    addFigure("Quality : ", "lblQualityR");
    addFigure("Singing : ", "lblSingingR");
    addFigure("Dancing : ", "lblDancingR");
    addFigure("Profit : ", "lblProfitR");
    addFigure("Support : ", "lblSupportR");
    lblSupportActs_ = heading("Support Acts :-", this, "lblSupportActs");
    flxBands_ = addGrid("flxBands", lblSupportActs_);
}

void GigDetailsScreen::activate() {
    const GigDetails d = fromCore<GigDetails>(shell(), [this] { return gigDetails(game()); });
    value("lblVenueR")->setText(qs(d.venue));
    value("lblDateR")->setText(qs(d.date));
    value("lblAttendanceR")->setText(qs(d.attendance));
    value("lblQualityR")->setText(qs(d.quality));
    value("lblSingingR")->setText(qs(d.singing));
    value("lblDancingR")->setText(qs(d.dancing));
    value("lblProfitR")->setText(qs(d.profit));
    value("lblSupportR")->setText(qs(d.support));
    grid_ = d.bands;
    showBrowseGrid(flxBands_, grid_);
    // The heading and the grid are hidden together, so a gig without support acts shows only its
    // figures.
    lblSupportActs_->setVisible(d.showBands);
    flxBands_->setVisible(d.showBands);
}

void GigDetailsScreen::ok() { shell().go(NextScreen::to(ScreenId::frmTourDetails)); }

}  // namespace vm::ui
