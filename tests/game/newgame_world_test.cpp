// A new game on the shipped world, checked afterwards with the world checker.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/cheatband.h"
#include "game/driver.h"
#include "game/newgame.h"
#include "game/newlabel.h"
#include "game/worldcheck.h"
#include "recordstore/filetable.h"
#include "support/tempdir.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

const fs::path kProgram = VM_PROGRAM_DIR;

// The working set after the preparation, laid out as a shipped world (the
// working files under their shipped names) and checked. The files that ship
// empty but fill up in play (news, schedule, ...) are allowed their records.
std::vector<std::string> checkWorkingSet(Game& g, const fs::path& scratch) {
    closeAllFiles(g);
    fs::create_directories(scratch);
    for (const auto& e : fs::directory_iterator(kProgram / "Data")) {
        if (e.path().extension() == ".gam") fs::copy_file(e.path(), scratch / e.path().filename());
    }
    for (const auto& name : worldSetNames()) {
        fs::copy_file(g.folders.user / (name + ".wrk"), scratch / (name + ".gam"), fs::copy_options::overwrite_existing);
    }
    std::vector<std::string> out;
    for (const WorldViolation& v : checkWorld(scratch)) {
        if (v.message.find("must ship empty") != std::string::npos) continue;
        out.push_back(formatViolation(v));
    }
    openAllFiles(g, "wrk");
    return out;
}

PlayerDetails player(const char* fore, const char* sur) {
    PlayerDetails d;
    d.forename = fore;
    d.surname = sur;
    d.nationality = "English";
    return d;
}

class ShippedWorldGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kProgram / "Data" / "label.gam") || fs::file_size(kProgram / "Data" / "label.gam") == 0)
            GTEST_SKIP() << "the shipped world is not built";
        game = makeHeadlessGame(kProgram, dir.path() / "user");
        openNewGame(*game);
    }
    TempDir dir;
    std::unique_ptr<Game> game;
};

TEST_F(ShippedWorldGame, NewLabelGivesAConsistentWorld) {
    Game& g = *game;
    const PlayerDetails d = player("Ambrose", "Quillton");
    ASSERT_EQ(checkPlayerDetails(g, d), "");
    acceptPlayerDetails(g, d);
    NewLabelChoice c;
    c.name = "Harbour Lights";
    c.continent = "Europe";
    const auto countries = countryChoices(g, c.continent);
    ASSERT_FALSE(countries.empty());
    c.country = "England";
    const auto cities = cityChoices(g, c.country);
    ASSERT_FALSE(cities.empty());
    c.city = cities.front();
    const auto bandsBefore = nextRecord(g, BandRecord::kFile);
    ASSERT_EQ(startGameWithNewLabel(g, d, c), "");
    EXPECT_EQ(g.buf.label.id, g.player.labelId);
    EXPECT_EQ(g.buf.label.reputation[0], 40);

    // The cheat name brought its band, counted on the label.
    ASSERT_EQ(nextRecord(g, BandRecord::kFile), bandsBefore + 1);
    {
        BandRecord b;
        g.store.read(BandRecord::kFile, nextRecord(g, BandRecord::kFile) - 1, b);
        EXPECT_EQ(b.name.str(), cheatBandFor("Ambrose", "Quillton"));
        EXPECT_EQ(b.labelId, g.player.labelId);
        EXPECT_GE(g.buf.label.bandCount, 1);
    }
    // A new label's wage bill stays 0 until its details screen first shows a
    // department; the checker sees the six departments' 78,900 a week.
    auto problems = checkWorkingSet(g, dir.path() / "check");
    const std::string unpaid = "label.gam " + std::to_string(g.player.labelId) +
                               " wageBill: 0.00 a week where the label model gives 78900.00";
    EXPECT_EQ(std::erase(problems, unpaid), 1u);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front();
}

TEST_F(ShippedWorldGame, ExistingLabelGivesAConsistentWorld) {
    Game& g = *game;
    const PlayerDetails d = player("Alex", "Morrow");
    acceptPlayerDetails(g, d);
    const ItemList labels = existingLabelChoices(g);
    ASSERT_FALSE(labels.empty());
    ASSERT_EQ(startGameWithExistingLabel(g, d, static_cast<Integer>(labels.front().record)), "");
    EXPECT_EQ(g.player.labelId, labels.front().record);
    EXPECT_EQ(g.buf.label.bossStaffId, g.player.staffId);
    const auto problems = checkWorkingSet(g, dir.path() / "check");
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front();
}

}  // namespace
}  // namespace vm
