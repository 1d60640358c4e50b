// A month of a schedule on screen: arrows that move it a month or a year on
// or back, the month and year shown between them, and a line for each day
// with its label and its event, in two columns.
#pragma once

#include <QLabel>
#include <QWidget>

#include <array>

#include "engine/schedule.h"
#include "talent/calendar.h"
#include "ui/widgets.h"

namespace vm {
struct Folders;
}

namespace vm::ui {

class MonthView : public QWidget {
    Q_OBJECT
public:
    // With `clickable` the days report clicks (dayClicked); without, they
    // are plain lines of text.
    MonthView(const Folders& folders, bool clickable, QWidget* parent = nullptr);

    // Shows the month: its name and year, and each day's label and event
    // (the event also as the line's tooltip); days the month lacks are hidden.
    void showMonth(const MonthCalendar& cal);

    QLabel* lblMonth() const { return lblMonth_; }
    QLabel* lblYear() const { return lblYear_; }
    ClickLabel* lblDayOfMonth(int i) const { return days_.at(static_cast<std::size_t>(i)); }
    ClickLabel* lblEvent(int i) const { return events_.at(static_cast<std::size_t>(i)); }
    PictureButton* cmdMonthRight() const { return cmdMonthRight_; }
    PictureButton* cmdYearRight() const { return cmdYearRight_; }

    // Enables or greys the arrows that move the month on, a month and a year;
    // a greyed arrow's tooltip says why (`why`), a live one its caption.
    void setForwardArrows(bool month, bool year, const QString& why);

Q_SIGNALS:
    // An arrow was pressed: -1 or 1 for a month, -12 or 12 for a year.
    void moved(int months);
    // Day i + 1 of the month (its label or its event) was clicked.
    void dayClicked(int i);

private:
    QLabel* lblMonth_ = nullptr;
    QLabel* lblYear_ = nullptr;
    PictureButton* cmdMonthRight_ = nullptr;
    PictureButton* cmdYearRight_ = nullptr;
    std::array<ClickLabel*, 31> days_{};
    std::array<ClickLabel*, 31> events_{};
};

}  // namespace vm::ui
