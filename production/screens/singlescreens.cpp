/*
 * Runs the single-release flow. Two radio-button screens ask which material to pick songs from,
 * and a browse screen lists songs for that choice. The two material screens share
 * SingleMaterialScreen, which shows the options and reads the checked one. After a core confirm or
 * cancel returns a step, it writes the browse screen's search fields and moves on. The browse
 * screen rebuilds its grid from those fields on each activation, sorts the grid on header clicks,
 * and lets the core pick the next screen from a clicked row.
 */
#include "production/screens/singlescreens.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/sidebar.h"
#include "ui/formpage.h"
#include "production/screens/gridview.h"
#include "production/songgrid.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// The side bar as the step wants it, then the next screen.
void followStep(Shell& shell, const SingleStep& step) {
    // Keep leaves the side bar alone; otherwise it is enabled for On and disabled for any other
    // value.
    if (step.sidebar != SingleStep::SideBar::Keep) enableSidebar(shell, step.sidebar == SingleStep::SideBar::On);
    shell.go(step.next);
}

}  // namespace

// ---- the material question ----

SingleMaterialScreen::SingleMaterialScreen(Shell& shell, ScreenId id, const char* title, const char* text,
                                           std::initializer_list<const char*> options)
    : Screen(shell, id) {
    QFrame* body;
    // The panel is capped at 640 wide, narrower than the 760 default.
    QVBoxLayout* inner = formPage(this, title, body, 640);
    inner->addWidget(formText(body, "lblText", text));
    group_ = new QButtonGroup(this);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(12, 4, 0, 4);
    column->setSpacing(8);
    // i is both the button's id in the group and its name suffix, so selectedOption returns the
    // caption's position; the third caption gets id 2.
    int i = 0;
    for (const char* caption : options) {
        auto* opt = new QRadioButton(caption, body);
        opt->setObjectName(QString("optMaterial%1").arg(i));
        group_->addButton(opt, i++);
        column->addWidget(opt);
        options_.push_back(opt);
    }
    inner->addLayout(column);
    cmdConfirm_ = graphicsButton(body, game().folders, "cmdConfirm", "confirm.jpg", "Confirm");
    cmdCancel_ = graphicsButton(body, game().folders, "cmdCancel", "cancel.jpg", "Cancel");
    inner->addLayout(formButtons({cmdConfirm_, cmdCancel_}));
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded([this] { cmdConfirmClick(); }));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded([this] { cmdCancelClick(); }));
    setDefaultButton(cmdConfirm_);
    setCancelButton(cmdCancel_);
}

// Copies the loaded material, shows or hides the album option as albumShown says, then checks
// m.selected.
void SingleMaterialScreen::showMaterial(const SingleMaterial& m, int albumOption) {
    hideSidebarExtra(shell());
    material_ = m;
    // albumOption is the index of the album caption: 0 for a single's Latest Album, 1 for the
    // B-sides' Last Album.
    optMaterial(albumOption)->setVisible(m.albumShown);
    // A hidden option cannot stay the chosen one.
    optMaterial(m.selected)->setChecked(true);
}

// checkedId gives -1 when no option is checked.
int SingleMaterialScreen::selectedOption() const { return group_->checkedId(); }

// Starts from the browse screen's current fields if the shell has that screen, or from default
// fields if not.
SongBrowseFields SingleMaterialScreen::browseFields() {
    auto* b = shell().screenAs<SongBrowseScreen>(ScreenId::frmSongBrowse);
    return b ? b->fields() : SongBrowseFields{};
}

// Writes the fields, possibly changed by the core call, back to the browse screen before moving,
// so its activate loads with them.
void SingleMaterialScreen::follow(const SingleStep& step, const SongBrowseFields& browse) {
    if (auto* b = shell().screenAs<SongBrowseScreen>(ScreenId::frmSongBrowse)) b->setFields(browse);
    followStep(shell(), step);
}

// ---- frmReleaseSingle ----

ReleaseSingleScreen::ReleaseSingleScreen(Shell& shell)
    : SingleMaterialScreen(shell, ScreenId::frmReleaseSingle, "Release A Single",
                           "Which material would you like to choose from? :-", {"Latest Album", "All Unreleased"}) {}

void ReleaseSingleScreen::activate() { showMaterial(loadReleaseSingle(game()), 0); }

void ReleaseSingleScreen::cmdConfirmClick() {
    SongBrowseFields browse = browseFields();
    const SingleStep step = confirmReleaseSingle(game(), material_, selectedOption(), browse);
    follow(step, browse);
}

// Only goes where cancelReleaseSingle says; no browse fields or side bar change here.
void ReleaseSingleScreen::cmdCancelClick() { shell().go(cancelReleaseSingle()); }

// ---- frmChooseBSides ----

ChooseBSidesScreen::ChooseBSidesScreen(Shell& shell)
    : SingleMaterialScreen(shell, ScreenId::frmChooseBSides, "Choose B Sides",
                           "You must now choose 2 B-Sides for the single, do you want to view recent unreleased "
                           "material, unreleased tracks from the latest album or all unreleased material? :-",
                           {"Recent Unreleased", "Last Album", "Full List"}) {}

void ChooseBSidesScreen::activate() { showMaterial(loadChooseBSides(game()), 1); }

void ChooseBSidesScreen::cmdConfirmClick() {
    SongBrowseFields browse = browseFields();
    const SingleStep step = confirmChooseBSides(game(), material_, selectedOption(), browse);
    follow(step, browse);
}

// Unlike the single's cancel, this one goes through the core with the browse fields and may change
// the side bar.
void ChooseBSidesScreen::cmdCancelClick() {
    SongBrowseFields browse = browseFields();
    const SingleStep step = cancelChooseBSides(game(), browse);
    follow(step, browse);
}

// ---- frmSongBrowse ----

SongBrowseScreen::SongBrowseScreen(Shell& shell) : Screen(shell, ScreenId::frmSongBrowse) {
    auto* lay = screenLayout(this);
    auto* top = new QHBoxLayout;
    QLabel* title = titleLabel("Choose A Song", this);
    title->setObjectName("lbTitle");
    top->addWidget(title);
    top->addStretch(1);
    cmdCancel_ = graphicsButton(this, game().folders, "cmdCancel", "cancel.jpg", "Cancel");
    top->addWidget(cmdCancel_);
    lay->addLayout(top);
    lblEmpty_ = plainLabel("There are no songs to choose from here.", this);
    lblEmpty_->setObjectName("lblEmpty");
    lay->addWidget(lblEmpty_);
    flxSongs_ = new Grid({}, this);
    flxSongs_->setObjectName("flxSongs");
    lay->addWidget(flxSongs_, 1);
    connect(flxSongs_, &Grid::headerClicked, this, guarded(&SongBrowseScreen::headerClicked));
    connect(flxSongs_, &Grid::rowClicked, this, guarded(&SongBrowseScreen::rowClicked));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&SongBrowseScreen::cmdCancelClick));
    setCancelButton(cmdCancel_);
}

SongBrowseFields SongBrowseScreen::fields() const {
    // criteria is narrowed to a Byte here.
    return {static_cast<Byte>(criteria), releaseCriteria, loc};
}

void SongBrowseScreen::setFields(const SongBrowseFields& f) {
    criteria = f.criteria;
    releaseCriteria = f.releaseCriteria;
    loc = f.loc;
}

// A DataError leaves an empty grid and reports its message, so the screen still shows, with the
// empty-state label visible.
void SongBrowseScreen::activate() {
    hideSidebarExtra(shell());
    try {
        grid_ = loadSongBrowse(game(), fields());
    } catch (const DataError& e) {
        grid_ = BrowseGrid{};
        shell().reportError(qs(e.what()));
    }
    showBrowseGrid(flxSongs_, grid_);
    lblEmpty_->setVisible(grid_.rows.empty());
}

// Sorts grid_ in place so later row clicks index the sorted order, then replaces only the rows
// shown.
void SongBrowseScreen::headerClicked(int column) {
    sortSongGrid(game(), grid_, column);
    flxSongs_->setRows(grid_.rows);
}

// row indexes grid_ in its current sorted order.
void SongBrowseScreen::rowClicked(int row) { shell().go(songBrowseRowClicked(game(), grid_, row, fields())); }

void SongBrowseScreen::cmdCancelClick() {
    followStep(shell(), cancelSongBrowse(game(), fields()));
}

}  // namespace vm::ui
