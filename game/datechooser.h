// The date chooser: a month calendar of the band's engagements on which the
// player picks the day of a gig (criteria 1) or of a media appearance
// (criteria 6). The days that suit the booking are underlined; a free day
// that is accepted goes on to the confirmation dialog.
#pragma once

#include <array>
#include <string>

#include "game/confirm.h"
#include "engine/schedule.h"
#include "talent/calendar.h"
#include "engine/screenid.h"

namespace vm {

struct Game;

inline constexpr Byte kChooseGigDate = 1;
inline constexpr Byte kChoosePromotionDate = 6;

struct DateChooser {
    Byte criteria = 0;
    Date shownMonth;   // first day of the month on display
    Date earliest;     // the day the first month was chosen from
    Byte travelCount = 0;
    Integer venueId = 0;
    Integer tourId = 0;
    Integer mediaId = 0;
    MonthCalendar calendar;
    std::array<bool, 31> underlined{};
    // A tour's first gig may go on any free day, underlined or not.
    bool anyFreeDay = false;
    // The last day a booking can take (lastPlannedDay), as of the last redraw.
    Date lastDay;
};

// The line under the calendar: what the chooser accepts for this booking.
std::string dateChooserHint(const DateChooser& c);

// Sets the chooser up from the tour, venue, gig and media buffers and the band
// buffer (the activation step): the first month, its calendar and underlines.
void setUpDateChooser(Game& g, DateChooser& c);
// Moves the shown month by whole months (12 for a year) and redraws it. It
// goes no further ahead than the month of the last day the schedule plans
// (lastPlannedDay): a year on stops at that month, and at that month the
// chooser does not move on. No day past that day is offered or accepted.
void moveShownMonth(Game& g, DateChooser& c, int months);
// Whether moveShownMonth by `months` would move the shown month: always
// back, on only before the month of the last day a booking can take.
bool canMoveShownMonth(const DateChooser& c, int months);
// Why the calendar goes no further ahead, when it shows the month of the
// last day a booking can take (or a later one); empty before it.
std::string dateChooserLimitNote(const DateChooser& c);
// Redraws the calendar of the shown month and underlines the suitable days.
void updateSchedule(Game& g, DateChooser& c);
// Underlines the suitable days of the shown month.
void underlineDates(Game& g, DateChooser& c);

struct DayChoice {
    bool accepted = false;
    NextScreen next;          // the confirmation dialog when accepted
    ConfirmParams confirm;    // its fields
    std::string notice;       // why a free day was refused
};
// A click on the row of day index (0 = the 1st).
DayChoice chooseDay(Game& g, DateChooser& c, int index);
// Cancel: back to the venue or media details (reads back the records they show).
NextScreen cancelDateChooser(Game& g, DateChooser& c);

}  // namespace vm
