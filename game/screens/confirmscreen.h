// The generic confirmation dialog.
#pragma once

#include "game/confirm.h"
#include "ui/screen.h"
#include "ui/widgets.h"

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

private:
    void follow(const ConfirmResult& r);

    QLabel* lblTitle_;
    QLabel* lblText_;
    PictureButton* cmdConfirm_;
    PictureButton* cmdCancel_;
};

}  // namespace vm::ui
