// Release day and the routines around a release: the territory list and
// description, territory hype, the first-week estimate, the count of
// released songs.
#include "production/releaseday.h"

#include <gtest/gtest.h>

#include "production/business.h"
#include "production/charts.h"
#include "production/releasedates.h"
#include "production/salesestimates.h"
#include "recordstore/numbers.h"
#include "support/discworld.h"
#include "support/fulldays.h"

namespace vm {
namespace {

class ReleaseDayTest : public DiscWorldTest {
protected:
    void SetUp() override {
        DiscWorldTest::SetUp();
        bandNo = addBand(player);
        discNo = addDisc(0, bandNo);
    }
    Integer bandNo = 0;
    Integer discNo = 0;

    // The entries of chart c, in order.
    std::vector<ChartEntryRecord> chart(int c) {
        ChartFileUse use(g(), c);
        std::vector<ChartEntryRecord> out = records<ChartEntryRecord>(kChartFile);
        use.finish();
        return out;
    }
    // Dates the disc and writes its release-day and distributor entries.
    void dateDisc(Integer n, const std::array<Date, 5>& dates) {
        DiscRecord d = disc(n);
        d.releaseDates = dates;
        save(d);
        g().buf.disc = d;
        scheduleReleaseDays(g(), false);
    }
    std::vector<NewsItem> installmentNews() {
        std::vector<NewsItem> out;
        for (const NewsItem& n : news())
            if (n.headline.str().find("final installment") != std::string::npos) out.push_back(n);
        return out;
    }
    std::vector<std::string> achievements() {
        std::vector<std::string> out;
        for (const auto& a : records<AchievementRecord>(kAchieveFile))
            if (a.subjectKind == kAchievementBand) out.push_back(a.text.str());
        return out;
    }
};

TEST_F(ReleaseDayTest, TerritoryListAndDescription) {
    const Date d = dateSerial(2004, 9, 20);
    g().buf.schedule.date = d;
    g().buf.disc = disc(discNo);
    struct Case {
        std::array<int, 5> on;  // 1 released that day, 2 another day, 0 not released
        const char* list;
    } cases[] = {
        {{1, 1, 1, 1, 1}, "worldwide"},   {{1, 0, 1, 2, 0}, "UK, Europe"},
        {{1, 1, 1, 0, 0}, "UK, US, Europe"}, {{0, 0, 0, 0, 1}, "Other Territories"},
        {{2, 2, 2, 2, 2}, ""},
    };
    for (const Case& c : cases) {
        for (std::size_t t = 0; t < 5; ++t)
            g().buf.disc.releaseDates[t] = c.on[t] == 1 ? d : c.on[t] == 2 ? addDays(d, 7) : notSetDate();
        EXPECT_EQ(getTerritoryList(g()), c.list);
        g().buf.disc.discType = 0;
        EXPECT_EQ(getReleaseDescription(g()), std::string("Blue Hours (album) released (") + c.list + ")");
    }
    g().buf.disc.discType = 1;
    EXPECT_EQ(getReleaseDescription(g()), "Blue Hours (single) released ()");
}

TEST_F(ReleaseDayTest, TerritoryHypeAddsTheMarketingBonus) {
    struct Case {
        Byte marketing, popularity, hype;
    } cases[] = {{0, 40, 40}, {14, 40, 40}, {15, 40, 41}, {50, 40, 46}, {70, 40, 52},
                 {90, 40, 60}, {100, 40, 65}, {100, 95, 100}, {100, 0, 25}, {0, 0, 0}};
    for (const Case& c : cases) {
        g().buf.label.departments[kMarketing].rating = c.marketing;
        EXPECT_EQ(getTerritoryHype(g(), c.popularity), c.hype) << int(c.marketing) << " / " << int(c.popularity);
    }
}

// Commerciality 60, quality 80, a style quality value of 50, a look of 40,
// ability 70, hype 50, potential 40, popularity 50 and a style popularity of
// 60 in the United Kingdom: 8179 for an album, a fifth for a single.
TEST_F(ReleaseDayTest, FirstWeekSalesOfTheWorkedExample) {
    DiscRecord d = disc(discNo);
    d.commerciality = 60;
    d.quality = 80;
    d.hype[0] = 50;
    d.potential[0] = 40;
    g().buf.disc = d;
    EXPECT_EQ(firstWeekSalesBeforeScatter(g(), 0), 8179);
    EXPECT_EQ(g().buf.band.id, bandNo);

    // The scatter moves it by at most a tenth; a single sells a fifth of the
    // album's scattered figure.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        g().rng.seed(seed);
        g().buf.disc.discType = 0;
        const Long album = estimateFirstWeekSales(g(), 0);
        EXPECT_GE(album, 8179 - 817);
        EXPECT_LE(album, 8179 + 817);
        g().rng.seed(seed);
        g().buf.disc.discType = 1;
        EXPECT_EQ(estimateFirstWeekSales(g(), 0), toLong(album / 5.0));
    }

    // A band without members has a look of 0 rather than no figure:
    // b = 35, c = 45, h = 22.
    BandRecord b = band(bandNo);
    b.memberCount = 0;
    save(b);
    g().buf.disc.discType = 0;
    EXPECT_EQ(firstWeekSalesBeforeScatter(g(), 0), 3837);
}

// The estimate that sizes distribution firms takes the hype the band's
// popularity and its own label's marketing give, and leaves the disc's
// stored hype alone.
TEST_F(ReleaseDayTest, TerritorySalesEstimateUsesTheTerritoryHype) {
    setMarketing(player, 100);
    DiscRecord d = disc(discNo);
    d.commerciality = 60;
    d.quality = 80;
    d.potential[0] = 40;
    d.hype[0] = 3;
    g().buf.disc = d;
    g().buf.label = label(rival);  // whatever label was read last
    g().rng.seed(5);
    const Long estimate = estimateTerritorySales(g(), 0);
    EXPECT_EQ(g().buf.disc.hype[0], 3);
    EXPECT_EQ(g().buf.label.id, player);
    g().buf.disc.hype[0] = 75;  // 50 + 25
    g().rng.seed(5);
    Long expected = estimateFirstWeekSales(g(), 0);
    EXPECT_EQ(estimate, roundToStep(expected));
}

TEST_F(ReleaseDayTest, CountReleasedSongs) {
    auto song = [&](bool released) {
        SongRecord s;
        s.id = nextRecord(g(), kSongFile);
        s.bandId = bandNo;
        if (released) s.territoryDiscIds[3] = 9;
        g().store.write(kSongFile, s.id, s);
        return s.id;
    };
    DiscRecord d = disc(discNo);
    d.trackCount = 0;
    g().buf.disc = d;
    EXPECT_EQ(countReleasedSongs(g()), 0);
    d.songIds[0] = song(true);
    d.songIds[1] = song(false);
    d.songIds[2] = song(true);
    d.songIds[3] = song(true);  // beyond the track count
    d.trackCount = 3;
    g().buf.disc = d;
    EXPECT_EQ(countReleasedSongs(g()), 2);
}

// The United Kingdom and Europe on one Monday, North America a week later:
// the first day charts the album in 0 and 2 and pays the last third (with
// the player's notice), charges the whole advance to the album and files the
// option's end; the second charts it in 1 alone and pays nothing.
TEST_F(ReleaseDayTest, AnAlbumsFirstReleaseDayPaysTheLastThird) {
    addBusiness(kDistributionFirm, 60, 0, true, "Meridian Freight");
    BandRecord b = band(bandNo);
    b.initialOptionAlbums = 1;
    b.furtherOptions = 2;
    b.albumsOwed = 3;
    save(b);
    const Date monday = dateSerial(2004, 9, 20);
    dateDisc(discNo, {monday, addDays(monday, 7), monday, notSetDate(), notSetDate()});

    runSchedule(monday);
    EXPECT_EQ(chart(0).size(), 1u);
    EXPECT_EQ(chart(1).size(), 0u);
    ASSERT_EQ(chart(2).size(), 1u);
    EXPECT_EQ(chart(2)[0].discId, discNo);
    EXPECT_EQ(chart(2)[0].territory, 2);
    EXPECT_EQ(chart(2)[0].lastPosition, 0);
    b = band(bandNo);
    EXPECT_EQ(b.advancesPaid, Currency::fromUnits(100000));
    EXPECT_EQ(b.optionMonthsLeft, 100);
    EXPECT_EQ(disc(discNo).income, Currency::fromUnits(-300000));
    EXPECT_GT(disc(discNo).distributorIds[0], 0);
    EXPECT_EQ(disc(discNo).distributorIds[1], 0);
    ASSERT_EQ(entriesOfType(kOptionEnds).size(), 1u);
    const auto items = installmentNews();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].headline.str(), "The Quiet Ones paid the final installment of their advance.");
    EXPECT_EQ(items[0].text.str(),
              "The final installment of The Quiet Ones' advance (\xC2\xA3" "100,000) has been paid into their account today.");

    runSchedule(addDays(monday, 7));
    EXPECT_EQ(chart(0).size(), 1u);
    EXPECT_EQ(chart(1).size(), 1u);
    EXPECT_EQ(band(bandNo).advancesPaid, Currency::fromUnits(100000));
    EXPECT_EQ(disc(discNo).income, Currency::fromUnits(-300000));
    EXPECT_EQ(installmentNews().size(), 1u);
    EXPECT_EQ(entriesOfType(kOptionEnds).size(), 1u);
    EXPECT_EQ(achievements(), (std::vector<std::string>{"Blue Hours (album) released (UK, Europe)",
                                                        "Blue Hours (album) released (US)"}));

    // A rival's album pays its band and charges the disc all the same, in silence.
    const Integer rivalBand = addBand(rival, "Salt Lanterns");
    const Integer rivalDisc = addDisc(0, rivalBand);
    const Date later = dateSerial(2004, 10, 4);
    dateDisc(rivalDisc, {later, later, later, later, later});
    runSchedule(later);
    EXPECT_EQ(band(rivalBand).advancesPaid, Currency::fromUnits(100000));
    EXPECT_EQ(disc(rivalDisc).income, Currency::fromUnits(-300000));
    EXPECT_EQ(installmentNews().size(), 1u);
    EXPECT_EQ(achievements().back(), "Blue Hours (album) released (worldwide)");
    EXPECT_EQ(chart(4).size(), 1u);
}

// Hype and potential from the popularity and the marketing; a firm already
// chosen is kept; a single leaves the advance alone but still stops the
// initial option's countdown.
TEST_F(ReleaseDayTest, HypePotentialAndFirms) {
    const Integer chosen = addBusiness(kDistributionFirm, 10, 0, true, "Small Vans");
    addBusiness(kDistributionFirm, 90, player, true, "Own Freight");
    setMarketing(player, 100);
    BandRecord b = band(bandNo);
    b.reputation = {95, 0, 50, 50, 50};
    b.initialOptionAlbums = 1;
    b.albumsOwed = 1;
    save(b);
    const Integer single = addDisc(1, bandNo, 3, "Paper Moon");
    DiscRecord d = disc(single);
    d.potential = {90, 10, 80, 0, 0};
    d.distributorIds[0] = chosen;
    save(d);
    const Date monday = dateSerial(2004, 9, 20);
    dateDisc(single, {monday, monday, notSetDate(), notSetDate(), notSetDate()});
    runSchedule(monday);

    d = disc(single);
    EXPECT_EQ(d.hype[0], 100);       // 95 + 25, at most 100
    EXPECT_EQ(d.potential[0], 100);  // 90 + 100, at most 100
    EXPECT_EQ(d.hype[1], 25);
    EXPECT_EQ(d.potential[1], 35);
    EXPECT_EQ(d.hype[2], 0);  // not released today
    EXPECT_EQ(d.potential[2], 80);
    EXPECT_EQ(d.distributorIds[0], chosen);
    EXPECT_EQ(d.distributorIds[1], 2);  // the label's own firm
    EXPECT_EQ(chart(5).size(), 1u);
    EXPECT_EQ(chart(6).size(), 1u);
    b = band(bandNo);
    EXPECT_EQ(b.advancesPaid, Currency());
    EXPECT_EQ(b.optionMonthsLeft, 100);
    EXPECT_TRUE(entriesOfType(kOptionEnds).empty());
}

// A rival single released everywhere today plans the band's next single from
// its album six to nine weeks on, unless the band stops more than 60 days
// before that; nothing for the player's single, a single out only in some
// territories, or an A-side that is not on an album.
TEST_F(ReleaseDayTest, ARivalSinglesFollowUp) {
    addBusiness(kDistributionFirm, 60);
    Date monday = dateSerial(2004, 9, 20);
    struct Case {
        const char* what;
        bool rivals;
        int territories;  // released today in the first n
        Long songDisc;
        int stopIn;  // days from today to the band's stop date; 0 for none
        bool planned;
    } cases[] = {
        {"no stop date", true, 5, 1, 0, true},
        {"stops in 30 days", true, 5, 1, 30, true},
        {"stopped 20 days ago", true, 5, 1, -20, false},
        {"the player's single", false, 5, 1, 0, false},
        {"three territories", true, 3, 1, 0, false},
        {"a song on no disc", true, 5, 0, 0, false},
        {"an available song", true, 5, -1, 0, false},
        {"a song set aside", true, 5, -2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g().gameDate = today;
        monday = addDays(monday, 7);  // each case on a day of its own
        const Integer theBand = addBand(c.rivals ? rival : player, "Salt Lanterns");
        BandRecord b = band(theBand);
        b.retirementDate = c.stopIn != 0 ? addDays(monday, c.stopIn) : notSetDate();
        save(b);
        const Integer album = addDisc(0, theBand, 10, "Low Tide");
        SongRecord s;
        s.id = nextRecord(g(), kSongFile);
        s.bandId = theBand;
        s.discId = c.songDisc > 0 ? album : c.songDisc;
        g().store.write(kSongFile, s.id, s);
        const Integer single = addDisc(1, theBand, 3, "Paper Moon");
        DiscRecord d = disc(single);
        d.songIds[0] = s.id;
        save(d);
        std::array<Date, 5> dates{};
        for (int t = 0; t < 5; ++t) dates[static_cast<std::size_t>(t)] = t < c.territories ? monday : notSetDate();
        dateDisc(single, dates);
        const std::size_t before = entriesOfType(kRivalReleasePlanning).size();
        runSchedule(monday);
        const auto planned = entriesOfType(kRivalReleasePlanning);
        ASSERT_EQ(planned.size(), before + (c.planned ? 1u : 0u));
        if (!c.planned) continue;
        const ScheduleEntry& e = planned.back();
        const int days = static_cast<int>(e.date.serial - monday.serial);
        EXPECT_TRUE(days == 42 || days == 49 || days == 56 || days == 63) << days;
        EXPECT_EQ(e.bandId, theBand);
        EXPECT_EQ(e.labelId, rival);
        EXPECT_EQ(e.discId, album);
        EXPECT_EQ(g().buf.disc.id, album);
    }
}

// The follow-up's planning day full, and the days after it: the planning
// goes on the first day with room.
TEST_F(ReleaseDayTest, AFullPlanningDayPutsTheFollowUpOnTheNextDayWithRoom) {
    addBusiness(kDistributionFirm, 60);
    const Date monday = dateSerial(2004, 9, 27);
    g().gameDate = today;
    const Integer theBand = addBand(rival, "Salt Lanterns");
    const Integer album = addDisc(0, theBand, 10, "Low Tide");
    SongRecord s;
    s.id = nextRecord(g(), kSongFile);
    s.bandId = theBand;
    s.discId = album;
    g().store.write(kSongFile, s.id, s);
    const Integer single = addDisc(1, theBand, 3, "Paper Moon");
    DiscRecord d = disc(single);
    d.songIds[0] = s.id;
    save(d);
    dateDisc(single, {monday, monday, monday, monday, monday});
    fillScheduleDays(g(), addDays(monday, 42), 28);  // every day the planning may fall on, and a week on
    runSchedule(monday);
    const auto planned = entriesOfType(kRivalReleasePlanning);
    ASSERT_EQ(planned.size(), 1u);
    EXPECT_EQ(planned[0].date, addDays(monday, 70));
}

// A disc whose band has been released from the disc's label since it was
// dated: its release day does nothing.
TEST_F(ReleaseDayTest, NothingForABandThatHasLeftTheLabel) {
    addBusiness(kDistributionFirm, 60);
    const Date monday = dateSerial(2004, 9, 20);
    dateDisc(discNo, {monday, monday, monday, monday, monday});
    BandRecord b = band(bandNo);
    b.labelId = rival;
    save(b);
    runSchedule(monday);
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(chart(c).empty());
    EXPECT_EQ(band(bandNo).advancesPaid, Currency());
    EXPECT_TRUE(achievements().empty());
    EXPECT_EQ(disc(discNo).distributorIds[0], 0);
}

}  // namespace
}  // namespace vm
