// A rival's finished disc gets its release: territories, Monday dates that
// avoid busy days and crowded release days, the schedule, the pressing run
// and its costs, the A-side's released-on fields and the player's news.
#include "industry/rivalreleases.h"

#include <gtest/gtest.h>

#include "engine/labelmodel.h"
#include "production/business.h"
#include "production/charts.h"
#include "support/discworld.h"
#include "talent/shortlist.h"

namespace vm {
namespace {

using vm::Byte;

class RivalReleaseTest : public DiscWorldTest {
protected:
    // A band of the rival with these popularities and a finished disc of the
    // type in the buffers (today is Thursday 5 August 2004).
    void finishedDisc(Byte type, std::array<Byte, 5> popularity, const char* name = "The Quiet Ones") {
        bandNo = addBand(rival, name);
        BandRecord b = band(bandNo);
        b.reputation = popularity;
        save(b);
        discNo = addDisc(type, bandNo);
        DiscRecord d = disc(discNo);
        d.quality = d.commerciality = 80;
        save(d);
        load();
    }
    void load() {
        g().buf.band = band(bandNo);
        g().buf.disc = disc(discNo);
    }
    // A disc of another band of that popularity in the UK, released in the UK on `day`.
    Integer otherRelease(Date day, Byte popularity, Byte type = 0, std::size_t territory = 0) {
        const Integer b = addBand(rival, "Copper Vale");
        BandRecord r = band(b);
        r.reputation = {popularity, popularity, popularity, popularity, popularity};
        save(r);
        DiscRecord d = disc(addDisc(type, b));
        d.releaseDates[territory] = day;
        save(d);
        ScheduleEntry e;
        e.entryType = kReleaseDay;
        e.date = day;
        e.bandId = b;
        e.discId = d.id;
        addScheduleEntry(g(), e);
        return d.id;
    }
    void busy(Date from, int days) {
        for (int i = 0; i < days; ++i) {
            ScheduleEntry e;
            e.entryType = 11;
            e.bandId = bandNo;
            e.date = addDays(from, i);
            addScheduleEntry(g(), e);
        }
    }
    Date dateOf(int y, int m, int d) const { return dateSerial(y, m, d); }

    Integer bandNo = 0;
    Integer discNo = 0;
};

TEST_F(RivalReleaseTest, PlusQuarterAndTerritoryPopularity) {
    struct Case {
        Byte value, expected;
    } cases[] = {{80, 100}, {64, 80}, {63, 79}, {48, 60}, {0, 0}, {100, 125}, {2, 2}, {6, 8}};
    for (const Case& c : cases) EXPECT_EQ(plusQuarter(c.value), c.expected) << int(c.value);

    finishedDisc(0, {1, 2, 3, 4, 5});
    for (Byte code = 1; code <= 5; ++code) EXPECT_EQ(bandTerritoryPopularity(g(), code), code);
    EXPECT_EQ(bandTerritoryPopularity(g(), 0), 0);
    EXPECT_EQ(bandTerritoryPopularity(g(), 6), 0);
    EXPECT_EQ(bandTerritoryPopularity(g(), 100), 0);
}

// Territories within a quarter of the strongest market come out; all four
// main ones bring in Other Territories whatever the band's popularity there.
TEST_F(RivalReleaseTest, TerritoriesChosen) {
    struct Case {
        std::array<Byte, 5> popularity;
        ReleaseFlags flags;
    } cases[] = {
        {{80, 64, 63, 10, 0}, {-1, -1, 0, 0, 0}},
        {{60, 50, 48, 48, 0}, {-1, -1, -1, -1, -1}},
        {{0, 0, 0, 0, 40}, {0, 0, 0, 0, -1}},
        {{0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}},
        {{10, 60, 48, 47, 60}, {0, -1, -1, 0, -1}},
    };
    for (const Case& c : cases) {
        finishedDisc(0, c.popularity);
        EXPECT_EQ(computerPlanRelease(g()), c.flags);
        const DiscRecord d = disc(discNo);
        for (std::size_t t = 0; t < 5; ++t) EXPECT_EQ(isDateSet(d.releaseDates[t]), c.flags[t] != 0) << t;
    }
}

// Today + 48 (Wednesday 22 September) moves back to its Monday; a later
// earliest day from the band's last disc of the type wins, a Sunday moving
// on to Monday, a Saturday back five days; another type's disc is no bar.
TEST_F(RivalReleaseTest, FirstMondayFromTodayOrTheLastDisc) {
    struct Case {
        Byte type;
        Byte lastType;
        int lastDaysAgo;  // the band's earlier disc's UK release; 0: none
        Date expected;
    } cases[] = {
        {0, 0, 0, dateOf(2004, 9, 20)},
        {0, 0, 100, dateOf(2004, 10, 25)},  // today + 80 is Sunday 24 October
        {1, 1, -6, dateOf(2004, 9, 20)},    // last + 45 is Saturday 25 September
        {1, 1, -20, dateOf(2004, 10, 4)},   // Saturday 9 October
        {1, 0, -20, dateOf(2004, 9, 20)},
        {0, 0, 300, dateOf(2004, 9, 20)},
    };
    for (const Case& c : cases) {
        finishedDisc(c.type, {50, 0, 0, 0, 0});
        if (c.lastDaysAgo != 0) {
            DiscRecord last = disc(addDisc(c.lastType, bandNo));
            last.releaseDates[0] = day(-c.lastDaysAgo);
            save(last);
        }
        load();
        chooseReleaseDate(g(), 1);
        EXPECT_EQ(disc(discNo).releaseDates[0], c.expected) << int(c.type) << " " << c.lastDaysAgo;
        EXPECT_EQ(g().buf.disc.id, discNo);
    }
}

TEST_F(RivalReleaseTest, SimilarReleasesOnTheDay) {
    struct Case {
        std::vector<Byte> others;  // UK popularity of the other albums' bands
        bool ok;
    } cases[] = {
        {{40, 40}, true}, {{40, 40, 40}, false}, {{30, 50, 40}, false},
        {{29, 51, 40}, true}, {{29, 51, 30, 50}, true},
    };
    finishedDisc(0, {40, 0, 0, 0, 0});
    Date monday = dateOf(2004, 9, 20);
    for (const Case& c : cases) {
        monday = addDays(monday, 7);
        for (Byte p : c.others) otherRelease(monday, p);
        load();
        EXPECT_EQ(releaseDateOk(g(), 1, monday), c.ok) << shortDate(monday);
    }
    monday = dateOf(2004, 9, 20);
    // A single, another territory's release or another day does not count.
    finishedDisc(0, {40, 40, 0, 0, 0}, "Copper Vale");
    otherRelease(monday, 40, 1);
    otherRelease(monday, 40, 0, 1);
    const Integer later = otherRelease(monday, 40);
    DiscRecord moved = disc(later);
    moved.releaseDates[0] = addDays(monday, 7);
    save(moved);
    otherRelease(monday, 40);
    otherRelease(monday, 40);
    load();
    EXPECT_TRUE(releaseDateOk(g(), 1, monday));
    EXPECT_TRUE(releaseDateOk(g(), 2, monday));
    otherRelease(monday, 40, 0, 1);
    otherRelease(monday, 40, 0, 1);
    load();
    EXPECT_FALSE(releaseDateOk(g(), 2, monday));

    // The crowded Monday is passed over for the next.
    finishedDisc(0, {40, 0, 0, 0, 0}, "Hollow Pines");
    otherRelease(monday, 40);
    load();
    chooseReleaseDate(g(), 1);
    EXPECT_EQ(disc(discNo).releaseDates[0], addDays(monday, 7));
}

// A Monday the band is busy, or with fewer than 42 free days before it, is
// passed over; when none of eleven will do, a Monday 3 to 11 weeks after the first is drawn.
TEST_F(RivalReleaseTest, BusyMondaysAndTheDrawnFallback) {
    const Date monday = dateOf(2004, 9, 20);
    finishedDisc(0, {50, 0, 0, 0, 0});
    busy(monday, 1);
    chooseReleaseDate(g(), 1);
    EXPECT_EQ(disc(discNo).releaseDates[0], addDays(monday, 7));

    finishedDisc(0, {50, 0, 0, 0, 0}, "Hollow Pines");
    busy(day(0), 11);  // 46 days to the first Monday less 11: 35 free
    chooseReleaseDate(g(), 1);
    // Exactly 42 free days before Monday 27 September (53 days).
    EXPECT_EQ(disc(discNo).releaseDates[0], dateOf(2004, 9, 27));

    for (int seed = 1; seed <= 6; ++seed) {
        finishedDisc(0, {50, 0, 0, 0, 0}, "Quarry Bells");
        busy(day(0), 150);
        g().rng.seed(static_cast<std::uint64_t>(seed));
        chooseReleaseDate(g(), 1);
        const Date d = disc(discNo).releaseDates[0];
        EXPECT_EQ(weekday(d), 2);
        EXPECT_GE(d, addDays(monday, 21));
        EXPECT_LE(d, addDays(monday, 77));
    }
}

// Two territories on one Monday get one release-day entry and one
// distributor entry; another Monday gets its own pair.
TEST_F(RivalReleaseTest, ScheduleEntriesPerDistinctDate) {
    const Date monday = dateOf(2004, 9, 20);
    finishedDisc(0, {60, 60, 60, 0, 0});
    for (int i = 0; i < 3; ++i) otherRelease(monday, 60, 0, 2);  // Europe is crowded that day
    load();
    computerPlanRelease(g());
    const DiscRecord d = disc(discNo);
    EXPECT_EQ(d.releaseDates[0], monday);
    EXPECT_EQ(d.releaseDates[1], monday);
    EXPECT_EQ(d.releaseDates[2], addDays(monday, 7));
    int releases = 0, warnings = 0;
    for (const auto& e : entriesOfType(kReleaseDay)) releases += e.discId == discNo;
    for (const auto& e : entriesOfType(kDistributorRequired)) {
        if (e.discId != discNo) continue;
        ++warnings;
        EXPECT_TRUE(e.date == addDays(monday, -7) || e.date == monday) << shortDate(e.date);
    }
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(entriesOn(monday, kReleaseDay).size(), 1u + 3u);
}

// A single's A-side is marked released on the single in each chosen
// territory, in the song's own field order (UK, North America, Other, Europe, Oceania).
TEST_F(RivalReleaseTest, ASideMarkedReleased) {
    finishedDisc(1, {0, 0, 50, 0, 40});
    SongRecord s;
    s.title = "Paper Moon";
    s.bandId = bandNo;
    const Long song = appendRecord(g(), kSongFile, s);
    DiscRecord d = disc(discNo);
    d.songIds[0] = song;
    save(d);
    load();
    computerPlanRelease(g());
    SongRecord after;
    g().store.read(kSongFile, static_cast<std::int32_t>(song), after);
    EXPECT_EQ(after.territoryDiscIds, (std::array<Integer, 5>{0, 0, discNo, discNo, 0}));
}

// The player hears of the release when following the band or when its world
// fame is above 90.
TEST_F(RivalReleaseTest, NewsOnlyWhenThePlayerFollowsTheBand) {
    finishedDisc(0, {90, 90, 90, 90, 90});
    computerPlanRelease(g());
    EXPECT_TRUE(news().empty());

    finishedDisc(1, {91, 91, 91, 91, 91}, "Hollow Pines");
    computerPlanRelease(g());
    ASSERT_EQ(news().size(), 1u);
    const Date monday = dateOf(2004, 9, 20);
    EXPECT_EQ(news()[0].headline.str(), "Hollow Pines complete the recording of their new single.");
    const std::string line = "\r\n" + shortDate(monday);
    EXPECT_EQ(news()[0].text.str(),
              "Hollow Pines have reportedly completed recording their new single and have provisionally scheduled "
              "the following release date(s) :-\r\n" +
                  line + " : United Kingdom" + line + " : North America" + line + " : Europe" + line +
                  " : Oceania" + line + " : Other Territories");

    finishedDisc(0, {0, 30, 0, 0, 0}, "Mara Voss");
    BandRecord solo = band(bandNo);
    solo.memberCount = 1;
    save(solo);
    g().store.read(kLabelFile, player, g().buf.label);
    g().buf.band = solo;
    addToShortlist(g());
    load();
    computerPlanRelease(g());
    ASSERT_EQ(news().size(), 2u);
    EXPECT_EQ(news()[1].headline.str(), "Mara Voss completes the recording of her new album.");
}

// The pressing run: the estimates' quantities at a plant that can press a
// 35th of the run a day; the band's label pays (103) and the plant's owner
// is paid (111); the disc keeps its own hype and potential.
TEST_F(RivalReleaseTest, PressingRunAndItsCosts) {
    const Integer owner = addLabel("Harbour Group");
    addBusiness(kStudio, 50);
    addBusiness(kManufacturingPlant, 60, 0, false);  // closed
    const Integer plant = addBusiness(kManufacturingPlant, 60, owner);
    finishedDisc(0, {60, 60, 0, 0, 0});
    DiscRecord d = disc(discNo);
    d.releaseDates[0] = d.releaseDates[1] = dateOf(2004, 9, 20);
    d.hype = {1, 2, 3, 4, 5};
    d.potential = {6, 7, 8, 9, 10};
    save(d);
    load();
    const Currency advances = band(bandNo).advancesPaid;
    const Currency rivalBefore = label(rival).cash, ownerBefore = label(owner).cash;
    computerPressDisc(g());

    const DiscRecord after = disc(discNo);
    EXPECT_GT(after.pressQuantity[0], 0);
    EXPECT_GT(after.pressQuantity[1], 0);
    EXPECT_EQ(after.pressQuantity[2] + after.pressQuantity[3] + after.pressQuantity[4], 0);
    EXPECT_EQ(after.hype, d.hype);
    EXPECT_EQ(after.potential, d.potential);
    const Currency cost = getPressingCost(after.pressQuantity[0] + after.pressQuantity[1]);
    EXPECT_EQ(ledger(rival, kLedgerManufacture).raw, cost.raw);
    EXPECT_EQ(label(rival).cash.raw, rivalBefore.raw - cost.raw);
    EXPECT_EQ(ledger(owner, kLedgerBusinessIncome).raw, cost.raw);
    EXPECT_EQ(label(owner).cash.raw, ownerBefore.raw + cost.raw);
    EXPECT_EQ(band(bandNo).advancesPaid.raw, advances.raw + cost.raw);
    const auto weeks = entriesOfType(kPressingProgress);
    ASSERT_FALSE(weeks.empty());
    for (const auto& e : weeks) {
        EXPECT_EQ(e.businessId, plant);
        EXPECT_EQ(e.discId, discNo);
    }
    EXPECT_EQ(weeks[0].date, day(7));
}

// A run of no copies draws no plant and costs nothing; a plant of capacity 0
// taken after the draws gets one week; a world without a plant presses nothing.
TEST_F(RivalReleaseTest, PressingEdges) {
    finishedDisc(0, {60, 0, 0, 0, 0});
    computerPressDisc(g());  // dated nowhere: no copies
    EXPECT_TRUE(entriesOfType(kPressingProgress).empty());
    EXPECT_EQ(ledger(rival, kLedgerManufacture).raw, 0);

    DiscRecord d = disc(discNo);
    d.releaseDates[0] = dateOf(2004, 9, 20);
    save(d);
    load();
    computerPressDisc(g());  // no plant at all
    EXPECT_TRUE(entriesOfType(kPressingProgress).empty());
    EXPECT_EQ(disc(discNo).pressQuantity[0], 0);
    EXPECT_EQ(ledger(rival, kLedgerManufacture).raw, 0);

    const Integer dead = addBusiness(kManufacturingPlant, 0, 0, false);
    load();
    computerPressDisc(g());
    const auto weeks = entriesOfType(kPressingProgress);
    ASSERT_EQ(weeks.size(), 1u);
    EXPECT_EQ(weeks[0].businessId, dead);
    EXPECT_GT(disc(discNo).pressQuantity[0], 0);
    EXPECT_GT(ledger(rival, kLedgerManufacture).raw, 0);
}

// A band that leaves its label before the release day (as a retiring band
// does) keeps its dates, and the release day passes its disc by.
TEST_F(RivalReleaseTest, ABandGoneBeforeItsReleaseDayIsPassedBy) {
    addBusiness(kManufacturingPlant, 60);
    addBusiness(kDistributionFirm, 60);
    finishedDisc(0, {50, 0, 0, 0, 0});
    computerPlanRelease(g());
    const Date monday = dateOf(2004, 9, 20);
    ASSERT_EQ(disc(discNo).releaseDates[0], monday);
    BandRecord b = band(bandNo);
    b.labelId = 0;
    b.retired = true;
    save(b);
    runSchedule(addDays(monday, -7));
    runSchedule(monday);
    EXPECT_EQ(disc(discNo).releaseDates[0], monday);
    EXPECT_EQ(disc(discNo).distributorIds[0], 0);
    ChartFileUse chart(g(), 0);
    EXPECT_EQ(chart.entries(), 0);
    chart.finish();
}

}  // namespace
}  // namespace vm
