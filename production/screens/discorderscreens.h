// The player's disc after recording: frmSetReleaseDate (territories and
// their Mondays), frmPressDiscs (the copies to press per territory) and
// frmChooseDistributor (the firms of a coming release day). What a click
// decides is in production/releasedateform.h, production/pressorder.h and
// production/distributorform.h.
#pragma once

#include <array>

#include "production/distributorform.h"
#include "production/pressorder.h"
#include "production/releasedateform.h"
#include "ui/screen.h"
#include "ui/widgets.h"

// Declares the three disc-order screens. Each holds one core value, a release-date form, a press
// order or a distributor form, as the state its widgets show. Each has five rows of widgets in
// fixed arrays indexed by territory or row. The accessors cast the int index to std::size_t with
// no range check, so callers must pass 0 to 4.
class QCheckBox;
class QComboBox;

namespace vm::ui {

class SetReleaseDateScreen : public Screen {
    Q_OBJECT
public:
    explicit SetReleaseDateScreen(Shell& shell);
    const ReleaseDateForm& form() const { return form_; }
    QCheckBox* chkTerritories(int t) const { return chk_[static_cast<std::size_t>(t)]; }
    QComboBox* cmbDay(int t) const { return day_[static_cast<std::size_t>(t)]; }
    QComboBox* cmbMonth(int t) const { return month_[static_cast<std::size_t>(t)]; }
    QComboBox* cmbYear(int t) const { return year_[static_cast<std::size_t>(t)]; }
    PictureButton* cmdConfirm() const { return cmdConfirm_; }
    QLabel* lblProblem() const { return lblProblem_; }
    void cmdConfirmClick();
    void cmdCancelClick();

protected:
    void activate() override;

private:
    // Redraws every row, the problem text and Confirm from form_; it runs on activate and after
    // each change.
    void show();
    ReleaseDateForm form_;
    std::array<QCheckBox*, 5> chk_{};
    // These start null and the constructor fills all five of each kind.
    std::array<QComboBox*, 5> day_{}, month_{}, year_{};
    QLabel* lblProblem_;
    PictureButton* cmdConfirm_;
    PictureButton* cmdCancel_;
};

class PressDiscsScreen : public Screen {
    Q_OBJECT
public:
    explicit PressDiscsScreen(Shell& shell);
    // Public fields: 1 for each territory to press for.
    std::array<Byte, 5> flags{};
    const PressOrder& order() const { return order_; }
    QLabel* lblText() const { return lblText_; }
    QComboBox* cmbQuantities(int t) const { return cmb_[static_cast<std::size_t>(t)]; }
    PictureButton* cmdQuantitiesInc(int t) const { return inc_[static_cast<std::size_t>(t)]; }
    PictureButton* cmdQuantitiesDec(int t) const { return dec_[static_cast<std::size_t>(t)]; }
    void cmdConfirmClick();

protected:
    void activate() override;

private:
    // Redraws only row t's combo from order_.
    void showQuantity(int t);
    PressOrder order_;
    QLabel* lblText_;
    std::array<QComboBox*, 5> cmb_{};
    std::array<PictureButton*, 5> inc_{}, dec_{};
    PictureButton* cmdConfirm_;
};

class ChooseDistributorScreen : public Screen {
    Q_OBJECT
public:
    explicit ChooseDistributorScreen(Shell& shell);
    const DistributorForm& form() const { return form_; }
    QLabel* lblTerritory(int r) const { return terr_[static_cast<std::size_t>(r)]; }
    QLabel* lblDistributor(int r) const { return firm_[static_cast<std::size_t>(r)]; }
    PictureButton* cmdChange(int r) const { return change_[static_cast<std::size_t>(r)]; }
    // An r outside the loaded rows is ignored.
    void cmdChangeClick(int r);
    void cmdConfirmClick();

protected:
    void activate() override;

private:
    DistributorForm form_;
    // activate hides the entries beyond the form's row count.
    std::array<QLabel*, 5> terr_{}, firm_{};
    std::array<PictureButton*, 5> change_{};
    PictureButton* cmdConfirm_;
};

}  // namespace vm::ui
