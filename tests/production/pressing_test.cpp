// Pressing runs week by week, the week before a release day (the player's
// question, a rival's firms) and the distribution charge.
#include "production/pressing.h"

#include <gtest/gtest.h>

#include "game/turn.h"
#include "production/business.h"
#include "support/discworld.h"
#include "support/fulldays.h"

namespace vm {
namespace {

class PressingTest : public DiscWorldTest {
protected:
    // Orders a run of the disc at the plant: its copies to press per
    // territory, the run's estimated days.
    void order(Integer discNo, Integer plant, std::array<Long, 5> quantities, Integer days) {
        DiscRecord d = disc(discNo);
        d.pressQuantity = quantities;
        save(d);
        g().buf.disc = d;
        g().buf.business = stored<BusinessRecord>(kBusinessFile, plant);
        schedulePressing(g(), days);
    }
    void release(Integer discNo, std::array<int, 5> offsets, Long stock = 10000) {
        DiscRecord d = disc(discNo);
        for (std::size_t t = 0; t < 5; ++t) {
            d.releaseDates[t] = offsets[t] < 0 ? notSetDate() : day(offsets[t]);
            d.stock[t] = stock;
        }
        save(d);
    }
};

TEST_F(PressingTest, ARunTakesOneWeekForEveryWeekOfItsEstimate) {
    struct Case {
        Integer days;
        int weeks;
    } cases[] = {{0, 1}, {3, 1}, {4, 2}, {10, 2}, {11, 3}, {17, 3}, {686, 99}, {700, 100}, {5000, 100}, {-50, 1}};
    const Integer plant = addBusiness(kManufacturingPlant, 17);
    const Integer b = addBand(player);
    for (const Case& c : cases) {
        const Integer d = addDisc(0, b);
        order(d, plant, {1000, 0, 0, 0, 0}, c.days);
        std::vector<ScheduleEntry> weeks;
        for (const ScheduleEntry& e : entriesOfType(kPressingProgress))
            if (e.discId == d) weeks.push_back(e);
        ASSERT_EQ(static_cast<int>(weeks.size()), c.weeks) << c.days << " days";
        for (int i = 0; i < c.weeks; ++i) {
            EXPECT_EQ(weeks[static_cast<std::size_t>(i)].date, day(7 * (i + 1)));
            EXPECT_EQ(weeks[static_cast<std::size_t>(i)].bandId, b);
            EXPECT_EQ(weeks[static_cast<std::size_t>(i)].businessId, plant);
        }
    }
}

// A week whose day is full goes on the next day with room; a week with no
// day of room leaves no run at all.
TEST_F(PressingTest, AFullDayMovesAWeekOrCancelsTheWholeRun) {
    const Integer plant = addBusiness(kManufacturingPlant, 17);
    const Integer b = addBand(player);
    fillScheduleDays(g(), day(7), 1);
    const Integer moved = addDisc(0, b);
    g().buf.disc = disc(moved);
    g().buf.business = stored<BusinessRecord>(kBusinessFile, plant);
    ASSERT_TRUE(schedulePressing(g(), 10));
    std::vector<Date> dates;
    for (const ScheduleEntry& e : entriesOfType(kPressingProgress)) dates.push_back(e.date);
    EXPECT_EQ(dates, (std::vector<Date>{day(8), day(14)}));
    EXPECT_TRUE(pressingBooked(g(), moved));

    fillScheduleDays(g(), day(14), 7);
    const Integer refused = addDisc(0, b);
    g().buf.disc = disc(refused);
    EXPECT_FALSE(schedulePressing(g(), 10));
    for (const ScheduleEntry& e : entriesOfType(kPressingProgress)) EXPECT_NE(e.discId, refused);
    EXPECT_FALSE(pressingBooked(g(), refused));
}

// A plant of 70,000 copies a week (quality 17: 10,000 a day) shares each
// week's output among the territories still to press; a territory that needs
// less passes the rest to the territories after it, and what the last one
// leaves is lost. The player hears the week the last copy is pressed.
TEST_F(PressingTest, WeeklyOutputIsSharedAndPassedOn) {
    struct Case {
        const char* what;
        std::array<Long, 5> order;
        std::vector<std::array<Long, 5>> stockByWeek;
        int newsWeek;  // 0 = never
    } cases[] = {
        {"a small territory first", {1000, 100000, 0, 0, 0},
         {{1000, 69000, 0, 0, 0}, {1000, 100000, 0, 0, 0}, {1000, 100000, 0, 0, 0}}, 2},
        {"a small territory last", {150000, 1000, 0, 0, 0},
         {{35000, 1000, 0, 0, 0}, {105000, 1000, 0, 0, 0}, {150000, 1000, 0, 0, 0}}, 3},
        // 23,333 each, then the UK's 13,333 over two: 29,999.5, to the even 30,000.
        {"three territories", {10000, 0, 100000, 0, 100000},
         {{10000, 0, 30000, 0, 30000}, {10000, 0, 65000, 0, 65000}, {10000, 0, 100000, 0, 100000}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const Integer plant = addBusiness(kManufacturingPlant, 17, 0, true, "Rivet Pressing");
        ASSERT_EQ((g().buf.business.quality = 17, getPlantCapacity(g())), 10000);
        const Integer d = addDisc(0, addBand(player));
        order(d, plant, c.order, 14);  // three weeks
        for (std::size_t w = 0; w < c.stockByWeek.size(); ++w) {
            runSchedule(day(7 * static_cast<int>(w + 1)));
            const DiscRecord after = disc(d);
            EXPECT_EQ(after.stock, c.stockByWeek[w]) << "week " << w + 1;
            for (std::size_t t = 0; t < 5; ++t)
                EXPECT_EQ(after.pressQuantity[t] + after.stock[t], c.order[t]) << "week " << w + 1;
            EXPECT_EQ(news().size(), static_cast<int>(w + 1) >= c.newsWeek ? 1u : 0u) << "week " << w + 1;
        }
        const NewsItem n = news().at(0);
        EXPECT_EQ(n.headline.str(), "Rivet Pressing complete work on Blue Hours");
        EXPECT_EQ(n.text.str(),
                  "You have been informed that Rivet Pressing have finished pressing copies of The Quiet Ones' album.");
        EXPECT_EQ(n.refId, entriesOfType(kPressingProgress).at(static_cast<std::size_t>(c.newsWeek - 1)).ownId);
        EXPECT_FALSE(n.mustAnswer);
    }
}

// A rival's run is silent; a run whose weeks end before its copies do
// leaves the rest to press, without news; a disc with nothing to press is
// written unchanged.
TEST_F(PressingTest, SilentAndUnfinishedRuns) {
    const Integer plant = addBusiness(kManufacturingPlant, 17);
    const Integer rivals = addDisc(1, addBand(rival, "Northern Lines"));
    order(rivals, plant, {1000, 0, 0, 0, 0}, 0);
    const Integer unfinished = addDisc(0, addBand(player));
    order(unfinished, plant, {200000, 0, 0, 0, 0}, 0);
    const Integer nothing = addDisc(0, addBand(player, "Mara Voss", 100, 1));
    DiscRecord before = disc(nothing);
    before.stock = {5, 6, 7, 8, 9};
    save(before);
    order(nothing, plant, {0, 0, 0, 0, 0}, 0);
    before = disc(nothing);

    runSchedule(day(7));
    EXPECT_EQ(disc(rivals).stock[0], 1000);
    EXPECT_EQ(disc(unfinished).stock[0], 70000);
    EXPECT_EQ(disc(unfinished).pressQuantity[0], 130000);
    EXPECT_EQ(disc(nothing).stock, before.stock);
    EXPECT_EQ(disc(nothing).pressQuantity, before.pressQuantity);
    EXPECT_TRUE(news().empty());
}

// The charge falls on the territories released exactly six days on (the
// player's disc) or seven (a rival's), by the copies in stock; each firm's
// owner is paid; a territory without a firm costs nothing.
TEST_F(PressingTest, DistributionIsChargedForTheDaysReleases) {
    const Integer rivalFirm = addBusiness(kDistributionFirm, 50, rival);
    const Integer independent = addBusiness(kDistributionFirm, 50);
    const Integer ownFirm = addBusiness(kDistributionFirm, 50, player);
    const Integer b = addBand(player);
    const Integer d = addDisc(0, b);
    release(d, {6, 6, 7, 6, 6});
    DiscRecord rec = disc(d);
    rec.distributorIds = {rivalFirm, independent, independent, ownFirm, 0};
    rec.stock = {10000, 0, 10000, 10000, 10000};
    rec.releaseDates[3].serial += 0.5;  // half a day later: not released that day
    save(rec);

    g().buf.disc = disc(d);
    g().buf.band = band(b);
    chargeDistribution(g());
    EXPECT_EQ(ledger(rival, kLedgerBusinessIncome), Currency::fromUnits(13036));
    EXPECT_EQ(ledger(player, kLedgerOtherExpense), Currency::fromUnits(13036));
    EXPECT_EQ(ledger(player, kLedgerBusinessIncome), Currency{});
    EXPECT_EQ(band(b).advancesPaid, Currency::fromUnits(13036));

    // The same disc of a rival is charged for the territory seven days on; a
    // firm of the disc's own label is paid like any other.
    const Integer rb = addBand(rival, "Northern Lines");
    const Integer rd = addDisc(1, rb);
    release(rd, {7, 7, 6, -1, -1});
    rec = disc(rd);
    rec.distributorIds = {independent, rivalFirm, rivalFirm, 0, 0};
    save(rec);
    const Currency rivalCash = label(rival).cash;
    g().buf.disc = disc(rd);
    g().buf.band = band(rb);
    chargeDistribution(g());
    EXPECT_EQ(ledger(rival, kLedgerOtherExpense), Currency::fromUnits(2 * 3476));
    EXPECT_EQ(ledger(rival, kLedgerBusinessIncome), Currency::fromUnits(13036 + 3476));
    EXPECT_EQ(label(rival).cash, rivalCash - Currency::fromUnits(3476));
    EXPECT_EQ(band(rb).advancesPaid, Currency::fromUnits(2 * 3476));
}

// A week before a release day the player is asked for distributors in a
// notice that holds the game until answered; a rival's disc gets its firms
// for that day's territories and is charged at once.
TEST_F(PressingTest, TheWeekBeforeARelease) {
    struct Case {
        const char* what;
        std::array<int, 5> release;
        const char* list;
    } cases[] = {
        {"two territories that day", {7, 14, 7, -1, -1}, "UK, Europe"},
        {"everywhere that day", {7, 7, 7, 7, 7}, "worldwide"},
        {"the last territories", {0, 0, 0, 7, 7}, "Oceania, Other Territories"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        addBusiness(kDistributionFirm, 60);
        const Integer d = addDisc(1, addBand(player));
        release(d, c.release);
        ScheduleEntry e;
        e.entryType = kDistributorRequired;
        e.date = today;
        e.bandId = disc(d).bandId;
        e.discId = d;
        addScheduleEntry(g(), e);
        runSchedule(today);
        ASSERT_EQ(news().size(), 1u);
        const NewsItem n = news()[0];
        EXPECT_EQ(n.headline.str(), "Distributor required for The Quiet Ones single");
        EXPECT_EQ(n.text.str(), std::string("The Quiet Ones' single is released in the following territories : ") +
                                    c.list + " next week, as a result a distributor must be chosen for these territories.");
        EXPECT_EQ(n.refId, e.ownId);
        EXPECT_TRUE(n.mustAnswer);
        EXPECT_EQ(n.category, kNewsNotice);
        EXPECT_EQ(firstUnansweredNews(g()), newsRecord(0));
        EXPECT_FALSE(checkUnreadNews(g())) << "Continue waits for the answer";
        EXPECT_EQ(disc(d).distributorIds, (std::array<Integer, 5>{})) << "the player chooses";
        EXPECT_EQ(ledger(player, kLedgerOtherExpense), Currency{});
    }

    SetUp();
    const Integer firm = addBusiness(kDistributionFirm, 60);
    const Integer rb = addBand(rival, "Northern Lines");
    const Integer rd = addDisc(0, rb);
    release(rd, {8, 15, 8, -1, -1});
    ScheduleEntry e;
    e.entryType = kDistributorRequired;
    e.date = day(1);
    e.bandId = rb;
    e.discId = rd;
    addScheduleEntry(g(), e);
    runSchedule(day(1));
    EXPECT_EQ(disc(rd).distributorIds, (std::array<Integer, 5>{firm, 0, firm, 0, 0}));
    EXPECT_TRUE(news().empty()) << "a rival's disc asks no one";
    g().buf.disc.discType = 0;
    const Currency each = getDistributionCost(g(), 10000, 60);
    EXPECT_EQ(ledger(rival, kLedgerOtherExpense), each + each);
    EXPECT_EQ(band(rb).advancesPaid, each + each);
}

// A disc whose band has been released from the disc's label: its pressing
// weeks press nothing and its week before release asks for no firm and
// charges no one.
TEST_F(PressingTest, NothingForABandThatHasLeftTheLabel) {
    const Integer plant = addBusiness(kManufacturingPlant, 17);
    addBusiness(kDistributionFirm, 60);
    const Integer b = addBand(rival, "Northern Lines");
    const Integer d = addDisc(0, b);
    order(d, plant, {1000, 0, 0, 0, 0}, 0);
    release(d, {8, 8, 8, 8, 8});
    ScheduleEntry e;
    e.entryType = kDistributorRequired;
    e.date = day(1);
    e.bandId = b;
    e.discId = d;
    addScheduleEntry(g(), e);
    BandRecord br = band(b);
    br.labelId = 0;
    save(br);

    runSchedule(day(1));
    runSchedule(day(7));
    EXPECT_EQ(disc(d).pressQuantity[0], 1000);
    EXPECT_EQ(disc(d).distributorIds, (std::array<Integer, 5>{}));
    EXPECT_EQ(band(b).advancesPaid, Currency{});
    EXPECT_EQ(ledger(rival, kLedgerOtherExpense), Currency{});
}

}  // namespace
}  // namespace vm
