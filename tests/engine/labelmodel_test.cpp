/*
 * Tests the label model (income and expense ledgers, interest, month and year ends, wages,
 * reputation, level, department cost and rating, points, band counts, logos, offer lookup and the
 * summary captions) against a game whose record files sit in a temporary folder. The functions
 * under test act on the label in the label buffer. addLabel writes a label and reads it back into
 * that buffer, so a test can change the returned reference and see the effect without writing.
 * stored reads what is actually in the file. CountingShell counts status bar refreshes, which show
 * when the player's cash was updated.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/labelmodel.h"
#include "talent/offerterms.h"
#include "engine/shellhooks.h"
#include "recordstore/dates.h"
#include "recordstore/game.h"
#include "support/tempdir.h"

using namespace vm;

namespace {

class CountingShell final : public ShellHooks {
public:
    int refreshes = 0;
    // Counts refreshes so the tests can check the status bar is redrawn only when the player's own
    // label changes.
    void refreshStatusBar() override { ++refreshes; }
    std::string currentScreenTitle() const override { return {}; }
    void showNewsInbox() override {}
    void showCeremonyScreen() override {}
    void showNewsReader(Long) override {}
};

// Builds an amount from whole pounds.
Currency pounds(std::int64_t p) { return Currency::fromUnits(p); }

class LabelModel : public ::testing::Test {
protected:
    TempDir dir;
    Game g{Folders{dir.path(), dir.path()}};
    CountingShell shell;

    LabelModel() {
        g.shell = &shell;
        g.store.open(LabelRecord::kFile, dir.path() / "label.wrk", LabelRecord::kLength);
        g.store.open(StaffRecord::kFile, dir.path() / "staff.wrk", StaffRecord::kLength);
        g.store.open(BandRecord::kFile, dir.path() / "band.wrk", BandRecord::kLength);
        g.store.open(ContractOffer::kFile, dir.path() / "offer.wrk", ContractOffer::kLength);
        g.store.open(CityRecord::kFile, dir.path() / "city.wrk", CityRecord::kLength);
        g.store.open(CountryRecord::kFile, dir.path() / "country.wrk", CountryRecord::kLength);
        g.store.open(StyleRecord::kFile, dir.path() / "style.wrk", StyleRecord::kLength);
        g.gameDate = dateSerial(2004, 8, 5);
    }

    LabelRecord& addLabel(Integer id, std::int64_t cash, std::string_view name = "Label") {
        LabelRecord l;
        l.id = id;
        l.name = name;
        l.cash = pounds(cash);
        g.store.write(LabelRecord::kFile, id, l);
        // Returns the label buffer itself, not a copy, so later edits to the reference change what
        // the functions under test see.
        g.store.read(LabelRecord::kFile, id, g.buf.label);
        return g.buf.label;
    }
    LabelRecord stored(Integer id) {
        LabelRecord l;
        g.store.read(LabelRecord::kFile, id, l);
        return l;
    }
    void addStaff(Integer id, Byte ability, std::int64_t wage) {
        StaffRecord s;
        s.id = id;
        s.ability = ability;
        s.wage = pounds(wage);
        g.store.write(StaffRecord::kFile, id, s);
    }
    StaffRecord staff(Integer id) {
        StaffRecord s;
        g.store.read(StaffRecord::kFile, id, s);
        return s;
    }
};

}  // namespace

TEST_F(LabelModel, IncomeGoesToThisMonthAndThisYearAndThePlayersCashFollows) {
    g.player.labelId = 1;
    addLabel(1, 1000);
    addLabelIncome(g, pounds(256), kLedgerInvestments);
    const LabelRecord l = stored(1);
    EXPECT_EQ(l.cash, pounds(1256));
    // Investment income lands in slot 2 of this month's and this year's ledgers; last month's
    // ledger is left alone.
    EXPECT_EQ(l.ledgers[kLedgerThisMonth].slots[2], pounds(256));
    EXPECT_EQ(l.ledgers[kLedgerThisYear].slots[2], pounds(256));
    EXPECT_EQ(l.ledgers[kLedgerLastMonth].slots[2], Currency{});
    // Label 1 is the player's label, so the player's cash follows its cash and the status bar is
    // refreshed once.
    EXPECT_EQ(g.player.cash, pounds(1256));
    EXPECT_EQ(shell.refreshes, 1);

    addLabel(2, 500);
    // The buffer now holds label 2, which is not the player's label, so the player's cash and the
    // refresh count stay as they were.
    addLabelIncome(g, pounds(256), kLedgerInvestments);
    EXPECT_EQ(stored(2).cash, pounds(756));
    EXPECT_EQ(g.player.cash, pounds(1256));
    EXPECT_EQ(shell.refreshes, 1);
}

TEST_F(LabelModel, ExpensesUseTheirOwnSlotsAndUnknownCodesMoveOnlyTheCash) {
    addLabel(1, 1000);
    addLabelExpense(g, pounds(300), kLedgerWages);
    addLabelExpense(g, pounds(20), kLedgerOtherExpense);
    addLabelExpense(g, pounds(-5), kLedgerOtherExpense);  // a negative expense raises the cash
    addLabelIncome(g, pounds(-7), kLedgerRecordSales);    // a negative income lowers it
    // Codes 114 and 99 name no ledger slot, so they change only the cash.
    addLabelIncome(g, pounds(40), 114);
    addLabelExpense(g, pounds(10), 99);
    addLabelIncome(g, pounds(1), kLedgerWages);  // an expense code given as income
    const LabelRecord l = stored(1);
    // All eight amounts move the cash, including the wage code given as income, even though that
    // one books nothing in the ledgers.
    EXPECT_EQ(l.cash, pounds(1000 - 300 - 20 + 5 - 7 + 40 - 10 + 1));
    LedgerRecord want;
    want.slots[6] = pounds(300);
    // Slot 13 nets the two other expenses: 20 less the negative 5 gives 15.
    want.slots[13] = pounds(15);
    want.slots[1] = pounds(-7);
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(l.ledgers[kLedgerThisMonth].slots[k], want.slots[k]) << k;
        EXPECT_EQ(l.ledgers[kLedgerThisYear].slots[k], want.slots[k]) << k;
    }
}

TEST_F(LabelModel, InterestFollowsTheSquareOfTheFinanceRating) {
    struct Case { std::int64_t cash; Byte rating; Currency interest; };
    // In these cases the interest is cash times the rating squared over a million: 1,000,000 at 16
    // gives 256, at 85 gives 7225, and 333 at 7 gives 0.016317. Cash at or below zero earns
    // nothing.
    const Case cases[] = {{1000000, 16, pounds(256)},
                          {1000000, 85, pounds(7225)},
                          {-5000, 85, Currency{}},
                          {0, 85, Currency{}},
                          {333, 7, Currency::fromRaw(163)}};  // 0.016317 kept to four decimals
    for (const Case& c : cases) {
        // The rating is set only in the buffer; payMonthlyInterest reads it from there.
        addLabel(1, c.cash).departments[kFinanceAndLaw].rating = c.rating;
        payMonthlyInterest(g);
        EXPECT_EQ(stored(1).cash - pounds(c.cash), c.interest) << c.cash << " at " << int(c.rating);
        EXPECT_EQ(stored(1).ledgers[kLedgerThisMonth].slots[2], c.interest);
    }
}

TEST_F(LabelModel, MonthEndRollsThisMonthIntoLastMonthAndClearsThisYearOnlyAtTheYearEnd) {
    for (Integer id : {1, 2}) {
        LabelRecord& l = addLabel(id, 1000000);
        l.departments[kFinanceAndLaw].rating = 16;
        l.ledgers[kLedgerThisMonth].slots[1] = pounds(100 * id);
        l.ledgers[kLedgerLastMonth].slots[3] = pounds(9);
        l.ledgers[kLedgerThisYear].slots[1] = pounds(1000);
        g.store.write(LabelRecord::kFile, id, l);
    }
    // A month end: each label's interest of 256 is booked before this month rolls into last month,
    // so it shows in last month's slot 2 and in this year's.
    g.gameDate = dateSerial(2004, 9, 1);
    updateLabelFinances(g);
    for (Integer id : {1, 2}) {
        const LabelRecord l = stored(id);
        EXPECT_EQ(l.cash, pounds(1000256));
        EXPECT_EQ(l.ledgers[kLedgerLastMonth].slots[1], pounds(100 * id));
        EXPECT_EQ(l.ledgers[kLedgerLastMonth].slots[2], pounds(256));  // interest shows in the month just ended
        // Last month's ledger is replaced by this month's, not added to, so the old 9 in slot 3 is
        // gone.
        EXPECT_EQ(l.ledgers[kLedgerLastMonth].slots[3], Currency{});
        EXPECT_EQ(l.ledgers[kLedgerThisMonth].slots, LedgerRecord{}.slots);
        EXPECT_EQ(l.ledgers[kLedgerThisYear].slots[1], pounds(1000));
        EXPECT_EQ(l.ledgers[kLedgerThisYear].slots[2], pounds(256));
    }
    EXPECT_EQ(g.buf.label.id, 2);  // the walk leaves the last label in the buffer

    // At the year end the roll also clears this year's ledger, and the month just ended still
    // shows its interest.
    g.gameDate = dateSerial(2004, 12, 31);
    updateLabelFinances(g);
    const LabelRecord l = stored(1);
    EXPECT_EQ(l.ledgers[kLedgerThisYear].slots, LedgerRecord{}.slots);
    EXPECT_GT(l.ledgers[kLedgerLastMonth].slots[2], Currency{});
}

TEST_F(LabelModel, CashNearItsLimitStopsThereWhenWagesAreTaken) {
    LabelRecord& l = addLabel(1, 0);
    // Cash only 5 raw units above the lowest value: taking 1000 pounds stops at the limit, yet the
    // wages slot books the full 1000.
    l.cash = Currency::fromRaw(Currency::kMinRaw + 5);
    l.wageBill = pounds(1000);
    g.store.write(LabelRecord::kFile, 1, l);
    takeLabelWages(g);
    EXPECT_EQ(stored(1).cash.raw, Currency::kMinRaw);
    EXPECT_EQ(stored(1).ledgers[kLedgerThisMonth].slots[6], pounds(1000));
}

TEST_F(LabelModel, EveryLabelPaysItsStoredWageBillOnFriday) {
    // Label 2 is the player's label, so the player's cash becomes 10000 - 2000 = 8000 after a
    // single refresh.
    g.player.labelId = 2;
    for (Integer id : {1, 2, 3}) {
        LabelRecord& l = addLabel(id, 10000);
        l.wageBill = pounds(1000 * id);
        g.store.write(LabelRecord::kFile, id, l);
    }
    takeLabelWages(g);
    for (Integer id : {1, 2, 3}) {
        EXPECT_EQ(stored(id).cash, pounds(10000 - 1000 * id));
        EXPECT_EQ(stored(id).ledgers[kLedgerThisMonth].slots[6], pounds(1000 * id));
    }
    EXPECT_EQ(g.player.cash, pounds(8000));
    EXPECT_EQ(shell.refreshes, 1);
}

TEST_F(LabelModel, ReputationStepsAtMostOnceAndStaysWithinTwoToAHundred) {
    struct Case { Integer progress; Byte reputation; Integer points; Integer wantProgress; Byte wantReputation; };
    // In these cases a step down sets the counter to minus the new reputation: -101 at 40 gives 39
    // and -39, and -200 at 2 keeps 2 and gives -2.
    const Case cases[] = {
        {-40, 40, 80, 40, 40},      // up to the reputation: no step
        {40, 40, 1, 0, 41},         // past it: one step, the new reputation taken off
        {0, 40, -101, -39, 39},     // below -100: one step down
        {0, 40, -100, -100, 40},
        {0, 100, 150, 50, 100},     // at the top the step keeps 100
        {0, 2, -200, -2, 2},        // at the bottom it keeps 2
        {0, 40, 500, 459, 41},      // a large gain leaves the surplus for later
        {7, 40, 0, 7, 40},          // no points, nothing happens
        {32700, 100, 200, 32667, 100},  // the counter saturates rather than wraps
    };
    for (const Case& c : cases) {
        Integer p = c.progress;
        Byte r = c.reputation;
        advanceReputation(p, r, c.points);
        EXPECT_EQ(p, c.wantProgress) << c.progress << " " << int(c.reputation) << " " << c.points;
        EXPECT_EQ(r, c.wantReputation) << c.progress << " " << int(c.reputation) << " " << c.points;
    }

    LabelRecord& l = addLabel(1, 0);
    l.reputation = {40, 20, 15, 10, 5};
    // Sets each progress counter in the buffer to minus its reputation, without writing the label.
    initReputationProgress(g);
    EXPECT_EQ(l.reputationProgress, (std::array<Integer, 5>{-40, -20, -15, -10, -5}));
    EXPECT_EQ(stored(1).reputationProgress[0], 0);  // not written
    // One amount per territory: -40 + 81 passes 40 and steps up to 41 with 0 left; -15 - 200 falls
    // below -100 and steps down to 14; -10 + 1 and -5 - 1 only move the counters.
    addLabelReputation(g, 81, 0, -200, 1, -1);
    EXPECT_EQ(stored(1).reputation, (std::array<Byte, 5>{41, 20, 14, 10, 5}));
    EXPECT_EQ(stored(1).reputationProgress, (std::array<Integer, 5>{0, -20, -14, -9, -6}));
}

TEST_F(LabelModel, ScoreAndLevel) {
    struct Case { std::array<Byte, 5> rep; Long score; Byte level; };
    // A reputation of 100 everywhere scores 3300, so the score's five weights total 33.
    const Case cases[] = {
        {{40, 15, 20, 10, 5}, 675, 5},
        {{20, 40, 10, 15, 5}, 720, 6},
        {{100, 100, 100, 100, 100}, 3300, 125},
        {{0, 0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        addLabel(1, 0).reputation = c.rep;
        EXPECT_EQ(labelReputationScore(g), c.score);
        updateLabelLevel(g);
        EXPECT_EQ(stored(1).level, c.level);
        EXPECT_EQ(reputationTotal(g), c.rep[0] + c.rep[1] + c.rep[2] + c.rep[3] + c.rep[4]);
    }
}

TEST_F(LabelModel, DepartmentCostAndRatingFromGradesAndHead) {
    addStaff(5, 70, 2000);
    addStaff(6, 50, 3000);
    LabelRecord& l = addLabel(1, 0);
    // The grade costs are 1500, 1350, 1200, 1100 and 1000 pounds, so 1 x 1350 + 2 x 1200 + 4 x
    // 1100 + 5 x 1000 gives 13150.
    l.departments[kMarketing].gradeCounts = {0, 1, 2, 4, 5};
    EXPECT_EQ(departmentCost(g, kMarketing), pounds(13150));
    updateDepartmentRating(g, kMarketing);
    EXPECT_EQ(stored(1).departments[kMarketing].rating, 16);

    // A head adds ability / 20 to the rating and his own wage to the cost: staff 5 has ability 70
    // and a wage of 2000.
    l.departments[kMarketing].headStaffId = 5;
    updateDepartmentRating(g, kMarketing);
    EXPECT_EQ(stored(1).departments[kMarketing].rating, 20);  // 16 + 3.5 = 19.5, to the even 20
    EXPECT_EQ(departmentCost(g, kMarketing), pounds(15150));
    EXPECT_EQ(g.buf.staff.id, 5);  // the head stays in the staff buffer
    l.departments[kMarketing].headStaffId = 6;
    updateDepartmentRating(g, kMarketing);
    EXPECT_EQ(stored(1).departments[kMarketing].rating, 18);  // 16 + 2.5 = 18.5, to the even 18

    // Security and hospitality have no head, so their ratings come from the grades alone.
    l.departments[kSecurity].gradeCounts = {20, 20, 20, 20, 20};  // w = 300: base capped at 80
    updateDepartmentRating(g, kSecurity);
    EXPECT_EQ(stored(1).departments[kSecurity].rating, 80);
    EXPECT_EQ(departmentCost(g, kSecurity), pounds(20 * (1500 + 1350 + 1200 + 1100 + 1000)));
    l.departments[kHospitality].gradeCounts = {0, 0, 0, 0, 99};  // w = 99: 9 x 8
    updateDepartmentRating(g, kHospitality);
    EXPECT_EQ(stored(1).departments[kHospitality].rating, 72);

    updateWageBill(g);
    // Marketing now has staff 6 as its head, so it costs 13150 + 3000; security costs 123000 and
    // hospitality 99 x 1000.
    EXPECT_EQ(stored(1).wageBill, pounds(13150 + 3000 + 123000 + 99000));
    // Department 6 lies past the six departments and costs nothing.
    EXPECT_EQ(departmentCost(g, 6), Currency{});
}

TEST_F(LabelModel, PointsReachTheLabelItsBossAndEveryHead) {
    addStaff(3, 0, 0);
    addStaff(4, 0, 0);
    addStaff(8, 0, 0);
    LabelRecord& l = addLabel(1, 0);
    l.bossStaffId = 3;
    l.departments[kArtistAndRepertoire].headStaffId = 4;
    l.departments[kSecurity].headStaffId = 8;
    // Territory 2 gets 25 - 5 = 20 points for the label, its boss and each head; territory 7 does
    // not exist.
    addLabelPoints(g, 2, 25);
    addLabelPoints(g, 2, -5);
    addLabelPoints(g, 7, 1000);  // no such territory: nothing added
    EXPECT_EQ(stored(1).points, (std::array<Long, 5>{0, 0, 20, 0, 0}));
    for (Integer id : {3, 4, 8}) EXPECT_EQ(staff(id).points, (std::array<Long, 5>{0, 0, 20, 0, 0})) << id;

    // A head who is no record of the staff file (a damaged game) gains
    // nothing, and nothing is written in his name.
    const std::int32_t staffRecords = g.store.nextRecord(StaffRecord::kFile);
    l = stored(1);
    l.departments[kMarketing].headStaffId = 900;
    g.store.write(LabelRecord::kFile, 1, l);
    g.buf.label = l;
    EXPECT_NO_THROW(addLabelPoints(g, 2, 5));
    EXPECT_EQ(g.store.nextRecord(StaffRecord::kFile), staffRecords);
    // The heads that exist still gain the 5 points: 20 + 5 = 25.
    for (Integer id : {3, 4, 8}) EXPECT_EQ(staff(id).points[2], 25) << id;
}

TEST_F(LabelModel, BandCountLogoAndOfferLookup) {
    for (Integer n = 1; n <= 5; ++n) {
        BandRecord b;
        b.id = n;
        // Odd-numbered bands belong to label 1 and even-numbered ones to label 2; band 5 has
        // retired but still counts.
        b.labelId = n % 2 == 1 ? 1 : 2;
        b.retired = n == 5;
        g.store.write(BandRecord::kFile, n, b);
    }
    LabelRecord& l = addLabel(1, 0);
    countLabelBands(g);
    EXPECT_EQ(stored(1).bandCount, 3);  // 1, 3 and the retired 5
    // The count reads every band and leaves the last one read in the band buffer.
    EXPECT_EQ(g.buf.band.id, 5);

    setDefaultLabelLogo(g);
    // An empty logo is set to "none.jpg"; a logo already set is kept.
    EXPECT_EQ(stored(1).logo.str(), "none.jpg");
    l.logo = "mine.jpg";
    g.store.write(LabelRecord::kFile, 1, l);
    setDefaultLabelLogo(g);
    EXPECT_EQ(stored(1).logo.str(), "mine.jpg");

    struct Offer { Integer label; Integer band; };
    // Label 1 has two offers for band 7, at records 2 and 3, and one for band -1; a pair with no
    // offer returns 0.
    const Offer offers[] = {{2, 7}, {1, 7}, {1, 7}, {1, -1}, {3, 9}};
    for (Long n = 1; n <= 5; ++n) {
        ContractOffer o;
        o.id = n;
        o.labelId = offers[n - 1].label;
        o.bandId = offers[n - 1].band;
        g.store.write(ContractOffer::kFile, n, o);
    }
    EXPECT_EQ(findOffer(g, 1, 7), 2);  // the first of two offers
    EXPECT_EQ(findOffer(g, 3, 9), 5);
    EXPECT_EQ(findOffer(g, 1, 9), 0);
    // The buffer holds offer 5 after the miss on (1, 9), since that lookup read every offer.
    EXPECT_EQ(g.buf.offer.id, 5);
}

TEST_F(LabelModel, LabelSummaryCaptions) {
    CountryRecord country;
    country.id = 3;
    country.name = "Portugal";
    g.store.write(CountryRecord::kFile, 3, country);
    CityRecord city;
    city.id = 4;
    // The city name holds a single-byte character; the caption must show it in its two-byte UTF-8
    // form.
    city.name = "Set\xfa" "bal";
    city.countryId = 3;
    g.store.write(CityRecord::kFile, 4, city);
    StyleRecord style;
    style.id = 2;
    style.name = "Fado";
    g.store.write(StyleRecord::kFile, 2, style);
    addLabel(9, 0, "Harbour Tone Holdings");

    g.currentYear = 2004;
    LabelRecord& l = addLabel(1, 0, "Little Harbour");
    l.age = 12;
    l.bandCount = 3;
    l.reputation = {40, 20, 15, 10, 5};
    LabelInfo info = showLabelInfo(g);
    // The formed year is the current year less the label's age: 2004 - 12 = 1992.
    EXPECT_EQ(info.formed, "1992");
    // Years on, and after a load has set the current year, the label was formed in the same year.
    g.gameDate = dateSerial(2007, 3, 1);
    g.currentYear = 2007;
    EXPECT_EQ(showLabelInfo(g).formed, "1992");
    // With no city, style 0 and no parent label, the captions read just the year, "All" and
    // "Independent Label".
    EXPECT_EQ(info.genre, "All");
    EXPECT_EQ(info.independence, "Independent Label");
    EXPECT_EQ(info.bands, "3");
    EXPECT_EQ(info.reputation, (std::array<std::string, 5>{"40%", "20%", "15%", "10%", "5%"}));

    l.cityId = 4;
    l.styleId = 2;
    l.parentLabelId = 9;
    l.cash = pounds(77);  // not yet written: the buffer must survive the owner's read
    info = showLabelInfo(g);
    EXPECT_EQ(info.formed, "1992 in Set\xc3\xba" "bal, Portugal");
    EXPECT_EQ(info.genre, "Fado");
    EXPECT_EQ(info.independence, "Owned by Harbour Tone Holdings");
    // The owner's record is read elsewhere, so the label, still unwritten with its cash of 77,
    // stays in the buffer and the city read stays in its buffer.
    EXPECT_EQ(g.buf.label.id, 1);
    EXPECT_EQ(g.buf.label.cash, pounds(77));
    EXPECT_EQ(g.buf.city.id, 4);
    const auto captions = info.captions();
    // Nine captions, from the formed line to the global reputation, which carries the fifth
    // reputation.
    ASSERT_EQ(captions.size(), 9u);
    EXPECT_EQ(captions[0].first, "lblFormedR");
    EXPECT_EQ(captions[8].first, "lblGlobalReputationR");
    EXPECT_EQ(captions[8].second, "5%");
}

TEST_F(LabelModel, AnUnknownBandRatesALabelByItsTotalReputation) {
    // No popularity anywhere: main market UK at 0, nothing taken off.
    addLabel(1, 0).reputation = {40, 20, 15, 10, 5};
    // An empty band buffer: a band with no popularity anywhere.
    g.buf.band = BandRecord{};
    // The five reputations total 90, and the label is rated 9000.
    EXPECT_EQ(bandInterestInLabel(g), 9000);
}
