#include "talent/screens/bandcontractscreen.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/sidebar.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

struct TermRow {
    ContractTerm term;
    const char* caption;
    const char* caption_name;
    const char* value_name;
    const char* dec_name;
    const char* inc_name;
};
// In the order of the screen, top to bottom.
constexpr TermRow kRows[5] = {
    {ContractTerm::InitialAdvance, "Initial Advance : ", "lblInitialAdvance", "lblInitialAdvanceR",
     "cmdInitialAdvanceDec", "cmdInitialAdvanceInc"},
    {ContractTerm::OptionLength, "Initial Option Length : ", "lblOptionLength", "lblOptionLengthR",
     "cmdOptionLengthDec", "cmdOptionLengthInc"},
    {ContractTerm::SubsequentAdvances, "Subsequent Advances : ", "lblSubsequentAdvances", "lblSubsequentAdvancesR",
     "cmdSubsequentAdvancesDec", "cmdSubsequentAdvancesInc"},
    {ContractTerm::SubsequentOptions, "Subsequent Options : ", "lblSubsequentOptions", "lblSubsequentOptionsR",
     "cmdSubsequentOptionsDec", "cmdSubsequentOptionsInc"},
    {ContractTerm::Royalty, "Royalty : ", "lblRoyalty", "lblRoyaltyR", "cmdRoyaltyDec", "cmdRoyaltyInc"},
};

int rowOf(ContractTerm term) {
    for (int i = 0; i < 5; ++i)
        if (kRows[i].term == term) return i;
    return 0;
}

PictureButton* button(QWidget* parent, Game& g, const QString& name, const char* file, const char* caption) {
    return graphicsButton(parent, g.folders, name, file, caption);
}

}  // namespace

BandContractScreen::BandContractScreen(Shell& shell) : Screen(shell, ScreenId::frmBandContract) {
    Game& g = game();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 18, 24, 18);
    outer->setSpacing(14);
    lblTitle_ = titleLabel({}, this);
    lblTitle_->setObjectName("lblTitle");
    outer->addWidget(lblTitle_);

    auto* panel = formPanel(this, 680);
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
    for (int i = 0; i < 5; ++i) {
        const TermRow& r = kRows[i];
        QLabel* caption = plainLabel(r.caption, panel);
        caption->setObjectName(r.caption_name);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value_[i] = plainLabel({}, panel);
        value_[i]->setObjectName(r.value_name);
        value_[i]->setMinimumWidth(150);
        value_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value_[i]->setStyleSheet("font-weight: bold;");
        dec_[i] = button(panel, g, r.dec_name, "minus.jpg", "-");
        inc_[i] = button(panel, g, r.inc_name, "plus.jpg", "+");
        grid->addWidget(caption, i, 0);
        grid->addWidget(value_[i], i, 1);
        grid->addWidget(dec_[i], i, 2);
        grid->addWidget(inc_[i], i, 3);
        const ContractTerm term = r.term;
        connect(dec_[i], &QPushButton::clicked, this, guarded([this, term] { step(term, false); }));
        connect(inc_[i], &QPushButton::clicked, this, guarded([this, term] { step(term, true); }));
    }
    grid->setColumnStretch(4, 1);
    inner->addLayout(grid);

    lblMessage_ = plainLabel({}, panel);
    lblMessage_->setObjectName("lblMessage");
    lblMessage_->setWordWrap(true);
    lblMessage_->setStyleSheet("color: #a4161a; font-weight: bold;");
    lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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

    connect(cmdOk_, &QPushButton::clicked, this, guarded(&BandContractScreen::cmdOkClick));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&BandContractScreen::cmdCancelClick));
}

PictureButton* BandContractScreen::stepButton(ContractTerm term, bool up) const {
    const int i = rowOf(term);
    return up ? inc_[i] : dec_[i];
}

void BandContractScreen::activate() {
    hideSidebarExtra(shell());
    BandContractForm f;
    f = bandContractForm(game());
    terms_ = f.terms;
    lblTitle_->setText(qs(f.title));
    lblDemands_->setText(qs(f.demands));
    lblMessage_->setText(qs(f.refusal));
    lblMessage_->setVisible(!f.refusal.empty());
    cmdOk_->setEnabled(f.refusal.empty());
    showTerms();
}

void BandContractScreen::showTerms() {
    const Game& g = game();
    value_[0]->setText(qs(contractAmountText(g, terms_.initialAdvance)));
    value_[1]->setText(qs(optionLengthText(terms_.optionMonths)));
    value_[2]->setText(qs(contractAmountText(g, terms_.subsequentAdvance)));
    value_[3]->setText(QString::number(terms_.subsequentOptions));
    value_[4]->setText(qs(royaltyText(terms_.royalty)));
}

void BandContractScreen::step(ContractTerm term, bool up) {
    stepContractTerm(game(), terms_, term, up);
    showTerms();
}

void BandContractScreen::cmdOkClick() {
    BandContractOutcome out;
    out = confirmBandContract(game(), terms_);
    if (!out.refusal.empty()) {
        lblMessage_->setText(qs(out.refusal));
        lblMessage_->setVisible(true);
        return;
    }
    shell().go(out.next);
}

void BandContractScreen::cmdCancelClick() { shell().go(cancelBandContract()); }

}  // namespace vm::ui
