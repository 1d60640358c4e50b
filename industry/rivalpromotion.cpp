/*
 * Books a rival label's promotion appearances for a disc about to be released. For each flagged
 * territory, listPromotionOutlets keeps the outlets that would take the band, each with its best
 * predicted appearance, and sortPromotionOutlets ranks them. bookTerritoryPromotion then tries
 * them in turn through bookPromotionSlot, which picks a publication day, and book, which adds the
 * schedule entry. The disc and band buffers must hold the release and its band throughout; the
 * media, country and style buffers are overwritten as outlets are read.
 */
#include "industry/rivalpromotion.h"

#include <algorithm>
#include <cstdint>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "live/media.h"
#include "live/publication.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "talent/styles.h"

namespace vm {

namespace {

// Enough promotion: the disc's potential plus the effects booked.
constexpr Integer kEnoughPromotion = 150;
// Appearances fall in the six weeks before the release.
constexpr int kWindowDays = 42;

// 0 Monday .. 6 Sunday.
int mondayFirstIndex(Date d) { return (weekday(d) + 5) % 7; }

// The media buffer's outlet has a day to book: a known rule, and a weekly
// one with a weekday.
bool hasPublicationDays(const MediaRecord& m) {
    // Rule values past kYearly are unknown; daily, monthly and yearly outlets pass, and a weekly
    // one passes only with a weekday flag set.
    if (m.frequency > kYearly) return false;
    if (m.frequency != kWeekly) return true;
    return std::any_of(m.weekdays.begin(), m.weekdays.end(), [](const Boolean16& b) { return bool(b); });
}

// The edition of a monthly or yearly outlet in that month; not set when it has none there.
Date editionIn(const MediaRecord& m, int year, int month) {
    // Built through the first of the month and read back, so a month below 1, as the monthly
    // stepping back passes, is taken as dateSerial resolves it.
    const Date first = dateSerial(year, month, 1);
    const int day = editionDayInMonth(m, yearOf(first), monthOf(first));
    return day > 0 ? dateSerial(yearOf(first), monthOf(first), day) : notSetDate();
}

// The band buffer's band may appear on the day: free, and not yet gone.
bool bandCanAppear(Game& g, Date d) {
    const Date gone = g.buf.band.retirementDate;
    // Dates only: the band cannot appear on its retirement day or later.
    if (isDateSet(gone) && !(dateOnly(d) < dateOnly(gone))) return false;
    return bandEntryOn(g, 1, d) == 0;
}

// Adds the appearance, promoting the album in the candidate's kind; a false return lets the caller
// try an earlier day.
bool book(Game& g, Date d, const PromotionCandidate& c) {
    ScheduleEntry e;
    e.entryType = kMediaAppearance;
    e.date = d;
    e.bandId = g.buf.band.id;
    e.mediaId = c.outlet;
    e.appearanceKind = c.kind;
    e.appearanceKind2 = kPromoteAlbum;
    return addScheduleEntry(g, e);
}

}  // namespace

void computerPromoteRelease(Game& g, const ReleaseFlags& flags) {
    for (std::size_t t = 0; t < flags.size(); ++t)
        if (flags[t] != 0) promoteInTerritory(g, static_cast<Byte>(t));
}

void promoteInTerritory(Game& g, Byte territory) {
    std::vector<PromotionCandidate> candidates = listPromotionOutlets(g, territory);
    if (candidates.size() > 1) sortPromotionOutlets(candidates);
    if (!candidates.empty()) bookTerritoryPromotion(g, territory, candidates);
}

std::vector<PromotionCandidate> listPromotionOutlets(Game& g, Byte territory) {
    std::vector<PromotionCandidate> out;
    const BandRecord& band = g.buf.band;
    const std::int32_t next = nextRecord(g, kMediaFile);
    // The outlets of other territories are passed over unread.
    const std::vector<std::int8_t>& reaches = outletTerritories(g);
    std::int32_t lastRead = 0;
    for (std::int32_t n = 1; n < next; ++n) {
        // Indexed by record number less one; -1 marks an international outlet, which is taken in
        // every territory.
        const int reached = reaches[static_cast<std::size_t>(n - 1)];
        if (reached != -1 && reached != territory) continue;
        g.store.read(kMediaFile, n, g.buf.media);
        lastRead = n;
        const MediaRecord& m = g.buf.media;
        outletTerritory(g);  // its country into the country buffer
        if (band.controversy < m.controversyMin || band.controversy > m.controversyMax) continue;
        if (m.styleId != 0 && !styleWithin(g, m.styleId, band.styleId)) continue;
        if (!hasPublicationDays(m)) continue;
        g.store.tryRead(kStyleFile, band.styleId, g.buf.style);
        const Byte p = popularityAtOutlet(g);

        // A kind is offered from its lowest popularity up.
        const auto offered = [&](int minimum) { return m.promotionBytes[minimum] >= 1 && m.promotionBytes[minimum] <= p; };
        Byte best = 0, bestKind = 0;
        // The prediction is the media effect times ten, capped at 255. Only a strictly higher
        // value replaces the best, so on a tie the kind considered first stays. Example: an effect
        // of 12 predicts 120.
        const auto consider = [&](Byte kind, Byte score) {
            const double predicted = static_cast<double>(mediaEffect(p, kindReach(m, kind), score)) * 10.0;
            if (predicted > best) {
                bestKind = kind;
                best = toByte(std::min(predicted, 255.0));
            }
        };
        if (isBroadcast(m)) {
            if (offered(kInterviewMinimum)) consider(kInterview, interviewScore(g));
            if (offered(kLiveMinimum)) consider(kLivePerformance, livePerformanceScore(g));
            // Open only when both kinds are offered; the two scores are computed afresh here and
            // averaged.
            if (offered(kInterviewMinimum) && offered(kLiveMinimum)) {
                const Byte live = livePerformanceScore(g);
                const Byte talk = interviewScore(g);
                consider(kInterviewAndLive, toByte((live + talk) / 2.0));
            }
        } else if (m.mediaType == kMagazine || m.mediaType == kNewspaper) {
            if (offered(kSmallArticleMinimum)) consider(kSmallArticle, interviewScore(g));
            if (offered(kLargeArticleMinimum)) consider(kLargeArticle, interviewScore(g));
        }
        if (best > 0) out.push_back({static_cast<Integer>(n), best, bestKind});
    }
    // The media and country buffers as a walk of every outlet leaves them.
    if (lastRead != next - 1) {
        g.store.read(kMediaFile, next - 1, g.buf.media);
        outletTerritory(g);
    }
    return out;
}

void sortPromotionOutlets(std::vector<PromotionCandidate>& candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const PromotionCandidate& a, const PromotionCandidate& b) { return a.effect > b.effect; });
}

void bookTerritoryPromotion(Game& g, Byte territory, const std::vector<PromotionCandidate>& candidates) {
    const Date eve = addDays(dateOnly(g.buf.disc.releaseDates[territory]), -1);
    Integer total = g.buf.disc.potential[territory];
    for (const PromotionCandidate& c : candidates) {
        // Example: a potential of 120 with a first booking of effect 40 reaches 160 and stops; a
        // potential already above 150 books nothing.
        if (total > kEnoughPromotion) break;
        // The read leaves the outlet in the media buffer for bookPromotionSlot; an unreadable
        // outlet is skipped.
        if (!g.store.tryRead(kMediaFile, c.outlet, g.buf.media)) continue;
        total = static_cast<Integer>(total + bookPromotionSlot(g, eve, c));
    }
}

Byte bookPromotionSlot(Game& g, Date eve, const PromotionCandidate& candidate) {
    const MediaRecord m = g.buf.media;
    if (!hasPublicationDays(m)) return 0;
    // The loop needs a day strictly after this one, so the day exactly 42 days before eve is never
    // booked.
    const Date earliest = addDays(eve, -kWindowDays);
    Date d = eve;
    int monthsBack = 0;
    switch (m.frequency) {
    case kWeekly: {
        // Takes the first flagged weekday from eve's own onward, wrapping past Sunday, and places
        // it in eve's Monday-to-Sunday week. Example: eve on a Thursday (3) with only Tuesday (1)
        // flagged runs k from 3 to 8, and 8 % 7 - 3 sets d two days before eve.
        const int k0 = mondayFirstIndex(eve);
        int k = k0;
        while (!m.weekdays[static_cast<std::size_t>(k % 7)]) ++k;
        d = addDays(eve, k % 7 - k0);
        break;
    }
    case kMonthly:
        // monthsBack carries into the stepping below, so at most three earlier months are tried in
        // all.
        d = editionIn(m, yearOf(eve), monthOf(eve));
        // An edition day the month lacks: the month before.
        while (!isDateSet(d) && monthsBack < 2) d = editionIn(m, yearOf(eve), monthOf(eve) - ++monthsBack);
        break;
    case kYearly:
        d = editionIn(m, yearOf(eve), m.editionMonth);
        // An edition more than 42 days after eve gives way to the previous year's edition.
        if (isDateSet(d) && addDays(eve, kWindowDays) < d) d = editionIn(m, yearOf(eve) - 1, m.editionMonth);
        break;
    default: break;
    }

    // Days step back while they stay inside the window; an unset d ends the search.
    while (isDateSet(d) && earliest < d) {
        if (bandCanAppear(g, d) && book(g, d, candidate)) return candidate.effect;
        switch (m.frequency) {
        case kDaily: d = addDays(d, -1); break;
        case kWeekly: d = addDays(d, -7); break;
        case kMonthly:
            d = notSetDate();
            while (!isDateSet(d) && monthsBack < 3) d = editionIn(m, yearOf(eve), monthOf(eve) - ++monthsBack);
            break;
        default: return 0;  // a yearly edition is tried once
        }
    }
    return 0;
}

}  // namespace vm
