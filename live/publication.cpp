/*
 * Decides an outlet's publication days and words its rule for the outlet screen. For monthly and
 * yearly outlets, editionDayInMonth gives the edition's day, which isPublicationDay compares with
 * the day of the month; daily and weekly rules are read straight from the record.
 */
#include "live/publication.h"

#include <vector>

#include "recordstore/dates.h"

namespace vm {

namespace {

// Monday first, as the outlet's weekday flags and its edition weekday count.
constexpr const char* kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// 0 Monday .. 6 Sunday.
int mondayFirstIndex(Date d) { return (weekday(d) + 5) % 7; }

}  // namespace

int editionDayInMonth(const MediaRecord& media, int year, int month) {
    if (media.frequency != kMonthly && media.frequency != kYearly) return 0;
    if (media.frequency == kYearly && media.editionMonth != month) return 0;
    const int days = daysInMonth(year, month);
    if (media.editionDay < 1 || media.editionDay > days) return 0;
    if (media.editionWeekday < 1 || media.editionWeekday > 7) return media.editionDay;
    const Date day = dateSerial(year, month, media.editionDay);
    // Steps from the edition day to the wanted weekday in the same Monday-first week, then shifts
    // by a week to stay in the month. For example, edition day 15 on a Wednesday (index 2) with
    // weekday 5 (Friday) gives 15 - 2 + 4 = 17. Edition day 1 on a Sunday with weekday 1 gives -5,
    // which moves to 2.
    int d = media.editionDay - mondayFirstIndex(day) + (media.editionWeekday - 1);
    if (d < 1) d += 7;
    if (d > days) d -= 7;
    return d;
}

bool isPublicationDay(const MediaRecord& media, Date day) {
    switch (media.frequency) {
    case kDaily: return true;
    case kWeekly: return media.weekdays[static_cast<std::size_t>(mondayFirstIndex(day))];
    case kMonthly:
    case kYearly: return editionDayInMonth(media, yearOf(day), monthOf(day)) == dayOf(day);
    default: return false;
    }
}

std::string publicationText(const MediaRecord& media) {
    switch (media.frequency) {
    case kDaily: return "Daily";
    case kWeekly: {
        std::vector<std::string> days;
        for (int i = 0; i < 7; ++i)
            if (media.weekdays[static_cast<std::size_t>(i)]) days.emplace_back(kWeekdays[i]);
        std::string t = "Every ";
        for (std::size_t i = 0; i < days.size(); ++i) {
            // Each name after the first is joined by ", " except the last, which takes " and ".
            if (i > 0) t += i + 1 == days.size() ? " and " : ", ";
            t += days[i];
        }
        return t;
    }
    case kMonthly:
    case kYearly: {
        std::string t = "The ";
        if (media.editionWeekday >= 1 && media.editionWeekday <= 7)
            t = std::string("The nearest ") + kWeekdays[media.editionWeekday - 1] + " to the ";
        t += dayWithSuffix(media.editionDay) + " of ";
        if (media.frequency == kMonthly)
            t += "every month.";
        else
            t += std::string(monthName(media.editionMonth)) + ".";
        return t;
    }
    default: return {};
    }
}

}  // namespace vm
