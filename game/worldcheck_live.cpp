/*
 * Checks the shipped live-world files (media outlets, festivals, sponsor products and the venues
 * automatic tours use) and turns each broken rule into a WorldViolation. checkLiveWorld loads the
 * country, city, venue, media, festival and product tables into one LiveWorld, then runs the four
 * checks in a fixed order, so violations come out grouped by file. Every check reaches records
 * through 1-based ids, and a missing record yields null, so it is skipped rather than faulting.
 * Per-record findings carry the record number, and whole-file findings carry record 0.
 */
#include "game/worldcheck_live.h"
#include "game/worldcheck.h"

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include "recordstore/dates.h"
#include "recordstore/recordfile.h"
#include "recordstore/records.h"
#include "recordstore/territories.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

// Indexed by territory 0..4, the range territory() and territoryOfContinent return; the value 5
// that festivalTerritory gives a festival of several continents has no name here and is never
// reported.
constexpr const char* kTerritoryNames[5] = {"the UK", "North America", "Europe", "Oceania", "the Other Territories"};

struct LiveWorld {
    std::vector<CountryRecord> country;
    std::vector<CityRecord> city;
    std::vector<VenueRecord> venue;
    std::vector<MediaRecord> media;
    std::vector<FestivalRecord> festival;
    std::vector<ProductRecord> product;

    template <class R>
    static const R* at(const std::vector<R>& t, long n) {
        // Ids are 1-based: record n sits at index n-1, and 0, a negative id or one past the end
        // gives null. For example, id 3 on a two-record table gives null.
        return n >= 1 && n <= static_cast<long>(t.size()) ? &t[static_cast<std::size_t>(n - 1)] : nullptr;
    }
    const CountryRecord* countryOf(long id) const { return at(country, id); }
    // The country of a venue through its city; null when either is missing.
    const CountryRecord* venueCountry(long venueId, long* countryId = nullptr) const {
        const VenueRecord* v = at(venue, venueId);
        const CityRecord* c = v ? at(city, v->cityId) : nullptr;
        if (!c) return nullptr;
        // The country id is written once the city is found, even when that country is then
        // missing, so a caller can get an id back with a null result.
        if (countryId) *countryId = c->countryId;
        return countryOf(c->countryId);
    }
    // Territory 0..4 of a country, -1 when it reaches none.
    int territory(long countryId) const {
        const CountryRecord* c = countryOf(countryId);
        // A missing country reaches no territory, as does any country territoryOfCountry rejects.
        return c ? territoryOfCountry(c->continent.str(), c->name.str()) : -1;
    }
};

// Holds the caller's vector by reference, so the vector must outlive every check that writes
// through it.
struct Out {
    std::vector<WorldViolation>& v;
    void bad(const std::string& file, long rec, std::string field, std::string msg) {
        v.push_back({file, rec, std::move(field), std::move(msg)});
    }
};

bool isContinentCode(const std::string& c) {
    // Exactly the six codes territoryOfContinent maps. None of them yields territory 0 (the UK),
    // which only a country's own territory reaches.
    return c == "E" || c == "N" || c == "S" || c == "F" || c == "A" || c == "O";
}

int territoryOfContinent(const std::string& code) {
    // E is Europe (2), N is North America (1), O is Oceania (3), and A, S and F fall in the Other
    // Territories (4); any other code gives -1.
    if (code == "E") return 2;
    if (code == "N") return 1;
    if (code == "O") return 3;
    if (code == "A" || code == "S" || code == "F") return 4;
    return -1;
}

// ---- media outlets ---------------------------------------------------------

// The booking kinds an outlet may offer: element of the minimum popularity and
// of the reach.
struct Kind {
    // Both numbers are indices into promotionBytes: the element holding the lowest popularity the
    // outlet takes, and the element holding the reach.
    int minimum, reach;
    const char* name;
};
constexpr Kind kInterview{0, 1, "an interview"};
constexpr Kind kLive{2, 3, "a live performance"};
constexpr Kind kSmallArticle{9, 10, "a small article"};
constexpr Kind kLargeArticle{11, 12, "a large article"};

void checkMedia(Out& o, const LiveWorld& w) {
    const std::string f = "media.gam";
    const long count = static_cast<long>(w.media.size());
    // Ids run 1..32766, so 32767 outlets or more cannot all be addressed.
    if (count >= 32767) o.bad(f, 0, "", std::to_string(count) + " outlets; ids stop at 32,766");
    // Per territory: [interview, live, article] x [lowest minimum, highest].
    std::array<std::array<int, 3>, 5> lowest{}, highest{};
    // Starting at 1000 and 0 means a kind no outlet of a territory offers fails both spread tests
    // below, so that territory gets both reports.
    for (auto& t : lowest) t.fill(1000);
    long international = 0;
    for (long n = 1; n <= count; ++n) {
        const MediaRecord& r = w.media[static_cast<std::size_t>(n - 1)];
        const auto& p = r.promotionBytes;
        // Days 29 to 31 do not occur in every month (February lacks them), so a monthly or yearly
        // edition on such a day would be skipped in some months.
        if ((r.frequency == kMonthly || r.frequency == kYearly) && (r.editionDay < 1 || r.editionDay > 28))
            o.bad(f, n, "editionDay", "an edition on day " + std::to_string(r.editionDay) +
                                          " is missing from some months (1 to 28)");
        if (r.frequency == kYearly && (r.editionMonth < 1 || r.editionMonth > 12))
            o.bad(f, n, "editionMonth", "a yearly edition needs a month 1 to 12, not " + std::to_string(r.editionMonth));
        const bool broadcast = r.mediaType == 2 || r.mediaType == 3;
        bool stray = false;
        // A 0 in kMostPromotion marks an unused element, and any nonzero byte there is reported.
        for (std::size_t e = 0; e < p.size(); ++e) stray = stray || (MediaRecord::kMostPromotion[e] == 0 && p[e] != 0);
        if (stray) o.bad(f, n, "promotionBytes", "elements 5 to 8 are not used and must be 0");
        if (broadcast && (p[9] || p[10] || p[11] || p[12]))
            o.bad(f, n, "promotionBytes", "a radio or TV show offers no article (elements 9 to 12)");
        if (!broadcast && (p[0] || p[1] || p[2] || p[3] || p[4]))
            o.bad(f, n, "promotionBytes", "a magazine or newspaper offers no interview or live performance (elements 0 to 4)");
        // Radio and TV (types 2 and 3) are judged on interview and live performance; every other
        // type is judged on the two article sizes.
        const std::array<Kind, 2> kinds = broadcast ? std::array<Kind, 2>{kInterview, kLive}
                                                    : std::array<Kind, 2>{kSmallArticle, kLargeArticle};
        bool offers = false;
        for (const Kind& k : kinds) {
            const int m = p[static_cast<std::size_t>(k.minimum)], reach = p[static_cast<std::size_t>(k.reach)];
            // A minimum of 0 means the kind is not offered, so its reach goes unchecked.
            if (m == 0) continue;
            offers = true;
            const int most = MediaRecord::kMostPromotion[static_cast<std::size_t>(k.minimum)];
            const int widest = MediaRecord::kMostPromotion[static_cast<std::size_t>(k.reach)];
            if (m > most)
                o.bad(f, n, "promotionBytes", std::string(k.name) + " asks a popularity of " + std::to_string(m) + " (1 to " +
                                                  std::to_string(most) + ")");
            if (reach < 1 || reach > widest)
                o.bad(f, n, "promotionBytes", std::string(k.name) + " has a reach of " + std::to_string(reach) + " (1 to " +
                                                  std::to_string(widest) + ")");
        }
        if (!offers) o.bad(f, n, "promotionBytes", "the outlet offers nothing to book");
        if (broadcast) {
            // Element 4 is a shared reach that is wanted exactly when both interview (element 0)
            // and live performance (element 2) are offered.
            const bool both = p[0] != 0 && p[2] != 0;
            if (both && (p[4] < 1 || p[4] > MediaRecord::kMostPromotion[4]))
                o.bad(f, n, "promotionBytes", "an interview and live performance together need a reach of 1 to " +
                                                  std::to_string(MediaRecord::kMostPromotion[4]) + " (element 4)");
            if (!both && p[4] != 0)
                o.bad(f, n, "promotionBytes", "element 4 is set although interview and live performance are not both offered");
        }
        const CountryRecord* country = w.countryOf(r.countryId);
        // A country missing from the table is not reported here; only a present country with an
        // unknown continent is.
        if (country && !isContinentCode(country->continent.str()))
            o.bad(f, n, "countryId", "the country's continent \"" + country->continent.str() + "\" reaches no territory");
        if (r.cityId != 0) {
            const CityRecord* city = LiveWorld::at(w.city, r.cityId);
            if (city && city->countryId != r.countryId)
                o.bad(f, n, "cityId", "the city lies in country " + std::to_string(city->countryId) + ", not in the outlet's");
        } else if (r.scope == 0 || r.scope == 3) {
            o.bad(f, n, "cityId", "a local outlet names its city");
        }
        // International outlets (scope 2) are only counted: they take no part in the per-territory
        // spreads.
        if (r.scope == 2) {
            ++international;
            continue;
        }
        const int t = w.territory(r.countryId);
        if (t < 0) continue;
        auto note = [&](int kind, int m) {
            if (m == 0) return;
            auto& lo = lowest[static_cast<std::size_t>(t)][static_cast<std::size_t>(kind)];
            auto& hi = highest[static_cast<std::size_t>(t)][static_cast<std::size_t>(kind)];
            lo = std::min(lo, m);
            hi = std::max(hi, m);
        };
        if (broadcast) {
            note(0, p[0]);
            note(1, p[2]);
        } else {
            // Both article sizes feed the one article kind. For example, a UK magazine with a
            // small-article minimum of 5 and a large-article minimum of 70 sets the UK article
            // range to 5..70, which passes both tests.
            note(2, p[9]);
            note(2, p[11]);
        }
    }
    // An empty table gets no territory or international report.
    if (count == 0) return;
    static const char* kKinds[3] = {"an interview", "a live performance", "an article"};
    for (int t = 0; t < 5; ++t)
        for (int k = 0; k < 3; ++k) {
            const auto ts = static_cast<std::size_t>(t), ks = static_cast<std::size_t>(k);
            // A lowest minimum above 10 means no outlet of that territory accepts an act of
            // popularity 10.
            if (lowest[ts][ks] > 10)
                o.bad(f, 0, "promotionBytes", std::string("no outlet of ") + kTerritoryNames[t] + " offers " + kKinds[k] +
                                                  " to acts of popularity 10 or below");
            if (highest[ts][ks] < 60)
                o.bad(f, 0, "promotionBytes", std::string("no outlet of ") + kTerritoryNames[t] + " offers " + kKinds[k] +
                                                  " only to acts of popularity 60 or more");
        }
    if (international < 5)
        o.bad(f, 0, "scope", std::to_string(international) + " international outlets; at least five are needed");
}

// ---- festivals ---------------------------------------------------------------

// The date of an edition's first gig in a year: the gig's whole weeks after
// 1 January, then on to its weekday (1 Sunday .. 7 Saturday).
Date firstGigDate(const FestivalRecord& r, int year) {
    // Example: gigWeeks[0] 2 lands on 15 January. If that day's weekday is 5 and the gig wants 2,
    // the difference of -3 becomes 4, giving 19 January.
    const Date d = addDays(dateSerial(year, 1, 1), 7 * r.gigWeeks[0]);
    int diff = r.gigWeekdays[0] - weekday(d);
    if (diff < 0) diff += 7;
    return addDays(d, diff);
}

// The festival's territory, 0..4, 5 for a festival of several continents, -1
// when its venues or country reach none: the venue in list place 0 for a
// festival of one venue; the common country or continent of a fixed list;
// otherwise its country or continent.
int festivalTerritory(const LiveWorld& w, const FestivalRecord& r) {
    // A flag of -1 marks a one-venue festival, whose territory is that of the venue in slot 0.
    if (r.oneVenue == -1) {
        long country = 0;
        return w.venueCountry(r.venueIds[0], &country) ? w.territory(country) : -1;
    }
    if (r.fixedVenues == -1) {
        long first = 0;
        const CountryRecord* c0 = w.venueCountry(r.venueIds[0], &first);
        if (!c0) return -1;
        bool sameCountry = true, sameContinent = true;
        // Only the first gigCount slots (at most kSlots) are compared, and any missing venue gives
        // -1. For example, venues in France and Germany share continent E and give 2, while adding
        // one in continent N gives 5.
        for (int k = 1; k < r.gigCount && k < FestivalRecord::kSlots; ++k) {
            long other = 0;
            const CountryRecord* c = w.venueCountry(r.venueIds[static_cast<std::size_t>(k)], &other);
            if (!c) return -1;
            sameCountry = sameCountry && other == first;
            sameContinent = sameContinent && c->continent.str() == c0->continent.str();
        }
        if (sameCountry) return w.territory(first);
        return sameContinent ? territoryOfContinent(c0->continent.str()) : 5;
    }
    // Without a fixed venue list, a nonzero country outranks the region code.
    if (r.countryId != 0) return w.territory(r.countryId);
    return territoryOfContinent(r.region.str());
}

void checkFestivals(Out& o, const LiveWorld& w) {
    const std::string f = "festival.gam";
    const long count = static_cast<long>(w.festival.size());
    std::map<std::string, long> names;
    std::array<bool, 5> hosted{};
    int autumn = 0;
    for (long n = 1; n <= count; ++n) {
        const FestivalRecord& r = w.festival[static_cast<std::size_t>(n - 1)];
        if (r.festivalValue < 3)
            o.bad(f, n, "festivalValue", "a bill of " + std::to_string(r.festivalValue) +
                                             " acts; a festival review names three acts of the bill (3 to 39)");
        const std::string name = r.name.str();
        // The map keeps the first record of each name, so every later duplicate cites that one.
        // Repeated blank names are not reported.
        auto [it, fresh] = names.emplace(name, n);
        if (!fresh && !name.empty()) o.bad(f, n, "name", "\"" + name + "\" is also festival " + std::to_string(it->second));
        if (r.oneVenue == -1) {
            long country = 0;
            const CountryRecord* c = w.venueCountry(r.venueIds[0], &country);
            // The slot-0 venue is checked against the country when one is set, and against the
            // region code otherwise.
            const bool inPlace = c && (r.countryId != 0 ? country == r.countryId : c->continent.str() == r.region.str());
            if (!inPlace)
                o.bad(f, n, "venueIds", "a festival of one venue names a venue in its own " +
                                            std::string(r.countryId != 0 ? "country" : "continent") +
                                            " in list place 0; venue " + std::to_string(r.venueIds[0]) + " is not");
        }
        const int t = festivalTerritory(w, r);
        // A festival of several continents (5) or of no territory marks nothing as hosted.
        if (t >= 0 && t < 5) hosted[static_cast<std::size_t>(t)] = true;
        // Out-of-range week or weekday data skips both the booking check and the autumn count for
        // this festival.
        if (r.gigCount < 1 || r.gigWeeks[0] > 51 || r.gigWeekdays[0] < 1 || r.gigWeekdays[0] > 7) continue;
        // The coming year's editions are made on 31 December and booked 60
        // days before their first gig: that day must fall in the new year.
        for (int year = 2005; year <= 2032; ++year) {
            const Date first = firstGigDate(r, year);
            // Fewer than 61 days after 31 December puts the booking day (60 days before the first
            // gig) on or before that day. In a non-leap year, a first gig on 1 March is 60 days on
            // and is reported, while 2 March passes.
            if (daysBetween(dateSerial(year - 1, 12, 31), first) < 61) {
                o.bad(f, n, "gigWeeks", "in " + std::to_string(year) + " the first gig falls on " + shortDate(first) +
                                            ": its booking day comes before the edition is made, so it never gets a bill");
                // Only the first failing year is reported. Years are scanned because the weekday
                // shift moves the date from year to year.
                break;
            }
        }
        const Date first2004 = firstGigDate(r, 2004);
        // Counts festivals whose 2004 edition starts from 5 October through the year's end.
        if (first2004 >= dateSerial(2004, 10, 5) && first2004 <= dateSerial(2004, 12, 31)) ++autumn;
    }
    if (count == 0) return;
    for (int t = 0; t < 5; ++t)
        if (!hosted[static_cast<std::size_t>(t)])
            o.bad(f, 0, "venueIds", std::string("no festival is held in ") + kTerritoryNames[t]);
    if (autumn < 3)
        o.bad(f, 0, "gigWeeks", std::to_string(autumn) +
                                   " festivals start between 5 October and 31 December 2004; a new game's first autumn needs three");
}

// ---- sponsor products --------------------------------------------------------

bool soldEverywhere(const ProductRecord& r) { return r.countryIds[0] == 0 && r.region.blank(); }

void checkProducts(Out& o, const LiveWorld& w) {
    const std::string f = "product.gam";
    const long count = static_cast<long>(w.product.size());
    if (count >= 32767) o.bad(f, 0, "", std::to_string(count) + " products; ids stop at 32,766");
    for (long n = 1; n <= count; ++n) {
        const ProductRecord& r = w.product[static_cast<std::size_t>(n - 1)];
        bool named = false;
        for (Byte id : r.countryIds) {
            if (id == 0) continue;
            named = true;
            const CountryRecord* c = w.countryOf(id);
            // Countries missing from the table, and products with a blank region, are not compared
            // here.
            if (c && !r.region.blank() && c->continent.str() != r.region.str())
                o.bad(f, n, "countryIds", "country " + std::to_string(id) + " lies outside the product's region \"" +
                                              r.region.str() + "\"");
        }
        if (named && r.region.blank())
            o.bad(f, n, "region", "a product of named countries needs their continent as its region: a blank one "
                                  "matches every national tour");
    }
    if (count == 0) return;
    // What a continental tour of each area, and a global tour, can carry.
    struct Area {
        const char* code;
        const char* name;
    };
    // The entry with an empty code stands for a global tour, which only products sold everywhere
    // can carry. A continental tour also takes products sold everywhere.
    static const Area kAreas[4] = {{"E", "Europe"}, {"N", "North America"}, {"O", "Oceania"}, {"", "every market"}};
    for (const Area& a : kAreas) {
        const std::string code = a.code;
        bool cheap = false, dear = false;
        for (const ProductRecord& r : w.product) {
            if (!(soldEverywhere(r) || (!code.empty() && r.region.str() == code))) continue;
            cheap = cheap || r.level <= 20;
            dear = dear || r.level >= 60;
        }
        const std::string where = code.empty() ? "no product sold everywhere" : std::string("no product for a tour of ") + a.name;
        if (!cheap) o.bad(f, 0, "level", where + " asks a popularity of 20 or below");
        if (!dear) o.bad(f, 0, "level", where + " asks a popularity of 60 or more");
    }
}

// ---- venues of automatic tours ----------------------------------------------

long nearestEven(double x) { return static_cast<long>(std::nearbyint(x)); }

// The plain crowd estimate of an act of popularity p and world figure w: the
// gig attendance rule without its random spread or the venue's cap.
long plainAttendance(int p, long w) {
    const long w5 = nearestEven(static_cast<double>(w) / 5.0);
    const long b = nearestEven(static_cast<double>(w5 * w5) / static_cast<double>(101 - w5));
    const long q = nearestEven(7.0 * p / 10.0);
    const long t1 = (2 * q - 28) * q;
    // A negative t1 (q below 14, that is low popularity) falls back to p squared. For p 10, q is
    // 7, t1 is -98, t is 100, and the result is 200 + 250 = 450.
    const long t = t1 < 0 ? static_cast<long>(p) * p : t1 + b;
    // For p 50 with figure 236: w5 is 47, b is 41, q is 35, t is 1470 + 41 = 1511, and the result
    // is 6 × 1511 + 250 = 9316.
    return nearestEven((p / 10.0 + 1.0) * static_cast<double>(t)) + 250;
}

// An automatic tour of Europe (the UK included), North America or Oceania by
// an act equally popular everywhere takes the venues of the continent whose
// status the popularity reaches and whose capacity lies from the expected
// crowd (or 25,000) up to below twice it; it needs six of them.
void checkTourVenues(Out& o, const LiveWorld& w) {
    if (w.venue.empty()) return;
    static const std::pair<const char*, const char*> kAreas[3] = {{"E", "Europe"}, {"N", "North America"}, {"O", "Oceania"}};
    for (const auto& [code, name] : kAreas) {
        for (int p = 0; p <= 100; ++p) {
            // The world figure grows with popularity: 50 gives 235.7, which rounds to 236, and 100
            // gives 471.
            const long worldFigure = nearestEven(33.0 * p / 7.0);
            // For p 50, the expected crowd is 0.66 × 9316, which rounds to 6149, so fitting venues
            // hold from 6149 up to below 12298.
            const long e = nearestEven(0.66 * static_cast<double>(plainAttendance(p, worldFigure)));
            int fit = 0;
            for (long n = 1; n <= static_cast<long>(w.venue.size()); ++n) {
                const VenueRecord& v = w.venue[static_cast<std::size_t>(n - 1)];
                const CountryRecord* c = w.venueCountry(n);
                if (!c || c->continent.str() != code) continue;
                // The 25,000 alternative lets large venues count once the expected crowd exceeds
                // 25,000, provided they stay below twice it. The venue's status must not exceed
                // the popularity.
                if (v.capacity < 2 * e && (v.capacity >= e || v.capacity >= 25000) && p >= v.status) ++fit;
            }
            if (fit < 6) {
                o.bad("venue.gam", 0, "capacity", std::string("an automatic tour of ") + name + " by an act of popularity " +
                                                      std::to_string(p) + " finds " + std::to_string(fit) +
                                                      " venues; it needs six");
                // Each area reports only its lowest failing popularity.
                break;
            }
        }
    }
}

}  // namespace

void checkLiveWorld(const fs::path& dataDir, std::vector<WorldViolation>& out) {
    Out o{out};
    LiveWorld w;
    w.country = loadWorldRecords<CountryRecord>(dataDir, "country");
    w.city = loadWorldRecords<CityRecord>(dataDir, "city");
    w.venue = loadWorldRecords<VenueRecord>(dataDir, "venue");
    w.media = loadWorldRecords<MediaRecord>(dataDir, "media");
    w.festival = loadWorldRecords<FestivalRecord>(dataDir, "festival");
    // Every table is loaded before any check runs, because festivals and media look up countries,
    // cities and venues across files.
    w.product = loadWorldRecords<ProductRecord>(dataDir, "product");
    checkMedia(o, w);
    checkFestivals(o, w);
    checkProducts(o, w);
    checkTourVenues(o, w);
    // A tour needs schedule entries for its gigs, which a new game does not have.
    for (const char* base : {"tour", "gig"}) {
        // base is a C string, so it is compared through std::string rather than by pointer.
        const long shipped = base == std::string("tour") ? static_cast<long>(loadWorldRecords<TourRecord>(dataDir, base).size())
                                                         : static_cast<long>(loadWorldRecords<GigRecord>(dataDir, base).size());
        if (shipped > 0)
            o.bad(std::string(base) + ".gam", 0, "",
                  "must ship empty (it holds " + std::to_string(shipped) + " records): a new game has no schedule entries for them");
    }
}

}  // namespace vm
