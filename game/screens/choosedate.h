// The date chooser: a month calendar of the band's engagements.
#pragma once

#include <array>

#include "game/datechooser.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace vm::ui {

class ChooseDateScreen : public Screen {
    Q_OBJECT
public:
    explicit ChooseDateScreen(Shell& shell);

    const DateChooser& chooser() const { return chooser_; }
    ClickLabel* lblDayOfMonth(int i) const { return days_.at(static_cast<std::size_t>(i)); }
    ClickLabel* lblEvent(int i) const { return events_.at(static_cast<std::size_t>(i)); }
    QLabel* lblMonth() const { return lblMonth_; }
    QLabel* lblYear() const { return lblYear_; }

    void moveMonths(int months);
    void clickDay(int i);
    void cancel();

protected:
    void loadStep() override {}
    void activate() override;

private:
    void redraw();

    DateChooser chooser_;
    QLabel* lblMonth_;
    QLabel* lblYear_;
    std::array<ClickLabel*, 31> days_{};
    std::array<ClickLabel*, 31> events_{};
};

}  // namespace vm::ui
