#include "production/releasedates.h"

#include <algorithm>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/game.h"

namespace vm {

void scheduleReleaseDays(Game& g, bool emptyList) {
    if (emptyList) g.scheduledReleaseDates.clear();
    const DiscRecord& disc = g.buf.disc;
    ScheduleEntry& e = g.pendingReleaseEntry;
    e.entryType = kReleaseDay;
    e.bandId = disc.bandId;
    e.businessId = disc.studioId;
    e.discId = disc.id;
    e.labelId = disc.discValue;
    for (Date d : disc.releaseDates)
        if (g.gameDate < d) checkReleaseClash(g, d);
}

void checkReleaseClash(Game& g, Date date) {
    const auto& listed = g.scheduledReleaseDates;
    if (std::find(listed.begin(), listed.end(), date) != listed.end()) return;
    scheduleRelease(g, date);
}

void scheduleRelease(Game& g, Date date) {
    g.pendingReleaseEntry.date = date;
    addScheduleEntry(g, g.pendingReleaseEntry);

    ScheduleEntry warning;
    warning.entryType = kDistributorRequired;
    warning.date = addDays(date, -7);
    warning.bandId = g.buf.disc.bandId;
    warning.discId = g.buf.disc.id;
    addScheduleEntry(g, warning);

    g.scheduledReleaseDates.push_back(date);
}

Date firstReleaseDate(const Game& g) {
    Date first = notSetDate();
    for (Date d : g.buf.disc.releaseDates)
        if (isDateSet(d) && notSetDate() < d && (!isDateSet(first) || d < first)) first = d;
    return first;
}

std::string getFirstReleaseDate(const Game& g) { return shortDate(firstReleaseDate(g)); }

}  // namespace vm
