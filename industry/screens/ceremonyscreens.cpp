/*
 * Three linked screens for award ceremonies. The browser lists ceremonies, the details screen
 * shows one ceremony's reputation per territory, its country and a history grid of its editions,
 * and the historical screen shows one edition's date, its awards and, for the chosen award, its
 * nominees and winner. The browser and details screens keep the BrowseGrid they show, so a clicked
 * row is looked up in that same grid to open the next screen. When loading throws a DataError, the
 * error is reported and the screen shows empty or default data.
 */
#include "industry/screens/ceremonyscreens.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// Fifteen twips per pixel, so 1500 twips become 100 pixels.
int twipsToPixels(int twips) { return twips / 15; }

// The grid's widths, but no name cut short: an edition's name ends in its
// year.
void showGrid(Grid* grid, const BrowseGrid& g) {
    std::vector<int> px;
    for (int w : g.widths) px.push_back(twipsToPixels(w));
    grid->setColumnWidths(px);
    grid->setRows(g.rows);
    // Fitting to contents after the set widths lets long names widen their column.
    grid->fitColumnsToContents();
}

Grid* ceremonyGrid(QWidget* parent) {
    auto* grid = new Grid({"Name", "Country"}, parent);
    grid->setObjectName("flxCeremonies");
    // The Country column takes up the grid's spare width.
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return grid;
}

QLabel* valueLabel(QWidget* parent, const char* name) {
    QLabel* l = plainLabel({}, parent);
    l->setObjectName(name);
    return l;
}

QFormLayout* form() {
    auto* f = new QFormLayout;
    f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setHorizontalSpacing(14);
    f->setVerticalSpacing(8);
    return f;
}

}  // namespace

// ---- the browser ----

CeremonyBrowseScreen::CeremonyBrowseScreen(Shell& shell) : Screen(shell, ScreenId::frmCeremonyBrowse) {
    setWindowTitle("Ceremony Browse");
    auto* lay = screenLayout(this);
    lbTitle_ = titleLabel("Award Ceremony Search", this);
    lbTitle_->setObjectName("lbTitle");
    lay->addWidget(lbTitle_);
    flxCeremonies_ = ceremonyGrid(this);
    lay->addWidget(flxCeremonies_, 1);
    connect(flxCeremonies_, &Grid::rowClicked, this, guarded(&CeremonyBrowseScreen::rowClicked));
}

void CeremonyBrowseScreen::activate() {
    try {
        grid_ = fillCeremonyGrid(game(), 1);
    } catch (const DataError& e) {
        // After an error the browser shows an empty grid, and grid_ keeps matching what is shown.
        grid_ = BrowseGrid{};
        shell().reportError(qs(e.what()));
    }
    showGrid(flxCeremonies_, grid_);
}

// openCeremonyDetails takes the grid the row came from, and the shell goes to the screen it
// returns.
void CeremonyBrowseScreen::rowClicked(int row) { shell().go(openCeremonyDetails(game(), grid_, row)); }

// ---- one ceremony ----

CeremonyDetailsScreen::CeremonyDetailsScreen(Shell& shell) : Screen(shell, ScreenId::frmCeremonyDetails) {
    setWindowTitle("Ceremony Details");
    auto* lay = screenLayout(this);
    auto* top = new QHBoxLayout;
    lblTitle_ = titleLabel({}, this);
    lblTitle_->setObjectName("lblTitle");
    top->addWidget(lblTitle_, 1);
    btnOk_ = graphicsButton(this, game().folders, "btnOk", "ok.jpg", "OK");
    top->addWidget(btnOk_, 0, Qt::AlignTop);
    lay->addLayout(top);

    auto* f = form();
    static constexpr const char* kNames[5] = {"lblUkReputationR", "lblUsReputationR", "lblEuroReputationR",
                                              "lblAusReputationR", "lblGlobalReputationR"};
    static constexpr const char* kCaptions[5] = {"UK Reputation : ", "US Reputation : ", "European Reputation : ",
                                                 "Oceanian Reputation : ", "Rest of the World Reputation : "};
    for (int t = 0; t < 5; ++t) {
        reputation_[static_cast<std::size_t>(t)] = valueLabel(this, kNames[t]);
        f->addRow(plainLabel(kCaptions[t], this), reputation_[static_cast<std::size_t>(t)]);
    }
    lblCountryR_ = valueLabel(this, "lblCountryR");
    f->addRow(plainLabel("Country : ", this), lblCountryR_);
    lay->addLayout(f);

    lay->addWidget(plainLabel("History :-", this));
    flxCeremonies_ = ceremonyGrid(this);
    lay->addWidget(flxCeremonies_, 1);
    connect(flxCeremonies_, &Grid::rowClicked, this, guarded(&CeremonyDetailsScreen::rowClicked));
    connect(btnOk_, &QPushButton::clicked, this, guarded(&CeremonyDetailsScreen::ok));
    setDefaultButton(btnOk_);
}

void CeremonyDetailsScreen::activate() {
    // Stays default-constructed when loading fails, so the labels and grid are then shown empty.
    CeremonyDetails d;
    try {
        d = ceremonyDetails(game());
    } catch (const DataError& e) {
        shell().reportError(qs(e.what()));
    }
    lblTitle_->setText(qs(d.title));
    for (std::size_t t = 0; t < reputation_.size(); ++t) reputation_[t]->setText(qs(d.reputation[t]));
    lblCountryR_->setText(qs(d.country));
    grid_ = d.editions;
    // The editions grid is kept so that rowClicked can look the row up.
    showGrid(flxCeremonies_, grid_);
}

void CeremonyDetailsScreen::rowClicked(int row) { shell().go(openHistoricalCeremony(game(), grid_, row)); }

// OK always goes back to the browser.
void CeremonyDetailsScreen::ok() { shell().changeTo(ScreenId::frmCeremonyBrowse); }

// ---- one edition ----

HistoricalCeremonyScreen::HistoricalCeremonyScreen(Shell& shell)
    : Screen(shell, ScreenId::frmhistoricalCeremonyDetails) {
    setWindowTitle("Historical Ceremony Details");
    auto* lay = screenLayout(this);
    lblTitle_ = titleLabel({}, this);
    lblTitle_->setObjectName("lblTitle");
    lay->addWidget(lblTitle_);
    auto* f = form();
    // Keeps the value labels and the awards list at their own size instead of stretching across
    // the form.
    f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    lblCeremonyDateR_ = valueLabel(this, "lblCeremonyDateR");
    f->addRow(plainLabel("Ceremony Date : ", this), lblCeremonyDateR_);
    cmbAwards_ = new QComboBox(this);
    cmbAwards_->setObjectName("cmbAwards");
    cmbAwards_->setMinimumWidth(320);
    cmbAwards_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    f->addRow(plainLabel("Awards : ", this), cmbAwards_);
    lay->addLayout(f);
    lay->addWidget(plainLabel("Nominees :-", this));
    lstNominees_ = new QListWidget(this);
    lstNominees_->setObjectName("lstNominees");
    lstNominees_->setSelectionMode(QAbstractItemView::NoSelection);
    lay->addWidget(lstNominees_, 1);
    auto* winner = new QHBoxLayout;
    winner->addWidget(plainLabel("Winner :-", this));
    lblWinnerR_ = valueLabel(this, "lblWinnerR");
    winner->addWidget(lblWinnerR_, 1);
    lay->addLayout(winner);
    connect(cmbAwards_, &QComboBox::currentIndexChanged, this, guarded(&HistoricalCeremonyScreen::awardChosen));
}

void HistoricalCeremonyScreen::activate() {
    HistoricalCeremony h;
    try {
        h = historicalCeremony(game());
    } catch (const DataError& e) {
        shell().reportError(qs(e.what()));
    }
    lblTitle_->setText(qs(h.title));
    lblCeremonyDateR_->setText(qs(h.date));
    {
        // Blocks the combo's signals while it is refilled, so clearing and adding items do not
        // call awardChosen for each change.
        const QSignalBlocker block(cmbAwards_);
        cmbAwards_->clear();
        for (const auto& name : h.awards) cmbAwards_->addItem(qs(name));
    }
    lstNominees_->clear();
    // Cleared first, so an edition with no awards shows no nominees or winner.
    lblWinnerR_->clear();
    if (cmbAwards_->count() > 0) {
        cmbAwards_->setCurrentIndex(0);
        // The first item added already became current while signals were blocked, so setting index
        // 0 may fire nothing; the direct call makes sure the first award's nominees are shown.
        awardChosen(0);
    }
}

void HistoricalCeremonyScreen::awardChosen(int index) {
    // An index of -1 means the combo has no current item.
    if (index < 0) return;
    const AwardNominees n = awardNominees(game(), index);
    lstNominees_->clear();
    for (const auto& line : n.lines) lstNominees_->addItem(qs(line));
    // The winner label is set only when awardNominees gives a winner.
    if (!n.winner.empty()) lblWinnerR_->setText(qs(n.winner));
}

}  // namespace vm::ui
