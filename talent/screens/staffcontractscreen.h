// frmStaffContract ("Staff Contract"): the player offers a free staff member
// (the staff buffer) a weekly wage, a contract length and a department to
// head. Every activation starts again from the asked wage and three years.
#pragma once

#include "talent/staffcontract.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QComboBox;

namespace vm::ui {

class StaffContractScreen : public Screen {
    Q_OBJECT
public:
    explicit StaffContractScreen(Shell& shell);

    void cmdWageDecClick() { stepWage(false); }
    void cmdWageIncClick() { stepWage(true); }
    void cmdLengthDecClick() { stepLength(false); }
    void cmdLengthIncClick() { stepLength(true); }
    void cmdOkClick();
    void cmdCancelClick();

    const StaffContractTerms& terms() const { return terms_; }
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblDemands() const { return lblDemands_; }
    QLabel* lblWageR() const { return lblWageR_; }
    QLabel* lblLengthR() const { return lblLengthR_; }
    QComboBox* cmbRole() const { return cmbRole_; }
    QLabel* lblMessage() const { return lblMessage_; }
    PictureButton* cmdWageDec() const { return cmdWageDec_; }
    PictureButton* cmdWageInc() const { return cmdWageInc_; }
    PictureButton* cmdLengthDec() const { return cmdLengthDec_; }
    PictureButton* cmdLengthInc() const { return cmdLengthInc_; }
    PictureButton* cmdOk() const { return cmdOk_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

protected:
    void activate() override;

private:
    void stepWage(bool up);
    void stepLength(bool up);

    StaffContractTerms terms_;
    QLabel* lblTitle_;
    QLabel* lblDemands_;
    QLabel* lblWageR_;
    QLabel* lblLengthR_;
    QComboBox* cmbRole_;
    QLabel* lblMessage_;
    PictureButton* cmdWageDec_;
    PictureButton* cmdWageInc_;
    PictureButton* cmdLengthDec_;
    PictureButton* cmdLengthInc_;
    PictureButton* cmdOk_;
    PictureButton* cmdCancel_;
};

}  // namespace vm::ui
