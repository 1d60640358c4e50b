#include "game/screens/choosedate.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "game/screens/confirmscreen.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

PictureButton* arrow(Shell& shell, QWidget* parent, const char* name, const char* file, const char* caption) {
    auto* b = new PictureButton(parent);
    b->setObjectName(name);
    b->setPicture(shell.game().folders, "graphics", file, caption);
    return b;
}

}  // namespace

ChooseDateScreen::ChooseDateScreen(Shell& shell) : Screen(shell, ScreenId::frmChooseDate) {
    auto* lay = screenLayout(this);
    auto* title = titleLabel("Choose A Date", this);
    title->setObjectName("lblChooseDate");
    lay->addWidget(title);

    auto* nav = new QHBoxLayout;
    nav->setSpacing(8);
    auto* monthLeft = arrow(shell, this, "cmdMonthLeft", "arrowleft.jpg", "<");
    lblMonth_ = plainLabel({}, this);
    lblMonth_->setObjectName("lblMonth");
    lblMonth_->setAlignment(Qt::AlignCenter);
    lblMonth_->setMinimumWidth(120);
    auto* monthRight = arrow(shell, this, "cmdMonthRight", "arrowright.jpg", ">");
    auto* yearLeft = arrow(shell, this, "cmdYearLeft", "arrowleft.jpg", "<");
    lblYear_ = plainLabel({}, this);
    lblYear_->setObjectName("lblYear");
    lblYear_->setAlignment(Qt::AlignCenter);
    lblYear_->setMinimumWidth(60);
    auto* yearRight = arrow(shell, this, "cmdYearRight", "arrowright.jpg", ">");
    QFont bold = lblMonth_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lblMonth_->setFont(bold);
    lblYear_->setFont(bold);
    nav->addWidget(monthLeft);
    nav->addWidget(lblMonth_);
    nav->addWidget(monthRight);
    nav->addSpacing(24);
    nav->addWidget(yearLeft);
    nav->addWidget(lblYear_);
    nav->addWidget(yearRight);
    nav->addStretch(1);
    lay->addLayout(nav);
    connect(monthLeft, &QPushButton::clicked, this, guarded([this] { moveMonths(-1); }));
    connect(monthRight, &QPushButton::clicked, this, guarded([this] { moveMonths(1); }));
    connect(yearLeft, &QPushButton::clicked, this, guarded([this] { moveMonths(-12); }));
    connect(yearRight, &QPushButton::clicked, this, guarded([this] { moveMonths(12); }));

    auto* frame = new QFrame(this);
    frame->setObjectName("frmSchedule");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setStyleSheet("#frmSchedule { background: #fffdf8; }");
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 31; ++i) {
        auto* d = new ClickLabel({}, frame);
        d->setObjectName(QString("lblDayOfMonth%1").arg(i));
        auto* e = new ClickLabel({}, frame);
        e->setObjectName(QString("lblEvent%1").arg(i));
        e->setStyleSheet("color: #44546a;");
        const int col = i < 16 ? 0 : 2;
        const int row = i < 16 ? i : i - 16;
        grid->addWidget(d, row, col);
        grid->addWidget(e, row, col + 1);
        days_[static_cast<std::size_t>(i)] = d;
        events_[static_cast<std::size_t>(i)] = e;
        connect(d, &ClickLabel::clicked, this, guarded([this, i] { clickDay(i); }));
        connect(e, &ClickLabel::clicked, this, guarded([this, i] { clickDay(i); }));
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    lay->addWidget(frame, 1);

    auto* hint = plainLabel("Underlined days suit the booking. Click a free day to choose it.", this);
    hint->setStyleSheet("color: #5a6470;");
    lay->addWidget(hint);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* cmdCancel = arrow(shell, this, "cmdCancel", "cancel.jpg", "Cancel");
    row->addWidget(cmdCancel);
    lay->addLayout(row);
    connect(cmdCancel, &QPushButton::clicked, this, guarded(&ChooseDateScreen::cancel));
    setCancelButton(cmdCancel);
}

void ChooseDateScreen::activate() {
    chooser_ = DateChooser{};
    chooser_.criteria = static_cast<Byte>(criteria);
    setUpDateChooser(game(), chooser_);
    redraw();
}

void ChooseDateScreen::redraw() {
    lblMonth_->setText(qs(chooser_.calendar.month));
    lblYear_->setText(qs(chooser_.calendar.year));
    for (int i = 0; i < 31; ++i) {
        const auto& row = chooser_.calendar.rows[static_cast<std::size_t>(i)];
        auto* d = days_[static_cast<std::size_t>(i)];
        auto* e = events_[static_cast<std::size_t>(i)];
        d->setText(qs(row.dayLabel));
        e->setText(qs(row.event));
        e->setToolTip(qs(row.event));
        d->setVisible(row.visible);
        e->setVisible(row.visible);
        const bool u = chooser_.underlined[static_cast<std::size_t>(i)];
        d->setUnderlined(u);
        QFont f = d->font();
        f.setBold(u);
        d->setFont(f);
    }
}

void ChooseDateScreen::moveMonths(int months) {
    moveShownMonth(game(), chooser_, months);
    redraw();
}

void ChooseDateScreen::clickDay(int i) {
    DayChoice c;
    c = chooseDay(game(), chooser_, i);
    if (!c.notice.empty()) shell().reportError(qs(c.notice));
    if (!c.accepted) return;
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
