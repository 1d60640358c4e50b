// The generic confirmation dialog.
#pragma once

#include <array>

#include "game/confirm.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QHBoxLayout;
class QResizeEvent;
class QScrollArea;

namespace vm::ui {

class ConfirmScreen : public Screen {
    Q_OBJECT
public:
    explicit ConfirmScreen(Shell& shell);
    // The public fields; `criteria` of the screen is copied in at activation.
    ConfirmParams params;

    QLabel* lblTitle() const { return lblTitle_; }
    // The whole question (shown as it is when it fits in one column).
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
    // Lays the question out to be seen whole in the room the screen has: as
    // one text when it fits, else with its longest paragraph (a tour's gig
    // list) side by side in columns across the panel. Only a screen too
    // small even for that scrolls.
    void fitText();
    // The height the page leaves for the question.
    int roomForText() const;

    QLabel* lblTitle_;
    QFrame* body_ = nullptr;
    QVBoxLayout* inner_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
    QScrollArea* textArea_ = nullptr;
    QLabel* lblText_;
    // The question in columns: the paragraphs before the longest, the longest
    // side by side, the paragraphs after it.
    QWidget* columnBox_ = nullptr;
    QLabel* head_ = nullptr;
    std::array<QLabel*, 3> columns_{};
    QLabel* tail_ = nullptr;
    PictureButton* cmdConfirm_;
    PictureButton* cmdCancel_;
};

}  // namespace vm::ui
