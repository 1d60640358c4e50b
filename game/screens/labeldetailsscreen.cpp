/*
 * Shows one label in six tabs: info, bands, departments, facilities, finances and records. Each
 * tab is built once in the constructor and filled from the game's view functions when the screen
 * activates. Value labels are found again by object name through value() and findChild, so the
 * names set in the build functions must match those the fill functions use. The grids keep their
 * BrowseGrid so sorting and row clicks agree on order, and every click that leads elsewhere passes
 * through follow. department_ holds the shown department, which the boss link and the two-click
 * hire and fire both read.
 */
#include "game/screens/labeldetailsscreen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFontMetrics>

#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPixmap>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/sidebar.h"
#include "production/businessgrid.h"
#include "production/screens/gridview.h"
#include "talent/bandbrowse.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

QString qstr(const std::string& s) { return QString::fromStdString(s); }

// Value labels get a 200 px minimum width so the value column keeps its width whether values are
// short or long.
QLabel* valueLabel(QWidget* parent, const char* name) {
    QLabel* l = plainLabel({}, parent);
    l->setObjectName(name);
    l->setMinimumWidth(200);
    return l;
}

QFormLayout* form() {
    auto* f = new QFormLayout;
    f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setHorizontalSpacing(14);
    f->setVerticalSpacing(8);
    return f;
}

// Takes any range whose elements convert to std::string, such as a caption table, and returns them
// as Qt strings.
QStringList toList(auto const& captions) {
    QStringList l;
    for (auto c : captions) l << qstr(std::string(c));
    return l;
}

}  // namespace

LabelDetailsScreen::LabelDetailsScreen(Shell& shell) : Screen(shell, ScreenId::frmLabelDetails) {
    setWindowTitle("Label Details");
    setAutoFillBackground(true);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->setSpacing(10);
    auto* top = new QHBoxLayout;
    picLogo_ = new QLabel(this);
    picLogo_->setObjectName("picLogo");
    picLogo_->setFixedSize(96, 96);
    picLogo_->setAlignment(Qt::AlignCenter);
    picLogo_->setFrameShape(QFrame::StyledPanel);
    top->addWidget(picLogo_);
    lblLabelName_ = titleLabel({}, this);
    lblLabelName_->setObjectName("lblLabelName");
    top->addWidget(lblLabelName_, 1);
    lay->addLayout(top);

    stats_ = new QTabWidget(this);
    stats_->setObjectName("Stats");
    // Pages that cannot shrink scroll when the window is too small for them.
    stats_->addTab(scrollPage(buildInfoTab()), "Label Info");
    stats_->addTab(buildBandsTab(), "Bands");
    stats_->addTab(scrollPage(buildDepartmentsTab()), "Departments");
    stats_->addTab(buildFacilitiesTab(), "Facilities");
    stats_->addTab(scrollPage(buildFinancesTab()), "Finances");
    stats_->addTab(buildRecordsTab(), "Records");
    lay->addWidget(stats_, 1);
}

// Looks up a descendant QLabel by object name and returns null if no child has that name, so every
// name passed in must be one set by a build function.
QLabel* LabelDetailsScreen::value(const char* name) const { return findChild<QLabel*>(name); }

QWidget* LabelDetailsScreen::buildInfoTab() {
    auto* w = new QWidget;
    w->setObjectName("frmInfo");
    auto* f = form();
    const std::pair<const char*, const char*> rows[] = {
        {"Formed :", "lblFormedR"},
        {"Boss :", "lblBossR"},
        {"Label Genre : ", "lblGenreR"},
        {"Independence :", "lblIndependenceR"},
        {"Finances : ", "lblFinancesR"},
        {"Bands On Label : ", "lblBandsR"},
        {"UK Reputation : ", "lblUkReputationR"},
        {"US Reputation : ", "lblUsReputationR"},
        {"European Reputation : ", "lblEuroReputationR"},
        {"Oceanian Reputation : ", "lblAusReputationR"},
        {"Rest of the World Reputation : ", "lblGlobalReputationR"},
    };
    for (const auto& [caption, name] : rows) {
        QLabel* v = nullptr;
        // Only the boss row is a link; clicking it follows labelBossClicked.
        if (std::string_view(name) == "lblBossR") {
            lblBossR_ = new ClickLabel({}, w);
            lblBossR_->setObjectName(name);
            lblBossR_->setUnderlined(true);
            lblBossR_->setCursor(Qt::PointingHandCursor);
            connect(lblBossR_, &ClickLabel::clicked, this, guarded([this] { follow(labelBossClicked(game())); }));
            v = lblBossR_;
        } else {
            v = valueLabel(w, name);
        }
        // Captions end on their colon, so the right-aligned colons line up.
        f->addRow(plainLabel(QString(caption).trimmed(), w), v);
    }
    auto* outer = new QVBoxLayout(w);
    outer->setContentsMargins(20, 16, 20, 16);
    outer->addLayout(f);
    outer->addStretch(1);
    return w;
}

QWidget* LabelDetailsScreen::buildBandsTab() {
    auto* w = new QWidget;
    w->setObjectName("frmBands");
    auto* l = new QVBoxLayout(w);
    // Built without headers; showBands sets the headers and rows from the BrowseGrid.
    flxBands_ = new Grid({}, w);
    flxBands_->setObjectName("flxBands");
    l->addWidget(flxBands_);
    connect(flxBands_, &Grid::headerClicked, this, guarded([this](int index) {
        // bands_ is sorted in place so the row index of a later click matches the row shown.
        sortBandGrid(game(), bands_, index);
        flxBands_->setRows(bands_.rows);
    }));
    connect(flxBands_, &Grid::rowClicked, this,
            guarded([this](int row) { follow(labelBandClicked(game(), bands_, row)); }));
    return w;
}

QWidget* LabelDetailsScreen::buildDepartmentsTab() {
    auto* w = new QWidget;
    w->setObjectName("frmDepts");
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(16, 12, 16, 12);
    l->setSpacing(24);
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    QLabel* heading = plainLabel("Departments", w);
    heading->setObjectName("lblDepartments");
    heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    left->addWidget(heading);
    lstDepartments_ = new QListWidget(w);
    lstDepartments_->setObjectName("lstDepartments");
    // Row i holds departmentName(i), for i from 0 to 5.
    for (Byte d = 0; d < 6; ++d) lstDepartments_->addItem(qstr(std::string(departmentName(d))));
    lstDepartments_->setFixedWidth(200);
    // Sized to six rows plus 8 px.
    lstDepartments_->setFixedHeight(lstDepartments_->sizeHintForRow(0) * 6 + 8);
    left->addWidget(lstDepartments_);
    left->addStretch(1);
    l->addLayout(left);
    l->setAlignment(left, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    QLabel* name = titleLabel({}, w);
    name->setObjectName("lblDepartmentName");
    right->addWidget(name);
    auto* f = form();
    lblDepartmentBossR_ = new ClickLabel({}, w);
    lblDepartmentBossR_->setObjectName("lblDepartmentBossR");
    lblDepartmentBossR_->setUnderlined(true);
    lblDepartmentBossR_->setCursor(Qt::PointingHandCursor);
    f->addRow(plainLabel("Boss :", w), lblDepartmentBossR_);
    f->addRow(plainLabel("Quality :", w), valueLabel(w, "lblQualityR"));
    f->addRow(plainLabel("Department Wage Bill :", w), valueLabel(w, "lblWageBillR"));
    right->addLayout(f);
    right->addSpacing(8);
    right->addWidget(plainLabel("Number Of Each Ability", w));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    for (int g = 0; g < 5; ++g) {
        QLabel* caption = plainLabel(qstr(std::string(kStaffGrades[static_cast<std::size_t>(g)].caption)), w);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(caption, g, 0);
        QLabel* count = plainLabel("0", w);
        count->setObjectName(QString("lblNoOfEachAbility%1").arg(g));
        count->setMinimumWidth(30);
        grid->addWidget(count, g, 1);
        auto* s = new QSlider(Qt::Horizontal, w);
        s->setObjectName(QString("sldNoOfEachAbility%1").arg(g));
        // Each slider runs from 0 to kMaxGradeCount and stays hidden until the first hire/fire
        // click; moving it updates the count beside it as it goes.
        s->setRange(0, kMaxGradeCount);
        s->setFixedWidth(220);
        s->hide();
        connect(s, &QSlider::valueChanged, count, [count](int v) { count->setText(QString::number(v)); });
        grid->addWidget(s, g, 2);
        sliders_[static_cast<std::size_t>(g)] = s;
        counts_[static_cast<std::size_t>(g)] = count;
    }
    // An empty stretching fourth column keeps the grade rows packed to the left.
    grid->setColumnStretch(3, 1);
    right->addLayout(grid);
    cmdHireFire_ = new PictureButton(w);
    cmdHireFire_->setObjectName("cmdHireFire");
    cmdHireFire_->setPicture(game().folders, "graphics", "hirefire.jpg", "Hire / Fire");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHireFire_);
    buttons->addStretch(1);
    right->addLayout(buttons);
    right->addStretch(1);
    l->addLayout(right, 1);

    connect(lstDepartments_, &QListWidget::currentTextChanged, this, guarded([this](const QString& t) {
        // The selected text is mapped back to a department code, with the current department_
        // passed along as well.
        showDepartment(departmentCodeOf(t.toStdString(), department_));
    }));
    connect(lblDepartmentBossR_, &ClickLabel::clicked, this,
            guarded([this] { follow(departmentBossClicked(game(), department_)); }));
    connect(cmdHireFire_, &QPushButton::clicked, this, guarded(&LabelDetailsScreen::cmdHireFireClick));
    return w;
}

QWidget* LabelDetailsScreen::buildFacilitiesTab() {
    auto* w = new QWidget;
    w->setObjectName("frmFacilities");
    auto* l = new QVBoxLayout(w);
    auto* row = new QHBoxLayout;
    cmbFacilities_ = new QComboBox(w);
    cmbFacilities_->setObjectName("cmbFacilities");
    for (auto t : kFacilityChoices) cmbFacilities_->addItem(qstr(std::string(t)));
    cmbFacilities_->setMinimumWidth(200);
    row->addWidget(cmbFacilities_);
    row->addStretch(1);
    cmdBuild_ = new PictureButton(w);
    cmdBuild_->setObjectName("cmdBuild");
    cmdBuild_->setPicture(game().folders, "graphics", "build.jpg", "Build");
    row->addWidget(cmdBuild_);
    l->addLayout(row);
    flxBusinesses_ = new Grid({}, w);
    flxBusinesses_->setObjectName("flxBusinesses");
    l->addWidget(flxBusinesses_);
    // Choosing another facility type rebuilds the business grid for that type.
    connect(cmbFacilities_, &QComboBox::currentIndexChanged, this, guarded([this] { showFacilities(); }));
    connect(flxBusinesses_, &Grid::rowClicked, this,
            guarded([this](int row) { follow(openBusinessDetails(game(), facilities_, row)); }));
    connect(flxBusinesses_, &Grid::headerClicked, this, guarded([this](int column) {
        sortBusinessGrid(game(), facilities_, column);
        flxBusinesses_->setRows(facilities_.rows);
    }));
    connect(cmdBuild_, &QPushButton::clicked, this, guarded(&LabelDetailsScreen::cmdBuildClick));
    return w;
}

QWidget* LabelDetailsScreen::buildFinancesTab() {
    auto* w = new QWidget;
    w->setObjectName("frmFinances");
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(16, 12, 16, 12);
    const QStringList periods = {"This Month", "Last Month", "This Year"};
    // Both tables take the width of the longest caption of either, so their
    // columns line up.
    const QStringList income = toList(kIncomeCaptions), expenditure = toList(kExpenditureCaptions);
    const QFontMetrics fm(w->font());
    int captions = 0;
    for (const QStringList* list : {&income, &expenditure})
        for (const QString& c : *list) captions = std::max(captions, fm.horizontalAdvance(c));
    // 24 px of padding past the widest caption, measured in the tab's font.
    captions += 24;
    l->addWidget(plainLabel("Income :-", w));
    // balanceSheet fills six income rows and nine expenditure rows, across three period columns
    // 133 px wide.
    flxIncome_ = figureTable(w, "flxIncome", income, periods, 133, captions);
    l->addWidget(flxIncome_);
    l->addSpacing(8);
    l->addWidget(plainLabel("Expenditure :-", w));
    flxExpenditure_ = figureTable(w, "flxExpenditure", expenditure, periods, 133, captions);
    l->addWidget(flxExpenditure_);
    l->addStretch(1);
    return w;
}

QWidget* LabelDetailsScreen::buildRecordsTab() {
    auto* tabRecords = new QTabWidget;
    tabRecords->setObjectName("tabRecords");

    auto* stats = new QWidget;
    auto* sl = new QGridLayout(stats);
    sl->setContentsMargins(16, 12, 16, 12);
    sl->setHorizontalSpacing(14);
    sl->setVerticalSpacing(6);
    // Adds caption and value pairs down one pair of columns, starting at grid row 0. The value's
    // object name is set after creation because the name here is a QString.
    auto addRows = [&](int column, const std::vector<std::pair<const char*, QString>>& rows) {
        int r = 0;
        for (const auto& [caption, name] : rows) {
            QLabel* c = plainLabel(QString(caption).trimmed(), stats);
            c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            sl->addWidget(c, r, column);
            QLabel* v = valueLabel(stats, "");
            v->setObjectName(name);
            v->setMinimumWidth(90);
            sl->addWidget(v, r, column + 1);
            ++r;
        }
    };
    const char* points[6] = {"UK VM Points : ", "US VM Points : ", "European VM Points : ", "Oceanic VM Points : ",
                             "Worldwide VM Points : ", "Total VM Points : "};
    const char* singles[5] = {"Total UK Single Sales : ", "Total US Single Sales : ", "Total European Single Sales : ",
                              "Total Oceanic Single Sales : ", "Total Single Sales : "};
    const char* albums[5] = {"Total UK Album Sales : ", "Total US Album Sales : ", "Total European Album Sales : ",
                             "Total Oceanic Album Sales : ", "Total Album Sales : "};
    std::vector<std::pair<const char*, QString>> left, right;
    for (int i = 0; i < 6; ++i) left.push_back({points[i], QString("lblLabelPointsR%1").arg(i)});
    for (int i = 0; i < 5; ++i) right.push_back({singles[i], QString("lblTotalSingleSalesR%1").arg(i)});
    addRows(0, left);
    addRows(2, right);
    // Album sales go under the single sales in columns 2 and 3, starting at row 6, which leaves
    // row 5 blank between them.
    int r = 6;
    for (int i = 0; i < 5; ++i) {
        QLabel* c = plainLabel(QString(albums[i]).trimmed(), stats);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sl->addWidget(c, r + i, 2);
        QLabel* v = valueLabel(stats, "");
        v->setObjectName(QString("lblTotalAlbumSalesR%1").arg(i));
        v->setMinimumWidth(90);
        sl->addWidget(v, r + i, 3);
    }
    // The best sellers start at row 12, after the last album row (10) and a blank row 11. Each
    // value spans columns 1 to 3 so that long titles wrap.
    r = 12;
    const std::pair<const char*, const char*> best[] = {
        {"Biggest Selling Single (Week) : ", "lblBiggestSellingSingleWeekR"},
        {"Biggest Selling Album (Week) : ", "lblBiggestSellingAlbumWeekR"},
        {"Biggest Selling Single (Total) : ", "lblBiggestSingleTotalR"},
        {"Biggest Selling Album (Total) : ", "lblBiggestAlbumTotalR"},
    };
    for (const auto& [caption, name] : best) {
        QLabel* c = plainLabel(QString(caption).trimmed(), stats);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sl->addWidget(c, r, 0);
        QLabel* v = valueLabel(stats, name);
        v->setWordWrap(true);
        sl->addWidget(v, r, 1, 1, 3);
        ++r;
    }
    // The stretch row below the last entry keeps the rows packed at the top.
    sl->setRowStretch(r, 1);
    sl->setColumnStretch(3, 1);
    tabRecords->addTab(scrollPage(stats), "Stats");

    auto* charts = new QWidget;
    auto* cl = new QVBoxLayout(charts);
    cl->setContentsMargins(16, 12, 16, 12);
    cl->addWidget(plainLabel("Chart History :-", charts));
    // Rows are territories and columns are chart bands; fillRecords indexes it as
    // [territory][band].
    flxChartHistory_ = figureTable(charts, "flxChartHistory", {"UK : ", "USA : ", "Europe : ", "Oceania : "},
                                   {"No 1 ", "Top 10", "Top 20", "Top 40"}, 70);
    cl->addWidget(flxChartHistory_);
    cl->addStretch(1);
    tabRecords->addTab(charts, "Chart Records");
    return tabRecords;
}

void LabelDetailsScreen::activate() {
    // display also runs loadFormDetails, which fills the finances and resets the Departments tab
    // to department 0.
    display();
    showBands();
    fillRecords();
    showFacilities();
    // Building is offered only on the player's own label; the id != 0 test keeps two zero ids from
    // counting as a match.
    cmdBuild_->setVisible(game().buf.label.id != 0 && game().buf.label.id == game().player.labelId);
}

void LabelDetailsScreen::display() {
    Game& g = game();
    const LabelDetailsView v = labelDetailsView(g);
    value("lblFormedR")->setText(qs(v.info.formed));
    value("lblGenreR")->setText(qs(v.info.genre));
    value("lblIndependenceR")->setText(qs(v.info.independence));
    // The finances value is always left blank here.
    value("lblFinancesR")->clear();
    value("lblBandsR")->setText(qs(v.info.bands));
    const char* reps[5] = {"lblUkReputationR", "lblUsReputationR", "lblEuroReputationR", "lblAusReputationR",
                           "lblGlobalReputationR"};
    for (std::size_t t = 0; t < 5; ++t) value(reps[t])->setText(qs(v.info.reputation[t]));
    loadFormDetails();
    lblBossR_->setText(qs(v.boss));
    QPixmap logo;
    // An empty path skips loading. Either an empty path or an unreadable file leaves a null pixmap
    // and the text "No logo"; a loaded logo is scaled into the 96 px box less 4, i.e. 92 by 92,
    // keeping its aspect.
    if (!v.logo.empty()) logo.load(QString::fromStdString(v.logo.string()));
    if (logo.isNull()) picLogo_->setText("No logo");
    else picLogo_->setPixmap(logo.scaled(picLogo_->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lblLabelName_->setText(qs(v.labelName));
    hideSidebarExtra(shell());
}

void LabelDetailsScreen::loadFormDetails() {
    Game& g = game();
    // Hire/fire follows the same own-label rule as Build.
    cmdHireFire_->setVisible(g.buf.label.id != 0 && g.buf.label.id == g.player.labelId);
    balanceSheet();
    {
        // Signals are blocked so that selecting row 0 does not trigger another showDepartment
        // through currentTextChanged; it is called once, just below.
        const QSignalBlocker block(lstDepartments_);
        lstDepartments_->setCurrentRow(0);
    }
    showDepartment(0);
}

void LabelDetailsScreen::showDepartment(Byte d) {
    // department_ is set first because the boss link and hire/fire read it.
    department_ = d;
    const DepartmentView v = vm::showDepartment(game(), d);
    value("lblDepartmentName")->setText(qs(v.title));
    for (std::size_t g = 0; g < 5; ++g) {
        // With signals blocked the slider does not update its count label, so the text is set
        // directly on the next line.
        const QSignalBlocker block(sliders_[g]);
        sliders_[g]->setValue(v.counts[g]);
        counts_[g]->setText(QString::number(v.counts[g]));
    }
    value("lblQualityR")->setText(qs(v.quality));
    lblDepartmentBossR_->setText(qs(v.boss));
    value("lblWageBillR")->setText(qs(v.wageBill));
}

// Works in two clicks. The first shows the five sliders and turns the button into OK. The second
// hides them, passes their values to applyHireFire for department_, restores the picture and
// redraws the department with the new counts. Slider 0 stands for all five because they are
// toggled together here.
void LabelDetailsScreen::cmdHireFireClick() {
    const bool showing = !sliders_[0]->isHidden();
    for (QSlider* s : sliders_) s->setVisible(!showing);
    if (!showing) {
        cmdHireFire_->setPicture(game().folders, "graphics", "ok.jpg", "OK");
        return;
    }
    std::array<int, 5> counts{};
    for (std::size_t g = 0; g < 5; ++g) counts[g] = sliders_[g]->value();
    applyHireFire(game(), department_, counts);
    cmdHireFire_->setPicture(game().folders, "graphics", "hirefire.jpg", "Hire / Fire");
    showDepartment(department_);
}

void LabelDetailsScreen::showBands() {
    bands_ = labelBandGrid(game());
    flxBands_->setBrowseGrid(bands_);
    flxBands_->fitColumnsToContents();  // every name whole
}

void LabelDetailsScreen::showFacilities() {
    Game& g = game();
    // The grid depends on both the label and the chosen facility type, so it is rebuilt on
    // activation and on each combo change.
    facilities_ = labelFacilityGrid(g, g.buf.label.id, cmbFacilities_->currentText().toStdString());
    showBrowseGrid(flxBusinesses_, facilities_);
}

void LabelDetailsScreen::balanceSheet() {
    const BalanceSheetView b = vm::balanceSheet(game());
    for (int p = 0; p < 3; ++p) {
        // item(row, period), where the columns are this month, last month and this year.
        for (int r = 0; r < 6; ++r) flxIncome_->item(r, p)->setText(qs(b.income[r][p]));
        for (int r = 0; r < 9; ++r) flxExpenditure_->item(r, p)->setText(qs(b.expenditure[r][p]));
    }
}

void LabelDetailsScreen::fillRecords() {
    const LabelRecordsView r = labelRecordsView(game());
    for (int i = 0; i < 6; ++i) findChild<QLabel*>(QString("lblLabelPointsR%1").arg(i))->setText(qs(r.points[i]));
    for (int i = 0; i < 5; ++i) {
        findChild<QLabel*>(QString("lblTotalSingleSalesR%1").arg(i))->setText(qs(r.singleSales[i]));
        findChild<QLabel*>(QString("lblTotalAlbumSalesR%1").arg(i))->setText(qs(r.albumSales[i]));
    }
    for (int t = 0; t < 4; ++t)
        for (int c = 0; c < 4; ++c) flxChartHistory_->item(t, c)->setText(qs(r.chartHistory[t][c]));
    value("lblBiggestSellingSingleWeekR")->setText(qs(r.bestSingleWeek));
    value("lblBiggestSellingAlbumWeekR")->setText(qs(r.bestAlbumWeek));
    value("lblBiggestSingleTotalR")->setText(qs(r.biggestSingle));
    value("lblBiggestAlbumTotalR")->setText(qs(r.biggestAlbum));
}

// Passes only the facility type text, and the result goes through follow like the other links.
void LabelDetailsScreen::cmdBuildClick() { follow(buildFacilityClicked(cmbFacilities_->currentText().toStdString())); }

void LabelDetailsScreen::follow(const NextScreen& n) {
    // A result with no screen and no back step means staying on this screen.
    if (n.screen == ScreenId::None && !n.goBack) return;
    // Before band details opens, the sidebar's extra button is set to band options and shown.
    if (n.screen == ScreenId::frmBandDetails) {
        if (auto* sb = sideBar(shell())) {
            sb->setExtraPicture("bandoptions.jpg", "Band Options");
            sb->setExtraVisible(true);
        }
    }
    shell().go(n);
}

}  // namespace vm::ui
