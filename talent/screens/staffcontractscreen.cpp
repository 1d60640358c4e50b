#include "talent/screens/staffcontractscreen.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/sidebar.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

PictureButton* button(QWidget* parent, Game& g, const QString& name, const char* file, const char* caption) {
    return graphicsButton(parent, g.folders, name, file, caption);
}

QLabel* caption(QWidget* parent, const char* name, const char* text) {
    QLabel* l = plainLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* value(QWidget* parent, const char* name) {
    QLabel* l = plainLabel({}, parent);
    l->setObjectName(name);
    l->setMinimumWidth(130);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setStyleSheet("font-weight: bold;");
    return l;
}

}  // namespace

StaffContractScreen::StaffContractScreen(Shell& shell) : Screen(shell, ScreenId::frmStaffContract) {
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
    inner->setSpacing(14);

    lblDemands_ = plainLabel({}, panel);
    lblDemands_->setObjectName("lblDemands");
    lblDemands_->setWordWrap(true);
    inner->addWidget(lblDemands_);

    auto* line = new QFrame(panel);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet("color: #c9bfa9;");
    inner->addWidget(line);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    lblWageR_ = value(panel, "lblWageR");
    cmdWageDec_ = button(panel, g, "cmdWageDec", "minus.jpg", "-");
    cmdWageInc_ = button(panel, g, "cmdWageInc", "plus.jpg", "+");
    grid->addWidget(caption(panel, "lblWage", "Wage : "), 0, 0);
    grid->addWidget(lblWageR_, 0, 1);
    grid->addWidget(cmdWageDec_, 0, 2);
    grid->addWidget(cmdWageInc_, 0, 3);
    lblLengthR_ = value(panel, "lblLengthR");
    cmdLengthDec_ = button(panel, g, "cmdLengthDec", "minus.jpg", "-");
    cmdLengthInc_ = button(panel, g, "cmdLengthInc", "plus.jpg", "+");
    grid->addWidget(caption(panel, "lblLength", "Length : "), 1, 0);
    grid->addWidget(lblLengthR_, 1, 1);
    grid->addWidget(cmdLengthDec_, 1, 2);
    grid->addWidget(cmdLengthInc_, 1, 3);
    cmbRole_ = new QComboBox(panel);
    cmbRole_->setObjectName("cmbRole");
    cmbRole_->setMinimumContentsLength(38);
    grid->addWidget(caption(panel, "lblRole", "Role at Label : "), 2, 0);
    grid->addWidget(cmbRole_, 2, 1, 1, 3);
    grid->setColumnStretch(4, 1);
    inner->addLayout(grid);

    lblMessage_ = plainLabel({}, panel);
    lblMessage_->setObjectName("lblMessage");
    lblMessage_->setWordWrap(true);
    lblMessage_->setStyleSheet("color: #a4161a; font-weight: bold;");
    inner->addWidget(lblMessage_);

    cmdOk_ = button(panel, g, "cmdOk", "ok.jpg", "OK");
    cmdCancel_ = button(panel, g, "cmdCancel", "cancel.jpg", "Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk_);
    buttons->addSpacing(12);
    buttons->addWidget(cmdCancel_);
    inner->addLayout(buttons);

    outer->addWidget(panel);
    outer->addStretch(1);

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
    cmbRole_->clear();
    for (const std::string& r : f.roles) cmbRole_->addItem(qs(r));
    cmbRole_->setCurrentIndex(terms_.role);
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
    terms_.role = static_cast<Byte>(std::max(cmbRole_->currentIndex(), 0));  // items in department order
    StaffContractOutcome out;
    out = confirmStaffContract(game(), terms_);
    if (!out.refusal.empty()) {
        lblMessage_->setText(qs(out.refusal));
        lblMessage_->show();
        return;
    }
    shell().go(out.next);
}

void StaffContractScreen::cmdCancelClick() { shell().go(cancelStaffContract()); }

}  // namespace vm::ui
