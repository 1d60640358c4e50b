// Rival releases through the daily turn on the shipped world: an album whose
// last track is recorded is dated, scheduled and pressed, gets its first
// single, its distributors a week before release, and enters the charts on
// the day; its single follows the same way and plans the next one. Over two
// years every chart gets rival releases made in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "game/driver.h"
#include "game/handlers.h"
#include "game/turn.h"
#include "industry/rivalrecording.h"
#include "live/media.h"
#include "live/tours.h"
#include "production/charts.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "support/tempdir.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

class RivalReleaseTurn : public ::testing::Test {
protected:
    void SetUp() override {
        if (!shippedWorldBuilt()) GTEST_SKIP() << "the shipped world is not built";
        game = makeHeadlessGame(VM_PROGRAM_DIR, dir.path() / "user");
        startHeadlessGame(*game);
        game->rng.seed(20040805);
    }
    Game& g() { return *game; }
    template <class R>
    R get(int file, std::int64_t n) {
        R r;
        g().store.read(file, static_cast<std::int32_t>(n), r);
        return r;
    }
    std::vector<ScheduleEntry> entriesOf(Integer disc, Byte type) {
        std::vector<ScheduleEntry> out;
        for (std::int32_t n = 1; n < nextRecord(g(), kScheduleFile); ++n) {
            const auto e = get<ScheduleEntry>(kScheduleFile, n);
            if (e.discId == disc && e.entryType == type) out.push_back(e);
        }
        return out;
    }
    bool inChart(Integer disc, int chart) {
        ChartFileUse use(g(), chart);
        bool found = false;
        for (Long r = 1; r <= use.entries() && !found; ++r)
            found = get<ChartEntryRecord>(kChartFile, r).discId == disc;
        use.finish();
        return found;
    }
    // A disc of the band whose sessions are done but for the last track,
    // recorded in today's session.
    Integer albumFinishingToday(const BandRecord& band) {
        DiscRecord d;
        d.id = static_cast<Integer>(nextRecord(g(), kDiscFile));
        d.title = "Lantern Weather";
        d.picture = "none.jpg";
        d.bandId = band.id;
        d.labelId = band.labelId;
        d.quality = d.commerciality = 70;
        d.trackCount = 10;
        d.tracksRecorded = 9;
        d.plannedEndDate = addDays(g().gameDate, 1);
        for (Date& r : d.releaseDates) r = notSetDate();
        for (int k = 0; k < 10; ++k) {
            SongRecord s;
            s.id = nextRecord(g(), kSongFile);
            s.title = "Tideline";
            s.bandId = band.id;
            s.discId = d.id;
            s.quality = s.commerciality = static_cast<Byte>(60 + k);
            g().store.write(kSongFile, static_cast<std::int32_t>(s.id), s);
            d.songIds[static_cast<std::size_t>(k)] = s.id;
        }
        g().store.write(kDiscFile, d.id, d);
        ScheduleEntry e;
        e.entryType = kRecordingSession;
        e.date = g().gameDate;
        e.bandId = band.id;
        e.labelId = band.labelId;
        e.discId = d.id;
        e.businessId = 1;
        addScheduleEntry(g(), e);
        return d.id;
    }

    // The most popular rival band that is not recording, kept on its label
    // through the test: no option end or retirement is due.
    BandRecord rivalBandKeepingItsDeal() {
        // The most popular rival band that is not recording.
        BandRecord band;
        for (std::int32_t n = 1; n < nextRecord(g(), kBandFile); ++n) {
            const auto b = get<BandRecord>(kBandFile, n);
            if (b.labelId <= 0 || b.labelId == g().player.labelId || b.retired || b.memberCount == 0 ||
                b.albumState == 2 || isDateSet(b.retirementDate))
                continue;
            if (band.id == 0 || b.reputation[0] + b.reputation[1] > band.reputation[0] + band.reputation[1]) band = b;
        }
        EXPECT_GT(band.id, 0);
        // It keeps its deal for the test: no option end or retirement is due.
        band.professionalism = 100;
        band.optionMonthsLeft = 100;
        g().store.write(kBandFile, band.id, band);
        for (std::int32_t n = 1; n < nextRecord(g(), kScheduleFile); ++n) {
            auto e = get<ScheduleEntry>(kScheduleFile, n);
            if (e.bandId != band.id || (e.entryType != kOptionEnds && e.entryType < 27)) continue;
            e.entryType = 255;
            g().store.write(kScheduleFile, n, e);
        }
        return band;
    }

    // The band keeps its deal through the test: its option end due on the day is called off.
    void keepDeal(Integer bandId, Date day) {
        readDaySchedule(g(), day);
        const DaySchedule list = g().buf.daySchedule;
        for (int i = 0; i < dayEntryCount(list); ++i) {
            const std::int32_t n = list.entryIds[static_cast<std::size_t>(i)];
            auto e = get<ScheduleEntry>(kScheduleFile, n);
            if (e.bandId != bandId || e.entryType != kOptionEnds) continue;
            e.entryType = 255;
            g().store.write(kScheduleFile, n, e);
        }
    }

    TempDir dir;
    std::unique_ptr<Game> game;
};

TEST_F(RivalReleaseTurn, AnAlbumFinishedInATurnIsReleasedAndCharts) {
    const BandRecord band = rivalBandKeepingItsDeal();
    ASSERT_GT(band.id, 0);
    const Integer album = albumFinishingToday(band);
    const Date today = g().gameDate;
    const std::int32_t discsBefore = nextRecord(g(), kDiscFile);
    const std::int32_t toursBefore = nextRecord(g(), kTourFile);

    advanceDay(g());

    // The album's supporting tour, unless the band already plays a gig
    // before its release (a tour of its last album).
    int tours = 0;
    for (std::int32_t n = toursBefore; n < nextRecord(g(), kTourFile); ++n) {
        const auto t = get<TourRecord>(kTourFile, n);
        if (t.headlineBandId != band.id) continue;
        ++tours;
        EXPECT_GT(t.gigCount, 0);
    }
    EXPECT_LE(tours, 1);
    if (tours == 0) {
        g().store.read(kDiscFile, album, g().buf.disc);
        g().store.read(kBandFile, band.id, g().buf.band);
        EXPECT_TRUE(gigBookedBeforeRelease(g()));
    }

    DiscRecord d = get<DiscRecord>(kDiscFile, album);
    std::set<Date> days;
    for (Date r : d.releaseDates) {
        if (!isDateSet(r)) continue;
        EXPECT_EQ(weekday(r), 2) << shortDate(r);
        EXPECT_GE(daysBetween(today, r), 42);
        days.insert(r);
    }
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(entriesOf(album, kReleaseDay).size(), days.size());
    EXPECT_EQ(entriesOf(album, kDistributorRequired).size(), days.size());
    EXPECT_FALSE(entriesOf(album, kPressingProgress).empty());
    Long pressed = 0;
    for (Long q : d.pressQuantity) pressed += q;
    EXPECT_GT(pressed, 0);

    // Promotion: appearances of the band around the release (an edition
    // later in its week, month or year than the eve may fall after it).
    int appearances = 0;
    for (std::int32_t n = 1; n < nextRecord(g(), kScheduleFile); ++n) {
        const auto e = get<ScheduleEntry>(kScheduleFile, n);
        if (e.entryType != kMediaAppearance || e.bandId != band.id) continue;
        ++appearances;
        EXPECT_GT(e.mediaId, 0);
        EXPECT_GT(e.date, addDays(*days.begin(), -43));
        EXPECT_LE(e.date, addDays(*days.rbegin(), 42));
    }
    EXPECT_GT(appearances, 0);

    // The first single is made and booked into a studio.
    Integer single = 0;
    for (std::int32_t n = discsBefore; n < nextRecord(g(), kDiscFile); ++n) {
        const auto s = get<DiscRecord>(kDiscFile, n);
        if (s.discType == 1 && s.bandId == band.id) single = s.id;
    }
    ASSERT_GT(single, 0);
    EXPECT_FALSE(entriesOf(single, kRecordingSession).empty());

    // Day by day to the day after the album's first release.
    const Date first = *days.begin();
    const Currency before = get<BandRecord>(kBandFile, band.id).advancesPaid;
    bool firmsAWeekBefore = false;
    while (g().gameDate <= first) {
        const Date now = g().gameDate;
        keepDeal(band.id, now);
        advanceDay(g());
        if (now == addDays(first, -7)) {
            d = get<DiscRecord>(kDiscFile, album);
            firmsAWeekBefore = true;
            for (std::size_t t = 0; t < 5; ++t)
                if (d.releaseDates[t] == first) firmsAWeekBefore = firmsAWeekBefore && d.distributorIds[t] > 0;
            EXPECT_GT(get<BandRecord>(kBandFile, band.id).advancesPaid.raw, before.raw);  // distribution charged
        }
    }
    EXPECT_TRUE(firmsAWeekBefore);
    d = get<DiscRecord>(kDiscFile, album);
    for (std::size_t t = 0; t < 5; ++t)
        if (d.releaseDates[t] == first) {
            EXPECT_TRUE(inChart(album, static_cast<int>(t))) << t;
        }

    // The single was released the same way, its A-side marked in its territories.
    const auto s = get<DiscRecord>(kDiscFile, single);
    EXPECT_EQ(s.tracksRecorded, s.trackCount);
    int dated = 0;
    for (Date r : s.releaseDates)
        if (isDateSet(r)) {
            ++dated;
            EXPECT_EQ(weekday(r), 2);
        }
    EXPECT_GT(dated, 0);
    EXPECT_FALSE(entriesOf(single, kReleaseDay).empty());
    const auto aSide = get<SongRecord>(kSongFile, s.songIds[0]);
    int marked = 0;
    for (Integer on : aSide.territoryDiscIds) marked += on == single;
    EXPECT_EQ(marked, dated);
}

// The promotion booked for the album is held on its days by the media
// handler, each appearance moving the band's popularity and the album's
// potential where the outlet reaches; the first single, released
// everywhere, plans the next through a type-20 entry, whose day makes that
// single from the album and books its studio.
TEST_F(RivalReleaseTurn, PromotionIsHeldOnItsDaysAndLaterSinglesArePlannedThroughTheSchedule) {
    BandRecord band = rivalBandKeepingItsDeal();
    ASSERT_GT(band.id, 0);
    band.reputation = {60, 60, 60, 60, 60};  // released everywhere, singles too
    g().store.write(kBandFile, band.id, band);
    const Integer album = albumFinishingToday(band);

    // The standard handlers, watched for this band's appearances and planning.
    struct Held {
        ScheduleEntry entry;
        Date day;
        int territory = 0;  // -1 international
        std::array<Byte, 5> potential{}, reputation{};
    };
    std::vector<Held> held;
    std::vector<Integer> singlesPlanned;  // the single each type-20 day made (0 none)
    Dispatcher watched = standardDispatcher();
    watched.on(kMediaAppearance, [&](Game& gm) {
        if (gm.buf.schedule.bandId != band.id) return mediaAppearance(gm);
        Held h;
        h.entry = gm.buf.schedule;
        h.day = gm.gameDate;
        const auto potential = get<DiscRecord>(kDiscFile, album).potential;
        const auto reputation = get<BandRecord>(kBandFile, band.id).reputation;
        mediaAppearance(gm);
        h.territory = outletTerritory(gm);
        const auto potentialAfter = get<DiscRecord>(kDiscFile, album).potential;
        const auto reputationAfter = get<BandRecord>(kBandFile, band.id).reputation;
        for (std::size_t t = 0; t < 5; ++t) {
            h.potential[t] = static_cast<Byte>(potentialAfter[t] - potential[t]);
            h.reputation[t] = static_cast<Byte>(reputationAfter[t] - reputation[t]);
        }
        held.push_back(h);
    });
    watched.on(kRivalReleasePlanning, [&](Game& gm) {
        if (gm.buf.schedule.bandId != band.id) return computerPlanSingle(gm);
        EXPECT_EQ(gm.buf.schedule.discId, album);
        const std::int32_t discsBefore = nextRecord(gm, kDiscFile);
        computerPlanSingle(gm);
        singlesPlanned.push_back(nextRecord(gm, kDiscFile) > discsBefore ? static_cast<Integer>(discsBefore) : 0);
    });
    TurnSteps steps;
    steps.checkDaysSchedule = [&](Game& gm) { checkDaysSchedule(gm, watched); };

    advanceDay(g(), steps);
    const DiscRecord planned = get<DiscRecord>(kDiscFile, album);
    for (Date r : planned.releaseDates) ASSERT_TRUE(isDateSet(r));
    const std::vector<ScheduleEntry> booked = [&] {
        std::vector<ScheduleEntry> out;
        for (std::int32_t n = 1; n < nextRecord(g(), kScheduleFile); ++n) {
            const auto e = get<ScheduleEntry>(kScheduleFile, n);
            if (e.entryType == kMediaAppearance && e.bandId == band.id) out.push_back(e);
        }
        return out;
    }();
    ASSERT_FALSE(booked.empty());
    Date lastAppearance = booked.front().date;
    for (const auto& e : booked) lastAppearance = std::max(lastAppearance, e.date);

    // Day by day until the appearances are held and a single came of a type-20 entry.
    for (int day = 0; day < 500 && (g().gameDate <= lastAppearance || singlesPlanned.empty()); ++day) {
        keepDeal(band.id, g().gameDate);
        advanceDay(g(), steps);
    }

    // Every booking for the album was held, each appearance (the singles'
    // too) on its own day.
    for (const ScheduleEntry& e : booked) {
        const bool wasHeld = std::any_of(held.begin(), held.end(), [&](const Held& h) {
            return h.entry.date == e.date && h.entry.mediaId == e.mediaId && h.entry.appearanceKind == e.appearanceKind;
        });
        EXPECT_TRUE(wasHeld) << "outlet " << e.mediaId << " on " << shortDate(e.date);
    }
    for (const Held& h : held) {
        EXPECT_EQ(h.day, h.entry.date);
        EXPECT_EQ(h.entry.appearanceKind2, kPromoteAlbum);
    }
    // Its effect lands where the outlet reaches, the same way on the band and the album.
    int moved = 0;
    for (const Held& h : held) {
        for (int t = 0; t < 5; ++t) {
            const auto dp = static_cast<std::int8_t>(h.potential[static_cast<std::size_t>(t)]);
            const auto dr = static_cast<std::int8_t>(h.reputation[static_cast<std::size_t>(t)]);
            if (h.territory != -1 && h.territory != t) {
                EXPECT_EQ(dp, 0) << "territory " << t << " outside the outlet's " << h.territory;
                EXPECT_EQ(dr, 0) << "territory " << t << " outside the outlet's " << h.territory;
            }
            EXPECT_GE(dp * dr, 0) << "the album and the band moved apart";
            moved += dp != 0;
        }
    }
    EXPECT_GT(moved, 0) << "no appearance changed the album's potential";

    // The later single: made from the album on the type-20 day and booked into a studio.
    ASSERT_FALSE(singlesPlanned.empty()) << "no type-20 entry for the album ran";
    const Integer later = singlesPlanned.front();
    ASSERT_GT(later, 0);
    const auto single = get<DiscRecord>(kDiscFile, later);
    EXPECT_EQ(single.discType, 1);
    EXPECT_EQ(single.bandId, band.id);
    EXPECT_EQ(get<SongRecord>(kSongFile, single.songIds[0]).discId, album);
    EXPECT_FALSE(entriesOf(later, kRecordingSession).empty());
}

// Two years of the shipped world: rival discs made in play reach all ten charts.
TEST_F(RivalReleaseTurn, RivalReleasesEnterEveryChart) {
    const std::int32_t discsBefore = nextRecord(g(), kDiscFile);
    runDays(g(), 730);
    const Integer player = g().player.labelId;
    for (int chart = 0; chart < 10; ++chart) {
        ChartFileUse use(g(), chart);
        int rivals = 0;
        for (Long r = 1; r <= use.entries(); ++r) {
            const auto e = get<ChartEntryRecord>(kChartFile, r);
            if (e.discId < discsBefore) continue;
            const auto d = get<DiscRecord>(kDiscFile, e.discId);
            rivals += d.labelId != player;
        }
        use.finish();
        EXPECT_GT(rivals, 0) << "chart " << chart;
    }
}

}  // namespace
}  // namespace vm
