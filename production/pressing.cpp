/*
 * Runs a disc's pressing and distribution through schedule entries. schedulePressing books one
 * entry per week, all or none. Each entry fires reportPressingProgress, which divides the plant's
 * week among the territories still owed copies and writes the disc back. pressingBooked tells
 * whether such weeks remain. The distributor entry sets the schedule buffer's date, then either
 * posts the player's notice or assigns a rival's firms. chargeDistribution bills the territories
 * released on the matching day. These functions overwrite the shared disc, band, business and
 * label buffers, so a caller cannot rely on those buffers afterwards.
 */
#include "production/pressing.h"

#include <array>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "industry/distribution.h"
#include "production/business.h"
#include "production/releaseday.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/wording.h"
#include "talent/bandmoney.h"

namespace vm {

bool schedulePressing(Game& g, Integer days) {
    // Example: a run estimated at 20 days gives 20 / 7 + 1 = 3.86, so four weekly entries. An
    // estimate of 0 days still gives one week.
    Integer weeks = toInteger(days / 7.0 + 1.0);
    clampInteger(weeks, 1, kMostPressingWeeks);
    std::vector<Long> written;
    for (int i = 1; i <= weeks; ++i) {
        ScheduleEntry week;
        week.entryType = kPressingProgress;
        week.bandId = g.buf.disc.bandId;
        week.discId = g.buf.disc.id;
        week.businessId = g.buf.business.id;
        week.date = addDays(g.gameDate, 7 * i);
        if (addScheduleEntryFromDate(g, week, 6)) {
            // The entry's ownId is taken after a successful add. It is what the rollback loop
            // below uses to find the entry again.
            written.push_back(week.ownId);
            continue;
        }
        // Rollback marks the earlier weeks cancelled instead of removing them, which keeps them
        // out of pressingBooked. A week that can no longer be read is left as it is.
        for (Long n : written) {
            ScheduleEntry e;
            if (!g.store.tryRead(kScheduleFile, n, e)) continue;
            e.entryType = ScheduleEntry::kCancelled;
            g.store.write(kScheduleFile, n, e);
        }
        return false;
    }
    return true;
}

bool pressingBooked(Game& g, Integer discId) {
    const std::int32_t n = nextRecord(g, kScheduleFile);
    ScheduleEntry e;
    // Scans from the newest record down to record 1 and stops at the first match. An entry dated
    // today still counts as to come, and cancelled weeks no longer carry the pressing type.
    for (std::int32_t i = n - 1; i >= 1; --i) {
        if (!g.store.tryRead(kScheduleFile, i, e)) continue;
        if (e.entryType == kPressingProgress && e.discId == discId && !(e.date < g.gameDate)) return true;
    }
    return false;
}

void reportPressingProgress(Game& g) {
    const ScheduleEntry entry = g.buf.schedule;
    if (!g.store.tryRead(kDiscFile, entry.discId, g.buf.disc) || !readDiscBand(g)) return;
    g.store.read(kBusinessFile, static_cast<std::int32_t>(entry.businessId), g.buf.business);
    DiscRecord& disc = g.buf.disc;
    std::array<Long, 5>& toPress = disc.pressQuantity;
    std::array<Long, 5>& stock = disc.stock;

    // left counts the territories still owed copies. Inside the loop it is decremented first, so
    // from then on it counts only the territories after t.
    int left = 0;
    for (Long q : toPress)
        if (q > 0) ++left;
    if (left > 0) {
        // Example: a capacity of 1,000 a day and three territories owed gives 7,000 / 3, about
        // 2,333 for each.
        Long share = toLong(static_cast<double>(getPlantCapacity(g)) * 7.0 / left);
        for (std::size_t t = 0; t < toPress.size(); ++t) {
            if (toPress[t] <= 0) continue;
            --left;
            if (share <= toPress[t]) {
                stock[t] += share;
                toPress[t] -= share;
            } else {
                // Finished this week: what the territory did not need goes to
                // the territories after it.
                const Long leftover = share - toPress[t];
                stock[t] += toPress[t];
                toPress[t] = 0;
                // Continuing the example: a first territory owing 1,333 leaves 1,000 over. That is
                // split between the two after it, so each of them is offered 2,833.
                if (left > 0) share = toLong(share + static_cast<double>(leftover) / left);
            }
        }
        // Some territory was owed copies at the start of this week, so done here means the last
        // copy was pressed this very week. The notice is therefore posted only once.
        bool done = true;
        for (Long q : toPress)
            if (q > 0) done = false;
        if (done && disc.labelId == g.player.labelId) {
            const std::string plant = g.buf.business.name.str();
            addNews(g, g.gameDate, plant + " complete work on " + disc.title.str(),
                    "You have been informed that " + plant + " have finished pressing copies of " +
                        possessive(g.buf.band.name.str()) + " " + discKindWord(disc.discType) + ".",
                    kNewsNotice, entry.ownId, 0, false, "");
        }
    }
    // Written even when nothing was owed, so a week falling after the run has finished still
    // rewrites the disc.
    g.store.write(kDiscFile, disc.id, disc);
}

void warnDistributorRequired(Game& g) {
    // Dated first, so the buffer holds the release day even when a read below fails and the
    // handler returns.
    g.buf.schedule.date = addDays(g.gameDate, 7);
    if (!g.store.tryRead(kDiscFile, g.buf.schedule.discId, g.buf.disc)) return;
    if (!g.store.tryRead(kBandFile, g.buf.schedule.bandId, g.buf.band)) return;
    if (g.buf.band.labelId != g.buf.disc.labelId) return;  // the band has left the disc's label
    if (g.buf.band.labelId == g.player.labelId) {
        const std::string n = g.buf.band.name.str();
        const std::string kind = discKindWord(g.buf.disc.discType);
        addNews(g, g.gameDate, "Distributor required for " + n + " " + kind,
                possessive(n) + " " + kind + " is released in the following territories : " + getTerritoryList(g) +
                    " next week, as a result a distributor must be chosen for these territories.",
                kNewsNotice, g.buf.schedule.ownId, 0, true, "");
        return;
    }
    assignReleaseDistributors(g);
}

void chargeDistribution(Game& g) {
    const DiscRecord& disc = g.buf.disc;
    const Date day = addDays(g.gameDate, disc.labelId == g.player.labelId ? 6 : 7);
    Currency total;
    for (std::size_t t = 0; t < disc.releaseDates.size(); ++t) {
        if (!(disc.releaseDates[t] == day)) continue;
        // Each territory's firm replaces the business buffer, and a paid owner replaces the label
        // buffer. Example: two territories on that day costing 300 and 200 give a single band
        // charge of 500.
        if (!g.store.tryRead(kBusinessFile, disc.distributorIds[t], g.buf.business)) continue;  // no firm: no charge
        const Currency c = getDistributionCost(g, disc.stock[t], g.buf.business.quality);
        total += c;
        const Integer owner = g.buf.business.ownerLabelId;
        if (owner > 0 && g.store.tryRead(kLabelFile, owner, g.buf.label)) addLabelIncome(g, c, kLedgerBusinessIncome);
    }
    addBandMoney(g, total, kLedgerOtherExpense);
}

void registerPressingHandlers(Dispatcher& d) {
    d.on(kPressingProgress, reportPressingProgress);
    d.on(kDistributorRequired, warnDistributorRequired);
}

}  // namespace vm
