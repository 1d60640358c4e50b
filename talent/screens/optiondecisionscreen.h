// frmBandOptionDecision ("band option decision"): the player decides whether
// to take up the further options of a band whose first album is in. Opened
// from the band's notice with `criteria` naming the end-of-option entry; the
// side bar waits until Yes or No is pressed.
#pragma once

#include "ui/screen.h"
#include "ui/widgets.h"

namespace vm::ui {

class OptionDecisionScreen : public Screen {
    Q_OBJECT
public:
    explicit OptionDecisionScreen(Shell& shell);

    void cmdYesClick() { decide(true); }
    void cmdNoClick() { decide(false); }

    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblContractDetails() const { return lblContractDetails_; }
    PictureButton* cmdYes() const { return cmdYes_; }
    PictureButton* cmdNo() const { return cmdNo_; }

protected:
    void activate() override;

private:
    void decide(bool extend);

    QLabel* lblTitle_;
    QLabel* lblContractDetails_;
    PictureButton* cmdYes_;
    PictureButton* cmdNo_;
};

}  // namespace vm::ui
