// A year of the shipped world played without screens: the rival labels
// shortlist, offer and sign, their bands write, albums are planned and
// booked two weeks ahead, a finished album gets its first single, and option
// ends keep or drop bands.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/dispatch.h"
#include "game/driver.h"
#include "engine/schedule.h"
#include "game/turn.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "support/tempdir.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// Plays a full year of the shipped world day by day, counting option-end decisions, writing starts
// and newly planned rival albums as they happen, then checks the stored shortlist, offers,
// signings, session dates and first singles at the end.
TEST(RivalYear, RivalsSignWriteRecordAndDecide) {
    const fs::path program = VM_PROGRAM_DIR;
    if (!shippedWorldBuilt("label.gam"))
        GTEST_SKIP() << "the shipped world is not built";
    TempDir dir;
    auto game = makeHeadlessGame(program, dir.path() / "user");
    Game& g = *game;
    startHeadlessGame(g);
    // A fixed seed makes the year's draws repeat, so the counts recorded at the end are the same
    // from run to run.
    g.rng.seed(20040805);
    const Integer player = g.player.labelId;
    const Date start = g.gameDate;

    std::map<Integer, Date> newAlbums;  // rival albums planned in play, and the day
    int decisions = 0, kept = 0, dropped = 0, writingStarts = 0;
    for (int day = 0; day < 365; ++day) {
        const Date today = g.gameDate;
        // The option ends of rival bands due today, as the bands stand.
        std::map<Integer, BandRecord> ending;
        // The day's option ends are collected before advanceDay runs, so each band is captured as
        // it stood before its decision.
        readDaySchedule(g, today);
        const DaySchedule list = g.buf.daySchedule;
        for (int i = 0; i < dayEntryCount(list); ++i) {
            ScheduleEntry e;
            g.store.read(kScheduleFile, list.entryIds[static_cast<std::size_t>(i)], e);
            BandRecord b;
            if (e.entryType != kOptionEnds || !g.store.tryRead(kBandFile, e.bandId, b)) continue;
            // Only signed rival bands that still owe albums and are not retired are expected to
            // get a keep-or-drop decision.
            if (b.labelId > 0 && b.labelId != player && b.albumsOwed != 0 && !b.retired) ending[b.id] = b;
        }
        std::map<Integer, Byte> states;
        // Album states are snapshotted only on days where weekday returns 3, so writing starts are
        // counted for those days alone.
        if (weekday(today) == 3) {
            for (std::int32_t n = 1; n < nextRecord(g, kBandFile); ++n) {
                BandRecord b;
                g.store.read(kBandFile, n, b);
                states[b.id] = b.albumState;
            }
        }
        // Discs created during the day get record numbers from here up, which is how the loop
        // below finds the albums planned today.
        const std::int32_t discsBefore = nextRecord(g, kDiscFile);

        advanceDay(g);

        for (const auto& [id, before] : ending) {
            BandRecord b;
            g.store.read(kBandFile, id, b);
            ++decisions;
            // A cleared label is a drop, and a fall of exactly one album owed (say 3 to 2) is a
            // keep; any other outcome counts as neither, which the check that kept plus dropped
            // equals decisions catches.
            if (b.labelId == 0) ++dropped;
            else if (b.albumsOwed + 1 == before.albumsOwed) ++kept;
        }
        for (const auto& [id, state] : states) {
            BandRecord b;
            g.store.read(kBandFile, id, b);
            if (state == 0 && b.albumState == 1 && b.labelId != player) ++writingStarts;
        }
        for (std::int32_t n = discsBefore; n < nextRecord(g, kDiscFile); ++n) {
            DiscRecord d;
            g.store.read(kDiscFile, n, d);
            // Disc type 0 marks an album; it is dated with the day before advanceDay moved the
            // date on.
            if (d.discType == 0 && d.labelId != player) newAlbums[d.id] = today;
        }
    }

    int rivalEntries = 0;
    for (std::int32_t n = 1; n < nextRecord(g, kShortlistFile); ++n) {
        ShortlistRecord s;
        g.store.read(kShortlistFile, n, s);
        if (s.labelId != 0 && s.labelId != player) ++rivalEntries;
    }
    int rivalOffers = 0;
    for (std::int32_t n = 1; n < nextRecord(g, kOfferFile); ++n) {
        ContractOffer o;
        g.store.read(kOfferFile, n, o);
        if (o.labelId != player) ++rivalOffers;
    }
    int signings = 0;
    for (std::int32_t n = 1; n < nextRecord(g, kAchieveFile); ++n) {
        AchievementRecord a;
        g.store.read(kAchieveFile, n, a);
        // Only signings dated after the start count; rfind at position 0 tests that the text
        // begins with the prefix.
        if (a.subjectKind == 0 && start < a.date && a.text.str().rfind("Signed for ", 0) == 0) ++signings;
    }
    EXPECT_GT(rivalEntries, 0);
    EXPECT_GT(rivalOffers, 0);
    EXPECT_GT(signings, 0);
    EXPECT_GT(writingStarts, 0);
    ASSERT_FALSE(newAlbums.empty());

    // Every album planned in play is recorded from two weeks on, and the
    // finished ones have their first single, its A-side a track of the album.
    std::map<Integer, Date> firstSession;
    for (std::int32_t n = 1; n < nextRecord(g, kScheduleFile); ++n) {
        ScheduleEntry e;
        g.store.read(kScheduleFile, n, e);
        if (e.entryType != kRecordingSession || !newAlbums.contains(e.discId)) continue;
        // emplace keeps the first date seen, and a later entry replaces it only when earlier, so
        // each album ends with its earliest session.
        auto [it, fresh] = firstSession.emplace(e.discId, e.date);
        if (!fresh && e.date < it->second) it->second = e.date;
    }
    int finished = 0, withSingle = 0;
    for (const auto& [id, planned] : newAlbums) {
        ASSERT_TRUE(firstSession.contains(id)) << "album " << id;
        // For example, an album planned on day 10 must have its first session on day 24 or later.
        EXPECT_GE(daysBetween(planned, firstSession[id]), 14) << "album " << id;
        DiscRecord d;
        g.store.read(kDiscFile, id, d);
        // A single is required only once every track of the album is recorded.
        if (d.tracksRecorded < d.trackCount) continue;
        ++finished;
        // Singles are looked for only after the album's own record: a type-1 disc of the same band
        // whose first song belongs to this album.
        for (std::int32_t n = id + 1; n < nextRecord(g, kDiscFile); ++n) {
            DiscRecord s;
            g.store.read(kDiscFile, n, s);
            if (s.discType != 1 || s.bandId != d.bandId) continue;
            SongRecord a;
            g.store.read(kSongFile, static_cast<std::int32_t>(s.songIds[0]), a);
            if (a.discId == id) {
                ++withSingle;
                break;
            }
        }
    }
    EXPECT_GT(finished, 0);
    EXPECT_EQ(withSingle, finished);
    EXPECT_GT(decisions, 0);
    EXPECT_EQ(kept + dropped, decisions);
    // The counts go into the test report as properties.
    RecordProperty("rival_shortlist_entries", rivalEntries);
    RecordProperty("rival_offers", rivalOffers);
    RecordProperty("signings", signings);
    RecordProperty("albums_planned", static_cast<int>(newAlbums.size()));
    RecordProperty("option_decisions", decisions);
}

}  // namespace
}  // namespace vm
