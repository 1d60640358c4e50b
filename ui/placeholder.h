// The stand-in for a screen that is not built yet: its title and a short note.
#pragma once

#include "ui/screen.h"

class QLabel;

namespace vm::ui {
class PictureButton;
}

namespace vm::ui {

class PlaceholderScreen : public Screen {
    Q_OBJECT
public:
    PlaceholderScreen(Shell& shell, ScreenId id);
    QLabel* note() const { return note_; }
    PictureButton* back() const { return back_; }
    // Back: the screen the player came from; the news inbox from a decision
    // screen (a contract option, a distributor), as those screens finish.
    void goBack();
    bool isDecision() const;

protected:
    void activate() override;

private:
    QLabel* note_;
    PictureButton* back_;
};

}  // namespace vm::ui
