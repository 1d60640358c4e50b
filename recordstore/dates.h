// Calendar helpers on OLE Automation dates: whole days counted from
// 30 December 1899, the time of day as the fraction. 1 January 1900 in a date
// field means "not set". Weekdays run 1 = Sunday to 7 = Saturday.
#pragma once

#include <string>
#include <string_view>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// A civil date.
struct Ymd {
    int year = 1900;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    friend bool operator==(const Ymd&, const Ymd&) = default;
};

// The "not set" date, 1 January 1900.
Date notSetDate();
// True unless the date is 1 January 1900 (any time of day) or the zero date.
bool isDateSet(Date d);

// Whether a date lies within the days a game's records can name: from
// 1 January 1800, before the birth of anyone a world holds, to 31 December
// 2299, beyond every plan a game makes (a game runs out of numbers for its
// artists within a century). The zero date and the "not set" date lie within
// it; not-a-number and the infinities do not.
inline constexpr double kLastSerialBeforeGameSpan = -36523.0;  // 31 December 1799
inline constexpr double kFirstSerialAfterGameSpan = 146099.0;  // 1 January 2300
constexpr bool withinGameSpan(Date d) {
    // A day before 1900 counts its time of day away from zero: 1 January
    // 1800 at noon is -36522.5.
    return d.serial > kLastSerialBeforeGameSpan && d.serial < kFirstSerialAfterGameSpan;
}

// Whether the date lies within the calendar the game counts in, 1 January
// 100 to 31 December 9999, where it names a day (formatDate, toYmd); a date
// beyond it (a damaged record) names none, and neither do not-a-number and
// the infinities.
bool withinCalendar(Date d);

// The civil date of a date (the time of day ignored).
Ymd toYmd(Date d);
int yearOf(Date d);
int monthOf(Date d);
int dayOf(Date d);
// The date at midnight.
Date dateOnly(Date d);

// A date from year, month and day. Out-of-range months run on into the next
// or previous years (month 13 = January of the next year, month 0 = December
// of the previous one); out-of-range days run on into the next or previous
// months (30 February = 1 or 2 March, day 0 = the last day of the month before).
Date dateSerial(int year, int month, int day);

// 1 = Sunday .. 7 = Saturday.
int weekday(Date d);
// Day number within its year, 1 for 1 January, up to 366.
Integer dayOfYear(Date d);
bool isLeapYear(int year);
int daysInMonth(int year, int month);

// Calendar arithmetic; the time of day is kept.
Date addDays(Date d, int days);
// Calendar months: the day stays the same, or becomes the last day of the new
// month when that month is shorter (31 August + 6 months = 28/29 February).
Date addMonths(Date d, int months);
// Calendar years, with the same rule as addMonths (29 February + 1 year = 28 February).
Date addYears(Date d, int years);
// Whole days from a to b (midnight to midnight), negative when b is earlier.
int daysBetween(Date a, Date b);
// Sundays after `earlier` up to and including `later` (calendar weeks that
// start on Sunday); 0 when `later` is not after `earlier`.
int sundaysBetween(Date earlier, Date later);
// Completed years of life from birth to today: whole part of days / 365.25.
int ageOn(Date birth, Date today);

// The Monday of the date's week plus offset days, the time of day kept; a
// Sunday belongs to the week that began six days earlier. Also written back.
Date mondayOfWeek(Byte offset, Date& d);

// A birth date for someone of the given age: a random day 1..30 of a random
// month January..November, in the year of the game date less the age, one year
// earlier when that month and day are still to come this year (so the person
// is exactly the age on the game date). Draws from the game's generator.
Date randomBirthday(Game& g, Byte age);

// English names: month 1..12, weekday 1 (Sunday)..7.
std::string_view monthName(int month);
std::string_view monthAbbrev(int month);
std::string_view weekdayName(int weekday);
std::string_view weekdayAbbrev(int weekday);
// A day of the month with its English suffix: "1st", "22nd", "23rd", "24th".
std::string dayWithSuffix(int day);
// The month number of a full or three-letter English month name (any case), or 0.
int monthFromName(std::string_view name);

// Formats a date by a pattern: d, dd, ddd (Mon), dddd (Monday), m, mm, mmm
// (Aug), mmmm (August), yy, yyyy; every other character is copied.
std::string formatDate(Date d, std::string_view pattern);
// The short date form used throughout the game: "dd/mm/yyyy".
std::string shortDate(Date d);

}  // namespace vm
