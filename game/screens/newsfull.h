// The news reader, with the reply buttons, and the help screen of an item.
#pragma once

#include <array>

#include "game/newsreply.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace vm::ui {

class NewsReader : public Screen {
    Q_OBJECT
public:
    explicit NewsReader(Shell& shell);
    // The news record to show, set by the opener before the reader is shown.
    Long newsRecord = 0;
    void openRecord(Long record) override { newsRecord = record; }

    PictureButton* cmd(int i) const { return cmd_.at(static_cast<std::size_t>(i)); }
    PictureButton* cmdHelp() const { return cmdHelp_; }
    PictureButton* cmdDelete() const { return cmdDelete_; }
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblText() const { return lblText_; }
    Long record() const { return record_; }

    void reply(int button);
    void deleteItem();
    void showHelp();

protected:
    void activate() override;

private:
    void follow(const ReplyResult& r);

    QLabel* lblTitle_;
    QLabel* lblText_;
    std::array<PictureButton*, 3> cmd_{};
    PictureButton* cmdHelp_;
    PictureButton* cmdDelete_;
    Long record_ = 0;
};

class HelpScreen : public Screen {
    Q_OBJECT
public:
    explicit HelpScreen(Shell& shell);
    // The news record whose help text shows; OK returns to it in the reader.
    Long newsRecord = 0;

    QLabel* lblText() const { return lblText_; }
    PictureButton* btnOk() const { return btnOk_; }

protected:
    void activate() override;

private:
    QLabel* lblText_;
    PictureButton* btnOk_;
};

}  // namespace vm::ui
