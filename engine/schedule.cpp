#include "engine/schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/dispatch.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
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
    auto& years = g.busyDays.yearFiles;
    if (g.store.isOpen(kYearFile)) {
        // The open file's year is known without making its path.
        const auto it = years.find(g.store.file(kYearFile).identity());
        if (it != years.end() && it->second.year == year) return true;
    }
    const std::filesystem::path path = yearFilePath(g, year);
    if (!(g.store.isOpen(kYearFile) && g.store.file(kYearFile).path() == path)) {
        std::error_code ec;
        if (!create && !g.store.holds(kYearFile, path) && !std::filesystem::exists(path, ec)) return false;
        openYearFile(g, year);
    }
    const RecordFile& f = g.store.file(kYearFile);
    // A file first met here: none of its days' answers have been checked against it.
    years.try_emplace(f.identity(), Game::BusyCache::YearFileSeen{year, ~std::uint64_t{0}});
    return true;
}

// The year file of `year` as it stands in memory: where it is held, current
// or kept aside, without making it the open year file; otherwise opened as
// useYearFile opens it. Null when the year has no file.
const RecordFile* yearFileFor(Game& g, int year) {
    auto& held = g.busyDays.yearHeld;
    const auto known = std::find_if(held.begin(), held.end(), [&](const auto& y) { return y.first == year; });
    if (known != held.end())
        if (const RecordFile* f = g.store.held(kYearFile, known->second)) return f;
    if (!useYearFile(g, year, false)) return nullptr;
    const RecordFile& f = g.store.file(kYearFile);
    if (known != held.end()) known->second = f.identity();
    else held.emplace_back(year, f.identity());
    return &f;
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
    const RecordFile* f = yearFileFor(g, yearOf(day));
    if (!f) {
        g.buf.daySchedule = DaySchedule{};
        return;
    }
    f->read(dayOfYear(day), g.buf.daySchedule);
}

int dayRoom(Game& g, Date day) {
    readDaySchedule(g, day);
    return DaySchedule::kSlots - dayEntryCount(g.buf.daySchedule);
}

void createYearFile(Game& g, Integer year) {
    if (g.lastScheduleYear != 0 && g.lastScheduleYear < year - 1) createYearFile(g, static_cast<Integer>(year - 1));
    const int days = dayOfYear(dateSerial(year, 12, 31));
    // A year file open from an earlier use must not later overwrite the new one.
    closeYearFile(g);
    // An empty file taken to its length: the system fills it with zeros, so
    // no year's worth of empty records is made in memory first.
    const std::filesystem::path path = yearFilePath(g, year);
    writeWholeFile(path, {});
    std::error_code ec;
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(DaySchedule::kLength) * static_cast<std::uintmax_t>(days), ec);
    if (ec) throw DataError(path, "The file could not be written");
    g.lastScheduleYear = year;
}

namespace {

// The day an entry is filed on; nothing for an entry dated before the start of
// the game. While a day's entries run, that day's list is closed: an entry a
// handler dates on it (or earlier) would never run, so it is filed on the
// next day, its date moved with it, and runs in the next turn.
std::optional<Date> filingDate(const Game& g, const ScheduleEntry& e) {
    if (wholeDays(e.date) < wholeDays(g.gameStartDate)) return std::nullopt;
    // Nothing the game plans lies further ahead; an entry that would (one
    // dated from damaged figures) is refused rather than given year files.
    if (!withinPlannedDays(g, e.date)) return std::nullopt;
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
    // By day, entries of one day in the order given: counted into place when
    // the days lie within a few years (a year's birthdays, say), else sorted.
    int firstYear = lastYear;
    for (const Filing& f : filings) firstYear = std::min(firstYear, f.year);
    constexpr int kCountedYears = 4;
    if (lastYear - firstYear < kCountedYears) {
        const auto slot = [&](const Filing& f) { return static_cast<std::size_t>((f.year - firstYear) * 367 + f.day); };
        std::vector<std::size_t> start(kCountedYears * 367 + 1, 0);
        for (const Filing& f : filings) ++start[slot(f) + 1];
        for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
        std::vector<Filing> byDay(filings.size());
        for (const Filing& f : filings) byDay[start[slot(f)]++] = f;
        filings.swap(byDay);
    } else {
        std::stable_sort(filings.begin(), filings.end(), [](const Filing& a, const Filing& b) {
            return a.year != b.year ? a.year < b.year : a.day < b.day;
        });
    }

    // The room each day has decides which entries are filed, as one by one.
    std::vector<char> filed(entries.size(), 0);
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

Date lastPlannedDay(const Game& g) {
    const Date lastSaved(kFirstSerialAfterGameSpan - 1.0);
    // A game not yet dated plans as far as a save holds.
    if (!(g.gameDate.serial > 0)) return lastSaved;
    const Date last = dateSerial(yearOf(g.gameDate) + kScheduleYearsAhead, 12, 31);
    return last < lastSaved ? last : lastSaved;
}

bool withinPlannedDays(const Game& g, Date day) {
    // Written so that a date that is not a number lies outside.
    return wholeDays(day) <= wholeDays(lastPlannedDay(g));
}

std::string bookingLimitText(Date lastDay) {
    return "Nothing can be booked after " + formatDate(lastDay, "d mmmm yyyy");
}

std::string pastPlannedDaysRefusal(const Game& g, std::string_view what) {
    return std::string(what) + " could not be arranged: nothing can be booked after " +
           formatDate(lastPlannedDay(g), "dddd d mmmm yyyy") + ". Nothing was changed; please choose an earlier day.";
}

std::string fullDayRefusal(std::string_view what, Date day) {
    return std::string(what) + " could not be arranged: the schedule for " + formatDate(day, "dddd d mmmm yyyy") +
           " is full. Nothing was changed; please try again on another day.";
}

namespace {

constexpr int kBusyFiles[4] = {kScheduleFile, kGigFile, kTourFile, kFestivalFile};
// Past this many remembered reads the cache starts afresh (days rebuilt for a
// changed day record leave their old reads behind).
constexpr std::size_t kMostBusyReaders = 1u << 22;

// The fields the busy answers read, without decoding whole records.
struct BusyFields {
    long entryType = fieldOffset<ScheduleEntry>("entryType");
    long entryBand = fieldOffset<ScheduleEntry>("bandId");
    long entryRef = fieldOffset<ScheduleEntry>("refId");
    long entryOwnId = fieldOffset<ScheduleEntry>("ownId");
    long gigBands = fieldOffset<GigRecord>("bandIds");
    long gigTour = fieldOffset<GigRecord>("tourId");
    long tourFestival = fieldOffset<TourRecord>("festivalId");
    long tourActs = fieldOffset<TourRecord>("actCount");
    long festivalBill = fieldOffset<FestivalRecord>("festivalValue");
    // Per watched file, the bytes of a record the answers rest on: a write
    // that leaves them as they were changes no answer (a gig's results, a
    // tour's takings). An entry's every write counts.
    struct Range {
        long offset;
        std::size_t length;
    };
    std::array<std::vector<Range>, 4> ranges{
        std::vector<Range>{},
        std::vector<Range>{{gigBands, sizeof(Integer) * GigRecord::kMaxActs}, {gigTour, sizeof(Integer)}},
        std::vector<Range>{{tourFestival, sizeof(Integer)}, {tourActs, sizeof(Byte)}},
        std::vector<Range>{{festivalBill, sizeof(Byte)}}};
    std::array<std::size_t, 4> width{};
    BusyFields() {
        for (std::size_t i = 0; i < 4; ++i)
            for (const Range& r : ranges[i]) width[i] += r.length;
    }
    // The watched bytes of record n into out (width[file] bytes).
    void read(const RecordFile& f, std::size_t file, std::int32_t n, unsigned char* out) const {
        for (const Range& r : ranges[file]) {
            f.readBytes(n, static_cast<std::size_t>(r.offset), out, r.length);
            out += r.length;
        }
    }
};

const BusyFields& busyFields() {
    static const BusyFields f;
    return f;
}

// An entry read by no day's answers, or by those of several days.
constexpr long kNoDay = std::numeric_limits<long>::min();
constexpr long kSeveralDays = kNoDay + 1;

void clearBusyDays(Game::BusyCache& c) {
    c.days.clear();
    for (auto& w : c.watched) {
        w.days.forEach([](std::vector<long>& d) { d.clear(); });
        w.only.forEach([](long& only) { only = kNoDay; });
        w.pastEnd.clear();
    }
    c.readerCount = 0;
}

// Drops the answers of the days that read entry n.
void dropEntryReaders(Game::BusyCache& c, std::size_t r) {
    PagedTable<long>& only = c.watched[0].only;
    if (r >= only.size() || only[r] == kNoDay) return;
    if (only[r] == kSeveralDays) {
        std::vector<long> reading;
        for (const auto& [key, day] : c.days)
            if (std::find(day.ids.begin(), day.ids.end(), static_cast<Long>(r)) != day.ids.end()) reading.push_back(key);
        for (const long key : reading) c.days.erase(key);
    } else {
        c.days.erase(only[r]);
    }
    only[r] = kNoDay;
    --c.readerCount;
}

// Drops the answers resting on records written since the last look: those of
// every day that read a written record, when the bytes it read have changed.
// A reopened file, or more writes than a file remembers, drops them all.
void validateBusyDays(Game& g) {
    Game::BusyCache& c = g.busyDays;
    const BusyFields& at = busyFields();
    bool keep = true;
    for (std::size_t i = 0; i < 4 && keep; ++i) {
        const bool open = g.store.isOpen(kBusyFiles[i]);
        const std::uint64_t id = open ? g.store.file(kBusyFiles[i]).identity() : 0;
        if (id != c.identity[i]) {
            keep = false;
        } else if (id) {
            const RecordFile& f = g.store.file(kBusyFiles[i]);
            if (f.changes() == c.seen[i]) continue;
            Game::BusyCache::Watch& w = c.watched[i];
            const std::size_t width = at.width[i];
            std::array<unsigned char, 128> now{};
            keep = f.forEachWriteSince(c.seen[i], [&](std::int32_t n) {
                const std::size_t r = static_cast<std::size_t>(n);
                // A record past the tables may be one a day read past the end of the file.
                if (r >= (i == 0 ? w.only.size() : w.days.size()) && !w.pastEnd.empty()) {
                    for (const long day : w.pastEnd) c.days.erase(day);
                    w.pastEnd.clear();
                }
                if (i == 0) {
                    dropEntryReaders(c, r);
                    return;
                }
                if (r >= w.days.size() || w.days[r].empty()) return;
                at.read(f, i, n, now.data());
                if (std::equal(now.begin(), now.begin() + static_cast<long>(width), w.bytes[r])) return;
                // The entries stand: only the bills are read again.
                for (const long day : w.days[r]) {
                    const auto it = c.days.find(day);
                    if (it == c.days.end()) continue;
                    it->second.rebill = true;
                    it->second.unnoted.emplace_back(static_cast<std::uint8_t>(i), static_cast<Long>(n));
                }
                c.readerCount -= w.days[r].size();
                w.days[r].clear();
            });
        }
    }
    if (!keep || c.readerCount > kMostBusyReaders) clearBusyDays(c);
    for (std::size_t i = 0; i < 4; ++i) {
        const bool open = g.store.isOpen(kBusyFiles[i]);
        c.identity[i] = open ? g.store.file(kBusyFiles[i]).identity() : 0;
        c.seen[i] = open ? g.store.file(kBusyFiles[i]).changes() : 0;
    }
}

// Notes that the answers of day `key` read record n of a watched file.
void noteRead(Game& g, std::size_t file, std::int64_t n, long key) {
    if (n < 1) return;  // reads as zeros whatever is written
    Game::BusyCache::Watch& w = g.busyDays.watched[file];
    const std::size_t r = static_cast<std::size_t>(n);
    // The tables grow with the records a file holds, never with a number
    // read from a record: a record past them and past the end of the file
    // (it reads as zeros) is noted aside until the file is written there.
    if (r >= (file == 0 ? w.only.size() : w.days.size()) && n >= g.store.file(kBusyFiles[file]).nextRecord()) {
        if (std::find(w.pastEnd.begin(), w.pastEnd.end(), key) == w.pastEnd.end()) w.pastEnd.push_back(key);
        return;
    }
    if (file == 0) {
        w.only.reach(r, kNoDay);
        long& only = w.only[r];
        if (only == kNoDay) {
            only = key;
            ++g.busyDays.readerCount;
        } else if (only != key) {
            only = kSeveralDays;
        }
        return;
    }
    w.days.reach(r);
    std::vector<long>& days = w.days[r];
    if (std::find(days.begin(), days.end(), key) != days.end()) return;
    const BusyFields& at = busyFields();
    const std::size_t width = at.width[file];
    if (days.empty()) {
        w.bytes.reach(r, width);
        at.read(g.store.file(kBusyFiles[file]), file, static_cast<std::int32_t>(n), w.bytes[r]);
    }
    days.push_back(key);
    ++g.busyDays.readerCount;
}

// The day's answer for a band: its place in the table of first entries, by band.
std::size_t busySlot(const Game::BusyDay& day, Integer band) {
    const std::size_t mask = day.slots.size() - 1;
    std::size_t h = (static_cast<std::uint16_t>(band) * std::size_t{40503}) & mask;
    while (day.slots[h] != 0 && day.firstEntry[day.slots[h] - 1u].first != band) h = (h + 1) & mask;
    return h;
}

const Long* firstEntryOf(const Game::BusyDay& day, Integer band) {
    if (day.slots.empty()) return nullptr;
    const std::uint16_t at = day.slots[busySlot(day, band)];
    return at == 0 ? nullptr : &day.firstEntry[at - 1u].second;
}

// Notes that the entry of the day's item `at` makes the band busy, unless an
// earlier item's does; it takes the place of a later item's.
void addFirstEntry(Game::BusyDay& day, Integer band, Long entry, std::uint32_t at) {
    if ((day.firstEntry.size() + 1) * 2 > day.slots.size()) {
        day.slots.assign(std::max<std::size_t>(16, day.slots.size() * 2), 0);
        for (std::size_t k = 0; k < day.firstEntry.size(); ++k)
            day.slots[busySlot(day, day.firstEntry[k].first)] = static_cast<std::uint16_t>(k + 1);
    }
    const std::size_t h = busySlot(day, band);
    if (const std::uint16_t k = day.slots[h]; k != 0) {
        if (day.firstAt[k - 1u] > at) {
            day.firstEntry[k - 1u].second = entry;
            day.firstAt[k - 1u] = at;
        }
        return;
    }
    day.firstEntry.emplace_back(band, entry);
    day.firstAt.push_back(at);
    day.slots[h] = static_cast<std::uint16_t>(day.firstEntry.size());
}

// Takes the entries of the day record from `from` on into the day's items.
void addBusyItems(Game& g, long key, const Long* ids, int from, int n, Game::BusyDay& out) {
    const BusyFields& at = busyFields();
    const RecordFile& entries = g.store.file(kScheduleFile);
    std::array<unsigned char, ScheduleEntry::kLength> entry{};
    auto field = [&](auto v, long offset) {
        std::memcpy(&v, entry.data() + offset, sizeof v);
        return v;
    };
    for (int i = from; i < n; ++i) {
        const std::int32_t entryNo = ids[i];
        out.ids.push_back(entryNo);
        noteRead(g, 0, entryNo, key);
        entries.readBytes(entryNo, 0, entry.data(), entry.size());
        Game::BusyDay::Item item;
        item.type = field(Byte{}, at.entryType);
        item.band = field(Integer{}, at.entryBand);
        item.ownId = field(Long{}, at.entryOwnId);
        item.gig = field(Long{}, at.entryRef);
        out.items.push_back(item);
    }
}

bool isGigItem(Byte type) { return type == 8 || type == 10 || type == 11; }

// Reads the bill of a gig, travel or rest day into the item and onto the end
// of `bills`: the bands of its places (a festival's from its first, an
// ordinary tour's support acts) but the entry's own. Each record read is
// noted for day `key`; reading a bill again (`again`), the records read
// before are noted already but for those listed in `unnoted`: a gig, tour or
// festival is noted afresh when it is one of them or is read through one (a
// changed gig may name another tour).
void readBill(Game& g, long key, Game::BusyDay::Item& item, const std::vector<std::pair<std::uint8_t, Long>>& unnoted,
              bool again, std::vector<Integer>& bills) {
    const BusyFields& at = busyFields();
    bool noteAll = !again;
    auto note = [&](std::size_t file, std::int64_t n) {
        if (!noteAll) {
            const std::pair<std::uint8_t, Long> read(static_cast<std::uint8_t>(file), static_cast<Long>(n));
            noteAll = std::find(unnoted.begin(), unnoted.end(), read) != unnoted.end();
        }
        if (noteAll) noteRead(g, file, n, key);
    };
    const std::int32_t gigNo = item.gig;
    note(1, gigNo);
    const RecordFile& gigs = g.store.file(kGigFile);
    const RecordFile& tours = g.store.file(kTourFile);
    const Integer tourNo = gigs.readField<Integer>(gigNo, at.gigTour);
    note(2, tourNo);
    int first = 1, last = tours.readField<Byte>(tourNo, at.tourActs);
    const Integer festivalNo = tours.readField<Integer>(tourNo, at.tourFestival);
    if (festivalNo != 0) {
        note(3, festivalNo);
        first = 0;
        last = g.store.file(kFestivalFile).readField<Byte>(festivalNo, at.festivalBill) - 1;
    }
    item.tour = tourNo;
    item.festival = festivalNo;
    item.billAt = static_cast<std::uint32_t>(bills.size());
    item.billSize = 0;
    last = std::min(last, GigRecord::kMaxActs - 1);
    if (first > last) return;
    std::array<Integer, GigRecord::kMaxActs> bill{};
    gigs.readBytes(gigNo, static_cast<std::size_t>(at.gigBands), bill.data(), sizeof bill);
    for (int s = first; s <= last; ++s) {
        const Integer b = bill[static_cast<std::size_t>(s)];
        if (b == item.band) continue;
        bills.push_back(b);
        ++item.billSize;
    }
}

// Whether a record the item's bill was read from has changed since.
bool billChanged(const Game::BusyDay::Item& item, const std::vector<std::pair<std::uint8_t, Long>>& unnoted) {
    for (const auto& [file, n] : unnoted)
        if ((file == 1 && n == item.gig) || (file == 2 && n == item.tour) || (file == 3 && n == item.festival)) return true;
    return false;
}

// Answers for the day's items from `from` on: for every band, the first
// entry of the day record (in its order) that makes it busy: an entry of its
// own of a busy type, or a gig, travel or rest day of a bill it stands on.
// Bands answered by earlier items keep their answers.
void answerBusyItems(Game& g, long key, std::size_t from, Game::BusyDay& out) {
    for (std::size_t i = from; i < out.items.size(); ++i) {
        Game::BusyDay::Item& item = out.items[i];
        const auto at = static_cast<std::uint32_t>(i);
        if (isBusyType(item.type)) addFirstEntry(out, item.band, item.ownId, at);
        if (!isGigItem(item.type)) continue;
        out.lastGig = item.gig;
        out.readGig = true;
        readBill(g, key, item, {}, false, out.bills);
        if (item.festival != 0) {
            out.lastFestival = item.festival;
            out.readFestival = true;
        }
        for (std::size_t k = item.billAt; k < item.billAt + item.billSize; ++k) addFirstEntry(out, out.bills[k], item.ownId, at);
    }
}

// Answers the day again after records its bills were read from have changed
// (`unnoted`): only the bills read from a changed record are read again.
// When each of them has only gained bands, the bands gained take their
// answers from its item and every other answer stands; otherwise every
// answer is made again from the items.
void rebillBusyDay(Game& g, long key, Game::BusyDay& day) {
    std::vector<std::size_t> changed;
    bool onlyGained = true;
    for (std::size_t i = 0; i < day.items.size(); ++i) {
        Game::BusyDay::Item& item = day.items[i];
        if (!isGigItem(item.type) || !billChanged(item, day.unnoted)) continue;
        const std::size_t was = item.billAt, wasSize = item.billSize;
        readBill(g, key, item, day.unnoted, true, day.bills);  // the bill read anew goes on the end
        const auto now = day.bills.begin() + item.billAt, nowEnd = now + item.billSize;
        for (std::size_t k = was; k < was + wasSize && onlyGained; ++k)
            onlyGained = std::find(now, nowEnd, day.bills[k]) != nowEnd;
        changed.push_back(i);
    }
    day.unnoted.clear();
    day.lastFestival = 0;
    day.readFestival = false;
    std::size_t billed = 0;
    for (const Game::BusyDay::Item& item : day.items) {
        if (!isGigItem(item.type)) continue;
        billed += item.billSize;
        if (item.festival == 0) continue;
        day.lastFestival = item.festival;
        day.readFestival = true;
    }
    if (onlyGained) {
        for (const std::size_t i : changed) {
            const Game::BusyDay::Item& item = day.items[i];
            for (std::size_t k = item.billAt; k < item.billAt + item.billSize; ++k)
                addFirstEntry(day, day.bills[k], item.ownId, static_cast<std::uint32_t>(i));
        }
    } else {
        day.firstEntry.clear();
        day.firstAt.clear();
        std::fill(day.slots.begin(), day.slots.end(), std::uint16_t{0});  // the table keeps its size
        for (std::size_t i = 0; i < day.items.size(); ++i) {
            const Game::BusyDay::Item& item = day.items[i];
            const auto at = static_cast<std::uint32_t>(i);
            if (isBusyType(item.type)) addFirstEntry(day, item.band, item.ownId, at);
            if (!isGigItem(item.type)) continue;
            for (std::size_t k = item.billAt; k < item.billAt + item.billSize; ++k) addFirstEntry(day, day.bills[k], item.ownId, at);
        }
    }
    // The bills read before their change are let go once they are most of the list.
    if (day.bills.size() > 2 * billed + 64) {
        std::vector<Integer> kept;
        kept.reserve(billed);
        for (Game::BusyDay::Item& item : day.items) {
            if (!isGigItem(item.type)) continue;
            const auto from = day.bills.begin() + item.billAt;
            item.billAt = static_cast<std::uint32_t>(kept.size());
            kept.insert(kept.end(), from, from + item.billSize);
        }
        day.bills.swap(kept);
    }
}

// The entries a day record of the year file lists (at most the slots of a
// day), read without the rest of the record.
void readDayEntries(const RecordFile& f, Date date, std::vector<Long>& ids) {
    static const long kCountAt = fieldOffset<DaySchedule>("count");
    static const long kIdsAt = fieldOffset<DaySchedule>("entryIds");
    const Integer day = dayOfYear(date);
    const int n = std::clamp<int>(f.readField<Integer>(day, kCountAt), 0, DaySchedule::kSlots);
    ids.resize(static_cast<std::size_t>(n));
    if (n > 0) f.readBytes(day, static_cast<std::size_t>(kIdsAt), ids.data(), ids.size() * sizeof(Long));
}

// Marks for a recheck the days of the year file whose day records were
// written since the last look (all its days when that is not known).
void followYearFile(Game& g, const RecordFile& f) {
    Game::BusyCache& c = g.busyDays;
    Game::BusyCache::YearFileSeen& seen = c.yearFiles[f.identity()];
    if (seen.seen == f.changes()) return;
    const int year = seen.year;
    const long jan1 = static_cast<long>(wholeDays(dateSerial(year, 1, 1)));
    const bool known = seen.seen != ~std::uint64_t{0} && f.forEachWriteSince(seen.seen, [&](std::int32_t n) {
        const auto it = c.days.find(jan1 + n - 1);
        if (it != c.days.end()) it->second.recheck = true;
    });
    if (!known) {
        const long dec31 = static_cast<long>(wholeDays(dateSerial(year, 12, 31)));
        for (auto& [key, day] : c.days)
            if (key >= jan1 && key <= dec31) day.recheck = true;
    }
    seen.seen = f.changes();
}

// The busy answers of a day; none when its year has no schedule (no band busy).
const Game::BusyDay* busyDay(Game& g, Date date) {
    // The answers of a day are made once and kept until a record they rest
    // on changes: planners ask for many bands and days in a row.
    validateBusyDays(g);
    const RecordFile* yearFile = yearFileFor(g, yearOf(date));
    if (!yearFile) return nullptr;
    followYearFile(g, *yearFile);
    const long key = static_cast<long>(wholeDays(date));
    Game::BusyDay& day = g.busyDays.days[key];
    if (day.rebill) {
        day.rebill = false;
        rebillBusyDay(g, key, day);
    }
    if (day.built && !day.recheck) return &day;
    std::vector<Long>& list = g.busyDays.dayIds;
    readDayEntries(*yearFile, date, list);
    day.recheck = false;
    if (day.built && day.ids == list) return &day;
    if (!day.built || day.ids.size() > list.size() || !std::equal(day.ids.begin(), day.ids.end(), list.begin())) {
        // Built afresh.
        day = Game::BusyDay{};
        day.built = true;
    }
    const std::size_t from = day.items.size();
    addBusyItems(g, key, list.data(), static_cast<int>(day.ids.size()), static_cast<int>(list.size()), day);
    answerBusyItems(g, key, from, day);
    return &day;
}

}  // namespace

Long bandEntryOn(Game& g, Byte mode, Date date) {
    if (mode != 1) return 0;
    const Game::BusyDay* day = busyDay(g, date);
    if (!day) return 0;
    const Long* entry = firstEntryOf(*day, g.buf.band.id);
    return entry ? *entry : 0;
}

void addBandsBusyOn(Game& g, Date date, std::vector<Integer>& busy) {
    readDaySchedule(g, date);
    const Game::BusyDay* day = busyDay(g, date);
    if (!day) return;
    for (const auto& [band, entry] : day->firstEntry)
        if (band != 0) busy.push_back(band);
    // The gig, tour and festival buffers as a walk of the day's entries leaves them.
    if (day->readGig) {
        g.store.read(kGigFile, day->lastGig, g.buf.gig);
        g.store.read(kTourFile, g.buf.gig.tourId, g.buf.tour);
    }
    if (day->readFestival) g.store.read(kFestivalFile, day->lastFestival, g.buf.festival);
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
