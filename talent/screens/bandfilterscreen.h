// The band filter: the band search criteria as ranges, a style, a name and
// "Unsigned Only?". OK stores them for the band search, Cancel leaves them
// as they were, Reset widens every range.
#pragma once

#include <array>

#include "talent/bandfilterform.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vm::ui {

class BandFilterScreen : public Screen {
    Q_OBJECT
public:
    explicit BandFilterScreen(Shell& shell);

    const BandFilterForm& form() const { return form_; }
    QLineEdit* txtName() const { return txtName_; }
    QComboBox* cmbStyle() const { return cmbStyle_; }
    QCheckBox* chkUnsigned() const { return chkUnsigned_; }
    QRadioButton* optName(int i) const { return optName_.at(static_cast<std::size_t>(i)); }
    QRadioButton* optStyle(int i) const { return optStyle_.at(static_cast<std::size_t>(i)); }
    // A range's boxes by the row's name ("Advance", "Royalty", "Gig", "Age",
    // "Reputation0" .. "Reputation4").
    QComboBox* box(const QString& range, Bound b) const;
    PictureButton* step(const QString& range, Bound b, bool up) const;
    PictureButton* cmdOk() const { return cmdOk_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }
    PictureButton* cmdReset() const { return cmdReset_; }

    // Shows the working values in the boxes.
    void display();

protected:
    void activate() override;

private:
    void addRange(int row, const char* caption, const QString& range);
    void chosen(const QString& range, Bound b, const QString& text);
    void stepped(const QString& range, Bound b, bool up);
    void setUpBoxes();

    BandFilterForm form_;
    QLineEdit* txtName_;
    QComboBox* cmbStyle_;
    QCheckBox* chkUnsigned_;
    std::array<QRadioButton*, 2> optName_{};
    std::array<QRadioButton*, 2> optStyle_{};
    PictureButton* cmdOk_;
    PictureButton* cmdCancel_;
    PictureButton* cmdReset_;
};

}  // namespace vm::ui
