// The schedule: planned events (the entry file) and, per calendar year, a
// year file listing the entries due on each day. Also the read side the
// planners use: whether a band is busy on a day and free-day searches.
#pragma once

#include <array>
#include <string>
#include <vector>
#include <string_view>

#include "recordstore/codec.h"
#include "recordstore/records.h"

namespace vm {

struct Game;

// How many years past the game date's year the schedule reaches: no year
// file is made further ahead.
constexpr int kScheduleYearsAhead = 10;

// The last day the schedule files an entry on: 31 December of the year
// kScheduleYearsAhead years past the game date's, and never past the last day
// a save holds (withinGameSpan). Every booking the player can make lies on or
// before it: the date chooser goes no further, and the bookings and the
// automatic tour refuse a later day.
Date lastPlannedDay(const Game& g);
// Whether the day (its time ignored) lies on or before lastPlannedDay.
bool withinPlannedDays(const Game& g, Date day);
// "Nothing can be booked after 31 December 2014", for the last day a booking
// can take (lastPlannedDay), as the date chooser and the tour planner tell it.
std::string bookingLimitText(Date lastDay);
// What the player is told when work of theirs could not be arranged because
// it lies past lastPlannedDay: `what` (a sentence's subject, "The gig") and
// the last day that can be booked.
std::string pastPlannedDaysRefusal(const Game& g, std::string_view what);

// Writes the entry to the entry file and lists it on its date, filling in
// `ownId` (a media appearance that already has a record number keeps it and
// overwrites its own record). Returns false, writing nothing and leaving the
// entry as it was, when the entry is dated before the start of the game or
// after lastPlannedDay, or when its day already lists the most entries a day
// can hold. While the day's
// schedule runs (checkDaysSchedule), an entry dated on the game date or
// earlier is filed on the next day instead, its date moved with it, so that
// it runs in the next turn after the entries already listed there.
bool addScheduleEntry(Game& g, ScheduleEntry& e);
// addScheduleEntry on the entry's date or, when that day already lists the
// most entries a day holds, on the first later day with room among the next
// `laterDays`; the entry's date becomes the day used. False, writing nothing,
// when none of them has room. For events that must happen, a day late if need be.
bool addScheduleEntryFromDate(Game& g, ScheduleEntry& e, int laterDays = 31);
// Adds the entries as addScheduleEntry would, one after another in their
// order (the same record numbers, the same lists, the same refusals), but
// reads and writes each day's record once: for long runs of entries such as
// a year's birthdays. Returns the number filed.
std::size_t addScheduleEntries(Game& g, std::vector<ScheduleEntry>& entries);
// What the player is told when work of theirs could not be arranged because
// its day already lists the most entries a day can hold: `what` (a sentence's
// subject, "The scouting report") and the day, promising nothing.
std::string fullDayRefusal(std::string_view what, Date day);

// Creates the year file of `year` (one empty day record per day of the year),
// first making every missing year after the last one; sets lastScheduleYear.
void createYearFile(Game& g, Integer year);

// Reads the day record of a date into the day-record buffer. A year without a
// year file reads as a day with no entries (no file is made).
void readDaySchedule(Game& g, Date day);
// The number of entries a day record lists, kept within 0..1000 for a damaged record.
int dayEntryCount(const DaySchedule& day);
// How many more entries the day can list (0 when it is full). Reads the day
// into the day-record buffer.
int dayRoom(Game& g, Date day);

// The record number of an entry that makes the band in the band buffer busy
// on the date, 0 when the band is free. Mode 1 is the band test; any other
// mode gives 0. Every buffer is left as it was (the day record is read aside).
Long bandEntryOn(Game& g, Byte mode, Date date);
// Adds to `busy` every band that bandEntryOn (mode 1) finds busy on the date,
// in no set order, reading the day's entries once: for searches that ask the
// question of many bands. The gig, tour and festival buffers may hold other
// records afterwards.
void addBandsBusyOn(Game& g, Date date, std::vector<Integer>& busy);
// Days from `first` up to, not including, `end` on which the band buffer's band is free.
Integer countFreeDays(Game& g, Date first, Date end);
// The first day on or after `date` on which the band buffer's band is free.
Date nextFreeDay(Game& g, Date date);

}  // namespace vm
