#include "engine/schedule.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/text.h"

namespace vm {

namespace {

bool isBusyType(Byte t) {
    switch (t) {
        case 5: case 7: case 8: case 10: case 11: case 15: case 17: case 28: return true;
        default: return false;
    }
}

std::filesystem::path yearFilePath(const Game& g, int year) {
    return g.folders.world(std::to_string(year), "wrk");
}

// Makes the year file of `year` the open year file. The file stays open (in
// memory) after use, with the other years last used, so the many reads and
// writes of a turn do not reread and rewrite whole years, also when a late
// December day files entries into January; they are put on disk when one
// year too many is used and whenever the files are flushed or closed (save,
// load, quit).
// A year without a file is not opened (and not made) unless `create`.
bool useYearFile(Game& g, int year, bool create) {
    const std::filesystem::path path = yearFilePath(g, year);
    if (g.store.isOpen(kYearFile) && g.store.file(kYearFile).path() == path) return true;
    std::error_code ec;
    if (!create && !g.store.holds(kYearFile, path) && !std::filesystem::exists(path, ec)) return false;
    openYearFile(g, year);
    return true;
}

// Whole days of a date, for comparisons that ignore the time of day.
double wholeDays(Date d) { return std::floor(d.serial); }

// Whether the gig of an entry for another band (or none) has `bandNo` on its
// bill: the support acts of an ordinary tour, every act of a festival gig.

}  // namespace

int dayEntryCount(const DaySchedule& day) {
    return std::clamp<int>(day.count, 0, DaySchedule::kSlots);
}

void readDaySchedule(Game& g, Date day) {
    if (!useYearFile(g, yearOf(day), false)) {
        g.buf.daySchedule = DaySchedule{};
        return;
    }
    g.store.read(kYearFile, dayOfYear(day), g.buf.daySchedule);
}

void createYearFile(Game& g, Integer year) {
    if (g.lastScheduleYear != 0 && g.lastScheduleYear < year - 1) createYearFile(g, static_cast<Integer>(year - 1));
    const int days = dayOfYear(dateSerial(year, 12, 31));
    // A year file open from an earlier use must not later overwrite the new one.
    closeYearFile(g);
    const std::size_t len = static_cast<std::size_t>(DaySchedule::kLength);
    writeWholeFile(yearFilePath(g, year), std::vector<unsigned char>(len * static_cast<std::size_t>(days), 0));
    g.lastScheduleYear = year;
}

namespace {

// The day an entry is filed on; nothing for an entry dated before the start of
// the game. While a day's entries run, that day's list is closed: an entry a
// handler dates on it (or earlier) would never run, so it is filed on the
// next day, its date moved with it, and runs in the next turn.
std::optional<Date> filingDate(const Game& g, const ScheduleEntry& e) {
    if (wholeDays(e.date) < wholeDays(g.gameStartDate)) return std::nullopt;
    if (g.runningDaySchedule && wholeDays(e.date) <= wholeDays(g.gameDate)) return addDays(dateOnly(g.gameDate), 1);
    return e.date;
}

// Writes the entry at its own record number, or the next one (a media
// appearance that has a record number keeps it).
void writeEntry(Game& g, ScheduleEntry& e) {
    if (e.entryType != kMediaAppearance || e.ownId == 0) e.ownId = nextRecord(g, kScheduleFile);
    g.store.write(kScheduleFile, e.ownId, e);
}

}  // namespace

bool addScheduleEntry(Game& g, ScheduleEntry& e) {
    const std::optional<Date> date = filingDate(g, e);
    if (!date) return false;
    const int y = yearOf(*date);
    const Integer d = dayOfYear(*date);
    if (y > g.lastScheduleYear) createYearFile(g, static_cast<Integer>(y));

    useYearFile(g, y, true);
    g.store.read(kYearFile, d, g.buf.daySchedule);
    const int n = dayEntryCount(g.buf.daySchedule);
    if (n >= DaySchedule::kSlots) {
        // The day is full: the entry is refused whole rather than written
        // without being listed, or listed over another slot.
        ++g.scheduleTally.refusedFullDay;
        return false;
    }
    if (wholeDays(*date) < wholeDays(g.gameDate)) ++g.scheduleTally.filedOnPastDay;
    e.date = *date;
    writeEntry(g, e);

    g.buf.daySchedule.entryIds[static_cast<std::size_t>(n)] = e.ownId;
    g.buf.daySchedule.count = static_cast<Integer>(n + 1);
    g.store.write(kYearFile, d, g.buf.daySchedule);
    return true;
}

bool addScheduleEntryFromDate(Game& g, ScheduleEntry& e, int laterDays) {
    const Date first = e.date;
    // A full day passed over for a later one is no refusal.
    const long refusedBefore = g.scheduleTally.refusedFullDay;
    for (int d = 0; d <= laterDays; ++d) {
        e.date = addDays(first, d);
        if (addScheduleEntry(g, e)) {
            g.scheduleTally.refusedFullDay = refusedBefore;
            return true;
        }
    }
    g.scheduleTally.refusedFullDay = refusedBefore + 1;
    e.date = first;
    return false;
}

std::size_t addScheduleEntries(Game& g, std::vector<ScheduleEntry>& entries) {
    // Each entry's day, in the order given; entries of one day keep that order.
    struct Filing {
        int year;
        Integer day;
        Date date;
        std::size_t index;
    };
    std::vector<Filing> filings;
    filings.reserve(entries.size());
    int lastYear = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::optional<Date> date = filingDate(g, entries[i]);
        if (!date) continue;
        filings.push_back({yearOf(*date), dayOfYear(*date), *date, i});
        lastYear = std::max(lastYear, filings.back().year);
    }
    if (lastYear > g.lastScheduleYear) createYearFile(g, static_cast<Integer>(lastYear));
    std::stable_sort(filings.begin(), filings.end(), [](const Filing& a, const Filing& b) {
        return a.year != b.year ? a.year < b.year : a.day < b.day;
    });

    // The room each day has decides which entries are filed, as one by one.
    std::vector<bool> filed(entries.size(), false);
    for (std::size_t first = 0; first < filings.size();) {
        std::size_t last = first;
        while (last < filings.size() && filings[last].year == filings[first].year && filings[last].day == filings[first].day)
            ++last;
        useYearFile(g, filings[first].year, true);
        g.store.read(kYearFile, filings[first].day, g.buf.daySchedule);
        const std::size_t room = static_cast<std::size_t>(DaySchedule::kSlots - dayEntryCount(g.buf.daySchedule));
        for (std::size_t k = first; k < last && k - first < room; ++k) filed[filings[k].index] = true;
        first = last;
    }

    // Record numbers in the order given, then each day's list once.
    std::size_t count = 0;
    for (const Filing& f : filings) {
        if (!filed[f.index]) continue;
        entries[f.index].date = f.date;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!filed[i]) continue;
        writeEntry(g, entries[i]);
        ++count;
    }
    for (std::size_t first = 0; first < filings.size();) {
        std::size_t last = first;
        while (last < filings.size() && filings[last].year == filings[first].year && filings[last].day == filings[first].day)
            ++last;
        useYearFile(g, filings[first].year, true);
        DaySchedule& day = g.buf.daySchedule;
        g.store.read(kYearFile, filings[first].day, day);
        int n = dayEntryCount(day);
        for (std::size_t k = first; k < last; ++k) {
            if (!filed[filings[k].index]) continue;
            day.entryIds[static_cast<std::size_t>(n++)] = entries[filings[k].index].ownId;
        }
        day.count = static_cast<Integer>(n);
        g.store.write(kYearFile, filings[first].day, day);
        first = last;
    }
    return count;
}

std::string fullDayRefusal(std::string_view what, Date day) {
    return std::string(what) + " could not be arranged: the schedule for " + formatDate(day, "dddd d mmmm yyyy") +
           " is full. Nothing was changed; please try again on another day.";
}

namespace {

// Keeps the busy answers only while what they rest on stands: the day record
// (compared when a day is asked for), the entries and gigs already written
// (new ones may be added: a new entry lists on its day record, a new gig only
// through a new entry), and the tours and festivals as they are.
void validateBusyDays(Game& g) {
    Game::BusyCache& c = g.busyDays;
    const int files[4] = {kScheduleFile, kGigFile, kTourFile, kFestivalFile};
    bool keep = true;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint64_t id = g.store.isOpen(files[i]) ? g.store.file(files[i]).identity() : 0;
        const std::uint64_t changes = id ? g.store.file(files[i]).changes() : 0;
        if (id != c.identity[i]) {
            keep = false;
        } else if (id && changes != c.seen[i]) {
            if (i >= 2) {
                keep = false;  // a tour or festival changed: bills may have changed
            } else {
                const std::uint64_t before = c.records[i];
                bool appendsOnly = true;
                if (!g.store.file(files[i]).forEachWriteSince(c.seen[i], [&](std::int32_t n) {
                        if (static_cast<std::uint64_t>(n) < before) appendsOnly = false;
                    }))
                    appendsOnly = false;
                keep = keep && appendsOnly;
            }
        }
    }
    if (!keep) c.days.clear();
    for (std::size_t i = 0; i < 4; ++i) {
        c.identity[i] = g.store.isOpen(files[i]) ? g.store.file(files[i]).identity() : 0;
        c.seen[i] = c.identity[i] ? g.store.file(files[i]).changes() : 0;
        c.records[i] = c.identity[i] ? static_cast<std::uint64_t>(g.store.file(files[i]).nextRecord()) : 0;
    }
}

bool sameDay(const DaySchedule& a, const DaySchedule& b) {
    if (a.count != b.count) return false;
    const int n = dayEntryCount(a);
    return std::equal(a.entryIds.begin(), a.entryIds.begin() + n, b.entryIds.begin());
}

// For every band, the first entry of the day record (in its order) that makes
// it busy: an entry of its own of a busy type, or a gig, travel or rest day
// of a bill it stands on.
void buildBusyDay(Game& g, const DaySchedule& day, Game::BusyDay& out) {
    out.day = day;
    out.firstEntry.clear();
    const int n = dayEntryCount(day);
    ScheduleEntry e;
    GigRecord gig;
    TourRecord tour;
    FestivalRecord festival;
    for (int i = 0; i < n; ++i) {
        g.store.read(kScheduleFile, day.entryIds[static_cast<std::size_t>(i)], e);
        if (isBusyType(e.entryType)) out.firstEntry.try_emplace(e.bandId, e.ownId);
        if (e.entryType != 8 && e.entryType != 10 && e.entryType != 11) continue;
        // The bill's places (a festival's from its first); the entry's own band was answered above.
        g.store.read(kGigFile, e.refId, gig);
        g.store.read(kTourFile, gig.tourId, tour);
        int first = 1, last = tour.actCount;
        if (tour.festivalId != 0) {
            g.store.read(kFestivalFile, tour.festivalId, festival);
            first = 0;
            last = festival.festivalValue - 1;
        }
        last = std::min(last, GigRecord::kMaxActs - 1);
        for (int s = first; s <= last; ++s) {
            const Integer b = gig.bandIds[static_cast<std::size_t>(s)];
            if (b != e.bandId) out.firstEntry.try_emplace(b, e.ownId);
        }
    }
}

}  // namespace

Long bandEntryOn(Game& g, Byte mode, Date date) {
    readDaySchedule(g, date);
    if (mode != 1) return 0;
    // The answers of a day are made once and kept until a file they rest on
    // changes: planners ask for many bands and days in a row.
    validateBusyDays(g);
    Game::BusyDay& day = g.busyDays.days[static_cast<long>(wholeDays(date))];
    if (day.firstEntry.empty() || !sameDay(day.day, g.buf.daySchedule)) buildBusyDay(g, g.buf.daySchedule, day);
    const auto it = day.firstEntry.find(g.buf.band.id);
    return it == day.firstEntry.end() ? 0 : it->second;
}

void addBandsBusyOn(Game& g, Date date, std::vector<Integer>& busy) {
    readDaySchedule(g, date);
    const DaySchedule day = g.buf.daySchedule;
    const int n = dayEntryCount(day);
    ScheduleEntry e;
    for (int i = 0; i < n; ++i) {
        g.store.read(kScheduleFile, day.entryIds[static_cast<std::size_t>(i)], e);
        if (e.bandId != 0 && isBusyType(e.entryType)) busy.push_back(e.bandId);
        if (e.entryType != 8 && e.entryType != 10 && e.entryType != 11) continue;
        // The same places buildBusyDay looks at.
        g.store.read(kGigFile, e.refId, g.buf.gig);
        g.store.read(kTourFile, g.buf.gig.tourId, g.buf.tour);
        int first = 1, last = g.buf.tour.actCount;
        if (g.buf.tour.festivalId != 0) {
            g.store.read(kFestivalFile, g.buf.tour.festivalId, g.buf.festival);
            first = 0;
            last = g.buf.festival.festivalValue - 1;
        }
        last = std::min(last, GigRecord::kMaxActs - 1);
        for (int s = first; s <= last; ++s) {
            const Integer b = g.buf.gig.bandIds[static_cast<std::size_t>(s)];
            if (b != 0) busy.push_back(b);
        }
    }
}

Integer countFreeDays(Game& g, Date first, Date end) {
    int count = 0;
    for (Date day = first; wholeDays(day) < wholeDays(end); day = addDays(day, 1))
        if (bandEntryOn(g, 1, day) == 0) ++count;
    return static_cast<Integer>(count);
}

Date nextFreeDay(Game& g, Date date) {
    Date day = date;
    while (bandEntryOn(g, 1, day) != 0) day = addDays(day, 1);
    return day;
}

}  // namespace vm
