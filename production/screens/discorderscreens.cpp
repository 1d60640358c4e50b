/*
 * Builds the three screens that follow recording and wires their clicks to the form logic in the
 * production headers. The release-date screen ticks territories and picks a day, month and year
 * for each. The pressing screen sets the copies for each territory. The distributor screen lists a
 * firm for each territory, each with a Change button. Each screen holds one form or order value,
 * loaded in activate. Every click passes that value to a core function and then redraws from it,
 * so the widgets only mirror it. Confirming dates passes press flags to PressDiscsScreen, which
 * passes its total on to ChooseStudioScreen with criteria 1. Change opens the same chooser with
 * criteria 2.
 */
#include "production/screens/discorderscreens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/sidebar.h"
#include "production/screens/businessscreens.h"
#include "ui/formpage.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// Lets only the up and down arrows reach a combo, so nothing can be typed.
class ArrowKeysOnly : public QObject {
public:
    using QObject::QObject;

protected:
    // Any other key press or release returns true and is swallowed. Up, down and every non-key
    // event go on to the default handling, so the arrows still step through the items.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key != Qt::Key_Up && key != Qt::Key_Down) return true;
        }
        return QObject::eventFilter(o, e);
    }
};

// Short form of graphicsButton that takes the folders from the game, so screens pass only the
// name, image file and caption.
PictureButton* button(QWidget* parent, Game& g, const QString& name, const char* file, const char* caption) {
    return graphicsButton(parent, g.folders, name, file, caption);
}

// Refills a combo, storing each value as item data and showing text(v). The blocker stops clear
// and setCurrentIndex from emitting change signals. If shown is not among the items, findData
// gives -1 and the combo has no current item. For example, days {1, 8, 15} with shown 8 select
// index 1.
template <class Items, class Text>
void fillCombo(QComboBox* c, const Items& items, int shown, Text text) {
    const QSignalBlocker block(c);
    c->clear();
    for (auto v : items) c->addItem(text(v), v);
    c->setCurrentIndex(c->findData(shown));
}

}  // namespace

// ---- frmSetReleaseDate ----

SetReleaseDateScreen::SetReleaseDateScreen(Shell& shell) : Screen(shell, ScreenId::frmSetReleaseDate) {
    Game& g = game();
    QFrame* body;
    // formPage sets body to the panel and returns the panel's column, so every widget below is
    // parented to body.
    QVBoxLayout* inner = formPage(this, "Set Release Date", body);
    inner->addWidget(formText(body, "lblText",
                               "Please choose the territories you would like the disc to be released in and set the "
                               "release dates."));
    inner->addWidget(formText(body, "lblTerritories", "Territories :-"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    // One filter object, owned by the screen, serves all fifteen combos: three in each of the five
    // rows.
    auto* keys = new ArrowKeysOnly(this);
    // t is both the grid row and the index into chk_, day_, month_, year_ and the captions table,
    // so each of these holds five entries.
    for (int t = 0; t < 5; ++t) {
        const auto i = static_cast<std::size_t>(t);
        chk_[i] = new QCheckBox(kReleaseTerritoryCaptions[i], body);
        chk_[i]->setObjectName(QString("chkTerritories%1").arg(t));
        day_[i] = new QComboBox(body);
        day_[i]->setObjectName(QString("cmbDay%1").arg(t));
        day_[i]->setMinimumWidth(70);
        month_[i] = new QComboBox(body);
        month_[i]->setObjectName(QString("cmbMonth%1").arg(t));
        month_[i]->setMinimumWidth(140);
        year_[i] = new QComboBox(body);
        year_[i]->setObjectName(QString("cmbYear%1").arg(t));
        year_[i]->setMinimumWidth(90);
        for (QComboBox* c : {day_[i], month_[i], year_[i]}) c->installEventFilter(keys);
        grid->addWidget(chk_[i], t, 0);
        grid->addWidget(day_[i], t, 1);
        grid->addWidget(month_[i], t, 2);
        grid->addWidget(year_[i], t, 3);
        // Each handler captures t by value, changes form_ through the core, and then calls show()
        // to redraw all five rows and the problem text from the result.
        connect(chk_[i], &QCheckBox::clicked, this, guarded([this, t](bool on) {
                    tickReleaseTerritory(game(), form_, t, on);
                    show();
                }));
        // activated fires only when the user chooses an item, not on the refills in show(), so
        // these handlers do not trigger one another.
        connect(day_[i], &QComboBox::activated, this, guarded([this, t] {
                    // The item data is passed, which is the number itself, not the displayed text.
                    chooseReleaseDay(form_, t, day_[static_cast<std::size_t>(t)]->currentData().toInt());
                    show();
                }));
        connect(month_[i], &QComboBox::activated, this, guarded([this, t] {
                    chooseReleaseMonth(game(), form_, t, month_[static_cast<std::size_t>(t)]->currentData().toInt());
                    show();
                }));
        connect(year_[i], &QComboBox::activated, this, guarded([this, t] {
                    chooseReleaseYear(game(), form_, t, year_[static_cast<std::size_t>(t)]->currentData().toInt());
                    show();
                }));
    }
    // Column 4 stays empty and takes the spare width, which keeps the checkboxes and combos packed
    // to the left.
    grid->setColumnStretch(4, 1);
    inner->addLayout(grid);
    lblProblem_ = formMessage(body, "lblProblem");
    inner->addWidget(lblProblem_);
    cmdConfirm_ = button(body, g, "cmdConfirm", "confirm.jpg", "Confirm");
    cmdCancel_ = button(body, g, "cmdCancel", "cancel.jpg", "Cancel");
    inner->addLayout(formButtons({cmdConfirm_, cmdCancel_}));
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded(&SetReleaseDateScreen::cmdConfirmClick));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&SetReleaseDateScreen::cmdCancelClick));
}

// Refreshes the band buffer from the disc's band id, then replaces form_ entirely from game state.
// Each visit therefore starts from stored data, not from earlier ticks.
void SetReleaseDateScreen::activate() {
    Game& g = game();
    g.store.tryRead(kBandFile, g.buf.disc.bandId, g.buf.band);
    form_ = loadReleaseDateForm(g);
    show();
}

// Reads only form_, so it can run after any change and redraw everything consistently.
void SetReleaseDateScreen::show() {
    for (int t = 0; t < 5; ++t) {
        const auto i = static_cast<std::size_t>(t);
        const ReleaseTerritory& r = form_.t[i];
        {
            // The scope limits the blocker to setChecked; fillCombo blocks its own combos.
            const QSignalBlocker block(chk_[i]);
            chk_[i]->setChecked(r.ticked);
        }
        chk_[i]->setEnabled(r.enabled);
        fillCombo(year_[i], r.years, r.year, [](int y) { return QString::number(y); });
        // Months are numbers counted from 1 and shown through kMonthNames[m - 1], so month 3 shows
        // entry 2.
        fillCombo(month_[i], r.months, r.month, [](int m) { return QString(kMonthNames[static_cast<std::size_t>(m - 1)]); });
        fillCombo(day_[i], r.days, r.day, [](int d) { return QString::number(d); });
        for (QComboBox* c : {day_[i], month_[i], year_[i]}) c->setEnabled(r.combosEnabled);
    }
    // The problem text and Confirm's enabled state both come from form_, so they agree with the
    // choices just drawn.
    lblProblem_->setText(qs(releaseDateProblem(form_)));
    cmdConfirm_->setEnabled(releaseDateConfirmEnabled(form_));
}

// confirmReleaseDates returns one byte per territory, nonzero where copies are to be pressed, and
// may fill refusal with a message.
void SetReleaseDateScreen::cmdConfirmClick() {
    std::string refusal;
    const std::array<Byte, 5> press = confirmReleaseDates(game(), form_, &refusal);
    bool any = false;
    for (Byte p : press) any = any || p != 0;
    // A refusal overrides any flags: it is reported and the screen stays as it is.
    if (!refusal.empty()) {
        shell().reportError(qs(refusal));
        return;
    }
    // Nothing to press. A remaining problem redraws the screen to show it; otherwise the screen
    // closes as Cancel does.
    if (!any) {
        if (!releaseDateProblem(form_).empty()) return show();
        return cmdCancelClick();
    }
    // PressDiscsScreen::activate reads flags, so they are set on the opened screen through this
    // callback. For example, {1,0,1,0,0} marks territories 0 and 2.
    shell().changeTo(ScreenId::frmPressDiscs, false, [press](Screen* s) {
        if (auto* p = qobject_cast<PressDiscsScreen*>(s)) p->flags = press;
    });
}

// openedFrom being this screen would lead back here, so that case falls through to band details.
void SetReleaseDateScreen::cmdCancelClick() {
    // Back where the player came from: the disc's details or the band's.
    if (openedFrom && openedFrom != this) shell().backTo(openedFrom);
    else shell().go(NextScreen::to(ScreenId::frmBandDetails));
}

// ---- frmPressDiscs ----

PressDiscsScreen::PressDiscsScreen(Shell& shell) : Screen(shell, ScreenId::frmPressDiscs) {
    Game& g = game();
    QFrame* body;
    QVBoxLayout* inner = formPage(this, "Choose Quantities", body);
    lblText_ = formText(body, "lblText");
    inner->addWidget(lblText_);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    auto* keys = new ArrowKeysOnly(this);
    for (int t = 0; t < 5; ++t) {
        const auto i = static_cast<std::size_t>(t);
        QLabel* caption = plainLabel(kPressTerritoryCaptions[i], body);
        caption->setObjectName(QString("lblQuantities%1").arg(t));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cmb_[i] = new QComboBox(body);
        cmb_[i]->setObjectName(QString("cmbQuantities%1").arg(t));
        cmb_[i]->setMinimumWidth(150);
        cmb_[i]->installEventFilter(keys);
        // The minus and plus buttons step the row's quantity through stepQuantity.
        dec_[i] = button(body, g, QString("cmdQuantitiesDec%1").arg(t), "minus.jpg", "-");
        inc_[i] = button(body, g, QString("cmdQuantitiesInc%1").arg(t), "plus.jpg", "+");
        grid->addWidget(caption, t, 0);
        grid->addWidget(cmb_[i], t, 1);
        grid->addWidget(dec_[i], t, 2);
        grid->addWidget(inc_[i], t, 3);
        // Passes the displayed text, not an index, to chooseQuantity. The combo is not redrawn
        // because it already shows that choice.
        connect(cmb_[i], &QComboBox::activated, this, guarded([this, t] {
                    chooseQuantity(order_, t, cmb_[static_cast<std::size_t>(t)]->currentText().toStdString());
                }));
        // After a step only row t is redrawn.
        connect(dec_[i], &QPushButton::clicked, this, guarded([this, t] {
                    stepQuantity(order_, t, false);
                    showQuantity(t);
                }));
        connect(inc_[i], &QPushButton::clicked, this, guarded([this, t] {
                    stepQuantity(order_, t, true);
                    showQuantity(t);
                }));
    }
    grid->setColumnStretch(4, 1);
    inner->addLayout(grid);
    cmdConfirm_ = button(body, g, "cmdConfirm", "confirm.jpg", "Confirm");
    inner->addLayout(formButtons({cmdConfirm_}));
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded(&PressDiscsScreen::cmdConfirmClick));
}

void PressDiscsScreen::activate() {
    Game& g = game();
    enableSidebar(shell(), false);  // the order must be given: no way back
    // Band and label buffers are refreshed from the disc's ids before proposePressing reads the
    // game.
    g.store.tryRead(kBandFile, g.buf.disc.bandId, g.buf.band);
    g.store.tryRead(kLabelFile, g.buf.disc.labelId, g.buf.label);
    // The flags become an order. A territory whose proposed quantity is 0 gets an emptied combo
    // and disabled buttons.
    order_ = proposePressing(g, flags);
    lblText_->setText(qs(order_.text));
    for (int t = 0; t < 5; ++t) {
        const auto i = static_cast<std::size_t>(t);
        const bool on = order_.quantities[i] > 0;
        for (QWidget* w : std::initializer_list<QWidget*>{cmb_[i], inc_[i], dec_[i]}) w->setEnabled(on);
        // The blocker is scoped to one iteration and covers the clear, the ladder items and
        // showQuantity.
        const QSignalBlocker block(cmb_[i]);
        cmb_[i]->clear();
        if (!on) continue;
        // Each enabled combo gets the fixed ladder of quantities, and showQuantity then selects
        // the order's value.
        for (const char* entry : kQuantityLadder) cmb_[i]->addItem(entry);
        showQuantity(t);
    }
}

// Selects the text of territory t's quantity. A quantity not on the ladder is appended and
// selected, so the combo always shows the order's value; activate clears such extra items on the
// next visit.
void PressDiscsScreen::showQuantity(int t) {
    QComboBox* c = cmb_[static_cast<std::size_t>(t)];
    const QSignalBlocker block(c);
    const QString text = qs(quantityText(order_.quantities[static_cast<std::size_t>(t)]));
    int at = c->findText(text);
    if (at < 0) {
        c->addItem(text);
        at = c->count() - 1;
    }
    c->setCurrentIndex(at);
}

// confirmPressing returns the total. Only a ChooseStudioScreen receives it, while criteria and
// subject are set on whatever screen changeTo hands over.
void PressDiscsScreen::cmdConfirmClick() {
    const Long total = confirmPressing(game(), order_);
    const FlowSubject disc{game().buf.disc.id, game().buf.disc.bandId};
    shell().changeTo(ScreenId::frmChooseStudio, false, [total, disc](Screen* s) {
        s->criteria = 1;  // a manufacturing plant
        s->subject = disc;
        if (auto* c = qobject_cast<ChooseStudioScreen*>(s)) c->total = total;
    });
}

// ---- frmChooseDistributor ----

ChooseDistributorScreen::ChooseDistributorScreen(Shell& shell) : Screen(shell, ScreenId::frmChooseDistributor) {
    Game& g = game();
    QFrame* body;
    QVBoxLayout* inner = formPage(this, "Choose Distributor", body);
    inner->addWidget(formText(body, "lblText",
                               "Your assistants have suggested using the following distributors, you may either "
                               "accept their suggestion or change the distributors."));
    inner->addWidget(formText(body, "lblTerritories", "Territories :-"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    // All five rows are built here, and activate hides those beyond the form's row count.
    for (int r = 0; r < 5; ++r) {
        const auto i = static_cast<std::size_t>(r);
        terr_[i] = plainLabel({}, body);
        terr_[i]->setObjectName(QString("lblTerritory%1").arg(r));
        terr_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        firm_[i] = plainLabel({}, body);
        firm_[i]->setObjectName(QString("lblDistributor%1").arg(r));
        firm_[i]->setMinimumWidth(260);
        firm_[i]->setStyleSheet("font-weight: bold;");
        change_[i] = button(body, g, QString("cmdChange%1").arg(r), "change.jpg", "Change");
        grid->addWidget(terr_[i], r, 0);
        grid->addWidget(firm_[i], r, 1);
        grid->addWidget(change_[i], r, 2);
        // Change passes the row index r, which cmdChangeClick turns into that row's territory.
        connect(change_[i], &QPushButton::clicked, this, guarded([this, r] { cmdChangeClick(r); }));
    }
    grid->setColumnStretch(3, 1);
    inner->addLayout(grid);
    cmdConfirm_ = button(body, g, "cmdConfirm", "confirm.jpg", "Confirm");
    inner->addLayout(formButtons({cmdConfirm_}));
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded(&ChooseDistributorScreen::cmdConfirmClick));
}

void ChooseDistributorScreen::activate() {
    Game& g = game();
    // The notice is answered: the player may leave without confirming (the
    // release day then assigns firms itself and charges no distribution).
    enableSidebar(shell(), true);
    // The notice's entry and disc, as the reply opened the screen for them.
    if (!g.store.tryRead(kScheduleFile, subject.entryNo, g.buf.schedule)) g.buf.schedule = ScheduleEntry{};
    // As with the schedule entry, a failed read resets the buffer to an empty record, so
    // loadDistributorForm never sees a previous disc.
    if (!g.store.tryRead(kDiscFile, subject.discId, g.buf.disc)) g.buf.disc = DiscRecord{};
    form_ = loadDistributorForm(g);
    for (int r = 0; r < 5; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Rows past form_.rows hide all three of their widgets. For example, two form rows show
        // rows 0 and 1 and hide rows 2 to 4.
        const bool used = i < form_.rows.size();
        terr_[i]->setVisible(used);
        firm_[i]->setVisible(used);
        change_[i]->setVisible(used);
        if (!used) continue;
        terr_[i]->setText(qs(form_.rows[i].caption));
        firm_[i]->setText(qs(form_.rows[i].firmName));
    }
}

// Ignores an index outside the loaded rows. Otherwise it opens the chooser for the row's
// territory, keeping the same subject so the chooser works on the notice's disc.
void ChooseDistributorScreen::cmdChangeClick(int r) {
    if (r < 0 || static_cast<std::size_t>(r) >= form_.rows.size()) return;
    const Byte territory = form_.rows[static_cast<std::size_t>(r)].territory;
    const FlowSubject disc = subject;
    shell().changeTo(ScreenId::frmChooseStudio, false, [territory, disc](Screen* s) {
        s->criteria = 2;  // a distribution firm
        s->subject = disc;
        if (auto* c = qobject_cast<ChooseStudioScreen*>(s)) c->territory = territory;
    });
}

// Rereads the disc by subject.discId just before confirming; if that fails, nothing is assigned
// and an error is shown. Either way the news inbox opens next.
void ChooseDistributorScreen::cmdConfirmClick() {
    Game& g = game();
    if (g.store.tryRead(kDiscFile, subject.discId, g.buf.disc)) confirmDistributors(g, form_);
    else shell().reportError("The disc could not be found, so no distributor was assigned.");
    shell().showNewsInbox();
    shell().setLastForm(shell().currentForm());  // the choice is made: nothing leads back to it
}

}  // namespace vm::ui
