/*
 * Plans a rival label's release of the disc in the disc buffer, its band in the band buffer.
 * chooseTerritories picks the territories, and one BusyDays, read lazily from today, serves every
 * territory's date choice, each of which writes the disc. computerPressDisc then sizes a run from
 * the sales estimates, draws a plant and settles the cost between band and plant owner. A tour,
 * promotion and news follow. Callees reuse the shared buffers, so computerPlanRelease re-reads
 * disc and band from the store by their saved ids before each step.
 */
#include "industry/rivalreleases.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "industry/rivalpromotion.h"
#include "industry/rivalrecording.h"
#include "industry/tourarrangement.h"
#include "live/tours.h"
#include "production/business.h"
#include "production/newgamediscs.h"
#include "production/pressing.h"
#include "production/releasedates.h"
#include "production/salesestimates.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/wording.h"
#include "talent/bandmoney.h"
#include "talent/discdates.h"
#include "talent/popularity.h"

namespace vm {

namespace {

// Days that must pass after the band's last disc of the same type in a territory: 180 for an album
// (type 0), 45 otherwise.
constexpr int kAlbumGap = 180;
constexpr int kSingleGap = 45;
constexpr int kFirstDayFromToday = 48;
// Consecutive Mondays tried, one week apart, before a date is drawn instead.
constexpr int kMondaysTried = 11;
constexpr Integer kFreeDaysBefore = 42;
constexpr int kMostSimilarReleases = 2;
// Counts every draw, plants or not; past this count the next plant drawn is taken even if closed
// or too small.
constexpr std::int64_t kDrawsBeforeAnyPlant = 1000;
// A plant must press the whole run in about five weeks.
constexpr double kPressingDays = 35.0;

// Indexed by territory index, so entry t labels releaseDates[t] in the announcement.
constexpr const char* kTerritoryLines[5] = {" : United Kingdom", " : North America", " : Europe", " : Oceania",
                                             " : Other Territories"};

// The territory index of a code 1-5; -1 for any other code.
int territoryOfCode(Byte code) { return code >= 1 && code <= 5 ? code - 1 : -1; }

// Step 1: the territories where a quarter more than the band's popularity
// reaches its strongest market's; all four main ones bring in the rest of the world.
ReleaseFlags chooseTerritories(Game& g) {
    // Example: best 80; a territory at 64 gives 64 x 1.25 = 80 and is included, one at 63 gives
    // 78.75, rounded to 79, and is not.
    const Byte best = bandMarketPopularity(g, strongestMarket(g));
    ReleaseFlags flags{};
    for (Byte code = 1; code <= 5; ++code)
        if (plusQuarter(bandTerritoryPopularity(g, code)) >= best) flags[code - 1u] = -1;
    // The strongest market is included whatever the comparison gave.
    flags[strongestMarket(g)] = -1;
    if (flags[0] && flags[1] && flags[2] && flags[3]) flags[4] = -1;
    return flags;
}

// The band buffer's busy days from a first day on, read from the schedule
// once and shared by the territories of one release.
class BusyDays {
public:
    // busy_[i] tells whether the band has a type 1 entry on first + i. free_[i] counts the free
    // days among days 0 to i-1, so free_ always holds one more element than busy_.
    explicit BusyDays(Date first) : first_(first) {}
    // Day i after the first (0: the first day itself).
    bool busy(Game& g, int i) {
        extend(g, i + 1);
        return busy_[static_cast<std::size_t>(i)];
    }
    // Free days before day i.
    Integer freeBefore(Game& g, int i) {
        // Extending to i days makes free_ hold i + 1 values, so index i is valid; busy() extends
        // to i + 1 for the same reason.
        extend(g, i);
        return free_[static_cast<std::size_t>(i)];
    }

private:
    void extend(Game& g, int days) {
        while (static_cast<int>(busy_.size()) < days) {
            const bool b = bandEntryOn(g, 1, addDays(first_, static_cast<int>(busy_.size()))) != 0;
            busy_.push_back(b);
            // A running total: each new day adds one to the previous count unless it is busy.
            free_.push_back(static_cast<Integer>(free_.back() + (b ? 0 : 1)));
        }
    }
    Date first_;
    std::vector<bool> busy_;
    std::vector<Integer> free_{0};
};

// Declared here so chooseReleaseDate, outside this namespace, can call it before its definition.
void chooseReleaseDateFrom(Game& g, Byte code, BusyDays& days);

// The Monday of a date's Sunday-to-Saturday week: a Sunday moves on a day.
Date mondayOfSundayWeek(Date d) { return addDays(d, 2 - weekday(d)); }

// The plant of a pressing run needing `need` copies a day, into the business
// buffer; false in a world without a plant.
bool drawPlant(Game& g, Long need) {
    static const long kTypeAt = fieldOffset<BusinessRecord>("businessType");
    const RecordFile& f = g.store.file(kBusinessFile);
    // Records are numbered from 1 up to nextRecord() - 1; a file with no records skips the scan
    // and returns false.
    const std::int32_t last = f.nextRecord() - 1;
    bool anyPlant = false;
    for (std::int32_t n = 1; n <= last && !anyPlant; ++n)
        anyPlant = f.readField<Byte>(n, kTypeAt) == kManufacturingPlant;
    if (!anyPlant) return false;  // drawing could never end

    BusinessRecord& b = g.buf.business;
    for (std::int64_t draws = 1;; ++draws) {
        // Draws a record number from 1 to last into the business buffer, which keeps the chosen
        // plant for the caller's getPlantCapacity and owner lookup.
        g.store.read(kBusinessFile, g.rng.below(last) + 1, b);
        if (b.businessType != kManufacturingPlant) continue;
        if (draws > kDrawsBeforeAnyPlant) return true;
        // Capacity must be strictly above the daily need.
        if (b.openFlag != 0 && getPlantCapacity(g) > need) return true;
    }
}

void announceRelease(Game& g) {
    const DiscRecord& d = g.buf.disc;
    const std::string name = g.buf.band.name.str();
    const std::string kind = discKindWord(d.discType);
    const std::string their = actWord(g, kActHisHerTheir, false);
    const std::string have = actWord(g, kActHasHave, false);
    std::string body = name + " " + have + " reportedly completed recording " + their + " new " + kind + " and " +
                       have + " provisionally scheduled the following release date(s) :-\r\n";
    // Only territories with a set date get a line; each line starts with CR LF.
    for (std::size_t t = 0; t < d.releaseDates.size(); ++t)
        if (isDateSet(d.releaseDates[t])) body += "\r\n" + shortDate(d.releaseDates[t]) + kTerritoryLines[t];
    addNews(g, g.gameDate,
            name + " complete" + actWord(g, kActVerbEnding, false) + " the recording of " + their + " new " + kind + ".",
            body, kNewsNotice, 0, 0, false, "");
}

}  // namespace

Byte plusQuarter(Byte value) {
    // Example: 200 gives 250; 210 gives 262.5, rounded to 262 and then clamped to 255.
    Integer v = toInteger(value * 125.0 / 100.0);
    return static_cast<Byte>(clampInteger(v, 0, 255));
}

Byte bandTerritoryPopularity(Game& g, Byte code) {
    const int t = territoryOfCode(code);
    return t < 0 ? Byte{0} : g.buf.band.reputation[static_cast<std::size_t>(t)];
}

bool releaseDateOk(Game& g, Byte code, Date day) {
    const int t = territoryOfCode(code);
    if (t < 0) return true;
    const double p = bandTerritoryPopularity(g, code);
    // Example: popularity 80 gives a band of 60 to 100 in which other bands count as similar.
    const Byte low = toByte(p - p / 4.0), high = toByte(p + p / 4.0);
    const Byte type = g.buf.disc.discType;
    const Integer self = g.buf.disc.id;

    readDaySchedule(g, day);
    // The day's entry list is copied before the loop reads other records.
    const DaySchedule list = g.buf.daySchedule;
    static const long kTypeAt = fieldOffset<ScheduleEntry>("entryType");
    static const long kDiscAt = fieldOffset<ScheduleEntry>("discId");
    const RecordFile& entries = g.store.file(kScheduleFile);
    int similar = 0;
    DiscRecord other;
    BandRecord otherBand;
    for (int i = 0; i < dayEntryCount(list); ++i) {
        const std::int32_t n = list.entryIds[static_cast<std::size_t>(i)];
        // Skips entry numbers outside the schedule file and any entry that is not a release day.
        if (n < 1 || n >= entries.nextRecord() || entries.readField<Byte>(n, kTypeAt) != kReleaseDay) continue;
        const Integer discId = entries.readField<Integer>(n, kDiscAt);
        // The disc's own entry and any disc that cannot be read are ignored.
        if (discId == self || !g.store.tryRead(kDiscFile, discId, other)) continue;
        // Only a disc of the same type released on this very day in this territory counts.
        if (!(other.releaseDates[static_cast<std::size_t>(t)] == day) || other.discType != type) continue;
        if (!g.store.tryRead(kBandFile, other.bandId, otherBand)) continue;
        const Byte q = otherBand.reputation[static_cast<std::size_t>(t)];
        if (low <= q && q <= high) ++similar;
    }
    // Allows up to two similar releases; a third makes the day unsuitable.
    return similar <= kMostSimilarReleases;
}

void chooseReleaseDate(Game& g, Byte code) {
    BusyDays days(dateOnly(g.gameDate));
    chooseReleaseDateFrom(g, code, days);
}

namespace {

void chooseReleaseDateFrom(Game& g, Byte code, BusyDays& days) {
    const int t = territoryOfCode(code);
    if (t < 0) return;
    const DiscRecord disc = g.buf.disc;
    g.store.write(kDiscFile, disc.id, disc);

    const Date today = dateOnly(g.gameDate);
    Date start = addDays(today, kFirstDayFromToday);
    const Date last = latestDiscDate(g, code, disc.discType);
    g.buf.disc = disc;
    if (isDateSet(last)) {
        const Date after = addDays(dateOnly(last), disc.discType == 0 ? kAlbumGap : kSingleGap);
        if (after > start) start = after;
    }
    // The week's Monday can fall up to five days before start, or one day after it for a Sunday.
    start = mondayOfSundayWeek(start);

    Date chosen = notSetDate();
    for (int k = 0; k < kMondaysTried && !isDateSet(chosen); ++k) {
        const Date d = addDays(start, 7 * k);
        // i is the day's offset in BusyDays, which starts today.
        const int i = daysBetween(today, d);
        if (i < 0) continue;  // a Monday before today has no days before it
        // Needs 42 free days before the Monday, the Monday itself free, and at most two similar
        // releases that day.
        if (days.freeBefore(g, i) >= kFreeDaysBefore && !days.busy(g, i) && releaseDateOk(g, code, d)) chosen = d;
    }
    // intPart(rnd x 9) gives 0 to 8, so the fallback is 77 down to 21 days, that is 11 to 3 weeks,
    // after start.
    if (!isDateSet(chosen)) chosen = addDays(start, 77 - static_cast<int>(intPart(g.rng.rnd() * 9.0)) * 7);

    g.buf.disc = disc;
    // Built on the local copy, which already carries earlier territories' dates, so each territory
    // adds its own date.
    g.buf.disc.releaseDates[static_cast<std::size_t>(t)] = chosen;
    g.store.write(kDiscFile, disc.id, g.buf.disc);
}

}  // namespace

void computerPressDisc(Game& g) {
    const Integer discId = g.buf.disc.id;
    g.store.write(kDiscFile, discId, g.buf.disc);
    std::array<Long, 5> quantities{};
    // Dated territories get a placeholder of 1 and the rest 0 before prepareDiscForPressing fills
    // in the quantities.
    for (std::size_t t = 0; t < quantities.size(); ++t) quantities[t] = isDateSet(g.buf.disc.releaseDates[t]) ? 1 : 0;

    g.store.tryRead(kBandFile, g.buf.disc.bandId, g.buf.band);
    g.store.tryRead(kLabelFile, g.buf.disc.labelId, g.buf.label);
    prepareDiscForPressing(g, quantities);
    std::int64_t sum = 0;
    for (Long& q : quantities) {
        // Negative quantities count as none, and the total is capped at INT32_MAX so it fits a
        // Long.
        q = std::max<Long>(q, 0);
        sum += q;
    }
    const Long total = static_cast<Long>(std::min<std::int64_t>(sum, INT32_MAX));
    // The estimates' hype and potential are not kept.
    g.store.read(kDiscFile, discId, g.buf.disc);
    if (total <= 0) return;  // nothing to press: no plant, no run, no cost
    // Example: a total of 70000 copies needs 2000 a day, so a plant must press more than that to
    // be accepted before the draw limit.
    if (!drawPlant(g, toLong(total / kPressingDays))) return;

    g.buf.disc.pressQuantity = quantities;
    g.store.write(kDiscFile, discId, g.buf.disc);
    const Long capacity = getPlantCapacity(g);
    // A plant that presses nothing a day still gets its one week.
    const Integer days = capacity > 0 ? toInteger(std::min(static_cast<double>(total) / capacity, 32767.0)) : Integer{0};
    schedulePressing(g, days);

    const Currency cost = getPressingCost(total);
    // The owner is taken from the business buffer before the band read, while it still holds the
    // drawn plant.
    const Integer owner = g.buf.business.ownerLabelId;
    // The band is charged only if its record can be read, and the owner is paid only if it is a
    // readable label above 0.
    if (g.store.tryRead(kBandFile, g.buf.disc.bandId, g.buf.band)) addBandMoney(g, cost, kLedgerManufacture);
    if (owner > 0 && g.store.tryRead(kLabelFile, owner, g.buf.label)) addLabelIncome(g, cost, kLedgerBusinessIncome);
}

ReleaseFlags computerPlanRelease(Game& g) {
    const Integer discId = g.buf.disc.id, bandId = g.buf.band.id;
    const ReleaseFlags flags = chooseTerritories(g);
    // One BusyDays for every territory, so the schedule is read once per release.
    BusyDays days(dateOnly(g.gameDate));
    for (Byte code = 1; code <= 5; ++code)
        if (flags[code - 1u]) chooseReleaseDateFrom(g, code, days);

    // A disc of type 1 has its songs marked as released before the dates are scheduled.
    if (g.buf.disc.discType == 1) markSongReleases(g);
    g.store.read(kDiscFile, discId, g.buf.disc);

    scheduleReleaseDays(g, true);
    computerPressDisc(g);

    g.store.read(kDiscFile, discId, g.buf.disc);
    g.store.read(kBandFile, bandId, g.buf.band);
    // Only an album (type 0) gets a tour, and only when no gig is booked before its release.
    if (g.buf.disc.discType == 0 && !gigBookedBeforeRelease(g)) arrangeTour(g, 1);

    g.store.read(kDiscFile, discId, g.buf.disc);
    g.store.read(kBandFile, bandId, g.buf.band);
    computerPromoteRelease(g, flags);

    g.store.read(kDiscFile, discId, g.buf.disc);
    g.store.read(kBandFile, bandId, g.buf.band);
    // The news goes out only for a band the player hears of, with disc and band freshly read so
    // the dates shown are those stored.
    if (playerHears(g)) announceRelease(g);
    return flags;
}

}  // namespace vm
