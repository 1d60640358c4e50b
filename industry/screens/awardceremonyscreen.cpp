/*
 * The screen drives an AwardShow loaded from the ceremony buffer and shows its title, running
 * text, nominees and the state of Next. The show moves on by timerTick every three seconds and by
 * nextClicked when the player presses Next. display() refreshes the widgets after either one and
 * starts or stops the timer to match the show. When the show has ended, at load or after Next, the
 * shell goes to the news inbox.
 */
#include "industry/screens/awardceremonyscreen.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "recordstore/game.h"
#include "recordstore/text.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// The show's single-byte text with CR LF line ends, as the screen shows it.
QString shown(const std::string& text) {
    // Converts from CP1252 to UTF-8 first, then turns CR LF into LF, which the label breaks lines
    // on.
    QString s = qs(cp1252ToUtf8(text));
    s.replace("\r\n", "\n");
    return s;
}

}  // namespace

AwardCeremonyScreen::AwardCeremonyScreen(Shell& shell) : Screen(shell, ScreenId::frmAwardCeremony) {
    setWindowTitle("Award Ceremony");
    auto* lay = screenLayout(this);
    lblTitle_ = titleLabel("Ceremony Details", this);
    lblTitle_->setObjectName("lblTitle");
    lay->addWidget(lblTitle_);

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    lblText_ = plainLabel({}, this);
    lblText_->setObjectName("lblText");
    lblText_->setWordWrap(true);
    lblText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText_->setMargin(10);
    QFont f = lblText_->font();
    // The running text is set 15% larger than the label's default font.
    f.setPointSizeF(f.pointSizeF() * 1.15);
    lblText_->setFont(f);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("textScroll");
    scroll->setWidget(lblText_);
    // The resizable scroll widget makes the word-wrapped label take the scroll area's width, so
    // only vertical scrolling is needed.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body->addWidget(scroll, 3);

    auto* side = new QVBoxLayout;
    side->addWidget(plainLabel("Nominees", this));
    lstNominees_ = new QListWidget(this);
    lstNominees_->setObjectName("lstNominees");
    lstNominees_->setSelectionMode(QAbstractItemView::NoSelection);
    lstNominees_->setWordWrap(true);
    lstNominees_->setMinimumWidth(240);
    side->addWidget(lstNominees_, 1);
    cmdNext_ = graphicsButton(this, game().folders, "cmdNext", "next.jpg", "Next");
    side->addWidget(cmdNext_, 0, Qt::AlignRight);
    body->addLayout(side, 1);
    lay->addLayout(body, 1);

    tmrAward_ = new QTimer(this);
    tmrAward_->setObjectName("tmrAward");
    tmrAward_->setInterval(3000);
    // Handlers are wrapped in guarded, for both the timer and Next.
    connect(tmrAward_, &QTimer::timeout, this, guarded(&AwardCeremonyScreen::timerTick));
    connect(cmdNext_, &QPushButton::clicked, this, guarded(&AwardCeremonyScreen::nextClicked));
    setDefaultButton(cmdNext_);
}

void AwardCeremonyScreen::activate() {
    // Stops the timer before loading, so no tick left over from an earlier ceremony reaches the
    // newly loaded show.
    tmrAward_->stop();
    show_.load(game(), game().buf.ceremony);
    if (show_.ended()) {
        shell().showNewsInbox();
        return;
    }
    display();
}

void AwardCeremonyScreen::hideEvent(QHideEvent* e) {
    tmrAward_->stop();
    Screen::hideEvent(e);
}

void AwardCeremonyScreen::showEvent(QShowEvent* e) {
    Screen::showEvent(e);
    // Restarts only a waiting, unfinished show whose timer is not already running, which keeps the
    // current interval from being reset.
    if (show_.timerRunning() && !show_.ended() && !tmrAward_->isActive()) tmrAward_->start();
}

void AwardCeremonyScreen::timerTick() {
    show_.tick(game());
    display();
}

void AwardCeremonyScreen::nextClicked() {
    show_.next(game());
    if (show_.ended()) {
        tmrAward_->stop();
        shell().showNewsInbox();
        return;
    }
    display();
}

void AwardCeremonyScreen::display() {
    lblTitle_->setText(shown(show_.title()));
    lblText_->setText(shown(show_.text()));
    lstNominees_->clear();
    for (const auto& n : show_.nominees()) lstNominees_->addItem(shown(n));
    cmdNext_->setEnabled(show_.nextEnabled());
    // The timer is never restarted while active, so a display() call does not push the next tick
    // back.
    if (show_.timerRunning() && !tmrAward_->isActive()) tmrAward_->start();
    if (!show_.timerRunning()) tmrAward_->stop();
}

}  // namespace vm::ui
