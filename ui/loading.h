// The loading screen: covers the wait while a game is prepared or a day runs,
// with a "Did You Know?" fact.
#pragma once

#include "ui/screen.h"

class QLabel;
class QPlainTextEdit;

namespace vm::ui {

class LoadingScreen : public Screen {
    Q_OBJECT
public:
    explicit LoadingScreen(Shell& shell);
    // Covers the whole work area with the new-game progress text visible.
    void position();
    // Right of the side bar, progress text hidden for good (a game is running).
    void placeForPlay();
    // Shown by Continue while the day runs: a new fact, no progress text.
    void showForTurn();
    // Draws a new random fact.
    void showFact();

    QLabel* lblProgress() const { return lblProgress_; }
    QPlainTextEdit* txtDidYouKnow() const { return txtDidYouKnow_; }

protected:
    void loadStep() override { showFact(); }
    void activate() override;

private:
    QLabel* lblProgress_;
    QPlainTextEdit* txtDidYouKnow_;
};

}  // namespace vm::ui
