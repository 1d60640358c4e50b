// Tours and their gigs: booking, dates, bills, cancelling, the support invitation.
#include "live/tours.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/lists.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "recordstore/territories.h"
#include "recordstore/wording.h"
#include "talent/discdates.h"
#include "talent/popularity.h"

namespace vm {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The tour's gig count, kept within the list for a damaged record.
int gigsOf(const TourRecord& tour) { return std::min<int>(tour.gigCount, TourRecord::kMaxGigs); }

// The last support place of a tour's bill, kept within the bill.
int lastSupportPlace(const TourRecord& tour) { return std::min<int>(tour.actCount, GigRecord::kMaxActs - 1); }

ScheduleEntry tourEntry(const Game& g, Byte type, Date day, Long gigNo) {
    ScheduleEntry e;
    e.entryType = type;
    e.date = day;
    e.bandId = g.buf.band.id;
    e.labelId = g.buf.band.labelId;
    e.refId = gigNo;
    return e;
}

// The area word of a tour in the invitation: a national tour's nationality,
// otherwise the continent's adjective, capitalised as a name is.
std::string areaWord(Game& g, const TourRecord& tour) {
    if (tour.countryId != 0) {
        CountryRecord c;
        g.store.tryRead(kCountryFile, tour.countryId, c);
        return c.nationality.str();
    }
    const std::string r = tour.region.str();
    if (r == "X") return "global";  // no area's name
    return std::string(continentAdjective(r));
}

// The gig's schedule entries stop running: on each day from its own to the
// next gig's (`span` days after its own) that lies after `after`, the first
// gig-day, travel or rest entry naming the gig gets type 0 and stays listed;
// the rest of that day is not looked at. This takes the gig's own gig day
// and the travel and rest days the next booking wrote after it, the last
// travel day among them when the next gig falls on it.
void stopGigEntries(Game& g, const GigRecord& gig, int span, Date after) {
    ScheduleEntry e;
    for (int k = 0; k <= span; ++k) {
        const Date day = addDays(dateOnly(gig.date), k);
        if (isDateSet(after) && day <= after) continue;
        readDaySchedule(g, day);
        const int n = dayEntryCount(g.buf.daySchedule);
        for (int j = 0; j < n; ++j) {
            const Long entryNo = g.buf.daySchedule.entryIds[at(j)];
            if (entryNo < 1 || !g.store.tryRead(kScheduleFile, entryNo, e)) continue;
            if (e.refId != gig.id) continue;
            if (e.entryType != kGigDay && e.entryType != kTravelDay && e.entryType != kRestDay) continue;
            e.entryType = 0;
            g.store.write(kScheduleFile, entryNo, e);
            break;
        }
    }
}

// Cancels the tour buffer's gigs from list place `fromGig` on: their gig
// days and the travel and rest days between them stop running, and their
// bills are emptied. The gigs before it keep their bills and figures; only
// the travel and rest days after the last of them stop, those after
// `after` (a date not set: every day). The tour is not written.
void cancelGigsFrom(Game& g, int fromGig, Date after) {
    const TourRecord& tour = g.buf.tour;
    const int count = gigsOf(tour);
    GigRecord gig, next;
    for (int i = std::max(fromGig - 1, 0); i < count; ++i) {
        if (!g.store.tryRead(kGigFile, tour.gigIds[at(i)], gig)) continue;
        int span = 0;
        if (i + 1 < count && g.store.tryRead(kGigFile, tour.gigIds[at(i + 1)], next))
            span = std::max(0, daysBetween(gig.date, next.date));
        stopGigEntries(g, gig, span, after);
        if (i < fromGig) continue;  // the last gig kept: only its travel and rest days ahead stop
        gig.bandIds = {};
        g.store.write(kGigFile, gig.id, gig);
    }
}

// The player's acts in the support places of the gig's bill, in bill order,
// added to `acts` once each.
void addPlayersSupportActs(Game& g, const GigRecord& gig, std::vector<Integer>& acts) {
    if (g.player.labelId <= 0) return;
    BandRecord b;
    for (int s = 1; s < GigRecord::kMaxActs && gig.bandIds[at(s)] != 0; ++s) {
        const Integer id = gig.bandIds[at(s)];
        if (std::find(acts.begin(), acts.end(), id) != acts.end()) continue;
        if (g.store.tryRead(kBandFile, id, b) && b.labelId == g.player.labelId) acts.push_back(id);
    }
}

// The tour buffer's tour loses its headliner `bandId`, who has retired: its
// gigs from list place `fromGig` on are cancelled as cancelTour cancels a
// tour, the gigs played keeping their bills, and the player is told of each
// act of his that was to support it. Uses the band and gig buffers.
void cancelRetiredHeadlinersTour(Game& g, Integer bandId, int fromGig) {
    std::vector<Integer> told;
    GigRecord gig;
    const int count = gigsOf(g.buf.tour);
    for (int i = fromGig; i < count; ++i)
        if (g.store.tryRead(kGigFile, g.buf.tour.gigIds[at(i)], gig)) addPlayersSupportActs(g, gig, told);
    cancelGigsFrom(g, fromGig, dateOnly(g.gameDate));
    g.buf.tour.headlineBandId = 0;
    g.store.write(kTourFile, g.buf.tour.id, g.buf.tour);
    if (told.empty() || !g.store.tryRead(kBandFile, bandId, g.buf.band)) return;

    const int cancelled = count - fromGig;
    const std::string headliner = g.buf.band.name.str();
    const std::string their = actWord(g, kActHisHerTheir, false);
    const std::string them = actWord(g, kActHimHerThem, false);
    const std::string gigs = cancelled == 1 ? "the last gig of " + their + " tour has"
                                            : "the remaining " + std::to_string(cancelled) + " gigs of " + their +
                                                  " tour have";
    for (const Integer act : told) {
        if (!g.store.tryRead(kBandFile, act, g.buf.band)) continue;
        const std::string name = g.buf.band.name.str();
        const std::string is = actWord(g, kActIsAre, false);
        addNews(g, dateOnly(g.gameDate), possessive(headliner) + " tour cancelled",
                "Following the retirement of " + headliner + ", " + gigs + " been cancelled. " + name + " " + is +
                    " no longer booked to support " + them + " and " + is + " free on " +
                    (cancelled == 1 ? "that date." : "those dates."),
                kNewsNotice, 0, 0, false, "");
    }
}

}  // namespace

void registerTourHandlers(Dispatcher& d) { d.on(kTourSupportInvitation, tourInvitation); }

void createTour(Game& g, Byte countryId, std::string_view region) {
    TourRecord t;
    t.id = static_cast<Integer>(nextRecord(g, kTourFile));
    t.headlineBandId = g.buf.band.id;
    t.countryId = countryId;
    t.region = region;
    t.productId = -1;
    g.store.write(kTourFile, t.id, t);
    g.buf.tour = t;
}

bool bookGig(Game& g, Date date, Byte& travel, Date* fullDay) {
    TourRecord& tour = g.buf.tour;
    if (tour.gigCount >= TourRecord::kMaxGigs) return false;
    const Date day = dateOnly(date);
    if (daysBetween(g.gameStartDate, day) < 0) return false;
    // The gig day is the last day the booking files an entry on: past the last
    // day the schedule plans, the gig would never take place.
    if (!withinPlannedDays(g, day)) return false;

    GigRecord work;
    const bool follows = tour.gigCount > 0;
    int rest = 0;
    Date previous;
    if (follows) {
        g.store.tryRead(kGigFile, tour.gigIds[at(tour.gigCount - 1)], work);
        previous = dateOnly(work.date);
        // A gig on the last travel day has no rest before it.
        rest = std::max(0, daysBetween(addDays(previous, travel), day) - 1);
    }
    // Every day the booking lists an entry on must have room, or nothing is booked.
    const int span = follows ? travel + rest : 0;
    for (int i = 1; i <= span + 1; ++i) {
        const Date listed = i <= span ? addDays(previous, i) : day;
        if (dayRoom(g, listed) > 0) continue;
        if (fullDay) *fullDay = listed;
        return false;
    }

    if (follows) {
        for (int i = 1; i <= travel; ++i) {
            ScheduleEntry e = tourEntry(g, kTravelDay, addDays(previous, i), work.id);
            addScheduleEntry(g, e);
        }
        for (int i = travel + 1; i <= travel + rest; ++i) {
            ScheduleEntry e = tourEntry(g, kRestDay, addDays(previous, i), work.id);
            addScheduleEntry(g, e);
        }
        travel = static_cast<Byte>(std::min(rest, 255));
    }
    // The new gig carries the previous gig's bill; its outcome is still to come.
    const auto bill = work.bandIds;
    work = GigRecord{};
    work.bandIds = bill;
    work.id = nextRecord(g, kGigFile);
    work.bandIds[0] = g.buf.band.id;
    work.venueId = g.buf.venue.id;
    work.tourId = tour.id;
    work.date = day;
    g.store.write(kGigFile, work.id, work);
    g.buf.gig = work;

    tour.gigIds[at(tour.gigCount)] = work.id;
    tour.gigCount = static_cast<Byte>(tour.gigCount + 1);
    g.store.write(kTourFile, tour.id, tour);

    ScheduleEntry e = tourEntry(g, kGigDay, day, work.id);
    addScheduleEntry(g, e);
    return true;
}

Byte travelDays(Game& g) {
    // The venue being booked stays in the venue buffer; the gig's venue is
    // read aside.
    const VenueRecord& to = g.buf.venue;
    VenueRecord from;
    g.store.tryRead(kVenueFile, g.buf.gig.venueId, from);
    g.store.tryRead(kCityFile, to.cityId, g.buf.city);
    g.store.tryRead(kCountryFile, g.buf.city.countryId, g.buf.country);
    if (from.cityId == to.cityId) return 1;
    CityRecord fromCity;
    g.store.tryRead(kCityFile, from.cityId, fromCity);
    if (fromCity.countryId == g.buf.city.countryId) return 2;
    CountryRecord fromCountry;
    g.store.tryRead(kCountryFile, fromCity.countryId, fromCountry);
    if (fromCountry.continent.str() == g.buf.country.continent.str()) return 3;
    return 5;
}

Date nextTourGigDate(Game& g, Byte& travel, Byte mode) {
    const TourRecord& tour = g.buf.tour;
    if (tour.gigCount > 0) {
        g.store.tryRead(kGigFile, tour.gigIds[at(gigsOf(tour) - 1)], g.buf.gig);
        travel = travelDays(g);
        return addDays(dateOnly(g.buf.gig.date), travel);
    }
    travel = 0;
    return addDays(dateOnly(g.gameDate), mode == 3 ? 7 : 42);
}

Long lastGigOfBand(Game& g) {
    const Integer bandNo = g.buf.band.id;
    Long best = 0;
    Date bestDate;
    bool found = false;
    TourRecord tour;
    GigRecord gig;
    const Long tours = nextRecord(g, kTourFile);
    for (Long t = 1; t < tours; ++t) {
        if (!g.store.tryRead(kTourFile, t, tour) || tour.gigCount == 0) continue;
        if (!g.store.tryRead(kGigFile, tour.gigIds[at(gigsOf(tour) - 1)], gig)) continue;
        bool counts = tour.headlineBandId == bandNo && bandNo != 0;
        for (int s = 1; !counts && s <= lastSupportPlace(tour); ++s) counts = gig.bandIds[at(s)] == bandNo;
        if (!counts) continue;
        if (!found || gig.date > bestDate) {
            found = true;
            bestDate = gig.date;
            best = gig.id;
        }
    }
    return best;
}

bool gigBookedBeforeRelease(Game& g) {
    const Date today = dateOnly(g.gameDate);
    const Date last = releaseDateInMarket(g, 100);
    if (!isDateSet(last) || dateOnly(last) <= today) return false;
    // From the release date back to tomorrow; the first gig day found ends it.
    ScheduleEntry e;
    for (Date d = dateOnly(last); d > today; d = addDays(d, -1)) {
        const Long n = bandEntryOn(g, 1, d);
        if (n < 1 || n >= nextRecord(g, ScheduleEntry::kFile)) continue;
        g.store.read(ScheduleEntry::kFile, static_cast<std::int32_t>(n), e);
        if (e.entryType == 8) return true;
    }
    return false;
}

std::string tourDateRange(Game& g) {
    const TourRecord& tour = g.buf.tour;
    if (tour.gigCount == 0) return {};
    g.store.tryRead(kGigFile, tour.gigIds[0], g.buf.gig);
    const Date first = g.buf.gig.date;
    g.store.tryRead(kGigFile, tour.gigIds[at(gigsOf(tour) - 1)], g.buf.gig);
    return shortDate(first) + " to " + shortDate(g.buf.gig.date);
}

bool bandFreeForTour(Game& g, int fromGig) {
    const TourRecord tour = g.buf.tour;
    if (fromGig < 0 || fromGig >= gigsOf(tour)) return true;
    if (!g.store.tryRead(kGigFile, tour.gigIds[at(fromGig)], g.buf.gig)) return true;
    const Date first = dateOnly(g.buf.gig.date);
    if (!g.store.tryRead(kGigFile, tour.gigIds[at(gigsOf(tour) - 1)], g.buf.gig)) return true;
    const int days = daysBetween(first, g.buf.gig.date);
    // Each day from the first gig to the last, both included. The test reads
    // other gigs and tours into their buffers.
    for (int i = 0; i <= days; ++i)
        if (bandEntryOn(g, 1, addDays(first, i)) != 0) return false;
    return true;
}

Byte tourMarketPopularity(Game& g) {
    const TourRecord& tour = g.buf.tour;
    if (tour.countryId != 0) {
        g.store.tryRead(kCountryFile, tour.countryId, g.buf.country);
        return countryPopularity(g);
    }
    if (tour.region.str() == "X") return toByte(roundHalfEven(static_cast<double>(bandRegionScore(g)) / 33.0));
    g.buf.country = CountryRecord{};
    g.buf.country.continent = tour.region.str();
    return countryPopularity(g);
}

void updateTourRating(Game& g) {
    TourRecord& tour = g.buf.tour;
    float sum = 0.0f;
    int count = 0;
    GigRecord gig;
    const Date today = dateOnly(g.gameDate);
    for (int i = 0; i < gigsOf(tour); ++i) {
        if (!g.store.tryRead(kGigFile, tour.gigIds[at(i)], gig)) continue;
        if (dateOnly(gig.date) > today) continue;
        sum += static_cast<float>(gig.rating);
        ++count;
    }
    if (count == 0) return;
    tour.averageRating = sum / static_cast<float>(count);
    g.store.write(kTourFile, tour.id, tour);
}

void removeBandFromTour(Game& g) {
    const TourRecord& tour = g.buf.tour;
    if (tour.gigCount == 0 || !g.store.tryRead(kGigFile, tour.gigIds[0], g.buf.gig)) return;
    auto bill = g.buf.gig.bandIds;
    const int last = lastSupportPlace(tour);
    int place = 0;
    for (int s = 1; s <= last; ++s)
        if (bill[at(s)] == g.buf.band.id) place = s;
    if (place == 0) return;
    // The later support acts move up one place: the bill keeps its order and has no gap.
    for (int s = place; s < last; ++s) bill[at(s)] = bill[at(s + 1)];
    bill[at(last)] = 0;
    for (int i = 0; i < gigsOf(tour); ++i) {
        const Long gigNo = tour.gigIds[at(i)];
        if (!g.store.tryRead(kGigFile, gigNo, g.buf.gig)) continue;
        g.buf.gig.bandIds = bill;
        g.store.write(kGigFile, gigNo, g.buf.gig);
    }
}

bool takeActOffBill(Game& g, Integer bandId, int fromGig) {
    TourRecord& tour = g.buf.tour;
    if (bandId == 0) return false;
    const bool festival = tour.festivalId != 0;
    // An ordinary tour's headliner is no support act; a festival's bill starts at place 0.
    const int first = festival ? 0 : 1;
    bool found = false;
    int actsLeft = 0;
    GigRecord gig;
    for (int i = std::max(fromGig, 0); i < gigsOf(tour); ++i) {
        if (!g.store.tryRead(kGigFile, tour.gigIds[at(i)], gig)) continue;
        // Each gig's own bill, up to its first empty place: a gig played
        // since an act left, or one whose act leaves before it plays, may
        // hold a longer bill than the gigs after it.
        int last = 0;
        while (last + 1 < GigRecord::kMaxActs && gig.bandIds[at(last + 1)] != 0) ++last;
        int place = -1;
        for (int s = first; s <= last && place < 0; ++s)
            if (gig.bandIds[at(s)] == bandId) place = s;
        if (place < 0) continue;
        for (int s = place; s < last; ++s) gig.bandIds[at(s)] = gig.bandIds[at(s + 1)];
        gig.bandIds[at(last)] = 0;
        g.store.write(kGigFile, gig.id, gig);
        if (!found) actsLeft = last;  // the acts of the first changed gig, from place 0, less the one gone
        found = true;
    }
    if (!found) return false;
    // The acts after the headliner on the gigs to come.
    tour.actCount = static_cast<Byte>(std::max(actsLeft - 1, 0));
    g.store.write(kTourFile, tour.id, tour);
    return true;
}

void leaveBillsToCome(Game& g, Integer bandId) {
    if (bandId == 0) return;
    // Each tour is told by a few fields: only one with a gig still to come is read whole.
    static const long kGigCountAt = fieldOffset<TourRecord>("gigCount");
    static const long kGigIdsAt = fieldOffset<TourRecord>("gigIds");
    static const long kGigDateAt = fieldOffset<GigRecord>("date");
    const TourRecord keepTour = g.buf.tour;
    const BandRecord keepBand = g.buf.band;
    const GigRecord keepGig = g.buf.gig;
    const Date today = dateOnly(g.gameDate);
    const RecordFile& tours = g.store.file(kTourFile);
    const RecordFile& gigs = g.store.file(kGigFile);
    const std::int32_t next = tours.nextRecord();
    for (std::int32_t t = 1; t < next; ++t) {
        const int count = std::min<int>(tours.readField<Byte>(t, kGigCountAt), TourRecord::kMaxGigs);
        if (count == 0) continue;
        const Long lastGig = tours.readField<Long>(t, kGigIdsAt + static_cast<long>(sizeof(Long)) * (count - 1));
        if (dateOnly(gigs.readField<Date>(lastGig, kGigDateAt)) <= today) continue;
        if (!g.store.tryRead(kTourFile, t, g.buf.tour)) continue;
        // The first gig after today: those before it are played or being played.
        int from = 0;
        while (from < count && dateOnly(gigs.readField<Date>(g.buf.tour.gigIds[at(from)], kGigDateAt)) <= today) ++from;
        if (g.buf.tour.festivalId == 0 && g.buf.tour.headlineBandId == bandId)
            cancelRetiredHeadlinersTour(g, bandId, from);
        else
            takeActOffBill(g, bandId, from);
    }
    g.buf.tour = keepTour;
    g.buf.band = keepBand;
    g.buf.gig = keepGig;
}

bool isBandOnTourBill(Game& g) {
    const TourRecord& tour = g.buf.tour;
    const Integer bandNo = g.buf.band.id;
    if (tour.headlineBandId == bandNo && bandNo != 0) return true;
    // A tour without gigs has no bill yet.
    if (tour.gigCount == 0 || !g.store.tryRead(kGigFile, tour.gigIds[0], g.buf.gig)) return false;
    for (int s = 1; s <= lastSupportPlace(tour); ++s)
        if (g.buf.gig.bandIds[at(s)] == bandNo) return true;
    return false;
}

void cancelTour(Game& g) {
    cancelGigsFrom(g, 0, notSetDate());
    g.buf.tour.headlineBandId = 0;
    g.store.write(kTourFile, g.buf.tour.id, g.buf.tour);
}

void tourInvitation(Game& g) {
    const ScheduleEntry entry = g.buf.schedule;
    if (!g.store.tryRead(kGigFile, entry.refId, g.buf.gig) || !g.store.tryRead(kTourFile, g.buf.gig.tourId, g.buf.tour))
        return;
    const TourRecord tour = g.buf.tour;
    const Integer headlinerNo = g.buf.gig.bandIds[0];
    const std::string area = areaWord(g, tour);
    const std::string range = tourDateRange(g);
    if (!g.store.tryRead(kBandFile, headlinerNo, g.buf.band)) return;
    const std::string headliner = g.buf.band.name.str();
    const std::string have = actWord(g, kActHasHave, false);
    const std::string them = actWord(g, kActHimHerThem, false);
    const std::string their = actWord(g, kActHisHerTheir, false);
    if (!g.store.tryRead(kBandFile, entry.bandId, g.buf.band)) return;
    const std::string invited = g.buf.band.name.str();

    const std::string headline = invited + " invited to tour with " + headliner;
    const std::string body = headliner + " " + have + " invited " + invited + " to support " + them + " on " + their +
                             " forthcoming " + (area.empty() ? "" : area + " ") + "tour. The tour takes place from " +
                             range + " and will consist of " + std::to_string(tour.gigCount) + " gigs. Allow " +
                             invited + " to play the tour?";
    addNews(g, dateOnly(g.gameDate), headline, body, kNewsQuestion, entry.ownId, 0, false, "");
}

}  // namespace vm
