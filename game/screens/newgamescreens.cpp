/*
 * Runs the new-game set-up. NewGameScreen takes the player's details and then, by the label
 * choice, hands on to NewLabelScreen or ExistingLabelScreen, both built on LabelSetUpScreen. The
 * set-up screens are hidden rather than closed while moving between them, because a label screen
 * reads the player's details back from the still-open NewGameScreen when the game starts. A label
 * screen's OK checks its choice, shows the loading screen and arms a single-shot timer whose
 * timeout runs startGame. startGame passes the real start call to finishStart, which shows a
 * returned problem on the form, reports an exception and quits, or closes the new-game screen and
 * opens label details.
 */
#include "game/screens/newgamescreens.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "game/labeldetails.h"
#include "ui/loading.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/lists.h"
#include "recordstore/text.h"
#include "talent/bandbrowse.h"
#include "ui/formpage.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// QString::fromStdString and toStdString treat the std::string side as UTF-8, which is why
// loadStep converts the country texts with cp1252ToUtf8 before they reach a box.
QString qstr(const std::string& s) { return QString::fromStdString(s); }
std::string text(const QString& s) { return s.toStdString(); }
std::string text(const QComboBox* c) { return c->currentText().toStdString(); }

QComboBox* combo(QWidget* parent, const char* name, bool editable, int width = 0) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    // With NoInsert, text typed into an editable box never becomes a list entry, so the list stays
    // exactly what fill put there.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(16);
    if (width > 0) c->setMinimumWidth(width);
    return c;
}

void fill(QComboBox* c, const std::vector<std::string>& items) {
    // The blocker stops the box's signals while it is cleared and refilled, so handlers such as
    // fillDayList are not run part-way; it lifts when the function returns.
    const QSignalBlocker block(c);
    c->clear();
    for (const auto& i : items) c->addItem(qstr(i));
}

// Puts a text in a box: the list entry when there is one, else as typed.
void setBoxText(QComboBox* c, const QString& t) {
    const QSignalBlocker block(c);
    // findText matches the whole text exactly. When a non-editable box has no match, the current
    // entry is left as it was.
    const int i = c->findText(t);
    if (i >= 0) c->setCurrentIndex(i);
    else if (c->isEditable()) c->setEditText(t);
}

// The form's message, with room for a line before there is one.
QLabel* messageLabel(QWidget* parent) {
    QLabel* l = formMessage(parent);
    l->setMinimumHeight(36);
    return l;
}

// A panel of fixed width centred in a full-area screen, headed by its title
// (the screen's window title too); `inner` is the panel's column.
QFrame* centredPanel(QWidget* screen, QVBoxLayout*& inner, int width, const char* title) {
    screen->setWindowTitle(title);
    auto* outer = new QVBoxLayout(screen);
    outer->setContentsMargins(24, 24, 24, 24);
    auto* panel = formPanel(screen);
    panel->setFixedWidth(width);
    inner = new QVBoxLayout(panel);
    inner->setContentsMargins(28, 20, 28, 20);
    inner->setSpacing(12);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(panel);
    row->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(2);
    QLabel* heading = titleLabel(title, panel);
    heading->setObjectName("lblTitle");
    inner->addWidget(heading);
    return panel;
}

// The label-and-field form of the set-up panels.
QFormLayout* setUpForm() {
    // Returned without a parent; adding it to a layout gives that layout ownership.
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(10);
    return form;
}

QHBoxLayout* buttonRow(PictureButton* ok, PictureButton* cancel) {
    auto* row = new QHBoxLayout;
    // The leading stretch pushes OK and Cancel to the right edge of the row.
    row->addStretch(1);
    row->addWidget(ok);
    row->addSpacing(12);
    row->addWidget(cancel);
    return row;
}

PictureButton* pictureButton(QWidget* parent, Game& g, const QString& name, const char* file, const char* caption) {
    return graphicsButton(parent, g.folders, name, file, caption);
}

}  // namespace

// ---- the player's details ----------------------------------------------------

NewGameScreen::NewGameScreen(Shell& shell) : Screen(shell, ScreenId::frmStartNewGame, Area::Full) {
    setAutoFillBackground(true);
    QVBoxLayout* lay = nullptr;
    QWidget* panel = centredPanel(this, lay, 560, "Start New Game");

    auto* form = setUpForm();
    txtName_ = new QLineEdit(panel);
    txtName_->setObjectName("txtName");
    txtName_->setMaxLength(64);
    txtSurname_ = new QLineEdit(panel);
    txtSurname_->setObjectName("txtSurname");
    txtSurname_->setMaxLength(64);
    form->addRow(plainLabel("Forename :", panel), txtName_);
    form->addRow(plainLabel("Surname :", panel), txtSurname_);

    // Button ids match the array index, and details() reads index 1 as gender 1, so Male is 0 and
    // Female is 1.
    auto* genders = new QButtonGroup(this);
    auto* genderRow = new QHBoxLayout;
    const char* genderCaptions[2] = {"Male", "Female"};
    for (int i = 0; i < 2; ++i) {
        optGender_[i] = new QRadioButton(genderCaptions[i], panel);
        optGender_[i]->setObjectName(QString("optGender%1").arg(i));
        genders->addButton(optGender_[i], i);
        genderRow->addWidget(optGender_[i]);
    }
    genderRow->addStretch(1);
    form->addRow(plainLabel("Gender :", panel), genderRow);

    // Day and year are editable so a value can be typed in, while month is a fixed list, so its
    // index always maps to a month from 1 to 12.
    cmbDay_ = combo(panel, "cmbDay", true, 64);
    cmbMonth_ = combo(panel, "cmbMonth", false, 130);
    cmbYear_ = combo(panel, "cmbYear", true, 84);
    auto* dob = new QHBoxLayout;
    dob->addWidget(cmbDay_);
    dob->addWidget(plainLabel("/", panel));
    dob->addWidget(cmbMonth_);
    dob->addWidget(plainLabel("/", panel));
    dob->addWidget(cmbYear_);
    dob->addStretch(1);
    form->addRow(plainLabel("Date Of Birth :", panel), dob);

    cmbNationality_ = combo(panel, "cmbNationality", true, 240);
    form->addRow(plainLabel("Nationality :", panel), cmbNationality_);
    lay->addLayout(form);

    auto* fra = new QGroupBox("Create A New Label?", panel);
    fra->setObjectName("fraNewLabel");
    auto* fraLay = new QHBoxLayout(fra);
    auto* choices = new QButtonGroup(this);
    const char* labelCaptions[2] = {"Create A New Label", "Manage Existing Label"};
    for (int i = 0; i < 2; ++i) {
        // Index 0 means a new label; details() and showDetails both read the choice through
        // optCreateNew_[0].
        optCreateNew_[i] = new QRadioButton(labelCaptions[i], fra);
        optCreateNew_[i]->setObjectName(QString("optCreateNew%1").arg(i));
        choices->addButton(optCreateNew_[i], i);
        fraLay->addWidget(optCreateNew_[i]);
    }
    lay->addWidget(fra);

    lblMessage_ = messageLabel(panel);
    lay->addWidget(lblMessage_);
    cmdOk_ = pictureButton(panel, game(), "cmdOk", "ok.jpg", "OK");
    cmdCancel_ = pictureButton(panel, game(), "cmdCancel", "cancel.jpg", "Cancel");
    setDefaultButton(cmdOk_);
    setCancelButton(cmdCancel_);
    clearOnEdit(lblMessage_, panel);
    lay->addLayout(buttonRow(cmdOk_, cmdCancel_));

    optGender_[0]->setChecked(true);
    optCreateNew_[0]->setChecked(true);
    // The years and months are added before the connections below, so filling them does not run
    // fillDayList during construction. The day box stays empty until showDetails fills it.
    for (int y = kFirstBirthYear; y <= kLastBirthYear; ++y) cmbYear_->addItem(QString::number(y));
    for (int m = 1; m <= 12; ++m) cmbMonth_->addItem(qstr(std::string(monthName(m))));

    // The days depend on both the month and the year text, so a change to either, including typing
    // in the year box, rebuilds the day list.
    connect(cmbMonth_, &QComboBox::currentIndexChanged, this, guarded([this] { fillDayList(); }));
    connect(cmbYear_, &QComboBox::currentTextChanged, this, guarded([this] { fillDayList(); }));
    connect(cmdOk_, &QPushButton::clicked, this, guarded(&NewGameScreen::cmdOkClick));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&NewGameScreen::cmdCancelClick));
}

// Rebuilds the days for the chosen month and year while keeping the chosen day. The typed text and
// index are read first because clear() wipes both. The same index is kept if it still holds the
// same text; otherwise the text is looked up; otherwise a lost index goes to keptDayPosition. For
// example, 31 at index 30 moved to a 30-day month is not found, so it becomes keptDayPosition(30,
// 30). Text that was never in the list is put back as typed.
void NewGameScreen::fillDayList() {
    const QSignalBlocker block(cmbDay_);
    const QString typed = cmbDay_->currentText();
    const int pos = cmbDay_->currentIndex();
    const auto days = dayList(cmbMonth_->currentIndex() + 1, text(cmbYear_));
    cmbDay_->clear();
    for (const auto& d : days) cmbDay_->addItem(qstr(d));
    if (pos >= 0 && cmbDay_->findText(typed) == pos) {
        cmbDay_->setCurrentIndex(pos);
    } else if (const int i = cmbDay_->findText(typed); i >= 0) {
        cmbDay_->setCurrentIndex(i);
    } else if (pos >= 0) {
        // The day is past the end of the new month: its last day.
        cmbDay_->setCurrentIndex(keptDayPosition(pos, static_cast<int>(days.size())));
    } else {
        cmbDay_->setEditText(typed);
    }
}

// Any gender other than 1 shows as Male.
void NewGameScreen::showDetails(const PlayerDetails& d) {
    txtName_->setText(qstr(d.forename));
    txtSurname_->setText(qstr(d.surname));
    optGender_[d.gender == 1 ? 1 : 0]->setChecked(true);
    {
        // The month and year are set with their signals blocked, so fillDayList runs once below,
        // after both are in place. The day is set only after that, because the rebuild would
        // otherwise clear it.
        const QSignalBlocker b1(cmbMonth_), b2(cmbYear_);
        // An out-of-range month is clamped: 0 becomes January and 13 becomes December.
        cmbMonth_->setCurrentIndex(std::clamp(d.month, 1, 12) - 1);
        setBoxText(cmbYear_, qstr(d.year));
    }
    fillDayList();
    setBoxText(cmbDay_, qstr(d.day));
    setBoxText(cmbNationality_, qstr(d.nationality));
    optCreateNew_[d.createNewLabel ? 0 : 1]->setChecked(true);
}

void NewGameScreen::loadStep() {
    Game& g = game();
    try {
        // The new game is opened first, and the lists below are read from it.
        openNewGame(g);
        ItemList list;
        fillCountryList(g, 1, "", list);
        std::vector<std::string> words;
        for (const auto& i : list) words.push_back(cp1252ToUtf8(i.text));
        // std::unique drops only adjacent repeats, so sorting has to come first. For example,
        // {France, Chad, France} becomes {Chad, France, France} and then {Chad, France}.
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        fill(cmbNationality_, words);
        showDetails(rememberedPlayerDetails(g));
    } catch (const std::exception& e) {
        shell().reportError(qstr(e.what()));
        // Nothing to play on: back to the start screen, leaving no working files.
        QTimer::singleShot(0, this, [this] { cmdCancelClick(); });
    }
}

PlayerDetails NewGameScreen::details() const {
    PlayerDetails d;
    d.forename = text(txtName_->text());
    d.surname = text(txtSurname_->text());
    d.gender = optGender_[1]->isChecked() ? 1 : 0;
    // The day and year are taken as the text in their boxes, typed or chosen, and
    // checkPlayerDetails judges them; the month is the index plus one.
    d.day = text(cmbDay_);
    d.month = cmbMonth_->currentIndex() + 1;
    d.year = text(cmbYear_);
    d.nationality = text(cmbNationality_);
    d.createNewLabel = optCreateNew_[0]->isChecked();
    return d;
}

void NewGameScreen::cmdOkClick() {
    Game& g = game();
    const PlayerDetails d = details();
    // An empty string means the details passed. Otherwise the screen stays up and shows the
    // problem.
    const std::string problem = checkPlayerDetails(g, d);
    if (!problem.empty()) {
        lblMessage_->setText(qstr(problem));
        return;
    }
    acceptPlayerDetails(g, d);
    lblMessage_->clear();
    // The screen is hidden, not closed, because the label screens read details() from it until the
    // game has started.
    hide();
    shell().changeTo(d.createNewLabel ? ScreenId::frmCreateNewLabel : ScreenId::frmManageExistingLabel);
}

void NewGameScreen::cmdCancelClick() {
    // Both label screens are closed as well, since either may have been opened before the player
    // came back here.
    cancelNewGame(game());
    shell().closeScreen(ScreenId::frmCreateNewLabel);
    shell().closeScreen(ScreenId::frmManageExistingLabel);
    shell().closeScreen(ScreenId::frmStartNewGame);
    shell().showStartScreen();
}

// ---- the label set-up screens ------------------------------------------------

LabelSetUpScreen::LabelSetUpScreen(Shell& shell, ScreenId id) : Screen(shell, id, Area::Full) {
    setAutoFillBackground(true);
    tmrStartGame_ = new QTimer(this);
    tmrStartGame_->setObjectName("tmrStartGame");
    tmrStartGame_->setSingleShot(true);
    // startGame runs from the event loop 100 ms after beginStart, not inside the OK click, so the
    // loading screen shown by beginStart is handled by the event loop before the start begins.
    tmrStartGame_->setInterval(100);
    connect(tmrStartGame_, &QTimer::timeout, this, guarded([this] { startGame(); }));
}

void LabelSetUpScreen::backToStartNewGame() {
    hide();
    shell().changeTo(ScreenId::frmStartNewGame);
}

PlayerDetails LabelSetUpScreen::playerDetails() {
    // This works only while the new-game screen is still open. finishStart closes it only after
    // the start call has run, and startGame copies the details before that. With no such screen,
    // default details are returned.
    if (auto* ng = shell().screenAs<NewGameScreen>(ScreenId::frmStartNewGame)) return ng->details();
    return {};
}

void LabelSetUpScreen::showMessage(const std::string& t) { lblMessage_->setText(qstr(t)); }

void LabelSetUpScreen::beginStart() {
    lblMessage_->clear();
    // The loading screen is optional; without one, the timer still starts the game.
    if (auto* loading = shell().screenAs<LoadingScreen>(ScreenId::frmLoading)) {
        loading->position();
        loading->placeAndActivate();
        loading->show();
        loading->raise();
    }
    tmrStartGame_->start();
}

void LabelSetUpScreen::finishStart(const std::function<std::string()>& start) {
    // Stopping the timer means a start already under way cannot be set off a second time.
    tmrStartGame_->stop();
    // The form is hidden while the start runs, and it comes back only if there is a problem to
    // show.
    hide();
    std::string problem;
    try {
        problem = start();
    } catch (const std::exception& e) {
        shell().reportError(qstr(std::string("The new game could not be prepared. ") + e.what()));
        // After an exception, this screen stays hidden and play goes back to the start screen.
        shell().quitToStart();
        return;
    }
    if (!problem.empty()) {
        if (Screen* loading = shell().existing(ScreenId::frmLoading)) loading->hide();
        show();
        raise();
        showMessage(problem);
        return;
    }
    // On success, the new-game screen is closed only now, after its details have been used. The
    // shell's current and last forms are cleared before moving to label details.
    shell().closeScreen(ScreenId::frmStartNewGame);
    shell().loadShell();
    if (auto* loading = shell().screenAs<LoadingScreen>(ScreenId::frmLoading)) loading->placeForPlay();
    shell().setLastForm(nullptr);
    shell().setCurrentForm(nullptr);
    shell().changeTo(ScreenId::frmLabelDetails);
}

// ---- a new label -------------------------------------------------------------

NewLabelScreen::NewLabelScreen(Shell& shell) : LabelSetUpScreen(shell, ScreenId::frmCreateNewLabel) {
    QVBoxLayout* lay = nullptr;
    QWidget* panel = centredPanel(this, lay, 560, "Create New Label");
    auto* form = setUpForm();
    // This name is the default, and loadStep replaces it only with a non-empty remembered name.
    txtName_ = new QLineEdit("Pellora Wreck Chords", panel);
    txtName_->setObjectName("txtName");
    txtName_->setMaxLength(64);
    cmbContinent_ = combo(panel, "cmbContinent", true, 260);
    cmbNationality_ = combo(panel, "cmbNationality", true, 260);
    cmbCity_ = combo(panel, "cmbCity", true, 260);
    cmbStyle_ = combo(panel, "cmbStyle", true, 260);
    form->addRow(plainLabel("Name :", panel), txtName_);
    form->addRow(plainLabel("Continent Formed :", panel), cmbContinent_);
    form->addRow(plainLabel("Nation Formed :", panel), cmbNationality_);
    form->addRow(plainLabel("City Formed :", panel), cmbCity_);
    form->addRow(plainLabel("Style :", panel), cmbStyle_);
    lay->addLayout(form);
    lblMessage_ = messageLabel(panel);
    lay->addWidget(lblMessage_);
    cmdOk_ = pictureButton(panel, game(), "cmdOk", "ok.jpg", "OK");
    cmdCancel_ = pictureButton(panel, game(), "cmdCancel", "cancel.jpg", "Cancel");
    setDefaultButton(cmdOk_);
    setCancelButton(cmdCancel_);
    clearOnEdit(lblMessage_, panel);
    lay->addLayout(buttonRow(cmdOk_, cmdCancel_));
    for (auto c : kContinentCaptions) cmbContinent_->addItem(qstr(std::string(c)));

    // activated fires only on a choice made by the user, not on setBoxText or fill, so loadStep
    // has to fill the dependent lists itself.
    connect(cmbContinent_, &QComboBox::activated, this, guarded([this] { continentChosen(); }));
    connect(cmbNationality_, &QComboBox::activated, this, guarded([this] { countryChosen(); }));
    connect(cmdOk_, &QPushButton::clicked, this, guarded(&NewLabelScreen::cmdOkClick));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&LabelSetUpScreen::backToStartNewGame));
}

void NewLabelScreen::continentChosen() {
    // Changing the continent refills the nations, selects the first one and then refills its
    // cities, so the three boxes stay consistent.
    fill(cmbNationality_, countryChoices(game(), text(cmbContinent_)));
    if (cmbNationality_->count() > 0) cmbNationality_->setCurrentIndex(0);
    countryChosen();
}

void NewLabelScreen::countryChosen() {
    fill(cmbCity_, cityChoices(game(), text(cmbNationality_)));
    if (cmbCity_->count() > 0) cmbCity_->setCurrentIndex(0);
}

void NewLabelScreen::loadStep() {
    Game& g = game();
    const NewLabelChoice c = rememberedLabelChoice(g);
    setBoxText(cmbContinent_, qstr(c.continent));
    // The lists are filled from the remembered values, not from the box text, and before
    // setBoxText, so that the remembered entries can be found in them.
    fill(cmbNationality_, countryChoices(g, c.continent));
    // The city list follows the remembered country.
    fill(cmbCity_, cityChoices(g, c.country));
    fill(cmbStyle_, styleChoices(g));
    setBoxText(cmbCity_, qstr(c.city));
    if (!c.name.empty()) txtName_->setText(qstr(c.name));
    setBoxText(cmbNationality_, qstr(c.country));
    setBoxText(cmbStyle_, qstr(c.style));
}

NewLabelChoice NewLabelScreen::choice() const {
    NewLabelChoice c;
    c.name = text(txtName_->text());
    c.continent = text(cmbContinent_);
    c.country = text(cmbNationality_);
    c.city = text(cmbCity_);
    c.style = text(cmbStyle_);
    return c;
}

void NewLabelScreen::cmdOkClick() {
    const std::string problem = checkNewLabel(game(), choice());
    if (!problem.empty()) {
        showMessage(problem);
        // Only a choice that passes the check goes on to the loading screen and the timer.
        return;
    }
    beginStart();
}

void NewLabelScreen::startGame() {
    // The details and the choice are copied before finishStart hides this screen. The lambda
    // captures them by reference, which holds because finishStart calls it before returning.
    const PlayerDetails d = playerDetails();
    const NewLabelChoice c = choice();
    finishStart([&] { return startGameWithNewLabel(game(), d, c); });
}

// ---- an existing label -------------------------------------------------------

namespace {

// Each pair is a value label's object name and its caption, in the order the form shows them.
// value() finds the labels by these names, and labelChosen clears every row through them.
const std::pair<const char*, const char*> kInfoRows[] = {
    {"lblNameR", "Name :"},
    {"lblFormedR", "Formed :"},
    {"lblGenreR", "Label Genre : "},
    {"lblIndependenceR", "Independence :"},
    {"lblFinancesR", "Finances : "},
    {"lblBandsR", "Bands On Label : "},
    {"lblUkReputationR", "UK Reputation (%) :"},
    {"lblUsReputationR", "US Reputation (%) :"},
    {"lblEuroReputationR", "European Reputation (%) :"},
    {"lblAusReputationR", "Oceanian Reputation (%) :"},
    {"lblGlobalReputationR", "Global reputation (%) :"},
};

}  // namespace

ExistingLabelScreen::ExistingLabelScreen(Shell& shell) : LabelSetUpScreen(shell, ScreenId::frmManageExistingLabel) {
    QVBoxLayout* lay = nullptr;
    QWidget* panel = centredPanel(this, lay, 860, "Manage Existing Label");

    auto* top = new QHBoxLayout;
    top->setSpacing(20);
    lstLabel_ = new QListWidget(panel);
    lstLabel_->setObjectName("lstLabel");
    lstLabel_->setFixedWidth(260);
    lstLabel_->setMinimumHeight(280);
    top->addWidget(lstLabel_);
    auto* info = new QFormLayout;
    info->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    info->setVerticalSpacing(6);
    for (const auto& [name, caption] : kInfoRows) {
        QLabel* v = plainLabel({}, panel);
        // The object name is what lets value() find this label again through findChild.
        v->setObjectName(name);
        v->setMinimumWidth(220);
        info->addRow(plainLabel(caption, panel), v);
    }
    top->addLayout(info, 1);
    lay->addLayout(top);

    flxBands_ = new Grid({}, panel);
    flxBands_->setObjectName("flxBands");
    flxBands_->setMinimumHeight(170);
    lay->addWidget(flxBands_);
    lblMessage_ = messageLabel(panel);
    lay->addWidget(lblMessage_);
    cmdOk_ = pictureButton(panel, game(), "cmdOk", "ok.jpg", "OK");
    cmdCancel_ = pictureButton(panel, game(), "cmdCancel", "cancel.jpg", "Cancel");
    setDefaultButton(cmdOk_);
    setCancelButton(cmdCancel_);
    clearOnEdit(lblMessage_, panel);
    lay->addLayout(buttonRow(cmdOk_, cmdCancel_));

    connect(lstLabel_, &QListWidget::currentRowChanged, this, guarded([this] { labelChosen(); }));
    // A header click sorts bands_ by that column and shows the reordered rows, so bands_ must hold
    // the current label's grid; labelChosen keeps it so.
    connect(flxBands_, &Grid::headerClicked, this, guarded([this](int index) {
        sortBandGrid(game(), bands_, index);
        flxBands_->setRows(bands_.rows);
    }));
    connect(cmdOk_, &QPushButton::clicked, this, guarded(&ExistingLabelScreen::cmdOkClick));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&LabelSetUpScreen::backToStartNewGame));
}

// findChild searches the screen's descendants by object name and returns nullptr if none matches;
// every name used in this file is in kInfoRows.
QLabel* ExistingLabelScreen::value(const char* name) const { return findChild<QLabel*>(name); }

Integer ExistingLabelScreen::chosenLabel() const {
    const QListWidgetItem* i = lstLabel_->currentItem();
    // The label's record number is stored under Qt::UserRole. 0 stands for no selection.
    return i ? static_cast<Integer>(i->data(Qt::UserRole).toInt()) : 0;
}

// The list is rebuilt on each activation with its signals blocked. labelChosen then runs exactly
// once, for row 0, or with id 0 when the list is empty.
void ExistingLabelScreen::activate() {
    Game& g = game();
    lblMessage_->clear();
    const ItemList labels = existingLabelChoices(g);
    const QSignalBlocker block(lstLabel_);
    lstLabel_->clear();
    for (const auto& l : labels) {
        auto* item = new QListWidgetItem(qstr(l.text), lstLabel_);
        item->setData(Qt::UserRole, static_cast<int>(l.record));
    }
    if (lstLabel_->count() > 0) lstLabel_->setCurrentRow(0);
    labelChosen();
}

void ExistingLabelScreen::labelChosen() {
    Game& g = game();
    const Integer id = chosenLabel();
    if (id == 0) {
        for (const auto& row : kInfoRows) value(row.first)->clear();
        // bands_ is reset as well, so a header click after clearing has no rows to sort.
        bands_ = BrowseGrid{};
        flxBands_->setRows({});
        return;
    }
    bands_ = existingLabelBands(g, id);
    flxBands_->setBrowseGrid(bands_);
    const LabelInfo info = chooseExistingLabel(g, id);
    // The name is read from g.buf.label after chooseExistingLabel has run, not from info. Finances
    // are always left blank.
    value("lblNameR")->setText(qs(shownText(g.buf.label.name)));
    value("lblFormedR")->setText(qs(info.formed));
    value("lblGenreR")->setText(qs(info.genre));
    value("lblIndependenceR")->setText(qs(info.independence));
    value("lblFinancesR")->clear();
    value("lblBandsR")->setText(qs(info.bands));
    const char* reps[5] = {"lblUkReputationR", "lblUsReputationR", "lblEuroReputationR", "lblAusReputationR",
                           "lblGlobalReputationR"};
    // The reputations follow the order of reps: UK, US, European, Oceanian and then global.
    for (std::size_t t = 0; t < 5; ++t) value(reps[t])->setText(qs(info.reputation[t]));
}

void ExistingLabelScreen::cmdOkClick() {
    // chosenLabel returns 0 when no row is current.
    if (chosenLabel() == 0) {
        showMessage("Please choose a label from the list.");
        return;
    }
    beginStart();
}

void ExistingLabelScreen::startGame() {
    const PlayerDetails d = playerDetails();
    // The label id is read before finishStart hides the screen, and the lambda then uses it by
    // reference.
    const Integer id = chosenLabel();
    finishStart([&] { return startGameWithExistingLabel(game(), d, id); });
}

}  // namespace vm::ui
