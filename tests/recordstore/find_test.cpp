/*
 * Tests findIdByName, which takes a kind number and a name and returns the position of the first
 * record of that kind whose field equals the name, or 0. The fixture gives each test a temporary
 * folder and a Game over it, and appends records of any type to that type's file. The cases cover
 * exact, case-sensitive matching against fixed-width padded fields, and which field each kind
 * compares. They also check which kinds leave the last record read in the shared g.buf and which
 * read into a buffer of their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "recordstore/find.h"
#include "recordstore/game.h"
#include "support/tempdir.h"

using namespace vm;

namespace {

class FindTest : public ::testing::Test {
protected:
    TempDir dir;
    // Both folders are the temporary one, so every record file the tests open lives there.
    Game g{Folders{dir.path(), dir.path()}};

    // Each record type's file is named from its file number, such as f1.wrk for file 1. It is
    // opened again before every add.
    template <class R>
    void open() { g.store.open(R::kFile, dir.path() / ("f" + std::to_string(R::kFile) + ".wrk"), R::kLength); }

    template <class R>
    void add(R r) {
        open<R>();
        g.store.write(R::kFile, g.store.nextRecord(R::kFile), r);
    }

    void addCountry(const char* name, const char* nationality) {
        CountryRecord c;
        // The id is the position the record is about to take (1 when file 1 is not yet open), so
        // the ids the tests expect equal record positions: Norway 1, Wales 2.
        c.id = static_cast<Integer>(g.store.isOpen(1) ? g.store.nextRecord(1) : 1);
        c.name = name;
        c.nationality = nationality;
        add(c);
    }
    void addArtist(const char* forename, const char* surname) {
        ArtistRecord a;
        a.forename = forename;
        a.surname = surname;
        add(a);
    }
};

}  // namespace

TEST_F(FindTest, CountriesMatchByNameOrNationalityExactlyAndFirstWins) {
    addCountry("Norway", "Norwegian");
    addCountry("Wales", "Welsh");
    addCountry("Wales", "Cymric");
    struct Case { std::string name; std::int32_t want; };
    // "Wales" matches records 2 and 3, and the first one read wins. Five letters plus 27 spaces
    // equal the whole padded field, so that form matches while "Wales " does not.
    const Case cases[] = {
        {"Wales", 2},      // the lower of two records of the same name
        {"Welsh", 2},      // the nationality word finds the country too
        {"Cymric", 3},
        {"wales", 0},      // case-sensitive
        {"Wales ", 0},     // a trailing space matches only the whole padded field
        {"Wales" + std::string(27, ' '), 2},
        {"", 0},
        {"Atlantis", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(findIdByName(g, 1, c.name), c.want) << '"' << c.name << '"';
}

TEST_F(FindTest, LeavesTheMatchOrTheLastRecordInTheSharedBuffer) {
    addCountry("Norway", "Norwegian");
    addCountry("Chile", "Chilean");
    addCountry("Peru", "Peruvian");
    EXPECT_EQ(findIdByName(g, 1, "Chile"), 2);
    // A hit leaves the matched record in g.buf.country. A miss leaves the last record visited,
    // Peru at 3.
    EXPECT_EQ(g.buf.country.name.str(), "Chile");
    EXPECT_EQ(findIdByName(g, 1, "Nowhere"), 0);
    EXPECT_EQ(g.buf.country.name.str(), "Peru");
}

TEST_F(FindTest, ArtistsAndStaffMatchByFullName) {
    addArtist("Lena", "Marsh");
    addArtist("Tom", "Quill");
    EXPECT_EQ(findIdByName(g, 8, "Tom Quill"), 2);
    EXPECT_EQ(findIdByName(g, 8, "Tom"), 0);
    EXPECT_EQ(findIdByName(g, 8, "Tom  Quill"), 0);
    // Either the trimmed "forename surname" or the two padded fields joined by one space match; a
    // doubled space in the trimmed form does not.
    EXPECT_EQ(findIdByName(g, 8, "Lena" + std::string(28, ' ') + " Marsh" + std::string(27, ' ')), 1);
    EXPECT_EQ(g.buf.artist.forename.str(), "Lena");

    StaffRecord s;
    s.forename = "Ines";
    s.surname = "Vale";
    add(s);
    EXPECT_EQ(findIdByName(g, 12, "Ines Vale"), 1);
    EXPECT_EQ(g.buf.staff.surname.str(), "Vale");
}

TEST_F(FindTest, LabelsAndEventsUseAPrivateBuffer) {
    LabelRecord l;
    l.name = "Harbour Lights";
    add(l);
    // The value is set before the search and checked after it, so a change would show that the
    // label search wrote into g.buf.
    g.buf.label.name = "Held";
    EXPECT_EQ(findIdByName(g, 11, "Harbour Lights"), 1);
    EXPECT_EQ(g.buf.label.name.str(), "Held");

    EventRecord e;
    e.headline = "<abn1> split";
    add(e);
    g.buf.event.headline = "Held";
    EXPECT_EQ(findIdByName(g, 31, "<abn1> split"), 1);
    EXPECT_EQ(g.buf.event.headline.str(), "Held");
}

TEST_F(FindTest, EverySearchableKindComparesItsOwnField) {
    CityRecord city; city.name = "Oslo"; add(city);
    VenueRecord venue; venue.name = "The Vault"; add(venue);
    JobRecord job; job.name = "Drums"; job.title = "Drummer"; add(job);
    StyleRecord style; style.name = "Folk"; add(style);
    BandRecord band; band.name = "Paper Kites"; add(band);
    LookRecord look; look.name = "Grunge"; add(look);
    SongRecord song; song.title = "Rivers"; add(song);
    AwardRecord award; award.name = "Best Newcomer"; add(award);
    CeremonyRecord cer; cer.name = "Northern Lights Awards"; add(cer);
    AlbumNameRecord album; album.title = "Blue Hours"; add(album);
    // Pairs a kind number with the name stored in the field that kind compares. Each is the only
    // record of its kind, so a hit is 1.
    const std::pair<Byte, const char*> hits[] = {
        {2, "Oslo"}, {3, "The Vault"}, {6, "Drums"}, {7, "Folk"}, {9, "Paper Kites"}, {13, "Grunge"},
        {20, "Rivers"}, {33, "Best Newcomer"}, {34, "Northern Lights Awards"}, {45, "Blue Hours"},
    };
    for (auto [kind, name] : hits) EXPECT_EQ(findIdByName(g, kind, name), 1) << int(kind);
    EXPECT_EQ(findIdByName(g, 6, "Drummer"), 0);  // jobs match by name, not title
}

TEST_F(FindTest, KindsOutsideTheTableReadNothing) {
    SurnameRecord s;
    s.name = "Marsh";
    add(s);
    // Kind 5 finds nothing even though a surname record exists, and g.buf.surname keeps the value
    // set here.
    g.buf.surname.name = "Held";
    EXPECT_EQ(findIdByName(g, 5, "Marsh"), 0);
    EXPECT_EQ(g.buf.surname.name.str(), "Held");
    EXPECT_EQ(findIdByName(g, 200, "Marsh"), 0);  // no file is open under that number: nothing is read
    open<CityRecord>();
    // The city file is open but holds no records.
    EXPECT_EQ(findIdByName(g, 2, "Oslo"), 0);  // an empty kind visits nothing
}
