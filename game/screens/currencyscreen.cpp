/*
 * Lets the player pick a display currency from option buttons built from displayCurrencies. Each
 * button is keyed by its currency code, both as its slot in optCurrency_ and as its button-group
 * id. loadStep ticks the option matching the stored code, or none. A click ticks only that option
 * and passes the choice to the game at once, and Confirm asks the game for the next screen, goes
 * there and refreshes the status bar.
 */
#include "game/screens/currencyscreen.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "game/currency.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

ChangeCurrencyScreen::ChangeCurrencyScreen(Shell& shell) : Screen(shell, ScreenId::frmChangeCurrency) {
    setWindowTitle("change currency");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(32, 24, 32, 24);
    lay->setSpacing(14);
    lblTitle_ = titleLabel("Change Currency", this);
    lay->addWidget(lblTitle_);
    lblText_ = plainLabel("Please choose your desired currency from the selection below :-", this);
    lblText_->setObjectName("lblText");
    lblText_->setWordWrap(true);
    lay->addWidget(lblText_);
    auto* group = new QButtonGroup(this);
    group->setExclusive(false);  // no option is chosen while the stored symbol is none of them
    for (const auto& c : displayCurrencies()) {
        auto* opt = new QRadioButton(qs(c.caption), this);
        opt->setObjectName(QString("optCurrency%1").arg(c.code));
        // The currency code doubles as the array index, so codes have to lie in 0 to 2 for the
        // three slots.
        optCurrency_[static_cast<std::size_t>(c.code)] = opt;
        group->addButton(opt, c.code);
        lay->addWidget(opt);
    }
    connect(group, &QButtonGroup::idClicked, this, guarded(&ChangeCurrencyScreen::currencyClicked));
    auto* row = new QHBoxLayout;
    cmdConfirm_ = new PictureButton(this);
    cmdConfirm_->setObjectName("cmdConfirm");
    cmdConfirm_->setPicture(game().folders, "graphics", "confirm.jpg", "Confirm");
    row->addWidget(cmdConfirm_);
    row->addStretch(1);
    lay->addSpacing(8);
    lay->addLayout(row);
    lay->addStretch(1);
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded(&ChangeCurrencyScreen::confirm));
    setDefaultButton(cmdConfirm_);
}

void ChangeCurrencyScreen::loadStep() {
    // code is optional; when it is empty every option is unticked.
    const auto code = currencyCodeOf(game());
    for (std::size_t i = 0; i < optCurrency_.size(); ++i)
        optCurrency_[i]->setChecked(code && static_cast<std::size_t>(*code) == i);
}

void ChangeCurrencyScreen::currencyClicked(int index) {
    // One option at a time, as option buttons behave.
    for (std::size_t i = 0; i < optCurrency_.size(); ++i) optCurrency_[i]->setChecked(static_cast<int>(i) == index);
    // The choice goes to the game on each click, not at Confirm.
    chooseDisplayCurrency(game(), index);
}

void ChangeCurrencyScreen::confirm() {
    NextScreen next;
    next = confirmDisplayCurrency(game());
    shell().go(next);
    shell().refreshStatusBar();
}

}  // namespace vm::ui
