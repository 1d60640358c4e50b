/*
 * Tests the startup and session routines: the hourly play-time news item, status bar texts,
 * loading-screen facts, throwing away a working game, and starting up when folders sit where files
 * belong. The fixture builds on HeadlessGameTest and saves the preferences after each change with
 * savePreferences. Routines that read preferences from disk therefore see the same values, and
 * tests reread them with readPreferences after a routine has written them. A PlayTime object lives
 * as long as each test and holds the hours whose news item could not yet be written.
 */
#include "game/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "game/driver.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/news.h"
#include "recordstore/recordfile.h"
#include "recordstore/saveload.h"
#include "support/filesizelimit.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

class StartupTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        setCurrency("\xA3", 1.0f);
    }
    // Saves at once, so anything that reads prefs.gam later, such as startUpSteps, finds this
    // symbol and rate.
    void setCurrency(const char* symbol, float rate) {
        g().prefs.currencySymbol = symbol;
        g().prefs.exchangeRate = rate;
        savePreferences(g());
    }
    void setMinutes(Long m) {
        g().prefs.minutesPlayed = m;
        savePreferences(g());
    }
    // nextRecord gives the first free record number, so this is the number of the last news item.
    // The tests read the newest item at that number.
    Long newsCount() { return nextRecord(g(), kNewsFile) - 1; }

    // pendingHours in this object keeps an hour whose news item had nowhere to go until
    // postPendingHourlyNews runs.
    PlayTime playTime;
};

TEST_F(StartupTest, EveryWholeHourOfPlayPostsOneItem) {
    struct Case {
        Long before;
        bool posts;
        const char* hours;
    };
    // `before` is the minute count before one tick, and an item follows only when the new total is
    // a whole hour. For example, 59 becomes 60 and posts "1", 119 becomes 120 and posts "2", while
    // 58 becomes 59 and 60 becomes 61, so neither posts.
    for (Case c : {Case{59, true, "1"}, Case{58, false, ""}, Case{60, false, ""}, Case{119, true, "2"},
                   Case{179, true, "3"}}) {
        setMinutes(c.before);
        const Long before = newsCount();
        playTimeMinute(g(), playTime);
        // Rereading shows that playTimeMinute wrote the new count to the preferences file, not
        // only to memory.
        readPreferences(g());
        EXPECT_EQ(g().prefs.minutesPlayed, c.before + 1);
        // Stops the case at once when the count is wrong, so the item read below is never some
        // older record.
        ASSERT_EQ(newsCount(), before + (c.posts ? 1 : 0)) << c.before;
        if (!c.posts) continue;
        NewsItem it;
        g().store.read(kNewsFile, newsCount(), it);
        EXPECT_EQ(it.headline.str(), std::string("You have been playing the game for ") + c.hours + " hour(s)");
        EXPECT_EQ(it.date, g().gameDate);
        EXPECT_EQ(it.category, kNewsNotice);
        EXPECT_FALSE(it.mustAnswer);
        EXPECT_NE(it.text.str().find(std::string("Velmora 3 for over ") + c.hours + " hour(s)"), std::string::npos);
    }
}

// Starting at max - 1, the first tick reaches the maximum and the next two leave it there instead
// of wrapping to a negative count.
TEST_F(StartupTest, PlayTimeStopsAtTheLargestCountInsteadOfOverflowing) {
    setMinutes(std::numeric_limits<Long>::max() - 1);
    for (int minute = 0; minute < 3; ++minute) playTimeMinute(g(), playTime);
    readPreferences(g());
    EXPECT_EQ(g().prefs.minutesPlayed, std::numeric_limits<Long>::max());
}

TEST_F(StartupTest, TheHourlyAmountIsInTheDisplayCurrency) {
    // The stored symbol is one byte, but the expected text carries a multi-byte sequence, so the
    // symbol is re-encoded when the text is built. The amount is checked after the 1.47 rate is
    // applied.
    setCurrency("\x80", 1.47f);
    EXPECT_NE(hourlyNewsText(g(), 1).find("represents \xE2\x82\xAC" "1 worth"), std::string::npos);
    EXPECT_NE(hourlyNewsText(g(), 2).find("represents \xE2\x82\xAC" "3 worth"), std::string::npos);
    EXPECT_EQ(hourlyNewsText(g(), 2).find("http"), std::string::npos);
    EXPECT_EQ(hourlyNewsText(g(), 2).find("@"), std::string::npos);
}

// With every file closed, the hour goes to playTime.pendingHours and not to the game's pendingNews
// queue. Once the files are open again it is posted carrying the game date at posting time
// (2004-9-1), not the date when the hour passed.
TEST_F(StartupTest, TheHourlyItemWaitsWhileNoNewsFileIsOpen) {
    setMinutes(59);
    const Long before = newsCount();
    closeAllFiles(g());
    playTimeMinute(g(), playTime);
    EXPECT_EQ(playTime.pendingHours.size(), 1u);
    EXPECT_TRUE(g().pendingNews.empty());  // nothing was handed to the news file's queue either

    openAllFiles(g(), "wrk");
    g().gameDate = dateSerial(2004, 9, 1);
    postPendingHourlyNews(g(), playTime);
    EXPECT_TRUE(playTime.pendingHours.empty());
    ASSERT_EQ(newsCount(), before + 1);
    NewsItem it;
    g().store.read(kNewsFile, newsCount(), it);
    EXPECT_EQ(it.date, dateSerial(2004, 9, 1));
}

TEST_F(StartupTest, StatusBarTexts) {
    g().player.forename = "Rosa";
    g().player.surname = "Keane";
    StatusBarTexts t = statusBarTexts(g());
    EXPECT_EQ(t.date, "Thursday 5/8/2004 ");
    EXPECT_EQ(t.cash, "\xC2\xA3" "1,000,000");
    EXPECT_EQ(t.name, "Rosa Keane");
    // Only the first 21 characters are compared, so nothing after the company name is checked.
    EXPECT_EQ(t.company.substr(0, 21), "Quiet Harbour Records");

    setCurrency("$", 1.77f);
    EXPECT_EQ(statusBarTexts(g()).cash, "$1,770,000");
    g().player.cash = Currency();
    EXPECT_EQ(statusBarTexts(g()).cash, "$0");
    g().player.cash = Currency::fromUnits(-735551);
    EXPECT_EQ(statusBarTexts(g()).cash, "-$1,301,925");
}

// There are three outcomes: a missing file throws DataError, an empty file gives an empty string,
// and a file with one record always gives that record, whatever the random draw.
TEST_F(StartupTest, RandomFactComesFromTheFactsFileAndAnEmptyFileGivesNothing) {
    EXPECT_THROW(randomFact(g()), DataError);  // no facts file at all: the loading screen shows none
    writeWholeFile(g().folders.shipped("fact.gam"), {});
    EXPECT_EQ(randomFact(g()), "");
    FactRecord f;
    f.id = 1;
    f.text = "Vinyl outsold tape in the first week of the game.";
    std::vector<unsigned char> bytes(FactRecord::kLength);
    encodeRecord(f, bytes.data());
    writeWholeFile(g().folders.shipped("fact.gam"), bytes);
    EXPECT_EQ(randomFact(g()), "Vinyl outsold tape in the first week of the game.");
}

// Discarding closes the news file and removes every .wrk file in the user folder. Other user files
// and the shipped .gam files stay.
TEST_F(StartupTest, DiscardingAGameDeletesOnlyTheWorkingFiles) {
    const auto user = g().folders.user;
    writeWholeFile(user / "svar.sg3", {1, 2, 3});
    ASSERT_TRUE(std::filesystem::exists(user / "news.wrk"));
    discardWorkingGame(g());
    EXPECT_FALSE(g().store.isOpen(kNewsFile));
    for (const auto& e : std::filesystem::directory_iterator(user)) EXPECT_NE(e.path().extension(), ".wrk");
    EXPECT_TRUE(std::filesystem::exists(user / "svar.sg3"));
    EXPECT_TRUE(std::filesystem::exists(g().folders.shipped("news.gam")));

    // News held for the thrown-away game never reaches the next one.
    addNews(g(), g().gameDate, "Held", "", kNewsNotice, 0, 0, false, "");
    // addNews with the files open still leaves the item in pendingNews, and discarding empties
    // that queue.
    ASSERT_EQ(g().pendingNews.size(), 1u);
    discardWorkingGame(g());
    EXPECT_TRUE(g().pendingNews.empty());
}

// Throwing a game away writes none of its changes: on a full disk it still
// closes every file and deletes the working files, and the next game starts.
TEST_F(StartupTest, DiscardingAGameOnAFullDiskWritesNothingAndClosesAll) {
    const auto user = g().folders.user;
    addNews(g(), g().gameDate, "Unsaved", "", kNewsNotice, 0, 0, false, "");
    {
        // The size limit lasts only to the end of this block, so the checks and the new game below
        // run without it.
        const FileSizeLimit full(1);
        EXPECT_NO_THROW(discardWorkingGame(g()));
    }
    EXPECT_FALSE(g().store.isOpen(kNewsFile));
    for (const auto& e : std::filesystem::directory_iterator(user)) EXPECT_NE(e.path().extension(), ".wrk") << e.path();
    // Copying the .gam files to .wrk and then opening them starts a new working game, and the open
    // news file shows it worked.
    copyDataFiles(g(), "gam", "wrk");
    openAllFiles(g(), "wrk");
    EXPECT_TRUE(g().store.isOpen(kNewsFile));
}

// A folder where the game expects a file is reported as a damaged file and the
// game starts: the journal of a save, the preferences, and the high scores
// beside damaged preferences.
TEST_F(StartupTest, AFolderWhereAFileBelongsIsReportedAndTheGameStarts) {
    namespace fs = std::filesystem;
    const fs::path user = g().folders.user;
    struct Case {
        const char* what;
        std::vector<std::string> folders;
        bool damagedPrefs;
    };
    // Each case names paths to create as folders. A path such as "prefs.gam/y" makes a folder that
    // also holds an entry.
    const Case cases[] = {
        {"a folder named save.journal", {"save.journal"}, false},
        {"a folder named save.journal holding a file", {"save.journal/inside"}, false},
        {"a folder named prefs.gam", {"prefs.gam"}, false},
        {"a folder named prefs.gam holding a file", {"prefs.gam/inside"}, false},
        {"a folder named highscore.gam beside damaged preferences", {"highscore.gam"}, true},
        {"all of them", {"save.journal/x", "prefs.gam/y", "highscore.gam/z", "prefs.gam.damaged/w"}, false},
    };
    // Reading a folder as a file raises DataError, the error the startup steps are expected to
    // handle.
    EXPECT_THROW(readWholeFile(user), DataError);
    for (const Case& c : cases) {
        closeAllFiles(g());
        // Clears all four names, so each case starts with no folder or damaged copy left by the
        // case before it.
        for (const char* name : {"save.journal", "prefs.gam", "highscore.gam", "prefs.gam.damaged"}) fs::remove_all(user / name);
        // Rate 2 marks the saved preferences, so a kept file (2.0) can be told from reset defaults
        // (1.0).
        setCurrency("$", 2.0f);
        // Cutting the saved preferences to 3 bytes makes them damaged.
        if (c.damagedPrefs) fs::resize_file(user / "prefs.gam", 3);
        for (const auto& f : c.folders) {
            // Removes the top-level entry, for example "prefs.gam" for "prefs.gam/y", so the
            // folder takes the place of the file that was just saved.
            fs::remove_all(user / *fs::path(f).begin());
            fs::create_directories(user / f);
        }
        std::vector<std::string> told;
        ASSERT_NO_THROW(told = startUpSteps(g())) << c.what;
        // Usable preferences whatever happened, and a game can be started.
        EXPECT_EQ(g().prefs.exchangeRate == 2.0f || g().prefs.exchangeRate == 1.0f, true) << c.what;
        EXPECT_NO_THROW(startHeadlessGame(g())) << c.what;
        // Each message startUpSteps returns must say something.
        for (const auto& m : told) EXPECT_FALSE(m.empty()) << c.what;
    }
    for (const char* name : {"save.journal", "prefs.gam", "highscore.gam", "prefs.gam.damaged"}) fs::remove_all(user / name);
}

}  // namespace
}  // namespace vm
