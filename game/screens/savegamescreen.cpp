/*
 * Builds one screen that serves both saving and loading: a list of save slots on the left, and on
 * the right a save-name box, a nine-line summary of the chosen slot, a problem line and the action
 * buttons. Activation picks the mode from saveMode() and then refills the list. The game supplies
 * every view through functions such as resetSaveScreen and chooseSaveSlot, and showView applies it
 * to the widgets. In load mode the Overwrite button loads the chosen slot. Notices from filling
 * the list and from slot actions are gathered and shown through the shell.
 */
#include "game/screens/savegamescreen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "game/screens/confirmscreen.h"
#include "ui/sidebar.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// The captions and object names pair up by index with each other and with the summary fields in
// showView, so all three must keep the same nine entries in the same order.
constexpr std::array<const char*, 9> kSummaryCaptions = {
    "Game Date :",
    "Name :",
    "Label :",
    "Cash :",
    "UK Reputation : ",
    "US Reputation : ",
    "European Reputation : ",
    "Oceanian Reputation : ",
    "Rest of the World Reputation : ",
};
constexpr std::array<const char*, 9> kSummaryNames = {
    "lblDate", "lblName", "lblLabel", "lblCash", "lblUkReputation",
    "lblUsReputation", "lblEuroReputation", "lblAusReputation", "lblGlobalReputation",
};

}  // namespace

SaveGameScreen::SaveGameScreen(Shell& shell) : Screen(shell, ScreenId::frmSaveGame) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 18, 24, 18);
    lay->setSpacing(12);
    lblTitle_ = titleLabel("Save Game", this);
    lay->addWidget(lblTitle_);

    auto* body = new QHBoxLayout;
    body->setSpacing(24);
    lstSaves_ = new QListWidget(this);
    lstSaves_->setObjectName("lstSaves");
    lstSaves_->setMinimumWidth(300);
    lstSaves_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSaves_->setSpacing(3);
    QFont lf = lstSaves_->font();
    lf.setPointSizeF(lf.pointSizeF() * 1.1);
    lstSaves_->setFont(lf);
    body->addWidget(lstSaves_, 3);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    auto* nameRow = new QHBoxLayout;
    lblSaveName_ = plainLabel("Save Name :", this);
    lblSaveName_->setObjectName("lblSaveName");
    txtSaveName_ = new QLineEdit(this);
    txtSaveName_->setObjectName("txtSaveName");
    txtSaveName_->setMaxLength(32);
    nameRow->addWidget(lblSaveName_);
    nameRow->addWidget(txtSaveName_, 1);
    right->addLayout(nameRow);

    auto* summary = new QGridLayout;
    summary->setHorizontalSpacing(10);
    summary->setVerticalSpacing(6);
    for (std::size_t i = 0; i < kSummaryCaptions.size(); ++i) {
        captions_[i] = plainLabel(kSummaryCaptions[i], this);
        captions_[i]->setObjectName(kSummaryNames[i]);
        values_[i] = plainLabel({}, this);
        // Each value label's name is its caption's name with R appended, so lblCash pairs with
        // lblCashR.
        values_[i]->setObjectName(QString(kSummaryNames[i]) + "R");
        summary->addWidget(captions_[i], static_cast<int>(i), 0, Qt::AlignRight);
        summary->addWidget(values_[i], static_cast<int>(i), 1, Qt::AlignLeft);
    }
    summary->setColumnStretch(1, 1);
    right->addLayout(summary);

    lblProblem_ = plainLabel({}, this);
    lblProblem_->setObjectName("lblProblem");
    lblProblem_->setWordWrap(true);
    lblProblem_->setStyleSheet("color: #9b2226;");
    right->addWidget(lblProblem_);
    right->addStretch(1);
    body->addLayout(right, 4);
    lay->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    cmdSave_ = new PictureButton(this);
    cmdSave_->setObjectName("cmdSave");
    cmdSave_->setPicture(game().folders, "graphics", "save.jpg", "Save");
    cmdOverwrite_ = new PictureButton(this);
    cmdOverwrite_->setObjectName("cmdOverwrite");
    cmdOverwrite_->setPicture(game().folders, "graphics", "overwrite.jpg", "Overwrite");
    cmdDelete_ = new PictureButton(this);
    cmdDelete_->setObjectName("cmdDelete");
    cmdDelete_->setPicture(game().folders, "graphics", "delete.jpg", "Delete");
    btnOk_ = new PictureButton(this);
    btnOk_->setObjectName("btnOk");
    btnOk_->setPicture(game().folders, "graphics", "ok.jpg", "OK");
    buttons->addWidget(cmdSave_);
    buttons->addWidget(cmdOverwrite_);
    buttons->addWidget(cmdDelete_);
    buttons->addStretch(1);
    buttons->addWidget(btnOk_);
    lay->addLayout(buttons);

    connect(lstSaves_, &QListWidget::currentRowChanged, this, guarded(&SaveGameScreen::slotChosen));
    connect(cmdSave_, &QPushButton::clicked, this, guarded(&SaveGameScreen::saveClicked));
    connect(cmdOverwrite_, &QPushButton::clicked, this, guarded(&SaveGameScreen::overwriteClicked));
    connect(cmdDelete_, &QPushButton::clicked, this, guarded(&SaveGameScreen::deleteClicked));
    connect(btnOk_, &QPushButton::clicked, this, guarded(&SaveGameScreen::okClicked));
    setCancelButton(btnOk_);  // OK leaves the screen
}

void SaveGameScreen::activate() {
    // Save mode uses the content area, disables the side bar and tells the game the save screen
    // was entered. Load mode covers the full area and does not touch the side bar.
    if (saveMode()) {
        if (auto* sb = sideBar(shell())) sb->enableSidebar(false);
        setArea(Area::Content);
        setWindowTitle("Save Game");
        lblTitle_->setText("Save Game");
        enterSaveScreen(game(), true);
    } else {
        setArea(Area::Full);
        setWindowTitle("Load Game");
        lblTitle_->setText("Load Game");
    }
    // The geometry is set after the area is chosen, so the screen takes that area's rectangle.
    setGeometry(shell().areaRect(static_cast<int>(area())));
    Reset();
}

void SaveGameScreen::Reset() {
    // What opening the saved games found in the game's folder and set aside.
    shell().showNotices(fill());
}

std::vector<std::string> SaveGameScreen::fill() {
    std::vector<std::string> failed;
    // filling_ stops slotChosen from reacting to the row changes that clearing and refilling the
    // list emit.
    filling_ = true;
    lstSaves_->clear();
    try {
        for (const auto& line : saveSlotLines(game())) lstSaves_->addItem(qs(line));
    } catch (const DataError& e) {
        failed.push_back(e.what());
    }
    // No row is chosen after a refill, and the reset view is shown, so the summary follows no
    // slot.
    lstSaves_->setCurrentRow(-1);
    filling_ = false;
    showView(resetSaveScreen());
    return failed;
}

// Shows or hides all nine caption and value pairs together.
void SaveGameScreen::setVisible18(bool visible) {
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        captions_[i]->setVisible(visible);
        values_[i]->setVisible(visible);
    }
}

void SaveGameScreen::showView(const SaveScreenView& v) {
    lblSaveName_->setVisible(v.saveNameVisible);
    txtSaveName_->setVisible(v.saveNameVisible);
    txtSaveName_->setText(qs(v.saveName));
    setVisible18(v.summaryVisible);
    if (v.summaryVisible) {
        const SaveSlotSummary& s = v.summary;
        // The pointers follow the order of kSummaryCaptions: date, name, label and cash, then the
        // five reputations.
        const std::array<const std::string*, 9> texts = {&s.gameDate, &s.playerName, &s.labelName, &s.cash,
                                                         &s.reputation[0], &s.reputation[1], &s.reputation[2],
                                                         &s.reputation[3], &s.reputation[4]};
        for (std::size_t i = 0; i < texts.size(); ++i) values_[i]->setText(qs(*texts[i]));
    }
    cmdSave_->setVisible(v.saveVisible);
    // An empty picture name keeps the button's current picture, and the caption is Load only for
    // load.jpg.
    if (!v.overwritePicture.empty())
        cmdOverwrite_->setPicture(game().folders, "graphics", v.overwritePicture,
                                  v.overwritePicture == "load.jpg" ? "Load" : "Overwrite");
    cmdOverwrite_->setVisible(v.overwriteVisible);
    cmdDelete_->setVisible(v.deleteVisible);
    lblProblem_->setText(qs(v.problem));
    lblProblem_->setVisible(!v.problem.empty());
}

void SaveGameScreen::slotChosen(int row) {
    // Row -1, as set after a refill, leaves the view unchanged.
    if (filling_ || row < 0) return;
    showView(chooseSaveSlot(game(), saveMode(), row));
    // While saveInto holds notices, they are left for its single combined box.
    if (!holdNotices_) shell().showNotices();
}

void SaveGameScreen::saveInto(int slot) {
    const SlotActionResult r = saveGameIntoSlot(game(), slot, txtSaveName_->text().trimmed().toStdString());
    // Whatever the save, the list again and the slot chosen have to tell, in one box.
    std::vector<std::string> told;
    if (!r.message.empty()) told.push_back(r.message);
    // Holding notices while the list is refilled and the slot is chosen again keeps slotChosen
    // from showing a box of its own. The save message comes first, then any fill errors.
    holdNotices_ = true;
    for (std::string& m : fill()) told.push_back(std::move(m));
    // Choosing the slot again after the refill shows its new summary.
    lstSaves_->setCurrentRow(slot);
    holdNotices_ = false;
    shell().showNotices(told);
}

void SaveGameScreen::saveClicked() {
    const int slot = lstSaves_->currentRow();
    // Nothing happens when no row is chosen, as in the other slot actions.
    if (slot < 0) return;
    saveInto(slot);
}

void SaveGameScreen::overwriteClicked() {
    const int slot = lstSaves_->currentRow();
    if (slot < 0) return;
    // In save mode Overwrite saves just like Save, and in load mode it loads the slot.
    if (saveMode()) {
        saveInto(slot);
        return;
    }
    const SlotActionResult r = loadGameFromSlot(game(), slot);
    if (!r.ok) {
        shell().showNotices({r.message});
        return;
    }
    // After a successful load, this screen hides, the shell is reloaded, the last form is cleared
    // and the screen named by the result is shown.
    hide();
    shell().loadShell();
    shell().setLastForm(nullptr);
    shell().go(r.next);
    shell().showNotices();
}

void SaveGameScreen::deleteClicked() {
    const int slot = lstSaves_->currentRow();
    if (slot < 0) return;
    hide();
    // This screen hides first. The confirmation screen is then told what to confirm and which
    // slot, with the slot stored as a Byte.
    shell().changeTo(ScreenId::frmConfirm, false, [slot](Screen* s) {
        s->criteria = kConfirmDeleteSave;
        if (auto* c = qobject_cast<ConfirmScreen*>(s)) c->params.slot = static_cast<Byte>(slot);
    });
}

void SaveGameScreen::okClicked() {
    // Leaving load mode returns to the start screen with no current form. Leaving save mode asks
    // the game for the next screen and enables the side bar again.
    if (!saveMode()) {
        hide();
        shell().setCurrentForm(nullptr);
        shell().showStartScreen();
        return;
    }
    NextScreen next;
    next = leaveSaveScreen(game(), true);
    shell().go(next);
    if (auto* sb = sideBar(shell())) sb->enableSidebar(true);
}

}  // namespace vm::ui
