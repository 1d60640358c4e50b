// A band's month calendar: the calendar text of each day's entry, as the
// band's schedule tab and the date chooser show it.
#pragma once

#include <array>
#include <string>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// The calendar text of an entry ("None" for 0), ready to show (UTF-8).
std::string scheduleEventText(Game& g, Long entryNo);

// A band's month: row i stands for day i + 1 of the month.
struct MonthCalendar {
    struct Row {
        std::string dayLabel;  // "Mon 1st : "
        std::string event;     // calendar text, also the row's tooltip
        bool visible = true;
    };
    std::string month;  // "August"
    std::string year;   // "2004"
    std::array<Row, 31> rows;
};

// Fills the month calendar of the band in the band buffer, from the first day
// of a month. The tour, gig and venue buffers are left as they were.
MonthCalendar displayMonth(Game& g, Date firstDay);
// Hides the rows after the month's last day; `day` (a first day of a month)
// is left on that last day.
void hideUnusedDays(MonthCalendar& cal, Date& day);

}  // namespace vm
