/*
 * Builds and drives the contract form: five term rows, each a value with Dec and Inc buttons, plus
 * OK and Cancel. Activation loads the form from the game into terms_, each step changes terms_
 * through stepContractTerm and redraws every row, and OK hands terms_ to confirmBandContract. That
 * call either gives a refusal, which keeps the screen open, or names the next screen.
 */
#include "talent/screens/bandcontractscreen.h"

#include <tuple>

#include "recordstore/game.h"
#include "ui/formpage.h"
#include "ui/shell.h"
#include "ui/sidebar.h"

namespace vm::ui {

namespace {

// One row of the form: the term it edits, its caption, and the object names of its caption, value
// and two step buttons.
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

// Position of a term in kRows, which is also its index into value_, dec_ and inc_; a term not in
// the table maps to row 0.
int rowOf(ContractTerm term) {
    for (int i = 0; i < 5; ++i)
        if (kRows[i].term == term) return i;
    return 0;
}

}  // namespace

BandContractScreen::BandContractScreen(Shell& shell) : Screen(shell, ScreenId::frmBandContract) {
    lblTitle_ = titleLabel({}, this);
    lblTitle_->setObjectName("lblTitle");
    QFrame* panel = nullptr;
    QVBoxLayout* inner = formPage(this, lblTitle_, panel, 680);
    lblDemands_ = formText(panel, "lblDemands");
    inner->addWidget(lblDemands_);
    inner->addWidget(formRule(panel));

    FormFields fields(panel);
    for (int i = 0; i < 5; ++i) {
        const TermRow& r = kRows[i];
        // Index i ties value_[i], dec_[i] and inc_[i] to kRows[i]; showTerms fills value_ by fixed
        // index, so its order must follow the order of kRows.
        value_[i] = fields.addFigure(r.caption, r.caption_name, r.value_name, 150);
        std::tie(dec_[i], inc_[i]) = fields.addSteps(game().folders, r.dec_name, r.inc_name);
        const ContractTerm term = r.term;
        connect(dec_[i], &QPushButton::clicked, this, guarded([this, term] { step(term, false); }));
        connect(inc_[i], &QPushButton::clicked, this, guarded([this, term] { step(term, true); }));
    }
    inner->addLayout(fields.layout());

    lblMessage_ = formMessage(panel);
    inner->addWidget(lblMessage_);
    cmdOk_ = graphicsButton(panel, game().folders, "cmdOk", "ok.jpg", "OK");
    cmdCancel_ = graphicsButton(panel, game().folders, "cmdCancel", "cancel.jpg", "Cancel");
    inner->addLayout(formButtons({cmdOk_, cmdCancel_}));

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
    // A refusal takes the place of the note, and the message line is hidden when both are empty;
    // with a refusal OK stays disabled until the next activation.
    const std::string& message = f.refusal.empty() ? f.note : f.refusal;
    lblMessage_->setText(qs(message));
    lblMessage_->setVisible(!message.empty());
    cmdOk_->setEnabled(f.refusal.empty());
    showTerms();
}

// Redraws all five values and all ten step buttons, not only the row that changed.
void BandContractScreen::showTerms() {
    const Game& g = game();
    value_[0]->setText(qs(contractAmountText(g, terms_.initialAdvance)));
    value_[1]->setText(qs(optionLengthText(terms_.optionMonths)));
    value_[2]->setText(qs(contractAmountText(g, terms_.subsequentAdvance)));
    value_[3]->setText(QString::number(terms_.subsequentOptions));
    value_[4]->setText(qs(royaltyText(terms_.royalty)));
    // A step that would change nothing is greyed.
    for (int i = 0; i < 5; ++i) {
        dec_[i]->setEnabled(contractTermCanStep(g, terms_, kRows[i].term, false));
        inc_[i]->setEnabled(contractTermCanStep(g, terms_, kRows[i].term, true));
    }
}

void BandContractScreen::step(ContractTerm term, bool up) {
    // stepContractTerm is handed terms_, the offer as edited on this screen, which activate
    // reloads from the game each time.
    stepContractTerm(game(), terms_, term, up);
    showTerms();
}

void BandContractScreen::cmdOkClick() {
    BandContractOutcome out;
    out = confirmBandContract(game(), terms_);
    // A refusal keeps the screen and terms_ as they are, so the player can change the offer and
    // press OK again.
    if (!out.refusal.empty()) {
        lblMessage_->setText(qs(out.refusal));
        lblMessage_->setVisible(true);
        return;
    }
    shell().go(out.next);
}

// Cancel leaves for whatever screen cancelBandContract names, without passing terms_ on.
void BandContractScreen::cmdCancelClick() { shell().go(cancelBandContract()); }

}  // namespace vm::ui
