// Act maker: draws the starting world's acts with the game's own generation
// routines and a fixed seed, and writes them as world sources.
//
//   actmaker <programDir> <sourceDir>
//
// It reads the built world in <programDir>/Data (styles, places, names,
// looks, labels; the shipped acts play no part), draws in a scratch copy of
// it and writes <sourceDir>/band.json and <sourceDir>/artist.json. Every band
// and artist comes from createBand and createArtist, every popularity share,
// value and asked term from the routines a new game uses; the maker adds only
// what generation leaves to the world's past:
// - which bands are signed: for every label, half its level (the most acts a
//   rival label keeps) rounded up, each of the label's style and within its
//   controversy range; then unsigned bands, and a few retired ones;
// - years active, and the members' ages grown by them;
// - a standing: a signed band's popularity in its strongest territory lies
//   from half the label's reputation there up to it (where the label's own
//   scouts would look), an established unsigned or retired band's at 5 to
//   50; the other territories keep the shares generation drew;
// - fame (an artist's world figure of its popularity), dates of birth spread
//   over the whole year and matching the age on the first day;
// - the agreed deal of a signed band: its asked terms moved by one haggling
//   factor, an option countdown of 7 months or more while the first album is
//   owed, a signing before the first day;
// - free artists (in no band) of every style a band can be drawn in, enough
//   of the jobs of each style's first three line-up positions;
// - pictures from the picture maker's act set (solo portraits for solo acts),
//   below the cheat bands' act291.
// The output is committed; the build never runs the maker. The artists'
// ages, dates of birth and morale are then given by data/gen/lives.py.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/driver.h"
#include "engine/labelmodel.h"
#include "game/newgame.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/numbers.h"
#include "recordstore/random.h"
#include "recordstore/recordfile.h"
#include "recordstore/territories.h"
#include "recordstore/text.h"
#include "talent/generation.h"
#include "talent/offerterms.h"
#include "talent/popularity.h"
#include "talent/styles.h"
#include "tools/picturemaker/catalogue.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace vm {
namespace {

constexpr std::uint64_t kSeed = 20040805;
constexpr int kUnsignedBands = 100;
constexpr int kRetiredBands = 30;
// Free artists of each drawable style: at least this many in all, and this
// many of each job of the style's first three line-up positions.
constexpr int kFreePerStyle = 40;
constexpr int kFreePerCommonJob = 4;
// Pictures act001 .. act290; the cheat bands have act291 and up.
constexpr int kLastShippedPicture = 290;
// Draws tried for one act before the maker gives up.
constexpr int kMaxDraws = 5000;

// People who are well known under a name the name pools can also draw: an
// artist drawn with one of these names is named again. The list holds the
// names' hashes (nameHash), so that the sources name no one; `actmaker
// --hash "Forename Surname"` gives the hash of a name to add.
constexpr std::uint64_t kWellKnownNames[] = {
    0x497af8a27573d261ull, 0xe67741a6d04ef4dcull, 0x36802362f4e1e886ull, 0xca9917becd3b8cffull,
    0xf9ac7ccec5ee64f6ull, 0x262f2d36b4529c74ull, 0xfb16fe1645c8c2f9ull, 0xb0ebc7e2b8c7ce2eull,
    0xa774e7b6b3aef99cull, 0xfd5b979f961a81acull, 0x2e5bd2373b06ff2dull, 0xa3c217c95f967294ull,
    0x9b55a74a046bb1c7ull, 0x65d3a56648458a32ull, 0xb15790d0d9f22016ull, 0x2b70d30761b3458bull,
    0xa2d261ecf0e3cc39ull, 0x5a905cadc4506208ull, 0x22d99d0e435ccaacull, 0x6c040e00c927d1ddull,
    0x403b64f9289a9962ull, 0x8a7bc06f6d3c501bull, 0x7fcb97f32b7acd46ull, 0xadd2ca0d8405888cull,
    0x597642622023ff7bull, 0xe5ff58245dfa5f4bull, 0xbe2e51198b13526bull, 0xf91a3b1847660adfull,
    0x6540c14b841fb676ull, 0xf9cb9e877b5e3b81ull,
};

// FNV-1a of a full name as the records hold it (Windows-1252).
std::uint64_t nameHash(const std::string& fullName) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : fullName) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

bool wellKnown(const ArtistRecord& a) {
    const std::uint64_t h = nameHash(a.forename.str() + " " + a.surname.str());
    return std::find(std::begin(kWellKnownNames), std::end(kWellKnownNames), h) != std::end(kWellKnownNames);
}

enum class Role { Signed, Unsigned, Retired };

struct Placed {
    Integer band = 0;
    Role role = Role::Unsigned;
    Integer label = 0;
};

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// A folder of its own under the system's temporary folder, removed at the end.
struct Scratch {
    Scratch() {
        std::string tmpl = (fs::temp_directory_path() / "velmora-actmaker-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) fail("no scratch folder could be made");
        path = tmpl;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    fs::path path;
};

// A game on 5 August 2004 over a copy of the built world without its acts.
std::unique_ptr<Game> openWorkshop(const fs::path& programDir, const fs::path& scratch) {
    const fs::path data = scratch / "Data";
    fs::create_directories(data);
    if (!fs::is_directory(programDir / "Data")) fail((programDir / "Data").string() + ": no built world");
    for (const auto& e : fs::directory_iterator(programDir / "Data"))
        if (e.path().extension() == ".gam") fs::copy_file(e.path(), data / e.path().filename());
    for (const char* base : {"band", "artist", "schedule"}) writeWholeFile(data / (std::string(base) + ".gam"), {});
    auto g = makeHeadlessGame(scratch, scratch / "user");
    copyDataFiles(*g, "gam", "wrk");
    openAllFiles(*g, "wrk");
    g->startYear = kStartYear;
    g->currentYear = kStartYear;
    g->gameStartDate = dateSerial(kStartYear, kStartMonth, kStartDay);
    g->gameDate = g->gameStartDate;
    createYearFile(*g, g->startYear);
    g->rng.seed(kSeed);
    return g;
}

class ActMaker {
public:
    explicit ActMaker(Game& g) : g_(g) {}

    void run() {
        placeSignedBands();
        placeOthers(Role::Unsigned, kUnsignedBands);
        placeOthers(Role::Retired, kRetiredBands);
        for (const Placed& p : placed_) establish(p);
        makeFreeArtists();
        givePictures();
    }

    // The acts renumbered from 1 in the order placed (signed bands label by
    // label, unsigned, retired), each band's members after the bands before
    // it, then the free artists.
    void collect(std::vector<BandRecord>& bands, std::vector<ArtistRecord>& artists) {
        for (const Placed& p : placed_) {
            BandRecord b = band(p.band);
            b.id = static_cast<Integer>(bands.size() + 1);
            for (int k = 0; k < b.memberCount; ++k) {
                ArtistRecord a = artist(b.memberIds[static_cast<std::size_t>(k)]);
                a.id = static_cast<Integer>(artists.size() + 1);
                if (a.bandId != 0) a.bandId = b.id;
                b.memberIds[static_cast<std::size_t>(k)] = a.id;
                artists.push_back(a);
            }
            bands.push_back(b);
        }
        for (Integer id : free_) {
            ArtistRecord a = artist(id);
            a.id = static_cast<Integer>(artists.size() + 1);
            artists.push_back(a);
        }
    }

    std::map<Role, int> counts() const {
        std::map<Role, int> n;
        for (const Placed& p : placed_) ++n[p.role];
        return n;
    }

private:
    BandRecord band(Integer id) {
        BandRecord b;
        g_.store.read(kBandFile, id, b);
        return b;
    }
    ArtistRecord artist(Integer id) {
        ArtistRecord a;
        g_.store.read(kArtistFile, id, a);
        return a;
    }

    // A new band whose name no band kept so far has; it joins the pool.
    Integer drawBand() {
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            if (!createBand(g_, false)) fail("no band could be drawn (no style to draw, or the id limit)");
            if (names_.insert(g_.buf.band.name.str()).second) {
                pool_.push_back(g_.buf.band.id);
                return g_.buf.band.id;
            }
        }
        fail("every band drawn shared a name with another");
    }

    // Whether the label's scouts would take the band: its style (or any style
    // below it) when the label has one, and its controversy range.
    bool fits(const LabelRecord& label, Integer id) {
        const BandRecord b = band(id);
        if (label.styleId != 0 && !styleWithin(g_, label.styleId, b.styleId)) return false;
        return b.controversy >= label.controversyMin && b.controversy <= label.controversyMax;
    }

    // The first pooled band that fits the label, drawing new ones (which stay
    // pooled when they do not fit) until one does.
    Integer takeFitting(const LabelRecord& label) {
        for (int draw = 0;; ++draw) {
            for (auto it = pool_.begin(); it != pool_.end(); ++it) {
                if (!fits(label, *it)) continue;
                const Integer id = *it;
                pool_.erase(it);
                return id;
            }
            if (draw >= kMaxDraws) fail("no band fits label " + label.name.str());
            drawBand();
        }
    }

    void placeSignedBands() {
        const std::int32_t labels = nextRecord(g_, kLabelFile);
        for (std::int32_t n = 1; n < labels; ++n) {
            g_.store.read(kLabelFile, n, g_.buf.label);
            updateLabelLevel(g_);  // the level the new game gives it
            labels_[static_cast<Integer>(n)] = g_.buf.label;
            const int acts = (g_.buf.label.level + 1) / 2;
            for (int i = 0; i < acts; ++i)
                placed_.push_back({takeFitting(g_.buf.label), Role::Signed, static_cast<Integer>(n)});
        }
    }

    void placeOthers(Role role, int count) {
        for (int i = 0; i < count; ++i) {
            if (pool_.empty()) drawBand();
            placed_.push_back({pool_.front(), role, 0});
            pool_.erase(pool_.begin());
        }
    }

    // The territory a band is best known in; with no popularity anywhere, the
    // territory of its home.
    int leadTerritory() {
        const BandRecord& b = g_.buf.band;
        if (std::any_of(b.reputation.begin(), b.reputation.end(), [](Byte p) { return p > 0; })) return strongestMarket(g_);
        Integer country = b.homeId;
        if (!b.homeIsCountry) country = g_.store.tryRead(kCityFile, b.homeId, g_.buf.city) ? g_.buf.city.countryId : 0;
        if (!g_.store.tryRead(kCountryFile, country, g_.buf.country)) return 0;
        return std::max(0, territoryOfCountry(g_.buf.country.continent.str(), g_.buf.country.name.str()));
    }

    // Popularity `standing` in territory t, the other territories scaled with it.
    void raiseStanding(int t, int standing) {
        auto& rep = g_.buf.band.reputation;
        const double lead = rep[static_cast<std::size_t>(t)];
        if (lead > 0) {
            for (Byte& p : rep) p = toByte(std::min(100.0, p * standing / lead));
        }
        rep[static_cast<std::size_t>(t)] = static_cast<Byte>(standing);
    }

    // A date of birth anywhere in the year that makes the age on the first day.
    Date birthDateFor(int age) {
        const Date start = g_.gameStartDate;
        Date born = addDays(addYears(start, -age), -g_.rng.below(365));
        while (ageOn(born, start) > age) born = addDays(born, 1);
        while (ageOn(born, start) < age) born = addDays(born, -1);
        return born;
    }

    // An artist drawn with a well-known person's name is named again by the
    // game's own name draw (a solo act's name, like a band's, taken by no
    // other act). True when the name changed.
    bool nameAfresh(ArtistRecord& a) {
        if (!wellKnown(a)) return false;
        const bool solo = a.bandId != 0 && band(a.bandId).memberCount == 1;
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            g_.buf.artist = a;
            // Drawn from a generator of their own, so that the names drawn
            // again leave every other draw as it was.
            std::swap(g_.rng, renameRng_);
            generateName(g_, 1);
            std::swap(g_.rng, renameRng_);
            if (wellKnown(g_.buf.artist)) continue;
            if (solo && names_.count(g_.buf.artist.forename.str() + " " + g_.buf.artist.surname.str())) continue;
            a.forename = g_.buf.artist.forename;
            a.surname = g_.buf.artist.surname;
            return true;
        }
        fail("no other name could be drawn for artist " + std::to_string(a.id));
    }

    // Years in the business added to an artist's age, a fresh date of birth,
    // and fame from the popularity; written.
    void age(ArtistRecord& a, int years) {
        a.age = static_cast<Byte>(a.age + years);
        a.birthDate = birthDateFor(a.age);
        a.fame = worldFigure(a.reputation);
        g_.store.write(kArtistFile, a.id, a);
    }

    void establish(const Placed& p) {
        g_.store.read(kBandFile, p.band, g_.buf.band);
        BandRecord& b = g_.buf.band;
        g_.store.read(kStyleFile, b.styleId, g_.buf.style);
        const int career = std::max<int>(1, g_.buf.style.careerLength);
        int years = 0;
        int standing = -1;  // -1 keeps the popularity generation drew
        switch (p.role) {
        case Role::Signed:
            years = 1 + g_.rng.below(std::max(1, career / 2));
            break;
        case Role::Unsigned:
            // A third are new acts as generation makes them.
            if (g_.rng.below(3) != 0) {
                years = 1 + g_.rng.below(std::max(1, career / 3));
                standing = 5 + g_.rng.below(36);
            }
            break;
        case Role::Retired:
            years = 1 + g_.rng.below(career);
            standing = 5 + g_.rng.below(46);
            break;
        }
        const int t = leadTerritory();
        if (p.role == Role::Signed) {
            const int r = labels_.at(p.label).reputation[static_cast<std::size_t>(t)];
            standing = r / 2 + g_.rng.below(r - r / 2);
        }
        if (standing > 0) raiseStanding(t, standing);
        b.age = static_cast<Byte>(years);
        g_.store.write(kBandFile, b.id, b);
        setMemberPopularityByJob(g_, true);

        const BandRecord members = b;
        const bool retired = p.role == Role::Retired;
        const Date retiredOn = retired ? addDays(g_.gameStartDate, -(30 + g_.rng.below(5 * 365))) : notSetDate();
        for (int k = 0; k < members.memberCount; ++k) {
            ArtistRecord a = artist(members.memberIds[static_cast<std::size_t>(k)]);
            if (nameAfresh(a) && members.memberCount == 1) {
                // A solo act goes by its artist's name.
                const std::string name = a.forename.str() + " " + a.surname.str();
                names_.erase(b.name.str());
                names_.insert(name);
                b.name = name;
            }
            if (retired) {
                // A band that retires lets its members go; some leave the business.
                a.bandId = 0;
                if (g_.rng.below(2) == 0) {
                    a.retired = true;
                    a.retirementDate = retiredOn;
                }
            }
            age(a, years);
        }
        bandValuesFromMembers(g_);  // the band's fame is its members' highest
        setAskedTerms(g_);
        b.contractAdvance = b.askedInitialAdvance;
        switch (p.role) {
        case Role::Signed: agreeDeal(p.label, years); break;
        case Role::Unsigned: b.monthsUnsigned = static_cast<Byte>(g_.rng.below(9)); break;
        case Role::Retired:
            b.retired = true;
            b.retirementDate = retiredOn;
            break;
        }
        g_.store.write(kBandFile, b.id, b);
    }

    // The band buffer's signed deal: the asked terms moved by one factor, as a
    // label haggles them (both advances alike), a number of further options
    // and an option length, and where the contract stands.
    void agreeDeal(Integer labelId, int years) {
        BandRecord& b = g_.buf.band;
        const double f = (67 + g_.rng.below(67)) / 100.0;
        b.askedInitialAdvance = Currency::fromUnits(static_cast<std::int64_t>(roundHalfEven(b.askedInitialAdvance.toDouble() * f)));
        b.askedSubsequentAdvance = b.askedInitialAdvance;
        b.contractAdvance = b.askedInitialAdvance;
        roundAskedTerms(g_);
        b.royalty = static_cast<Byte>(std::clamp(static_cast<int>(roundHalfEven(b.royalty * f)), 5, 30));
        static constexpr Byte kOptions[10] = {1, 2, 2, 3, 3, 3, 3, 4, 4, 5};
        b.furtherOptions = kOptions[g_.rng.below(10)];
        b.optionMonths = g_.rng.below(4) == 0 ? 12 : 18;
        b.initialOptionAlbums = 1;
        b.labelId = labelId;
        b.albumState = static_cast<Byte>(g_.rng.below(2));
        const Date start = g_.gameStartDate;
        if (g_.rng.below(100) < 55) {
            // The first album is still owed: signed less than optionMonths - 6
            // months ago, so at least 7 months of the option are left.
            const int months = g_.rng.below(b.optionMonths - 6);
            b.albumsOwed = static_cast<Byte>(b.furtherOptions + 1);
            b.optionMonthsLeft = static_cast<Byte>(b.optionMonths - months);
            b.signingDate = addDays(addMonths(start, -months), -(1 + g_.rng.below(27)));
        } else {
            // Albums delivered since a signing at least half a year ago.
            b.albumsOwed = static_cast<Byte>(1 + g_.rng.below(b.furtherOptions));
            b.optionMonthsLeft = 100;
            b.signingDate = addDays(start, -(180 + g_.rng.below(std::max(1, std::min(years, 6) * 365 - 180))));
        }
    }

    void makeFreeArtists() {
        const std::int32_t styles = nextRecord(g_, kStyleFile) - 1;
        for (std::int32_t s = 1; s < styles; ++s) {
            g_.store.read(kStyleFile, s, g_.buf.style);
            if (g_.buf.style.name.str() == "Legend") continue;
            std::map<Byte, int> perJob;
            for (int k = 0; k < 3; ++k)
                if (g_.buf.style.jobChances[static_cast<std::size_t>(k)] != 0)
                    perJob[g_.buf.style.jobChances[static_cast<std::size_t>(k)]] = 0;
            int made = 0;
            auto enough = [&] {
                return made >= kFreePerStyle &&
                       std::all_of(perJob.begin(), perJob.end(), [](const auto& j) { return j.second >= kFreePerCommonJob; });
            };
            for (int draw = 0; !enough(); ++draw) {
                if (draw >= kMaxDraws) fail("too few free artists of style " + std::to_string(s));
                createArtist(g_, 1, false, 0, static_cast<Byte>(s));
                ArtistRecord a = g_.buf.artist;
                if (a.styleId != s) fail("no free artist could be made");
                nameAfresh(a);
                age(a, g_.rng.below(10));
                free_.push_back(a.id);
                if (perJob.count(a.jobId)) ++perJob[a.jobId];
                ++made;
            }
        }
    }

    // Act pictures in order, solo portraits to solo acts (and their artist),
    // the others to bands, until each kind runs out; retired bands get none.
    void givePictures() {
        std::vector<int> solo, group;
        for (int n = 1; n <= kLastShippedPicture; ++n)
            (pm::actPictureKind(n) == pm::ActPictureKind::Solo ? solo : group).push_back(n);
        std::size_t nextSolo = 0, nextGroup = 0;
        for (const Placed& p : placed_) {
            if (p.role == Role::Retired) continue;
            BandRecord b = band(p.band);
            const bool alone = b.memberCount == 1;
            auto& set = alone ? solo : group;
            auto& next = alone ? nextSolo : nextGroup;
            if (next >= set.size()) continue;
            const std::string name = pm::numberedName(pm::kActs, set[next++]);
            b.picture = name;
            g_.store.write(kBandFile, b.id, b);
            if (alone) {
                ArtistRecord a = artist(b.memberIds[0]);
                a.picture = name;
                g_.store.write(kArtistFile, a.id, a);
            }
        }
    }

    Game& g_;
    Random renameRng_{kSeed + 1};
    std::map<Integer, LabelRecord> labels_;
    std::vector<Integer> pool_;
    std::set<std::string> names_;
    std::vector<Placed> placed_;
    std::vector<Integer> free_;
};

// ---- sources -----------------------------------------------------------------

// One record as a JSON object keyed by field names. A field left out reads
// back as 0, blank, False or "not set", so only the others are written; the
// builder numbers the records itself, so the id is left out too.
struct ToJson {
    Json& out;

    template <class T>
    void operator()(const char* name, T& v) {
        if (std::string_view(name) == "id") return;
        Json j = value(v);
        if (!j.is_null()) out[name] = std::move(j);
    }

    template <class T>
    static Json value(const T& v) {
        using U = std::remove_cv_t<T>;
        if constexpr (IsStdArray<U>::value) {
            Json arr = Json::array();
            std::size_t used = 0;
            for (const auto& e : v) {
                Json j = value(e);
                if (j.is_null()) {
                    arr.push_back(IsText<std::remove_cv_t<std::remove_reference_t<decltype(e)>>>::value ? Json("") : Json(0));
                } else {
                    arr.push_back(std::move(j));
                    used = arr.size();
                }
            }
            if (used == 0) return nullptr;
            arr.erase(arr.begin() + static_cast<std::ptrdiff_t>(used), arr.end());
            return arr;
        } else if constexpr (IsText<U>::value) {
            return v.blank() ? Json() : Json(shownText(v));
        } else if constexpr (std::is_same_v<U, Boolean16>) {
            return v ? Json(1) : Json();
        } else if constexpr (std::is_same_v<U, Currency>) {
            if (v.raw == 0) return nullptr;
            if (v.raw % 10000 == 0) return Json(v.raw / 10000);
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.4f", v.toDouble());
            return Json(std::string(buf));
        } else if constexpr (std::is_same_v<U, Date>) {
            return isDateSet(v) && v.serial != 0.0 ? Json(formatDate(v, "yyyy-mm-dd")) : Json();
        } else if constexpr (std::is_floating_point_v<U>) {
            return v == 0 ? Json() : Json(static_cast<double>(v));
        } else {
            return v == 0 ? Json() : Json(static_cast<long long>(v));
        }
    }
};

// One record a line, written beside the target and moved over it.
template <class R>
void writeSource(const fs::path& path, std::vector<R> records) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < records.size(); ++i) {
        Json obj = Json::object();
        ToJson to{obj};
        records[i].fields(to);
        text += "  " + obj.dump() + (i + 1 < records.size() ? ",\n" : "\n");
    }
    text += "]\n";
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) fail(tmp.string() + ": could not be written");
    }
    fs::rename(tmp, path);
}

}  // namespace
}  // namespace vm

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--hash") {
        const std::string name = vm::trimmed(vm::utf8ToCp1252(argv[2]));
        std::printf("0x%016llxull\n", static_cast<unsigned long long>(vm::nameHash(name)));
        return 0;
    }
    if (argc != 3) {
        std::cerr << "usage: actmaker <programDir> <sourceDir>\n       actmaker --hash \"Forename Surname\"\n";
        return 2;
    }
    try {
        const fs::path programDir = argv[1];
        const fs::path sourceDir = argv[2];
        if (!fs::is_directory(sourceDir)) throw std::runtime_error(sourceDir.string() + ": no such folder");
        vm::Scratch scratch;
        auto g = vm::openWorkshop(programDir, scratch.path);
        vm::ActMaker maker(*g);
        maker.run();
        std::vector<vm::BandRecord> bands;
        std::vector<vm::ArtistRecord> artists;
        maker.collect(bands, artists);
        g->store.closeAll();
        g.reset();
        vm::writeSource(sourceDir / "band.json", bands);
        vm::writeSource(sourceDir / "artist.json", artists);
        auto n = maker.counts();
        std::cout << "acts: " << bands.size() << " bands (" << n[vm::Role::Signed] << " signed, " << n[vm::Role::Unsigned]
                  << " unsigned, " << n[vm::Role::Retired] << " retired), " << artists.size() << " artists\n";
    } catch (const std::exception& e) {
        std::cerr << "actmaker: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
