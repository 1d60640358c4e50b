// The date chooser: a month calendar of the band's engagements.
#pragma once

#include "game/datechooser.h"
#include "ui/monthview.h"
#include "ui/screen.h"

namespace vm::ui {

class ChooseDateScreen : public Screen {
    Q_OBJECT
public:
    explicit ChooseDateScreen(Shell& shell);

    const DateChooser& chooser() const { return chooser_; }
    ClickLabel* lblDayOfMonth(int i) const { return month_->lblDayOfMonth(i); }
    ClickLabel* lblEvent(int i) const { return month_->lblEvent(i); }
    QLabel* lblMonth() const { return month_->lblMonth(); }
    QLabel* lblYear() const { return month_->lblYear(); }
    // The line under the calendar saying which days are accepted.
    QLabel* lblHint() const { return lblHint_; }
    // Why the calendar goes no further ahead; hidden before its last month.
    QLabel* lblLimit() const { return lblLimit_; }
    PictureButton* cmdMonthRight() const { return month_->cmdMonthRight(); }
    PictureButton* cmdYearRight() const { return month_->cmdYearRight(); }

    void moveMonths(int months);
    void clickDay(int i);
    void cancel();

protected:
    void loadStep() override {}
    void activate() override;

private:
    void redraw();

    DateChooser chooser_;
    MonthView* month_;
    QLabel* lblHint_ = nullptr;
    QLabel* lblLimit_ = nullptr;
};

}  // namespace vm::ui
