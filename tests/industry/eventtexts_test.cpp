// Every shipped event template, expanded with a solo artist and a band member
// in each actor role, reads as finished news: each sentence begins with a
// capital, no token marker is left and no blank is doubled.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/schedule.h"
#include "game/driver.h"
#include "industry/newstokens.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/newstext.h"
#include "support/tempdir.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
const fs::path kProgram = VM_PROGRAM_DIR;

// A game started on the shipped world, whose event templates are read.
class EventTexts : public ::testing::Test {
protected:
    void SetUp() override {
        if (!shippedWorldBuilt("event.gam")) GTEST_SKIP() << "the shipped world is not built";
        game = makeHeadlessGame(kProgram, dir.path() / "user");
        startHeadlessGame(*game);
    }
    TempDir dir;
    std::unique_ptr<Game> game;
};

TEST_F(EventTexts, EveryTemplateReadsRightForASoloistAndABandMember) {
    Game& g = *game;

    // A soloist and a member of a band of three or more.
    ArtistRecord solo, member;
    for (std::int32_t n = 1; n < nextRecord(g, kArtistFile) && (solo.id == 0 || member.id == 0); ++n) {
        ArtistRecord a;
        g.store.read(kArtistFile, n, a);
        BandRecord b;
        if (a.retired || a.bandId <= 0 || !g.store.tryRead(kBandFile, a.bandId, b)) continue;
        if (b.memberCount == 1 && solo.id == 0) solo = a;
        if (b.memberCount > 2 && member.id == 0) member = a;
    }
    ASSERT_NE(solo.id, 0);
    ASSERT_NE(member.id, 0);

    // A crime's chain for the crime tokens of the stages after its root.
    ScheduleEntry charge;
    charge.entryType = kWorldEventStage;
    charge.date = g.gameDate;
    charge.artistId = member.id;
    charge.eventId = 1;
    ASSERT_TRUE(addScheduleEntry(g, charge));

    int expanded = 0;
    for (std::int32_t n = 1; n < nextRecord(g, kEventFile); ++n) {
        EventRecord e;
        g.store.read(kEventFile, n, e);
        for (const auto& [first, second] : {std::pair{solo, member}, std::pair{member, solo}}) {
            g.buf.eventActors = {first, second};
            g.buf.schedule = charge;
            g.buf.schedule.eventId = e.id;
            g.buf.schedule.chainId = charge.ownId;
            for (const std::string& text :
                 {e.headline.str(), e.text.str(), e.responses[0].str(), e.responses[1].str(), e.responses[2].str()}) {
                if (text.empty()) continue;
                const std::string news = expandNewsTemplate(g, text);
                ++expanded;
                EXPECT_EQ(newsTextFault(news), "") << "event " << n << " with " << first.forename.str() << ": " << news;
            }
        }
    }
    EXPECT_GT(expanded, 200);
}

// After "replace" the first actor has left the band: every next stage of a
// replacement is told of the member who joined (the roles swapped) or of the
// band, never of the member who left as though he had a new band.
TEST_F(EventTexts, TheStoryAfterAReplacementFollowsTheMemberWhoJoined) {
    Game& g = *game;
    int replacements = 0;
    for (std::int32_t n = 1; n < nextRecord(g, kEventFile); ++n) {
        EventRecord e;
        g.store.read(kEventFile, n, e);
        if (e.action.str() != "replace") continue;
        ++replacements;
        for (int k = 0; k < e.stageValue1; ++k) {
            EventRecord next;
            g.store.read(kEventFile, e.followUpIds[static_cast<std::size_t>(k)], next);
            EXPECT_TRUE(next.actionKind == 0 || next.actionKind == 10)
                << "event " << n << " leads to " << next.id << " (" << next.headline.str() << "), told of the member who left";
        }
    }
    EXPECT_GT(replacements, 0);
}

}  // namespace
}  // namespace vm
