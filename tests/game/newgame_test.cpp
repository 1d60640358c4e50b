/*
 * Tests the new-game flow on the small test world: the player-details screen (day lists,
 * validation, remembered details), the new-label choices (home-market reputation, city lookup,
 * refusals that write nothing), and full starts with a new or an existing label, checked through
 * the records, news, preferences and working files they leave. Most tests build a SmallWorld, call
 * openNewGame, then acceptPlayerDetails before a start function. Checks and start functions return
 * an empty string on success and a message otherwise. The helpers below build valid default
 * details and choices and count working files.
 */
#include "game/newgame.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "game/newlabel.h"
#include "game/labeldetails.h"
#include "game/worldprep.h"
#include "recordstore/filetable.h"
#include "recordstore/text.h"
#include "recordstore/numbers.h"
#include "recordstore/saveload.h"
#include "small_world.h"

namespace vm {
namespace {

using testworld::SmallWorld;

// Valid details for 5 August 1982, English. The gender is left at its default, which later tests
// show gives a male staff record, while gender 1 gives a female one.
PlayerDetails player(const char* fore = "Alex", const char* sur = "Morrow") {
    PlayerDetails d;
    d.forename = fore;
    d.surname = sur;
    // Day and year stay strings as typed on the screen; the month is a 1-based number, so 8
    // becomes August in the birth date serial.
    d.day = "5";
    d.month = 8;
    d.year = "1982";
    d.nationality = "English";
    return d;
}

// Only the place varies; the name and the "All Styles" style are fixed, so tests change them after
// the call.
NewLabelChoice labelIn(const char* continent, const char* country, const char* city) {
    NewLabelChoice c;
    c.name = "Harbour Lights";
    c.continent = continent;
    c.country = country;
    c.city = city;
    c.style = "All Styles";
    return c;
}

// Counts only the entries directly in dir; the comparison adds 1 for each .wrk file and 0
// otherwise.
int wrkFiles(const std::filesystem::path& dir) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) n += e.path().extension() == ".wrk";
    return n;
}

// dayList takes a 1-based month and the year as typed. keptDayPosition takes a zero-based day
// index and the new list's length, and clamps to the last index.
TEST(NewGameScreen, DayListFollowsMonthAndYear) {
    EXPECT_EQ(dayList(2, "2000").size(), 29u);
    EXPECT_EQ(dayList(2, "1900").size(), 28u);
    EXPECT_EQ(dayList(9, "1982").size(), 30u);
    EXPECT_EQ(dayList(2, "19x").size(), 29u);  // a year still being typed loses no day
    EXPECT_EQ(keptDayPosition(14, 30), 14);    // the 15th of March stays the 15th in April
    EXPECT_EQ(keptDayPosition(30, 30), 29);    // the 31st becomes the last day
    // Index 28 (29 February) in a 28-day list becomes 27, the 28th.
    EXPECT_EQ(keptDayPosition(28, 28), 27);
}

TEST(NewGameScreen, RemembersThePreviousPlayer) {
    SmallWorld w;
    Game& g = w.game();
    openNewGame(g);
    PlayerDetails d = player("Nell", "Garrow");
    d.gender = 1;
    d.day = "3";
    d.month = 3;
    d.year = "1975";
    d.nationality = "Scottish";
    // ASSERT stops the test on a refusal, so the remembered details are only read after a real
    // accept.
    ASSERT_EQ(checkPlayerDetails(g, d), "");
    acceptPlayerDetails(g, d);

    PlayerDetails again = rememberedPlayerDetails(g);
    EXPECT_EQ(again.forename, "Nell");
    EXPECT_EQ(again.surname, "Garrow");
    EXPECT_EQ(again.gender, 1);
    EXPECT_EQ(again.day, "3");
    EXPECT_EQ(again.month, 3);
    EXPECT_EQ(again.year, "1975");
    EXPECT_EQ(again.nationality, "Scottish");
}

// Every case must draw a non-empty message; `what` names the failing case in the output. Together
// with the accepted cases at the end, this pins the name limit at 32 characters.
TEST(NewGameScreen, RefusesBadDetailsWithAMessage) {
    SmallWorld w;
    Game& g = w.game();
    openNewGame(g);
    struct Case {
        const char* what;
        PlayerDetails d;
    };
    std::vector<Case> cases;
    // A forename of spaces counts as missing.
    cases.push_back({"no forename", player("  ", "Morrow")});
    cases.push_back({"no surname", player("Alex", "")});
    // 33 characters, one more than the 32 accepted further down.
    cases.push_back({"long surname", player("Alex", "Abcdefghijabcdefghijabcdefghijabc")});
    PlayerDetails d = player();
    d.day = "abc";
    cases.push_back({"day not a number", d});
    d = player();
    d.day = "31";
    d.month = 4;
    cases.push_back({"31 April", d});
    d = player();
    d.day = "29";
    d.month = 2;
    d.year = "1983";
    cases.push_back({"29 February of a common year", d});
    d = player();
    d.year = "1879";
    cases.push_back({"year before the list", d});
    d = player();
    d.nationality = "Martian";
    cases.push_back({"unknown nationality", d});
    // A two-byte UTF-8 letter; the message must quote it back, as the next check after the loop
    // shows.
    cases.push_back({"a letter the records cannot hold", player("\xc5\x81" "ucja", "Morrow")});
    cases.push_back({"an emoji in the surname", player("Alex", "Morrow \xf0\x9f\x8e\xb8")});
    for (const Case& c : cases) EXPECT_NE(checkPlayerDetails(g, c.d), "") << c.what;
    EXPECT_NE(checkPlayerDetails(g, player("\xc5\x81" "ucja", "Morrow")).find("\xc5\x81"), std::string::npos);

    d = player();
    d.nationality = "France";  // a country's name counts as well as its nationality word
    EXPECT_EQ(checkPlayerDetails(g, d), "");
    d.forename = "Abcdefghijabcdefghijabcdefghijab";  // 32 characters fit
    EXPECT_EQ(checkPlayerDetails(g, d), "");
}

TEST(NewGameScreen, PlayerStaffRecordTakesAgeFromTheComputerClock) {
    SmallWorld w;
    Game& g = w.game();
    openNewGame(g);
    acceptPlayerDetails(g, player("  Alex ", " Morrow  "));
    // Names are trimmed, then padded to 32 characters: 4 + 28 and 6 + 26.
    EXPECT_EQ(g.player.forename.raw(), "Alex" + std::string(28, ' '));
    EXPECT_EQ(g.player.surname.raw(), "Morrow" + std::string(26, ' '));
    const StaffRecord& s = g.buf.staff;
    // Id 2 because the small world ships one staff record; the record sits in the buffer until a
    // start writes it.
    EXPECT_EQ(s.id, 2);
    EXPECT_EQ(s.forename.str(), "Alex");
    EXPECT_EQ(s.birthDate, dateSerial(1982, 8, 5));
    EXPECT_EQ(s.age, 42);  // 2024 - 1982, birthday not considered (clock: 10 March 2024)
    // The contract runs one year past the clock date of 10 March 2024.
    EXPECT_EQ(s.contractExpiry, dateSerial(2025, 3, 10));
    EXPECT_TRUE(s.isMale);
    // English maps to nationality 1 in the small world.
    EXPECT_EQ(s.nationalityId, 1);
    EXPECT_EQ(s.picture.str(), "none.jpg");
    EXPECT_EQ(g.gameDate, dateSerial(2004, 8, 5));
}

// Each row holds the values 40, 20, 15, 10 and 5, with 40 on the home market's slot: Scotland
// takes the first slot and France the third, both on continent "E". An unknown continent and
// country give all zeros.
TEST(NewLabel, StartingReputationFollowsTheHomeMarket) {
    using R = std::array<Byte, 5>;
    SmallWorld w;
    Game& g = w.game();
    EXPECT_EQ(startingReputation(g, "E", "Scotland"), (R{40, 15, 20, 10, 5}));
    EXPECT_EQ(startingReputation(g, "E", "France"), (R{20, 15, 40, 10, 5}));
    EXPECT_EQ(startingReputation(g, "N", "Canada"), (R{20, 40, 10, 15, 5}));
    EXPECT_EQ(startingReputation(g, "O", "Fiji"), (R{15, 20, 10, 40, 5}));
    EXPECT_EQ(startingReputation(g, "S", "Brazil"), (R{10, 5, 15, 20, 40}));
    EXPECT_EQ(startingReputation(g, "X", "Nowhere"), (R{0, 0, 0, 0, 0}));
}

TEST(NewLabel, RefusesBadChoicesAndWritesNothing) {
    SmallWorld w;
    Game& g = w.game();
    openNewGame(g);
    acceptPlayerDetails(g, player());
    // nextRecord is the number the next appended record would take, so an unchanged value after
    // the loop proves no refused start appended a label.
    const auto labels = nextRecord(g, LabelRecord::kFile);
    std::vector<NewLabelChoice> bad;
    NewLabelChoice c = labelIn("Europe", "England", "London");
    c.name = " ";
    bad.push_back(c);
    c.name = "A name far too long for any label!";
    bad.push_back(c);
    bad.push_back(labelIn("Europe", "England", "Atlantis"));
    bad.push_back(labelIn("Europe", "Narnia", "London"));
    // Glasgow exists, but in Scotland, so a city is checked against the chosen country.
    bad.push_back(labelIn("Europe", "England", "Glasgow"));  // a city of another country
    bad.push_back(labelIn("Antarctica", "England", "London"));
    bad.push_back(labelIn("North America", "England", "London"));  // England lies in Europe
    c = labelIn("Europe", "England", "London");
    c.name = "\xc5\x81\xc3\xb3" "d\xc5\xba Records";
    bad.push_back(c);
    c = labelIn("Europe", "England", "London");
    c.style = "Polka";
    bad.push_back(c);
    for (const auto& b : bad) EXPECT_NE(startGameWithNewLabel(g, player(), b), "") << b.name << "/" << b.city;
    EXPECT_EQ(nextRecord(g, LabelRecord::kFile), labels);
    // Still 2, so the player's staff record from acceptPlayerDetails was never written.
    EXPECT_EQ(nextRecord(g, StaffRecord::kFile), 2);
    EXPECT_EQ(g.prefs.gamesStarted, 0);
}

TEST(NewLabel, CityIsLookedUpInTheChosenCountry) {
    SmallWorld w;
    Game& g = w.game();
    openNewGame(g);
    // Both cities are named Paris; only the country tells record 6 from record 3.
    EXPECT_EQ(homeCityOf(g, labelIn("North America", "Canada", "Paris")), 6);
    EXPECT_EQ(homeCityOf(g, labelIn("Europe", "France", "Paris")), 3);
    // The expected lists are in alphabetical order.
    EXPECT_EQ(countryChoices(g, "Europe"), (std::vector<std::string>{"England", "France", "Scotland"}));
    EXPECT_EQ(cityChoices(g, "England"), (std::vector<std::string>{"Leeds", "London"}));
    EXPECT_EQ(styleChoices(g), (std::vector<std::string>{"All Styles", "Jazz", "Rock"}));
}

// The whole new game with a new label, then the world afterwards.
TEST(NewGame, NewLabelPreparesTheWorld) {
    SmallWorld w;
    Game& g = w.game();
    openNewGame(g);
    PlayerDetails d = player();
    d.gender = 1;
    acceptPlayerDetails(g, d);
    NewLabelChoice c = labelIn("Europe", "Scotland", "Glasgow");
    c.style = "Jazz";
    // ASSERT, since everything below reads records the start writes.
    ASSERT_EQ(startGameWithNewLabel(g, d, c), "");

    // The player and the label.
    EXPECT_EQ(g.player.labelId, 3);
    // The new label is appended as record 3, after the two shipped labels.
    EXPECT_EQ(g.player.staffId, 2);
    EXPECT_EQ(g.player.labelName.str(), "Harbour Lights");
    // A new label starts with 1,000,000 units; a taken-over label has 5,000,000.
    EXPECT_EQ(g.player.cash, Currency::fromUnits(1000000));
    EXPECT_EQ(g.player.startDate, dateSerial(2004, 8, 5));
    EXPECT_EQ(g.player.gameNumber, 1);
    EXPECT_EQ(g.buf.label.id, 3);
    LabelRecord l;
    g.store.read(LabelRecord::kFile, 3, l);
    EXPECT_EQ(l.bossStaffId, 2);
    // Glasgow is city 2 and Jazz style 2 in the small world.
    EXPECT_EQ(l.cityId, 2);
    EXPECT_EQ(l.styleId, 2);
    EXPECT_EQ(l.reputation, (std::array<Byte, 5>{40, 15, 20, 10, 5}));
    // The progress starts at the negative of each reputation value.
    EXPECT_EQ(l.reputationProgress, (std::array<Integer, 5>{-40, -15, -20, -10, -5}));
    EXPECT_EQ(l.logo.str(), "none.jpg");
    EXPECT_EQ(l.controversyMax, 100);
    for (const auto& dep : l.departments) {
        // Every department starts with 12 staff across the five grades and a rating of 16.
        EXPECT_EQ(dep.gradeCounts, (std::array<Byte, 5>{0, 1, 2, 4, 5}));
        EXPECT_EQ(dep.rating, 16);
    }
    StaffRecord me;
    g.store.read(StaffRecord::kFile, 2, me);
    EXPECT_EQ(me.labelId, 3);
    // Gender 1 makes the player's record female, which the founding news also reflects.
    EXPECT_FALSE(me.isMale);

    // Every record's start-of-game values.
    VenueRecord v;
    // The preparation rewrites shipped records: venue cities, disc tracks, band instalments, unset
    // birth dates and blank pictures.
    g.store.read(VenueRecord::kFile, 1, v);
    EXPECT_EQ(v.cityId, 1);
    g.store.read(VenueRecord::kFile, 2, v);
    EXPECT_EQ(v.cityId, 2);
    DiscRecord disc;
    g.store.read(DiscRecord::kFile, 1, disc);
    EXPECT_EQ(disc.tracksRecorded, 10);
    BandRecord b;
    g.store.read(BandRecord::kFile, 1, b);
    EXPECT_EQ(b.firstInstallmentDue, 1);
    g.store.read(BandRecord::kFile, 2, b);
    EXPECT_EQ(b.firstInstallmentDue, 0);
    StaffRecord head;
    g.store.read(StaffRecord::kFile, 1, head);
    EXPECT_TRUE(isDateSet(head.birthDate));
    EXPECT_EQ(head.picture.str(), "none.jpg");
    ArtistRecord a;
    g.store.read(ArtistRecord::kFile, 1, a);
    EXPECT_TRUE(isDateSet(a.birthDate));
    EXPECT_EQ(a.picture.str(), "none.jpg");
    LabelRecord zephyr;
    g.store.read(LabelRecord::kFile, 1, zephyr);
    EXPECT_EQ(zephyr.logo.str(), "none.jpg");
    // The weighted sum is 480 + 400 + 210 + 100 + 30 = 1220; squared that is 1,488,400, which over
    // 87,120 is about 17.08 before toByte.
    EXPECT_EQ(zephyr.level, toByte(std::pow(8 * 60 + 10 * 40 + 7 * 30 + 5 * 20 + 3 * 10, 2) / 87120.0));
    EXPECT_TRUE(std::filesystem::exists(w.user() / "2004.wrk"));
    // 3 shipped artists and a member for each of the 200 new bands (the
    // small world's styles make solo acts): 204 / 200 gives 1.
    EXPECT_EQ(g.eventRolls, 1);

    // The founding news, and the choices remembered for the next label.
    ASSERT_EQ(nextRecord(g, NewsItem::kFile), 2);
    NewsItem n;
    g.store.read(NewsItem::kFile, 1, n);
    EXPECT_EQ(n.headline.str(), "New indie label founded by Alex Morrow");
    EXPECT_NE(n.text.str().find("Harbour Lights opened the doors of their Glasgow office"), std::string::npos);
    EXPECT_NE(n.text.str().find("will have her work cut out"), std::string::npos);
    EXPECT_EQ(n.date, dateSerial(2004, 8, 5));
    loadPreferences(g);
    EXPECT_EQ(g.prefs.gamesStarted, 1);
    EXPECT_EQ(g.prefs.labelCity.str(), "Glasgow");
    EXPECT_EQ(g.prefs.labelStyle.str(), "Jazz");
    // Only the city and style are stored; the country and continent come back from the city
    // Glasgow.
    NewLabelChoice next = rememberedLabelChoice(g);
    EXPECT_EQ(next.country, "Scotland");
    EXPECT_EQ(next.continent, "Europe");

    // The details screen's first showing computes the wage bill.
    showDepartment(g, 0);
    g.store.read(LabelRecord::kFile, 3, l);
    EXPECT_EQ(l.wageBill, Currency::fromUnits(78900));
}

TEST(NewGame, TheNewActsStartAMonthApartSoTheyNeverSplitTogether) {
    SmallWorld w;
    Game& g = w.game();
    openNewGame(g);
    PlayerDetails d = player();
    acceptPlayerDetails(g, d);
    ASSERT_EQ(startGameWithNewLabel(g, d, labelIn("Europe", "Scotland", "Glasgow")), "");
    // Bands 1 and 2 are shipped; the new game's 200 follow.
    std::array<int, 10> byMonth{};
    // Ids 3 to 202 are the 200 new bands; none starts signed.
    for (Integer id = 3; id < 3 + kNewGameBands; ++id) {
        BandRecord b;
        g.store.read(BandRecord::kFile, id, b);
        ASSERT_EQ(b.labelId, 0);
        // Guards the index before the 10-slot array is touched.
        ASSERT_LT(b.monthsUnsigned, 10);
        ++byMonth[b.monthsUnsigned];
    }
    EXPECT_EQ(byMonth, (std::array<int, 10>{20, 20, 20, 20, 20, 20, 20, 20, 20, 20}));
}

TEST(NewGame, ExistingLabelIsTakenOverWithEverythingItHad) {
    SmallWorld w;
    Game& g = w.game();
    openNewGame(g);
    acceptPlayerDetails(g, player());
    // The list is not in record order: record 2 comes before record 1, Zephyr Records.
    const ItemList labels = existingLabelChoices(g);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "Amber Sound");
    EXPECT_EQ(labels[0].record, 2);
    const LabelInfo info = chooseExistingLabel(g, labels[0].record);
    // The info is display text, so the band count is the string "0".
    EXPECT_EQ(info.bands, "0");

    // Label 9 does not exist, so the start is refused with a message.
    EXPECT_NE(startGameWithExistingLabel(g, player(), 9), "");
    ASSERT_EQ(startGameWithExistingLabel(g, player(), 1), "");
    EXPECT_EQ(g.player.labelId, 1);
    EXPECT_EQ(g.player.cash, Currency::fromUnits(5000000));
    // A takeover appends no label; the next number stays 3.
    EXPECT_EQ(nextRecord(g, LabelRecord::kFile), 3);  // nothing appended
    LabelRecord l;
    g.store.read(LabelRecord::kFile, 1, l);
    EXPECT_EQ(l.bossStaffId, 2);
    EXPECT_EQ(l.bandCount, 1);
    // The album progress briefing of the label's band comes first.
    NewsItem n;
    g.store.read(NewsItem::kFile, 1, n);
    EXPECT_EQ(trimmed(n.headline.str()), "Introductory album progress briefing");
    g.store.read(NewsItem::kFile, 2, n);
    EXPECT_EQ(n.headline.str(), "Alex Morrow appointed as new boss of Zephyr Records");
    // The default gender reads as male here, hence "his".
    EXPECT_NE(n.text.str().find("Although the 42 year old has no previous experience"), std::string::npos);
    EXPECT_NE(n.text.str().find("confidence in his abilities"), std::string::npos);
}

TEST(NewGame, SecondGameInOneRunAndCancelCleanUp) {
    SmallWorld w;
    Game& g = w.game();
    openNewGame(g);
    acceptPlayerDetails(g, player());
    ASSERT_EQ(startGameWithNewLabel(g, player(), labelIn("Europe", "England", "London")), "");
    EXPECT_EQ(g.player.gameNumber, 1);

    // A second game in the same run starts from the shipped world again.
    openNewGame(g);
    // openNewGame restores the shipped world: two labels, no news, and the earlier game's 2004.wrk
    // gone.
    EXPECT_EQ(nextRecord(g, LabelRecord::kFile), 3);
    EXPECT_EQ(nextRecord(g, NewsItem::kFile), 1);
    EXPECT_FALSE(std::filesystem::exists(w.user() / "2004.wrk"));
    acceptPlayerDetails(g, player());
    ASSERT_EQ(startGameWithNewLabel(g, player(), labelIn("Europe", "England", "London")), "");
    // The game number counts games started, so the second start gets 2.
    EXPECT_EQ(g.player.gameNumber, 2);
    EXPECT_EQ(g.player.labelId, 3);

    // Quitting without saving closes and deletes the working set.
    EXPECT_GT(wrkFiles(w.user()), 0);
    // Cancelling closes the store and deletes every .wrk file, while the shipped label.gam in the
    // program folder stays.
    cancelNewGame(g);
    EXPECT_EQ(wrkFiles(w.user()), 0);
    EXPECT_FALSE(g.store.isOpen(LabelRecord::kFile));
    EXPECT_TRUE(std::filesystem::exists(w.program() / "Data" / "label.gam"));
}

// The count is divided by 200 and ties go to the even whole number: 4100 gives 20.5 and so 20,
// 4300 gives 21.5 and so 22. 4151 gives 20.755, which rounds to 21 as usual.
TEST(NewGame, EventRollsRoundHalfToEven) {
    EXPECT_EQ(eventRollsFor(4100), 20);  // 20.5
    EXPECT_EQ(eventRollsFor(4300), 22);  // 21.5
    EXPECT_EQ(eventRollsFor(4151), 21);  // 20.755
}

}  // namespace
}  // namespace vm
