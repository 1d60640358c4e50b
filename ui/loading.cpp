/*
 * The loading screen is shown while a new game is prepared and again while a day runs. It starts
 * over the full work area with the progress text. placeForPlay then moves it to the content area
 * and hides it, and showForTurn brings it back there without the progress text. Each placement
 * through placeAndActivate draws a fact; the first one draws twice, once in the load step and
 * again on activation.
 */
#include "ui/loading.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "game/startup.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"
#include "ui/widgets.h"

namespace vm::ui {

LoadingScreen::LoadingScreen(Shell& shell) : Screen(shell, ScreenId::frmLoading, Area::Full) {
    setStyleSheet("vm--ui--LoadingScreen { background: #f4f1ea; }");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(48, 48, 48, 48);
    lay->setSpacing(14);
    auto* label1 = titleLabel("Loading...", this);
    label1->setObjectName("Label1");
    lay->addWidget(label1);
    lblProgress_ = plainLabel("Starting a new game, this may take several minutes, please be patient...", this);
    lblProgress_->setObjectName("lblProgress");
    lblProgress_->setWordWrap(true);
    lay->addWidget(lblProgress_);
    lay->addSpacing(24);
    auto* title = plainLabel("Did You Know?", this);
    title->setObjectName("lblTitle");
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.25);
    title->setFont(f);
    lay->addWidget(title);
    txtDidYouKnow_ = new QPlainTextEdit(this);
    txtDidYouKnow_->setObjectName("txtDidYouKnow");
    txtDidYouKnow_->setReadOnly(true);
    txtDidYouKnow_->setFrameShape(QFrame::NoFrame);
    txtDidYouKnow_->setStyleSheet("background: transparent;");
    txtDidYouKnow_->setMaximumHeight(160);
    lay->addWidget(txtDidYouKnow_);
    auto* status = plainLabel({}, this);
    status->setObjectName("lblStatus");
    lay->addWidget(status);
    lay->addStretch(1);
}

void LoadingScreen::showFact() {
    std::string fact;
    try {
        fact = randomFact(game());
    } catch (const DataError&) {
        // Only a DataError is absorbed here; any other exception from randomFact still reaches the
        // caller.
        fact.clear();  // the facts are a nicety: a missing file only leaves the box empty
    }
    txtDidYouKnow_->setPlainText(qs(fact));
}

void LoadingScreen::activate() { showFact(); }

void LoadingScreen::position() {
    setArea(Area::Full);
    setGeometry(shell().areaRect(static_cast<int>(Area::Full)));
    lblProgress_->show();
}

// From here on, area() stays Content, so showForTurn, which sizes by area(), places the screen
// beside the side bar.
void LoadingScreen::placeForPlay() {
    setArea(Area::Content);
    setGeometry(shell().areaRect(static_cast<int>(Area::Content)));
    lblProgress_->hide();
    hide();
}

void LoadingScreen::showForTurn() {
    lblProgress_->hide();
    // Geometry is set before activation and show. repaint then paints at once instead of waiting
    // for the event loop's next pass.
    setGeometry(shell().areaRect(static_cast<int>(area())));
    placeAndActivate();
    QWidget::show();
    raise();
    repaint();
}

}  // namespace vm::ui
