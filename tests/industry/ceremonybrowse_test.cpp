// The ceremony browser's grids and an edition's award pages.
#include "industry/ceremonybrowse.h"

#include <gtest/gtest.h>

#include "recordstore/dates.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

// Fixture over the headless game that adds one helper for appending ceremony records, so each test
// builds its own world of templates and editions.
class CeremonyBrowseTest : public HeadlessGameTest {
protected:
    // Appends a ceremony and returns the record number from appendRecord, which the tests then use
    // as its id (the seventh appended is read back at 7). Every record gets country 1 and 1 March
    // of the given year, so editions of one name differ only by year.
    Integer ceremony(const char* name, bool templ, int year, std::vector<Integer> awards = {}) {
        CeremonyRecord c;
        c.name = name;
        // Templates carry seriesId -1 and editions 0, the same split scheduleCeremonies leaves, so
        // grid 1 can tell them apart.
        c.seriesId = templ ? -1 : 0;
        c.countryId = 1;
        c.date = dateSerial(year, 3, 1);
        for (std::size_t i = 0; i < awards.size(); ++i) c.awardIds[i] = awards[i];
        return appendRecord(g(), kCeremonyFile, c);
    }
};

TEST_F(CeremonyBrowseTest, TemplatesAndTheEditionsOfOneByItsFullName) {
    // With no ceremonies at all the grid is empty rather than failing.
    EXPECT_TRUE(fillCeremonyGrid(g(), 1).rows.empty());  // a world without ceremonies

    ceremony("Ember Awards", true, 2004);
    ceremony("Frost Awards", true, 2004);
    ceremony("Ember Awards", false, 2004);
    // This edition must stay out of Ember's history, so editions are matched by the whole name,
    // not by a prefix.
    ceremony("Ember Awards Extra", false, 2004);  // another name that starts the same
    ceremony("Frost Awards", false, 2004);
    ceremony("Ember Awards", false, 2005);

    const BrowseGrid templates = fillCeremonyGrid(g(), 1);
    EXPECT_EQ(templates.headers, (std::vector<std::string>{"Name", "Country"}));
    EXPECT_EQ(templates.widths, (std::vector<int>{3000, 2500}));
    ASSERT_EQ(templates.rows.size(), 2u);
    // Rows hold one cell more than the headers: the third is the record id (1 here, 3 for the 2004
    // edition), which openCeremonyDetails uses to load the ceremony.
    EXPECT_EQ(templates.rows[0], (std::vector<std::string>{"Ember Awards", "England", "1"}));

    // Row indexes below zero or past the two rows open nothing; only a real row loads the ceremony
    // and moves to the details screen.
    EXPECT_EQ(openCeremonyDetails(g(), templates, -1), NextScreen::none());
    EXPECT_EQ(openCeremonyDetails(g(), templates, 2), NextScreen::none());
    EXPECT_EQ(openCeremonyDetails(g(), templates, 0), NextScreen::to(ScreenId::frmCeremonyDetails));
    const CeremonyDetails d = ceremonyDetails(g());
    EXPECT_EQ(d.title, "Ember Awards");
    EXPECT_EQ(d.country, "England");
    // Records 3 and 6 match; each title gets its edition's year appended.
    ASSERT_EQ(d.editions.rows.size(), 2u);  // in record order, so by year
    EXPECT_EQ(d.editions.rows[0], (std::vector<std::string>{"Ember Awards 2004", "England", "3"}));
    EXPECT_EQ(d.editions.rows[1][0], "Ember Awards 2005");
    EXPECT_EQ(g().buf.ceremony.id, 1);  // the ceremony shown stays in the buffer

    // A template whose editions are not made yet has no history.
    ceremony("Thaw Awards", true, 2004);
    // Thaw is record 7, read straight into the buffer without going through the grid.
    g().store.read(kCeremonyFile, 7, g().buf.ceremony);
    EXPECT_TRUE(ceremonyDetails(g()).editions.rows.empty());
}

TEST_F(CeremonyBrowseTest, AnEditionsAwardsNomineesAndWinners) {
    BandRecord b;
    b.name = "Copper Tide";
    const Integer band = appendRecord(g(), kBandFile, b);
    DiscRecord d;
    d.title = "Low Sun";
    d.bandId = band;
    const Integer disc = appendRecord(g(), kDiscFile, d);
    ArtistRecord a;
    a.forename = "Gia";
    a.surname = "Free";
    const Integer artist = appendRecord(g(), kArtistFile, a);

    // nomineeCount is 4 while at most three ids are given, so the remaining places stay 0.
    auto award = [&](const char* name, Byte type, std::vector<Integer> nominees, Byte winner) {
        AwardRecord r;
        r.name = name;
        r.awardType = type;
        r.nomineeCount = 4;
        for (std::size_t i = 0; i < nominees.size(); ++i) r.nomineeIds[i] = nominees[i];
        r.winner = winner;
        return appendRecord(g(), kAwardFile, r);
    };
    // The 0 between the two discs is an empty place; winner 0 leaves the award undecided.
    const Integer albums = award("Album of the Year", 0, {disc, 0, disc}, 0);
    // Winner 1 shows the first nominee's line as the winner.
    const Integer artists = award("Best Newcomer", 5, {artist, band}, 1);
    const Integer empty = award("Best Duo", 2, {}, 1);
    const Integer hidden = award("After The Gap", 2, {band}, 1);
    // Slot 3 is empty, so the page lists only the first three awards and never reaches the award
    // in slot 4.
    const Integer e = ceremony("Ember Awards", false, 2004, {albums, artists, empty, 0, hidden});
    g().store.read(kCeremonyFile, e, g().buf.ceremony);

    const HistoricalCeremony h = historicalCeremony(g());
    EXPECT_EQ(h.title, "Ember Awards 2004");
    EXPECT_EQ(h.date, "01/03/2004");
    EXPECT_EQ(h.awards, (std::vector<std::string>{"Album of the Year", "Best Newcomer", "Best Duo"}));

    // An empty place among the nominees is skipped; no winner before the day.
    AwardNominees n = awardNominees(g(), 0);
    // A disc nominee reads as its title followed by "by" and its band's name.
    EXPECT_EQ(n.lines, (std::vector<std::string>{"Low Sun by Copper Tide", "Low Sun by Copper Tide"}));
    EXPECT_EQ(n.winner, "Not yet announced");
    n = awardNominees(g(), 1);  // type 5 names artists
    EXPECT_EQ(n.lines[0], "Gia Free");
    EXPECT_EQ(n.winner, "Gia Free");
    n = awardNominees(g(), 2);  // decided, but nobody was nominated
    // With no nominees at all, the single line and the winner both read "Not yet announced",
    // whatever winner holds.
    EXPECT_EQ(n.lines, (std::vector<std::string>{"Not yet announced"}));
    EXPECT_EQ(n.winner, "Not yet announced");
}

}  // namespace
}  // namespace vm
