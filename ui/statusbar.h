// The status bar along the bottom during play: date, cash, label and player.
#pragma once

#include "ui/screen.h"

class QLabel;

namespace vm::ui {

class StatusBar : public Screen {
    Q_OBJECT
public:
    explicit StatusBar(Shell& shell);
    // Fills the four labels from the game.
    void display();
    // Places the bar, fills it and shows it.
    void initialise();

    QLabel* lblDate() const { return lblDate_; }
    QLabel* lblCash() const { return lblCash_; }
    QLabel* lblCompany() const { return lblCompany_; }
    QLabel* lblName() const { return lblName_; }

private:
    QLabel* lblDate_;
    QLabel* lblCash_;
    QLabel* lblCompany_;
    QLabel* lblName_;
};

}  // namespace vm::ui
