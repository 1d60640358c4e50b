// The shipped world's festivals played headless from a new game into autumn
// 2005: the editions of 2004 and 2005 are scheduled, every 2005 edition books
// a bill, a player's act is invited, the Yes puts it on the bill, and it plays
// the festival, which is reviewed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/dispatch.h"
#include "game/driver.h"
#include "game/newsreply.h"
#include "live/festivalbrowse.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "support/tempdir.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
const fs::path kProgram = VM_PROGRAM_DIR;

TEST(FestivalYears, EditionsAreBookedAndAPlayersActIsInvitedPlacedAndReviewed) {
    if (!shippedWorldBuilt("festival.gam"))
        GTEST_SKIP() << "the shipped world is not built";
    TempDir dir;
    auto game = makeHeadlessGame(kProgram, dir.path() / "user");
    Game& g = *game;
    g.rng.seed(11);
    startHeadlessGame(g);
    const auto festivals = g.store.readAll<FestivalRecord>(kFestivalFile);
    ASSERT_FALSE(festivals.empty());

    // Editions of 2004 (those far enough ahead) and of every festival in 2005.
    std::map<int, std::set<Integer>> editionsByYear;
    for (const auto& t : g.store.readAll<TourRecord>(kTourFile)) {
        if (t.festivalId == 0) continue;
        GigRecord first;
        g.store.read(kGigFile, static_cast<std::int32_t>(t.gigIds[0]), first);
        editionsByYear[yearOf(first.date)].insert(t.festivalId);
    }
    EXPECT_GE(editionsByYear[2004].size(), 3u);
    EXPECT_EQ(editionsByYear[2005].size(), festivals.size());

    // Three acts of the world signed to the player, popular enough to be asked.
    int signedActs = 0;
    for (auto b : g.store.readAll<BandRecord>(kBandFile)) {
        if (b.retired || b.memberCount == 0 || b.labelId != 0) continue;
        b.labelId = g.player.labelId;
        b.reputation = {70, 70, 70, 70, 70};
        g.store.write(kBandFile, b.id, b);
        if (++signedActs == 3) break;
    }

    // Day by day into autumn 2005, saying Yes to every festival invitation.
    std::set<Integer> acceptedEditions;
    std::int32_t readUpTo = nextRecord(g, kNewsFile);
    while (g.gameDate < dateSerial(2005, 10, 1)) {
        runDays(g, 1);
        for (; readUpTo < nextRecord(g, kNewsFile); ++readUpTo) {
            NewsItem n;
            g.store.read(kNewsFile, readUpTo, n);
            if (n.category != kNewsQuestion || n.refId < 1) continue;
            ScheduleEntry e;
            g.store.read(kScheduleFile, static_cast<std::int32_t>(n.refId), e);
            if (e.entryType != kFestivalLineupQuestion) continue;
            showNewsItem(g, readUpTo);
            const ReplyResult r = replyPrimary(g, readUpTo);
            GigRecord first;
            g.store.read(kGigFile, static_cast<std::int32_t>(e.refId), first);
            for (Integer b : first.bandIds)
                if (b == e.bandId) acceptedEditions.insert(first.tourId);
            EXPECT_TRUE(r.notice.empty()) << r.notice;
        }
    }

    // Every 2005 edition whose booking day has passed holds a bill of three acts or more.
    const auto news = g.store.readAll<NewsItem>(kNewsFile);
    int booked2005 = 0;
    bool playedAndReviewed = false;
    for (const auto& t : g.store.readAll<TourRecord>(kTourFile)) {
        if (t.festivalId == 0) continue;
        GigRecord first, last;
        g.store.read(kGigFile, static_cast<std::int32_t>(t.gigIds[0]), first);
        g.store.read(kGigFile, static_cast<std::int32_t>(t.gigIds[static_cast<std::size_t>(t.gigCount - 1)]), last);
        if (yearOf(first.date) != 2005 || !(addDays(first.date, -60) < g.gameDate)) continue;
        ++booked2005;
        int acts = 0;
        while (acts < GigRecord::kMaxActs && first.bandIds[static_cast<std::size_t>(acts)] != 0) ++acts;
        const FestivalRecord& f = festivals[static_cast<std::size_t>(t.festivalId - 1)];
        SCOPED_TRACE(f.name.str());
        EXPECT_GE(acts, 3);
        EXPECT_EQ(t.actCount, acts - 1);
        if (acceptedEditions.count(t.id) && last.date < g.gameDate) {
            EXPECT_GT(last.attendance, 0);
            EXPECT_GT(t.averageRating, 0.0f);
            for (const auto& n : news)
                if (n.category == kNewsNotice && dateOnly(n.date) == dateOnly(last.date) &&
                    n.headline.str().find(f.name.str()) != std::string::npos)
                    playedAndReviewed = true;
        }
    }
    EXPECT_GE(booked2005, static_cast<int>(festivals.size()) - 3);

    // Each festival's details list its editions, the newest first.
    std::map<Integer, std::size_t> editionsOf;
    for (const auto& t : g.store.readAll<TourRecord>(kTourFile))
        if (t.festivalId != 0) ++editionsOf[t.festivalId];
    for (const auto& f : festivals) {
        g.buf.festival = f;
        EXPECT_EQ(festivalDetails(g).editions.rows.size(), editionsOf[f.id]) << f.name.str();
    }
    EXPECT_FALSE(acceptedEditions.empty());
    EXPECT_TRUE(playedAndReviewed);
}

}  // namespace
}  // namespace vm
