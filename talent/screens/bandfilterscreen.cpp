/*
 * Lets the player edit the band search criteria held in a BandFilterForm. activate loads the
 * stored filter into the form and fills the style list and range boxes, and display then copies
 * the form's values back into every widget. Each widget change goes straight to the form. The
 * range boxes and their +/- buttons reach the form through chosen and stepped, which dispatch on
 * the row name that addRange builds into each widget. OK first asks the form whether the name is
 * refused, then stores the filter; both OK and Cancel return to the previous screen. box and step
 * find widgets again by object name, so their names must match the ones addRange gives.
 */
#include "talent/screens/bandfilterscreen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "recordstore/game.h"
#include "recordstore/lists.h"
#include "recordstore/text.h"
#include "talent/screens/detailsparts.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// Its text is part of every range widget's object name, so box and step only find widgets while it
// matches what addRange builds.
const char* boundName(Bound b) { return b == Bound::Min ? "Min" : "Max"; }

// A list the player picks from and cannot type into; it shows the value in
// use, a stepped one too.
QComboBox* valueBox(QWidget* parent, const QString& name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(false);
    c->setMinimumWidth(140);
    return c;
}

// Shows the value: its list item, or an item of its own after the list's
// items (removed again when another value is shown).
void setBoxText(QComboBox* box, const std::string& text, int listItems) {
    // Signals are blocked so that showing a value never calls chosen. Items past listItems are
    // ones this function added for an off-ladder value, and trimming them first keeps at most one
    // such item. Example: a 10-item ladder showing an off-ladder value holds 11 items; showing a
    // ladder value trims it back to 10 and selects that value's own item.
    const QSignalBlocker block(box);
    while (box->count() > listItems) box->removeItem(box->count() - 1);
    // An exact text match, so a value written differently from the ladder's text gets an item of
    // its own.
    int at = box->findText(qs(text));
    if (at < 0) {
        box->addItem(qs(text));
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
}

// The territory of a "Reputation<k>" range, -1 for any other range.
int territoryOf(const QString& range) {
    // mid(10) skips the ten letters of "Reputation", so "Reputation3" gives 3. chosen and stepped
    // test "Advance", "Royalty", "Gig" and "Age" first, so the -1 result never reaches the
    // reputation calls.
    return range.startsWith("Reputation") ? range.mid(10).toInt() : -1;
}

}  // namespace

BandFilterScreen::BandFilterScreen(Shell& shell) : Screen(shell, ScreenId::frmBandFilter) {
    auto* lay = screenLayout(this);
    lay->addWidget(titleLabel("Band Filter", this));

    QWidget* content = nullptr;
    // scrollingPage stores the new inner widget in content through the reference; the grid is laid
    // on that widget, not on the scrolling page.
    QWidget* page = scrollingPage(content);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 6, 0, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    // Captions always go in column 0, right-aligned against the options or ranges of their row.
    auto caption = [&](int row, const char* text, const char* name) {
        QLabel* l = plainLabel(text, content);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, row, 0);
    };

    // Name and style: "Any" or "Specific :".
    caption(0, "Band Name : ", "lblName");
    caption(1, "Band Style : ", "lblStyle");
    // Button ids 0 (Any) and 1 (Specific) are the values the idClicked handlers pass to the form
    // and use to enable the matching input.
    auto* names = new QButtonGroup(this);
    auto* styles = new QButtonGroup(this);
    auto* nameOptions = new QHBoxLayout;
    auto* styleOptions = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        const char* text = i == 0 ? "Any" : "Specific :";
        optName_[static_cast<std::size_t>(i)] = new QRadioButton(text, content);
        optName_[static_cast<std::size_t>(i)]->setObjectName(QString("optName%1").arg(i));
        optStyle_[static_cast<std::size_t>(i)] = new QRadioButton(text, content);
        optStyle_[static_cast<std::size_t>(i)]->setObjectName(QString("optStyle%1").arg(i));
        names->addButton(optName_[static_cast<std::size_t>(i)], i);
        styles->addButton(optStyle_[static_cast<std::size_t>(i)], i);
        nameOptions->addWidget(optName_[static_cast<std::size_t>(i)]);
        styleOptions->addWidget(optStyle_[static_cast<std::size_t>(i)]);
    }
    for (QHBoxLayout* options : {nameOptions, styleOptions}) {
        options->setSpacing(16);
        options->addStretch(1);
    }
    grid->addLayout(nameOptions, 0, 1, 1, 4);
    grid->addLayout(styleOptions, 1, 1, 1, 4);
    // These checks are only a starting state; display sets the options again from the form's
    // values.
    optName_[0]->setChecked(true);
    optStyle_[0]->setChecked(true);
    txtName_ = new QLineEdit(content);
    txtName_->setObjectName("txtName");
    txtName_->setMaxLength(50);
    // The name edit stays disabled until "Specific :" is chosen, and display enables it whenever
    // the form holds a name.
    txtName_->setEnabled(false);
    grid->addWidget(txtName_, 0, 5, 1, 4);
    cmbStyle_ = new QComboBox(content);
    cmbStyle_->setObjectName("cmbStyle");
    cmbStyle_->setEnabled(false);
    cmbStyle_->setMaxVisibleItems(15);
    cmbStyle_->setStyleSheet("QComboBox { combobox-popup: 0; }");  // a list that scrolls, not the whole screen
    grid->addWidget(cmbStyle_, 1, 5, 1, 4);

    caption(2, "Unsigned Only? : ", "lblUnsigned");
    chkUnsigned_ = new QCheckBox(content);
    chkUnsigned_->setObjectName("chkUnsigned");
    grid->addWidget(chkUnsigned_, 2, 1);

    // Row 3 is left empty as a gap between the unsigned check box and the ranges.
    grid->setRowMinimumHeight(3, 6);
    caption(4, "Current Advance : ", "lblAdvance");
    // addRange finds the grid through txtName_'s parent, so it can only run after txtName_ has
    // been created on content.
    addRange(4, nullptr, "Advance");
    caption(5, "Royalty Rate : ", "lblRoyalty");
    addRange(5, nullptr, "Royalty");
    caption(6, "Average Gig Rating : ", "lblGig");
    addRange(6, nullptr, "Gig");
    caption(7, "Band Age : ", "lblAge");
    addRange(7, nullptr, "Age");
    const char* reps[5] = {"UK Reputation : ", "US Reputation : ", "European Reputation : ",
                           "Oceanic Reputation : ", "Global Reputation : "};
    // Territories 0 to 4 go on rows 8 to 12, and each row's name "Reputation<k>" is what
    // territoryOf turns back into k.
    for (int k = 0; k < 5; ++k) {
        QLabel* l = plainLabel(reps[k], content);
        l->setObjectName(QString("lblReputation%1").arg(k));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, 8 + k, 0);
        addRange(8 + k, nullptr, QString("Reputation%1").arg(k));
    }
    // The widgets fill columns 0 to 8 and rows 0 to 12, so column 9 and row 13 take the spare
    // space and keep the form packed at the top left.
    grid->setColumnStretch(9, 1);
    grid->setRowStretch(13, 1);
    lay->addWidget(page, 1);

    auto* buttons = new QHBoxLayout;
    cmdReset_ = graphicButton(this, game(), "cmdReset", "reset.jpg", "Reset");
    buttons->addWidget(cmdReset_);
    buttons->addStretch(1);
    cmdOk_ = graphicButton(this, game(), "cmdOk", "ok.jpg", "OK");
    cmdCancel_ = graphicButton(this, game(), "cmdCancel", "cancel.jpg", "Cancel");
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    lay->addLayout(buttons);

    // The edit is refilled from form_.name after the form has taken the option. The blocker stops
    // textChanged from writing that text straight back into the form.
    connect(names, &QButtonGroup::idClicked, this, guarded([this](int i) {
        form_.chooseNameOption(i);
        txtName_->setEnabled(i == 1);
        const QSignalBlocker block(txtName_);
        txtName_->setText(qs(form_.name));
    }));
    connect(styles, &QButtonGroup::idClicked, this, guarded([this](int i) {
        form_.chooseStyleOption(i);
        cmbStyle_->setEnabled(i == 1);
        // Choosing Any clears the shown style with signals blocked; activated does not fire for
        // programmatic changes in any case.
        if (i == 0) {
            const QSignalBlocker block(cmbStyle_);
            cmbStyle_->setCurrentIndex(-1);
        }
    }));
    connect(txtName_, &QLineEdit::textChanged, this, guarded([this](const QString& t) { form_.name = t.toStdString(); }));
    // activated fires only on a choice by the player. The item data is the style's record number,
    // stored when activate fills the list.
    connect(cmbStyle_, &QComboBox::activated, this, guarded([this](int i) {
        form_.style = static_cast<Byte>(cmbStyle_->itemData(i).toInt());
    }));
    connect(chkUnsigned_, &QCheckBox::toggled, this, guarded([this](bool on) { form_.setUnsignedOnly(on); }));
    connect(cmdReset_, &QPushButton::clicked, this, guarded([this] {
        form_.Reset();
        display();
    }));
    connect(cmdOk_, &QPushButton::clicked, this, guarded([this] {
        // A non-empty refusal means the name is rejected: the error is shown and focus returns to
        // the name, while the stored filter stays as it was and the screen stays up.
        if (const std::string refusal = form_.nameRefusal(); !refusal.empty()) {
            this->shell().reportError(qs(refusal));
            txtName_->setFocus();
            return;
        }
        form_.updateFilter(game());
        this->shell().showLastWindow();
    }));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded([this] { this->shell().showLastWindow(); }));
}

// Each row lays out as min box (column 1), its - and + (2, 3), "To" (4), then the max box (5) with
// its - and + (6, 7), because col counts up from 1 as each widget is placed. The caption argument
// is not used.
void BandFilterScreen::addRange(int row, const char*, const QString& range) {
    auto* grid = static_cast<QGridLayout*>(txtName_->parentWidget()->layout());
    QWidget* content = txtName_->parentWidget();
    int col = 1;
    for (Bound b : {Bound::Min, Bound::Max}) {
        if (b == Bound::Max) {
            QLabel* to = plainLabel("To", content);
            to->setObjectName(QString("lblTo%1").arg(range));
            to->setAlignment(Qt::AlignCenter);
            grid->addWidget(to, row, col++);
        }
        const QString name = range + boundName(b);
        QComboBox* c = valueBox(content, "cmb" + name);
        grid->addWidget(c, row, col++);
        // textActivated fires only when the player picks an item, so the boxes that setBoxText
        // refills never reach chosen.
        connect(c, &QComboBox::textActivated, this, guarded([this, range, b](const QString& t) { chosen(range, b, t); }));
        for (bool up : {false, true}) {
            // Names come out as, for example, "cmdAdvanceMinInc" and "cmdAdvanceMinDec", which is
            // the pattern step looks up.
            auto* s = graphicButton(content, game(), qPrintable("cmd" + name + (up ? "Inc" : "Dec")),
                                    up ? "plus.jpg" : "minus.jpg", up ? "+" : "-");
            grid->addWidget(s, row, col++);
            connect(s, &QPushButton::clicked, this, guarded([this, range, b, up] { stepped(range, b, up); }));
        }
    }
}

QComboBox* BandFilterScreen::box(const QString& range, Bound b) const {
    // findChild searches every descendant by object name and returns nullptr when no widget
    // carries that name.
    return findChild<QComboBox*>("cmb" + range + boundName(b));
}

PictureButton* BandFilterScreen::step(const QString& range, Bound b, bool up) const {
    return findChild<PictureButton*>("cmd" + range + boundName(b) + (up ? "Inc" : "Dec"));
}

// The text is passed to the form as shown, so it may be a ladder entry or an off-ladder value that
// setBoxText added.
void BandFilterScreen::chosen(const QString& range, Bound b, const QString& text) {
    const std::string t = text.toStdString();
    if (range == "Advance") form_.chooseAdvance(b, t);
    else if (range == "Royalty") form_.chooseRoyalty(b, t);
    else if (range == "Gig") form_.chooseGigRating(b, t);
    else if (range == "Age") form_.chooseAge(b, t);
    else form_.chooseReputation(territoryOf(range), b, t);
}

void BandFilterScreen::stepped(const QString& range, Bound b, bool up) {
    if (range == "Advance") form_.stepAdvance(b, up);
    else if (range == "Royalty") form_.stepRoyalty(b, up);
    else if (range == "Gig") form_.stepGigRating(b, up);
    else if (range == "Age") form_.stepAge(b, up);
    else form_.stepReputation(territoryOf(range), b, up);
    // Only stepping redraws, because the form decides where a step lands. After a choice, the box
    // already shows the text that was picked.
    display();
}

// Both bounds of a row get the same ladder, and signals are blocked so clearing and refilling does
// not trigger chosen. The advance ladder is built from the game and is rebuilt on every activate.
void BandFilterScreen::setUpBoxes() {
    auto fill = [&](const QString& range, const std::vector<std::string>& items) {
        for (Bound b : {Bound::Min, Bound::Max}) {
            QComboBox* c = box(range, b);
            const QSignalBlocker block(c);
            c->clear();
            for (const auto& i : items) c->addItem(qs(i));
        }
    };
    fill("Advance", filterAdvanceLadder(game()));
    fill("Royalty", filterPercentLadder());
    fill("Gig", filterPercentLadder());
    fill("Age", filterAgeLadder());
    for (int k = 0; k < 5; ++k) fill(QString("Reputation%1").arg(k), filterPercentLadder());
}

void BandFilterScreen::display() {
    const BandFilterTexts t = bandFilterTexts(game(), form_);
    // The ladder sizes tell setBoxText how many leading items belong to the ladder; anything after
    // them is an off-ladder item it added itself.
    const int money = static_cast<int>(filterAdvanceLadder(game()).size());
    const int percents = static_cast<int>(filterPercentLadder().size());
    const int ages = static_cast<int>(filterAgeLadder().size());
    setBoxText(box("Advance", Bound::Min), t.advanceMin, money);
    setBoxText(box("Advance", Bound::Max), t.advanceMax, money);
    setBoxText(box("Royalty", Bound::Min), t.royaltyMin, percents);
    setBoxText(box("Royalty", Bound::Max), t.royaltyMax, percents);
    setBoxText(box("Gig", Bound::Min), t.gigMin, percents);
    setBoxText(box("Gig", Bound::Max), t.gigMax, percents);
    setBoxText(box("Age", Bound::Min), t.ageMin, ages);
    setBoxText(box("Age", Bound::Max), t.ageMax, ages);
    for (int k = 0; k < 5; ++k) {
        const auto i = static_cast<std::size_t>(k);
        setBoxText(box(QString("Reputation%1").arg(k), Bound::Min), t.reputationMin[i], percents);
        setBoxText(box(QString("Reputation%1").arg(k), Bound::Max), t.reputationMax[i], percents);
    }
    // The options show the criteria in force: a style or a name chosen, unsigned bands only.
    const bool anyStyle = form_.style == 0;
    // A style of 0 stands for any style here.
    optStyle_[anyStyle ? 0 : 1]->setChecked(true);
    cmbStyle_->setEnabled(!anyStyle);
    {
        const QSignalBlocker block(cmbStyle_);
        // findData returns -1 when the style is not in the list, which leaves the box with no
        // selection.
        cmbStyle_->setCurrentIndex(cmbStyle_->findData(static_cast<int>(form_.style)));
    }
    const bool anyName = form_.name.empty();
    optName_[anyName ? 0 : 1]->setChecked(true);
    txtName_->setEnabled(!anyName);
    {
        const QSignalBlocker block(chkUnsigned_);
        // The box is checked when labelChoice is 0, with signals blocked so the toggled handler
        // does not write the value back to the form.
        chkUnsigned_->setChecked(form_.labelChoice == 0);
    }
    // The name text is set last with signals blocked, so the displayed t.name never overwrites
    // form_.name through textChanged.
    const QSignalBlocker block(txtName_);
    txtName_->setText(qs(t.name));
}

void BandFilterScreen::activate() {
    // Every style in record order, each with its record number.
    ItemList styles;
    // The style list must be filled before display, because display selects the form's style by
    // its record number through findData.
    fillStyleList(game(), 1, styles);
    {
        const QSignalBlocker block(cmbStyle_);
        cmbStyle_->clear();
        // The style text is converted from CP-1252 before display, and each item carries its
        // record number as data.
        for (const auto& s : styles) cmbStyle_->addItem(qs(cp1252ToUtf8(s.text)), static_cast<int>(s.record));
    }
    // The order matters: the form is loaded first, then the ladders are set up, and display comes
    // last because it counts the ladder items that setUpBoxes has just added.
    form_.loadFilter(game());
    setUpBoxes();
    display();
}

}  // namespace vm::ui
