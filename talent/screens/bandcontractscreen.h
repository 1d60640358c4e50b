// frmBandContract ("Band Contract"): the player offers a contract to the band
// in the band buffer, or changes the offer already made. Every activation
// starts again from the player's pending offer or the band's demands.
#pragma once

#include "talent/bandcontract.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace vm::ui {

class BandContractScreen : public Screen {
    Q_OBJECT
public:
    explicit BandContractScreen(Shell& shell);

    void step(ContractTerm term, bool up);
    void cmdOkClick();
    void cmdCancelClick();

    const BandContractTerms& terms() const { return terms_; }
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblDemands() const { return lblDemands_; }
    QLabel* lblInitialAdvanceR() const { return value_[0]; }
    QLabel* lblOptionLengthR() const { return value_[1]; }
    QLabel* lblSubsequentAdvancesR() const { return value_[2]; }
    QLabel* lblSubsequentOptionsR() const { return value_[3]; }
    QLabel* lblRoyaltyR() const { return value_[4]; }
    QLabel* lblMessage() const { return lblMessage_; }
    // The step buttons of a term: `up` false for Dec, true for Inc.
    PictureButton* stepButton(ContractTerm term, bool up) const;
    PictureButton* cmdOk() const { return cmdOk_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

protected:
    void activate() override;

private:
    void showTerms();

    BandContractTerms terms_;
    QLabel* lblTitle_;
    QLabel* lblDemands_;
    QLabel* value_[5];
    PictureButton* dec_[5];
    PictureButton* inc_[5];
    QLabel* lblMessage_;
    PictureButton* cmdOk_;
    PictureButton* cmdCancel_;
};

}  // namespace vm::ui
