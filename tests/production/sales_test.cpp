// A disc's week of sales: the demand rule, the caps, the certifications and
// the royalties; and the estimates built on them.
#include "production/sales.h"

#include <gtest/gtest.h>

#include "production/business.h"
#include "production/salesestimates.h"
#include "recordstore/numbers.h"
#include "support/discworld.h"
#include "talent/shortlist.h"

namespace vm {
namespace {

class SalesTest : public DiscWorldTest {
protected:
    void SetUp() override {
        DiscWorldTest::SetUp();
        firm = addBusiness(kDistributionFirm, 100);  // 14,000,000 copies a week
        bandNo = addBand(player);
        discNo = addDisc(0, bandNo);
        DiscRecord d = disc(discNo);
        d.distributorIds = {firm, firm, firm, firm, firm};
        d.stock = {5000000, 5000000, 5000000, 5000000, 5000000};
        save(d);
    }
    // What the two scatter draws the next computeWeeklySales makes add to s.
    Long scattered(Long s) {
        Random copy = g().rng;
        const double r1 = copy.rnd();
        const double r2 = copy.rnd();
        return toLong(s + intPart(s / 10.0 * r1) - intPart(s / 10.0 * r2));
    }
    // Sells `sales` of the disc in chart c after a running total of `old`.
    Long sell(Integer n, Byte c, Long old, Long sales) {
        DiscRecord d = disc(n);
        d.totalSales[c % 5] = old;
        save(d);
        g().buf.disc = d;
        applyWeeklySales(g(), sales, c);
        return sales;
    }
    std::vector<AchievementRecord> bandAchievements() {
        std::vector<AchievementRecord> out;
        for (const auto& a : records<AchievementRecord>(kAchieveFile))
            if (a.subjectKind == kAchievementBand) out.push_back(a);
        return out;
    }
    Integer firm = 0;
    Integer bandNo = 0;
    Integer discNo = 0;
};

// Nine tenths of last week, moved by the change of hype, then scattered;
// the hype values are kept within 1 to 100 in place.
TEST_F(SalesTest, NextWeeksSalesFollowTheHype) {
    Byte hype = 50, last = 40;
    const Long expected = scattered(11250);  // base 9,000, ratio 0.25
    EXPECT_EQ(computeWeeklySales(g(), 10000, hype, last), expected);

    hype = 0;
    last = 200;
    EXPECT_EQ(computeWeeklySales(g(), 0, hype, last), 0);
    EXPECT_EQ(hype, 1);
    EXPECT_EQ(last, 100);
}

// With the hype steady a disc loses at least a copy a week and fades to 0,
// though nine tenths of 4 round back to 4; from ten copies on it keeps its
// nine tenths.
TEST_F(SalesTest, ASteadyDiscFadesToNothing) {
    const struct {
        Long last, next;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {9, 8}, {10, 9}};
    for (const auto& c : cases) {
        Byte hype = 1, last = 1;
        EXPECT_EQ(computeWeeklySales(g(), c.last, hype, last), c.next) << c.last;
    }
    Long s = 4;
    for (int week = 0; week < 4; ++week) {
        Byte hype = 2, last = 2;
        s = computeWeeklySales(g(), s, hype, last);
    }
    EXPECT_EQ(s, 0);
}

// A week sells at most seven days of the firm's capacity and at most the
// stock; a disc no firm carries sells nothing.
TEST_F(SalesTest, AWeekIsCappedByTheFirmAndTheStock) {
    const Integer small = addBusiness(kDistributionFirm, 10);  // 2,000 a day
    DiscRecord d = disc(discNo);
    d.distributorIds = {small, firm, 0, firm, firm};
    d.stock = {100000, 3000, 100000, 100000, 100000};
    save(d);
    EXPECT_EQ(sell(discNo, 0, 1, 50000), 14000);
    EXPECT_EQ(sell(discNo, 1, 1, 50000), 3000);
    EXPECT_EQ(sell(discNo, 2, 1, 50000), 0);
    EXPECT_EQ(sell(discNo, 3, 1, 50000), 50000);
    d = disc(discNo);
    EXPECT_EQ(d.weeklySales, (std::array<Long, 5>{14000, 3000, 0, 50000, 0}));
    EXPECT_EQ(d.stock, (std::array<Long, 5>{86000, 0, 100000, 50000, 100000}));
    EXPECT_EQ(d.totalSales[0], 1) << "the chart run adds the week";
}

// Each level is awarded once, the week the total reaches it, in order, with
// its points, the player's news and the band's achievement.
TEST_F(SalesTest, Certifications) {
    struct Award {
        const char* headline;
        const char* text;
    };
    struct Case {
        const char* what;
        Byte chart;
        Long old, sales;
        Integer points;
        std::vector<Award> awards;
    } cases[] = {
        {"UK silver", 0, 59999, 1, 100,
         {{"The Quiet Ones' album gets silver certification",
           "A representative of the Albion Record Trade Council has informed you that The Quiet Ones' album Blue "
           "Hours has qualified for silver certification in the United Kingdom."}}},
        {"UK silver passed", 0, 60000, 1, 0, {}},
        {"UK gold to platinum 3", 0, 90000, 860000, 250 + 3 * 500,
         {{"The Quiet Ones' album gets gold certification", nullptr},
          {"The Quiet Ones' album gets platinum certification", nullptr},
          {"The Quiet Ones' album gets 2x platinum certification",
           "A representative of the Albion Record Trade Council has informed you that The Quiet Ones' album Blue "
           "Hours has qualified for 2x platinum certification in the United Kingdom."},
          {"The Quiet Ones' album gets 3x platinum certification", nullptr}}},
        {"North America", 1, 0, 1000000, 250 + 500,
         {{"The Quiet Ones' album gets gold certification",
           "A representative of the Federal Guild of Sound Recording has informed you that The Quiet Ones' album "
           "Blue Hours has qualified for gold certification in the United States."},
          {"The Quiet Ones' album gets platinum certification", nullptr}}},
        {"Europe", 2, 0, 1000000, 500,
         {{"The Quiet Ones' album gets platinum certification",
           "One of your employees has informed you that The Quiet Ones' album Blue Hours has qualified for "
           "platinum certification in Europe."}}},
        {"Oceania", 3, 34999, 35001, 250 + 500,
         {{"The Quiet Ones' album gets gold certification", nullptr},
          {"The Quiet Ones' album gets platinum certification", nullptr}}},
        {"Oceania level 256", 3, 255 * 70000, 70000, 500,
         {{"The Quiet Ones' album gets 256x platinum certification", nullptr}}},
        {"Other Territories", 4, 0, 60000, 100,
         {{"The Quiet Ones' album gets silver certification",
           "One of your employees has informed you that The Quiet Ones' album Blue Hours has qualified for "
           "silver certification worldwide."}}},
    };
    const char* const kClosing[] = {"in the United Kingdom.", "in the United States.", "in Europe.", "in Oceania.",
                                    "worldwide."};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const std::size_t t = c.chart % 5;
        sell(discNo, c.chart, c.old, c.sales);
        EXPECT_EQ(disc(discNo).points[t], c.points);
        EXPECT_EQ(band(bandNo).points[t], c.points);
        EXPECT_EQ(label(player).points[t], c.points);
        const auto items = news();
        const auto achieved = bandAchievements();
        ASSERT_EQ(items.size(), c.awards.size());
        ASSERT_EQ(achieved.size(), c.awards.size());
        for (std::size_t i = 0; i < c.awards.size(); ++i) {
            EXPECT_EQ(items[i].headline.str(), c.awards[i].headline);
            if (c.awards[i].text) {
                EXPECT_EQ(items[i].text.str(), c.awards[i].text);
            }
            // "Blue Hours (album) achieves silver certification in the United Kingdom."
            // The headline ends with the phrase's blank, which the stored text drops.
            const std::string phrase =
                items[i].headline.str().substr(std::string("The Quiet Ones' album gets").size()) + " ";
            EXPECT_EQ(achieved[i].text.str(), "Blue Hours (album) achieves" + phrase + kClosing[t]);
        }
    }
}

// The achievement text, and who hears of an award: the player's disc or
// band, or a band on the player's shortlist; another rival's award is only
// an achievement.
TEST_F(SalesTest, WhoHearsOfAnAward) {
    sell(discNo, 0, 59999, 1);
    ASSERT_EQ(bandAchievements().size(), 1u);
    EXPECT_EQ(bandAchievements()[0].text.str(), "Blue Hours (album) achieves silver certification in the United Kingdom.");

    for (bool shortlisted : {true, false}) {
        SCOPED_TRACE(shortlisted ? "shortlisted" : "not shortlisted");
        SetUp();
        const Integer rb = addBand(rival, "Northern Lines");
        const Integer rd = addDisc(1, rb, 3, "Paper Moon");
        DiscRecord d = disc(rd);
        d.distributorIds[4] = firm;
        d.stock[4] = 100000;
        save(d);
        if (shortlisted) {
            g().buf.band = band(rb);
            g().buf.label = label(player);
            addToShortlist(g());
        }
        sell(rd, 9, 0, 60000);
        EXPECT_EQ(news().size(), shortlisted ? 1u : 0u);
        if (shortlisted) {
            EXPECT_EQ(news()[0].headline.str(), "Northern Lines' single gets silver certification");
        }
        ASSERT_EQ(bandAchievements().size(), 1u);
        EXPECT_EQ(bandAchievements()[0].text.str(), "Paper Moon (single) achieves silver certification worldwide.");
        EXPECT_EQ(disc(rd).points[4], 100);
    }
}

// The band's royalty recoups what it owes its label first; the label's share
// is record sales.
TEST_F(SalesTest, RoyaltiesRecoupTheAdvanceFirst) {
    struct Case {
        Long copies;  // 7.5 a copy, a royalty of 10 %
        Currency recouped, members;
    } cases[] = {{800, Currency::fromUnits(600), Currency{}}, {2000, Currency::fromUnits(1000), Currency::fromUnits(500)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copies);
        SetUp();
        BandRecord b = band(bandNo);
        b.royalty = 10;
        b.advancesPaid = Currency::fromUnits(1000);
        save(b);
        for (Integer m : b.memberIds) {
            if (m == 0) continue;
            ArtistRecord a = stored<ArtistRecord>(kArtistFile, m);
            a.royaltyShare = 50;
            g().store.write(kArtistFile, m, a);
        }
        DiscRecord d = disc(discNo);
        d.weeklySales[0] = c.copies;
        save(d);
        g().buf.disc = d;
        g().buf.band = b;
        payRoyalties(g(), 0);
        const Currency income = Currency::fromUnits(c.copies * 15 / 2);
        const Currency royalty = Currency::fromUnits(c.copies * 3 / 4);
        EXPECT_EQ(ledger(player, kLedgerRecordSales), income - royalty);
        EXPECT_EQ(ledger(player, kLedgerRecoupedAdvances), c.recouped);
        EXPECT_EQ(disc(discNo).income, income - royalty + c.recouped);
        EXPECT_EQ(band(bandNo).grossIncome, c.recouped);
        Long earned = 0;
        for (Integer m : b.memberIds)
            if (m != 0) earned += stored<ArtistRecord>(kArtistFile, m).earnings;
        EXPECT_EQ(Currency::fromUnits(earned), c.members);
    }
}

// The pressing lift by the band's popularity in each territory.
TEST_F(SalesTest, QuantityMultiplierEdges) {
    struct Case {
        Byte popularity;
        Long amount;
    } cases[] = {{0, 1000},   {49, 1000},  {50, 1100},  {70, 1100},  {71, 1250}, {80, 1250},
                 {81, 1400},  {90, 1400},  {91, 1500},  {100, 1500}, {101, 1000}, {255, 1000}};
    for (const Case& c : cases) {
        Long amount = 1000;
        EXPECT_EQ(getQuantityMultiplier(amount, c.popularity), c.amount) << int(c.popularity);
        EXPECT_EQ(amount, c.amount);
    }
}

// A run whose first week is already below 500 counts that week and one more.
TEST_F(SalesTest, SalesPotentialOfAShortRun) {
    DiscRecord d = disc(discNo);
    d.weeklySales[0] = 400;
    save(d);
    g().buf.disc = d;
    g().buf.label = label(player);
    // The next week: base 360, hype 40 against 50, so 288 before the scatter.
    Long total = 400 + scattered(288);
    EXPECT_EQ(getSalesPotential(g(), 0, 50, 1), toLong(roundToStep(total) * 1.5));
    // Mode 0 leaves the starting week out.
    Long without = scattered(288);
    EXPECT_EQ(getSalesPotential(g(), 0, 50, 0), toLong(roundToStep(without) * 1.5));
}

}  // namespace
}  // namespace vm
