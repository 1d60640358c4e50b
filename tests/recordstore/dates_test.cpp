/*
 * Checks the date helpers, which work on a day-count serial where 30 December 1899 is day 0 and
 * the fraction is the time of day, and the birthday picker, which works from a Game's date. The
 * date tests cover the epoch and the unset date, clamping of out-of-range input at 1 January 100
 * and 31 December 9999, and roll-over in dateSerial set against clamping in month arithmetic. They
 * also cover weekday and day-of-year numbering, the Monday of a week, and text formats and names.
 * The birthday tests build a Game over a temporary folder and draw many birthdays to check their
 * spread and birth year.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "recordstore/dates.h"
#include "recordstore/game.h"
#include "support/tempdir.h"

using namespace vm;

namespace {
// Builds a Date through dateSerial, so each case reads as year, month, day in that order.
Date ymd(int y, int m, int d) { return dateSerial(y, m, d); }
}  // namespace

TEST(Dates, SerialsMatchTheAutomationCalendar) {
    EXPECT_EQ(ymd(2004, 8, 5).serial, 38204.0);
    EXPECT_EQ(ymd(1900, 1, 1).serial, 2.0);
    EXPECT_EQ(ymd(1899, 12, 30).serial, 0.0);
    EXPECT_EQ(notSetDate(), ymd(1900, 1, 1));
    EXPECT_FALSE(isDateSet(notSetDate()));
    // Half a day into the unset day is still unset, so isDateSet is expected to look at the day
    // part only.
    EXPECT_FALSE(isDateSet(Date(2.5)));
    EXPECT_TRUE(isDateSet(ymd(1900, 1, 2)));
    // Both lookups drop the time: 38204.75 is 6 p.m. on 5 August 2004, and dateOnly leaves
    // 38204.0.
    EXPECT_EQ(toYmd(Date(38204.75)), (Ymd{2004, 8, 5}));
    EXPECT_EQ(dateOnly(Date(38204.75)), Date(38204.0));
    // Before the epoch the fraction still counts forward into the day.
    EXPECT_EQ(toYmd(Date(-1.25)), (Ymd{1899, 12, 29}));
    // Adding days moves the day part and keeps the time. -1.25 is day -1 plus a quarter day, so
    // two days on is day 1 plus a quarter, which is 1.25 and not the plain sum 0.75.
    EXPECT_EQ(addDays(Date(-1.25), 2).serial, 1.25);
}

TEST(Dates, ADateBeyondTheCalendarStopsAtItsEdgeInsteadOfOverflowing) {
    // Each case below must come out as one of the two calendar edges, or as serial 0 for a value
    // that is not a number, instead of overflowing an int or a double.
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const Date last = ymd(9999, 12, 31), first = ymd(100, 1, 1);
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { const char* what; Date got; Date want; };
    const Case cases[] = {
        {"huge serial", dateOnly(Date(1e300)), last},
        {"infinite serial", dateOnly(Date(inf)), last},
        {"huge negative serial", dateOnly(Date(-1e300)), first},
        {"not a number", dateOnly(Date(std::nan(""))), Date(0.0)},
        {"days past the end", addDays(last, kMax), last},
        {"days before the start", addDays(ymd(2004, 8, 5), kMin), first},
        {"days from a huge serial", addDays(Date(1e300), 1), last},
        {"months past the end", addMonths(ymd(2004, 1, 31), kMax), last},
        {"months before the start", addMonths(ymd(2004, 1, 31), kMin), first},
        {"years past the end", addYears(ymd(2004, 2, 29), kMax), last},
        {"years before the start", addYears(ymd(2004, 2, 29), kMin), first},
        {"serial of a huge year", ymd(kMax, kMax, kMax), last},
        {"serial of a huge negative day", ymd(2004, 8, kMin), first},
        {"serial of a huge negative month", ymd(2004, kMin, 1), first},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what << ": " << c.got.serial;
    // Both ends clamp first, so the span is the serial of 31 December 9999 plus the 657434 days
    // that 1 January 100 lies below zero.
    EXPECT_EQ(daysBetween(Date(-1e300), Date(1e300)), 2958465 + 657434);
    EXPECT_EQ(shortDate(Date(1e300)), "31/12/9999");
    // An endless past clamps to 1 January 100, the first day of its year.
    EXPECT_EQ(dayOfYear(Date(-inf)), 1);
    EXPECT_EQ(weekday(Date(1e300)), weekday(last));
    // After both ends clamp, someone born 1 January 100 and measured on 31 December 9999 has had
    // this year's birthday: 9999 - 100 = 9899.
    EXPECT_EQ(ageOn(Date(-1e300), Date(1e300)), 9899);
}

TEST(Dates, TheGameSpanRunsFrom1800To2299) {
    struct Case { Date d; bool within; };
    const Case cases[] = {
        {ymd(1800, 1, 1), true},
        {Date(ymd(1800, 1, 1).serial - 0.5), true},  // noon: before 1900 the time counts away from zero
        {ymd(1799, 12, 31), false},
        {Date(ymd(2299, 12, 31).serial + 0.99), true},
        {ymd(2300, 1, 1), false},
        {Date(0.0), true},
        {notSetDate(), true},
        {Date(std::nan("")), false},
        {Date(1e300), false},
        {Date(-std::numeric_limits<double>::infinity()), false},
    };
    // The check uses the serial with its time, so a time late on 31 December 2299 is inside.
    // Serial 0 and the unset date fall between 1800 and 2299 and are inside, while NaN, 1e300 and
    // minus infinity are outside.
    for (const Case& c : cases) EXPECT_EQ(withinGameSpan(c.d), c.within) << c.d.serial;
}

// dateSerial lets a day or month past its range roll on. 30 February is 1 March in leap 2004 but 2
// March in 2005, month 0 is December of the year before, day 0 is the last day of the month
// before, and month -11 lies twelve months before January, in January 2003.
TEST(Dates, DateSerialRunsOverflowOnIntoNeighbouringMonthsAndYears) {
    EXPECT_EQ(toYmd(ymd(2004, 2, 30)), (Ymd{2004, 3, 1}));
    EXPECT_EQ(toYmd(ymd(2005, 2, 30)), (Ymd{2005, 3, 2}));
    EXPECT_EQ(toYmd(ymd(2005, 2, 29)), (Ymd{2005, 3, 1}));
    EXPECT_EQ(toYmd(ymd(2004, 13, 1)), (Ymd{2005, 1, 1}));
    EXPECT_EQ(toYmd(ymd(2004, 0, 15)), (Ymd{2003, 12, 15}));
    EXPECT_EQ(toYmd(ymd(2004, 3, 0)), (Ymd{2004, 2, 29}));
    EXPECT_EQ(toYmd(ymd(2004, -11, 1)), (Ymd{2003, 1, 1}));
}

TEST(Dates, MonthArithmeticClampsToTheMonthEndAndKeepsTheTime) {
    // Unlike dateSerial, addMonths clamps: 31 August plus six months would be 31 February, which
    // is cut to the 28th in 2005 and to the 29th in 2004.
    EXPECT_EQ(toYmd(addMonths(ymd(2004, 8, 31), 6)), (Ymd{2005, 2, 28}));
    EXPECT_EQ(toYmd(addMonths(ymd(2003, 8, 31), 6)), (Ymd{2004, 2, 29}));
    EXPECT_EQ(toYmd(addMonths(ymd(2004, 1, 15), -1)), (Ymd{2003, 12, 15}));
    EXPECT_EQ(toYmd(addMonths(ymd(2004, 11, 30), 3)), (Ymd{2005, 2, 28}));
    // A leap day plus a year lands on 28 February, not on 1 March.
    EXPECT_EQ(toYmd(addYears(ymd(2004, 2, 29), 1)), (Ymd{2005, 2, 28}));
    // The time rides along: noon on 5 August 2004 plus a month is noon on 5 September, 31 days on.
    EXPECT_EQ(addMonths(Date(38204.5), 1), Date(38235.5));
    EXPECT_EQ(daysBetween(ymd(2004, 8, 5), ymd(2005, 8, 5)), 365);
    // daysBetween counts the calendar days crossed, not the time elapsed, so 0.2 of a day over
    // midnight counts as one.
    EXPECT_EQ(daysBetween(Date(38204.9), Date(38205.1)), 1);
    // The birthday itself counts: on 5 August 2004 someone born 5 August 1974 is 30, and someone
    // born a day later is 29.
    EXPECT_EQ(ageOn(ymd(1974, 8, 5), ymd(2004, 8, 5)), 30);
    EXPECT_EQ(ageOn(ymd(1974, 8, 6), ymd(2004, 8, 5)), 29);
}

TEST(Dates, WeekdayStartsOnSundayAndDayOfYearCountsFromOne) {
    EXPECT_EQ(weekday(ymd(2004, 8, 8)), 1);  // Sunday
    EXPECT_EQ(weekday(ymd(2004, 8, 5)), 5);  // Thursday
    EXPECT_EQ(weekday(ymd(2004, 8, 7)), 7);  // Saturday
    EXPECT_EQ(weekday(Date(1.0)), 1);        // 31 December 1899
    // 2004 is a leap year, so its last day is day 366; in common 2005, 1 March is 31 + 28 + 1 =
    // 60.
    EXPECT_EQ(dayOfYear(ymd(2004, 12, 31)), 366);
    EXPECT_EQ(dayOfYear(ymd(2005, 3, 1)), 60);
    EXPECT_EQ(dayOfYear(ymd(2005, 1, 1)), 1);
}

TEST(Dates, MondayOfWeekTreatsSundayAsTheWeekEnd) {
    Date sun = ymd(2004, 8, 8);
    // mondayOfWeek takes the date by reference, returns the Monday and also writes it back. With a
    // first argument of 0, Sunday 8 August steps back six days to Monday 2 August.
    EXPECT_EQ(mondayOfWeek(0, sun), ymd(2004, 8, 2));
    EXPECT_EQ(sun, ymd(2004, 8, 2));  // written back
    Date sun2 = ymd(2004, 8, 8);
    // With 6 as the first argument the same Sunday comes back unchanged, and below, a Monday stays
    // where it is.
    EXPECT_EQ(mondayOfWeek(6, sun2), ymd(2004, 8, 8));
    Date mon = ymd(2004, 8, 2);
    EXPECT_EQ(mondayOfWeek(0, mon), ymd(2004, 8, 2));
    Date satNoon(ymd(2004, 8, 7).serial + 0.5);
    // Saturday noon moves back five days to Monday and keeps its .5.
    EXPECT_EQ(mondayOfWeek(0, satNoon).serial, ymd(2004, 8, 2).serial + 0.5);
}

TEST(Dates, NamesAndFormats) {
    const Date d(38204.25);  // Thursday 5 August 2004
    EXPECT_EQ(shortDate(d), "05/08/2004");
    // Tokens seen here: d and dd give the day without and with a leading zero, ddd and dddd the
    // short and full weekday, m the month number, mmm and mmmm the month names, and yy and yyyy
    // the year; spaces and slashes pass through.
    EXPECT_EQ(formatDate(d, "dddd d/m/yyyy "), "Thursday 5/8/2004 ");
    EXPECT_EQ(formatDate(d, "dd mmm yyyy "), "05 Aug 2004 ");
    EXPECT_EQ(formatDate(d, "ddd"), "Thu");
    EXPECT_EQ(formatDate(d, "mmmm yy"), "August 04");
    EXPECT_EQ(monthName(12), "December");
    // A month number out of range gives an empty name. monthFromName takes a full or three-letter
    // name, lower case or capitalised, and gives 0 when nothing matches.
    EXPECT_EQ(monthName(13), "");
    EXPECT_EQ(weekdayName(1), "Sunday");
    EXPECT_EQ(monthFromName("september"), 9);
    EXPECT_EQ(monthFromName("Sep"), 9);
    EXPECT_EQ(monthFromName(""), 0);
}

// Each test gets its own temporary folder, used for both folders of the Game, so nothing carries
// from one test to the next.
class Birthday : public ::testing::Test {
protected:
    TempDir dir;
    Game g{Folders{dir.path(), dir.path()}};
};

TEST_F(Birthday, NeverDecemberNorTheThirtyFirstAndBornBeforeTheGameDay) {
    // With a game date of 5 August and an age of 30, a birthday on or before 5 August gives 1974
    // and a later one gives 1973.
    g.gameDate = ymd(2004, 8, 5);
    std::set<int> months;
    bool sawOctober10 = false, sawMarch1 = false;
    // 5000 draws are enough to meet both 10 October and 1 March, which sit on either side of that
    // line.
    for (int i = 0; i < 5000; ++i) {
        const Ymd y = toYmd(randomBirthday(g, 30));
        months.insert(y.month);
        EXPECT_NE(y.month, 12);
        EXPECT_NE(y.day, 31);
        // Later in the year than 5 August: one year earlier.
        EXPECT_EQ(y.year, y.month > 8 || (y.month == 8 && y.day > 5) ? 1973 : 1974);
        if (y.month == 10 && y.day == 10) { sawOctober10 = true; EXPECT_EQ(y.year, 1973); }
        if (y.month == 3 && y.day == 1) { sawMarch1 = true; EXPECT_EQ(y.year, 1974); }
    }
    EXPECT_TRUE(sawOctober10 && sawMarch1);
    // Eleven months seen means every month but December turns up.
    EXPECT_EQ(months.size(), 11u);
}

TEST_F(Birthday, LaterInTheGameTheBirthYearFollowsTheGameDate) {
    // Exactly the age on the game date, in a leap year and in a common one
    // (the day after today's date in a leap year is already a year earlier).
    for (const Date today : {ymd(2010, 8, 5), ymd(2008, 3, 20), ymd(2007, 3, 20)}) {
        g.gameDate = today;
        const Ymd t = toYmd(today);
        for (int i = 0; i < 500; ++i) {
            const Ymd b = toYmd(randomBirthday(g, 25));
            // A birthday that falls on today's date counts as already had.
            const bool hadBirthday = b.month < t.month || (b.month == t.month && b.day <= t.day);
            // Age in whole years, one less while this year's birthday is still to come, must equal
            // the 25 asked for.
            EXPECT_EQ(t.year - b.year - (hadBirthday ? 0 : 1), 25) << b.year << "-" << b.month << "-" << b.day;
        }
    }
}
