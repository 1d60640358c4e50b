// frmBuildNewFacility: the player's label orders a studio, manufacturing
// plant or distribution firm of its own (criteria: the business type). Every
// activation starts again from the label's name, "England" and quality 50.
#pragma once

#include "production/buildfacility.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QComboBox;
class QLineEdit;

namespace vm::ui {

class BuildFacilityScreen : public Screen {
    Q_OBJECT
public:
    explicit BuildFacilityScreen(Shell& shell);

    void cmbCountryClick();
    void cmbQualityClick();
    void cmdQualityIncClick();
    void cmdQualityDecClick();
    void cmdConfirmClick();
    void cmdCancelClick();

    Byte quality() const { return quality_; }
    QLabel* lblTitle() const { return lblTitle_; }
    QLineEdit* txtName() const { return txtName_; }
    QComboBox* cmbCountry() const { return cmbCountry_; }
    QComboBox* cmbCity() const { return cmbCity_; }
    QComboBox* cmbQuality() const { return cmbQuality_; }
    PictureButton* cmdQualityDec() const { return cmdQualityDec_; }
    PictureButton* cmdQualityInc() const { return cmdQualityInc_; }
    QLabel* lblCostR() const { return lblCostR_; }
    QLabel* lblRunningCostR() const { return lblRunningCostR_; }
    QLabel* lblMessage() const { return lblMessage_; }
    PictureButton* cmdConfirm() const { return cmdConfirm_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

protected:
    void activate() override;

private:
    Byte type() const { return static_cast<Byte>(criteria); }
    void showQuality();
    void showFacilityCosts();
    // What the inputs ask for; the owner is the label shown when the screen came up.
    FacilityOrder currentOrder() const;

    Byte quality_ = 50;
    Integer owner_ = 0;
    ItemList countries_;
    ItemList cities_;
    QLabel* lblTitle_;
    QLineEdit* txtName_;
    QComboBox* cmbCountry_;
    QComboBox* cmbCity_;
    QComboBox* cmbQuality_;
    PictureButton* cmdQualityDec_;
    PictureButton* cmdQualityInc_;
    QLabel* lblCostR_;
    QLabel* lblRunningCostR_;
    QLabel* lblMessage_;
    PictureButton* cmdConfirm_;
    PictureButton* cmdCancel_;
};

}  // namespace vm::ui
