// A small shipped world for new-game tests: a few countries and cities
// (two cities called Paris), two styles, two labels, a head of department,
// two bands with their artists, two venues (one without a city), an album,
// the cheat files and the preferences. Written into a temp folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/driver.h"
#include "recordstore/dates.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"
#include "support/tempdir.h"

namespace vm::testworld {

// Record i is encoded at byte offset i * R::kLength, so a record's place in the vector sets its
// place in the file, and the buffer is then written as the whole file. An empty vector gives an
// empty file. R must supply kLength and an encodeRecord overload.
template <class R>
inline void writeRecords(const std::filesystem::path& file, const std::vector<R>& recs) {
    // The cast makes the size multiplication happen in std::size_t rather than in the type of
    // kLength.
    std::vector<unsigned char> bytes(recs.size() * static_cast<std::size_t>(R::kLength));
    for (std::size_t i = 0; i < recs.size(); ++i) encodeRecord(recs[i], bytes.data() + i * R::kLength);
    writeWholeFile(file, bytes);
}

// Sets only the id, the name, the nationality and the one-letter continent code. Every other field
// keeps the CountryRecord default.
inline CountryRecord country(Integer id, const char* name, const char* nat, const char* cont) {
    CountryRecord c;
    c.id = id;
    c.name = name;
    c.nationality = nat;
    c.continent = cont;
    return c;
}

// Every city gets chance 50. The country argument is the id of a country record.
inline CityRecord city(Integer id, const char* name, Byte country) {
    CityRecord c;
    c.id = id;
    c.name = name;
    c.chance = 50;
    c.countryId = country;
    return c;
}

// Each artist is 25, has energy 100, has no birth date and uses look 1, the only look the world
// writes.
inline ArtistRecord artist(Integer id, const char* fore, const char* sur, bool male, Integer band) {
    ArtistRecord a;
    a.id = id;
    a.forename = fore;
    a.surname = sur;
    a.isMale = male;
    a.bandId = band;
    a.age = 25;
    a.birthDate = notSetDate();
    a.lookId = 1;
    a.energy = 100;
    return a;
}

// Copies the member ids in order and stores their count as a Byte. The caller must pass no more
// ids than memberIds holds, because nothing here checks. Every band gets style 1 (Rock), the same
// five reputation values, an advance of 150000 units, royalty 12 and 100 option months.
inline BandRecord band(Integer id, const char* name, Integer label, std::vector<Integer> members) {
    BandRecord b;
    b.id = id;
    b.name = name;
    b.styleId = 1;
    b.labelId = label;
    b.memberCount = static_cast<Byte>(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) b.memberIds[i] = members[i];
    b.retirementDate = notSetDate();
    b.reputation = {30, 20, 10, 10, 5};
    b.contractAdvance = Currency::fromUnits(150000);
    b.royalty = 12;
    b.optionMonthsLeft = 100;
    return b;
}

// writeEmptyWorld runs first. Each file below is then written whole into program/Data, and the
// record ids follow each record's place in its list.
inline void writeSmallWorld(const std::filesystem::path& program) {
    writeEmptyWorld(program);
    const auto data = program / "Data";
    writeRecords<CountryRecord>(data / "country.gam", {country(1, "England", "English", "E"),
                                                       country(2, "Scotland", "Scottish", "E"),
                                                       country(3, "France", "French", "E"),
                                                       country(4, "Brazil", "Brazilian", "S"),
                                                       country(5, "Canada", "Canadian", "N"),
                                                       country(6, "Iceland", "Icelandic", "E")});
    // Cities 3 and 6 are both Paris, in countries 3 and 5, so a name alone cannot pick the city.
    // Leeds gives England a second city, and Iceland has none.
    writeRecords<CityRecord>(data / "city.gam", {city(1, "London", 1), city(2, "Glasgow", 2), city(3, "Paris", 3),
                                                 city(4, "Recife", 4), city(5, "Toronto", 5), city(6, "Paris", 5),
                                                 city(7, "Leeds", 1)});
    // Rock is style 1, the style band() gives to every band. Jazz is written but no band uses it.
    StyleRecord rock, jazz;
    rock.id = 1;
    rock.name = "Rock";
    jazz.id = 2;
    jazz.name = "Jazz";
    writeRecords<StyleRecord>(data / "style.gam", {rock, jazz});
    LookRecord look;
    look.id = 1;
    look.name = "Plain";
    writeRecords<LookRecord>(data / "look.gam", {look});

    // Only Zephyr has a department entry, and its head staff id 1 is the staff record written
    // below. Amber, in city 3 (the Paris in France), is the only label with a logo.
    LabelRecord zephyr, amber;
    zephyr.id = 1;
    zephyr.name = "Zephyr Records";
    zephyr.cityId = 1;
    zephyr.cash = Currency::fromUnits(5000000);
    zephyr.reputation = {60, 40, 30, 20, 10};
    zephyr.departments[0].gradeCounts = {2, 2, 2, 2, 2};
    zephyr.departments[0].headStaffId = 1;
    amber.id = 2;
    amber.name = "Amber Sound";
    amber.cityId = 3;
    amber.logo = "logo002.jpg";
    amber.cash = Currency::fromUnits(750000);
    amber.reputation = {20, 20, 40, 10, 5};
    writeRecords<LabelRecord>(data / "label.gam", {zephyr, amber});

    // The head's labelId 1 points back to Zephyr, which matches Zephyr's department entry.
    StaffRecord head;
    head.id = 1;
    head.forename = "Iris";
    head.surname = "Penhallow";
    head.birthDate = notSetDate();
    head.age = 40;
    head.labelId = 1;
    head.role = 0;
    head.ability = 60;
    head.wage = Currency::fromUnits(2000);
    head.contractExpiry = dateSerial(2006, 1, 1);
    writeRecords<StaffRecord>(data / "staff.gam", {head});

    // Band 1 is on label 1 with artist 1. Band 2 has label 0, which matches no label record, and
    // artists 2 and 3. The artists' bandId fields below repeat these links.
    writeRecords<BandRecord>(data / "band.gam",
                             {band(1, "Signal Harbour", 1, {1}), band(2, "Quiet Engines", 0, {2, 3})});
    writeRecords<ArtistRecord>(data / "artist.gam", {artist(1, "Tamsin", "Oake", false, 1),
                                                     artist(2, "Rafe", "Colley", true, 2),
                                                     artist(3, "Jory", "Penn", true, 2)});
    // Venue 1 has cityId 0, which matches no city. Venue 2 is in Glasgow (city 2).
    VenueRecord v1, v2;
    v1.id = 1;
    v1.name = "The Lamp Room";
    v1.cityId = 0;
    v2.id = 2;
    v2.name = "Kelvin Hall";
    v2.cityId = 2;
    writeRecords<VenueRecord>(data / "venue.gam", {v1, v2});
    // Disc type 0 is band 1's album on label 1, with 3 of its 10 tracks recorded.
    DiscRecord disc;
    disc.id = 1;
    disc.title = "Low Tide";
    disc.bandId = 1;
    disc.labelId = 1;
    disc.discType = 0;
    disc.trackCount = 10;
    disc.tracksRecorded = 3;
    writeRecords<DiscRecord>(data / "disc.gam", {disc});

    // Cheat files: a band of three, a solo act, and a band whose member is missing.
    writeRecords<BandRecord>(data / "cb.gam", {band(1, "The Lantern Foxes", 0, {1, 2, 3}),
                                               band(2, "Maren Solwick", 0, {4}),
                                               band(3, "Copperline Tide", 0, {99})});
    // The cheat artists' bandIds point at cheat bands 1 and 2. No artist has id 99, so band 3's
    // only member has no record.
    writeRecords<ArtistRecord>(data / "ca.gam", {artist(1, "Wren", "Adair", false, 1),
                                                 artist(2, "Tobin", "Ashe", true, 1),
                                                 artist(3, "Cael", "Marr", true, 1),
                                                 artist(4, "Maren", "Solwick", false, 2)});
    // The currency symbol is a single byte and the rate is 1. The label fields hold texts, not
    // record ids.
    PreferencesRecord prefs;
    prefs.currencySymbol = "\xA3";
    prefs.exchangeRate = 1.0f;
    prefs.nationality = "English";
    prefs.birthDay = 20;
    prefs.birthMonth = "July";
    prefs.birthYear = 1982;
    prefs.labelText = "Europe";
    prefs.labelNationality = "England";
    prefs.labelCity = "London";
    prefs.labelStyle = "All Styles";
    writeRecords<PreferencesRecord>(data / "prefs.gam", {prefs});
}

// A temp folder holding the small world, and a game on it with a fixed clock.
class SmallWorld {
public:
    // Members are built in declaration order: the folder first, then the clock, then the game.
    // This lets the constructor fill the folder and hand the game a pointer to clock_.
    SmallWorld() : clock_(dateSerial(2024, 3, 10)) {
        writeSmallWorld(dir_.path() / "program");
        std::filesystem::create_directories(dir_.path() / "user");
        Folders f;
        f.program = dir_.path() / "program";
        f.user = dir_.path() / "user";
        game_ = std::make_unique<Game>(std::move(f), &clock_);
        // A fixed seed makes the game's random draws repeat from run to run.
        game_->rng.seed(7);
    }
    Game& game() { return *game_; }
    FixedClock& clock() { return clock_; }
    std::filesystem::path user() const { return dir_.path() / "user"; }
    std::filesystem::path program() const { return dir_.path() / "program"; }

private:
    // Destruction runs in reverse order. The game goes first, so it never outlives the clock it
    // points to or the folder it uses.
    TempDir dir_;
    FixedClock clock_;
    std::unique_ptr<Game> game_;
};

}  // namespace vm::testworld
