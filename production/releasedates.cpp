/*
 * Files a disc's release days into the schedule, using g.pendingReleaseEntry as the entry template
 * and g.scheduledReleaseDates as the dates already handled. scheduleReleaseDays fills the
 * template, then passes each future date to checkReleaseClash. That call skips listed dates and
 * otherwise lets scheduleRelease file the release and its notice and list the date.
 * releaseDaysRefusal checks room in advance without filing anything.
 */
#include "production/releasedates.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"

namespace vm {

bool scheduleReleaseDays(Game& g, bool emptyList) {
    if (emptyList) g.scheduledReleaseDates.clear();
    DiscRecord& disc = g.buf.disc;
    ScheduleEntry& e = g.pendingReleaseEntry;
    e.entryType = kReleaseDay;
    e.bandId = disc.bandId;
    e.businessId = disc.studioId;
    e.discId = disc.id;
    e.labelId = disc.discValue;
    std::vector<Date> lost;
    for (Date d : disc.releaseDates)
        if (g.gameDate < d && !checkReleaseClash(g, d)) lost.push_back(d);
    if (lost.empty()) return true;
    // Every territory holding a lost date is cleared, not only the first.
    for (Date& d : disc.releaseDates)
        if (std::find(lost.begin(), lost.end(), d) != lost.end()) d = notSetDate();
    g.store.write(kDiscFile, disc.id, disc);
    return false;
}

bool checkReleaseClash(Game& g, Date date) {
    const auto& listed = g.scheduledReleaseDates;
    if (std::find(listed.begin(), listed.end(), date) != listed.end()) return true;
    return scheduleRelease(g, date);
}

bool scheduleRelease(Game& g, Date date) {
    g.pendingReleaseEntry.date = date;
    if (!addScheduleEntry(g, g.pendingReleaseEntry)) return false;

    ScheduleEntry warning;
    warning.entryType = kDistributorRequired;
    warning.date = addDays(date, -7);
    warning.bandId = g.buf.disc.bandId;
    warning.discId = g.buf.disc.id;
    addScheduleEntry(g, warning);  // without it the release day assigns firms itself

    // The date is listed only once its release day is filed; the notice's result is not checked.
    g.scheduledReleaseDates.push_back(date);
    return true;
}

std::string releaseDaysRefusal(Game& g, const std::vector<Date>& dates) {
    std::map<long, int> needed;  // entries to file by day
    std::vector<Date> days;
    const auto& listed = g.scheduledReleaseDates;
    for (Date d : dates) {
        if (std::find(listed.begin(), listed.end(), d) != listed.end() || std::find(days.begin(), days.end(), d) != days.end())
            continue;
        days.push_back(d);
        // Each new date needs room on its own day and on the day a week before. Dates of 3 May and
        // 10 May need two entries on 3 May (a release and a notice), so a dayRoom of 1 there
        // refuses, naming 3 May.
        for (Date day : {d, addDays(d, -7)}) {
            int& n = needed[static_cast<long>(day.serial)];
            ++n;
            if (n > dayRoom(g, day))
                return fullDayRefusal("The release", day);
        }
    }
    return {};
}

Date firstReleaseDate(const Game& g) {
    Date first = notSetDate();
    for (Date d : g.buf.disc.releaseDates)
        if (isDateSet(d) && notSetDate() < d && (!isDateSet(first) || d < first)) first = d;
    return first;
}

std::string getFirstReleaseDate(const Game& g) { return shortDate(firstReleaseDate(g)); }

}  // namespace vm
