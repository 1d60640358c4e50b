// The business screens: the business search (frmBusinessBrowse), the
// chooser of a studio, plant or firm for a disc (frmChooseStudio) and the
// details of one business with its booking (frmBusinessDetails).
#pragma once

#include "engine/labelbrowse.h"
#include "production/businessdetails.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QFormLayout;

namespace vm::ui {

class BusinessBrowseScreen : public Screen {
    Q_OBJECT
public:
    explicit BusinessBrowseScreen(Shell& shell);
    Grid* flxBusinesses() const { return flxBusinesses_; }
    PictureButton* cmdFilter() const { return cmdFilter_; }
    void rowClicked(int row);
    void headerClicked(int column);

protected:
    void activate() override;

private:
    BrowseGrid grid_;
    Grid* flxBusinesses_;
    PictureButton* cmdFilter_;
};

class ChooseStudioScreen : public Screen {
    Q_OBJECT
public:
    explicit ChooseStudioScreen(Shell& shell);
    // Set by the opener with `criteria` (0 studio, 1 plant, 2 firm).
    Long total = 0;      // the copies to press
    Byte territory = 0;  // the territory to distribute
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblText() const { return lblText_; }
    Grid* flxBusinesses() const { return flxBusinesses_; }
    void rowClicked(int row);
    void headerClicked(int column);

protected:
    void activate() override;

private:
    BrowseGrid grid_;
    QLabel* lblTitle_;
    QLabel* lblText_;
    Grid* flxBusinesses_;
};

class BusinessDetailsScreen : public Screen {
    Q_OBJECT
public:
    explicit BusinessDetailsScreen(Shell& shell);
    Byte territory = 0;  // passed by the chooser
    const BusinessDetailsView& view() const { return view_; }
    QLabel* value(const char* name) const;
    PictureButton* cmdChoose() const { return cmdChoose_; }
    PictureButton* btnOk() const { return btnOk_; }
    PictureButton* cmdBack() const { return cmdBack_; }
    void cmdChooseClick();
    void back();

protected:
    void activate() override;

private:
    BusinessDetailsView view_;
    Integer businessId_ = 0;  // the business shown, booked by Choose
    QLabel* lblBusinessName_;
    QLabel* lblCapacity_;
    QLabel* lblCost_;
    PictureButton* cmdChoose_;
    PictureButton* btnOk_;
    PictureButton* cmdBack_;
};

}  // namespace vm::ui
