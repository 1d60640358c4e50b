// The save and load screen: ten slots, a summary of the chosen one, and
// saving, overwriting, loading and deleting.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/saveloadscreen.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QLineEdit;
class QListWidget;

namespace vm::ui {

class SaveGameScreen : public Screen {
    Q_OBJECT
public:
    explicit SaveGameScreen(Shell& shell);

    // The mode is the screen's criteria: 1 save, 0 load.
    bool saveMode() const { return criteria == 1; }

    QLabel* lblTitle() const { return lblTitle_; }
    QListWidget* lstSaves() const { return lstSaves_; }
    QLabel* lblSaveName() const { return lblSaveName_; }
    QLineEdit* txtSaveName() const { return txtSaveName_; }
    QLabel* lblProblem() const { return lblProblem_; }
    // The summary's value labels: date, name, label, cash, then the five reputations.
    QLabel* summaryValue(int i) const { return values_.at(static_cast<std::size_t>(i)); }
    QLabel* lblCashR() const { return summaryValue(3); }
    PictureButton* cmdSave() const { return cmdSave_; }
    PictureButton* cmdOverwrite() const { return cmdOverwrite_; }
    PictureButton* cmdDelete() const { return cmdDelete_; }
    PictureButton* btnOk() const { return btnOk_; }

    // Fills the slot list and hides everything that depends on a chosen slot.
    void Reset();
    // Shows or hides the eighteen summary labels together.
    void setVisible18(bool visible);

    void slotChosen(int row);
    void saveClicked();
    void overwriteClicked();
    void deleteClicked();
    void okClicked();

protected:
    void activate() override;

private:
    void showView(const SaveScreenView& v);
    // Reset without telling: what listing the slots could not do, in words.
    std::vector<std::string> fill();
    void saveInto(int slot);

    QLabel* lblTitle_;
    QListWidget* lstSaves_;
    QLabel* lblSaveName_;
    QLineEdit* txtSaveName_;
    QLabel* lblProblem_;
    std::array<QLabel*, 9> captions_{};
    std::array<QLabel*, 9> values_{};
    PictureButton* cmdSave_;
    PictureButton* cmdOverwrite_;
    PictureButton* cmdDelete_;
    PictureButton* btnOk_;
    bool filling_ = false;
    bool holdNotices_ = false;  // a save tells the slot's notices with its own
};

}  // namespace vm::ui
