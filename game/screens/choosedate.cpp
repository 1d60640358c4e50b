/*
 * Shows a month calendar for picking an engagement day, backed by a DateChooser that holds the
 * shown month, the underlined days and the criteria code. activate rebuilds the chooser from the
 * screen's criteria and redraws. Arrow moves and day clicks go through the game functions, then
 * redraw or navigate. An accepted day hands its ConfirmParams to the confirmation screen, and
 * cancel asks the game which screen to return to.
 */
#include "game/screens/choosedate.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "game/screens/confirmscreen.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

ChooseDateScreen::ChooseDateScreen(Shell& shell) : Screen(shell, ScreenId::frmChooseDate) {
    auto* lay = screenLayout(this);
    auto* title = titleLabel("Choose A Date", this);
    title->setObjectName("lblChooseDate");
    lay->addWidget(title);

    month_ = new MonthView(shell.game().folders, true, this);
    lay->addWidget(month_, 1);
    connect(month_, &MonthView::moved, this, guarded([this](int months) { moveMonths(months); }));
    connect(month_, &MonthView::dayClicked, this, guarded([this](int i) { clickDay(i); }));

    lblHint_ = plainLabel(QString(), this);
    lblHint_->setObjectName("lblHint");
    lblHint_->setWordWrap(true);
    lblHint_->setStyleSheet("color: #5a6470;");
    lay->addWidget(lblHint_);
    lblLimit_ = plainLabel(QString(), this);
    lblLimit_->setObjectName("lblLimit");
    lblLimit_->setWordWrap(true);
    lblLimit_->setStyleSheet("color: #8a4b1c;");
    lblLimit_->hide();
    lay->addWidget(lblLimit_);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* cmdCancel = graphicsButton(this, shell.game().folders, "cmdCancel", "cancel.jpg", "Cancel");
    row->addWidget(cmdCancel);
    lay->addLayout(row);
    connect(cmdCancel, &QPushButton::clicked, this, guarded(&ChooseDateScreen::cancel));
    setCancelButton(cmdCancel);
}

// Rebuilt on every activation, so no shown month or underline from an earlier visit carries over.
void ChooseDateScreen::activate() {
    chooser_ = DateChooser{};
    chooser_.criteria = static_cast<Byte>(criteria);
    setUpDateChooser(game(), chooser_);
    lblHint_->setText(qs(dateChooserHint(chooser_)));
    redraw();
}

void ChooseDateScreen::redraw() {
    month_->showMonth(chooser_.calendar);
    // Each of the 31 day slots is underlined and bolded together, from chooser_.underlined indexed
    // by slot.
    for (int i = 0; i < 31; ++i) {
        ClickLabel* d = month_->lblDayOfMonth(i);
        const bool u = chooser_.underlined[static_cast<std::size_t>(i)];
        d->setUnderlined(u);
        QFont f = d->font();
        f.setBold(u);
        d->setFont(f);
    }
    // At the last month a booking can take, the arrows on are greyed and say why.
    const QString limit = qs(dateChooserLimitNote(chooser_));
    // The one-month and twelve-month forward arrows are enabled separately, so near the limit one
    // month may still be allowed while a whole year is not.
    month_->setForwardArrows(canMoveShownMonth(chooser_, 1), canMoveShownMonth(chooser_, 12), limit);
    lblLimit_->setText(limit);
    lblLimit_->setVisible(!limit.isEmpty());
}

void ChooseDateScreen::moveMonths(int months) {
    moveShownMonth(game(), chooser_, months);
    redraw();
}

void ChooseDateScreen::clickDay(int i) {
    DayChoice c;
    c = chooseDay(game(), chooser_, i);
    // A notice is reported even when the day is accepted, before the screen changes.
    if (!c.notice.empty()) shell().reportError(qs(c.notice));
    if (!c.accepted) return;
    // criteria is set as well as params, because ConfirmScreen copies its criteria over
    // params.criteria whenever it activates, confirms or cancels.
    shell().changeTo(ScreenId::frmConfirm, false, [&](Screen* s) {
        s->criteria = c.confirm.criteria;
        if (auto* dlg = qobject_cast<ConfirmScreen*>(s)) {
            dlg->params = c.confirm;
        }
    });
}

void ChooseDateScreen::cancel() {
    NextScreen n = cancelDateChooser(game(), chooser_);
    shell().go(n);
}

}  // namespace vm::ui
