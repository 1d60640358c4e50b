/*
 * Tests the information screens built from record files in a temporary folder: the hall of fame
 * read from the writable high-score table, the rich list of artists with its sorting and row
 * opening, and the birthday text matched against the shipped artist file. The fixture creates the
 * program and user folders and opens working files for five tables before any test runs. Each test
 * then writes only the records it needs and calls the screen function. The Birthday fixture adds a
 * player, a job, a band and a working-file artist, and writes shipped artists through a separate
 * RecordFile.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/currency.h"
#include "game/halloffame.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"
#include "support/tempdir.h"

using namespace vm;
namespace fs = std::filesystem;

namespace {

class InfoScreens : public ::testing::Test {
protected:
    // Declared before g so the temporary folder exists when g is built from its path, since
    // members are constructed in declaration order.
    TempDir dir;
    Game g{Folders{dir.path() / "program", dir.path() / "user"}};

    InfoScreens() {
        fs::create_directories(g.folders.shippedData());
        fs::create_directories(g.folders.user);
        // These working files are opened before any test writes, so every later g.store.write to
        // these five tables has a file to go to.
        openWorking(ArtistRecord::kFile, "artist", ArtistRecord::kLength);
        openWorking(CountryRecord::kFile, "country", CountryRecord::kLength);
        openWorking(JobRecord::kFile, "job", JobRecord::kLength);
        openWorking(BandRecord::kFile, "band", BandRecord::kLength);
        openWorking(StaffRecord::kFile, "staff", StaffRecord::kLength);
    }
    void openWorking(int no, const std::string& base, int len) {
        g.store.open(no, g.folders.world(base, "wrk"), len);
    }
    static ArtistRecord artist(Integer id, std::string_view fore, std::string_view sur, Long earnings) {
        ArtistRecord a;
        a.id = id;
        a.forename = fore;
        a.surname = sur;
        a.earnings = earnings;
        // Birth dates default to the not-set date, which the birthday tests show never counts as a
        // match.
        a.birthDate = notSetDate();
        return a;
    }
    void writeHighScores(const std::vector<Long>& scores) {
        // Written straight to the writable high-score file with ids from 1 and flushed, not
        // through g.store. hallOfFameRows therefore opens the file itself, and the first test
        // checks that it is closed again afterwards.
        RecordFile f(g.folders.writable("highscore.gam"), HighScoreRecord::kLength);
        for (std::size_t i = 0; i < scores.size(); ++i) {
            HighScoreRecord h;
            h.id = static_cast<Integer>(i + 1);
            h.totalScore = scores[i];
            h.playerName = "Player " + std::to_string(i + 1);
            h.labelName = "Label " + std::to_string(i + 1);
            f.write(static_cast<std::int32_t>(i + 1), h);
        }
        f.flush();
    }
};

// ---- hall of fame ----

TEST_F(InfoScreens, HallOfFameKeepsTheTwentyBestScoresNumberedFromTheTop) {
    std::vector<Long> scores;
    for (int i = 1; i <= 25; ++i) scores.push_back(i * 1000);
    // Worked through: scores run from 1,000 to 25,000 with record 4 raised to 25,000, so Player 4
    // and Player 25 tie at the top. From row 1 on, row k holds (26 − k) × 1,000, which gives 7,000
    // on row 19, the twentieth.
    scores[3] = 25000;  // equal to the best: both show, file order first
    writeHighScores(scores);

    const auto rows = hallOfFameRows(g);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0].position, "1");
    EXPECT_EQ(rows[0].playerName, "Player 4");
    // score is grouped with commas for display; rawScore keeps the plain digits.
    EXPECT_EQ(rows[0].score, "25,000");
    EXPECT_EQ(rows[0].rawScore, "25000");
    EXPECT_EQ(rows[1].playerName, "Player 25");
    EXPECT_EQ(rows[1].labelName, "Label 25");
    EXPECT_EQ(rows[19].position, "20");
    EXPECT_EQ(rows[19].score, "7,000");
    EXPECT_FALSE(g.store.isOpen(kHighScoreFile));
}

TEST_F(InfoScreens, HallOfFameOfAnEmptyTableIsEmptyAndADamagedOneIsReported) {
    // An empty but present table gives no rows rather than an error.
    writeHighScores({});
    EXPECT_TRUE(hallOfFameRows(g).empty());

    std::vector<unsigned char> half(50, 0);
    // A 50-byte file replaces the table, and reading it must throw DataError.
    writeWholeFile(g.folders.writable("highscore.gam"), half);
    EXPECT_THROW(hallOfFameRows(g), DataError);
}

// ---- rich list ----

TEST_F(InfoScreens, RichListShowsEveryArtistRichestFirstInTheDisplayCurrency) {
    CountryRecord c;
    c.id = 1;
    c.name = "Portugal";
    g.store.write(kCountryFile, 1, c);
    ArtistRecord a = artist(1, "Ines", "Sarrow", 1000);
    a.birthCountryId = 1;
    a.age = 31;
    g.store.write(kArtistFile, 1, a);
    a = artist(2, "Tom", "Kell", 90000);
    a.retired = true;
    a.nickname = "Dusty";
    g.store.write(kArtistFile, 2, a);
    a = artist(3, "Ada", "Frane", 5000);
    a.bandId = 7;
    g.store.write(kArtistFile, 3, a);
    // Currency 1 is traced from the expected cells: 90,000 shows as $159,300 and 1,000 as $1,770,
    // a factor of 1.77.
    chooseDisplayCurrency(g, 1);

    const BrowseGrid grid = richListGrid(g);
    EXPECT_EQ(grid.headers, (std::vector<std::string>{"Pos", "Name", "Age", "Nationality", "", "Wealth"}));
    EXPECT_EQ(grid.widths[4], 0);
    // The grid always has 100 rows; rows past the three artists are blank, as rows[99] shows with
    // position 100 and an empty name.
    ASSERT_EQ(grid.rows.size(), 100u);
    // A row holds the six visible cells plus the artist id at the end. The fifth cell is the raw
    // earnings, hidden by a zero width. A retired artist is still listed, with the nickname in
    // quotes and no nationality when no birth country is set.
    EXPECT_EQ(grid.rows[0], (std::vector<std::string>{"1", "Tom 'Dusty' Kell", "0", "", "90000", "$159,300", "2"}));
    EXPECT_EQ(grid.rows[1][1], "Ada Frane");
    EXPECT_EQ(grid.rows[2], (std::vector<std::string>{"3", "Ines Sarrow", "31", "Portugal", "1000", "$1,770", "1"}));
    EXPECT_EQ(grid.rows[99][0], "100");
    EXPECT_EQ(grid.rows[99][1], "");
}

TEST_F(InfoScreens, RichListSortsWealthByTheRawAmountAndOpensOnlyActiveArtists) {
    ArtistRecord a = artist(1, "Low", "Earner", 9);
    g.store.write(kArtistFile, 1, a);
    a = artist(2, "High", "Earner", 10);
    a.retired = true;
    g.store.write(kArtistFile, 2, a);
    chooseDisplayCurrency(g, 2);  // 9 and 10 pounds both show as 13 and 15 euros: sort the raw pounds

    BrowseGrid grid = richListGrid(g);
    // Sort state 4 ascending is set first, so the click on wealth column 5, which maps to raw
    // column 4, counts as the same column and flips the order to 2, descending.
    g.sortColumn = 4;
    g.sortOrder = 1;
    sortRichList(g, grid, 5);  // the same column again: descending
    EXPECT_EQ(g.sortColumn, 4);
    EXPECT_EQ(g.sortOrder, 2);
    EXPECT_EQ(grid.rows[0][1], "High Earner");
    EXPECT_EQ(grid.rows[1][1], "Low Earner");
    // The position numbers are cell contents and move with their rows.
    sortRichList(g, grid, 1);
    // Clicking column 1 sorts on column 1 itself, unlike the wealth column.
    EXPECT_EQ(richListSortColumn(1), 1);
    EXPECT_EQ(g.sortColumn, 1);

    // The grid is rebuilt unsorted, so High Earner (10, retired) is row 0 and Low Earner row 1.
    grid = richListGrid(g);
    EXPECT_EQ(openRichListArtist(g, grid, 0), NextScreen::none());  // retired
    // Opening an active artist loads it into g.buf.artist and asks for the details screen with the
    // way back remembered. Blank rows and an index past the 100 rows open nothing.
    NextScreen n = openRichListArtist(g, grid, 1);
    EXPECT_EQ(n.screen, ScreenId::frmArtistDetails);
    EXPECT_TRUE(n.rememberLast);
    EXPECT_EQ(g.buf.artist.forename.str(), "Low");
    EXPECT_EQ(openRichListArtist(g, grid, 2), NextScreen::none());  // an empty row
    EXPECT_EQ(openRichListArtist(g, grid, 100), NextScreen::none());
}

// ---- birthday ----

class Birthday : public InfoScreens {
protected:
    Birthday() {
        g.player.forename = "Mara";
        g.player.surname = "Quill";
        g.player.staffId = 1;
        JobRecord j;
        j.id = 1;
        j.title = "Lead Vocalist";
        g.store.write(kJobFile, 1, j);
        BandRecord b;
        b.id = 1;
        b.name = "The Salt Choir";
        g.store.write(kBandFile, 1, b);
        // An artist created in play: never listed.
        ArtistRecord a = artist(1, "New", "Face", 0);
        // It has the same day and month as the player, so its absence from the expected text shows
        // that only the shipped file is searched.
        a.birthDate = dateSerial(1984, 2, 29);
        g.store.write(kArtistFile, 1, a);
    }
    void playerBorn(Date d) {
        StaffRecord me;
        me.id = 1;
        me.birthDate = d;
        g.store.write(kStaffFile, 1, me);
    }
    void ship(const std::vector<ArtistRecord>& artists) {
        // Shipped artists go to the world's gam file through their own RecordFile, leaving the
        // working artist file in g.store as it was.
        RecordFile f(g.folders.world("artist", "gam"), ArtistRecord::kLength);
        for (std::size_t i = 0; i < artists.size(); ++i) f.write(static_cast<std::int32_t>(i + 1), artists[i]);
        f.flush();
    }
};

TEST_F(Birthday, ListsShippedArtistsBornOnTheSameDayAndMonth) {
    playerBorn(dateSerial(1972, 2, 29));
    ArtistRecord singer = artist(1, "Lyle", "Ombra", 0);
    singer.birthDate = dateSerial(1980, 2, 29);
    singer.age = 24;
    singer.jobId = 1;
    singer.bandId = 1;
    ArtistRecord solo = artist(2, "Posy", "Wren", 0);
    solo.birthDate = dateSerial(1976, 2, 29);
    solo.age = 28;
    solo.jobId = 1;
    ArtistRecord dayBefore = artist(3, "Near", "Miss", 0);
    dayBefore.birthDate = dateSerial(1980, 2, 28);
    ship({singer, solo, dayBefore});
    const fs::path workingArtists = g.store.file(kArtistFile).path();

    // Matching is on day and month only: the 1980 and 1976 births on 29 February match a 1972
    // player, and the 28 February one does not. Each line shows the stored age, the job title, and
    // the band name or independent artist when there is no band.
    const BirthdayText b = birthdayText(g);
    EXPECT_EQ(b.title, "Mara Quill's Birthday");
    EXPECT_EQ(b.matches, 2);
    EXPECT_EQ(b.text,
              "Congratulations! You share your birthday (29 February) with :-\n"
              "\n- Lyle Ombra (24) Lead Vocalist, The Salt Choir"
              "\n- Posy Wren (28) Lead Vocalist, independent artist");
    // The working artist file is still the one open.
    ASSERT_TRUE(g.store.isOpen(kArtistFile));
    EXPECT_EQ(g.store.file(kArtistFile).path(), workingArtists);
}

TEST_F(Birthday, NoMatchApologisesAndUnsetDatesNeverMatch) {
    playerBorn(dateSerial(1970, 1, 1));
    ship({artist(1, "Date", "Unknown", 0)});  // birth date not set (1 January 1900)
    const BirthdayText b = birthdayText(g);
    EXPECT_EQ(b.matches, 0);
    EXPECT_EQ(b.text, "Unfortunately no artists in Velmora share your birthday, sorry about that.");

    // Without the shipped artist file, birthdayText throws DataError rather than reporting no
    // matches.
    fs::remove(g.folders.world("artist", "gam"));
    EXPECT_THROW(birthdayText(g), DataError);
}

}  // namespace
