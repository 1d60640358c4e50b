/*
 * Builds the status bar as one row of four plain-text labels (date, cash, company, name) split by
 * sunken vertical lines, and fills them from the game's status texts. initialise asks the shell to
 * lay out again, then fills the labels, shows the bar and raises it above its siblings. display
 * alone only refreshes the text, so it can be called whenever the game's figures change.
 */
#include "ui/statusbar.h"

#include <QFrame>
#include <QHBoxLayout>

#include "game/startup.h"
#include "recordstore/game.h"
#include "ui/shell.h"
#include "ui/widgets.h"

namespace vm::ui {

StatusBar::StatusBar(Shell& shell) : Screen(shell, ScreenId::frmStatusBar, Area::Free) {
    setObjectName("frmStatusBar");
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet("#frmStatusBar { background: #e6e1d6; border-top: 1px solid #b8b0a0; } QLabel { color: #22313f; }");
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(12, 2, 12, 2);
    lay->setSpacing(16);
    // Stretch factors 3, 2, 3 and 3 share the spare width in those proportions, so the cash label
    // gets the smallest share; the separators have no stretch.
    auto add = [&](const char* name, int stretch) {
        QLabel* l = plainLabel({}, this);
        l->setObjectName(name);
        lay->addWidget(l, stretch);
        return l;
    };
    lblDate_ = add("lblDate", 3);
    auto sep = [&] {
        auto* f = new QFrame(this);
        f->setFrameShape(QFrame::VLine);
        f->setFrameShadow(QFrame::Sunken);
        lay->addWidget(f);
    };
    sep();
    lblCash_ = add("lblCash", 2);
    sep();
    lblCompany_ = add("lblCompany", 3);
    sep();
    lblName_ = add("lblName", 3);
}

void StatusBar::display() {
    StatusBarTexts t = statusBarTexts(game());
    lblDate_->setText(qs(t.date));
    lblCash_->setText(qs(t.cash));
    lblCompany_->setText(qs(t.company));
    lblName_->setText(qs(t.name));
}

void StatusBar::initialise() {
    shell().relayout();
    display();
    QWidget::show();
    raise();
}

}  // namespace vm::ui
