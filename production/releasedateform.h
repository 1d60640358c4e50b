// What the release-date screen offers and decides: per territory the year,
// month and Monday choices (from the territory's earliest date, up to the
// band's stop date, on days the band is free), the ticks, and Confirm, which
// dates the ticked territories, schedules their release days and says which
// territories to press for.
//
// Territories 0-4: UK, North America, Europe, Oceania, Other Territories.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

struct Game;

struct ReleaseTerritory {
    bool enabled = false;   // the tick box can be changed
    bool ticked = false;
    bool released = false;  // dated before: ticked, locked, not dated again
    Date earliest{};        // the earliest date offered
    std::vector<int> years, months, days;  // the combo entries (days of the month)
    int year = 0, month = 0, day = 0;      // shown; day 0 when no day is offered
    bool combosEnabled = false;
};

struct ReleaseDateForm {
    Integer discId = 0;
    std::array<ReleaseTerritory, 5> t;
};

// The check-box captions and month names of the screen.
extern const std::array<const char*, 5> kReleaseTerritoryCaptions;
extern const std::array<const char*, 12> kMonthNames;

// The screen opened for the disc in the disc buffer and its band in the band
// buffer. Lists the disc's existing release dates as scheduled already.
ReleaseDateForm loadReleaseDateForm(Game& g);
// The month list of a territory from `firstMonth`: to December, or in the
// stop date's year to the stop date's month (the month before when that month
// has no Monday before the stop date).
std::vector<int> releaseMonths(const Game& g, int year, int firstMonth);
// The Mondays of the month offered: before the band's stop date, on days the
// band is free or holding this disc's own release day.
std::vector<int> releaseDays(Game& g, Integer discId, int year, int month);

// The player's changes; each keeps the form's lists consistent.
void tickReleaseTerritory(Game& g, ReleaseDateForm& f, int t, bool ticked);
void chooseReleaseYear(Game& g, ReleaseDateForm& f, int t, int year);
void chooseReleaseMonth(Game& g, ReleaseDateForm& f, int t, int month);
void chooseReleaseDay(ReleaseDateForm& f, int t, int day);

// Confirm is enabled while a box is ticked (a released territory counts) and
// no ticked new territory is left without a day.
bool releaseDateConfirmEnabled(const ReleaseDateForm& f);
// The line that names a ticked territory without a free Monday; empty when
// every ticked territory has a day.
std::string releaseDateProblem(const ReleaseDateForm& f);

// Confirm: every ticked new territory gets its date (a single's A-side is
// marked as released there), the disc is written and its new dates
// scheduled. Returns the pressing flags (1 for each territory just dated);
// all 0 when nothing was dated (act as Cancel). Refused (all 0, nothing
// written) while releaseDateConfirmEnabled is false, and, with `refusal`
// saying why, for a day that is not a real day to come or when a release
// day or its distributor notice finds its day full.
std::array<Byte, 5> confirmReleaseDates(Game& g, const ReleaseDateForm& f, std::string* refusal = nullptr);

}  // namespace vm
