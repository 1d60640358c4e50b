/*
 * Builds the staff contract form and holds the offer being edited in terms_. activate() reloads
 * the whole form from staffContractForm, so changes made before a cancel are not kept. The wage
 * and length step buttons change terms_ through stepStaffWage and stepStaffYears, then redraw only
 * their own figure. OK takes the role from the combo box, asks confirmStaffContract, and either
 * shows the refusal or goes to the screen it names. Cancel goes where cancelStaffContract says.
 */
#include "talent/screens/staffcontractscreen.h"

#include <QComboBox>

#include <algorithm>
#include <tuple>

#include "recordstore/game.h"
#include "ui/formpage.h"
#include "ui/shell.h"
#include "ui/sidebar.h"

namespace vm::ui {

StaffContractScreen::StaffContractScreen(Shell& shell) : Screen(shell, ScreenId::frmStaffContract) {
    const Folders& folders = game().folders;
    lblTitle_ = titleLabel({}, this);
    lblTitle_->setObjectName("lblTitle");
    QFrame* panel = nullptr;
    // formPage sets panel to the inner frame, 640 pixels wide, and returns its layout. All fields
    // and buttons below are children of panel.
    QVBoxLayout* inner = formPage(this, lblTitle_, panel, 640);
    lblDemands_ = formText(panel, "lblDemands");
    inner->addWidget(lblDemands_);
    inner->addWidget(formRule(panel));

    FormFields fields(panel);
    lblWageR_ = fields.addFigure("Wage : ", "lblWage", "lblWageR", 130);
    // addSteps gives back the decrease and increase buttons as a pair, and std::tie unpacks them
    // into the two members.
    std::tie(cmdWageDec_, cmdWageInc_) = fields.addSteps(folders, "cmdWageDec", "cmdWageInc");
    lblLengthR_ = fields.addFigure("Length : ", "lblLength", "lblLengthR", 130);
    std::tie(cmdLengthDec_, cmdLengthInc_) = fields.addSteps(folders, "cmdLengthDec", "cmdLengthInc");
    cmbRole_ = new QComboBox(panel);
    cmbRole_->setObjectName("cmbRole");
    cmbRole_->setMinimumContentsLength(38);
    fields.addRow("Role at Label : ", cmbRole_, "lblRole");
    inner->addLayout(fields.layout());

    lblMessage_ = formMessage(panel);
    inner->addWidget(lblMessage_);
    cmdOk_ = graphicsButton(panel, folders, "cmdOk", "ok.jpg", "OK");
    cmdCancel_ = graphicsButton(panel, folders, "cmdCancel", "cancel.jpg", "Cancel");
    inner->addLayout(formButtons({cmdOk_, cmdCancel_}));

    connect(cmdWageDec_, &QPushButton::clicked, this, guarded(&StaffContractScreen::cmdWageDecClick));
    connect(cmdWageInc_, &QPushButton::clicked, this, guarded(&StaffContractScreen::cmdWageIncClick));
    connect(cmdLengthDec_, &QPushButton::clicked, this, guarded(&StaffContractScreen::cmdLengthDecClick));
    connect(cmdLengthInc_, &QPushButton::clicked, this, guarded(&StaffContractScreen::cmdLengthIncClick));
    connect(cmdOk_, &QPushButton::clicked, this, guarded(&StaffContractScreen::cmdOkClick));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&StaffContractScreen::cmdCancelClick));
}

void StaffContractScreen::activate() {
    hideSidebarExtra(shell());
    const StaffContractForm f = staffContractForm(game());
    terms_ = f.terms;
    lblTitle_->setText(qs(f.title));
    lblDemands_->setText(qs(f.demands));
    // The roles are reloaded on every activation, with the old items removed first. The stored
    // role is then used as an index into this list.
    cmbRole_->clear();
    for (const std::string& r : f.roles) cmbRole_->addItem(qs(r));
    cmbRole_->setCurrentIndex(terms_.role);
    // The message label stays hidden until a refusal fills it.
    lblMessage_->clear();
    lblMessage_->hide();
    lblWageR_->setText(qs(staffWageText(game(), terms_.wage)));
    lblLengthR_->setText(qs(staffYearsText(terms_.years)));
}

void StaffContractScreen::stepWage(bool up) {
    stepStaffWage(terms_, up);
    lblWageR_->setText(qs(staffWageText(game(), terms_.wage)));
}

void StaffContractScreen::stepLength(bool up) {
    stepStaffYears(terms_, up);
    lblLengthR_->setText(qs(staffYearsText(terms_.years)));
}

void StaffContractScreen::cmdOkClick() {
    // currentIndex() is -1 when the box has no items, and std::max turns that into role 0.
    terms_.role = static_cast<Byte>(std::max(cmbRole_->currentIndex(), 0));  // items in department order
    StaffContractOutcome out;
    out = confirmStaffContract(game(), terms_);
    // A refusal keeps the screen open with terms_ unchanged, so the player can step the figures
    // and offer again.
    if (!out.refusal.empty()) {
        lblMessage_->setText(qs(out.refusal));
        lblMessage_->show();
        return;
    }
    shell().go(out.next);
}

void StaffContractScreen::cmdCancelClick() { shell().go(cancelStaffContract()); }

}  // namespace vm::ui
