/*
 * Checks the shipped data folder that a new game is built from and reports each broken rule as a
 * WorldViolation, carrying on after each one. checkWorld first passes every world file through
 * GenericCheck (present, whole records, ids, empty or filled as required). It then loads the files
 * again with a second, silent Checker into a World and runs the per-kind checks, which
 * cross-reference tables by record number. Next comes the label model, worked out in a scratch
 * folder, and finally the checks of the companion files. Every finding goes into one list; a file
 * that would not load is an empty table, so the kind checks simply see no records of it.
 */
#include "game/worldcheck.h"
#include "game/worldcheck_rivals.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <system_error>

#include "engine/labelmodel.h"
#include "game/newgame.h"
#include "game/worldcheck_awards.h"
#include "game/worldcheck_catalogue.h"
#include "industry/ceremonies.h"
#include "game/worldcheck_events.h"
#include "game/worldcheck_live.h"
#include "game/worldcheck_stageshow.h"
#include "live/gigday.h"
#include "production/business.h"
#include "recordstore/dates.h"
#include "recordstore/fieldranges.h"
#include "recordstore/folders.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/recordfile.h"
#include "recordstore/territories.h"
#include "talent/offerterms.h"

namespace vm {

namespace fs = std::filesystem;

// For example file "band.gam", record 3, field "fame" reads "band.gam 3 fame: message"; faults of
// a whole file carry record 0 and no field.
std::string formatViolation(const WorldViolation& v) {
    std::string s = v.file + " " + std::to_string(v.record);
    if (!v.field.empty()) s += " " + v.field;
    return s + ": " + v.message;
}

namespace {

// The records of one file, numbered from 1.
template <class R>
struct Table {
    // The file name with its extension, as the violations print it.
    std::string file;
    std::vector<R> recs;
    // Record numbers are 1-based: at(1) is the first element, and valid(n) is the test to make
    // before calling at(n).
    long count() const { return static_cast<long>(recs.size()); }
    const R& at(long n) const { return recs[static_cast<std::size_t>(n - 1)]; }
    bool valid(long n) const { return n >= 1 && n <= count(); }
};

struct Checker {
    fs::path dir;
    // Every violation found, in the order the checks met them.
    std::vector<WorldViolation> out;

    void bad(const std::string& file, long rec, std::string field, std::string msg) {
        out.push_back({file, rec, std::move(field), std::move(msg)});
    }

    // Loads one file whole; each failure is reported at record 0 and gives an empty table rather
    // than an exception.
    template <class R>
    Table<R> load(const std::string& base) {
        Table<R> t;
        t.file = base + ".gam";
        const fs::path p = dir / t.file;
        std::error_code ec;
        // The error_code form makes an unreadable folder count as a missing file instead of
        // throwing.
        if (!fs::exists(p, ec)) {
            bad(t.file, 0, "", "the file is missing");
            return t;
        }
        std::vector<unsigned char> bytes;
        try {
            bytes = readWholeFile(p);
        } catch (const std::exception& e) {
            bad(t.file, 0, "", e.what());
            return t;
        }
        const std::size_t len = static_cast<std::size_t>(R::kLength);
        // With 100-byte records, 250 bytes is reported while 0 bytes passes as a file of no
        // records.
        if (bytes.size() % len != 0) {
            bad(t.file, 0, "", "the file does not hold whole records of " + std::to_string(len) + " bytes");
            return t;
        }
        t.recs.resize(bytes.size() / len);
        // Each record is decoded from its own offset, i * len.
        for (std::size_t i = 0; i < t.recs.size(); ++i) decodeRecord(t.recs[i], bytes.data() + i * len);
        return t;
    }

    // A reference that must name an existing record (0 allowed when optional).
    void ref(const std::string& file, long rec, const std::string& field, long id, long count, bool optional,
             const std::string& target) {
        // An optional reference accepts 0; every other value must lie from 1 to count, so with
        // count 0 every reference is reported.
        if (optional && id == 0) return;
        if (id < 1 || id > count)
            bad(file, rec, field, std::to_string(id) + " names no record of " + target + " (1 to " +
                                      std::to_string(count) + ")");
    }
    void range(const std::string& file, long rec, const std::string& field, long v, long lo, long hi) {
        if (v < lo || v > hi)
            bad(file, rec, field, std::to_string(v) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
    }
    void boolean(const std::string& file, long rec, const std::string& field, Boolean16 b) {
        // A Boolean16 must hold -1 (true) or 0 (false); any other raw value, such as 1, is
        // reported.
        if (b.raw != 0 && b.raw != -1) bad(file, rec, field, std::to_string(b.raw) + " is not a Boolean (-1 or 0)");
    }
    void bareName(const std::string& file, long rec, const std::string& field, const std::string& name) {
        // An empty name is accepted; only a filled one must be a bare file name.
        if (!name.empty() && !isBareFileName(name)) bad(file, rec, field, "\"" + name + "\" is not a bare file name");
    }
};

// Field "id" of any integer type, -1 when the kind has none.
struct IdReader {
    // Stays -1 when the record kind has no integer field named "id", and the id test is then
    // skipped.
    long id = -1;
    // Called by a record's fields() with each field's name and value; only integral fields are
    // looked at.
    template <class T> void operator()(const char* name, T& v) {
        if constexpr (std::is_integral_v<std::remove_cv_t<T>>)
            if (std::string_view(name) == "id") id = static_cast<long>(v);
    }
};

bool isContinent(const std::string& c) {
    // The six continent codes every country and region field must use.
    return c == "E" || c == "N" || c == "S" || c == "F" || c == "A" || c == "O";
}

// The look-match score of the worst possible artist (every attribute and the
// age anywhere from 0 to 255): 50 less the largest shortfalls and distances.
long worstLookScore(const LookRecord& l) {
    // The profile is indexed by position; each lo/hi pair is a range of 0 to 255.
    const auto& p = l.profile;
    // How far a range can be from the worst value: range 100 to 200 gives max(100, 55) = 100.
    auto dist = [](int lo, int hi) { return std::max(lo - 0, 255 - hi); };
    // Three single entries are subtracted as they stand, then the five range distances.
    long s = 50 - p[9] - p[3] - p[0];
    s -= dist(p[1], p[2]) + dist(p[12], p[13]) + dist(p[6], p[7]) + dist(p[4], p[5]) + dist(p[10], p[11]);
    return s;
}

// The member counts a style can give a new band (draw of the band generator).
std::pair<int, int> memberCountRange(const StyleRecord& s) {
    // The three counts as stored: an upper reference, the usual count and the least count.
    const int upper = s.memberCounts[0], usual = s.memberCounts[1], least = s.memberCounts[2];
    const int d = upper - usual;
    int lo = usual, hi = usual;
    // Only an upper reference above the usual count widens the range. Upper 5, usual 3, least 2
    // gives d 2, lo min(3, max(2, 1)) = 2 and hi max(3, 4) = 4, so 2 to 4; upper 3, usual 3 gives
    // 3 to 3.
    if (d > 0) {
        lo = std::min(lo, std::max(least, usual - d));
        hi = std::max(hi, upper - 1);
    }
    return {lo, hi};
}

// One table a file; cb and ca are loaded from the files of those names as band and artist records.
struct World {
    Table<CountryRecord> country;
    Table<CityRecord> city;
    Table<VenueRecord> venue;
    Table<ForenameRecord> forename;
    Table<SurnameRecord> surname;
    Table<JobRecord> job;
    Table<StyleRecord> style;
    Table<ArtistRecord> artist;
    Table<BandRecord> band;
    Table<ProductRecord> product;
    Table<LabelRecord> label;
    Table<StaffRecord> staff;
    Table<LookRecord> look;
    Table<LookStyleLinkRecord> asslook;
    Table<BandNameRecord> newband;
    Table<DiscRecord> disc;
    Table<SongRecord> song;
    Table<StyleLinkRecord> assstyle;
    Table<NationLinkRecord> assnation;
    Table<BusinessRecord> business;
    Table<SongNameRecord> newsong;
    Table<FestivalRecord> festival;
    Table<EventRecord> event;
    Table<CrimeRecord> crime;
    Table<AwardRecord> award;
    Table<CeremonyRecord> ceremony;
    Table<MediaRecord> media;
    Table<ThanksRecord> thank;
    Table<AlbumNameRecord> newalbum;
    Table<PreferencesRecord> prefs;
    Table<FactRecord> fact;
    Table<BandRecord> cb;
    Table<ArtistRecord> ca;
};

// Every file: present, whole records, ids equal to record numbers; the files
// that start every game empty hold no records, and those a game is made from
// hold some.
struct GenericCheck {
    // The checker the generic pass reports into; the World is built separately, later.
    Checker& c;
    template <class R>
    void operator()(std::string_view baseView) {
        const std::string base(baseView);
        // The table is loaded only for this pass and dropped afterwards.
        Table<R> t = c.template load<R>(base);
        for (long n = 1; n <= t.count(); ++n) {
            IdReader id;
            // A copy is taken because fields() visits the record through a non-const reference.
            R r = t.at(n);
            r.fields(id);
            // Record n must carry id n; kinds without an id (-1) pass.
            if (id.id >= 0 && id.id != n) c.bad(t.file, n, "id", std::to_string(id.id) + " is not the record number");
        }
        static const std::set<std::string> emptyAtStart{"news",   "schedule", "offer",  "shortlist", "chartrecs",
                                                         "chart0", "chart1",   "chart2", "chart3",    "chart4",
                                                         "chart5", "chart6",   "chart7", "chart8",    "chart9",
                                                         "highscore"};
        // A file of this list that ships with records is reported once, with its record count.
        if (emptyAtStart.count(base) && t.count() > 0)
            c.bad(t.file, 0, "", "must ship empty (it holds " + std::to_string(t.count()) + " records)");
        // The files every game draws its world from.
        static const std::set<std::string> needed{
            "country", "city",  "style",     "venue",    "business", "label",    "staff",  "artist",
            "band",    "look",  "job",       "forename", "surname",  "asslook",  "assnation", "assstyle",
            "newband", "newsong", "newalbum", "thank",   "fact",     "event",    "prefs"};
        // A needed file that is missing is reported both by load and here, as holding no records.
        if (needed.count(base) && t.count() == 0) c.bad(t.file, 0, "", "holds no records; every game needs them");
    }
};

// ---- places ---------------------------------------------------------------

void checkPlaces(Checker& c, const World& w) {
    const auto& co = w.country;
    const auto& ci = w.city;
    // Country ids are stored as Bytes, so more than 255 countries cannot all be named.
    if (co.count() > 255) c.bad(co.file, 0, "", "more than 255 countries: country ids are Bytes");
    // Names and nationalities share one map, so a word may be used by one country only, although a
    // country may use one word for both.
    std::map<std::string, long> names;
    for (long n = 1; n <= co.count(); ++n) {
        const auto& r = co.at(n);
        if (r.name.blank()) c.bad(co.file, n, "name", "blank");
        if (r.nationality.blank()) c.bad(co.file, n, "nationality", "blank");
        if (!isContinent(r.continent.str())) c.bad(co.file, n, "continent", "\"" + r.continent.str() + "\" is not E, N, S, F, A or O");
        for (const auto& [word, field] : {std::pair{r.name.str(), "name"}, std::pair{r.nationality.str(), "nationality"}}) {
            if (word.empty()) continue;
            // The first country to use a word keeps it; each later one is reported against it.
            auto [it, fresh] = names.emplace(word, n);
            if (!fresh && it->second != n)
                c.bad(co.file, n, field, "\"" + word + "\" is also a name or nationality of country " + std::to_string(it->second));
        }
    }
    // A UK country must be found by its name, not only as a nationality word, and must be on
    // continent E.
    for (const char* uk : {"England", "Scotland", "Wales", "Northern Ireland"}) {
        auto it = names.find(uk);
        if (it == names.end() || co.at(it->second).name.str() != uk) c.bad(co.file, 0, "name", std::string("no country named \"") + uk + "\"");
        else if (co.at(it->second).continent.str() != "E") c.bad(co.file, it->second, "continent", "the UK countries are in Europe (E)");
    }
    // "English" must be some country's nationality word; being a name alone is not enough.
    auto english = names.find("English");
    if (english == names.end() || co.at(english->second).nationality.str() != "English")
        c.bad(co.file, 0, "nationality", "no country has the nationality word \"English\" (the new game's default)");

    // Cities.
    if (ci.count() == 0) c.bad(ci.file, 0, "", "no cities (city 1 stands in for a venue without one)");
    std::map<std::string, long> cityNames;
    std::map<long, std::vector<long>> citiesOf;
    for (long n = 1; n <= ci.count(); ++n) {
        const auto& r = ci.at(n);
        if (r.name.blank()) c.bad(ci.file, n, "name", "blank");
        // City names are unique across all countries, not only within one.
        auto [it, fresh] = cityNames.emplace(r.name.str(), n);
        if (!fresh) c.bad(ci.file, n, "name", "\"" + r.name.str() + "\" is also city " + std::to_string(it->second));
        // A city's chance must lie from 0 to 100.
        c.range(ci.file, n, "chance", r.chance, 0, 100);
        c.ref(ci.file, n, "countryId", r.countryId, co.count(), false, "country.gam");
        // Cities are grouped by country id even when the id is out of range; the loop below visits
        // only ids 1 to count.
        citiesOf[r.countryId].push_back(n);
    }
    std::set<std::string> continentsWithCities;
    for (long n = 1; n <= co.count(); ++n) {
        // operator[] gives an empty list for a country that has no cities.
        const auto& list = citiesOf[n];
        if (list.size() > 501) c.bad(co.file, n, "", "more than 501 cities");
        bool drawable = false;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (ci.at(list[i]).chance > 0 && (list.size() == 1 || i + 1 < list.size())) drawable = true;
        if (list.empty()) c.bad(co.file, n, "", co.at(n).name.str() + " has no city");
        else if (!drawable) c.bad(co.file, n, "", co.at(n).name.str() + " has no city that a home draw can take (chance above 0, not its last city)");
        else continentsWithCities.insert(co.at(n).continent.str());
    }
    // Each of the six continents needs at least one country with a drawable city.
    for (const char* cont : {"E", "N", "S", "F", "A", "O"})
        if (!continentsWithCities.count(cont)) c.bad(co.file, 0, "continent", std::string("no country of continent ") + cont + " has a city");

    // Nation links: both ends exist; at most 100 per country; a country with
    // links has one that can be taken.
    const auto& nl = w.assnation;
    // Links counted per country, with each link counting for both of its ends.
    std::map<long, int> linkCount;
    std::map<long, bool> linkTakes;
    for (long n = 1; n <= nl.count(); ++n) {
        const auto& r = nl.at(n);
        c.ref(nl.file, n, "countryId", r.countryId, co.count(), false, "country.gam");
        c.ref(nl.file, n, "linkedCountryId", r.linkedCountryId, co.count(), false, "country.gam");
        // A link from a country to itself is reported, on top of the reference checks.
        if (r.countryId == r.linkedCountryId) c.bad(nl.file, n, "linkedCountryId", "links a country to itself");
        c.range(nl.file, n, "chance", r.chance, 0, 100);
        // A link of chance above 0 makes both of its countries takeable.
        for (long end : {static_cast<long>(r.countryId), static_cast<long>(r.linkedCountryId)}) {
            ++linkCount[end];
            if (r.chance > 0) linkTakes[end] = true;
        }
    }
    for (const auto& [id, count] : linkCount) {
        // Above 100 links for a country is reported once, for the whole file.
        if (count > 100) c.bad(nl.file, 0, "countryId", "country " + std::to_string(id) + " has " + std::to_string(count) + " links (at most 100)");
        // A country all of whose links have chance 0 is reported even when it has only one link.
        if (!linkTakes[id]) c.bad(nl.file, 0, "chance", "every link of country " + std::to_string(id) + " has chance 0: the draw never ends");
    }
}

// ---- name pools -----------------------------------------------------------

template <class R>
void checkNationalities(Checker& c, const Table<R>& t, long countries) {
    // Shared by forename.gam and surname.gam, which both hold a name and five nationality slots.
    for (long n = 1; n <= t.count(); ++n) {
        const auto& r = t.at(n);
        if (r.name.blank()) c.bad(t.file, n, "name", "blank");
        for (int k = 0; k < 5; ++k) {
            // Each slot may be 0; a filled one must name a country, and its chance must lie from 0
            // to 100.
            c.ref(t.file, n, "nationalityIds", r.nationalityIds[k], countries, true, "country.gam");
            c.range(t.file, n, "chances", r.chances[k], 0, 100);
        }
    }
}

// Checks the first-name and surname pools, then whether every country has names of each kind.
void checkNames(Checker& c, const World& w) {
    const long countries = w.country.count();
    const auto& fn = w.forename;
    const auto& sn = w.surname;
    checkNationalities(c, fn, countries);
    checkNationalities(c, sn, countries);
    // The draws take records 1 to count - 1; every country needs names of both
    // genders and a surname there.
    std::set<long> male, female, sur;
    for (long n = 1; n <= fn.count(); ++n) {
        const auto& r = fn.at(n);
        // The gender flag must be a proper Boolean before it picks which set the record feeds.
        c.boolean(fn.file, n, "isMale", r.isMale);
        // Slot 0 must be filled even though later slots may be empty.
        if (r.nationalityIds[0] == 0) c.bad(fn.file, n, "nationalityIds", "the first country is empty (new staff take it)");
        // The last first name is still checked above but adds no country to the sets.
        if (n == fn.count()) continue;
        for (Byte id : r.nationalityIds)
            if (id) (r.isMale ? male : female).insert(id);
    }
    // n < count leaves the last surname out in the same way.
    for (long n = 1; n < sn.count(); ++n)
        for (Byte id : sn.at(n).nationalityIds)
            if (id) sur.insert(id);
    // Every country must appear in all three sets; each gap is reported at record 0 of its pool.
    for (long n = 1; n <= countries; ++n) {
        const std::string who = w.country.at(n).name.str();
        if (!male.count(n)) c.bad(fn.file, 0, "nationalityIds", "no male first name suits " + who);
        if (!female.count(n)) c.bad(fn.file, 0, "nationalityIds", "no female first name suits " + who);
        if (!sur.count(n)) c.bad(sn.file, 0, "nationalityIds", "no surname suits " + who);
    }
}

// ---- jobs, styles, looks --------------------------------------------------

void checkStyles(Checker& c, const World& w) {
    // Checks jobs, styles with their home links and line-ups, then looks and their style links.
    const auto& jb = w.job;
    const auto& st = w.style;
    for (long n = 1; n <= jb.count(); ++n) {
        if (jb.at(n).name.blank()) c.bad(jb.file, n, "name", "blank");
        if (jb.at(n).title.blank()) c.bad(jb.file, n, "title", "blank");
        // Each job's prominence must lie from 1 to 5.
        c.range(jb.file, n, "prominence", jb.at(n).prominence, 1, 5);
    }
    // Job and style ids are Bytes, so more than 255 records of either is reported.
    if (jb.count() > 255) c.bad(jb.file, 0, "", "more than 255 jobs: job ids are Bytes");
    if (st.count() > 255) c.bad(st.file, 0, "", "more than 255 styles: style ids are Bytes");

    // The assstyle links of each style, in record order; that order decides which link counts as
    // the last.
    std::map<long, std::vector<long>> linksOf;
    for (long n = 1; n <= w.assstyle.count(); ++n) {
        const auto& r = w.assstyle.at(n);
        c.ref(w.assstyle.file, n, "styleId", r.styleId, st.count(), false, "style.gam");
        c.ref(w.assstyle.file, n, "countryId", r.countryId, w.country.count(), false, "country.gam");
        c.range(w.assstyle.file, n, "chance", r.chance, 0, 100);
        // Links whose style id is out of range are grouped as well, but only valid style numbers
        // are looked up later.
        linksOf[r.styleId].push_back(n);
    }
    // A country a home draw can give must have a city the city draw can take.
    std::map<long, std::vector<long>> citiesOf;
    // The same grouping of cities by country as in checkPlaces, rebuilt here from the city table.
    for (long n = 1; n <= w.city.count(); ++n) citiesOf[w.city.at(n).countryId].push_back(n);
    auto hasDrawableCity = [&](long country) {
        const auto& list = citiesOf[country];
        for (std::size_t i = 0; i < list.size(); ++i)
            if (w.city.at(list[i]).chance > 0 && (list.size() == 1 || i + 1 < list.size())) return true;
        return false;
    };

    std::map<std::string, long> names;
    // Set by the style loop and tested once it ends.
    bool legend = false, anyDrawable = false;
    for (long n = 1; n <= st.count(); ++n) {
        const auto& r = st.at(n);
        const std::string name = r.name.str();
        if (name.empty()) c.bad(st.file, n, "name", "blank");
        auto [it, fresh] = names.emplace(name, n);
        // Style names are unique; the first record to use a name keeps it.
        if (!fresh) c.bad(st.file, n, "name", "\"" + name + "\" is also style " + std::to_string(it->second));
        if (name == "Legend") legend = true;
        c.range(st.file, n, "careerLength", r.careerLength, 1, 50);
        // Five popularity values and eight stat bases, each from 0 to 100.
        for (int k = 0; k < 5; ++k) c.range(st.file, n, "popularity", r.popularity[k], 0, 100);
        c.range(st.file, n, "worldBonus", r.worldBonus, 0, 100);
        for (int k = 0; k < 8; ++k) c.range(st.file, n, "statBases", r.statBases[k], 0, 100);
        c.range(st.file, n, "bandValue", r.bandValue, 0, 100);
        c.range(st.file, n, "genValue2", r.genValue2, 0, 100);
        c.range(st.file, n, "genValue3", r.genValue3, 0, 2);
        // Both weights 0, or a sum above 255, is reported.
        if (r.singingWeight + r.dancingWeight == 0) c.bad(st.file, n, "singingWeight", "singing and dancing weights are both 0");
        if (r.singingWeight + r.dancingWeight > 255) c.bad(st.file, n, "dancingWeight", "singing and dancing weights add up past 255");
        // genValue1 must name a job; 0 is not accepted here.
        c.ref(st.file, n, "genValue1", r.genValue1, jb.count(), false, "job.gam");
        c.ref(st.file, n, "parentStyleId", r.parentStyleId, st.count(), true, "style.gam");
        // Member counts: minimum at least 1, upper reference not below the usual
        // count, and no count beyond the seven line-up positions.
        if (r.memberCounts[1] < 1 || r.memberCounts[2] < 1) c.bad(st.file, n, "memberCounts", "the usual and least counts must be at least 1");
        if (r.memberCounts[0] < r.memberCounts[1]) c.bad(st.file, n, "memberCounts", "the upper reference is below the usual count");
        // The lowest and highest line-up a band of this style can be given.
        const auto [lo, hi] = memberCountRange(r);
        if (hi > 7) c.bad(st.file, n, "memberCounts", "a band may get " + std::to_string(hi) + " members; there are 7 line-up positions");
        bool anyJob = false;
        // Each of the seven entries names a job of job.gam or is 0.
        for (int k = 0; k < 7; ++k) {
            c.ref(st.file, n, "jobChances", r.jobChances[k], jb.count(), true, "job.gam");
            // An empty entry is reported only inside the largest line-up: with hi 4, positions 1
            // to 4 need a job while 5 to 7 may stay empty; a style whose largest line-up is 1 may
            // have empty positions.
            if (r.jobChances[k]) anyJob = true;
            else if (k < hi && hi > 1 && lo <= hi)
                c.bad(st.file, n, "jobChances", "line-up position " + std::to_string(k + 1) + " has no job but a band may have " + std::to_string(hi) + " members");
        }
        // With all seven entries 0 the style is reported whatever its member counts.
        if (!anyJob) c.bad(st.file, n, "jobChances", "no line-up position has a job (a free artist's job draw never ends)");
        // Parent chain without a cycle.
        std::set<long> seen{n};
        // The walk stops at 0 or at an id out of range; the bad id was already reported by ref
        // above.
        for (long p = r.parentStyleId; p != 0 && st.valid(p); p = st.at(p).parentStyleId) {
            if (!seen.insert(p).second) {
                c.bad(st.file, n, "parentStyleId", "the parent chain runs in a circle");
                break;
            }
        }
        // A style the band generator can draw needs a home it can draw.
        const auto& links = linksOf[n];
        // More than 101 home links for one style is reported.
        if (links.size() > 101) c.bad(st.file, n, "", "more than 101 home countries in assstyle.gam");
        // Drawable styles are records 1 to count - 1 other than "Legend"; only those need a home.
        const bool drawable = n < st.count() && name != "Legend";
        if (drawable) {
            anyDrawable = true;
            bool home = false;
            for (std::size_t i = 0; i < links.size(); ++i) {
                const auto& l = w.assstyle.at(links[i]);
                // Links of chance 0 are skipped, and so is the last of several links: with chances
                // 30 and 70 only the first counts, while a single link counts alone.
                if (l.chance == 0 || (links.size() > 1 && i + 1 == links.size())) continue;
                // The link's country must also have a drawable city before the style counts as
                // having a home.
                if (hasDrawableCity(l.countryId)) home = true;
            }
            if (!home) c.bad(st.file, n, "", name + " has no home country a new band can get (assstyle.gam: chance above 0, not the style's last link, a country with a city)");
        }
    }
    if (!legend) c.bad(st.file, 0, "name", "no style is named \"Legend\"");
    if (!anyDrawable) c.bad(st.file, 0, "", "no style can be drawn for a new band (records 1 to count - 1, not \"Legend\")");

    // Looks.
    const auto& lk = w.look;
    // Look ids are Bytes, so more than 255 looks is reported.
    if (lk.count() > 255) c.bad(lk.file, 0, "", "more than 255 looks: look ids are Bytes");
    // Indexed by profile[8], which may be 0, 1 or 2.
    bool fits[3] = {false, false, false};
    for (long n = 1; n <= lk.count(); ++n) {
        const auto& p = lk.at(n).profile;
        if (lk.at(n).name.blank()) c.bad(lk.file, n, "name", "blank");
        // profile[8] must be 0, 1 or 2.
        c.range(lk.file, n, "profile", p[8], 0, 2);
        // Each of the five lo/hi pairs must have its low end at or below its high end.
        for (auto [a, b] : {std::pair{1, 2}, std::pair{4, 5}, std::pair{6, 7}, std::pair{10, 11}, std::pair{12, 13}})
            if (p[a] > p[b]) c.bad(lk.file, n, "profile", "range " + std::to_string(a) + "-" + std::to_string(b) + " runs backwards");
        // The p[8] <= 2 test keeps an out-of-range value from indexing past fits.
        if (worstLookScore(lk.at(n)) > 0 && p[8] <= 2) fits[p[8]] = true;
    }
    // A look of profile[8] 0 covers both genders, so one such look satisfies both tests.
    if (!(fits[0] || fits[1])) c.bad(lk.file, 0, "profile", "no look of gender 0 or 1 scores above 0 for every male artist");
    if (!(fits[0] || fits[2])) c.bad(lk.file, 0, "profile", "no look of gender 0 or 2 scores above 0 for every female artist");
    // The look and style ids of every link, to find a pair linked twice.
    std::set<std::pair<int, int>> pairs;
    for (long n = 1; n <= w.asslook.count(); ++n) {
        const auto& r = w.asslook.at(n);
        c.ref(w.asslook.file, n, "lookId", r.lookId, lk.count(), false, "look.gam");
        c.ref(w.asslook.file, n, "styleId", r.styleId, st.count(), false, "style.gam");
        // The second and every later link of a pair is reported.
        if (!pairs.insert({r.lookId, r.styleId}).second) c.bad(w.asslook.file, n, "styleId", "the look and style are already linked (only the first link counts)");
    }
}


// Whole number nearest to x, halves to the even neighbour (the game's CLng).
long nearestEven(double x) {
    // nearbyint rounds in the current rounding mode, by default to nearest with halves to even:
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long>(std::nearbyint(x));
}

// Attendance estimate of a festival of the given status, before the gig
// day's spread and the venue's cap.
long festivalAttendance(int status) {
    // The status, five times the status and 2 are passed as they stand: status 40 passes 40, 200
    // and 2.
    return attendanceEstimate(static_cast<Byte>(status), static_cast<Integer>(5 * status), 2);
}

// The date of gig k of a festival's edition in a year (gigs follow each other).
Date festivalGigDate(const FestivalRecord& r, int year, int k) {
    // Starts at the not-set date so the first gig is never pushed on.
    Date previous = notSetDate();
    Date d;
    for (int i = 0; i <= k; ++i) {
        // A gig's week counts from 1 January: week 10 starts the search 70 days in.
        d = addDays(dateSerial(year, 1, 1), 7 * r.gigWeeks[i]);
        int diff = r.gigWeekdays[i] - weekday(d);
        // It then moves forward to the gig's weekday: target weekday 2 on a day of weekday 5 gives
        // -3, plus 7, so 4 days on.
        if (diff < 0) diff += 7;
        d = addDays(d, diff);
        // A gig that would fall before the previous one is moved one week later.
        if (d < previous) d = addDays(d, 7);
        previous = d;
    }
    // Every earlier gig is worked out first because each date depends on the one before.
    return d;
}

// Years over which the yearly calendars are tried: every weekday pattern.
constexpr int kFirstYear = 2005, kLastYear = 2032;


// The tokens news templates may use; any other "<...>" piece vanishes from the
// text, and a "<" without a closing ">" swallows the rest of it.
std::string badToken(const std::string& text) {
    // The accepted tokens, matched whole including the angle brackets.
    static const std::set<std::string> kTokens{
        "<aa1>",  "<aa2>",  "<ab1>",  "<ab2>",   "<abn1>",  "<abn2>", "<abr1>", "<abr2>", "<ac1>",  "<ac2>",  "<acn>",
        "<acv>",  "<afn1>", "<afn2>", "<ahh1>",  "<ahh2>",  "<ahha1>", "<ahha2>", "<ahs1>", "<ahs2>", "<aj1>",  "<aj2>",
        "<al1>",  "<al2>",  "<an1>",  "<an2>",   "<ap1>",   "<ap2>",  "<as1>",  "<as2>",  "<asn1>", "<asn2>", "<ast1>",
        "<ast2>", "<baa>",  "<biw>",  "<bl>",    "<bmo>",   "<bmu>",  "<bn>",   "<phs>",  "<pl>",   "<pn>"};
    // Each '<' starts a candidate up to the next '>'. "Hello <bn>!" passes and "<xyz>" returns
    // "<xyz>"; "<a<bn>" yields "<a<bn>" as one candidate, which is not in the set. Only the first
    // bad piece is returned.
    for (std::size_t i = text.find('<'); i != std::string::npos; i = text.find('<', i + 1)) {
        const auto close = text.find('>', i);
        // An opening '<' with no '>' after it returns the rest of the text, marked as never
        // closed.
        if (close == std::string::npos) return text.substr(i) + " (never closed)";
        const std::string token = text.substr(i, close - i + 1);
        if (!kTokens.count(token)) return token;
    }
    // The empty result means every "<...>" piece is a known token.
    return "";
}

void tokens(Checker& c, const std::string& file, long n, const std::string& field, const std::string& text) {
    const std::string bad = badToken(text);
    // One violation at most per field, naming the first bad piece.
    if (!bad.empty()) c.bad(file, n, field, bad + " is not a news token");
}

// ---- content: venues, pools, labels, staff, acts, discs, businesses, media,
// festivals, events, awards, facts, preferences ----------------------------

// Territory of a country: 0 UK, 1 North America, 2 Europe, 3 Oceania, 4 Other.
int territoryOf(const World& w, long countryId) {
    // -1 for a country id out of range; callers skip that.
    if (!w.country.valid(countryId)) return -1;
    const auto& c = w.country.at(countryId);
    // The territory comes from the country's continent code together with its name.
    return territoryOfCountry(c.continent.str(), c.name.str());
}

// Shared by newband.gam, newsong.gam and newalbum.gam: each record has a style id and a title or
// name.
template <class R>
void checkTitlePool(Checker& c, const World& w, const Table<R>& t, const std::string& what) {
    // With fewer than two records the other checks are skipped, since the last record is not
    // drawn.
    if (t.count() < 2) {
        c.bad(t.file, 0, "", "the " + what + " pool needs at least two records (its last is never drawn)");
        return;
    }
    std::set<long> styled;
    for (long n = 1; n <= t.count(); ++n) {
        const auto& r = t.at(n);
        c.ref(t.file, n, "styleId", r.styleId, w.style.count(), false, "style.gam");
        // Chosen while compiling: a record kind with a title field is checked for a blank title,
        // any other for a blank name.
        if constexpr (requires { r.title; }) {
            if (r.title.blank()) c.bad(t.file, n, "title", "blank");
        } else {
            if (r.name.blank()) c.bad(t.file, n, "name", "blank");
        }
        if constexpr (requires { r.timesUsed; })
            if (r.timesUsed != 0) c.bad(t.file, n, "timesUsed", "a shipped title is unused (0)");
        // The last record is checked but gives no style its entry.
        if (n < t.count()) styled.insert(r.styleId);
    }
    // Every drawable style (1 to count - 1, not "Legend") needs at least one entry in the pool.
    for (long s = 1; s < w.style.count(); ++s)
        if (w.style.at(s).name.str() != "Legend" && !styled.count(s))
            c.bad(t.file, 0, "styleId", "no " + what + " for style " + w.style.at(s).name.str());
}

// The first day of every game: shipped ages and signings are measured against it.
Date gameStart() { return dateSerial(kStartYear, kStartMonth, kStartDay); }

// Whether a job belongs to a style: one of its line-up positions or its solo job.
bool jobOfStyle(const StyleRecord& s, Byte job) {
    // Job 0 belongs to no style; otherwise the job must be the style's genValue1 or one of its
    // seven line-up entries.
    return job != 0 && (job == s.genValue1 || std::find(s.jobChances.begin(), s.jobChances.end(), job) != s.jobChances.end());
}

// The shipped world's acts (artist.gam and band.gam) or the cheat bands'
// (ca.gam and cb.gam): the cheat bands are signed to the player at the
// unlock, so their contract is checked as a signed band's.
enum class ActFiles { World, Cheat };

// An act picture that must exist among the drawn pictures (when they are
// drawn: a build without the picture maker has none to look at).
void actPicture(Checker& c, const std::string& file, long n, const std::string& name) {
    c.bareName(file, n, "picture", name);
    // An empty name, "none.jpg" or a name that is not bare gets no file check.
    if (name.empty() || name == "none.jpg" || !isBareFileName(name)) return;
    // The pictures folder lies beside the data folder: its parent, then images/bandsnartists.
    const fs::path folder = c.dir.parent_path() / "images" / "bandsnartists";
    std::error_code ec;
    // A missing picture is reported only when that folder exists.
    if (fs::is_directory(folder, ec) && !fs::exists(folder / name, ec))
        c.bad(file, n, "picture", "\"" + name + "\" is not among the act pictures");
}

// Shared by the world's artists and the cheat artists; b is the band table that their band ids
// refer to.
void checkArtists(Checker& c, const World& w, const Table<ArtistRecord>& a, const Table<BandRecord>& b, ActFiles kind) {
    // Ages are measured on the game's first day.
    const Date start = gameStart();
    for (long n = 1; n <= a.count(); ++n) {
        const auto& r = a.at(n);
        const auto& f = a.file;
        // One name part is enough; both blank is reported.
        if (r.forename.blank() && r.surname.blank()) c.bad(f, n, "forename", "the artist has no name");
        c.boolean(f, n, "retired", r.retired);
        c.boolean(f, n, "isMale", r.isMale);
        c.boolean(f, n, "imageChangeAllowed", r.imageChangeAllowed);
        c.ref(f, n, "jobId", r.jobId, w.job.count(), false, "job.gam");
        c.ref(f, n, "styleId", r.styleId, w.style.count(), false, "style.gam");
        c.ref(f, n, "birthCountryId", r.birthCountryId, w.country.count(), false, "country.gam");
        c.ref(f, n, "birthCityId", r.birthCityId, w.city.count(), true, "city.gam");
        c.ref(f, n, "lookId", r.lookId, w.look.count(), false, "look.gam");
        // The band id may be 0, and otherwise must name a record of the matching band table.
        c.ref(f, n, "bandId", r.bandId, b.count(), true, b.file);
        c.range(f, n, "energy", r.energy, 0, 100);
        // Each listed stat must lie from 0 to 100.
        for (const auto& [field, v] : {std::pair{"ability", r.ability}, {"hiddenStat1", r.hiddenStat1}, {"hiddenStat2", r.hiddenStat2},
                                       {"hiddenStat3", r.hiddenStat3}, {"charisma", r.charisma}, {"controversy", r.controversy},
                                       {"flair", r.flair}, {"dancing", r.dancing}, {"visual", r.visual}, {"live", r.live},
                                       {"professionalism", r.professionalism}, {"fame", r.fame}, {"attitude", r.attitude},
                                       {"angst", r.angst}, {"lookMatch", r.lookMatch}, {"songwriter", r.songwriter},
                                       {"songwritingSkill", r.songwritingSkill}, {"songValue", r.songValue},
                                       {"creativity", r.creativity}, {"morale", r.morale}, {"royaltyShare", r.royaltyShare}})
            c.range(f, n, field, v, 0, 100);
        // Each reputation value must lie from 0 to 100.
        for (Byte p : r.reputation) c.range(f, n, "reputation", p, 0, 100);
        // A songwriter (above 0) needs a skill above 0.
        if (r.songwriter > 0 && r.songwritingSkill == 0)
            c.bad(f, n, "songwritingSkill", "a songwriter with skill 0 never writes (the band's songwriting waits forever)");
        // Every event flag must be raw 0; one violation is given for each set flag.
        for (const auto& flag : r.eventFlags)
            if (flag.raw != 0) c.bad(f, n, "eventFlags", "shipped artists start with every event flag clear");
        actPicture(c, f, n, r.picture.str());
        // The new game keeps a date of birth and takes the age from it: the
        // two must agree on the first day, and every birthday must be spread
        // over the year rather than left to fall on 1 January.
        if (!isDateSet(r.birthDate)) {
            // The unset date counts as no date of birth.
            c.bad(f, n, "birthDate", "no date of birth (1 January 1900)");
        } else if (ageOn(r.birthDate, start) != r.age) {
            // For example a stored age of 25 with a birth date that makes the artist 24 on the
            // first day is reported.
            c.bad(f, n, "birthDate", formatDate(r.birthDate, "yyyy-mm-dd") + " makes the artist " +
                                         std::to_string(ageOn(r.birthDate, start)) + " on the first day, not " + std::to_string(r.age));
        }
        if (w.look.valid(r.lookId)) {
            // profile[8] 0 suits either gender; otherwise 1 must be a male artist and 2 a female
            // one.
            const Byte gender = w.look.at(r.lookId).profile[8];
            if (gender != 0 && gender != (r.isMale ? 1 : 2))
                c.bad(f, n, "lookId", "look " + std::to_string(r.lookId) + " is for the other gender");
        }
        // Checked only when both style and job ids are in range, so a bad id is reported just
        // once.
        if (w.style.valid(r.styleId) && w.job.valid(r.jobId) && !jobOfStyle(w.style.at(r.styleId), r.jobId))
            c.bad(f, n, "jobId", "job " + std::to_string(r.jobId) + " is neither in the line-up of " +
                                     w.style.at(r.styleId).name.str() + " nor its solo job (replacements are sought by style and job)");
        // The artist must be listed among the band's first memberCount slots, capped at the array
        // size, and share its style.
        if (r.bandId > 0 && b.valid(r.bandId)) {
            const auto& band = b.at(r.bandId);
            bool member = false;
            for (int k = 0; k < band.memberCount && k < BandRecord::kMaxMembers; ++k)
                if (band.memberIds[k] == n) member = true;
            if (!member) c.bad(f, n, "bandId", "band " + std::to_string(r.bandId) + " does not list the artist as a member");
            if (band.styleId != r.styleId)
                c.bad(f, n, "styleId", "the artist's band " + std::to_string(r.bandId) + " plays another style");
        }
    }
    // Replacements for members who leave come from the free artists: some of
    // every style a band can be drawn in.
    if (kind != ActFiles::World) return;
    // Once the artist file reaches its id limit, a new band is formed from
    // the free artists of its style: every style holds enough for its largest
    // line-up.
    std::map<long, long> freeOfStyle;
    // Free artists per style: in no band and not retired.
    for (long n = 1; n <= a.count(); ++n)
        if (a.at(n).bandId == 0 && !a.at(n).retired) ++freeOfStyle[a.at(n).styleId];
    // Only drawable styles (1 to count - 1, not "Legend") need free artists.
    for (long s = 1; s < w.style.count(); ++s) {
        const StyleRecord& st = w.style.at(s);
        if (st.name.str() == "Legend") continue;
        // count() keeps the map from growing for a style that has no free artist.
        const long free = freeOfStyle.count(s) ? freeOfStyle[s] : 0;
        // None at all and too few are two separate messages; with a largest line-up of 4 and 3
        // free artists the second is given.
        if (free == 0)
            c.bad(a.file, 0, "styleId", "no free artist (in no band, not retired) of style " + st.name.str() +
                                            ": a member who leaves cannot be replaced");
        else if (free < memberCountRange(st).second)
            c.bad(a.file, 0, "styleId", std::to_string(free) + " free artists of style " + st.name.str() + ", fewer than its largest line-up of " +
                                            std::to_string(memberCountRange(st).second) + ": at the artist id limit no such band could be formed");
    }
}

// What an unsigned band asks is what its fame gives (the new game only
// rounds it): equal advances of at least 60,000, a royalty of 9 to 25, and
// one album, 18 months and three further options.
void unsignedTerms(Checker& c, const std::string& f, long n, const BandRecord& r) {
    // The initial and subsequent advances must be equal.
    if (r.askedInitialAdvance != r.askedSubsequentAdvance)
        c.bad(f, n, "askedSubsequentAdvance", "an unsigned band asks the same advance for every option");
    // fromUnits builds the amount from whole currency units.
    if (r.askedInitialAdvance < Currency::fromUnits(60000))
        c.bad(f, n, "askedInitialAdvance", "an unsigned band asks at least 60,000 (offers are scored against it)");
    if (r.contractAdvance != r.askedInitialAdvance)
        c.bad(f, n, "contractAdvance", "an unsigned band's deal advance is the advance it asks");
    // The royalty must lie from 9 to 25.
    c.range(f, n, "royalty", r.royalty, 9, 25);
    if (r.initialOptionAlbums != 1) c.bad(f, n, "initialOptionAlbums", "an unsigned band asks one album in the initial option");
    if (r.optionMonths != 18) c.bad(f, n, "optionMonths", "an unsigned band asks 18 months for an option");
    if (r.furtherOptions != 3) c.bad(f, n, "furtherOptions", "an unsigned band asks three further options");
}

// A signed band holds the terms it agreed: a signing before the game, the
// deal's advance paid for each option, and an option countdown only while
// the first album is owed, long enough that no deal is warned or breached in
// the first months.
void signedTerms(Checker& c, const std::string& f, long n, const BandRecord& r) {
    // An unset date and a date after the first day are separate messages; one on the first day is
    // accepted.
    if (!isDateSet(r.signingDate)) c.bad(f, n, "signingDate", "a signed band has a signing date");
    else if (r.signingDate > gameStart()) c.bad(f, n, "signingDate", "the signing lies after the first day of the game");
    // A Currency{} is zero, so both advances must be above 0.
    if (r.askedInitialAdvance <= Currency{} || r.askedSubsequentAdvance <= Currency{})
        c.bad(f, n, "askedInitialAdvance", "a deal's advances are above 0 (offers are scored against them)");
    if (r.contractAdvance != r.askedInitialAdvance) c.bad(f, n, "contractAdvance", "the deal's advance is the agreed initial advance");
    if (r.initialOptionAlbums != 1) c.bad(f, n, "initialOptionAlbums", "a deal holds one album in the initial option");
    // Royalty 5 to 30 and further options 1 to 5.
    c.range(f, n, "royalty", r.royalty, 5, 30);
    c.range(f, n, "furtherOptions", r.furtherOptions, 1, 5);
    if (r.optionMonths != 12 && r.optionMonths != 18) c.bad(f, n, "optionMonths", std::to_string(r.optionMonths) + " is neither 12 nor 18");
    // The albums owed lie from 1 to one more than the further options: further options 3 allows 1
    // to 4.
    c.range(f, n, "albumsOwed", r.albumsOwed, 1, r.furtherOptions + 1);
    // 100 means no countdown. Any other value needs the first album still owed (albums owed equal
    // to further options + 1) and must lie from 7 to the option's months: 6 with an 18-month
    // option is reported.
    if (r.optionMonthsLeft != 100) {
        if (r.albumsOwed != r.furtherOptions + 1)
            c.bad(f, n, "optionMonthsLeft", "the countdown runs only while the first album is owed (100 = none)");
        else if (r.optionMonthsLeft < 7 || r.optionMonthsLeft > r.optionMonths)
            c.bad(f, n, "optionMonthsLeft", std::to_string(r.optionMonthsLeft) + " is outside 7 to the option's " +
                                                std::to_string(r.optionMonths) + " months (or 100 = none)");
    }
}

// Shared by the world's bands and the cheat bands; a holds the artists that member ids refer to.
void checkBands(Checker& c, const World& w, const Table<BandRecord>& b, const Table<ArtistRecord>& a, ActFiles kind) {
    // Names of bands at work only; a retired band may share one.
    std::map<std::string, long> names;
    // The first band at work to list each artist.
    std::map<long, long> bandOf;  // artist -> the active band listing it
    for (long n = 1; n <= b.count(); ++n) {
        const auto& r = b.at(n);
        const auto& f = b.file;
        if (r.name.blank()) c.bad(f, n, "name", "blank");
        c.ref(f, n, "styleId", r.styleId, w.style.count(), false, "style.gam");
        c.ref(f, n, "labelId", r.labelId, w.label.count(), true, "label.gam");
        c.boolean(f, n, "homeIsCountry", r.homeIsCountry);
        c.boolean(f, n, "retired", r.retired);
        // homeIsCountry decides whether homeId refers to a country or a city; 0 is accepted either
        // way.
        if (r.homeIsCountry) c.ref(f, n, "homeId", r.homeId, w.country.count(), true, "country.gam");
        else c.ref(f, n, "homeId", r.homeId, w.city.count(), true, "city.gam");
        // One to seven members, each listed once; the slots past them empty.
        // A band at work is its members' band; a retired one has let them go.
        c.range(f, n, "memberCount", r.memberCount, 1, 7);
        // The highest fame among the listed members that exist.
        Byte fame = 0;
        std::set<long> listed;
        for (int k = 0; k < BandRecord::kMaxMembers; ++k) {
            const long id = r.memberIds[k];
            // Slots past memberCount must be 0 and are not looked at further.
            if (k >= r.memberCount) {
                if (id != 0) c.bad(f, n, "memberIds", "slot " + std::to_string(k) + " lies past the members and must be 0");
                continue;
            }
            // A 0 inside the member count is reported, since this reference is not optional.
            c.ref(f, n, "memberIds", id, a.count(), false, a.file);
            if (!listed.insert(id).second) c.bad(f, n, "memberIds", "artist " + std::to_string(id) + " is listed twice");
            if (!a.valid(id)) continue;
            // Fame is taken from every valid member, also those of a retired band.
            fame = std::max(fame, a.at(id).fame);
            // A retired band's members may belong elsewhere, so the back-link and uniqueness
            // checks are skipped.
            if (r.retired) continue;
            if (a.at(id).bandId != n)
                c.bad(f, n, "memberIds", "member " + std::to_string(id) + " belongs to band " + std::to_string(a.at(id).bandId));
            // An artist listed by two bands at work is reported on the second band.
            auto [it, fresh] = bandOf.emplace(id, n);
            if (!fresh && it->second != n)
                c.bad(f, n, "memberIds", "artist " + std::to_string(id) + " is also a member of band " + std::to_string(it->second));
        }
        // A band without professionalism records nothing and books a session every day.
        if (r.professionalism < 1) c.bad(f, n, "professionalism", "0: its recordings would never end");
        // With no valid member the band's fame must be 0.
        if (r.fame != fame) c.bad(f, n, "fame", std::to_string(r.fame) + " where the members' highest fame is " + std::to_string(fame));
        for (Byte p : r.reputation) c.range(f, n, "reputation", p, 0, 100);
        // Every list of bands keeps a band whose advances a contract can hold.
        for (const auto& [field, advance] : {std::pair{"askedInitialAdvance", r.askedInitialAdvance},
                                             std::pair{"askedSubsequentAdvance", r.askedSubsequentAdvance},
                                             std::pair{"contractAdvance", r.contractAdvance}})
            if (advance > Currency::fromUnits(kMostContractAdvance))
                c.bad(f, n, field, "above " + std::to_string(kMostContractAdvance) + ", the most a contract holds");
        // A band at work must have the unset retirement date.
        if (!r.retired && isDateSet(r.retirementDate)) c.bad(f, n, "retirementDate", "a band at work starts with no retirement planned (1 January 1900)");
        if (r.retired && r.labelId != 0) c.bad(f, n, "labelId", "a retired band belongs to no label");
        // An unsigned band at work must have fewer than 10 months unsigned.
        if (!r.retired && r.labelId == 0 && r.monthsUnsigned >= 10) c.bad(f, n, "monthsUnsigned", "an unsigned band splits when this reaches 10");
        // The material budget must lie from 0 to 4.
        c.range(f, n, "materialBudget", r.materialBudget, 0, 4);
        // Recording (2) and waiting for release (3) are work on a disc of the band.
        if (r.albumState > 1) {
            const bool disc = r.albumState <= 3 && w.disc.valid(r.albumProgress) && w.disc.at(r.albumProgress).bandId == n && kind == ActFiles::World;
            if (!disc) c.bad(f, n, "albumState", std::to_string(r.albumState) + " needs albumProgress to name a disc of the band (0 or 1 otherwise)");
        }
        // Cheat bands ship with label 0 but are held to a signed band's terms.
        if (kind == ActFiles::Cheat) {
            if (r.labelId != 0) c.bad(f, n, "labelId", "a cheat band is signed to the player's label when it is unlocked (0 here)");
            signedTerms(c, f, n, r);
        } else if (r.labelId > 0) {
            signedTerms(c, f, n, r);
        } else {
            if (r.optionMonthsLeft != 100) c.bad(f, n, "optionMonthsLeft", "only a signed band has an option running (100 = none)");
            unsignedTerms(c, f, n, r);
        }
        actPicture(c, f, n, r.picture.str());
        // Only bands at work need unique names.
        if (!r.retired) {
            auto [it, fresh] = names.emplace(r.name.str(), n);
            if (!fresh) c.bad(f, n, "name", "\"" + r.name.str() + "\" is also band " + std::to_string(it->second));
        }
    }
}

// Whether a band of the label's style, or of a drawable style below it, can
// fall within the label's controversy range: a band's controversy is its
// most controversial member's, each drawn within a tenth of the style's base.
bool signsOwnStyle(const World& w, const LabelRecord& label) {
    // Only drawable styles are tried: 1 to count - 1, not "Legend".
    for (long s = 1; s < w.style.count(); ++s) {
        if (w.style.at(s).name.str() == "Legend") continue;
        bool below = false;
        std::set<long> seen;
        // Walks from style s up through its parents, stopping at 0, at an id out of range or at a
        // repeat, to see whether the label's style is s or one of its ancestors.
        for (long p = s; p != 0 && w.style.valid(p) && seen.insert(p).second; p = w.style.at(p).parentStyleId)
            if (p == label.styleId) below = true;
        if (!below) continue;
        // statBases[1] is the base that the controversy spread is measured around.
        const int base = w.style.at(s).statBases[1];
        // A tenth of the base on either side, in integer division: base 45 gives 41 to 49, so a
        // label range of 40 to 60 passes while 30 to 40 fails unless another style fits.
        if (base - base / 10 <= label.controversyMax && base + base / 10 >= label.controversyMin) return true;
    }
    return false;
}

// ---- the starting catalogue ------------------------------------------------

// A disc cover that must exist among the drawn covers (when they are drawn).
void coverPicture(Checker& c, const std::string& file, long n, const std::string& name) {
    // A blank cover is reported and nothing else is checked.
    if (name.empty()) {
        // A blank cover on the last disc reads as a single still being made.
        c.bad(file, n, "picture", "blank: every shipped disc needs a drawn cover");
        return;
    }
    // A cover name that is not bare is reported by bareName and gets no file check.
    c.bareName(file, n, "picture", name);
    if (!isBareFileName(name)) return;
    // Disc covers lie beside the data folder, in images/discs; they are checked only when that
    // folder exists.
    const fs::path folder = c.dir.parent_path() / "images" / "discs";
    std::error_code ec;
    if (fs::is_directory(folder, ec) && !fs::exists(folder / name, ec))
        c.bad(file, n, "picture", "\"" + name + "\" is not among the disc covers");
}

// Class of an album chart peak: 0 number one, 1 top 10, 2 top 20, 3 top 40;
// -1 outside the top 40 or never charted.
int peakClass(int peak) {
    // Peak 1 gives 0, 7 gives 1, 15 gives 2, 33 gives 3; 0 or 41 gives -1.
    if (peak < 1 || peak > 40) return -1;
    return peak == 1 ? 0 : peak <= 10 ? 1 : peak <= 20 ? 2 : 3;
}

// The shipped discs and songs: what a new game charts, schedules, sells and
// links, and the chart counts that follow from the peaks.
void checkCatalogue(Checker& c, const World& w) {
    const auto& dt = w.disc;
    const auto& st = w.song;
    const auto& bd = w.band;
    const auto& lb = w.label;
    // The game's first day, the same day gameStart builds.
    const Date start = dateSerial(kStartYear, kStartMonth, kStartDay);
    // A release still to come must be at least seven days after the start.
    const Date firstFuture = addDays(start, 7);
    // An unsigned band's album must not be released in the two months before the start.
    const Date recentAlbums = addMonths(start, -2);
    // The most discs released before the start that one chart may hold.
    constexpr long kMaxPastPerChart = 300;
    // Disc ids are Integers, so 32,767 or more discs is reported.
    if (dt.count() >= 32767) c.bad(dt.file, 0, "", "32,767 discs or more: disc ids are Integers");

    // Indexed by song number, with slot 0 unused; albumOf holds the album a song is on, onDisc
    // whether any disc has it.
    std::vector<long> albumOf(static_cast<std::size_t>(st.count() + 1), 0);
    std::vector<bool> onDisc(static_cast<std::size_t>(st.count() + 1), false);
    // Sixteen counts per band or label, at index chart + 4 * peak class: chart 2 in class 1 is
    // index 6.
    std::map<long, std::array<int, 16>> bandCounts, labelCounts;
    // Ten charts, at index disc type * 5 + territory: a single (1) in territory 3 counts in chart
    // 8.
    std::array<long, 10> pastPerChart{};
    for (long n = 1; n <= dt.count(); ++n) {
        const auto& r = dt.at(n);
        const auto& f = dt.file;
        if (r.title.blank()) c.bad(f, n, "title", "blank");
        c.ref(f, n, "bandId", r.bandId, bd.count(), false, "band.gam");
        c.ref(f, n, "labelId", r.labelId, lb.count(), false, "label.gam");
        c.range(f, n, "discType", r.discType, 0, 1);
        c.ref(f, n, "studioId", r.studioId, w.business.count(), true, "business.gam");
        coverPicture(c, f, n, r.picture.str());
        // An album needs 10 to 15 tracks and a single exactly 3.
        if (r.discType == 0 && (r.trackCount < 10 || r.trackCount > 15))
            c.bad(f, n, "trackCount", std::to_string(r.trackCount) + ": an album has 10 to 15 tracks");
        if (r.discType == 1 && r.trackCount != 3)
            c.bad(f, n, "trackCount", std::to_string(r.trackCount) + ": a single has 3 tracks");
        // Capped at the array size, so a trackCount that is too high does not read past it.
        for (int k = 0; k < r.trackCount && k < DiscRecord::kMaxTracks; ++k) {
            const long s = r.songIds[static_cast<std::size_t>(k)];
            c.ref(f, n, "songIds", s, st.count(), false, "song.gam");
            if (!st.valid(s)) continue;
            onDisc[static_cast<std::size_t>(s)] = true;
            // A song on several albums keeps the last album that lists it.
            if (r.discType == 0) albumOf[static_cast<std::size_t>(s)] = n;
            // Every track must be a song of the disc's own band.
            if (st.at(s).bandId != r.bandId)
                c.bad(f, n, "songIds", "song " + std::to_string(s) + " is not a song of the disc's band");
        }
        const bool bandOk = bd.valid(r.bandId);
        // Five territories, each checked on its own.
        for (std::size_t t = 0; t < 5; ++t) {
            const Date d = r.releaseDates[t];
            const std::string where = " in territory " + std::to_string(t);
            // Not released means the unset date or serial 0, with no sales of any kind.
            if (!isDateSet(d)) {
                if (d.serial != notSetDate().serial && d.serial != 0)
                    c.bad(f, n, "releaseDates", "not released" + where + " but not dated 1 January 1900");
                if (r.totalSales[t] != 0 || r.weeklySales[t] != 0 || r.yearSales[t] != 0)
                    c.bad(f, n, "totalSales", "sales" + where + " where the disc is not released");
                continue;
            }
            // Only the day is compared, so any time on the start day counts.
            if (dateOnly(d).serial == start.serial) {
                c.bad(f, n, "releaseDates", "released" + where + " on the start date: neither charted nor scheduled");
                continue;
            }
            // A release before the start needs total and weekly sales, and the year's sales may
            // not exceed the total.
            if (d.serial < start.serial) {
                if (r.discType <= 1) ++pastPerChart[static_cast<std::size_t>(r.discType) * 5 + t];  // another type is reported above
                if (r.totalSales[t] <= 0 || r.weeklySales[t] <= 0)
                    c.bad(f, n, "totalSales", "released" + where + " without total and weekly sales");
                if (r.yearSales[t] > r.totalSales[t])
                    c.bad(f, n, "yearSales", "the year's sales" + where + " exceed the total");
                if (r.discType == 0 && bandOk && bd.at(r.bandId).labelId == 0 && d.serial > recentAlbums.serial)
                    c.bad(f, n, "releaseDates", "an unsigned band's album released" + where + " in the two months before the start");
            } else {
                // A release still to come must be at least seven days away, carry its band's
                // current label and show no sales yet.
                if (d.serial < firstFuture.serial)
                    c.bad(f, n, "releaseDates", "due" + where + " less than seven days after the start");
                if (bandOk && bd.at(r.bandId).labelId != r.labelId)
                    c.bad(f, n, "labelId", "a disc still to come belongs to its band's label");
                if (r.totalSales[t] != 0 || r.weeklySales[t] != 0 || r.yearSales[t] != 0)
                    c.bad(f, n, "totalSales", "sales" + where + " before the release");
            }
        }
        // Only albums add to the chart peak counts.
        if (r.discType != 0) continue;
        // Four peak positions, one for each chart.
        for (std::size_t ch = 0; ch < 4; ++ch) {
            const int k = peakClass(r.peakPosition[ch]);
            if (k < 0) continue;
            ++bandCounts[r.bandId][ch + 4 * static_cast<std::size_t>(k)];
            ++labelCounts[r.labelId][ch + 4 * static_cast<std::size_t>(k)];
        }
    }
    for (std::size_t ch = 0; ch < pastPerChart.size(); ++ch)
        if (pastPerChart[ch] > kMaxPastPerChart)
            c.bad(dt.file, 0, "releaseDates", "chart " + std::to_string(ch) + " holds " + std::to_string(pastPerChart[ch]) +
                                                  " discs released before the start (at most " +
                                                  std::to_string(kMaxPastPerChart) + ")");

    // Every song must be on some disc and name a band; its writer may be 0.
    for (long n = 1; n <= st.count(); ++n) {
        const auto& r = st.at(n);
        const auto& f = st.file;
        if (r.title.blank()) c.bad(f, n, "title", "blank");
        c.ref(f, n, "bandId", r.bandId, bd.count(), false, "band.gam");
        c.ref(f, n, "writerId", r.writerId, w.artist.count(), true, "artist.gam");
        const long album = albumOf[static_cast<std::size_t>(n)];
        if (!onDisc[static_cast<std::size_t>(n)]) c.bad(f, n, "discId", "the song is on no disc");
        // discId 0 is always accepted; a filled one must be the album the song is a track of, and
        // is reported when the song is on no album.
        if (album == 0 && r.discId != 0)
            c.bad(f, n, "discId", std::to_string(r.discId) + ": a song on no album ships state 0");
        else if (album != 0 && r.discId != 0 && r.discId != album)
            c.bad(f, n, "discId", std::to_string(r.discId) + " is not the album it is a track of");
    }

    // The chart counts are what the album peaks add up to.
    const auto agree = [&](const auto& table, const std::map<long, std::array<int, 16>>& counts) {
        // Every record of the table is checked, including those with no entry in the counts.
        for (long n = 1; n <= table.count(); ++n) {
            const auto it = counts.find(n);
            // Only the first count that differs is reported for each record.
            for (std::size_t k = 0; k < 16; ++k) {
                // A band or label with no album peaks in the top 40 must have all sixteen counts
                // 0.
                const int want = it == counts.end() ? 0 : it->second[k];
                if (table.at(n).albumChartCounts[k] != want) {
                    c.bad(table.file, n, "albumChartCounts",
                          "count " + std::to_string(k) + " is " + std::to_string(table.at(n).albumChartCounts[k]) +
                              ", the shipped albums' peaks give " + std::to_string(want));
                    break;
                }
            }
        }
    };
    // Bands and labels are held to the same sums.
    agree(bd, bandCounts);
    agree(lb, labelCounts);
}

// Checks every kind of content not covered by the earlier passes, in a fixed order, then the
// catalogue and the remaining templates.
void checkContent(Checker& c, const World& w) {
    const long cities = w.city.count(), countries = w.country.count(), styles = w.style.count();

    // Venues.
    for (long n = 1; n <= w.venue.count(); ++n) {
        const auto& r = w.venue.at(n);
        const auto& f = w.venue.file;
        if (r.name.blank()) c.bad(f, n, "name", "blank");
        if (r.capacity <= 0) c.bad(f, n, "capacity", "a venue needs places");
        c.ref(f, n, "cityId", r.cityId, cities, true, "city.gam");
        c.range(f, n, "status", r.status, 0, 100);
        c.range(f, n, "venueType", r.venueType, 0, 4);
        // extra must be 0 or -1; the festival venue draw takes only extra 0.
        if (r.extra != 0 && r.extra != -1) c.bad(f, n, "extra", std::to_string(r.extra) + " is neither 0 nor -1");
    }

    // Title pools.
    checkTitlePool(c, w, w.newband, "band name");
    // All three title pools follow the same rules.
    checkTitlePool(c, w, w.newsong, "song title");
    checkTitlePool(c, w, w.newalbum, "album title");

    // Sponsor products.
    for (long n = 1; n <= w.product.count(); ++n) {
        const auto& r = w.product.at(n);
        const auto& f = w.product.file;
        if (r.name.blank()) c.bad(f, n, "name", "blank");
        // The level must lie within the product record's own bounds.
        c.range(f, n, "level", r.level, ProductRecord::kLowestLevel, ProductRecord::kHighestLevel);
        for (Byte id : r.countryIds) c.ref(f, n, "countryIds", id, countries, true, "country.gam");
        // A blank region is accepted; a filled one must be a continent code.
        if (!r.region.blank() && !isContinent(r.region.str())) c.bad(f, n, "region", "\"" + r.region.str() + "\" is not a continent code");
        if (r.controversyMin > r.controversyMax) c.bad(f, n, "controversyMin", "the controversy range runs backwards");
    }

    // Staff and labels.
    const auto& sf = w.staff;
    const auto& lb = w.label;
    for (long n = 1; n <= sf.count(); ++n) {
        const auto& r = sf.at(n);
        const auto& f = sf.file;
        if (r.forename.blank() && r.surname.blank()) c.bad(f, n, "forename", "the staff member has no name");
        c.boolean(f, n, "isMale", r.isMale);
        // A staff member must name a country; the label and style may be 0.
        c.ref(f, n, "nationalityId", r.nationalityId, countries, false, "country.gam");
        c.ref(f, n, "labelId", r.labelId, lb.count(), true, "label.gam");
        c.range(f, n, "role", r.role, 0, 5);
        c.range(f, n, "ability", r.ability, 0, 100);
        c.ref(f, n, "styleId", r.styleId, styles, true, "style.gam");
        if (r.pendingOffer.labelId != 0) c.bad(f, n, "pendingOffer.labelId", "shipped staff consider no offer");
        c.bareName(f, n, "picture", r.picture.str());
        // Role is tested against the number of departments first, so departments[r.role] stays in
        // range. A staff member employed by a label must then be its boss or the head of the
        // department of their role.
        if (r.labelId > 0 && lb.valid(r.labelId) && r.role < std::tuple_size_v<decltype(LabelRecord::departments)>) {
            const auto& l = lb.at(r.labelId);
            if (l.bossStaffId != n && l.departments[r.role].headStaffId != n)
                c.bad(f, n, "role", "employed by label " + std::to_string(r.labelId) + " but neither its boss nor the head of department " + std::to_string(r.role));
        }
    }
    std::map<std::string, long> labelNames;
    // The most employees of each of the five grades a department may hold: grade 2 may hold 27.
    static constexpr int kGradeLimit[5] = {21, 24, 27, 29, 32};
    for (long n = 1; n <= lb.count(); ++n) {
        const auto& r = lb.at(n);
        const auto& f = lb.file;
        if (r.name.blank()) c.bad(f, n, "name", "blank");
        auto [it, fresh] = labelNames.emplace(r.name.str(), n);
        if (!fresh) c.bad(f, n, "name", "\"" + r.name.str() + "\" is also label " + std::to_string(it->second));
        c.ref(f, n, "bossStaffId", r.bossStaffId, sf.count(), false, "staff.gam");
        // The boss must be employed by this label.
        if (sf.valid(r.bossStaffId) && sf.at(r.bossStaffId).labelId != n)
            c.bad(f, n, "bossStaffId", "the boss is employed by label " + std::to_string(sf.at(r.bossStaffId).labelId));
        c.ref(f, n, "cityId", r.cityId, cities, false, "city.gam");
        c.ref(f, n, "parentLabelId", r.parentLabelId, lb.count(), true, "label.gam");
        // A label naming itself as parent is reported.
        if (r.parentLabelId == n) c.bad(f, n, "parentLabelId", "a label cannot own itself");
        c.ref(f, n, "styleId", r.styleId, styles, true, "style.gam");
        // The style test runs only when the controversy range is in order and the label has a
        // valid style; style 0 skips it.
        if (r.controversyMin > r.controversyMax) c.bad(f, n, "controversyMin", "the controversy range runs backwards");
        else if (w.style.valid(r.styleId) && !signsOwnStyle(w, r))
            c.bad(f, n, "controversyMin", "no band of the label's style (or a style below it) can have a controversy in the range: its scouts would never sign one");
        // Each territory's reputation must lie from 2 to 100.
        for (int t = 0; t < 5; ++t) c.range(f, n, "reputation", r.reputation[t], 2, 100);
        c.bareName(f, n, "logo", r.logo.str());
        // The cash must be at least the reserve.
        if (r.cash < r.cashReserve) c.bad(f, n, "cashReserve", "the reserve is above the cash");
        for (int d = 0; d < 6; ++d) {
            const auto& dep = r.departments[d];
            const std::string field = "departments." + std::to_string(d) + ".";
            for (int g = 0; g < 5; ++g)
                if (dep.gradeCounts[g] > kGradeLimit[g])
                    c.bad(f, n, field + "gradeCounts", "grade " + std::to_string(g) + " holds more than " + std::to_string(kGradeLimit[g]) + " employees (16-bit costs overflow)");
            c.range(f, n, field + "rating", dep.rating, 0, 85);
            c.ref(f, n, field + "headStaffId", dep.headStaffId, sf.count(), true, "staff.gam");
            // A department head must work for this label and have the department's number as role.
            if (sf.valid(dep.headStaffId) && (sf.at(dep.headStaffId).labelId != n || sf.at(dep.headStaffId).role != d))
                c.bad(f, n, field + "headStaffId", "staff " + std::to_string(dep.headStaffId) + " is not employed here in that role");
        }
    }

    // Acts, and the cheat files whose members are ca.gam records.
    checkArtists(c, w, w.artist, w.band, ActFiles::World);
    checkBands(c, w, w.band, w.artist, ActFiles::World);
    checkArtists(c, w, w.ca, w.cb, ActFiles::Cheat);
    checkBands(c, w, w.cb, w.ca, ActFiles::Cheat);

    // Businesses. Every shipped one is open: a closed one would never open,
    // since only a facility being built has an opening scheduled. A plant or
    // firm of quality 0 or 1 has no capacity (nothing pressed, nothing sold).
    // Every territory has an open business of each kind, and a firm of
    // quality 60 or more whose weekly capacity carries the largest first
    // weeks. A label's own facilities cost it at most a twentieth of its cash
    // a month. Business ids are 16-bit record numbers.
    constexpr Byte kBigFirmQuality = 60;
    // Whether each business type has an open business in each territory.
    bool open[3][5] = {};
    // Whether each territory has an open distribution firm of quality 60 or more.
    bool bigFirm[5] = {};
    // Summed monthly facility figures for each owning label.
    std::map<long, Currency> upkeep;
    // 32,767 or more businesses is reported.
    if (w.business.count() >= 32767)
        c.bad(w.business.file, 0, "", std::to_string(w.business.count()) + " businesses; ids stop at 32,766");
    for (long n = 1; n <= w.business.count(); ++n) {
        const auto& r = w.business.at(n);
        const auto& f = w.business.file;
        if (r.name.blank()) c.bad(f, n, "name", "blank");
        c.range(f, n, "businessType", r.businessType, 0, 2);
        c.ref(f, n, "cityId", r.cityId, cities, false, "city.gam");
        c.range(f, n, "quality", r.quality, 0, 100);
        c.ref(f, n, "ownerLabelId", r.ownerLabelId, lb.count(), true, "label.gam");
        // openFlag must be -1 for every shipped business.
        if (r.openFlag != -1) c.bad(f, n, "openFlag", "a shipped business is open (-1); one that is not would never open");
        // A manufacturing plant or distribution firm below the lowest working quality is reported.
        if ((r.businessType == kManufacturingPlant || r.businessType == kDistributionFirm) &&
            r.quality < kLowestWorkingQuality)
            c.bad(f, n, "quality", "a plant or firm of quality " + std::to_string(r.quality) + " has no capacity (2 or more)");
        // businessType 2 or less keeps the open table in range; a business with a city id out of
        // range adds nothing.
        if (r.openFlag == -1 && r.businessType <= 2 && w.city.valid(r.cityId)) {
            // A country whose territory cannot be found (-1) adds nothing.
            const int t = territoryOf(w, w.city.at(r.cityId).countryId);
            if (t >= 0) {
                open[r.businessType][t] = true;
                if (r.businessType == kDistributionFirm && r.quality >= kBigFirmQuality) bigFirm[t] = true;
            }
        }
        // Only owners that are valid labels are summed.
        if (lb.valid(r.ownerLabelId)) upkeep[r.ownerLabelId] += getFacilityFigure(r.quality, r.businessType);
    }
    // The territory cover is checked only when the file holds some business at all.
    if (w.business.count() > 0) {
        static const char* kTypes[3] = {"studio", "manufacturing plant", "distribution firm"};
        static const char* kTerritories[5] = {"the UK", "North America", "Europe", "Oceania", "the Other Territories"};
        for (int t = 0; t < 5; ++t) {
            for (int type = 0; type < 3; ++type)
                if (!open[type][t]) c.bad(w.business.file, 0, "businessType", std::string("no open ") + kTypes[type] + " in " + kTerritories[t]);
            // A territory with no open firm is already reported, so it gets no second message
            // about a big firm.
            if (open[kDistributionFirm][t] && !bigFirm[t])
                c.bad(w.business.file, 0, "quality", std::string("no open distribution firm of quality 60 or more in ") + kTerritories[t]);
        }
    }
    for (const auto& [owner, monthly] : upkeep) {
        const Currency cash = lb.at(owner).cash;
        // The monthly figure may be at most a twentieth of the cash: 1,000,000 in cash allows
        // 50,000 a month. The figure shown is the raw amount divided by 10,000.
        if (monthly.raw * 20 > cash.raw)
            c.bad(lb.file, owner, "cash", "its shipped facilities cost " + std::to_string(monthly.raw / 10000) +
                                              " a month, more than a twentieth of its cash");
    }

    // The catalogue is checked between the businesses and the media.
    checkCatalogue(c, w);

    // Media outlets.
    for (long n = 1; n <= w.media.count(); ++n) {
        const auto& r = w.media.at(n);
        const auto& f = w.media.file;
        if (r.name.blank()) c.bad(f, n, "name", "blank");
        c.range(f, n, "mediaType", r.mediaType, 0, 3);
        c.range(f, n, "scope", r.scope, 0, 3);
        c.range(f, n, "frequency", r.frequency, 0, 3);
        for (const auto& d : r.weekdays) c.boolean(f, n, "weekdays", d);
        c.range(f, n, "editionDay", r.editionDay, 0, 31);
        c.range(f, n, "editionMonth", r.editionMonth, 0, 12);
        c.range(f, n, "editionWeekday", r.editionWeekday, 0, 7);
        c.ref(f, n, "countryId", r.countryId, countries, false, "country.gam");
        c.ref(f, n, "cityId", r.cityId, cities, true, "city.gam");
        c.ref(f, n, "styleId", r.styleId, styles, true, "style.gam");
        if (r.controversyMin > r.controversyMax) c.bad(f, n, "controversyMin", "the controversy range runs backwards");
        // A weekly outlet needs at least one weekday flag set.
        if (r.frequency == kWeekly) {
            bool any = false;
            for (const auto& d : r.weekdays) any = any || d;
            if (!any) c.bad(f, n, "weekdays", "a weekly outlet appears on no weekday");
        }
    }

    // Festivals.
    for (long n = 1; n <= w.festival.count(); ++n) {
        const auto& r = w.festival.at(n);
        const auto& f = w.festival.file;
        if (r.name.blank()) c.bad(f, n, "name", "blank");
        c.range(f, n, "status", r.status, 0, 100);
        if (r.fixedVenues != 0 && r.fixedVenues != -1) c.bad(f, n, "fixedVenues", "neither 0 nor -1");
        if (r.oneVenue != 0 && r.oneVenue != -1) c.bad(f, n, "oneVenue", "neither 0 nor -1");
        // festivalValue must lie from 1 to the record's most on the bill.
        c.range(f, n, "festivalValue", r.festivalValue, 1, FestivalRecord::kMostOnBill);
        c.ref(f, n, "styleId", r.styleId, styles, true, "style.gam");
        c.range(f, n, "gigCount", r.gigCount, 1, 40);
        // Slots are capped at the array size; venue ids are required only when the venues are
        // fixed (-1).
        for (int k = 0; k < r.gigCount && k < FestivalRecord::kSlots; ++k) {
            c.range(f, n, "gigWeekdays", r.gigWeekdays[k], 1, 7);
            if (r.fixedVenues == -1) c.ref(f, n, "venueIds", r.venueIds[k], w.venue.count(), false, "venue.gam");
        }
        c.ref(f, n, "countryId", r.countryId, countries, true, "country.gam");
        // A festival without a country is placed by its region, which must then be a continent
        // code.
        if (r.countryId == 0 && !isContinent(r.region.str())) c.bad(f, n, "region", "a festival without a country needs a continent code");
        // A gig count outside 1 to 40 was reported above and skips the calendar checks.
        if (r.gigCount < 1 || r.gigCount > 40) continue;
        bool weeksOk = true;
        for (int k = 0; k < r.gigCount; ++k)
            if (r.gigWeeks[k] > 51 || r.gigWeekdays[k] < 1 || r.gigWeekdays[k] > 7) weeksOk = false;
        // A week above 51 or a bad weekday stops this festival's checks here.
        if (!weeksOk) {
            c.bad(f, n, "gigWeeks", "every gig needs a week 0 to 51 and a weekday 1 to 7");
            continue;
        }
        // The coming year's editions are made on 31 December; a first gig less
        // than 31 days away then gets no edition.
        for (int year = kFirstYear; year <= kLastYear; ++year) {
            // The first and last gig of each year's edition, worked out for every year from 2005
            // to 2032.
            const Date first = festivalGigDate(r, year, 0);
            const Date last = festivalGigDate(r, year, r.gigCount - 1);
            // Counted from the eve of the year: a first gig on 20 January is 20 days away and
            // reported, one on 31 January is 31 days away and passes.
            if (daysBetween(dateSerial(year - 1, 12, 31), first) < 31) {
                c.bad(f, n, "gigWeeks", "in " + std::to_string(year) + " the first gig falls within 30 days of New Year and the festival is skipped");
                // The first year that fails gives the one message for this festival.
                break;
            }
            // The last gig must fall in the same year as the edition.
            if (yearOf(last) != year) {
                c.bad(f, n, "gigWeeks", "in " + std::to_string(year) + " the last gig runs into the next year");
                break;
            }
        }
        // The venue draw repeats until a venue of the right size in the
        // festival's place comes up: one must exist.
        if (r.fixedVenues != -1) {
            // Venues may hold from a quarter below to a quarter above the estimate, with the lower
            // bound capped at 50,000: 8,000 gives 6,000 to 10,000, 100,000 gives 50,000 to
            // 125,000.
            const long e = festivalAttendance(r.status);
            const long lo = std::min(nearestEven(e - e / 4.0), 50000L), hi = nearestEven(e / 4.0 + e);
            bool fits = false;
            for (long v = 1; v <= w.venue.count() && !fits; ++v) {
                const auto& venue = w.venue.at(v);
                // Venues with extra -1, or with a city id out of range, never fit.
                if (venue.extra != 0 || venue.capacity < lo || venue.capacity > hi || !w.city.valid(venue.cityId)) continue;
                const long country = w.city.at(venue.cityId).countryId;
                // With a country, a venue must be in it; without one, it must be in any country on
                // the region's continent.
                if (r.countryId != 0 ? country == r.countryId
                                     : (w.country.valid(country) && w.country.at(country).continent.str() == r.region.str()))
                    fits = true;
            }
            if (!fits)
                c.bad(f, n, "status", "no venue (extra 0) holds " + std::to_string(lo) + " to " + std::to_string(hi) +
                                          " people in the festival's place: the venue draw never ends");
        }
    }

    // World events and crimes.
    const auto& ev = w.event;
    // Set by any root event with a probability above 0.
    bool root = false;
    for (long n = 1; n <= ev.count(); ++n) {
        const auto& r = ev.at(n);
        const auto& f = ev.file;
        c.boolean(f, n, "isRoot", r.isRoot);
        if (r.isRoot && r.probability > 0) root = true;
        c.range(f, n, "eventKind", r.eventKind, 1, 2);
        c.range(f, n, "actionKind", r.actionKind, 0, 10);
        c.range(f, n, "stageValue1", r.stageValue1, 0, 10);
        if (r.headline.blank()) c.bad(f, n, "headline", "blank");
        // Only the first stageValue1 follow-up slots are in use, capped at ten.
        for (int k = 0; k < r.stageValue1 && k < 10; ++k) {
            // A follow-up id must name an event; 0 is not accepted.
            c.ref(f, n, "followUpIds", r.followUpIds[k], ev.count(), false, "event.gam");
            if (r.delayLow[k] > r.delayHigh[k]) c.bad(f, n, "delayLow", "slot " + std::to_string(k) + ": the shortest delay is above the longest");
            if (r.delayLow[k] < 0) c.bad(f, n, "delayLow", "slot " + std::to_string(k) + ": a delay cannot be negative");
            if (r.delayHigh[k] > EventRecord::kLongestDelay)
                c.bad(f, n, "delayHigh", "slot " + std::to_string(k) + ": a delay cannot be longer than " +
                                             std::to_string(EventRecord::kLongestDelay) + " days");
            // Each slot's condition may not exceed its roll maximum, and the maximum may not
            // exceed the highest draw.
            if (r.followUpConditions[k] > r.followUpRollMax[k] || r.followUpRollMax[k] > EventRecord::kHighestDraw)
                c.bad(f, n, "followUpRollMax", "slot " + std::to_string(k) + ": the draw range must lie within 0 to " +
                                                   std::to_string(EventRecord::kHighestDraw));
        }
        // Each of the two actors is checked for a value out of range; the first fault found for an
        // actor is reported.
        for (int s = 0; s < 2; ++s)
            if (const auto fault = eventActorFault(r.actors[static_cast<std::size_t>(s)], s, styles, lb.count(), w.job.count()))
                c.bad(f, n, fault->field, std::to_string(fault->value) + " is outside " + std::to_string(fault->lo) + " to " +
                                              std::to_string(fault->hi));
        // When stageValue2 is 4, all three responses must be filled in.
        if (r.stageValue2 == 4)
            for (const auto& resp : r.responses)
                if (resp.blank()) c.bad(f, n, "responses", "a press event needs all three responses");
        // The headline, text and each response may use only known news tokens.
        tokens(c, f, n, "headline", r.headline.str());
        tokens(c, f, n, "text", r.text.str());
        for (const auto& resp : r.responses) tokens(c, f, n, "responses", resp.str());
        // A replacement choice needs a way on whether or not a replacement is
        // found: a follow-up taken at draw 0 and one taken above 50.
        if (r.actionKind == 8) {
            bool found = false, none = false;
            for (int k = 0; k < r.stageValue1 && k < 10; ++k) {
                // Among the slots in use, one condition of 0 and one above 50 are both required.
                if (r.followUpConditions[k] == 0) found = true;
                if (r.followUpConditions[k] > 50) none = true;
            }
            if (!found || !none) c.bad(f, n, "followUpConditions", "a replacement choice needs a follow-up from draw 0 and one above 50");
        }
    }
    // The root test applies only when the event file holds records.
    if (ev.count() > 0 && !root) c.bad(ev.file, 0, "isRoot", "no root event with a chance above 0: the daily roll never ends");
    for (long n = 1; n <= w.crime.count(); ++n) {
        const auto& r = w.crime.at(n);
        const auto& f = w.crime.file;
        if (r.name.blank()) c.bad(f, n, "name", "blank");
        // Every outcome event id must name an event; 0 is not accepted.
        for (Integer id : r.outcomeEventIds) c.ref(f, n, "outcomeEventIds", id, ev.count(), false, "event.gam");
        c.range(f, n, "severity", r.severity, 0, 100);
        // The days to trial must lie from 1 to the longest event delay.
        if (r.daysToTrial < 1) c.bad(f, n, "daysToTrial", "the verdict needs a day after the charge");
        if (r.daysToTrial > EventRecord::kLongestDelay)
            c.bad(f, n, "daysToTrial", "a trial cannot be more than " + std::to_string(EventRecord::kLongestDelay) + " days away");
    }

    // Award and ceremony templates.
    for (long n = 1; n <= w.award.count(); ++n) {
        const auto& r = w.award.at(n);
        const auto& f = w.award.file;
        if (r.name.blank()) c.bad(f, n, "name", "blank");
        c.range(f, n, "awardType", r.awardType, 0, 6);
        c.range(f, n, "weight", r.weight, 0, 100);
        // The nominee count may be 0 up to the award record's most nominees.
        c.range(f, n, "nomineeCount", r.nomineeCount, 0, AwardRecord::kMaxNominees);
        c.ref(f, n, "styleId", r.styleId, styles, true, "style.gam");
        if (r.controversyMin > r.controversyMax) c.bad(f, n, "controversyMin", "the controversy range runs backwards");
        if (r.filterValue1 > r.filterValue2) c.bad(f, n, "filterValue1", "the commerciality range runs backwards");
        // A shipped award template must have winner 0.
        if (r.winner != 0) c.bad(f, n, "winner", "a template has no winner");
    }
    for (long n = 1; n <= w.ceremony.count(); ++n) {
        const auto& r = w.ceremony.at(n);
        const auto& f = w.ceremony.file;
        if (r.name.blank()) c.bad(f, n, "name", "blank");
        // A shipped ceremony must carry seriesId -1.
        if (r.seriesId != -1) c.bad(f, n, "seriesId", "a shipped ceremony is a template (-1)");
        for (Integer id : r.awardIds) c.ref(f, n, "awardIds", id, w.award.count(), true, "award.gam");
        c.ref(f, n, "countryId", r.countryId, countries, false, "country.gam");
        c.range(f, n, "weekday", r.weekday, 0, 6);
        c.boolean(f, n, "attending", r.attending);
        if (r.attending) c.bad(f, n, "attending", "a template has nobody attending");
        // A week above 51, or a day number outside 1 to 365 when the week is 0, is reported and
        // skips the year trials.
        if (r.weekNumber > 51 || (r.weekNumber == 0 && (r.dayNumber < 1 || r.dayNumber > 365))) {
            c.bad(f, n, r.weekNumber ? "weekNumber" : "dayNumber", "the ceremony must fall within its own year");
            continue;
        }
        // Editions are made on 31 December: the invitation (21 days before) and
        // the nominations must not fall before 1 January.
        const int lead = std::max(21, 7 * static_cast<int>(r.nominationWeeks));
        // Every year from 2005 to 2032 is tried, and the first that fails gives the one message.
        for (int year = kFirstYear; year <= kLastYear; ++year) {
            const Date d = ceremonyDate(r, year);
            // The lead is the larger of 21 days and the nomination weeks: 4 weeks gives 28, so the
            // ceremony must fall in its own year and at least 28 days after 1 January.
            if (yearOf(d) != year || daysBetween(dateSerial(year, 1, 1), d) < lead) {
                c.bad(f, n, "nominationWeeks", "in " + std::to_string(year) + " the invitation or nominations would fall before the edition exists (1 January)");
                break;
            }
        }
    }

    // Speech fragments and facts.
    if (w.thank.count() == 0) c.bad(w.thank.file, 0, "", "acceptance speeches need at least one fragment");
    // Every speech fragment must be filled in and use only known tokens.
    for (long n = 1; n <= w.thank.count(); ++n) {
        if (w.thank.at(n).text.blank()) c.bad(w.thank.file, n, "text", "blank");
        tokens(c, w.thank.file, n, "text", w.thank.at(n).text.str());
    }
    // At least one fact is needed; each must be filled in.
    if (w.fact.count() == 0) c.bad(w.fact.file, 0, "", "the loading screen needs at least one fact");
    for (long n = 1; n <= w.fact.count(); ++n)
        if (w.fact.at(n).text.blank()) c.bad(w.fact.file, n, "text", "blank");

    // Preferences: one record the new-game screen can start from.
    const auto& pf = w.prefs;
    // Anything but exactly one record is reported, and the record's fields are then not checked.
    if (pf.count() != 1) {
        c.bad(pf.file, 0, "", "holds exactly one record (it holds " + std::to_string(pf.count()) + ")");
    } else {
        const auto& r = pf.at(1);
        const auto& f = pf.file;
        // Every save slot flag must be 0.
        for (Integer s : r.slotUsed)
            if (s != 0) c.bad(f, 1, "slotUsed", "no save slot is used in a fresh installation");
        // The exchange rate must be one the display can use.
        if (!usableDisplayRate(r.exchangeRate)) c.bad(f, 1, "exchangeRate", "the display currency's rate must lie from 0.01 to 1,000 (amounts are multiplied and divided by it)");
        // The stored symbol is compared as raw code-page bytes, while the message text is written
        // in UTF-8.
        if (r.currencySymbol.raw() != "\xA3" && r.currencySymbol.raw() != "$" && r.currencySymbol.raw() != "\x80")
            c.bad(f, 1, "currencySymbol", "neither \xC2\xA3, $ nor \xE2\x82\xAC");
        // Day 1 to 28 exists in every month.
        c.range(f, 1, "birthDay", r.birthDay, 1, 28);
        // monthFromName gives 0 for any text that is not a month.
        if (monthFromName(r.birthMonth.str()) == 0) c.bad(f, 1, "birthMonth", "\"" + r.birthMonth.str() + "\" is not a month");
        // The birth year must lie from 1880 to 2003, and the gender must be 0 or 1.
        c.range(f, 1, "birthYear", r.birthYear, 1880, 2003);
        c.range(f, 1, "gender", r.gender, 0, 1);
        bool nation = false;
        // The nationality may match a country's nationality word or its name.
        for (long k = 1; k <= countries; ++k)
            if (w.country.at(k).nationality.str() == r.nationality.str() || w.country.at(k).name.str() == r.nationality.str()) nation = true;
        if (!nation) c.bad(f, 1, "nationality", "\"" + r.nationality.str() + "\" is no country's name or nationality");
        // Both counters must be 0.
        if (r.gamesStarted != 0 || r.minutesPlayed != 0) c.bad(f, 1, "gamesStarted", "a fresh installation has played no game");
    }
}

}  // namespace

// Every shipped label's department ratings, wage bill and level as the label
// model itself works them out. The model reads the labels and their staff
// from a game's record store and writes the label back, so it runs on
// copies in a scratch folder that is removed afterwards.
void checkLabelModel(Checker& c, const World& w) {
    // Shows an amount with two decimals, as the messages print it.
    auto pounds = [](Currency v) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.2f", v.toDouble());
        return std::string(buf);
    };
    const auto& lb = w.label;
    const auto& sf = w.staff;
    // With no labels nothing is worked out.
    if (lb.count() == 0) return;
    // Bands at work signed to each label, compared below with the level the model gives.
    std::map<long, int> signedActs;
    for (long n = 1; n <= w.band.count(); ++n)
        if (w.band.at(n).labelId > 0 && !w.band.at(n).retired) ++signedActs[w.band.at(n).labelId];
    std::error_code ec;
    // The error-code form turns a missing temporary folder into a message instead of an exception.
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        c.bad(lb.file, 0, "", "no scratch folder to work the label model out in: " + ec.message());
        return;
    }
    fs::path scratch;
    // Up to 100 names made from the clock and the attempt number; create_directory reports false
    // for a folder that already exists, so only a new folder is used.
    for (int attempt = 0; attempt < 100 && scratch.empty(); ++attempt) {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        const fs::path p = base / ("velmora-labelcheck-" + std::to_string(stamp) + "-" + std::to_string(attempt));
        if (fs::create_directory(p, ec)) scratch = p;
    }
    if (scratch.empty()) {
        c.bad(lb.file, 0, "", "no scratch folder to work the label model out in");
        return;
    }
    try {
        // The scratch folder serves as both folders of the Game, so the model's files go there.
        Game g(Folders{scratch, scratch});
        // Only the label and staff files are opened, and all shipped records are written into them
        // first.
        g.store.open(LabelRecord::kFile, scratch / "label.chk", LabelRecord::kLength);
        g.store.open(StaffRecord::kFile, scratch / "staff.chk", StaffRecord::kLength);
        for (long n = 1; n <= lb.count(); ++n) g.store.write(LabelRecord::kFile, static_cast<std::int32_t>(n), lb.at(n));
        for (long n = 1; n <= sf.count(); ++n) g.store.write(StaffRecord::kFile, static_cast<std::int32_t>(n), sf.at(n));
        for (long n = 1; n <= lb.count(); ++n) {
            const LabelRecord& shipped = lb.at(n);
            // The model reads the label from the buffer and writes its results back there.
            g.buf.label = shipped;
            g.buf.label.id = static_cast<Integer>(n);  // a wrong id is reported by the generic pass
            // Each of the six departments is worked out in turn, then compared with its shipped
            // rating.
            for (Byte d = 0; d < 6; ++d) {
                updateDepartmentRating(g, d);
                const Byte want = g.buf.label.departments[d].rating;
                if (want != shipped.departments[d].rating)
                    c.bad(lb.file, n, "departments." + std::to_string(d) + ".rating",
                          std::to_string(shipped.departments[d].rating) + " where the label model gives " + std::to_string(want));
            }
            // The wage bill is worked out after the ratings, and the level after the wage bill.
            updateWageBill(g);
            if (g.buf.label.wageBill != shipped.wageBill)
                c.bad(lb.file, n, "wageBill",
                      pounds(shipped.wageBill) + " a week where the label model gives " + pounds(g.buf.label.wageBill));
            updateLabelLevel(g);
            if (g.buf.label.level != shipped.level)
                c.bad(lb.file, n, "level",
                      std::to_string(shipped.level) + " where the label model gives " + std::to_string(g.buf.label.level));
            // A rival label's level is also the most acts it keeps.
            if (signedActs[n] > g.buf.label.level)
                c.bad(lb.file, n, "level", std::to_string(signedActs[n]) + " acts are signed to the label, more than the " +
                                               std::to_string(g.buf.label.level) + " its level lets it keep");
        }
        // The files are closed before the scratch folder is removed.
        g.store.closeAll();
    } catch (const std::exception& e) {
        c.bad(lb.file, 0, "", std::string("the label model could not be worked out: ") + e.what());
    }
    // The folder is removed whether or not the model ran; a failure to remove it is not reported.
    fs::remove_all(scratch, ec);
}

// The whole check; every finding is returned together, and an empty list means the folder passed.
std::vector<WorldViolation> checkWorld(const fs::path& dataDir) {
    Checker c;
    c.dir = dataDir;
    // forEachWorldFile hands GenericCheck each world file's record type and base name.
    GenericCheck generic{c};
    forEachWorldFile(generic);
    {
        std::error_code ec;
        // empty.gam is not in the generic list; it must exist and hold zero bytes.
        const fs::path empty = dataDir / "empty.gam";
        if (!fs::exists(empty, ec)) c.bad("empty.gam", 0, "", "the file is missing");
        else if (fs::file_size(empty, ec) != 0) c.bad("empty.gam", 0, "", "must be empty");
    }
    // Loading again for the kind checks keeps the generic pass free of state;
    // each problem of a file's shape is reported once, by the generic pass.
    Checker quiet;
    // The second loading reports into this checker, whose findings are never returned.
    quiet.dir = dataDir;
    // A file that fails to load is an empty table here, and its fault was already reported by the
    // generic pass.
    World w;
    w.country = quiet.load<CountryRecord>("country");
    w.city = quiet.load<CityRecord>("city");
    w.venue = quiet.load<VenueRecord>("venue");
    w.forename = quiet.load<ForenameRecord>("forename");
    w.surname = quiet.load<SurnameRecord>("surname");
    w.job = quiet.load<JobRecord>("job");
    w.style = quiet.load<StyleRecord>("style");
    w.artist = quiet.load<ArtistRecord>("artist");
    w.band = quiet.load<BandRecord>("band");
    w.product = quiet.load<ProductRecord>("product");
    w.label = quiet.load<LabelRecord>("label");
    w.staff = quiet.load<StaffRecord>("staff");
    w.look = quiet.load<LookRecord>("look");
    w.asslook = quiet.load<LookStyleLinkRecord>("asslook");
    w.newband = quiet.load<BandNameRecord>("newband");
    w.disc = quiet.load<DiscRecord>("disc");
    w.song = quiet.load<SongRecord>("song");
    w.assstyle = quiet.load<StyleLinkRecord>("assstyle");
    w.assnation = quiet.load<NationLinkRecord>("assnation");
    w.business = quiet.load<BusinessRecord>("business");
    w.newsong = quiet.load<SongNameRecord>("newsong");
    w.festival = quiet.load<FestivalRecord>("festival");
    w.event = quiet.load<EventRecord>("event");
    w.crime = quiet.load<CrimeRecord>("crime");
    w.award = quiet.load<AwardRecord>("award");
    w.ceremony = quiet.load<CeremonyRecord>("ceremony");
    w.media = quiet.load<MediaRecord>("media");
    w.thank = quiet.load<ThanksRecord>("thank");
    w.newalbum = quiet.load<AlbumNameRecord>("newalbum");
    w.prefs = quiet.load<PreferencesRecord>("prefs");
    w.fact = quiet.load<FactRecord>("fact");
    w.cb = quiet.load<BandRecord>("cb");
    w.ca = quiet.load<ArtistRecord>("ca");

    // The per-kind checks run in this order, each appending to the same list.
    checkPlaces(c, w);
    checkNames(c, w);
    checkStyles(c, w);
    checkContent(c, w);
    checkLabelModel(c, w);
    // The companion checks read the folder or the loaded records and append their findings
    // directly.
    checkAwardWorld(dataDir, c.out);
    checkEventChains(w.event.recs, w.crime.recs, c.out);
    checkRootActors(countRootActors(w.event.recs, w.artist.recs, w.band.recs, w.style.recs), c.out);
    checkLiveWorld(dataDir, c.out);
    checkStageShows(dataDir, c.out);
    // The rival label findings come back as a list and are moved onto the end.
    for (WorldViolation& v : checkRivalLabels(w.label.file, w.label.recs)) c.out.push_back(std::move(v));
    checkCatalogueFigures(dataDir, c.out);
    // Findings are returned in the order they were found: the generic pass first, then each later
    // pass.
    return c.out;
}

}  // namespace vm
