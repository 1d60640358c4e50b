/*
 * Builds and fills the two person details screens. ArtistDetailsScreen shows the artist in the
 * artist buffer as a heading above three tabs, and StaffDetailsScreen shows the staff member in
 * the staff buffer on one scrolling page. Each constructor lays out caption/value label pairs and
 * gives every value label an object name. activate() then builds a view from the game and writes
 * its texts into those labels, finding each one by name through value(). Both activate() calls
 * first set the side bar's extra picture and whether it shows, and both OK buttons leave through
 * backTo, which hides that extra again.
 */
#include "talent/screens/persondetailsscreens.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/sidebar.h"
#include "industry/achievements.h"
#include "recordstore/game.h"
#include "talent/artistdetails.h"
#include "talent/screens/detailsparts.h"
#include "talent/staffdetails.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// Gives both screens their portrait: a framed label fixed at 112 by 112 pixels, with the image
// centred and the given object name so tests and styles can reach it.
QLabel* pictureFrame(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFixedSize(112, 112);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

// Puts the record's options picture and caption on the side bar and shows or hides it. When
// sideBar(shell) gives null, nothing is changed, so a shell without a side bar still works.
void showExtra(Shell& shell, const char* picture, const QString& caption, bool visible) {
    SideBar* sb = sideBar(shell);
    if (!sb) return;
    sb->setExtraPicture(picture, caption);
    sb->setExtraVisible(visible);
}

// The way back to the screen a details screen was opened from; without one,
// the remembered screen. The side bar's options go with the record.
NextScreen backTo(ScreenId parent) {
    // ScreenId::None picks NextScreen::back(). Any other id goes straight to that screen.
    NextScreen n = parent == ScreenId::None ? NextScreen::back() : NextScreen::to(parent);
    // Without this flag, the options picture that showExtra put up in activate() would stay on the
    // side bar after the details screen is left.
    n.hideExtra = true;
    return n;
}

}  // namespace

// ---- artist ----------------------------------------------------------------------

ArtistDetailsScreen::ArtistDetailsScreen(Shell& shell) : Screen(shell, ScreenId::frmArtistDetails) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->setSpacing(10);

    // scrollingPage sets head to the inner widget and returns the page that holds it. Layouts and
    // children go on head, and the page goes into the outer layout.
    QWidget* head = nullptr;
    QWidget* headPage = scrollingPage(head);
    // With a Maximum vertical policy the heading never grows past its natural height, so the spare
    // height goes to the tabs, which are added with stretch 1.
    headPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* top = new QHBoxLayout(head);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(14);
    picArtistPic_ = pictureFrame(head, "picArtistPic");
    top->addWidget(picArtistPic_, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    lblArtistName_ = titleLabel({}, head);
    lblArtistName_->setObjectName("lblArtistName");
    right->addWidget(lblArtistName_);
    Pairs facts(head);
    const std::pair<const char*, const char*> left[] = {
        {"DOB : ", "lblDOBR"}, {"Gender : ", "lblGenderR"}, {"Birthplace : ", "lblBirthplaceR"}, {"Style : ", "lblStyleR"}};
    const std::pair<const char*, const char*> rightPairs[] = {
        {"Look : ", "lblLookR"}, {"Job : ", "lblJobR"}, {"Age : ", "lblAgeR"}, {"Band : ", "lblBandR"}};
    // Four rows with two pairs each: the left facts go in Pairs column 0 and the right facts in
    // column 1, so row 0 holds DOB beside Look and row 3 holds Style beside Band.
    for (int r = 0; r < 4; ++r) {
        facts.add(r, 0, left[r].first, left[r].second);
        facts.add(r, 1, rightPairs[r].first, rightPairs[r].second);
    }
    // A minimum width on grid column 1 keeps the left values from squeezing the right captions.
    // The stretch on column 4 takes all the spare width, so the pairs stay packed to the left.
    facts.layout()->setColumnMinimumWidth(1, 200);
    facts.layout()->setColumnStretch(4, 1);
    right->addLayout(facts.layout());
    top->addLayout(right, 1);
    lay->addWidget(headPage);

    tabArtist_ = new QTabWidget(this);
    tabArtist_->setObjectName("tabArtist");

    QWidget* overview = nullptr;
    QWidget* overviewPage = scrollingPage(overview);
    overview->setObjectName("frmOverview");
    Pairs stats(overview);
    const std::pair<const char*, const char*> personal[] = {
        {"Morale : ", "lblMoraleR"},       {"Energy : ", "lblEnergyR"},     {"Songwriter : ", "lblSongwriterR"},
        {"Angst : ", "lblAngstR"},         {"Attitude : ", "lblAttitudeR"}, {"Live : ", "lblLiveR"},
        {"Visual Appeal : ", "lblVisualR"}, {"Dancing : ", "lblDancingR"},  {"Flair : ", "lblFlairR"},
        {"Controversy : ", "lblControversyR"}, {"Charisma : ", "lblCharismaR"}, {"Ability : ", "lblAbilityR"},
    };
    const std::pair<const char*, const char*> reps[] = {
        {"UK Reputation : ", "lblUkReputationR"},       {"US Reputation : ", "lblUsReputationR"},
        {"European Reputation : ", "lblEuroReputationR"}, {"Oceanic Reputation : ", "lblAusReputationR"},
        {"Rest of the World Reputation : ", "lblGlobalReputationR"},
    };
    // The twelve personal pairs fill rows 0-11 of column 0. r is then reset so the five
    // reputations fill rows 0-4 of column 1 beside them.
    int r = 0;
    for (const auto& [caption, name] : personal) stats.add(r++, 0, caption, name);
    r = 0;
    for (const auto& [caption, name] : reps) stats.add(r++, 1, caption, name);
    stats.layout()->setColumnMinimumWidth(1, 210);
    stats.layout()->setColumnStretch(4, 1);
    // Row 12, the first row after the last personal pair, takes the spare height so the pairs stay
    // at the top of the tab.
    stats.layout()->setRowStretch(12, 1);
    auto* ol = new QVBoxLayout(overview);
    ol->setContentsMargins(18, 14, 18, 14);
    ol->addLayout(stats.layout());
    tabArtist_->addTab(overviewPage, "Overview");

    QWidget* contract = nullptr;
    QWidget* contractPage = scrollingPage(contract);
    contract->setObjectName("frmContract");
    auto* cl = new QVBoxLayout(contract);
    cl->setContentsMargins(18, 14, 18, 14);
    cl->setSpacing(8);
    cl->addWidget(heading("Feelings :-", contract, "lblFeelings"));
    lstFeelings_ = new QListWidget(contract);
    lstFeelings_->setObjectName("lstFeelings");
    lstFeelings_->setMinimumHeight(90);
    lstFeelings_->setMaximumHeight(140);
    // The feelings list is for reading only: it takes neither selection nor focus. Its height is
    // kept between 90 and 140 pixels.
    lstFeelings_->setSelectionMode(QAbstractItemView::NoSelection);
    lstFeelings_->setFocusPolicy(Qt::NoFocus);
    cl->addWidget(lstFeelings_);
    Pairs money(contract);
    money.add(0, 0, "Career Earnings : ", "lblEarningsR");
    money.add(1, 0, "Share Of Total Income : ", "lblShareR");
    money.add(2, 0, "Songwriter Royalty : ", "lblSongwriterRoyaltyR");
    money.add(3, 0, "Share of Band's Royalty : ", "lblRoyaltyR");
    money.layout()->setColumnStretch(2, 1);
    cl->addLayout(money.layout());
    cl->addStretch(1);
    tabArtist_->addTab(contractPage, "Contract/Future");

    // The History tab is not in a scrolling page; the achievements grid fills it and needs no
    // outer scrolling.
    auto* history = new QWidget;
    history->setObjectName("frmHistory");
    auto* hl = new QVBoxLayout(history);
    hl->setContentsMargins(8, 8, 8, 8);
    // The grid starts with no rows. activate() gives it the artist's achievements.
    flxAchievements_ = new Grid({}, history);
    flxAchievements_->setObjectName("flxAchievements");
    hl->addWidget(flxAchievements_);
    tabArtist_->addTab(history, "History");
    lay->addWidget(tabArtist_, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnOk_ = graphicButton(this, game(), "btnOk", "ok.jpg", "OK");
    bottom->addWidget(btnOk_);
    lay->addLayout(bottom);

    connect(btnOk_, &QPushButton::clicked, this, guarded(&ArtistDetailsScreen::btnOkClick));
    // A header click sorts achievements_, the grid loaded at the last activation, by that column
    // and pushes the sorted rows back into the widget. Sorting on its own would not change what is
    // shown.
    connect(flxAchievements_, &Grid::headerClicked, this, guarded([this](int index) {
        sortAchievementGrid(game(), achievements_, index);
        flxAchievements_->setRows(achievements_.rows);
    }));
}

// Looks among the screen's descendants for a QLabel with this object name and gives null when none
// matches. So each name in activate()'s tables must match one used in the constructor.
QLabel* ArtistDetailsScreen::value(const char* name) const { return findChild<QLabel*>(name); }

void ArtistDetailsScreen::activate() {
    const ArtistDetailsView v = artistDetailsView(game());
    // Another label's artist has no options: the button goes.
    showExtra(shell(), "artistoptions.jpg", "Artist Options", v.options);
    // The achievements are rebuilt on every activation, so a grid sorted for one artist does not
    // carry over to the next.
    achievements_ = fillAchievementGrid(game(), kAchievementArtist);
    // The tab goes back to Overview only when the artist id differs from the one shown last.
    // Reopening the same artist keeps the tab the player left open. shownArtist_ starts at 0, so
    // the first artist with a non-zero id always opens on Overview.
    if (game().buf.artist.id != shownArtist_) {
        shownArtist_ = game().buf.artist.id;
        tabArtist_->setCurrentIndex(0);
    }
    lblArtistName_->setText(qs(v.name));
    showPicture(picArtistPic_, v.picture);
    // The table pairs object names with the view's strings. The pointers point into v, a local
    // constant that lives until activate() returns, so they stay valid through the loop below.
    const std::pair<const char*, const std::string*> texts[] = {
        {"lblDOBR", &v.dob},
        {"lblGenderR", &v.gender},
        {"lblBirthplaceR", &v.birthplace},
        {"lblStyleR", &v.style},
        {"lblLookR", &v.look},
        {"lblJobR", &v.job},
        {"lblAgeR", &v.age},
        {"lblBandR", &v.band},
        {"lblMoraleR", &v.morale},
        {"lblEnergyR", &v.energy},
        {"lblSongwriterR", &v.songwriter},
        {"lblAngstR", &v.angst},
        {"lblAttitudeR", &v.attitude},
        {"lblLiveR", &v.live},
        {"lblVisualR", &v.visual},
        {"lblDancingR", &v.dancing},
        {"lblFlairR", &v.flair},
        {"lblControversyR", &v.controversy},
        {"lblCharismaR", &v.charisma},
        {"lblAbilityR", &v.ability},
        {"lblEarningsR", &v.earnings},
        {"lblShareR", &v.share},
        {"lblSongwriterRoyaltyR", &v.songwriterRoyalty},
        {"lblRoyaltyR", &v.royalty},
    };
    for (const auto& [name, text] : texts) value(name)->setText(qs(*text));
    const char* reps[5] = {"lblUkReputationR", "lblUsReputationR", "lblEuroReputationR", "lblAusReputationR",
                           "lblGlobalReputationR"};
    // Indexes 0-4 of the view's reputation follow the label order UK, US, Europe, Oceania, rest of
    // the world, matching the captions built in the constructor.
    for (std::size_t t = 0; t < 5; ++t) value(reps[t])->setText(qs(v.reputation[t]));
    // The list is cleared first so feelings of the artist shown before do not remain above the new
    // ones.
    lstFeelings_->clear();
    for (const auto& f : v.feelings) lstFeelings_->addItem(qs(f));
    flxAchievements_->setBrowseGrid(achievements_);
}

// frmParent is the screen this one was opened from. When it is ScreenId::None, the player goes
// back to the remembered screen.
void ArtistDetailsScreen::btnOkClick() { shell().go(backTo(frmParent)); }

// ---- staff -----------------------------------------------------------------------

StaffDetailsScreen::StaffDetailsScreen(Shell& shell) : Screen(shell, ScreenId::frmStaffDetails) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->setSpacing(10);
    // Here a single scrolling page holds everything, the portrait and name included, and the OK
    // button stays below it.
    QWidget* content = nullptr;
    QWidget* contentPage = scrollingPage(content);
    auto* cl = new QVBoxLayout(content);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(14);
    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    picStaffPic_ = pictureFrame(content, "picStaffPic");
    top->addWidget(picStaffPic_);
    lblStaffName_ = titleLabel({}, content);
    lblStaffName_->setObjectName("lblStaffName");
    top->addWidget(lblStaffName_, 1);
    cl->addLayout(top);

    Pairs pairs(content);
    const std::pair<const char*, const char*> person[] = {
        {"DOB : ", "lblDOBR"},       {"Age : ", "lblAgeR"},       {"Gender : ", "lblGenderR"},
        {"Nationality : ", "lblNationalityR"}, {"Style : ", "lblStyleR"}, {"Label : ", "lblLabelR"},
        {"Job : ", "lblJobR"},       {"Contract Expiry : ", "lblContractExpiryR"}, {"Wage : ", "lblWageR"},
        {"Ability : ", "lblAbilityR"},
    };
    const std::pair<const char*, const char*> reps[] = {
        {"UK Reputation : ", "lblUkReputationR"},       {"US Reputation : ", "lblUsReputationR"},
        {"European Reputation : ", "lblEuroReputationR"}, {"Oceanian Reputation : ", "lblAusReputationR"},
        {"Rest of the World Reputation : ", "lblGlobalReputationR"},
    };
    const std::pair<const char*, const char*> skills[] = {
        {"Financial Skills : ", "lblFinancialSkillsR"},     {"Judging Ability : ", "lblJudgingAbilityR"},
        {"Judging Potential : ", "lblJudgingPotentialR"},   {"People Skills : ", "lblPeopleSkillsR"},
        {"Press Skills : ", "lblPressSkillsR"},             {"Motivational Skills : ", "lblMotivationalSkillsR"},
        {"Pressure : ", "lblPressureR"},                    {"Determination : ", "lblDeterminationR"},
        {"Loyalty : ", "lblLoyaltyR"},
    };
    // The person pairs take rows 0-9 of column 0 and the reputations rows 0-4 of column 1, which
    // leaves r at 5. Row 5 becomes a 10-pixel gap and r moves to 6, so the nine skills take rows
    // 6-14 of column 1.
    int r = 0;
    for (const auto& [caption, name] : person) pairs.add(r++, 0, caption, name);
    r = 0;
    for (const auto& [caption, name] : reps) pairs.add(r++, 1, caption, name);
    pairs.layout()->setRowMinimumHeight(r++, 10);  // the skills below the reputations
    for (const auto& [caption, name] : skills) pairs.add(r++, 1, caption, name);
    pairs.layout()->setColumnMinimumWidth(1, 170);
    pairs.layout()->setColumnStretch(4, 1);
    cl->addLayout(pairs.layout());
    cl->addStretch(1);
    lay->addWidget(contentPage, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnOk_ = graphicButton(this, game(), "btnOk", "ok.jpg", "OK");
    bottom->addWidget(btnOk_);
    lay->addLayout(bottom);
    connect(btnOk_, &QPushButton::clicked, this, guarded(&StaffDetailsScreen::btnOkClick));
}

QLabel* StaffDetailsScreen::value(const char* name) const { return findChild<QLabel*>(name); }

void StaffDetailsScreen::activate() {
    const StaffDetailsView v = staffDetailsView(game());
    // The player's own record has no option menu: no options button for it.
    showExtra(shell(), "staffoptions.jpg", "Staff Options", !v.ownRecord);
    lblStaffName_->setText(qs(v.name));
    showPicture(picStaffPic_, v.picture);
    const std::pair<const char*, const std::string*> texts[] = {
        {"lblDOBR", &v.dob},           {"lblAgeR", &v.age},       {"lblGenderR", &v.gender},
        {"lblNationalityR", &v.nationality}, {"lblStyleR", &v.style}, {"lblLabelR", &v.label},
        {"lblJobR", &v.job},           {"lblContractExpiryR", &v.contractExpiry}, {"lblWageR", &v.wage},
        {"lblAbilityR", &v.ability},
    };
    for (const auto& [name, text] : texts) value(name)->setText(qs(*text));
    const char* reps[5] = {"lblUkReputationR", "lblUsReputationR", "lblEuroReputationR", "lblAusReputationR",
                           "lblGlobalReputationR"};
    // v.reputation and v.skills are read by position, so the order of these name arrays must
    // follow the view's order: five reputations, then nine skills.
    for (std::size_t t = 0; t < 5; ++t) value(reps[t])->setText(qs(v.reputation[t]));
    const char* skills[9] = {"lblFinancialSkillsR", "lblJudgingAbilityR",   "lblJudgingPotentialR",
                             "lblPeopleSkillsR",    "lblPressSkillsR",      "lblMotivationalSkillsR",
                             "lblPressureR",        "lblDeterminationR",    "lblLoyaltyR"};
    for (std::size_t k = 0; k < 9; ++k) value(skills[k])->setText(qs(v.skills[k]));
}

// The staff screen always passes ScreenId::None, so OK returns to the remembered screen, unlike
// the artist screen, which honours frmParent.
void StaffDetailsScreen::btnOkClick() { shell().go(backTo(ScreenId::None)); }

}  // namespace vm::ui
