// The generic confirmation dialog.
#pragma once

#include "game/confirm.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QScrollArea;
class QResizeEvent;

namespace vm::ui {

class ConfirmScreen : public Screen {
    Q_OBJECT
public:
    explicit ConfirmScreen(Shell& shell);
    // The public fields; `criteria` of the screen is copied in at activation.
    ConfirmParams params;

    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblText() const { return lblText_; }
    PictureButton* cmdConfirm() const { return cmdConfirm_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

    void confirm();
    void cancel();

protected:
    void activate() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void follow(const ConfirmResult& r);
    // The question's area as tall as its text, no taller: a long question
    // scrolls within the room the screen has.
    void fitText();
    QScrollArea* textArea_ = nullptr;

    QLabel* lblTitle_;
    QLabel* lblText_;
    PictureButton* cmdConfirm_;
    PictureButton* cmdCancel_;
};

}  // namespace vm::ui
