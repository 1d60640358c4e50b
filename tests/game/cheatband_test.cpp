#include "game/cheatband.h"

#include <gtest/gtest.h>

#include "game/newgame.h"
#include "game/newlabel.h"
#include "game/worldprep.h"
#include "recordstore/filetable.h"
#include "recordstore/text.h"
#include "small_world.h"

namespace vm {
namespace {

TEST(CheatBand, NamesMatchExactlyAfterTrimming) {
    struct Case {
        const char* fore;
        const char* sur;
        std::string_view band;
    };
    const Case cases[] = {
        {"Orla", "Vessby", "The Lantern Foxes"},
        {"Ambrose", "Quillton", "The Lantern Foxes"},  // two names, one band
        {"  Orla ", "Vessby   ", "The Lantern Foxes"},  // spaces around either name do not matter
        {"orla", "vessby", ""},                         // capitalisation counts
        {"Orla ", " Vessby", "The Lantern Foxes"},
        {"Orla  Vessby", "", ""},                        // forename holding both names: trailing space only
        {"Ottilie", "Barnaby", "The Velvet Cartographers"},
        {"Alex", "Morrow", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(cheatBandFor(c.fore, c.sur), c.band) << c.fore << "|" << c.sur;
}

class CheatGame : public ::testing::Test {
protected:
    // A new label game up to the cheat step, for the player of that name.
    void startAs(const char* fore, const char* sur) {
        Game& g = w.game();
        openNewGame(g);
        PlayerDetails d;
        d.forename = fore;
        d.surname = sur;
        d.day = "1";
        d.month = 1;
        d.year = "1980";
        acceptPlayerDetails(g, d);
        NewLabelChoice c;
        c.name = "Harbour Lights";
        c.continent = "Europe";
        c.country = "England";
        c.city = "London";
        ASSERT_EQ(startGameWithNewLabel(g, d, c), "");
    }
    int newsCount() { return nextRecord(w.game(), NewsItem::kFile) - 1; }
    testworld::SmallWorld w;
};

TEST_F(CheatGame, BandIsImportedAfterTheLastRecordsAndCounted) {
    startAs("Orla", "Vessby");
    Game& g = w.game();
    // After the two shipped bands and the new game's bands.
    const Integer cheat = 3 + kNewGameBands;
    ASSERT_EQ(nextRecord(g, BandRecord::kFile), cheat + 1);
    BandRecord b;
    g.store.read(BandRecord::kFile, cheat, b);
    EXPECT_EQ(b.id, cheat);
    EXPECT_EQ(b.name.str(), "The Lantern Foxes");
    EXPECT_EQ(b.labelId, g.player.labelId);
    // Its members are the last three artists.
    const Integer first = static_cast<Integer>(nextRecord(g, ArtistRecord::kFile) - 3);
    EXPECT_EQ(b.memberIds[0], first);
    EXPECT_EQ(b.memberIds[1], first + 1);
    EXPECT_EQ(b.memberIds[2], first + 2);
    // The members keep every field the cheat file stores but their numbers.
    openCaFile(g);
    for (Integer m = 0; m < 3; ++m) {
        const Integer id = static_cast<Integer>(first + m);
        ArtistRecord a, stored;
        g.store.read(ArtistRecord::kFile, id, a);
        g.store.read(kCaFile, m + 1, stored);
        EXPECT_EQ(a.id, id);
        EXPECT_EQ(a.bandId, cheat);
        EXPECT_EQ(a.birthDate, stored.birthDate);
        EXPECT_EQ(a.age, stored.age);
        EXPECT_EQ(a.lookMatch, stored.lookMatch);
        EXPECT_EQ(a.picture.str(), stored.picture.str());
        EXPECT_EQ(a.reputation, stored.reputation);
    }
    g.store.close(kCaFile);
    ArtistRecord wren;
    g.store.read(ArtistRecord::kFile, first, wren);
    EXPECT_EQ(wren.forename.str(), "Wren");
    EXPECT_EQ(g.buf.label.bandCount, 1);

    ASSERT_EQ(newsCount(), 3);  // the cheat, the band's album progress, then the founding
    NewsItem n;
    g.store.read(NewsItem::kFile, 2, n);
    EXPECT_EQ(trimmed(n.headline.str()), "Introductory album progress briefing");
    g.store.read(NewsItem::kFile, 1, n);
    EXPECT_EQ(n.headline.str(), "Cheat band unlocked");
    EXPECT_EQ(n.text.str(),
              "Congratulations, you correctly entered a cheat code, as a result the cheat band The Lantern Foxes "
              "have been unlocked and automatically signed to your label.");
}

TEST_F(CheatGame, SoloActHasBeenUnlocked) {
    startAs("Petra", "Noyce");
    NewsItem n;
    w.game().store.read(NewsItem::kFile, 1, n);
    EXPECT_NE(n.text.str().find("Maren Solwick has been unlocked"), std::string::npos);
}

TEST_F(CheatGame, MissingBandOrMemberImportsNothingAndPostsNothing) {
    for (auto [fore, sur] : {std::pair{"Gideon", "Ashcombe"}, std::pair{"Ned", "Farrow"}}) {
        startAs(fore, sur);
        Game& g = w.game();
        // The two shipped bands and the new game's, each new one a solo act here.
        EXPECT_EQ(nextRecord(g, BandRecord::kFile), 3 + kNewGameBands) << fore;
        EXPECT_EQ(nextRecord(g, ArtistRecord::kFile), 4 + kNewGameBands) << fore;
        EXPECT_EQ(newsCount(), 1) << fore;  // only the founding news
        EXPECT_EQ(g.buf.label.bandCount, 0);
    }
}

TEST_F(CheatGame, MissingCheatFilesImportNothing) {
    std::filesystem::remove(w.program() / "Data" / "cb.gam");
    startAs("Orla", "Vessby");
    EXPECT_EQ(nextRecord(w.game(), BandRecord::kFile), 3 + kNewGameBands);
    EXPECT_EQ(newsCount(), 1);
}

}  // namespace
}  // namespace vm
