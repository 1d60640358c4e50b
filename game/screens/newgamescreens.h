// The new-game screens: the player's details, then founding a new label or
// taking over an existing one. The label screens prepare the world behind the
// loading screen and open the label details screen of the player's label.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "game/newgame.h"
#include "game/newlabel.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTimer;

namespace vm::ui {

class NewGameScreen : public Screen {
    Q_OBJECT
public:
    explicit NewGameScreen(Shell& shell);

    // What the boxes hold now.
    PlayerDetails details() const;
    // The OK and Cancel buttons.
    void cmdOkClick();
    void cmdCancelClick();

    QLineEdit* txtName() const { return txtName_; }
    QLineEdit* txtSurname() const { return txtSurname_; }
    QRadioButton* optGender(int i) const { return optGender_[i]; }
    QComboBox* cmbDay() const { return cmbDay_; }
    QComboBox* cmbMonth() const { return cmbMonth_; }
    QComboBox* cmbYear() const { return cmbYear_; }
    QComboBox* cmbNationality() const { return cmbNationality_; }
    QRadioButton* optCreateNew(int i) const { return optCreateNew_[i]; }
    QLabel* lblMessage() const { return lblMessage_; }
    PictureButton* cmdOk() const { return cmdOk_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

protected:
    void loadStep() override;

private:
    void fillDayList();
    void showDetails(const PlayerDetails& d);

    QLineEdit* txtName_;
    QLineEdit* txtSurname_;
    QRadioButton* optGender_[2];
    QComboBox* cmbDay_;
    QComboBox* cmbMonth_;
    QComboBox* cmbYear_;
    QComboBox* cmbNationality_;
    QRadioButton* optCreateNew_[2];
    QLabel* lblMessage_;
    PictureButton* cmdOk_;
    PictureButton* cmdCancel_;
};

// The screen a label set-up screen goes back to, and the end of both.
class LabelSetUpScreen : public Screen {
    Q_OBJECT
public:
    LabelSetUpScreen(Shell& shell, ScreenId id);
    QTimer* tmrStartGame() const { return tmrStartGame_; }
    QLabel* lblMessage() const { return lblMessage_; }
    // Back to the new-game screen as it was left.
    void backToStartNewGame();

protected:
    // The player's details from the new-game screen.
    PlayerDetails playerDetails();
    // Puts up the loading screen over the whole area and starts the timer.
    void beginStart();
    // Runs the preparation (a message when it refuses), then the shell and
    // the player's label; a failure on the way ends the game at the start screen.
    void finishStart(const std::function<std::string()>& start);
    virtual void startGame() = 0;
    void showMessage(const std::string& text);

    QLabel* lblMessage_ = nullptr;
    QTimer* tmrStartGame_;
};

class NewLabelScreen : public LabelSetUpScreen {
    Q_OBJECT
public:
    explicit NewLabelScreen(Shell& shell);

    NewLabelChoice choice() const;
    void cmdOkClick();

    QLineEdit* txtName() const { return txtName_; }
    QComboBox* cmbContinent() const { return cmbContinent_; }
    QComboBox* cmbNationality() const { return cmbNationality_; }
    QComboBox* cmbCity() const { return cmbCity_; }
    QComboBox* cmbStyle() const { return cmbStyle_; }
    PictureButton* cmdOk() const { return cmdOk_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

protected:
    void loadStep() override;
    void startGame() override;

private:
    void continentChosen();
    void countryChosen();

    QLineEdit* txtName_;
    QComboBox* cmbContinent_;
    QComboBox* cmbNationality_;
    QComboBox* cmbCity_;
    QComboBox* cmbStyle_;
    PictureButton* cmdOk_;
    PictureButton* cmdCancel_;
};

class ExistingLabelScreen : public LabelSetUpScreen {
    Q_OBJECT
public:
    explicit ExistingLabelScreen(Shell& shell);

    void cmdOkClick();
    // The label chosen in the list (its record number), 0 for none.
    Integer chosenLabel() const;

    QListWidget* lstLabel() const { return lstLabel_; }
    Grid* flxBands() const { return flxBands_; }
    QLabel* value(const char* name) const;
    PictureButton* cmdOk() const { return cmdOk_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

protected:
    void activate() override;
    void startGame() override;

private:
    void labelChosen();

    QListWidget* lstLabel_;
    Grid* flxBands_;
    BrowseGrid bands_;
    PictureButton* cmdOk_;
    PictureButton* cmdCancel_;
};

}  // namespace vm::ui
