#include "recordstore/dates.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>

#include "recordstore/game.h"

namespace vm {

namespace {

constexpr long kOleToUnixDays = 25569;  // 1 January 1970 as an OLE day number
constexpr double kNotSetSerial = 2.0;   // 1 January 1900
// The calendar the game counts in, 1 January 100 to 31 December 9999: a date
// beyond it (a damaged record) stops at its end rather than overflowing.
constexpr long kFirstDay = -657434;
constexpr long kLastDay = 2958465;
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

long saturatedDay(long long day) { return static_cast<long>(std::clamp<long long>(day, kFirstDay, kLastDay)); }

// An OLE date split into its day number and time of day. Before the epoch the
// day number is truncated and the fraction still counts forward into the day
// (-1.25 is 29 December 1899, 06:00).
struct Split {
    long day;
    double frac;
};

Split split(Date d) {
    const double s = d.serial;
    if (std::isnan(s)) return {0, 0.0};
    if (s <= static_cast<double>(kFirstDay)) return {kFirstDay, 0.0};
    if (s >= static_cast<double>(kLastDay) + 1.0) return {kLastDay, 0.0};
    const double whole = std::trunc(s);
    return {static_cast<long>(whole), std::fabs(s - whole)};
}

Date join(long long day, double frac) {
    const long d = saturatedDay(day);
    return Date(d >= 0 ? static_cast<double>(d) + frac : static_cast<double>(d) - frac);
}

// The day number of a civil date; the date itself must be valid. A year
// outside the calendar stops at its first or last day.
long dayNumber(long long y, int m, int d) {
    if (y < kFirstYear) return kFirstDay;
    if (y > kLastYear) return kLastDay;
    using namespace std::chrono;
    const year_month_day ymd{year{static_cast<int>(y)}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    return static_cast<long>(sys_days{ymd}.time_since_epoch().count()) + kOleToUnixDays;
}

Ymd civil(long dayNo) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{days{dayNo - kOleToUnixDays}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

constexpr std::array<std::string_view, 12> kMonths = {"January", "February", "March",     "April",
                                                      "May",     "June",     "July",      "August",
                                                      "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

}  // namespace

Date notSetDate() { return Date(kNotSetSerial); }

bool withinCalendar(Date d) {
    // Before the epoch the day is counted from zero and the time of day away
    // from it: day kFirstDay - 1 at any hour lies outside.
    return d.serial > static_cast<double>(kFirstDay - 1) && d.serial < static_cast<double>(kLastDay + 1);
}

bool isDateSet(Date d) {
    const long day = split(d).day;
    return day != static_cast<long>(kNotSetSerial) && d.serial != 0.0;
}

Ymd toYmd(Date d) { return civil(split(d).day); }
int yearOf(Date d) { return toYmd(d).year; }
int monthOf(Date d) { return toYmd(d).month; }
int dayOf(Date d) { return toYmd(d).day; }
Date dateOnly(Date d) { return Date(static_cast<double>(split(d).day)); }

Date dateSerial(int year, int month, int day) {
    const long long m0 = static_cast<long long>(month) - 1;
    const long long y = year + floorDiv(m0, 12);
    const long long m = m0 - floorDiv(m0, 12) * 12 + 1;
    return join(static_cast<long long>(dayNumber(y, static_cast<int>(m), 1)) + day - 1, 0.0);
}

int sundaysBetween(Date earlier, Date later) {
    const int days = daysBetween(earlier, later);
    const int first = 8 - weekday(earlier);  // days to the first Sunday after it
    return days >= first ? (days - first) / 7 + 1 : 0;
}

int weekday(Date d) {
    // OLE day 1 (31 December 1899) was a Sunday.
    const long k = split(d).day - 1;
    return static_cast<int>(((k % 7) + 7) % 7) + 1;
}

Integer dayOfYear(Date d) {
    const long day = split(d).day;
    const Ymd ymd = civil(day);
    return static_cast<Integer>(day - dayNumber(ymd.year, 1, 1) + 1);
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

Date addDays(Date d, int days) {
    const Split s = split(d);
    return join(static_cast<long long>(s.day) + days, s.frac);
}

Date addMonths(Date d, int months) {
    const Split s = split(d);
    const Ymd ymd = civil(s.day);
    const long long m0 = static_cast<long long>(ymd.month) - 1 + months;
    const long long y = ymd.year + floorDiv(m0, 12);
    const int m = static_cast<int>(m0 - floorDiv(m0, 12) * 12 + 1);
    const int day = std::min(ymd.day, daysInMonth(static_cast<int>(std::clamp<long long>(y, 0, kLastYear)), m));
    return join(dayNumber(y, m, day), s.frac);
}

Date addYears(Date d, int years) {
    // More years than the calendar spans end at its edge all the same.
    return addMonths(d, std::clamp(years, -2 * kLastYear, 2 * kLastYear) * 12);
}

int daysBetween(Date a, Date b) { return static_cast<int>(split(b).day - split(a).day); }

int ageOn(Date birth, Date today) {
    return static_cast<int>(std::trunc(static_cast<double>(daysBetween(birth, today)) / 365.25));
}

Date mondayOfWeek(Byte offset, Date& d) {
    const int w = weekday(d);
    const int k = w == 1 ? 6 : w - 2;
    d = addDays(d, offset - k);
    return d;
}

Date randomBirthday(Game& g, Byte age) {
    const int day = static_cast<int>(std::floor(30.0 * g.rng.rnd())) + 1;
    const int month = static_cast<int>(std::floor(11.0 * g.rng.rnd())) + 1;
    // The year of the game date, so that someone made up later in the game is
    // as old as they are said to be.
    const int thisYear = isDateSet(g.gameDate) ? yearOf(g.gameDate) : g.startYear;
    const int year = thisYear - age;
    Date born = dateSerial(year, month, day);
    // A birthday later in the calendar than today's date has not come yet
    // this year: born a year earlier. Month and day are compared, not the day
    // of the year, which differs by one after February between a leap year and
    // another.
    const Ymd b = toYmd(born), t = toYmd(g.gameDate);
    if (b.month > t.month || (b.month == t.month && b.day > t.day)) born = dateSerial(b.year - 1, b.month, b.day);
    return born;
}

std::string_view monthName(int month) {
    return month >= 1 && month <= 12 ? kMonths[static_cast<std::size_t>(month - 1)] : std::string_view{};
}

std::string dayWithSuffix(int day) {
    const char* suffix = (day == 1 || day == 21 || day == 31) ? "st"
                         : (day == 2 || day == 22)            ? "nd"
                         : (day == 3 || day == 23)            ? "rd"
                                                              : "th";
    return std::to_string(day) + suffix;
}

std::string_view monthAbbrev(int month) { return monthName(month).substr(0, 3); }

std::string_view weekdayName(int wd) {
    return wd >= 1 && wd <= 7 ? kWeekdays[static_cast<std::size_t>(wd - 1)] : std::string_view{};
}

std::string_view weekdayAbbrev(int wd) { return weekdayName(wd).substr(0, 3); }

int monthFromName(std::string_view name) {
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    for (int m = 1; m <= 12; ++m)
        if (same(name, monthName(m)) || same(name, monthAbbrev(m))) return m;
    return 0;
}

std::string formatDate(Date d, std::string_view pattern) {
    const Ymd ymd = toYmd(d);
    auto two = [](int v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        std::size_t n = 1;
        while (i + n < pattern.size() && pattern[i + n] == c) ++n;
        if (c == 'd') {
            if (n == 1) out += std::to_string(ymd.day);
            else if (n == 2) out += two(ymd.day);
            else if (n == 3) out += weekdayAbbrev(weekday(d));
            else out += weekdayName(weekday(d));
        } else if (c == 'm') {
            if (n == 1) out += std::to_string(ymd.month);
            else if (n == 2) out += two(ymd.month);
            else if (n == 3) out += monthAbbrev(ymd.month);
            else out += monthName(ymd.month);
        } else if (c == 'y') {
            if (n <= 2) out += two(ymd.year % 100);
            else out += std::to_string(ymd.year);
        } else {
            out.append(n, c);
        }
        i += n;
    }
    return out;
}

std::string shortDate(Date d) { return formatDate(d, "dd/mm/yyyy"); }


}  // namespace vm
