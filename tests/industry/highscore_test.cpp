// The player's hall-of-fame entry, written after every day's schedule.
#include "industry/highscore.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/driver.h"
#include "game/saveloadscreen.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

// Checks the player's hall-of-fame entry in a headless game. setPoints puts five point values on
// the player's staff record, and a day's run or a direct updateHighScoreTable call turns them into
// an entry. table() opens the high-score file, reads every entry and closes it again. The tests
// pin which record a game writes, matched by its game number, and how the total is summed and held
// at the Long limits.
class HighScoreTest : public HeadlessGameTest {
protected:
    std::vector<HighScoreRecord> table() {
        openHighScoreFile(g());
        auto all = records<HighScoreRecord>(kHighScoreFile);
        closeHighScoreFile(g());
        return all;
    }
    void setPoints(std::array<Long, 5> points) {
        StaffRecord s;
        g().store.read(kStaffFile, g().player.staffId, s);
        s.points = points;
        g().store.write(kStaffFile, s.id, s);
    }
};

TEST_F(HighScoreTest, TheFirstTurnAppendsAndLaterTurnsOverwriteTheGamesOwnEntry) {
    ASSERT_TRUE(table().empty());
    setPoints({100, 20, 3, 0, 1});
    runDays(g(), 1);  // an empty table gets the entry as record 1
    auto t = table();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].id, 1);
    // 124 is the sum of the five points: 100 + 20 + 3 + 0 + 1.
    EXPECT_EQ(t[0].totalScore, 124);
    EXPECT_EQ(t[0].gameNumber, g().player.gameNumber);
    EXPECT_EQ(t[0].playerName.str(), g().player.forename.str() + " " + g().player.surname.str());
    EXPECT_EQ(t[0].labelName.str(), g().player.labelName.str());

    // Another game's entry comes after it; this game keeps writing its own.
    const Long mine = g().player.gameNumber;
    // Posing as another game for one update appends a second record; the number is restored before
    // the next day so the game's own entry is found again.
    g().player.gameNumber = mine + 1;
    updateHighScoreTable(g());
    g().player.gameNumber = mine;
    setPoints({500, 0, 0, 0, 0});
    runDays(g(), 2);
    t = table();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].totalScore, 500);
    EXPECT_EQ(t[1].gameNumber, mine + 1);
}

TEST_F(HighScoreTest, ALoadedGameKeepsWritingItsOwnEntry) {
    setPoints({10, 0, 0, 0, 0});
    runDays(g(), 1);
    enterSaveScreen(g(), true);
    ASSERT_TRUE(saveGameIntoSlot(g(), 2, "Before").ok);
    // Another game is played here meanwhile and gets its own entry.
    const Long mine = g().player.gameNumber;
    g().player.gameNumber = mine + 7;
    updateHighScoreTable(g());
    enterSaveScreen(g(), false);
    // Loading restores the game number saved before the other game's entry was written.
    ASSERT_TRUE(loadGameFromSlot(g(), 2).ok);
    EXPECT_EQ(g().player.gameNumber, mine);
    setPoints({99, 0, 0, 0, 0});
    runDays(g(), 1);
    const auto t = table();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].gameNumber, mine);
    EXPECT_EQ(t[0].totalScore, 99);
}

TEST_F(HighScoreTest, AnUnchangedEntryIsNotWrittenAgainAndAHugeTotalIsHeldAtTheLimit) {
    updateHighScoreTable(g());
    int changes = 0;
    // Counts every file write from here on; the hook is cleared before table() reads again.
    g().store.fileChanges.before = [&](const std::filesystem::path&) { ++changes; };
    updateHighScoreTable(g());
    EXPECT_EQ(changes, 0);
    // Max plus max overflows a Long, so the total is expected to stop at the maximum rather than
    // wrap.
    setPoints({std::numeric_limits<Long>::max(), std::numeric_limits<Long>::max(), 5, 0, 0});
    updateHighScoreTable(g());
    EXPECT_GT(changes, 0);
    g().store.fileChanges.before = nullptr;
    EXPECT_EQ(table()[0].totalScore, std::numeric_limits<Long>::max());
    // Min plus -5 would underflow; the total is expected to stay at the minimum.
    setPoints({std::numeric_limits<Long>::min(), -5, 0, 0, 0});
    updateHighScoreTable(g());
    EXPECT_EQ(table()[0].totalScore, std::numeric_limits<Long>::min());
}

}  // namespace
}  // namespace vm
