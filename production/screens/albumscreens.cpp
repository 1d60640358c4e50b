/*
 * Runs the player's album through four screens, each reading and writing the game's buffers
 * through production functions. Work On Album first asks yes or no, then shows the budget choice
 * on the same panel before committing the band. Album Progress keeps a browse grid and a running
 * count of marked songs, and enables Finalise from that count. Finalise Album names the disc and
 * hands its id and band to the studio chooser. Recording Progress only reports and returns to the
 * band's details.
 */
#include "production/screens/albumscreens.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/sidebar.h"
#include "production/albums.h"
#include "ui/formpage.h"
#include "production/screens/gridview.h"
#include "production/songgrid.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// Every picture button on these screens takes its image from the game's folders.
PictureButton* button(QWidget* parent, Game& g, const char* name, const char* file, const char* caption) {
    return graphicsButton(parent, g.folders, name, file, caption);
}

// Cancel, confirm and OK on these screens all end here, on the band's details screen.
void toBandDetails(Shell& shell) { shell.go(NextScreen::to(ScreenId::frmBandDetails)); }

}  // namespace

// ---- frmWorkOnAlbum ----

WorkOnAlbumScreen::WorkOnAlbumScreen(Shell& shell) : Screen(shell, ScreenId::frmWorkOnAlbum) {
    Game& g = game();
    QLabel* title = titleLabel("Work On Album", this);
    title->setObjectName("lbTitle");
    QFrame* body;
    QVBoxLayout* inner = formPage(this, title, body);
    lblText_ = formText(body, "lblText");
    inner->addWidget(lblText_);
    cmdYes_ = button(body, g, "cmdYes", "yes.jpg", "Yes");
    cmdNo_ = button(body, g, "cmdNo", "no.jpg", "No");
    inner->addLayout(formButtons({cmdYes_, cmdNo_}));

    // The budget part is built once but stays hidden until Yes; activate hides it again.
    budget_ = new QWidget(body);
    auto* b = new QVBoxLayout(budget_);
    b->setContentsMargins(0, 8, 0, 0);
    b->setSpacing(8);
    lblSetBudget_ = formText(budget_, "lblSetBudget");
    b->addWidget(lblSetBudget_);
    // Each radio button's id in the group equals its option index, so checkedId is the budget
    // index itself. A QButtonGroup is exclusive by default, so one option is checked at a time.
    group_ = new QButtonGroup(this);
    auto* options = new QVBoxLayout;
    options->setContentsMargins(16, 0, 0, 0);
    options->setSpacing(4);
    for (int i = 0; i < kBudgetOptions; ++i) {
        const auto k = static_cast<std::size_t>(i);
        opt_[k] = new QRadioButton(materialBudgetCaption(i), budget_);
        opt_[k]->setObjectName(QString("optBudget%1").arg(i));
        group_->addButton(opt_[k], i);
        options->addWidget(opt_[k]);
    }
    b->addLayout(options);
    cmdConfirm_ = button(budget_, g, "cmdConfirm", "confirm.jpg", "Confirm");
    cmdCancel_ = button(budget_, g, "cmdCancel", "cancel.jpg", "Cancel");
    b->addLayout(formButtons({cmdConfirm_, cmdCancel_}));
    inner->addWidget(budget_);

    // No and Cancel both lead to cancel(), so leaving at either stage commits nothing.
    setCancelButton(cmdNo_);
    connect(cmdYes_, &QPushButton::clicked, this, guarded(&WorkOnAlbumScreen::cmdYesClick));
    connect(cmdNo_, &QPushButton::clicked, this, guarded(&WorkOnAlbumScreen::cancel));
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded(&WorkOnAlbumScreen::cmdConfirmClick));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&WorkOnAlbumScreen::cancel));
}

// Each visit starts again at the question: the text is refreshed and the budget part is hidden.
void WorkOnAlbumScreen::activate() {
    hideSidebarExtra(shell());
    lblText_->setText(qs(workOnAlbumText(game())));
    showBudget(false);
}

void WorkOnAlbumScreen::showBudget(bool on) {
    // Hidden widgets keep the panel from growing: the budget part takes no
    // room until "Yes".
    budget_->setVisible(on);
    for (QWidget* w : std::initializer_list<QWidget*>{lblSetBudget_, cmdConfirm_, cmdCancel_}) w->setVisible(on);
    for (QRadioButton* o : opt_) o->setVisible(on);
}

void WorkOnAlbumScreen::cmdYesClick() {
    lblSetBudget_->setText(qs(materialBudgetText(game())));
    // The default budget is selected again on every Yes, so a choice from an earlier visit is not
    // carried over.
    opt_[kDefaultMaterialBudget]->setChecked(true);
    showBudget(true);
}

void WorkOnAlbumScreen::cmdConfirmClick() {
    // checkedId is -1 when no button is checked; the default budget is used then.
    const int chosen = group_->checkedId();
    commitBandToAlbum(game(), static_cast<Byte>(chosen < 0 ? kDefaultMaterialBudget : chosen));
    toBandDetails(shell());
}

void WorkOnAlbumScreen::cancel() { toBandDetails(shell()); }

// ---- frmAlbumProgress ----

AlbumProgressScreen::AlbumProgressScreen(Shell& shell) : Screen(shell, ScreenId::frmAlbumProgress) {
    Game& g = game();
    auto* lay = screenLayout(this);
    QLabel* title = titleLabel("Album Progress", this);
    title->setObjectName("lblTitle");
    lay->addWidget(title);
    lblText_ = formText(this, "lblText");
    lay->addWidget(lblText_);
    QLabel* hint = plainLabel("Click a song to add it to the album or take it off again: an album holds 10 to 15 songs.",
                              this);
    hint->setObjectName("lblHint");
    hint->setWordWrap(true);
    hint->setStyleSheet("color: #55606b;");
    lay->addWidget(hint);
    flxSongs_ = new Grid({}, this);
    flxSongs_->setObjectName("flxSongs");
    lay->addWidget(flxSongs_, 1);
    cmdFinalise_ = button(this, g, "cmdFinalise", "finalise.jpg", "Finalise");
    cmdCancel_ = button(this, g, "cmdCancel", "cancel.jpg", "Cancel");
    lay->addLayout(formButtons({cmdFinalise_, cmdCancel_}));
    setCancelButton(cmdCancel_);
    connect(flxSongs_, &Grid::rowClicked, this, guarded(&AlbumProgressScreen::rowClicked));
    connect(flxSongs_, &Grid::headerClicked, this, guarded(&AlbumProgressScreen::headerClicked));
    connect(cmdFinalise_, &QPushButton::clicked, this, guarded(&AlbumProgressScreen::cmdFinaliseClick));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&AlbumProgressScreen::cmdCancelClick));
}

// Each visit refills the grid from the available songs and resets the count and the Finalise
// button, so marks from an earlier visit are dropped.
void AlbumProgressScreen::activate() {
    Game& g = game();
    hideSidebarExtra(shell());
    // The tracklist is finalised or cancelled here: no way out through the side bar.
    enableSidebar(shell(), false);
    cmdFinalise_->setEnabled(false);
    marked_ = 0;
    lblText_->setText(qs(albumProgressText(g)));
    grid_ = fillSongGrid(g, kSongsAvailable, kAlbumProgressSongColumns);
    showBrowseGrid(flxSongs_, grid_);
}

// The returned value is the signed change in the marked count; 0 means the click changed no mark
// and nothing is redrawn.
void AlbumProgressScreen::rowClicked(int row) {
    const int change = toggleAlbumMark(grid_, row);
    if (change == 0) return;
    marked_ += change;
    // Only the row's mark changes: the grid keeps its scroll position.
    if (QTableWidgetItem* cell = flxSongs_->item(row, 0))
        cell->setText(qs(grid_.rows[static_cast<std::size_t>(row)][0]));
    else
        flxSongs_->setRows(grid_.rows);
    checkFinalise();
}

// Sorting reorders grid_.rows and redraws the whole grid. The marks stay with their rows because
// they live in grid_.
void AlbumProgressScreen::headerClicked(int column) {
    sortSongGrid(game(), grid_, column);
    flxSongs_->setRows(grid_.rows);
}

// The call is qualified because the member of the same name hides the free function.
void AlbumProgressScreen::checkFinalise() { cmdFinalise_->setEnabled(vm::checkFinalise(marked_)); }

void AlbumProgressScreen::cmdFinaliseClick() {
    // A result of 0 leaves the player on this screen with the marks and the disabled side bar as
    // they were.
    if (finaliseAlbumTracklist(game(), markedAlbumSongs(grid_)) == 0) return;
    // The side bar stays off: booking the studio switches it on again.
    shell().changeTo(ScreenId::frmFinaliseAlbum);
}

void AlbumProgressScreen::cmdCancelClick() {
    // The side bar disabled in activate is switched back on before leaving.
    enableSidebar(shell(), true);
    toBandDetails(shell());
}

// ---- frmFinaliseAlbum ----

FinaliseAlbumScreen::FinaliseAlbumScreen(Shell& shell) : Screen(shell, ScreenId::frmFinaliseAlbum) {
    Game& g = game();
    QLabel* title = titleLabel("Finalise Album", this);
    title->setObjectName("lblTitle");
    QFrame* body;
    QVBoxLayout* inner = formPage(this, title, body);
    lblText_ = formText(body, "lblText");
    inner->addWidget(lblText_);
    auto* name = new QHBoxLayout;
    name->setSpacing(10);
    QLabel* caption = plainLabel("New Album Name : ", body);
    caption->setObjectName("lblDiscName");
    name->addWidget(caption);
    txtAlbumName_ = new QLineEdit(body);
    txtAlbumName_->setObjectName("txtAlbumName");
    // Fifty characters is the longest name the field accepts.
    txtAlbumName_->setMaxLength(50);
    txtAlbumName_->setMinimumWidth(320);
    name->addWidget(txtAlbumName_, 1);
    inner->addLayout(name);
    cmdConfirm_ = button(body, g, "cmdConfirm", "confirm.jpg", "Confirm");
    inner->addLayout(formButtons({cmdConfirm_}));
    setDefaultButton(cmdConfirm_);
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded(&FinaliseAlbumScreen::cmdConfirmClick));
    // Return in the name field confirms just as the button does.
    connect(txtAlbumName_, &QLineEdit::returnPressed, this, guarded(&FinaliseAlbumScreen::cmdConfirmClick));
}

void FinaliseAlbumScreen::activate() {
    Game& g = game();
    hideSidebarExtra(shell());
    // The suggested name is both quoted in the text and placed in the field, ready to accept or
    // edit.
    const std::string suggestion = generateAlbumName(g);
    lblText_->setText(qs(finaliseAlbumText(g, suggestion)));
    txtAlbumName_->setText(qs(suggestion));
    txtAlbumName_->setFocus();
}

void FinaliseAlbumScreen::cmdConfirmClick() {
    // An empty refusal means the name was accepted. Otherwise the refusal is shown and the field
    // keeps focus for another try.
    if (const std::string refusal = nameAlbum(game(), txtAlbumName_->text().toStdString()); !refusal.empty()) {
        shell().reportError(qs(refusal));
        txtAlbumName_->setFocus();
        return;
    }
    // The disc and band ids are copied before the screen changes, so the setup callback does not
    // depend on the disc buffer later.
    const FlowSubject album{game().buf.disc.id, game().buf.disc.bandId};
    shell().changeTo(ScreenId::frmChooseStudio, false, [album](Screen* s) {
        s->criteria = 0;  // a recording studio
        s->subject = album;
    });
}

// ---- frmRecordingProgress ----

RecordingProgressScreen::RecordingProgressScreen(Shell& shell) : Screen(shell, ScreenId::frmRecordingProgress) {
    Game& g = game();
    // The title starts empty; activate sets it from the game each time.
    lblTitle_ = titleLabel({}, this);
    lblTitle_->setObjectName("lblTitle");
    QFrame* body;
    QVBoxLayout* inner = formPage(this, lblTitle_, body);
    lblText_ = formText(body, "lblText");
    inner->addWidget(lblText_);
    cmdOk_ = button(body, g, "cmdOk", "ok.jpg", "OK");
    inner->addLayout(formButtons({cmdOk_}));
    setDefaultButton(cmdOk_);
    connect(cmdOk_, &QPushButton::clicked, this, guarded(&RecordingProgressScreen::cmdOkClick));
}

void RecordingProgressScreen::activate() {
    Game& g = game();
    hideSidebarExtra(shell());
    lblTitle_->setText(qs(recordingProgressTitle(g)));
    lblText_->setText(qs(recordingProgressText(g)));
}

void RecordingProgressScreen::cmdOkClick() { toBandDetails(shell()); }

}  // namespace vm::ui
