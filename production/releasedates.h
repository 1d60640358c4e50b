// Turning a disc's release dates into the schedule: one release-day entry
// (type 15) for every distinct future date of the disc and one
// distributor-required entry (type 26) seven days before it. The dates
// already scheduled for the disc being dated are kept in the game
// (`scheduledReleaseDates`), so a date shared by several territories, or
// already scheduled, gets its entries once.
#pragma once

#include <string>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Schedules the release days of the disc buffer's disc: every release date
// later than today not already in the list. `emptyList` first forgets the
// dates of the disc dated before (a new disc); without it the dates already
// listed (the disc's earlier release dates) get nothing new. A date whose
// release day could not be filed (its day full) is taken off the disc, which
// is then written: no territory waits for a release day that never comes.
// False when that happened.
bool scheduleReleaseDays(Game& g, bool emptyList);

// Schedules the date unless it is already in the list. False when its
// release day could not be filed.
bool checkReleaseClash(Game& g, Date date);

// Writes the release-day entry of the date (from the game's template, whose
// label is the disc's `discValue`) and the distributor-required entry a
// week before it, and lists the date. When the release day's own day is
// full nothing is written and the result is False.
bool scheduleRelease(Game& g, Date date);

// Why the dates cannot all be scheduled: the day of a release, or the day a
// week before it that asks for distributors, already lists the most entries
// a day can hold. Dates already listed need nothing; empty when all fit.
std::string releaseDaysRefusal(Game& g, const std::vector<Date>& dates);

// The earliest release date of the disc buffer's disc, whichever territory
// holds it; 1 January 1900 when none is set.
Date firstReleaseDate(const Game& g);
// firstReleaseDate in the short date form ("dd/mm/yyyy").
std::string getFirstReleaseDate(const Game& g);

}  // namespace vm
