// A whole round of play without screens: a new game, a few days, a save into
// a slot, quitting to the start screen, loading the slot and playing on.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/driver.h"
#include "game/newgame.h"
#include "game/newlabel.h"
#include "game/saveloadscreen.h"
#include "game/startup.h"
#include "recordstore/filetable.h"
#include "recordstore/saveload.h"
#include "support/tempdir.h"
#include "support/headlessgame.h"

using namespace vm;
namespace fs = std::filesystem;

namespace {

const fs::path kProgram = VM_PROGRAM_DIR;

struct Snapshot {
    double date = 0;
    std::int64_t labelCash = 0;
    std::int64_t playerCash = 0;
    std::vector<std::string> news;  // date, headline and text of every item
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(Game& g) {
    Snapshot s;
    s.date = g.gameDate.serial;
    LabelRecord label;
    g.store.read(kLabelFile, g.player.labelId, label);
    s.labelCash = label.cash.raw;
    s.playerCash = g.player.cash.raw;
    NewsItem item;
    for (std::int32_t n = 1; n < nextRecord(g, kNewsFile); ++n) {
        g.store.read(kNewsFile, n, item);
        s.news.push_back(std::to_string(item.date.serial) + " " + item.headline.str() + " " + item.text.str());
    }
    return s;
}

TEST(PlayLoop, SavedGameContinuesFromTheSameDayWithTheSameNewsAndCash) {
    if (!shippedWorldBuilt("label.gam"))
        GTEST_SKIP() << "the shipped world is not built";
    TempDir dir;
    auto game = makeHeadlessGame(kProgram, dir.path() / "user");
    Game& g = *game;
    g.rng.seed(20040805);
    loadPreferences(g);

    // New game with a new label.
    openNewGame(g);
    PlayerDetails d;
    d.forename = "Wren";
    d.surname = "Castellan";
    ASSERT_EQ(checkPlayerDetails(g, d), "");
    acceptPlayerDetails(g, d);
    NewLabelChoice c;
    c.name = "Lamplight Sound";
    c.continent = "Europe";
    c.country = "England";
    const auto cities = cityChoices(g, c.country);
    ASSERT_FALSE(cities.empty());
    c.city = cities.front();
    ASSERT_EQ(startGameWithNewLabel(g, d, c), "");

    // A few days of play.
    runDays(g, 6);
    const Snapshot saved = snapshot(g);
    ASSERT_FALSE(saved.news.empty());

    // Save into slot 4 through the save screen's steps.
    enterSaveScreen(g, true);
    EXPECT_EQ(chooseSaveSlot(g, true, 3).saveName, "Untitled");
    const SlotActionResult r = saveGameIntoSlot(g, 3, "Six days in");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(leaveSaveScreen(g, true), NextScreen::back());

    // Play on, then quit to the start screen without saving.
    runDays(g, 3);
    EXPECT_NE(snapshot(g).date, saved.date);
    discardWorkingGame(g);

    // From the start screen: the slot is listed and loads.
    EXPECT_EQ(saveSlotLines(g)[3].substr(0, 20), "Slot 4 : Six days in");
    EXPECT_EQ(chooseSaveSlot(g, false, 3).summary.playerName, "Wren Castellan");
    const SlotActionResult loaded = loadGameFromSlot(g, 3);
    ASSERT_TRUE(loaded.ok) << loaded.message;
    EXPECT_EQ(loaded.next, NextScreen::to(ScreenId::frmLabelDetails));
    EXPECT_EQ(g.buf.label.id, g.player.labelId);
    EXPECT_EQ(snapshot(g), saved);

    // And the game goes on from that day.
    runDays(g, 2);
    EXPECT_EQ(g.gameDate.serial, saved.date + 2);
}

}  // namespace
