/*
 * Builds the release-date form for the disc in the disc buffer, lets the player edit it, and
 * commits it. loadReleaseDateForm fills each territory's year, month and Monday lists from its
 * earliest date. It locks territories already dated and seeds g.scheduledReleaseDates with their
 * stored dates. The choose functions accept only values already offered and rebuild the lists
 * below the one changed. confirmReleaseDates rereads the disc, checks the chosen days, and asks
 * releaseDaysRefusal whether the days have room; it then writes the dates, the single's A-side
 * territory slots and the disc, and schedules the new release days. stopDate reads the band buffer
 * and enableCombos reads the disc buffer, so those buffers must hold the form's band and disc
 * throughout.
 */
#include "production/releasedateform.h"

#include <algorithm>

#include "engine/schedule.h"
#include "production/releasedates.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "talent/discdates.h"

namespace vm {

namespace {

constexpr int kMonday = 2;
// A single's A-side records the territories it was released in, in this
// order of its slots: UK, North America, Other Territories, Europe, Oceania.
constexpr std::array<int, 5> kSongSlotOfTerritory = {0, 1, 3, 4, 2};

// The band buffer's retirement date; an unset date puts no end on the month and day lists.
Date stopDate(const Game& g) { return g.buf.band.retirementDate; }

// Steps a day at a time from the 1st, so it takes at most six steps and always stays within the
// month.
Date firstMondayOf(int year, int month) {
    Date d = dateSerial(year, month, 1);
    while (weekday(d) != kMonday) d = addDays(d, 1);
    return d;
}

// Shows the date's year and month and the first Monday offered in that month.
void setCombo(Game& g, ReleaseDateForm& f, int t, Date date) {
    // The year list offers only the date's year and the next one. The months start at the date's
    // own month, and the day shown is the first free Monday, or 0 when the month has none.
    ReleaseTerritory& r = f.t[static_cast<std::size_t>(t)];
    r.earliest = date;
    r.year = yearOf(date);
    r.years = {r.year, r.year + 1};
    r.month = monthOf(date);
    r.months = releaseMonths(g, r.year, r.month);
    r.days = releaseDays(g, f.discId, r.year, r.month);
    r.day = r.days.empty() ? 0 : r.days.front();
}

void enableCombos(Game& g, ReleaseDateForm& f) {
    // Rebuilt from the locked territories alone, reading their stored dates from the disc buffer,
    // so the list matches what is already scheduled for this disc.
    g.scheduledReleaseDates.clear();
    for (int t = 0; t < 5; ++t) {
        ReleaseTerritory& r = f.t[static_cast<std::size_t>(t)];
        if (r.released) {
            g.scheduledReleaseDates.push_back(g.buf.disc.releaseDates[static_cast<std::size_t>(t)]);
            r.combosEnabled = false;
        } else {
            // A new territory's combos follow its tick; a locked territory's combos never open.
            r.combosEnabled = r.ticked;
        }
    }
}

bool validTerritory(int t) { return t >= 0 && t < 5; }

}  // namespace

const std::array<const char*, 5> kReleaseTerritoryCaptions = {"UK", "US", "Europe", "Oceania", "Other Territories"};
const std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

std::vector<int> releaseMonths(const Game& g, int year, int firstMonth) {
    int last = 12;
    const Date stop = stopDate(g);
    // In the band's stop year the list ends at the stop month, or one month earlier when that
    // month's first Monday is not before the stop. A stop on the 3rd with the first Monday on the
    // 6th ends the list at the previous month. A firstMonth past the end gives an empty list.
    if (isDateSet(stop) && yearOf(stop) == year) {
        last = monthOf(stop);
        if (firstMondayOf(year, last) >= dateOnly(stop)) --last;
    }
    std::vector<int> months;
    for (int m = firstMonth; m <= last; ++m) months.push_back(m);
    return months;
}

std::vector<int> releaseDays(Game& g, Integer discId, int year, int month) {
    std::vector<int> days;
    if (month < 1 || month > 12) return days;
    const Date stop = stopDate(g);
    // Saved and restored so the caller's schedule entry survives whatever the lookups below leave
    // in the buffer.
    const ScheduleEntry kept = g.buf.schedule;
    for (Date d = firstMondayOf(year, month); monthOf(d) == month; d = addDays(d, 7)) {
        if (isDateSet(stop) && dateOnly(stop) <= d) continue;
        // A Monday holding another entry for the band is dropped. It is kept only when that entry
        // is this disc's own release day (type 15); an entry that cannot be read also drops the
        // day.
        const Long busy = bandEntryOn(g, 1, d);
        if (busy != 0) {
            ScheduleEntry e;
            if (!g.store.tryRead(kScheduleFile, busy, e) || e.entryType != 15 || e.discId != discId) continue;
        }
        days.push_back(dayOf(d));
    }
    g.buf.schedule = kept;
    return days;
}

ReleaseDateForm loadReleaseDateForm(Game& g) {
    ReleaseDateForm f;
    f.discId = g.buf.disc.id;
    g.scheduledReleaseDates.clear();
    const Date stop = stopDate(g);
    // A territory whose earliest date falls on or after the band's stop stays disabled with empty
    // lists and day 0.
    for (int t = 0; t < 5; ++t) {
        const Date d = earliestReleaseDate(g, static_cast<Byte>(t));
        g.store.read(kDiscFile, f.discId, g.buf.disc);  // the earliest date walks the disc file
        ReleaseTerritory& r = f.t[static_cast<std::size_t>(t)];
        if (isDateSet(stop) && dateOnly(stop) <= d) continue;  // cannot be chosen: no text
        setCombo(g, f, t, d);
        r.enabled = true;
    }
    // Runs after the first loop so a stored date overrides the offered lists: the territory
    // becomes ticked and locked, and each list holds only its stored value.
    for (int t = 0; t < 5; ++t) {
        const Date released = g.buf.disc.releaseDates[static_cast<std::size_t>(t)];
        if (!isDateSet(released)) continue;
        ReleaseTerritory& r = f.t[static_cast<std::size_t>(t)];
        r.released = true;
        r.ticked = true;
        r.enabled = false;
        // Dated before: the boxes show the stored date itself.
        r.earliest = released;
        r.year = yearOf(released);
        r.month = monthOf(released);
        r.day = dayOf(released);
        r.years = {r.year};
        r.months = {r.month};
        r.days = {r.day};
    }
    enableCombos(g, f);
    return f;
}

void tickReleaseTerritory(Game& g, ReleaseDateForm& f, int t, bool ticked) {
    // Ticks on an invalid or disabled territory are ignored.
    if (!validTerritory(t) || !f.t[static_cast<std::size_t>(t)].enabled) return;
    f.t[static_cast<std::size_t>(t)].ticked = ticked;
    enableCombos(g, f);
}

void chooseReleaseYear(Game& g, ReleaseDateForm& f, int t, int year) {
    if (!validTerritory(t)) return;
    ReleaseTerritory& r = f.t[static_cast<std::size_t>(t)];
    if (!r.combosEnabled || std::find(r.years.begin(), r.years.end(), year) == r.years.end()) return;
    r.year = year;
    // Months start at January in any year after the earliest date's year, and at the earliest
    // date's month in that year. An earliest date in October offers October to December that year,
    // and January onward the next.
    const int first = year > yearOf(r.earliest) ? 1 : monthOf(r.earliest);
    r.months = releaseMonths(g, year, first);
    r.month = r.months.empty() ? 0 : r.months.front();
    r.days = releaseDays(g, f.discId, year, r.month);
    r.day = r.days.empty() ? 0 : r.days.front();
}

void chooseReleaseMonth(Game& g, ReleaseDateForm& f, int t, int month) {
    if (!validTerritory(t)) return;
    ReleaseTerritory& r = f.t[static_cast<std::size_t>(t)];
    if (!r.combosEnabled || std::find(r.months.begin(), r.months.end(), month) == r.months.end()) return;
    r.month = month;
    r.days = releaseDays(g, f.discId, r.year, month);
    r.day = r.days.empty() ? 0 : r.days.front();
}

void chooseReleaseDay(ReleaseDateForm& f, int t, int day) {
    if (!validTerritory(t)) return;
    ReleaseTerritory& r = f.t[static_cast<std::size_t>(t)];
    if (r.combosEnabled && std::find(r.days.begin(), r.days.end(), day) != r.days.end()) r.day = day;
}

std::string releaseDateProblem(const ReleaseDateForm& f) {
    for (int t = 0; t < 5; ++t) {
        const ReleaseTerritory& r = f.t[static_cast<std::size_t>(t)];
        // A locked territory never counts, since its day comes from its stored date.
        if (r.ticked && !r.released && r.day == 0)
            return std::string(kReleaseTerritoryCaptions[static_cast<std::size_t>(t)]) +
                   " has no free Monday in the month chosen: please choose another month.";
    }
    return {};
}

bool releaseDateConfirmEnabled(const ReleaseDateForm& f) {
    bool any = false;
    // A locked territory's tick counts, so a form with only dated territories can still confirm.
    // confirmReleaseDates then dates nothing and returns all zeros.
    for (const ReleaseTerritory& r : f.t) any = any || r.ticked;
    return any && releaseDateProblem(f).empty();
}

std::array<Byte, 5> confirmReleaseDates(Game& g, const ReleaseDateForm& f, std::string* refusal) {
    std::array<Byte, 5> press{};
    // The disc is reread before any date is set on it; a disc that cannot be read is refused
    // silently with all zeros.
    if (!releaseDateConfirmEnabled(f) || !g.store.tryRead(kDiscFile, f.discId, g.buf.disc)) return press;
    // Only real days still to come are stored, and only when their release
    // days can all be filed.
    std::vector<Date> chosen;
    for (int t = 0; t < 5; ++t) {
        const ReleaseTerritory& r = f.t[static_cast<std::size_t>(t)];
        if (!r.ticked || !r.enabled || r.released) continue;
        if (r.month < 1 || r.month > 12 || r.day < 1 || r.year < 1900 || r.year > 9999 ||
            r.day > daysInMonth(r.year, r.month) || !(dateOnly(g.gameDate) < dateSerial(r.year, r.month, r.day))) {
            if (refusal) *refusal = "Please choose a release date to come from the lists.";
            return press;
        }
        chosen.push_back(dateSerial(r.year, r.month, r.day));
    }
    // Listing only the locked territories' dates makes releaseDaysRefusal charge nothing for those
    // and count every new date.
    g.scheduledReleaseDates.clear();
    for (int t = 0; t < 5; ++t)
        if (f.t[static_cast<std::size_t>(t)].released)
            g.scheduledReleaseDates.push_back(g.buf.disc.releaseDates[static_cast<std::size_t>(t)]);
    if (std::string why = releaseDaysRefusal(g, chosen); !why.empty()) {
        if (refusal) *refusal = why;
        return press;
    }
    DiscRecord& d = g.buf.disc;
    // Any discType other than 0 is handled as a single, and its first track is the A-side.
    const bool single = d.discType != 0;
    const bool haveSong = single && g.store.tryRead(kSongFile, d.songIds[0], g.buf.song);
    bool any = false;
    for (int t = 0; t < 5; ++t) {
        const ReleaseTerritory& r = f.t[static_cast<std::size_t>(t)];
        if (!r.ticked || !r.enabled || r.released) continue;
        d.releaseDates[static_cast<std::size_t>(t)] = dateSerial(r.year, r.month, r.day);
        press[static_cast<std::size_t>(t)] = 1;
        any = true;
        // The A-side's slots run in a different order from the territories: Europe (territory 2)
        // marks slot 3 and Other Territories (4) marks slot 2.
        if (haveSong) g.buf.song.territoryDiscIds[static_cast<std::size_t>(kSongSlotOfTerritory[static_cast<std::size_t>(t)])] = d.id;
    }
    // Reached when every ticked box is locked; nothing is written.
    if (!any) return press;
    if (haveSong) g.store.write(kSongFile, g.buf.song.id, g.buf.song);
    g.store.write(kDiscFile, d.id, d);
    // Only the new dates: the list holds the disc's dates set before.
    g.scheduledReleaseDates.clear();
    for (int t = 0; t < 5; ++t)
        if (f.t[static_cast<std::size_t>(t)].released)
            g.scheduledReleaseDates.push_back(d.releaseDates[static_cast<std::size_t>(t)]);
    // With the list holding only the stored dates, scheduleReleaseDays(false) files entries just
    // for the dates set here. It clears from the disc any date whose day turns out full.
    scheduleReleaseDays(g, false);
    return press;
}

}  // namespace vm
