// The new game's song and disc set-up on small worlds: a band's latest album
// and its songwriting since, singles marked on their A-sides, the player's
// briefing, the rival picks of a track and a disc's award figure.
#include "production/newgamediscs.h"

#include <gtest/gtest.h>

#include "production/chartrecords.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "live/tours.h"
#include "production/business.h"
#include "production/releaseday.h"
#include "production/salesestimates.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/news.h"
#include "recordstore/random.h"
#include "recordstore/text.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

// Fixture that builds small worlds directly in the store. Each builder appends at the file's next
// record number and also loads the new record into the matching buffer, so the routine under test
// finds it as the current band or disc without a separate read.
class NewGameDiscsTest : public HeadlessGameTest {
protected:
    Date today() { return g().gameDate; }
    // One writer skill per member. 255 marks a member who writes nothing, stored as songwriter 0
    // and skill 0; any other value becomes the skill, with songwriter 50. For example, {255, 60,
    // 30} gives three members, and only the last two may write. Artists are written before the
    // band so that memberIds point at stored records.
    Integer band(Integer label, std::vector<Byte> writerSkills, const char* name = "The Test Band") {
        BandRecord b;
        b.id = static_cast<Integer>(nextRecord(g(), kBandFile));
        b.name = name;
        b.labelId = label;
        b.memberCount = static_cast<Byte>(writerSkills.size());
        for (std::size_t k = 0; k < writerSkills.size(); ++k) {
            ArtistRecord a;
            a.id = static_cast<Integer>(nextRecord(g(), kArtistFile));
            a.bandId = b.id;
            a.songwriter = writerSkills[k] == 255 ? 0 : 50;
            a.songwritingSkill = writerSkills[k] == 255 ? 0 : writerSkills[k];
            g().store.write(kArtistFile, a.id, a);
            b.memberIds[k] = a.id;
        }
        g().store.write(kBandFile, b.id, b);
        g().buf.band = b;
        return b.id;
    }
    // Appends one song of the band with the given quality and commerciality; every song shares one
    // title, so the tests tell songs apart only by id.
    Long song(Integer bandId, Byte quality, Byte commerciality) {
        SongRecord s;
        s.id = nextRecord(g(), kSongFile);
        s.title = "A Song";
        s.bandId = bandId;
        s.quality = quality;
        s.commerciality = commerciality;
        g().store.write(kSongFile, s.id, s);
        return s.id;
    }
    // The tests use type 0 for albums and 1 for singles. Dates fill territories from slot 0 in
    // order, so {d} dates only the first territory, and {unset, unset, d} dates only the third.
    Integer disc(Byte type, Integer bandId, const std::vector<Long>& tracks, std::vector<Date> dates = {}) {
        DiscRecord d;
        d.id = static_cast<Integer>(nextRecord(g(), kDiscFile));
        d.discType = type;
        d.bandId = bandId;
        d.trackCount = static_cast<Byte>(tracks.size());
        for (std::size_t k = 0; k < tracks.size(); ++k) d.songIds[k] = tracks[k];
        // Every slot is set to the not-set date first, so a territory left out reads as undated
        // rather than as a real date.
        for (Date& r : d.releaseDates) r = notSetDate();
        for (std::size_t t = 0; t < dates.size(); ++t) d.releaseDates[t] = dates[t];
        g().store.write(kDiscFile, d.id, d);
        g().buf.disc = d;
        return d.id;
    }
    // Reads from the store rather than the song buffer, so the checks see what the routine wrote
    // back.
    SongRecord storedSong(Long n) {
        SongRecord s;
        g().store.read(kSongFile, static_cast<std::int32_t>(n), s);
        return s;
    }
    // Ten middling songs (40/40) by default; the album-based cases only need a full tracklist, not
    // good material.
    std::vector<Long> album(Integer bandId, int tracks = 10) {
        std::vector<Long> ids;
        for (int k = 0; k < tracks; ++k) ids.push_back(song(bandId, 40, 40));
        return ids;
    }
};

// The band starts at albumState 1 (writing) in every case. Only a release within the window
// counts, and only a past one schedules the option end.
TEST_F(NewGameDiscsTest, ALatestAlbumOutOrDueWithinTwoMonthsLeavesTheBandRecorded) {
    // Only an album already out moves the contract on: its last owed album
    // in, the option's end is scheduled three months after the release.
    struct Case {
        const char* what;
        int days;  // release date from today
        bool recorded, optionStep;
    } cases[] = {
        {"out a month ago", -31, true, true},
        {"due in two weeks", 14, true, false},
        {"out six months ago", -183, false, false},
    };
    // Each case gets a fresh band and disc, so the schedule entries of earlier cases belong to
    // other bands and are filtered out by bandId.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Integer b = band(1, {60});
        g().buf.band.albumState = 1;
        g().store.write(kBandFile, b, g().buf.band);
        const Integer a = disc(0, b, album(b), {addDays(today(), c.days)});
        // The songwriting routine works on the band buffer, so the buffer is reloaded to match the
        // stored albumState before the call.
        g().store.read(kBandFile, b, g().buf.band);
        simulatePastSongwriting(g());
        EXPECT_EQ(g().buf.band.albumState, c.recorded ? 3 : 1);
        EXPECT_EQ(g().buf.band.albumProgress, c.recorded ? a : 0);
        std::vector<Date> optionEnds;
        // All schedule entries are scanned, not just new ones. The bandId filter keeps earlier
        // cases' entries out.
        for (const auto& e : records<ScheduleEntry>(kScheduleFile))
            if (e.entryType == kOptionEnds && e.bandId == b) optionEnds.push_back(e.date);
        // For the case released 31 days ago, the one expected option end is (today − 31 days) + 3
        // months. The other cases expect none.
        EXPECT_EQ(optionEnds, c.optionStep ? std::vector<Date>{addMonths(addDays(today(), c.days), 3)} : std::vector<Date>{});
    }
}

// When a band has no album from the past year, the set-up writes new songs instead. The count is
// random, so each case is run twelve times and only its bounds are checked.
TEST_F(NewGameDiscsTest, ABandWithoutARecentAlbumWritesItsSongsSince) {
    struct Case {
        const char* what;
        Integer age;
        int albumDays;  // release date of its album from today; 0 for none
        std::vector<Byte> writerSkills;  // 255: a member who writes no songs
        // Upper bound on songs written in any single run.
        int most;
    } cases[] = {
        {"no album", 3, 0, {255, 60, 30}, 20},
        {"no album in its first year", 0, 0, {60}, 6},
        {"an album over a year old", 5, -400, {40}, 20},
        {"its only songwriter without skill", 2, 0, {255, 0}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int fewest = 99, most = 0;
        for (int run = 0; run < 12; ++run) {
            const Integer b = band(1, c.writerSkills);
            g().buf.band.age = c.age;
            g().store.write(kBandFile, b, g().buf.band);
            if (c.albumDays != 0) disc(0, b, album(b), {addDays(today(), c.albumDays)});
            g().store.read(kBandFile, b, g().buf.band);
            const BandRecord stored = g().buf.band;
            // New songs are appended, so the songs written are the ids from here to the new next
            // record.
            const Long first = nextRecord(g(), kSongFile);
            simulatePastSongwriting(g());
            const int written = static_cast<int>(nextRecord(g(), kSongFile) - first);
            fewest = std::min(fewest, written);
            most = std::max(most, written);
            EXPECT_EQ(g().buf.band.albumState, stored.albumState);
            for (Long n = first; n < nextRecord(g(), kSongFile); ++n) {
                const SongRecord s = storedSong(n);
                EXPECT_EQ(s.bandId, b);
                // A song written in the set-up sits on no disc, marked by discId −1.
                EXPECT_EQ(s.discId, -1);
                const auto& ids = stored.memberIds;
                // The writer must be one of the band's first memberCount members, and never a
                // member flagged 255.
                const auto k = std::find(ids.begin(), ids.begin() + stored.memberCount, s.writerId) - ids.begin();
                ASSERT_LT(k, stored.memberCount) << "song " << n << " by " << s.writerId;
                EXPECT_NE(c.writerSkills[static_cast<std::size_t>(k)], 255) << "song " << n;
            }
        }
        EXPECT_GE(fewest, 1);
        EXPECT_LE(most, c.most);
        // For a bound of 20 this needs some run above 6, so the longer runs are really reached.
        // For a bound of 6 the product is 0, so it only needs one song.
        EXPECT_GT(most, 6 * (c.most > 6));  // the longer runs reach past six
    }
}

// The draw must end even when skill gives no weight. The only member able to write is picked even
// at skill 0, and the 90-skill member is picked over two non-writers.
TEST_F(NewGameDiscsTest, SongwriterDrawsEndEvenWhenNoSongwriterHasSkill) {
    band(1, {255, 0});  // a non-writer and a writer of skill 0
    const Integer writer = g().buf.band.memberIds[1];
    pickSongwriter(g());
    EXPECT_EQ(g().buf.artist.id, writer);
    band(1, {255, 255, 90});
    pickSongwriter(g());
    EXPECT_EQ(g().buf.artist.id, g().buf.band.memberIds[2]);
}

// Linking sets each album track's discId to its album. Marking a single fills the song's
// per-territory slot only where the single has a release date.
TEST_F(NewGameDiscsTest, AlbumsLinkTheirTracksAndSinglesMarkTheirASideWhereReleased) {
    const Integer b = band(1, {60});
    const auto tracks = album(b, 12);
    const Integer a = disc(0, b, tracks);
    linkSongsToDisc(g());
    for (const Long s : tracks) EXPECT_EQ(storedSong(s).discId, a);

    const Long europe = song(b, 50, 50), nowhere = song(b, 50, 50);
    const Integer single = disc(1, b, {europe, song(b, 1, 1), song(b, 1, 1)},
                                {notSetDate(), notSetDate(), addDays(today(), -20)});
    markSongReleases(g());
    EXPECT_EQ(storedSong(europe).territoryDiscIds, (std::array<Integer, 5>{0, 0, 0, single, 0}));
    // A single with no date at all leaves its A-side's slots all zero.
    disc(1, b, {nowhere, song(b, 1, 1), song(b, 1, 1)});
    markSongReleases(g());
    EXPECT_EQ(storedSong(nowhere).territoryDiscIds, (std::array<Integer, 5>{}));
}

// Band names are stored padded with spaces and appear trimmed. An albumProgress of 1 gives the
// singular "track". A band with no progress is left out of the briefing.
TEST_F(NewGameDiscsTest, TheBriefingListsEachBandWithTracksWrittenInTheRightNumber) {
    const Integer label = g().player.labelId;
    band(label, {60}, "  Slow Lanterns ");
    g().buf.band.albumProgress = 1;
    g().store.write(kBandFile, g().buf.band.id, g().buf.band);
    band(label, {60}, "Idle Hands");
    g().store.read(kLabelFile, label, g().buf.label);
    // The label record is told it has two bands; both test bands are written with this label.
    g().buf.label.bandCount = 2;
    g().store.write(kLabelFile, label, g().buf.label);
    const auto before = nextRecord(g(), kNewsFile);
    sendAlbumProgressBriefing(g());
    // Exactly one news item is appended, so it is read at the old next-record number.
    ASSERT_EQ(nextRecord(g(), kNewsFile), before + 1);
    NewsItem n;
    g().store.read(kNewsFile, before, n);
    EXPECT_EQ(trimmed(n.headline.str()), "Introductory album progress briefing");
    const std::string body = trimmed(n.text.str());
    // A find result of 0 means the body begins with this text, not just contains it.
    EXPECT_EQ(body.find("In one of your introductory meetings today you were briefed on how the bands signed to your new "
                        "label are progressing on forthcoming albums, the report can be seen below :-\r\n\r\n"
                        "- Slow Lanterns : written 1 track to appear on a future album."),
              0u)
        << body;
    EXPECT_EQ(body.find("Idle Hands"), std::string::npos);
}

// The rival pick takes the highest song (90/80). Once that song carries a UK disc, the single pick
// moves to the next best, and of the two equal 70/70 songs it expects the one listed first.
TEST_F(NewGameDiscsTest, RivalPicksTakeTheBestTrackAndTheNextBestWhenItIsOut) {
    const Integer b = band(1, {60});
    const Long weak = song(b, 30, 30), best = song(b, 90, 80), next = song(b, 70, 70), tie = song(b, 70, 70);
    disc(0, b, {weak, best, next, tie});
    EXPECT_EQ(pickSongForRelease(g()), best);
    SongRecord s = storedSong(best);
    s.territoryDiscIds[0] = 5;
    g().store.write(kSongFile, static_cast<std::int32_t>(best), s);
    EXPECT_EQ(pickSongForSingle(g()), next);
    // A disc whose songs all score zero still yields its first track, not zero.
    const Long zero = song(b, 0, 0);
    disc(0, b, {zero, song(b, 0, 0)});
    EXPECT_EQ(pickSongForRelease(g()), zero);
}

// The scope chooses which territory figures are summed. With yearSales {10000, 0, 2500, 0, 0},
// scope 100 gives 12500, scope 2 gives the 2500 slot alone, and scope 7 gives 0.
TEST_F(NewGameDiscsTest, TheAwardFigureAddsTheYearsSalesOfItsScope) {
    const Integer b = band(1, {60});
    const Integer d = disc(0, b, album(b));
    DiscRecord r = g().buf.disc;
    r.yearSales = {10000, 0, 2500, 0, 0};
    g().store.write(kDiscFile, d, r);
    g().buf.disc = r;
    // The call is checked to leave the buffer holding the stored title, not the one changed here.
    g().buf.disc.title = "changed in the buffer";
    EXPECT_EQ(getDiscAwardFigure(g(), 100), 12500);
    EXPECT_EQ(g().buf.disc.title.str(), r.title.str());
    EXPECT_EQ(getDiscAwardFigure(g(), 2), 2500);
    EXPECT_EQ(getDiscAwardFigure(g(), 7), 0);
}

// With no gig booked, the result is false both after the release and before it.
TEST_F(NewGameDiscsTest, NoGigIsLookedForOnceTheReleaseIsPast) {
    const Integer b = band(1, {60});
    disc(0, b, album(b), {addDays(today(), -3)});
    EXPECT_FALSE(gigBookedBeforeRelease(g()));
    disc(0, b, album(b), {addDays(today(), 20)});
    EXPECT_FALSE(gigBookedBeforeRelease(g()));
}

// Every disc the fill charts, with the label's marketing adding nothing to
// its band's popularity.
class ChartFillTest : public NewGameDiscsTest {
protected:
    // Department ratings on labels 1 and 2 are zeroed, so label marketing adds nothing to hype. A
    // label past the end of the file is written fresh rather than read.
    void SetUp() override {
        NewGameDiscsTest::SetUp();
        LabelRecord l;
        for (Integer id : {Integer{1}, Integer{2}}) {
            if (id < nextRecord(g(), kLabelFile)) g().store.read(kLabelFile, id, l);
            l.id = id;
            for (auto& d : l.departments) d.rating = 0;
            g().store.write(kLabelFile, id, l);
        }
    }
    Integer bandWithPopularity(Integer label, Byte popularity) {
        const Integer b = band(label, {60});
        g().buf.band.reputation.fill(popularity);
        g().store.write(kBandFile, b, g().buf.band);
        return b;
    }
    // The chart file names whichever chart is open, so every read is bracketed by opening chart c
    // and closing it again.
    std::vector<ChartEntryRecord> chart(int c) {
        std::vector<ChartEntryRecord> out;
        openChartFile(g(), c);
        for (std::int32_t n = 1; n < nextRecord(g(), kChartFile); ++n) {
            ChartEntryRecord e;
            g().store.read(kChartFile, n, e);
            out.push_back(e);
        }
        closeChartFile(g());
        return out;
    }
    std::vector<ScheduleEntry> entriesOfType(Byte type) {
        std::vector<ScheduleEntry> out;
        for (const auto& e : records<ScheduleEntry>(kScheduleFile))
            if (e.entryType == type) out.push_back(e);
        return out;
    }
    // Encodes the whole record so a disc can be compared byte for byte, fields and padding alike.
    static std::vector<unsigned char> bytesOf(const DiscRecord& d) {
        std::vector<unsigned char> b(DiscRecord::kLength);
        encodeRecord(d, b.data());
        return b;
    }
    DiscRecord stored(Integer n) {
        DiscRecord d;
        g().store.read(kDiscFile, n, d);
        return d;
    }
};

TEST_F(ChartFillTest, PastReleasesEnterTheirChartsWithHypeWornDownWeekByWeek) {
    const Integer b = bandWithPopularity(1, 50);
    // The start is a Thursday: from 19 days back three Sundays have passed, from 12 two.
    const Integer three = disc(0, b, album(b), {addDays(today(), -19)});
    const Integer two = disc(1, b, {song(b, 1, 1), song(b, 1, 1), song(b, 1, 1)}, {addDays(today(), -12)});
    // The UK date is 4 days past and the third territory's is 30 days ahead. The UK entry is
    // charted now, and the later one is left to a scheduled release day.
    const Integer split = disc(0, b, album(b), {addDays(today(), -4), notSetDate(), addDays(today(), 30)});
    // An undated disc must come through the fill byte for byte unchanged.
    const Integer none = disc(0, b, album(b));
    for (Integer d : {three, two, split, none}) {
        DiscRecord r = stored(d);
        r.labelId = 1;
        // Only this disc has sales, so the chart record for most total sales is exactly its 9000.
        if (d == three) {
            r.totalSales[0] = 9000;
            r.weeklySales[0] = 2000;
        }
        g().store.write(kDiscFile, d, r);
    }
    const DiscRecord untouched = stored(none);
    initialiseCharts(g());
    EXPECT_EQ(stored(three).hype[0], 26);  // 50, 40, 32, 26
    EXPECT_EQ(stored(three).chartWeeks[0], 3);
    EXPECT_EQ(stored(two).hype[0], 32);
    EXPECT_EQ(stored(split).hype[0], 50);  // no Sunday since
    EXPECT_EQ(stored(split).chartWeeks[0], 1) << "a disc on the chart shows its first week";
    BandRecord band;
    g().store.read(kBandFile, b, band);
    // Album weeks add up per album: 3 from the oldest album plus 1 from the split one. Single
    // weeks come from the single alone.
    EXPECT_EQ(band.chartWeeks[0], 3 + 1) << "the band's album weeks are its albums'";
    EXPECT_EQ(band.chartWeeks[1], 2) << "and its singles weeks its singles'";
    // The chart's records start from the chart as filled.
    ChartRecordsRecord records;
    ASSERT_TRUE(g().store.tryRead(kChartRecsFile, 1, records));
    EXPECT_EQ(records.entries[kMostTotalSales].value, 9000);
    EXPECT_GT(records.labelShares[100], 0) << "the week's sales are shared out";
    const auto uk = chart(0);
    // Chart 0 holds the two albums, the longer-running one first. The single goes only to chart 5.
    ASSERT_EQ(uk.size(), 2u);
    EXPECT_EQ(uk[0].discId, three);
    EXPECT_EQ(uk[1].discId, split);
    EXPECT_EQ(uk[0].hypeAtEntry, 26);
    EXPECT_TRUE(chart(2).empty());  // Europe is still to come, on its release day
    const auto days = entriesOfType(kReleaseDay);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].discId, split);
    EXPECT_EQ(days[0].date, addDays(today(), 30));
    EXPECT_EQ(chart(5).size(), 1u);
    EXPECT_EQ(bytesOf(stored(none)), bytesOf(untouched));
}

// Only the rival's newest album (200 days old, not 400) gets a type-20 plan for tomorrow. A later
// single does not take the album's place, and the player's album gets no plan.
TEST_F(ChartFillTest, ARivalsLatestAlbumPlansItsNextSingleButThePlayersDoesNot) {
    ASSERT_NE(g().player.labelId, 2);
    const Integer rival = bandWithPopularity(2, 30);
    const Integer own = bandWithPopularity(g().player.labelId, 30);
    const Integer rivalOld = disc(0, rival, album(rival), {addDays(today(), -400)});
    const Integer rivalAlbum = disc(0, rival, album(rival), {addDays(today(), -200)});
    disc(1, rival, {song(rival, 1, 1), song(rival, 1, 1), song(rival, 1, 1)}, {addDays(today(), -150)});
    disc(0, own, album(own), {addDays(today(), -200)});
    // Labels are assigned after the discs are built: the rival band's discs go to label 2,
    // everything else to the player.
    for (Integer d = 1; d < static_cast<Integer>(nextRecord(g(), kDiscFile)); ++d) {
        DiscRecord r = stored(d);
        r.labelId = r.bandId == rival ? 2 : g().player.labelId;
        g().store.write(kDiscFile, d, r);
    }
    (void)rivalOld;
    initialiseCharts(g());
    const auto plans = entriesOfType(20);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].bandId, rival);
    EXPECT_EQ(plans[0].labelId, 2);
    EXPECT_EQ(plans[0].discId, rivalAlbum);
    EXPECT_EQ(plans[0].date, addDays(today(), 1));
}

// A disc on sale for a while is stocked with twice the rest of its run, from
// its stored hype and last week's sales; one still to come with twice its
// whole run, from the hype its band and label give it now, its stored hype
// kept. Either way only its dated territory gets a distributor.
TEST_F(ChartFillTest, ADatedTerritoryIsStockedForTheRunStillToCome) {
    // The only distribution firm, open and of quality 100, so any distributor chosen must be this
    // one.
    BusinessRecord firm;
    firm.id = static_cast<Integer>(nextRecord(g(), kBusinessFile));
    firm.businessType = kDistributionFirm;
    firm.openFlag = -1;
    firm.quality = 100;
    g().store.write(kBusinessFile, firm.id, firm);
    // A style that sells, and a band able to sell its discs.
    StyleRecord style;
    style.id = static_cast<Integer>(nextRecord(g(), kStyleFile));
    // A style popular everywhere and a capable band keep the estimate above the 5000 floor.
    style.popularity.fill(100);
    style.qualityValue = 50;
    g().store.write(kStyleFile, style.id, style);
    const Integer b = bandWithPopularity(1, 70);
    g().buf.band.styleId = static_cast<Byte>(style.id);
    g().buf.band.ability = 90;
    g().store.write(kBandFile, b, g().buf.band);
    struct Case {
        const char* what;
        int days;
        Byte storedHype;
        bool wholeRun;
    } cases[] = {
        {"out in the UK four weeks ago", -28, 60, false},
        {"due in the UK in two weeks", 14, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Integer d = disc(0, b, album(b), {addDays(today(), c.days)});
        DiscRecord r = stored(d);
        r.labelId = 1;
        r.hype.fill(c.storedHype);
        r.weeklySales[0] = 40000;
        r.quality = r.commerciality = 90;
        g().store.write(kDiscFile, d, r);
        g().buf.disc = r;
        // The generator is copied before the call, so the same estimate can be replayed below from
        // identical draws.
        const Random draws = g().rng;
        initialiseWorldDiscs(g());
        const DiscRecord after = stored(d);

        // The same estimate again, from the same draws.
        const Random next = g().rng;
        // The estimate is replayed on the same buffers and draws, then the generator is restored
        // to where the call left it.
        g().rng = draws;
        g().buf.disc = r;
        g().store.read(kBandFile, b, g().buf.band);
        g().store.read(kLabelFile, 1, g().buf.label);
        // A disc still to come takes the hype its band (popularity 70) gives it now. One already
        // out keeps its stored hype.
        const Byte hype = c.wholeRun ? getTerritoryHype(g(), 70) : c.storedHype;
        g().buf.disc.hype[0] = hype;
        // The last argument selects the run: −1 for the whole run of a disc still to come, 0 for
        // the remainder of one on sale.
        const Long figure = getSalesPotential(g(), 0, hype, c.wholeRun ? -1 : 0);
        g().rng = next;

        // The doubled figure must beat the 5000 floor so the two stock rules can be told apart.
        EXPECT_GT(2 * figure, 5000);
        // Only the dated first territory is stocked from the estimate; the other four get the
        // floor of 5000.
        EXPECT_EQ(after.stock, (std::array<Long, 5>{2 * figure, 5000, 5000, 5000, 5000}));
        EXPECT_EQ(after.distributorIds, (std::array<Integer, 5>{firm.id, 0, 0, 0, 0}));
        EXPECT_EQ(after.hype, r.hype);
    }
}

// With no date anywhere, every territory gets the 5000 floor, no distributor is chosen, and the
// stored hype stays as it was.
TEST_F(ChartFillTest, ADiscWithoutDatesGetsTheLeastStockEverywhereAndNoDistributor) {
    const Integer b = bandWithPopularity(1, 40);
    const Integer d = disc(0, b, album(b));
    DiscRecord r = stored(d);
    r.labelId = 1;
    r.hype = {7, 7, 7, 7, 7};
    g().store.write(kDiscFile, d, r);
    g().buf.disc = r;
    initialiseWorldDiscs(g());
    const DiscRecord after = stored(d);
    EXPECT_EQ(after.stock, (std::array<Long, 5>{5000, 5000, 5000, 5000, 5000}));
    EXPECT_EQ(after.distributorIds, (std::array<Integer, 5>{}));
    EXPECT_EQ(after.hype, r.hype);
}

}  // namespace
}  // namespace vm
