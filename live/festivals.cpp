// Festival editions: their dates and venues, the booking of their bills, and
// the player's acts joining a bill.
#include "live/festivals.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "live/gigday.h"
#include "live/tours.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"
#include "talent/styles.h"

namespace vm {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

int gigsOf(const FestivalRecord& f) { return std::clamp<int>(f.gigCount, 0, TourRecord::kMaxGigs); }
int gigsOf(const TourRecord& t) { return std::clamp<int>(t.gigCount, 0, TourRecord::kMaxGigs); }
// The bill's size, kept so that the place past it lies within the gig's places.
int billOf(const FestivalRecord& f) { return std::clamp<int>(f.festivalValue, 0, GigRecord::kMaxActs - 1); }

// The country of a venue (through its city); 0 when any link is missing.
Integer venueCountry(Game& g, Integer venueNo) {
    VenueRecord v;
    CityRecord c;
    if (venueNo < 1 || !g.store.tryRead(kVenueFile, venueNo, v)) return 0;
    if (!g.store.tryRead(kCityFile, v.cityId, c)) return 0;
    return c.countryId;
}

CountryRecord countryOf(Game& g, Integer countryNo) {
    CountryRecord c;
    if (countryNo > 0) g.store.tryRead(kCountryFile, countryNo, c);
    return c;
}

Byte countryTerritory(const CountryRecord& c) {
    const int t = territoryOfCountry(c.continent.str(), c.name.str());
    return static_cast<Byte>(t < 0 ? 0 : t);
}

Byte continentTerritory(std::string_view code) {
    if (code == "E") return 2;
    if (code == "N") return 1;
    if (code == "O") return 3;
    if (code == "A" || code == "S" || code == "F") return 4;
    return 0;
}

// What the venues of a fixed list have in common: one country, or one
// continent (the continent code), or neither.
struct CommonPlace {
    Integer country = 0;  // 0 when they lie in several countries
    std::string continent;  // empty when they lie on several continents
};
CommonPlace commonPlaceOfList(Game& g, const FestivalRecord& f) {
    CommonPlace p;
    p.country = venueCountry(g, f.venueIds[0]);
    p.continent = countryOf(g, p.country).continent.str();
    for (int k = 1; k < gigsOf(f) && k < FestivalRecord::kSlots; ++k) {
        const Integer c = venueCountry(g, f.venueIds[at(k)]);
        if (c != p.country) {
            if (countryOf(g, c).continent.str() != p.continent) p.continent.clear();
            p.country = 0;
        }
    }
    if (p.country == 0 && p.continent.empty()) p.continent = "?";  // several continents
    return p;
}

bool severalContinents(const CommonPlace& p) { return p.country == 0 && p.continent == "?"; }

// The acts on the first gig's bill, in places 0 up to the first empty place.
int actsOnBill(const GigRecord& gig, int bill) {
    int n = 0;
    while (n < bill && gig.bandIds[at(n)] != 0) ++n;
    return n;
}

Byte actCountOf(int acts) { return static_cast<Byte>(acts > 0 ? acts - 1 : 0); }

// The edition's gigs as stored.
std::vector<GigRecord> editionGigs(Game& g, const TourRecord& tour) {
    std::vector<GigRecord> gigs;
    for (int k = 0; k < gigsOf(tour); ++k) {
        GigRecord gig;
        if (g.store.tryRead(kGigFile, tour.gigIds[at(k)], gig)) gigs.push_back(gig);
    }
    return gigs;
}

// True when the band buffer's band has no busy entry on any of the dates.
bool freeOnDates(Game& g, const std::vector<Date>& dates) {
    for (Date d : dates)
        if (bandEntryOn(g, 1, d) != 0) return false;
    return true;
}

void notice(Game& g, const std::string& headline, const std::string& body) {
    addNews(g, addDays(dateOnly(g.gameDate), 1), headline, body, kNewsNotice, 0, 0, false, "");
}

// The invitation of the schedule entry `entry` (type 23) to the edition whose
// tour, festival and gigs are given; the act is in the band buffer.
void inviteToFestival(Game& g, const ScheduleEntry& entry, const FestivalRecord& fest, const TourRecord& tour) {
    const std::string act = shownText(g.buf.band.name);
    const std::string festival = shownText(fest.name);
    const std::string name = actWord(g, kActName, false);
    std::string ending;
    if (fest.gigCount <= 1) {
        GigRecord first;
        g.store.tryRead(kGigFile, tour.gigIds[0], first);
        ending = " on " + shortDate(first.date);
    } else {
        const TourRecord keep = g.buf.tour;
        const GigRecord keepGig = g.buf.gig;
        g.buf.tour = tour;
        ending = "s from " + tourDateRange(g);
        g.buf.tour = keep;
        g.buf.gig = keepGig;
    }
    const std::string headline = act + " invited to play at " + festival;
    const std::string body = act + " " + actWord(g, kActHasHave, false) + " been invited to play at the next " + festival +
                             ". If you choose to accept this offer " + name + " will appear " +
                             placeOnBill(entry.chainId + 1) + " on the bill and will play " +
                             std::to_string(fest.gigCount) + " gig" + ending + ". Do you want to accept the offer?";
    addNews(g, dateOnly(g.gameDate), headline, body, kNewsQuestion, entry.ownId, 0, false, "");
}

// A band that may be chosen for a place: its popularity in the festival's
// territory, passing the style test and not retired.
struct Candidate {
    Byte popularity = 0;
    Integer band = 0;
};

}  // namespace

void registerFestivalHandlers(Dispatcher& d) { d.on(kFestivalBooking, runFestivalBooking); }

std::string placeOnBill(int place) {
    const int last = place % 10;
    const bool teen = place % 100 >= 11 && place % 100 <= 13;
    const char* suffix = teen ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return std::to_string(place) + suffix;
}

Date festivalGigDate(const FestivalRecord& f, int k, Integer year, Date previous) {
    Date d = addDays(dateSerial(year, 1, 1), 7 * f.gigWeeks[at(k)]);
    int diff = f.gigWeekdays[at(k)] - weekday(d);
    if (diff < 0) diff += 7;
    d = addDays(d, diff);
    if (d < previous) d = addDays(d, 7);
    return d;
}

CapacityWindow festivalVenueWindow(Game& g) {
    Byte level = g.buf.festival.status;
    Integer popularity = static_cast<Integer>(5 * g.buf.festival.status);
    const double e = static_cast<double>(gigAttendance(g, 3, level, popularity));
    CapacityWindow w;
    w.smallest = std::min<Long>(toLong(e - e / 4.0), 50000);
    w.largest = toLong(e / 4.0 + e);
    return w;
}

Integer chooseFestivalVenue(Game& g) {
    const FestivalRecord f = g.buf.festival;
    const CapacityWindow w = festivalVenueWindow(g);
    const Long venues = nextRecord(g, kVenueFile) - 1;
    // Whether any venue fits is settled first, so that the draw always ends.
    std::vector<char> fits(static_cast<std::size_t>(std::max<Long>(venues, 0)) + 1, 0);
    bool any = false;
    VenueRecord v;
    CityRecord c;
    CountryRecord country;
    for (Long n = 1; n <= venues; ++n) {
        if (!g.store.tryRead(kVenueFile, n, v) || v.extra != 0 || v.capacity < w.smallest || v.capacity > w.largest)
            continue;
        if (!g.store.tryRead(kCityFile, v.cityId, c)) continue;
        bool inPlace = false;
        if (f.countryId != 0) {
            inPlace = c.countryId == f.countryId;
        } else if (g.store.tryRead(kCountryFile, c.countryId, country)) {
            inPlace = country.continent.str() == f.region.str();
        }
        if (inPlace) fits[static_cast<std::size_t>(n)] = any = true;
    }
    if (!any) return 0;
    for (;;) {
        const Long n = static_cast<Long>(intPart(g.rng.rnd() * static_cast<double>(venues))) + 1;
        if (fits[static_cast<std::size_t>(n)]) return static_cast<Integer>(n);
    }
}

Byte festivalTerritory(Game& g) {
    const FestivalRecord& f = g.buf.festival;
    if (f.oneVenue == -1) return countryTerritory(countryOf(g, venueCountry(g, f.venueIds[0])));
    if (f.fixedVenues == -1) {
        const CommonPlace p = commonPlaceOfList(g, f);
        if (p.country != 0) return countryTerritory(countryOf(g, p.country));
        if (severalContinents(p)) return 5;
        return continentTerritory(p.continent);
    }
    if (f.countryId != 0) return countryTerritory(countryOf(g, f.countryId));
    return continentTerritory(f.region.str());
}

std::string festivalAreaName(Game& g) {
    const FestivalRecord f = g.buf.festival;
    if (f.oneVenue == -1) return shownText(countryOf(g, venueCountry(g, f.venueIds[0])).name);
    if (f.fixedVenues == -1) {
        const CommonPlace p = commonPlaceOfList(g, f);
        if (p.country != 0) return shownText(countryOf(g, p.country).name);
        if (severalContinents(p)) return "Various";
        return std::string(continentName(p.continent));
    }
    if (f.countryId != 0) return shownText(countryOf(g, f.countryId).name);
    return std::string(continentName(f.region.str()));
}

std::string festivalPlaceName(Game& g) {
    const FestivalRecord f = g.buf.festival;
    if (f.fixedVenues == -1) return festivalAreaName(g);
    if (f.countryId != 0) return shownText(countryOf(g, f.countryId).name);
    return std::string(continentName(f.region.str()));
}

void scheduleFestivals(Game& g, Integer year) {
    // How many days after a full one a gig day may move to.
    constexpr int kLaterDays = 31;
    const Long festivals = nextRecord(g, kFestivalFile) - 1;
    const Date today = dateOnly(g.gameDate);
    for (Long fn = 1; fn <= festivals; ++fn) {
        if (!g.store.tryRead(kFestivalFile, fn, g.buf.festival)) continue;
        const FestivalRecord f = g.buf.festival;
        const int gigs = gigsOf(f);
        if (gigs < 1) continue;
        TourRecord tour;
        tour.gigCount = static_cast<Byte>(gigs);
        tour.festivalId = static_cast<Integer>(fn);
        tour.id = static_cast<Integer>(nextRecord(g, kTourFile));
        g.buf.tour = tour;

        // The edition is planned whole before anything of it is written: its
        // gigs, their venues and the days their gig days go on. It is written
        // whole or not at all.
        const Long firstGig = nextRecord(g, kGigFile);
        std::vector<GigRecord> planned;
        std::map<long, int> filedOn;  // the edition's own gig days by day
        Date previous = dateSerial(1900, 1, 1);
        Integer drawn = 0;
        bool whole = true;
        Date moved;  // the day of the last gig moved off its full day, if any
        for (int k = 0; k < gigs && whole; ++k) {
            const Date date = festivalGigDate(f, k, year, previous);
            previous = date;
            GigRecord gig;
            gig.tourId = tour.id;
            gig.id = firstGig + k;
            if (f.fixedVenues == -1) {
                gig.venueId = f.venueIds[at(k)];
            } else if (k > 0 && f.oneVenue == -1) {
                gig.venueId = drawn;
            } else {
                gig.venueId = chooseFestivalVenue(g);
                if (k == 0) drawn = gig.venueId;
                // No venue of the festival's place and size: no edition this year.
                if (gig.venueId == 0) whole = false;
            }
            if (k == 0 && daysBetween(today, date) < 31) whole = false;
            if (!whole) break;
            // A full day moves the gig to the next day with room, and the
            // gigs after a moved one keep after it; a gig no day near its own
            // can take leaves the festival without an edition this year.
            const Date from = moved.serial != 0 && date <= moved ? addDays(moved, 1) : date;
            whole = false;
            for (int d = 0; d <= kLaterDays && !whole; ++d) {
                const Date day = addDays(from, d);
                if (dayRoom(g, day) <= filedOn[static_cast<long>(day.serial)]) continue;
                ++filedOn[static_cast<long>(day.serial)];
                if (day != date) moved = day;
                gig.date = day;
                whole = true;
            }
            if (!whole) ++g.scheduleTally.refusedFullDay;  // counted as a refusal, as a filing would be
            planned.push_back(gig);
        }
        if (!whole) continue;

        for (std::size_t k = 0; k < planned.size(); ++k) {
            const GigRecord& gig = planned[k];
            g.store.write(kGigFile, static_cast<std::int32_t>(gig.id), gig);
            tour.gigIds[k] = gig.id;
            ScheduleEntry e;
            e.entryType = kGigDay;
            e.date = gig.date;
            e.refId = gig.id;
            addScheduleEntry(g, e);  // its day has room: the plan counted it
        }
        g.store.write(kTourFile, tour.id, tour);
        g.buf.tour = tour;
        const GigRecord& first = planned.front();
        const Date booking = addDays(dateOnly(first.date), -60);
        if (booking > today) {
            ScheduleEntry e;
            e.entryType = kFestivalBooking;
            e.date = booking;
            e.refId = first.id;
            addScheduleEntryFromDate(g, e, 30);
        }
    }
}

void runFestivalBooking(Game& g) {
    // The booking keeps its own records: the choices below read other gigs and
    // tours into the shared buffers.
    const ScheduleEntry booking = g.buf.schedule;
    GigRecord first;
    TourRecord tour;
    FestivalRecord fest;
    if (!g.store.tryRead(kGigFile, booking.refId, first) || !g.store.tryRead(kTourFile, first.tourId, tour) ||
        !g.store.tryRead(kFestivalFile, tour.festivalId, fest))
        return;
    g.buf.festival = fest;
    const Byte territory = festivalTerritory(g);
    std::vector<GigRecord> gigs = editionGigs(g, tour);
    std::vector<Date> dates;
    for (const GigRecord& gig : gigs) dates.push_back(dateOnly(gig.date));

    // Every band's popularity and style fit are worked out once; the walk then
    // takes, for each place, the most popular act under the cap (the lowest
    // record of equals) that is neither booked nor invited and free on every
    // gig date.
    std::vector<Candidate> candidates;
    const Long bands = nextRecord(g, kBandFile) - 1;
    BandRecord b;
    for (Long n = 1; n <= bands; ++n) {
        if (!g.store.tryRead(kBandFile, n, b) || b.retired) continue;
        Byte p = 0;
        if (territory == 5) {
            Integer sum = 0;
            for (Byte r : b.reputation) sum = static_cast<Integer>(sum + r);
            p = toByte(static_cast<double>(sum) / 5.0);
        } else {
            p = b.reputation[territory];
        }
        if (p == 0) continue;
        if (fest.styleId != 0 && !styleWithin(g, fest.styleId, b.styleId)) continue;
        candidates.push_back({p, static_cast<Integer>(n)});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& c) { return a.popularity > c.popularity; });
    // 0 untested, 1 taken (booked, invited or busy).
    std::vector<char> out(candidates.size(), 0);
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (std::find(first.bandIds.begin(), first.bandIds.end(), candidates[i].band) != first.bandIds.end()) out[i] = 1;

    const int bill = billOf(fest);
    const Integer player = g.player.labelId;
    std::vector<Integer> invited;
    int cap = fest.status;
    int placed = 0;
    std::size_t from = 0;  // the first candidate under the cap
    for (int k = 0; k < bill;) {
        while (from < candidates.size() && candidates[from].popularity > cap) ++from;
        std::size_t pick = candidates.size();
        for (std::size_t i = from; i < candidates.size(); ++i) {
            if (out[i]) continue;
            if (!g.store.tryRead(kBandFile, candidates[i].band, g.buf.band)) {
                out[i] = 1;
                continue;
            }
            if (!freeOnDates(g, dates)) {
                out[i] = 1;  // nothing the booking does frees a busy act
                continue;
            }
            pick = i;
            break;
        }
        if (pick == candidates.size()) break;
        out[pick] = 1;
        const BandRecord act = g.buf.band;
        if (player > 0 && act.labelId == player) {
            ScheduleEntry e;
            e.entryType = kFestivalLineupQuestion;
            e.date = addDays(dateOnly(g.gameDate), 1);
            e.bandId = act.id;
            e.refId = first.id;
            e.chainId = k;
            if (addScheduleEntryFromDate(g, e)) {
                g.buf.band = act;
                inviteToFestival(g, e, fest, tour);
                invited.push_back(act.id);
            } else {
                // Not asked: the cap falls only after a place taken or an
                // invitation made, so the next act is looked at under the same cap.
                continue;
            }
            // The invited act does not take the place: the next act does.
        } else {
            for (GigRecord& gig : gigs) {
                gig.bandIds[at(k)] = act.id;
                g.store.write(kGigFile, static_cast<std::int32_t>(gig.id), gig);
            }
            ++placed;
            ++k;
        }
        cap -= cap > 80 ? 2 : 1;
    }
    tour.actCount = actCountOf(placed);
    g.store.write(kTourFile, tour.id, tour);
    g.buf.tour = tour;
    g.buf.gig = gigs.empty() ? first : gigs.front();
    g.buf.schedule = booking;
}

void changeFestivalLineup(Game& g, Byte slot) {
    const BandRecord act = g.buf.band;
    TourRecord tour = g.buf.tour;
    const FestivalRecord fest = g.buf.festival;
    std::vector<GigRecord> gigs = editionGigs(g, tour);
    if (gigs.empty()) return;
    std::vector<Date> dates;
    for (const GigRecord& gig : gigs) dates.push_back(dateOnly(gig.date));
    const std::string festival = shownText(fest.name);

    // A retired act appears nowhere.
    const bool free = !act.retired && freeOnDates(g, dates);
    g.buf.band = act;
    if (!free) {
        const std::string name = shownText(act.name);
        auto lower = [&](Byte code) { return actWord(g, code, false); };
        notice(g, name + " cannot appear at " + festival,
               name + " " + lower(kActHasHave) + " informed you that " + lower(kActHeSheThey) + " " + lower(kActIsAre) +
                   " no longer free to appear at this year's " + festival);
        g.buf.band = act;
        return;
    }

    const int bill = billOf(fest);
    if (bill < 1) return;
    const int acts = actsOnBill(gigs.front(), bill);
    const int place = std::min({static_cast<int>(slot), acts, bill - 1});  // a bill keeps no gaps
    const Integer leaving = acts >= bill && bill > 0 ? gigs.front().bandIds[at(bill - 1)] : 0;
    for (GigRecord& gig : gigs) {
        for (int i = std::min(acts, bill - 1); i > place; --i) gig.bandIds[at(i)] = gig.bandIds[at(i - 1)];
        gig.bandIds[at(place)] = act.id;
        // The act pushed past the last place has left the bill.
        for (int i = bill; i < GigRecord::kMaxActs; ++i) gig.bandIds[at(i)] = 0;
        g.store.write(kGigFile, static_cast<std::int32_t>(gig.id), gig);
    }
    tour.actCount = actCountOf(std::min(acts + 1, bill));
    g.store.write(kTourFile, tour.id, tour);
    g.buf.tour = tour;
    g.buf.gig = gigs.front();

    if (leaving != 0 && g.store.tryRead(kBandFile, leaving, g.buf.band) && g.player.labelId > 0 &&
        g.buf.band.labelId == g.player.labelId) {
        const std::string name = shownText(g.buf.band.name);
        notice(g, name + " removed from " + festival,
               "The organisers of this year's " + festival +
                   " have informed you that as a result of a change in the lineup the services of " + name +
                   " are no longer required.");
    }
    g.buf.band = act;
}

}  // namespace vm
