// The award ceremony screen: the evening of an attended ceremony as running
// text, the current award's nominees beside it, Next, and the timer that
// keeps the audience waiting before each winner.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include "industry/awardshow.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace vm::ui {

class AwardCeremonyScreen : public Screen {
    Q_OBJECT
public:
    explicit AwardCeremonyScreen(Shell& shell);

    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblText() const { return lblText_; }
    QListWidget* lstNominees() const { return lstNominees_; }
    PictureButton* cmdNext() const { return cmdNext_; }
    QTimer* tmrAward() const { return tmrAward_; }
    const AwardShow& show() const { return show_; }

    void nextClicked();
    void timerTick();

protected:
    void activate() override;
    // The timer waits for no one while the screen is away, and takes up
    // the wait again when the screen is back without a fresh start (the
    // window restored after being minimised).
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Shows the show's state and runs the timer while it waits.
    void display();

    QLabel* lblTitle_;
    QLabel* lblText_;
    QListWidget* lstNominees_;
    PictureButton* cmdNext_;
    QTimer* tmrAward_;
    AwardShow show_;
};

}  // namespace vm::ui
