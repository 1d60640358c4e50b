#include "talent/screens/optiondecisionscreen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/sidebar.h"
#include "recordstore/game.h"
#include "talent/contracts.h"
#include "ui/shell.h"

namespace vm::ui {

OptionDecisionScreen::OptionDecisionScreen(Shell& shell) : Screen(shell, ScreenId::frmBandOptionDecision) {
    Game& g = game();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 18, 24, 18);
    outer->setSpacing(14);
    lblTitle_ = titleLabel({}, this);
    lblTitle_->setObjectName("lblTitle");
    outer->addWidget(lblTitle_);

    auto* panel = formPanel(this, 640);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(28, 20, 28, 20);
    inner->setSpacing(18);
    lblContractDetails_ = plainLabel({}, panel);
    lblContractDetails_->setObjectName("lblContractDetails");
    lblContractDetails_->setWordWrap(true);
    inner->addWidget(lblContractDetails_);

    cmdYes_ = new PictureButton(panel);
    cmdYes_->setObjectName("cmdYes");
    cmdYes_->setPicture(g.folders, "graphics", "yes.jpg", "Yes");
    cmdNo_ = new PictureButton(panel);
    cmdNo_->setObjectName("cmdNo");
    cmdNo_->setPicture(g.folders, "graphics", "no.jpg", "No");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdYes_);
    buttons->addSpacing(12);
    buttons->addWidget(cmdNo_);
    inner->addLayout(buttons);

    outer->addWidget(panel);
    outer->addStretch(1);

    connect(cmdYes_, &QPushButton::clicked, this, guarded(&OptionDecisionScreen::cmdYesClick));
    connect(cmdNo_, &QPushButton::clicked, this, guarded(&OptionDecisionScreen::cmdNoClick));
}

void OptionDecisionScreen::activate() {
    if (auto* sb = sideBar(shell())) {
        sb->setExtraVisible(false);
        sb->enableSidebar(false);  // the notice is answered: the decision must be taken here
    }
    const OptionDecisionView v = optionDecisionView(game(), criteria);
    lblTitle_->setText(qs(v.title));
    lblContractDetails_->setText(qs(v.details));
}

// A decision that fails to be written leaves the screen up, still waiting for it.
void OptionDecisionScreen::decide(bool extend) {
    const NextScreen next = decideOption(game(), criteria, extend);
    if (auto* sb = sideBar(shell())) sb->enableSidebar(true);
    shell().go(next);
}

}  // namespace vm::ui
