/*
 * Shows a pending contract option and takes the player's Yes or No. activate fills the title and
 * details for the option picked by criteria and locks the side bar, so the decision has to be made
 * here. decide passes the choice to decideOption, unlocks the side bar and goes to the screen that
 * decideOption returns.
 */
#include "talent/screens/optiondecisionscreen.h"

#include "recordstore/game.h"
#include "talent/contracts.h"
#include "ui/formpage.h"
#include "ui/shell.h"
#include "ui/sidebar.h"

namespace vm::ui {

OptionDecisionScreen::OptionDecisionScreen(Shell& shell) : Screen(shell, ScreenId::frmBandOptionDecision) {
    lblTitle_ = titleLabel({}, this);
    lblTitle_->setObjectName("lblTitle");
    QFrame* panel = nullptr;
    QVBoxLayout* inner = formPage(this, lblTitle_, panel, 640);
    lblContractDetails_ = formText(panel, "lblContractDetails");
    inner->addWidget(lblContractDetails_);
    cmdYes_ = graphicsButton(panel, game().folders, "cmdYes", "yes.jpg", "Yes");
    cmdNo_ = graphicsButton(panel, game().folders, "cmdNo", "no.jpg", "No");
    inner->addLayout(formButtons({cmdYes_, cmdNo_}));

    connect(cmdYes_, &QPushButton::clicked, this, guarded(&OptionDecisionScreen::cmdYesClick));
    connect(cmdNo_, &QPushButton::clicked, this, guarded(&OptionDecisionScreen::cmdNoClick));
}

void OptionDecisionScreen::activate() {
    if (auto* sb = sideBar(shell())) {
        sb->setExtraVisible(false);
        sb->enableSidebar(false);  // the notice is answered: the decision must be taken here
    }
    // criteria picks which band's option is shown; decide passes the same criteria to
    // decideOption.
    const OptionDecisionView v = optionDecisionView(game(), criteria);
    lblTitle_->setText(qs(v.title));
    lblContractDetails_->setText(qs(v.details));
}

// A decision that fails to be written leaves the screen up, still waiting for it.
void OptionDecisionScreen::decide(bool extend) {
    const NextScreen next = decideOption(game(), criteria, extend);
    // The side bar is enabled again before leaving, undoing the lock set in activate.
    if (auto* sb = sideBar(shell())) sb->enableSidebar(true);
    shell().go(next);
}

}  // namespace vm::ui
