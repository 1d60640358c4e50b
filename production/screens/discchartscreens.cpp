/*
 * Builds the disc details screen and the chart screen, and fills them from view structs made by
 * the core on each activation. Each constructor creates labels under fixed object names, and
 * activate() finds them again through value(), so every name used in one place must exist in the
 * other. The disc screen keeps a copy of its track grid so that header clicks can sort it. The
 * chart screen remembers the chart it last showed, so it goes back to the first tabs and the top
 * of the grids only when a different chart opens, and it rebuilds the label-sales pie each time.
 */
#include "production/screens/discchartscreens.h"

#include <QChart>
#include <QChartView>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QPen>
#include <QPixmap>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>
#include <utility>
#include <vector>

#include "ui/sidebar.h"
#include "production/chartrecords.h"
#include "production/songgrid.h"
#include "production/screens/gridview.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// Captions and values look alike apart from the bold style; only the object name, later used by
// value(), ties a value to its caption.
QLabel* boldValue(QWidget* parent, const char* name) {
    QLabel* l = plainLabel({}, parent);
    l->setObjectName(name);
    l->setStyleSheet("font-weight: bold;");
    return l;
}

// The new layout becomes the layout of parent, which here is a tab page.
QFormLayout* formLayout(QWidget* parent) {
    auto* f = new QFormLayout(parent);
    f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setHorizontalSpacing(14);
    f->setVerticalSpacing(8);
    return f;
}

// A framed page of a tab strip.
QWidget* page(const char* name) {
    // Created without a parent; QTabWidget::addTab reparents the page when it is added.
    auto* w = new QWidget;
    w->setObjectName(name);
    return w;
}


}  // namespace

// ---- frmDiscDetails ----

DiscDetailsScreen::DiscDetailsScreen(Shell& shell) : Screen(shell, ScreenId::frmDiscDetails) {
    setWindowTitle("Disc Details");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 16, 20, 16);
    outer->setSpacing(12);

    auto* top = new QHBoxLayout;
    picDiscPic_ = new QLabel(this);
    picDiscPic_->setObjectName("picDiscPic");
    // The fixed size is what activate() scales the cover to, keeping its aspect ratio.
    picDiscPic_->setFixedSize(150, 150);
    picDiscPic_->setFrameShape(QFrame::Box);
    picDiscPic_->setAlignment(Qt::AlignCenter);
    top->addWidget(picDiscPic_, 0, Qt::AlignTop);
    auto* facts = new QVBoxLayout;
    QLabel* name = titleLabel({}, this);
    name->setObjectName("lblDiscName");
    facts->addWidget(name);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(6);
    form->addRow(plainLabel("Band : ", this), boldValue(this, "lblBandR"));
    form->addRow(plainLabel("Label : ", this), boldValue(this, "lblLabelR"));
    form->addRow(plainLabel("Studio : ", this), boldValue(this, "lblStudioR"));
    form->addRow(plainLabel("Quality : ", this), boldValue(this, "lblQualityR"));
    form->addRow(plainLabel("Commerciality : ", this), boldValue(this, "lblCommercialityR"));
    facts->addLayout(form);
    facts->addStretch(1);
    top->addLayout(facts, 1);
    btnOk_ = new PictureButton(this);
    btnOk_->setObjectName("btnOk");
    btnOk_->setPicture(game().folders, "graphics", "ok.jpg", "OK");
    top->addWidget(btnOk_, 0, Qt::AlignTop);
    outer->addLayout(top);

    tabDiscTab_ = new QTabWidget(this);
    tabDiscTab_->setObjectName("tabDiscTab");
    // Track Details
    QWidget* tracks = page("frmTrackDetails");
    auto* tl = new QVBoxLayout(tracks);
    flxSongs_ = new Grid({}, tracks);
    flxSongs_->setObjectName("flxSongs");
    tl->addWidget(flxSongs_);
    tabDiscTab_->addTab(tracks, "Track Details");
    connect(flxSongs_, &Grid::headerClicked, this, guarded([this](int index) {
        sortSongGridRows(index);
    }));
    // Sales Figures
    QWidget* sales = page("frmSales");
    auto* sl = new QVBoxLayout(sales);
    auto* money = new QFormLayout;
    money->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    money->addRow(plainLabel("Income For Label : ", sales), boldValue(sales, "lblIncomeR"));
    sl->addLayout(money);
    auto* points = new QGridLayout;
    points->setHorizontalSpacing(14);
    // Six captions are laid out as two columns of three pairs: row i % 3, caption column (i / 3) *
    // 2, value one column to its right; for example i = 4 goes to row 1, columns 2 and 3.
    const char* pointCaptions[] = {"UK VM Points : ",       "US VM Points : ",           "European VM Points : ",
                                   "Oceanic VM Points : ",  "Worldwide VM Points : ", "Total VM Points : "};
    for (int i = 0; i < 6; ++i) {
        QLabel* cap = plainLabel(pointCaptions[i], sales);
        cap->setObjectName(QString("lblDiscPoints%1").arg(i));
        cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        points->addWidget(cap, i % 3, (i / 3) * 2);
        // These names, lblDiscPointsR0 to lblDiscPointsR5, are built the same way in activate().
        points->addWidget(boldValue(sales, QString("lblDiscPointsR%1").arg(i).toUtf8().constData()), i % 3,
                          (i / 3) * 2 + 1);
    }
    // Stretching the empty fifth column keeps both caption and value pairs to the left.
    points->setColumnStretch(4, 1);
    sl->addLayout(points);
    sl->addWidget(plainLabel("Sales :-", sales));
    // Six rows, five territories and a total, and every cell gets an item here because activate()
    // only calls item(r, c)->setText and never creates items.
    flxSales_ = new QTableWidget(6, kDiscSalesColumns, sales);
    flxSales_->setObjectName("flxSales");
    flxSales_->setHorizontalHeaderLabels({"Released", "Total Sales", "Last Week Sales ", "This Week Pos", "Weeks On Chart"});
    flxSales_->setVerticalHeaderLabels({"UK : ", "USA : ", "Europe : ", "Oceania : ", "Worldwide : ", "Total : "});
    flxSales_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flxSales_->setSelectionMode(QAbstractItemView::NoSelection);
    flxSales_->setFocusPolicy(Qt::NoFocus);
    flxSales_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    flxSales_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    flxSales_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < kDiscSalesColumns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            flxSales_->setItem(r, c, item);
        }
    sl->addWidget(flxSales_, 1);
    tabDiscTab_->addTab(sales, "Sales Figures");
    // Production Stats
    QWidget* production = page("frmProduction");
    auto* pl = formLayout(production);
    const char* copies[] = {"Total UK Stock : ", "Total US Stock : ", "Total European Stock : ",
                            "Total Oceanic Stock : ", "Total Global Stock : "};
    const char* left[] = {"Remaining UK Stock : ", "Remaining US Stock : ", "Remaining European Stock : ",
                          "Remaining Oceanic Stock : ", "Remaining Global Stock : "};
    // Ten rows in all: the five totals first, then the five remaining counts, named lblCopiesR0 to
    // lblCopiesR4 and lblInStockR0 to lblInStockR4.
    for (int i = 0; i < 5; ++i)
        pl->addRow(plainLabel(copies[i], production),
                   boldValue(production, QString("lblCopiesR%1").arg(i).toUtf8().constData()));
    for (int i = 0; i < 5; ++i)
        pl->addRow(plainLabel(left[i], production),
                   boldValue(production, QString("lblInStockR%1").arg(i).toUtf8().constData()));
    tabDiscTab_->addTab(production, "Production Stats");
    outer->addWidget(tabDiscTab_, 1);

    connect(btnOk_, &QPushButton::clicked, this, guarded(&DiscDetailsScreen::btnOkClick));
}

// findChild searches recursively, so labels that live on the tab pages are found too.
QLabel* DiscDetailsScreen::value(const char* name) const { return findChild<QLabel*>(name); }

void DiscDetailsScreen::sortSongGridRows(int index) {
    // Sorts the screen's own copy in tracks_ and redraws only its rows.
    sortSongGrid(game(), tracks_, index);
    flxSongs_->setRows(tracks_.rows);
}

void DiscDetailsScreen::activate() {
    // Shows the extra sidebar picture for disc options; the chart screen hides it again when it
    // activates.
    if (SideBar* sb = sideBar(shell())) {
        sb->setExtraPicture("discoptions.jpg", "Disc Options");
        sb->setExtraVisible(true);
    }
    view_ = discDetailsView(game());
    const DiscDetailsView& v = view_;
    // If the cover fails to load, the noCover image is tried, and if that fails as well the
    // picture is cleared rather than keeping the previous disc's cover.
    QPixmap cover(QString::fromStdString(v.cover.string()));
    if (cover.isNull()) cover.load(QString::fromStdString(v.noCover.string()));
    if (cover.isNull()) picDiscPic_->clear();
    else picDiscPic_->setPixmap(cover.scaled(picDiscPic_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    value("lblDiscName")->setText(qs(v.name));
    value("lblBandR")->setText(qs(v.band));
    value("lblLabelR")->setText(qs(v.label));
    value("lblStudioR")->setText(qs(v.studio));
    value("lblQualityR")->setText(qs(v.quality));
    value("lblCommercialityR")->setText(qs(v.commerciality));
    value("lblIncomeR")->setText(qs(v.income));
    for (int i = 0; i < 6; ++i)
        value(QString("lblDiscPointsR%1").arg(i).toUtf8().constData())->setText(qs(v.points[static_cast<std::size_t>(i)]));
    // Rows 0 to 4 take every column from v.sales; the total row only gets columns 1 and 2, so its
    // other cells stay empty.
    for (int t = 0; t < 5; ++t)
        for (int c = 0; c < kDiscSalesColumns; ++c)
            flxSales_->item(t, c)->setText(qs(v.sales[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)]));
    flxSales_->item(5, 1)->setText(qs(v.grandTotalSales));
    flxSales_->item(5, 2)->setText(qs(v.grandTotalWeeklySales));
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        value(QString("lblCopiesR%1").arg(i).toUtf8().constData())->setText(qs(v.copies[k]));
        value(QString("lblInStockR%1").arg(i).toUtf8().constData())->setText(qs(v.inStock[k]));
    }
    // Sorting acts on this copy, so view_ keeps the tracks in the order the core gave them.
    tracks_ = v.tracks;
    showBrowseGrid(flxSongs_, tracks_);
}

void DiscDetailsScreen::btnOkClick() { shell().go(NextScreen::back()); }

// ---- frmChartForm ----

namespace {

// Ties a slot in the chart view's records to a caption and a value label; the same tables build
// the rows in the constructor and fill them in activate(), so both always cover the same labels.
struct RecordCaption {
    int slot;
    const char* caption;
    const char* valueName;
};
constexpr RecordCaption kWeekLines[] = {
    {kBiggestSeller, "Most Total Sales : ", "lblBiggestSellerR"},
    {kMostWeeksThisWeek, "Most Weeks On Chart : ", "lblMostWeeksOnChartR"},
    {kMostPointsThisWeek, "Most Velmora Points : ", "lblMostDiscPointsR"},
};
constexpr RecordCaption kBandDiscLines[] = {
    {kMostTotalSales, "Most Total Sales : ", "lblMostTotalSalesR"},
    {kMostWeeklySales, "Most Weekly Sales : ", "lblMostWeeklySalesR"},
    {kMostNumberOnes, "Most Number 1 Records : ", "lblMostNumber1sR"},
    {kMostAnnualSales, "Most Annual Sales : ", "lblMostAnnualSalesR"},
    {kMostWeeksDisc, "Most Weeks On Chart (Disc) : ", "lblMostWeeksOnChartDiscR"},
    {kMostWeeksBand, "Most Weeks On Chart (Band) : ", "lblMostWeeksOnChartBandR"},
    {kMostPointsDisc, "Most VM Points (Disc) : ", "lblMostVMPointsDiscR"},
    {kMostPointsBand, "Most VM Points (Band) : ", "lblMostVmPointsBandR"},
    {kYoungestChartTopper, "Youngest Chart Topper : ", "lblYoungestChartTopperR"},
    {kOldestChartTopper, "Oldest Chart Topper : ", "lblOldestChartTopperR"},
    {kHighestBandShare, "Highest % Of Weekly Sales (Band) : ", "lblHighestBandPercentageR"},
    {kHighestDiscShare, "Highest % Of Weekly Sales (Disc) : ", "lblHighestDiscPercentageR"},
};
constexpr RecordCaption kLabelLines[] = {
    {kMostWeeksLabel, "Most Weeks On Chart (Label) : ", "lblMostWeeksOnChartLabelR"},
    {kMostPointsLabel, "Most VM Points (Label) : ", "lblMostVMPointsLabelR"},
    {kMostSalesLabel, "Most Total Sales (Label) : ", "lblMostTotalSalesLabelR"},
    {kMostWeeklySalesLabel, "Most Weekly Sales (Label) : ", "lblMostWeeklySalesLabelR"},
    {kHighestLabelShare, "Highest % Of Weekly Sales : ", "lblHighestLabelPercentageR"},
};

// Takes the array by reference so that N, its length, comes from the table itself.
template <std::size_t N>
void recordLines(QWidget* parent, QFormLayout* form, const RecordCaption (&lines)[N]) {
    for (const RecordCaption& l : lines) form->addRow(plainLabel(l.caption, parent), boldValue(parent, l.valueName));
}

Grid* grid(QWidget* parent, const char* name) {
    auto* g = new Grid({}, parent);
    g->setObjectName(name);
    return g;
}

}  // namespace

ChartScreen::ChartScreen(Shell& shell) : Screen(shell, ScreenId::frmChartForm) {
    setWindowTitle("Chart");
    auto* outer = screenLayout(this);
    lblTitle_ = titleLabel({}, this);
    lblTitle_->setObjectName("lblTitle");
    outer->addWidget(lblTitle_);

    tabChartTab_ = new QTabWidget(this);
    // Sales Chart, Chart Information and Stats sit on this strip; the last two hold inner tab
    // widgets of their own, and Stats nests a third one for the all-time pages.
    tabChartTab_->setObjectName("TabChartTab");
    QWidget* chart = page("frmChart");
    auto* cl = new QVBoxLayout(chart);
    flxEntries_ = grid(chart, "flxEntries");
    cl->addWidget(flxEntries_);
    tabChartTab_->addTab(chart, "Sales Chart");

    // Created without a parent; addTab on the outer strip reparents it.
    auto* info = new QTabWidget;
    info->setObjectName("tabChartInfo");
    QWidget* upcoming = page("frmUpcomingReleases");
    auto* ul = new QVBoxLayout(upcoming);
    QLabel* upCaption = plainLabel("Upcoming Releases :-", upcoming);
    upCaption->setObjectName("lblUpcomingReleases");
    ul->addWidget(upCaption);
    flxDiscs_ = grid(upcoming, "flxDiscs");
    ul->addWidget(flxDiscs_);
    info->addTab(upcoming, "Upcoming Releases");
    QWidget* tastes = page("frmChartInfo");
    auto* tl = new QVBoxLayout(tastes);
    QLabel* tasteCaption = plainLabel("Musical Tastes :-", tastes);
    tasteCaption->setObjectName("lblChartTastes");
    tl->addWidget(tasteCaption);
    flxStyles_ = grid(tastes, "flxStyles");
    tl->addWidget(flxStyles_, 1);
    auto* size = new QHBoxLayout;
    QLabel* sizeCaption = plainLabel("Chart Size : ", tastes);
    sizeCaption->setObjectName("lblChartSize");
    size->addWidget(sizeCaption);
    size->addWidget(boldValue(tastes, "lblChartSizeR"));
    size->addStretch(1);
    tl->addLayout(size);
    info->addTab(tastes, "Musical Tastes");
    tabChartTab_->addTab(info, "Chart Information");

    auto* stats = new QTabWidget;
    stats->setObjectName("tabStats");
    QWidget* week = page("frmWeeklyStats");
    auto* wl = new QVBoxLayout(week);
    QLabel* salesCaption = plainLabel("Sales By Label :-", week);
    salesCaption->setObjectName("lblLabelSales");
    wl->addWidget(salesCaption);
    // Starts with the view's default chart; drawLabelSales replaces it on each activation.
    chrtLabelSales_ = new QChartView(week);
    chrtLabelSales_->setObjectName("chrtLabelSales");
    chrtLabelSales_->setRenderHint(QPainter::Antialiasing);
    chrtLabelSales_->setMinimumHeight(260);
    wl->addWidget(chrtLabelSales_, 1);
    auto* wf = new QFormLayout;
    wf->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    recordLines(week, wf, kWeekLines);
    wl->addLayout(wf);
    stats->addTab(week, "This Week Stats");
    auto* allTime = new QTabWidget;
    allTime->setObjectName("TabAllTimeStats");
    QWidget* bandDisc = page("frmBandDiscAllTimeStats");
    recordLines(bandDisc, formLayout(bandDisc), kBandDiscLines);
    allTime->addTab(bandDisc, "Band/Disc Stats");
    QWidget* labels = page("frmLabelAllTimeStats");
    recordLines(labels, formLayout(labels), kLabelLines);
    allTime->addTab(labels, "Label Stats");
    stats->addTab(allTime, "All Time Stats");
    tabChartTab_->addTab(stats, "Stats");
    outer->addWidget(tabChartTab_, 1);
}

QLabel* ChartScreen::value(const char* name) const { return findChild<QLabel*>(name); }

void ChartScreen::activate() {
    // Hides the extra picture that the disc details screen shows.
    if (SideBar* sb = sideBar(shell())) sb->setExtraVisible(false);
    // Another chart opens at its top, on its first tabs.
    const bool another = criteria != shownChart_;
    shownChart_ = criteria;
    if (another) {
        tabChartTab_->setCurrentIndex(0);
        // findChildren is recursive, so the nested tabChartInfo, tabStats and TabAllTimeStats all
        // return to their first page.
        for (auto* inner : tabChartTab_->findChildren<QTabWidget*>()) inner->setCurrentIndex(0);
    }
    try {
        view_ = chartScreenView(game(), static_cast<Byte>(criteria));
    } catch (const DataError& e) {
        // On a read error the view is reset, so the labels and grids show the defaults and the pie
        // is drawn without slices.
        view_ = ChartScreenView{};
        shell().reportError(qs(e.what()));
    }
    const ChartScreenView& v = view_;
    lblTitle_->setText(qs(v.title));
    value("lblChartSizeR")->setText(qs(v.sizeText));
    // Each line's value label is looked up by name and given the record at that line's slot.
    auto fill = [&](const RecordCaption* lines, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            value(lines[i].valueName)->setText(qs(v.records[static_cast<std::size_t>(lines[i].slot)]));
    };
    fill(kWeekLines, std::size(kWeekLines));
    fill(kBandDiscLines, std::size(kBandDiscLines));
    fill(kLabelLines, std::size(kLabelLines));
    showBrowseGrid(flxEntries_, v.chart);
    showBrowseGrid(flxStyles_, v.styles);
    showBrowseGrid(flxDiscs_, v.upcoming);
    // The scroll reset happens only for another chart, so showing the same chart again keeps the
    // player's place.
    if (another)
        for (Grid* g : {flxEntries_, flxStyles_, flxDiscs_}) g->scrollToTop();
    drawLabelSales();
}

void ChartScreen::drawLabelSales() {
    // Distinct colours, dark enough for a white figure inside each slice.
    static const QColor kSliceColours[] = {
        QColor("#1f4e79"), QColor("#c0392b"), QColor("#2e7d32"), QColor("#8e44ad"), QColor("#d35400"),
        QColor("#00838f"), QColor("#6d4c41"), QColor("#ad1457"), QColor("#455a64"), QColor("#7c8f00"),
    };
    // Ten colours, so at most ten slices are drawn.
    constexpr std::size_t kSlices = std::size(kSliceColours);
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    pie_ = new QPieSeries(chart);
    QFont font("Arial", 8);
    font.setStyleHint(QFont::SansSerif);
    // The largest labels each have a slice; the rest share the last one, so
    // the legend always fits beside the pie.
    std::vector<std::pair<QString, double>> slices;
    double others = 0;
    std::size_t otherCount = 0;
    for (std::size_t i = 0; i < view_.shares.size(); ++i) {
        const LabelShare& s = view_.shares[i];
        // With exactly ten labels each gets its own slice; otherwise only the first nine do and
        // the rest are summed. For example, 12 labels give nine slices plus one for 3 other
        // labels, 10 in all, and 11 labels give nine plus 2 others.
        if (i + 1 < kSlices || view_.shares.size() == kSlices)
            slices.emplace_back(qs(s.caption), static_cast<double>(s.sales));
        else {
            others += static_cast<double>(s.sales);
            ++otherCount;
        }
    }
    // The shared slice is added only when something was summed, and its caption carries both the
    // count and the formatted total.
    if (otherCount > 0)
        slices.emplace_back(QString("%1 other labels (%2 sales)")
                                .arg(otherCount)
                                .arg(qs(formatNumber(others))),
                            others);
    // These captions are overwritten by percentages below, so they are kept in slices for the
    // legend.
    for (const auto& [caption, sales] : slices) pie_->append(caption, sales);
    chart->addSeries(pie_);
    // A slice carries the percentage of the whole inside it when there is
    // room; the legend names each label with its sales.
    const auto all = pie_->slices();
    for (qsizetype i = 0; i < all.size(); ++i) {
        QPieSlice* slice = all[i];
        // The colour index cycles with i % kSlices, and since there are never more than ten slices
        // each gets a distinct colour.
        slice->setBrush(kSliceColours[static_cast<std::size_t>(i) % kSlices]);
        slice->setPen(QPen(Qt::white, 1));
        // percentage() is a fraction of the whole, so 0.237 shows as 24%, and a label is drawn
        // only for slices of at least 5 percent.
        slice->setLabel(QString::number(qRound(slice->percentage() * 100.0)) + "%");
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        slice->setLabelFont(font);
        slice->setLabelColor(Qt::white);
        slice->setLabelVisible(slice->percentage() >= 0.05);
    }
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setFont(font);
    // The markers get the saved captions, since the slice labels now hold only the percentages;
    // the index is also checked against slices.
    const auto markers = chart->legend()->markers(pie_);
    for (qsizetype i = 0; i < markers.size() && i < static_cast<qsizetype>(slices.size()); ++i)
        markers[i]->setLabel(slices[static_cast<std::size_t>(i)].first);
    // The new chart is set before the old one is deleted, because QChartView::setChart hands
    // ownership of the previous chart back to the caller; the old pie series, its child, goes with
    // it.
    QChart* old = chrtLabelSales_->chart();
    chrtLabelSales_->setChart(chart);
    delete old;
}

}  // namespace vm::ui
