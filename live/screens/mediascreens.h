// The promotion campaign's screens: the campaign's kinds, aim and areas
// (frmPromotion), the outlets that fit (frmMediaBrowse) and one outlet with
// the kinds the band may book there (frmMediaDetails).
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <array>
#include <vector>

#include "engine/labelbrowse.h"
#include "live/promotion.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace vm::ui {

// The campaign form. Its boxes are built once, and only the aim options are refreshed on each
// activation.
class PromotionScreen : public Screen {
    Q_OBJECT
public:
    explicit PromotionScreen(Shell& shell);
    // i must be 0 to 2 here and in optAim, and 0 to 4 in chkPromotionArea, because std::array's
    // operator[] does not check the range.
    QCheckBox* chkPromotionType(int i) const { return types_[static_cast<std::size_t>(i)]; }
    QRadioButton* optAim(int i) const { return aims_[static_cast<std::size_t>(i)]; }
    QCheckBox* chkPromotionArea(int i) const { return areas_[static_cast<std::size_t>(i)]; }
    PictureButton* cmdConfirm() const { return cmdConfirm_; }
    void cmdConfirmClick();

protected:
    void activate() override;

private:
    // The constructor fills these in index order. The {} initialiser starts every slot as null
    // until then.
    std::array<QCheckBox*, 3> types_{};
    std::array<QRadioButton*, 3> aims_{};
    std::array<QCheckBox*, 5> areas_{};
    QButtonGroup* aimGroup_ = nullptr;
    PictureButton* cmdConfirm_ = nullptr;
};

// The outlet list. sort_ outlives activations, so the chosen order is applied again each time the
// list is rebuilt.
class MediaBrowseScreen : public Screen {
    Q_OBJECT
public:
    explicit MediaBrowseScreen(Shell& shell);
    Grid* flxMedias() const { return flxMedias_; }
    PictureButton* cmdFinalise() const { return cmdFinalise_; }
    QLabel* lblEmpty() const { return lblEmpty_; }
    const MediaGridSort& sort() const { return sort_; }
    void rowClicked(int row);
    void headerClicked(int column);
    void cmdFinaliseClick();

protected:
    void activate() override;

private:
    // Holds the rows in their current sort order; row clicks index into it.
    BrowseGrid grid_;
    MediaGridSort sort_;
    Grid* flxMedias_;
    QLabel* lblEmpty_;
    PictureButton* cmdFinalise_;
};

// This screen's value labels have no members of their own. They are looked up by object name
// through value().
class MediaDetailsScreen : public Screen {
    Q_OBJECT
public:
    explicit MediaDetailsScreen(Shell& shell);
    QLabel* lblName() const { return lblName_; }
    QLabel* value(const char* name) const;
    QComboBox* cmbPromotions() const { return cmbPromotions_; }
    PictureButton* cmdBook() const { return cmdBook_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }
    void cmdBookClick();
    void cmdCancelClick();

protected:
    void activate() override;

private:
    QLabel* lblName_;
    QLabel* lblNothing_;
    QComboBox* cmbPromotions_;
    PictureButton* cmdBook_;
    PictureButton* cmdCancel_;
};

}  // namespace vm::ui
