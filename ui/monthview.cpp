/*
 * A calendar widget for one month: a row of arrows around the month and year labels, over a framed
 * grid of 31 day lines. The arrows only emit moved with an offset in months. The owner changes its
 * month and calls showMonth with a MonthCalendar, whose rows fill the labels index by index.
 * setForwardArrows lets the owner grey the forward arrows and give the reason as a tooltip.
 */
#include "ui/monthview.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

namespace vm::ui {

MonthView::MonthView(const Folders& folders, bool clickable, QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(8);

    auto* nav = new QHBoxLayout;
    nav->setSpacing(8);
    // Each arrow's connection captures its offset by value; folders and this are used only while
    // the widget is being built.
    auto arrow = [&](const char* name, const char* file, const char* caption, int months) {
        PictureButton* b = graphicsButton(this, folders, name, file, caption);
        connect(b, &QPushButton::clicked, this, [this, months] { Q_EMIT moved(months); });
        return b;
    };
    lblMonth_ = plainLabel({}, this);
    lblMonth_->setObjectName("lblMonth");
    lblMonth_->setMinimumWidth(120);
    lblYear_ = plainLabel({}, this);
    lblYear_->setObjectName("lblYear");
    lblYear_->setMinimumWidth(60);
    for (QLabel* l : {lblMonth_, lblYear_}) {
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        l->setFont(f);
    }
    nav->addWidget(arrow("cmdMonthLeft", "arrowleft.jpg", "<", -1));
    nav->addWidget(lblMonth_);
    nav->addWidget(cmdMonthRight_ = arrow("cmdMonthRight", "arrowright.jpg", ">", 1));
    nav->addSpacing(24);
    nav->addWidget(arrow("cmdYearLeft", "arrowleft.jpg", "<", -12));
    nav->addWidget(lblYear_);
    nav->addWidget(cmdYearRight_ = arrow("cmdYearRight", "arrowright.jpg", ">", 12));
    nav->addStretch(1);
    outer->addLayout(nav);

    auto* frame = new QFrame(this);
    frame->setObjectName("frmSchedule");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setStyleSheet("#frmSchedule { background: #fffdf8; }");
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    // Days 0 to 15 fill rows 0 to 15 of columns 0 and 1, and days 16 to 30 fill rows 0 to 14 of
    // columns 2 and 3; for example, i = 20 goes to row 4, column 2.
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
        for (ClickLabel* l : {d, e}) {
            // Without clickable, no connection is made and both labels of the day show the plain
            // arrow cursor.
            if (clickable) connect(l, &ClickLabel::clicked, this, [this, i] { Q_EMIT dayClicked(i); });
            else l->setCursor(Qt::ArrowCursor);
        }
    }
    // Only the event columns 1 and 3 stretch, so the day labels keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    outer->addWidget(frame, 1);
}

// Reads rows 0 to 30, so cal.rows must hold at least 31 entries. A row with visible false hides
// both its labels, such as days 29 to 31 of a 28-day month.
void MonthView::showMonth(const MonthCalendar& cal) {
    lblMonth_->setText(qs(cal.month));
    lblYear_->setText(qs(cal.year));
    for (std::size_t i = 0; i < 31; ++i) {
        days_[i]->setText(qs(cal.rows[i].dayLabel));
        events_[i]->setText(qs(cal.rows[i].event));
        events_[i]->setToolTip(qs(cal.rows[i].event));
        days_[i]->setVisible(cal.rows[i].visible);
        events_[i]->setVisible(cal.rows[i].visible);
    }
}

void MonthView::setForwardArrows(bool month, bool year, const QString& why) {
    // A live arrow gets its caption back as its tooltip, so calling again with true undoes an
    // earlier greyed reason.
    for (auto [arrow, on] : {std::pair{cmdMonthRight_, month}, std::pair{cmdYearRight_, year}}) {
        arrow->setEnabled(on);
        arrow->setToolTip(on ? arrow->caption() : why);
    }
}

}  // namespace vm::ui
