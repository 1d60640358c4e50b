// The automatic tour arranger: area, venues, gig run, provisions, sponsor and support acts.
#include "industry/tourarrangement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "live/gigday.h"
#include "live/tours.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/lists.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "talent/offerterms.h"
#include "talent/popularity.h"
#include "talent/styles.h"

namespace vm {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Territories of the band's popularity list.
constexpr Byte kUk = 0, kNorthAmerica = 1, kEurope = 2, kOceania = 3, kOther = 4;

// No tour is made on fewer venues than this.
constexpr std::size_t kMinVenues = 6;
// The most gigs a tour plays in one country other than a national tour's own.
constexpr int kGigsPerCountry = 6;
// A venue this large is worth playing however few the band is expected to draw.
constexpr Long kLargeVenue = 25000;

// The tour area of a continent code; -1 for a code of no area.
int areaOfContinent(std::string_view code) {
    if (code == "E") return 0;
    if (code == "N") return 1;
    if (code == "O") return 2;
    if (code == "S" || code == "F" || code == "A") return 3;
    return -1;
}

// The crowd the band is expected to draw at a popularity, with world figure w.
Long expectedCrowd(Game& g, Byte popularity, Integer w) {
    Byte level = popularity;
    Integer weighted = w;
    return toLong(0.66 * static_cast<double>(gigAttendance(g, 1, level, weighted)));
}

// The country of every gig of the tour buffer's tour, in list order.
std::vector<Byte> tourGigCountries(Game& g) {
    std::vector<Byte> out;
    const TourRecord& tour = g.buf.tour;
    GigRecord gig;
    VenueRecord venue;
    CityRecord city;
    for (int i = 0; i < std::min<int>(tour.gigCount, TourRecord::kMaxGigs); ++i) {
        Byte country = 0;
        if (g.store.tryRead(kGigFile, tour.gigIds[at(i)], gig) && g.store.tryRead(kVenueFile, gig.venueId, venue) &&
            g.store.tryRead(kCityFile, venue.cityId, city))
            country = city.countryId;
        out.push_back(country);
    }
    return out;
}

// Whether the tour buffer's headliner already has an engagement on the day.
// The busy test leaves every buffer as it was; only the band id it asks about
// is put back.
bool headlinerEngaged(Game& g, Date day) {
    const Integer bandId = g.buf.band.id;
    g.buf.band.id = g.buf.tour.headlineBandId;
    const bool engaged = bandEntryOn(g, 1, day) != 0;
    g.buf.band.id = bandId;
    return engaged;
}

// Books the venue buffer's venue on `day` or, when that day cannot take it, on
// one of the next days; the day booked, or no date when none could. The
// headliner is booked only on days it has nothing else on.
bool bookFrom(Game& g, Date& day, Byte& travel) {
    for (int tries = 0; tries < 14; ++tries, day = addDays(day, 1)) {
        if (!withinPlannedDays(g, day)) return false;
        if (headlinerEngaged(g, day)) continue;
        Byte t = travel;
        if (bookGig(g, day, t)) {
            travel = t;
            return true;
        }
        if (g.buf.tour.gigCount >= TourRecord::kMaxGigs) return false;
    }
    return false;
}

}  // namespace

bool tourVenueCapacityFits(Long capacity, Long expected) {
    return capacity < 2 * expected && (capacity >= expected || capacity >= kLargeVenue);
}

void chooseTourArea(Game& g, TourAreas& areas) {
    const Byte t = strongestMarket(g);
    const int p = bandMarketPopularity(g, t);
    if (p <= 50) {
        if (t == kUk || t == kEurope) areas[0] = true;
        if (t == kNorthAmerica) areas[1] = true;
        if (t == kOceania) areas[2] = true;
        return;
    }
    const int uk = bandMarketPopularity(g, kUk), na = bandMarketPopularity(g, kNorthAmerica);
    const int eu = bandMarketPopularity(g, kEurope), oc = bandMarketPopularity(g, kOceania);
    areas[0] = !(uk <= 70 && 2 * uk <= p && 1.25 * eu <= p && eu <= 70);
    areas[1] = !(na <= 70 && 2 * na <= p);
    areas[2] = !(oc <= 70 && 2 * oc <= p);
    if (int(areas[0]) + int(areas[1]) + int(areas[2]) > 1) areas[3] = true;
}

std::vector<TourCandidate> listTourVenues(Game& g, Byte mode, TourAreas& areas) {
    const auto& rep = g.buf.band.reputation;
    const std::array<Byte, 4> popularity = {
        toByte((static_cast<double>(rep[kUk]) + rep[kEurope]) / 2.0), rep[kNorthAmerica], rep[kOceania], rep[kOther]};
    const Integer w = toInteger(static_cast<double>(bandRegionScore(g)) / 7.0);
    std::array<Long, 4> expected{};
    for (std::size_t a = 0; a < 4; ++a) expected[a] = expectedCrowd(g, popularity[a], w);

    const TourRecord& tour = g.buf.tour;
    const bool national = mode == 2 && tour.countryId > 0;
    Byte nationalPopularity = 0;
    Long nationalExpected = 0;
    if (national) {
        g.store.tryRead(kCountryFile, tour.countryId, g.buf.country);
        nationalPopularity = countryPopularity(g);
        nationalExpected = expectedCrowd(g, nationalPopularity, w);
    } else if (mode == 2) {
        const int a = areaOfContinent(tour.region.str());
        areas[a >= 0 && a < 3 ? at(a) : 3] = true;
    }

    // Every city and country once, for the whole venue walk.
    std::vector<Byte> countryOfCity(static_cast<std::size_t>(std::max(nextRecord(g, kCityFile), 1)), 0);
    CityRecord city;
    for (std::size_t c = 1; c < countryOfCity.size(); ++c)
        if (g.store.tryRead(kCityFile, static_cast<Long>(c), city)) countryOfCity[c] = city.countryId;
    std::vector<int> areaOfCountry(static_cast<std::size_t>(std::max(nextRecord(g, kCountryFile), 1)), -1);
    CountryRecord country;
    for (std::size_t c = 1; c < areaOfCountry.size(); ++c)
        if (g.store.tryRead(kCountryFile, static_cast<Long>(c), country))
            areaOfCountry[c] = areaOfContinent(country.continent.str());

    std::vector<TourCandidate> out;
    const Long venues = nextRecord(g, kVenueFile);
    VenueRecord v;
    for (Long n = 1; n < venues; ++n) {
        if (!g.store.tryRead(kVenueFile, n, v)) continue;
        const Byte countryId =
            v.cityId > 0 && at(v.cityId) < countryOfCity.size() ? countryOfCity[at(v.cityId)] : Byte{0};
        bool fits = false;
        if (national) {
            fits = countryId == tour.countryId && tourVenueCapacityFits(v.capacity, nationalExpected) &&
                   nationalPopularity > v.status;
        } else {
            const int a = countryId < areaOfCountry.size() ? areaOfCountry[countryId] : -1;
            if (a < 0) continue;
            const bool open = a == 3 ? areas[3] : (areas[at(a)] || areas[3]);
            fits = open && tourVenueCapacityFits(v.capacity, expected[at(a)]) && popularity[at(a)] >= v.status;
        }
        if (fits) out.push_back({v.id, v.capacity, v.cityId, countryId, false});
    }
    return out;
}

void sortTourVenues(std::vector<TourCandidate>& candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const TourCandidate& a, const TourCandidate& b) { return a.capacity > b.capacity; });
}

bool tourCountryHasRoom(const std::vector<Byte>& gigCountries, Byte countryId) {
    return std::count(gigCountries.begin(), gigCountries.end(), countryId) <= kGigsPerCountry;
}

int pickNextTourVenue(Game& g, const std::vector<TourCandidate>& candidates, const std::vector<Byte>& gigCountries) {
    const int n = static_cast<int>(candidates.size());
    if (g.buf.tour.gigCount == 0) {
        for (int i = 0; i < n; ++i)
            if (!candidates[at(i)].used) return i;
        return -1;
    }
    const Integer cityId = g.buf.venue.cityId;
    CityRecord city;
    g.store.tryRead(kCityFile, cityId, city);
    const Byte countryId = city.countryId;
    const bool room = g.buf.tour.countryId > 0 || tourCountryHasRoom(gigCountries, countryId);
    int inCountry = -1, elsewhere = -1;
    for (int i = 0; i < n; ++i) {
        const TourCandidate& c = candidates[at(i)];
        if (c.used) continue;
        if (c.cityId == cityId) {
            if (room) return i;
        } else if (c.countryId == countryId) {
            if (inCountry < 0 && room) inCountry = i;
        } else if (elsewhere < 0) {
            elsewhere = i;
        }
    }
    return inCountry >= 0 ? inCountry : elsewhere;
}

bool bookTourGigs(Game& g, std::vector<TourCandidate>& candidates, Byte mode) {
    const int count = static_cast<int>(candidates.size());
    int target = std::min(count, static_cast<int>(TourRecord::kMaxGigs));
    int visited = 0;
    int extra = 0;
    Byte travel = 0;
    std::vector<Byte> countries = tourGigCountries(g);
    while (g.buf.tour.gigCount < TourRecord::kMaxGigs - 1 && visited < target) {
        const int r = pickNextTourVenue(g, candidates, countries);
        if (r < 0) {
            --target;
            continue;
        }
        TourCandidate& c = candidates[at(r)];
        g.store.tryRead(kVenueFile, c.venueId, g.buf.venue);
        Date d = nextTourGigDate(g, travel, mode);
        if (mode == 2 && visited == 0) {
            // A player's band rests a week after its latest gig before touring again.
            const Long last = lastGigOfBand(g);
            GigRecord gig;
            if (last > 0 && g.store.tryRead(kGigFile, last, gig) && addDays(dateOnly(gig.date), 7) > d)
                d = addDays(dateOnly(gig.date), 7);
        }
        // Every later gig would fall past the last day the schedule plans too.
        if (!withinPlannedDays(g, d)) return true;
        if (travel > 0) --travel;
        const int nights = (intPart(g.rng.rnd() * 100.0) < 75 && visited <= 38) ? 2 : 1;
        Date booked;
        for (int k = 0; k < nights; ++k) {
            if (k == 0 && g.buf.tour.gigCount > 0)
                extra = static_cast<int>(intPart(g.rng.rnd() * 4.0)) + (target / 2.0 < visited ? 1 : 0);
            if (k == 1) travel = 0;
            Date day = k == 0 ? addDays(d, extra) : addDays(booked, 1);
            // A day that cannot take the gig moves it to the next one that can.
            if (!bookFrom(g, day, travel)) {
                if (!withinPlannedDays(g, day)) return true;
                break;
            }
            booked = day;
            countries.push_back(c.countryId);
        }
        ++visited;
        c.used = true;
    }
    return false;
}

void createAutoTour(Game& g, const TourAreas& areas) {
    TourRecord t;
    t.region = areas[3] ? "X" : areas[0] ? "E" : areas[1] ? "N" : "O";
    t.headlineBandId = g.buf.band.id;
    t.id = static_cast<Integer>(nextRecord(g, kTourFile));
    const Byte tier = fameTier(g.buf.band.fame, 0);
    t.hospitality = tier;
    t.accommodation = tier;
    g.store.tryRead(kStyleFile, g.buf.band.styleId, g.buf.style);
    const Byte show = g.buf.style.gigValue;
    // A show value beyond the scale keeps the level of the band's fame.
    t.content = show > 100 ? tier : show >= 20 ? 0 : show >= 15 ? 1 : show >= 9 ? 2 : show >= 4 ? 3 : 4;
    g.buf.tour = t;
    g.buf.tour.productId = bestTourProduct(g);
    g.store.write(kTourFile, g.buf.tour.id, g.buf.tour);
}

Integer bestTourProduct(Game& g) {
    const Byte level = tourMarketPopularity(g);
    Integer best = 0;
    Long bestPrice = 0;
    const Long products = nextRecord(g, kProductFile);
    for (Long n = 1; n < products; ++n) {
        if (!g.store.tryRead(kProductFile, n, g.buf.product) || !productAllowedOnTour(g, level)) continue;
        const Long price = productPrice(g);
        if (best == 0 || price > bestPrice) {
            best = static_cast<Integer>(n);
            bestPrice = price;
        }
    }
    return best;
}

void scheduleTourInvitation(Game& g) {
    ScheduleEntry e;
    e.entryType = kTourSupportInvitation;
    e.date = dateOnly(g.gameDate);
    e.bandId = g.buf.band.id;
    e.labelId = g.buf.band.labelId;
    e.refId = g.buf.gig.id;
    // A full day puts the question on the next day with room.
    addScheduleEntryFromDate(g, e);
}

Byte findSupportActs(Game& g) {
    const BandRecord headliner = g.buf.band;
    const Integer headSum = marketPopularitySum(g);
    const TourRecord tour = g.buf.tour;
    if (tour.gigCount == 0) return 0;

    // The bands busy on some day of the tour, each day's entries read once.
    std::vector<Integer> busy;
    std::vector<bool> busyBand;  // by band number (all 16-bit numbers)
    bool busyKnown = false;
    auto slot = [](Integer bandNo) { return static_cast<std::size_t>(static_cast<std::uint16_t>(bandNo)); };
    auto isBusy = [&](Integer bandNo) {
        if (!busyKnown) {
            busyKnown = true;
            GigRecord first, last;
            if (g.store.tryRead(kGigFile, tour.gigIds[0], first) &&
                g.store.tryRead(kGigFile, tour.gigIds[at(std::min<int>(tour.gigCount, TourRecord::kMaxGigs) - 1)], last)) {
                const Date start = dateOnly(first.date);
                const int days = daysBetween(start, last.date);
                for (int i = 0; i <= days; ++i) addBandsBusyOn(g, addDays(start, i), busy);
            }
            busyBand.assign(std::size_t{1} << 16, false);
            for (const Integer b : busy) busyBand[slot(b)] = true;
        }
        return bool(busyBand[slot(bandNo)]);
    };

    struct Candidate {
        Integer band;
        Integer score;
    };
    std::vector<Candidate> candidates;
    std::map<Byte, bool> styleFits;
    // Each band is told by the few fields the choice reads, without reading it whole.
    static const long kIdAt = fieldOffset<BandRecord>("id");
    static const long kRetiredAt = fieldOffset<BandRecord>("retired");
    static const long kStyleAt = fieldOffset<BandRecord>("styleId");
    static const long kLabelAt = fieldOffset<BandRecord>("labelId");
    static const long kReputationAt = fieldOffset<BandRecord>("reputation");
    const RecordFile& bandFile = g.store.file(kBandFile);
    const Long bands = bandFile.nextRecord();
    for (Long n = 1; n < bands; ++n) {
        const Integer id = bandFile.readField<Integer>(n, kIdAt);
        if (bandFile.readField<Boolean16>(n, kRetiredAt) || id == headliner.id) continue;
        const Byte style = bandFile.readField<Byte>(n, kStyleAt);
        auto fit = styleFits.find(style);
        if (fit == styleFits.end()) fit = styleFits.emplace(style, styleWithin(g, headliner.styleId, style)).first;
        if (!fit->second) continue;
        const Integer p = marketPopularitySum(bandFile.readField<std::array<Byte, 5>>(n, kReputationAt));
        const Integer labelId = bandFile.readField<Integer>(n, kLabelAt);
        const bool sameLabel = labelId == headliner.labelId;
        const bool otherLabel = labelId != 0 && !sameLabel;
        if ((otherLabel ? 2 * p : p) > headSum) continue;
        if (isBusy(id)) continue;
        const Integer score = sameLabel ? static_cast<Integer>(2 * p) : otherLabel ? p : toInteger(p / 2.0);
        candidates.push_back({id, score});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& x, const Candidate& y) { return x.score > y.score; });

    g.buf.tour = tour;
    int place = 1;
    const std::size_t m = std::min<std::size_t>(candidates.size(), 3);
    for (std::size_t i = 0; i < m; ++i) {
        if (!g.store.tryRead(kBandFile, candidates[i].band, g.buf.band)) continue;
        if (g.player.labelId != 0 && g.buf.band.labelId == g.player.labelId) {
            // The player is asked first; the band joins the bill only on Yes.
            g.store.tryRead(kGigFile, tour.gigIds[0], g.buf.gig);
            scheduleTourInvitation(g);
            continue;
        }
        for (int k = 0; k < std::min<int>(tour.gigCount, TourRecord::kMaxGigs); ++k) {
            if (!g.store.tryRead(kGigFile, tour.gigIds[at(k)], g.buf.gig)) continue;
            g.buf.gig.bandIds[at(place)] = candidates[i].band;
            g.store.write(kGigFile, g.buf.gig.id, g.buf.gig);
        }
        ++place;
    }
    g.buf.tour = tour;
    g.buf.band = headliner;
    return static_cast<Byte>(place - 1);
}

TourOutcome arrangeTour(Game& g, Byte mode) {
    const BandRecord band = g.buf.band;
    TourAreas areas{};
    if (mode != 2) chooseTourArea(g, areas);
    std::vector<TourCandidate> candidates = listTourVenues(g, mode, areas);
    if (candidates.size() < kMinVenues) return TourOutcome::TooFewVenues;
    if (mode != 2) createAutoTour(g, areas);
    sortTourVenues(candidates);
    const bool reachedLastDay = bookTourGigs(g, candidates, mode);
    g.buf.band = band;

    TourRecord& tour = g.buf.tour;
    if (tour.gigCount == 0) {
        // Not one day could take a gig: the tour is given up.
        cancelTour(g);
        return reachedLastDay ? TourOutcome::PastPlannedDays : TourOutcome::TooFewVenues;
    }
    GigRecord last;
    g.store.tryRead(kGigFile, tour.gigIds[at(std::min<int>(tour.gigCount, TourRecord::kMaxGigs) - 1)], last);
    if (band.retirementDate > notSetDate() && dateOnly(last.date) >= dateOnly(band.retirementDate)) {
        cancelTour(g);
        return TourOutcome::Retirement;
    }
    if (mode == 1) g.buf.tour.actCount = findSupportActs(g);
    g.store.write(kTourFile, g.buf.tour.id, g.buf.tour);
    g.store.tryRead(kGigFile, g.buf.tour.gigIds[0], g.buf.gig);
    g.store.tryRead(kBandFile, g.buf.gig.bandIds[0], g.buf.band);
    return TourOutcome::Arranged;
}

}  // namespace vm
