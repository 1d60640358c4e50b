/*
 * Shows everything about the band in the band buffer across five tabs, one of which nests five
 * biography tabs, and in tour-booking mode lets the player add the band to, or take it off, the
 * chooser's tour as a support act. The constructor builds every page, and the value labels are
 * found again by object name, so the names set in the build methods and those read in activate
 * must match. Each activation reloads the view and the members, discs, tours and achievements
 * grids from the game and refills every label. The grids are kept as fields because row clicks and
 * sorts index into them. Both tab widgets return to their first page only when a different band is
 * shown.
 */
#include "talent/screens/banddetailsscreen.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/schedule.h"
#include "talent/calendar.h"
#include "ui/sidebar.h"
#include "industry/achievements.h"
#include "live/tourdetails.h"
#include "production/discgrid.h"
#include "recordstore/dates.h"
#include "recordstore/game.h"
#include "talent/artistbrowse.h"
#include "talent/bandbrowse.h"
#include "talent/banddetails.h"
#include "talent/screens/detailsparts.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// Creates a named grid; the parent given here is replaced when gridPage places the grid on its
// page.
Grid* tabGrid(QWidget* parent, const char* name) {
    auto* g = new Grid({}, parent);
    g->setObjectName(name);
    return g;
}

// Wraps a grid in a page with an 8-pixel margin, reparenting the grid to the page so it lives and
// dies with that tab page.
QWidget* gridPage(Grid* grid) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(8, 8, 8, 8);
    grid->setParent(w);
    l->addWidget(grid);
    return w;
}

// Replaces the list's whole contents; an empty vector leaves the list empty.
void fillList(QListWidget* list, const std::vector<std::string>& items) {
    list->clear();
    for (const auto& i : items) list->addItem(qs(i));
}

}  // namespace

BandDetailsScreen::BandDetailsScreen(Shell& shell) : Screen(shell, ScreenId::frmBandDetails) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    picBandPic_ = new QLabel(this);
    picBandPic_->setObjectName("picBandPic");
    picBandPic_->setFixedSize(112, 112);
    picBandPic_->setAlignment(Qt::AlignCenter);
    picBandPic_->setFrameShape(QFrame::StyledPanel);
    top->addWidget(picBandPic_);
    lblBandName_ = titleLabel({}, this);
    lblBandName_->setObjectName("lblBandName");
    lblBandName_->setWordWrap(true);
    top->addWidget(lblBandName_, 1);
    lay->addLayout(top);

    // Tab indices follow the order of these addTab calls; activate resets to index 0, the Overview
    // page, when a new band is shown.
    tabBand_ = new QTabWidget(this);
    tabBand_->setObjectName("tabBand");
    tabBand_->addTab(buildOverview(), "Overview");
    tabBand_->addTab(buildContract(), "Contract");
    flxArtists_ = tabGrid(this, "flxArtists");
    tabBand_->addTab(gridPage(flxArtists_), "Members");
    // buildBiography creates flxDiscs_, flxTours_ and flxAchievements_, so it must run before the
    // connects below that use those pointers.
    tabBand_->addTab(buildBiography(), "Biography");
    tabBand_->addTab(buildSchedule(), "Schedule");
    lay->addWidget(tabBand_, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    // Which of the three buttons is visible is decided by the mode in activate.
    cmdBook_ = graphicButton(this, game(), "cmdBook", "book.jpg", "Book");
    cmdBack_ = graphicButton(this, game(), "cmdBack", "back.jpg", "Back");
    btnOk_ = graphicButton(this, game(), "btnOk", "ok.jpg", "OK");
    bottom->addWidget(cmdBook_);
    bottom->addWidget(cmdBack_);
    bottom->addWidget(btnOk_);
    lay->addLayout(bottom);

    connect(btnOk_, &QPushButton::clicked, this, guarded(&BandDetailsScreen::btnOkClick));
    connect(cmdBook_, &QPushButton::clicked, this, guarded(&BandDetailsScreen::cmdBookClick));
    connect(cmdBack_, &QPushButton::clicked, this, guarded(&BandDetailsScreen::cmdBackClick));
    // The row number indexes members_, so members_.rows must be in the order the grid shows; that
    // is why each sort below writes the sorted rows back to its grid.
    connect(flxArtists_, &Grid::rowClicked, this, guarded([this](int row) {
        follow(openArtistDetails(game(), members_, row, ScreenId::frmBandDetails));
    }));
    connect(flxArtists_, &Grid::headerClicked, this, guarded([this](int index) {
        sortArtistGrid(game(), members_, index);
        flxArtists_->setRows(members_.rows);
    }));
    connect(flxDiscs_, &Grid::rowClicked, this, guarded([this](int row) {
        // Only the disc view sets rememberLast before it is followed.
        NextScreen n = openDiscDetails(game(), discs_, row);
        n.rememberLast = true;
        follow(n);
    }));
    connect(flxDiscs_, &Grid::headerClicked, this, guarded([this](int index) {
        // The header index goes through bandDiscSortColumn before sorting, while the member and
        // achievement grids pass it on unchanged.
        sortDiscGrid(game(), discs_, bandDiscSortColumn(index));
        flxDiscs_->setRows(discs_.rows);
    }));
    connect(flxTours_, &Grid::rowClicked, this, guarded([this](int row) {
        follow(openTourDetails(game(), tours_, row, 1));
    }));
    connect(flxAchievements_, &Grid::headerClicked, this, guarded([this](int index) {
        sortAchievementGrid(game(), achievements_, index);
        flxAchievements_->setRows(achievements_.rows);
    }));
}

// Looks a label up by object name among all descendants and gives null when none has that name, so
// every name passed here must be one set in a build method.
QLabel* BandDetailsScreen::value(const char* name) const { return findChild<QLabel*>(name); }

QWidget* BandDetailsScreen::buildOverview() {
    QWidget* content = nullptr;
    QWidget* p = scrollingPage(content);
    Pairs pairs(content);
    const std::pair<const char*, const char*> left[] = {
        {"Age : ", "lblAgeR"},
        {"Formed : ", "lblFormedR"},
        {"Style : ", "lblStyleR"},
        {"Label : ", "lblSignedR"},
        {"Songwriters : ", "lblSongwritersR"},
        {"Manufactured : ", "lblManufacturedR"},
        {"Ability : ", "lblAbilityR"},
        {"Visual Appeal : ", "lblVisualR"},
        {"Live Ability : ", "lblLiveR"},
        {"Dancing Ability : ", "lblDancingR"},
        {"Flair : ", "lblFlairR"},
        {"Controversy : ", "lblControversyR"},
    };
    const std::pair<const char*, const char*> right[] = {
        {"UK Reputation : ", "lblUkReputationR"},
        {"US Reputation : ", "lblUsReputationR"},
        {"European Reputation : ", "lblEuroReputationR"},
        {"Oceanic Reputation : ", "lblAusReputationR"},
        {"Rest of the World Reputation : ", "lblGlobalReputationR"},
    };
    // Both columns count their rows from 0, so the five reputation rows sit beside the first five
    // of the twelve left rows.
    int r = 0;
    for (const auto& [caption, name] : left) pairs.add(r++, 0, caption, name);
    r = 0;
    for (const auto& [caption, name] : right) pairs.add(r++, 1, caption, name);
    pairs.layout()->setColumnMinimumWidth(1, 180);
    pairs.layout()->setColumnMinimumWidth(2, 40);
    pairs.layout()->setColumnStretch(4, 1);
    // Row 12 is the first below the twelve left rows; its stretch takes up the spare height so the
    // pairs stay at the top.
    pairs.layout()->setRowStretch(12, 1);
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(18, 14, 18, 14);
    outer->addLayout(pairs.layout());
    return p;
}

QWidget* BandDetailsScreen::buildContract() {
    QWidget* content = nullptr;
    QWidget* p = scrollingPage(content);
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(18, 14, 18, 14);
    outer->setSpacing(8);
    outer->addWidget(heading("Current Deal :-", content, "lblCurrentDeal"));
    Pairs pairs(content);
    const std::pair<const char*, const char*> rows[] = {
        {"Royalty Rate : ", "lblRoyaltyR"},
        {"Initial Advance : ", "lblInitialAdvanceR"},
        {"Additional Advances : ", "lblAdditionalAdvancesR"},
        {"Months Remaining On Initial Contract : ", "lblMonthsRemainingR"},
        {"Options Remaining : ", "lblOptionsRemainingR"},
        {"Gross Income For Label : ", "lblGrossIncomeR"},
        {"Net Income For Label : ", "lblNetIncomeR"},
    };
    int r = 0;
    for (const auto& [caption, name] : rows) pairs.add(r++, 0, caption, name);
    pairs.layout()->setColumnStretch(2, 1);
    outer->addLayout(pairs.layout());
    outer->addSpacing(8);
    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(20);
    lists->addWidget(heading("Interested Labels :-", content, "lblInterested"), 0, 0);
    lists->addWidget(heading("Offers :-", content, "lblOffers"), 0, 1);
    lstInterested_ = new QListWidget(content);
    lstInterested_->setObjectName("lstInterested");
    lstOffers_ = new QListWidget(content);
    lstOffers_->setObjectName("lstOffers");
    // Both lists are display only: they take no selection and no keyboard focus, and no handler is
    // connected to them.
    for (QListWidget* l : {lstInterested_, lstOffers_}) {
        l->setMinimumSize(220, 110);
        l->setSelectionMode(QAbstractItemView::NoSelection);
        l->setFocusPolicy(Qt::NoFocus);
    }
    lists->addWidget(lstInterested_, 1, 0);
    lists->addWidget(lstOffers_, 1, 1);
    outer->addLayout(lists, 1);
    return p;
}

QWidget* BandDetailsScreen::buildBiography() {
    // The nested tab widget has no parent until the outer tab widget adopts it in addTab; the
    // three grids start with this screen as parent and are moved onto their pages by gridPage.
    tabBiography_ = new QTabWidget;
    tabBiography_->setObjectName("TabBiography");
    flxDiscs_ = tabGrid(this, "flxDiscs");
    flxTours_ = tabGrid(this, "flxTours");
    flxAchievements_ = tabGrid(this, "flxAchievements");
    tabBiography_->addTab(gridPage(flxDiscs_), "Discography");
    tabBiography_->addTab(gridPage(flxTours_), "Gigography");
    tabBiography_->addTab(gridPage(flxAchievements_), "History");
    tabBiography_->addTab(buildStats(), "Stats");
    tabBiography_->addTab(buildChartRecords(), "Chart Records");
    return tabBiography_;
}

QWidget* BandDetailsScreen::buildStats() {
    QWidget* content = nullptr;
    QWidget* p = scrollingPage(content);
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(18, 14, 18, 14);
    outer->setSpacing(8);
    outer->addWidget(heading("Chart History :-", content, "lblChartHistory"));
    // Four regions as rows by four chart bands as columns; activate fills item(r, k) in this same
    // row and column order.
    flxChartHistory_ = figureTable(content, "flxChartHistory", {"UK : ", "USA : ", "Europe : ", "Oceania : "},
                                   {"No 1 ", "Top 10", "Top 20", "Top 40"}, 70);
    outer->addWidget(flxChartHistory_);
    outer->addSpacing(6);
    Pairs pairs(content);
    pairs.add(0, 0, "Average Gig Rating : ", "lblAvgGigR");
    pairs.add(1, 0, "Highest Gig Attendance : ", "lblHighestGigR");
    // The best gig's venue, city and country follow its attendance, each
    // after the comma that ends the one before and one blank.
    auto* where = new QHBoxLayout;
    for (const char* name : {"lblHighestGigVenue", "lblHighestGigCity", "lblHighestGigCountry"}) {
        QLabel* l = plainLabel({}, content);
        l->setObjectName(name);
        where->addWidget(l);
        where->setSpacing(l->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    }
    where->addStretch(1);
    // The place labels go into grid row 2, the row after the two gig pairs, with no caption of
    // their own.
    pairs.layout()->addLayout(where, 2, 1);
    const char* points[6] = {"UK VM Points : ",      "US VM Points : ",          "European VM Points : ",
                             "Oceanic VM Points : ", "Worldwide VM Points : ", "Total VM Points : "};
    // The six point labels take rows 3 to 8 and are named lblBandPointsR0 to lblBandPointsR5, the
    // names activate rebuilds from the same index; index 5 is the total.
    for (int i = 0; i < 6; ++i) pairs.add(3 + i, 0, points[i], QString("lblBandPointsR%1").arg(i));
    pairs.layout()->setColumnStretch(2, 1);
    outer->addLayout(pairs.layout());
    outer->addStretch(1);
    return p;
}

QWidget* BandDetailsScreen::buildChartRecords() {
    QWidget* content = nullptr;
    QWidget* p = scrollingPage(content);
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(18, 14, 18, 14);
    outer->setSpacing(8);
    outer->addWidget(heading("Sales Totals :-", content, "lblSalesTotals"));
    Pairs pairs(content);
    const char* singles[5] = {"Total UK Single Sales : ", "Total US Single Sales : ", "Total European Single Sales : ",
                              "Total Oceanic Single Sales : ", "Total Single Sales : "};
    const char* albums[5] = {"Total UK Album Sales : ", "Total US Album Sales : ", "Total European Album Sales : ",
                             "Total Oceanic Album Sales : ", "Total Album Sales : "};
    // Rows 0 to 4 pair each region's single total with its album total, index 4 being the overall
    // total; the numbered names must match the lookups in activate.
    for (int i = 0; i < 5; ++i) {
        pairs.add(i, 0, singles[i], QString("lblTotalSingleSalesR%1").arg(i));
        pairs.add(i, 1, albums[i], QString("lblTotalAlbumSalesR%1").arg(i));
    }
    const std::pair<const char*, const char*> best[] = {
        {"Most Weekly Global Single Sales : ", "lblMostWeeklySinglesR"},
        {"Most Weekly Global Album Sales : ", "lblMostWeeklyAlbumsR"},
        {"Biggest Selling Single : ", "lblBiggestSingleR"},
        {"Biggest Selling Album : ", "lblBiggestAlbumR"},
    };
    // Starting at row 6 leaves row 5 empty, which the minimum height set below turns into an
    // 8-pixel gap.
    int r = 6;
    for (const auto& [caption, name] : best) {
        QLabel* c = plainLabel(caption, content);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel* v = plainLabel({}, content);
        v->setObjectName(name);
        v->setWordWrap(true);
        pairs.layout()->addWidget(c, r, 0);
        // Each value spans three grid columns and wraps, so long text stays within the page.
        pairs.layout()->addWidget(v, r, 1, 1, 3);
        ++r;
    }
    pairs.layout()->setRowMinimumHeight(5, 8);
    pairs.layout()->setColumnMinimumWidth(1, 90);
    pairs.layout()->setColumnStretch(4, 1);
    outer->addLayout(pairs.layout());
    outer->addStretch(1);
    return p;
}

QWidget* BandDetailsScreen::buildSchedule() {
    QWidget* content = nullptr;
    QWidget* p = scrollingPage(content);
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(14, 10, 14, 10);
    outer->setSpacing(8);
    // The month view starts empty; activate fills it through showCalendar, and each moved signal
    // hands its month count to moveMonths.
    calendar_ = new MonthView(game().folders, false, content);
    connect(calendar_, &MonthView::moved, this, guarded([this](int months) { moveMonths(months); }));
    outer->addWidget(calendar_);
    outer->addStretch(1);
    return p;
}

void BandDetailsScreen::activate() {
    Game& g = game();
    // Buttons by mode; in tour-booking mode Book adds the band or takes it off.
    const bool booking = criteria == kBandDetailsBooking;
    // OK shows only outside booking mode; Back and Book show only in it.
    btnOk_->setVisible(!booking);
    cmdBack_->setVisible(booking);
    cmdBook_->setVisible(booking);
    if (booking) {
        // Book acts on the chooser's tour, whatever the buffers hold.
        const BandRecord shown = g.buf.band;
        readChooserTour(g, subject);
        g.buf.band = shown;
        // true means the band is not yet on the tour and Book adds it; false shows Unbook, and
        // cmdBookClick passes the same value to bookSupportActFor.
        bookDirection_ = !bandBookedOnTour(g);
        if (bookDirection_) cmdBook_->setPicture(g.folders, "graphics", "book.jpg", "Book");
        else cmdBook_->setPicture(g.folders, "graphics", "unbook.jpg", "Unbook");
    }
    // The calendar goes back to the 1st of the game's current month on every activation, whatever
    // month was shown before.
    month_ = dateSerial(yearOf(g.gameDate), monthOf(g.gameDate), 1);
    if (auto* sb = sideBar(shell())) {
        sb->setExtraPicture("bandoptions.jpg", "Band Options");
        sb->setExtraVisible(true);
    }

    const BandDetailsView v = bandDetailsView(g);
    members_ = bandMembersGrid(g);
    discs_ = bandDiscGrid(g);
    tours_ = bandTourGrid(g);
    achievements_ = fillAchievementGrid(g, kAchievementBand);
    // A new band resets both tab widgets to their first pages; coming back to the same band keeps
    // the tabs the player left open.
    if (g.buf.band.id != shownBand_) {
        shownBand_ = g.buf.band.id;
        tabBand_->setCurrentIndex(0);
        tabBiography_->setCurrentIndex(0);
    }
    lblBandName_->setText(qs(v.name));
    showPicture(picBandPic_, v.picture);
    const BandOverview& o = v.overview;
    const std::pair<const char*, const std::string*> overview[] = {
        {"lblAgeR", &o.age},           {"lblFormedR", &o.formed},       {"lblStyleR", &o.style},
        {"lblSignedR", &o.label},      {"lblSongwritersR", &o.songwriters}, {"lblManufacturedR", &o.manufactured},
        {"lblAbilityR", &o.ability},   {"lblVisualR", &o.visual},       {"lblLiveR", &o.live},
        {"lblDancingR", &o.dancing},   {"lblFlairR", &o.flair},         {"lblControversyR", &o.controversy},
    };
    // Each name here must exist from buildOverview, since value returns null for an unknown name.
    for (const auto& [name, text] : overview) value(name)->setText(qs(*text));
    const char* reps[5] = {"lblUkReputationR", "lblUsReputationR", "lblEuroReputationR", "lblAusReputationR",
                           "lblGlobalReputationR"};
    // The five reputations are taken in the order UK, US, Europe, Oceania, rest of the world, the
    // order of the labels built in buildOverview.
    for (std::size_t t = 0; t < 5; ++t) value(reps[t])->setText(qs(o.reputation[t]));
    const BandContract& c = v.contract;
    value("lblRoyaltyR")->setText(qs(c.royalty));
    value("lblInitialAdvanceR")->setText(qs(c.initialAdvance));
    value("lblAdditionalAdvancesR")->setText(qs(c.additionalAdvances));
    value("lblMonthsRemainingR")->setText(qs(c.monthsRemaining));
    value("lblOptionsRemainingR")->setText(qs(c.optionsRemaining));
    value("lblGrossIncomeR")->setText(qs(c.grossIncome));
    value("lblNetIncomeR")->setText(qs(c.netIncome));

    flxArtists_->setBrowseGrid(members_);
    flxArtists_->fitColumnsToContents();  // every name whole
    flxDiscs_->setBrowseGrid(discs_);
    flxDiscs_->fitColumnsToContents();  // every name whole
    const BandStats& s = v.stats;
    // r runs over the four regions and k over the four chart bands, the row and column order the
    // table got in buildStats.
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            flxChartHistory_->item(r, k)->setText(qs(s.chartHistory[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]));
    value("lblAvgGigR")->setText(qs(s.averageGig));
    value("lblHighestGigR")->setText(qs(s.highestGig));
    value("lblHighestGigVenue")->setText(qs(s.highestGigVenue));
    value("lblHighestGigCity")->setText(qs(s.highestGigCity));
    value("lblHighestGigCountry")->setText(qs(s.highestGigCountry));
    for (int i = 0; i < 6; ++i)
        findChild<QLabel*>(QString("lblBandPointsR%1").arg(i))->setText(qs(s.points[static_cast<std::size_t>(i)]));
    const BandChartRecords& rec = v.records;
    value("lblMostWeeklySinglesR")->setText(qs(rec.mostWeeklySingles));
    value("lblMostWeeklyAlbumsR")->setText(qs(rec.mostWeeklyAlbums));
    value("lblBiggestSingleR")->setText(qs(rec.biggestSingle));
    value("lblBiggestAlbumR")->setText(qs(rec.biggestAlbum));
    for (int i = 0; i < 5; ++i) {
        findChild<QLabel*>(QString("lblTotalSingleSalesR%1").arg(i))->setText(qs(rec.singleSales[static_cast<std::size_t>(i)]));
        findChild<QLabel*>(QString("lblTotalAlbumSalesR%1").arg(i))->setText(qs(rec.albumSales[static_cast<std::size_t>(i)]));
    }
    fillList(lstInterested_, c.interested);
    fillList(lstOffers_, c.offers);
    // Draws the calendar for month_, which was just reset to the current month.
    showCalendar();
    flxTours_->setBrowseGrid(tours_);
    flxTours_->fitColumnsToContents();  // every name whole
    flxAchievements_->setBrowseGrid(achievements_);
}

void BandDetailsScreen::fillLists() {
    BandContract c;
    // As in activate's booking path, the band buffer is saved around the call and put back; only
    // the interested and offers lists of c are used.
    const BandRecord band = game().buf.band;
    bandContractLists(game(), c);
    game().buf.band = band;
    fillList(lstInterested_, c.interested);
    fillList(lstOffers_, c.offers);
}

// Refreshes just the two contract lists, leaving every other label as activate set it.
void BandDetailsScreen::recordChanged() { fillLists(); }

void BandDetailsScreen::showCalendar() {
    calendar_->showMonth(displayMonth(game(), month_));
}

void BandDetailsScreen::moveMonths(int months) {
    // month_ keeps the calendar's position across moves until the next activation resets it.
    month_ = addMonths(month_, months);
    showCalendar();
}

void BandDetailsScreen::btnOkClick() {
    // frmParent decides where bandDetailsBack leads; Book and Back also leave through here after
    // their own step.
    follow(bandDetailsBack(game(), frmParent));
}

void BandDetailsScreen::cmdBookClick() {
    // Acts on shownBand_, the id stored in activate, in the direction fixed there, then leaves the
    // screen the way OK does.
    bookSupportActFor(game(), subject, shownBand_, bookDirection_);
    btnOkClick();
}

void BandDetailsScreen::cmdBackClick() {
    // Back leaves tour-booking mode first and then leaves the way OK does.
    leaveTourBooking(game());
    btnOkClick();
}

void BandDetailsScreen::follow(const NextScreen& n) {
    // A NextScreen that names no screen and does not ask to go back leaves this screen showing;
    // anything else goes to the shell.
    if (n.screen == ScreenId::None && !n.goBack) return;
    shell().go(n);
}

}  // namespace vm::ui
