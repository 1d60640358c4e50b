/*
 * Checks how formatMoney turns an amount in pounds into display text. It multiplies by the
 * preferred exchange rate, rounds to whole units, and writes the sign, then the currency symbol,
 * then comma-grouped digits. The symbol is stored as one Windows-1252 byte and comes out in UTF-8.
 * A rate outside the usable range counts as 1, both for display and for converting back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "recordstore/game.h"
#include "recordstore/money.h"
#include "support/tempdir.h"

using namespace vm;

namespace {

class MoneyTest : public ::testing::Test {
protected:
    void use(const char* symbolByte, Single rate) {
        g.prefs.currencySymbol = symbolByte;
        g.prefs.exchangeRate = rate;
    }
    TempDir dir;
    Game g{Folders{dir.path() / "program", dir.path() / "user"}};
};

// The expected output is UTF-8, while the cases store each symbol as its single Windows-1252 byte.
#define POUND "\xc2\xa3"
#define EURO "\xe2\x82\xac"

TEST_F(MoneyTest, SignFirstThenSymbolThenGroupedDigitsInEachCurrency) {
    struct Case {
        const char* symbol;  // as stored (Windows-1252)
        Single rate;
        double pounds;
        const char* shown;
    };
    // Worked case: -735,551 pounds at 1.77 is -1,301,925.27 dollars, shown as -$1,301,925; -0.4
    // rounds to zero and so loses its minus.
    const Case cases[] = {
        {"\xa3", 1.0f, 1000000, POUND "1,000,000"},
        {"\xa3", 1.0f, -735551, "-" POUND "735,551"},
        {"\xa3", 1.0f, 0, POUND "0"},
        {"\xa3", 1.0f, 999.5, POUND "1,000"},         // halves away from zero
        {"\xa3", 1.0f, -2.5, "-" POUND "3"},
        {"\xa3", 1.0f, 0.4, POUND "0"},
        {"\xa3", 1.0f, -0.4, POUND "0"},             // nothing left to carry a sign
        {"\xa3", 1.0f, 12.49, POUND "12"},
        {"$", 1.77f, 100000, "$177,000"},
        {"$", 1.77f, -735551, "-$1,301,925"},
        {"$", 1.77f, 0, "$0"},
        {"\x80", 1.47f, 100000, EURO "147,000"},
        {"\x80", 1.47f, -1000, "-" EURO "1,470"},
        {"\x80", 1.47f, 1, EURO "1"},
    };
    for (const Case& c : cases) {
        use(c.symbol, c.rate);
        EXPECT_EQ(formatMoney(g, c.pounds), c.shown) << c.pounds << " at " << c.rate;
        // The double and Currency overloads must give the same text for every case.
        EXPECT_EQ(formatMoney(g, Currency::fromDouble(c.pounds)), c.shown) << c.pounds << " at " << c.rate;
    }
}

TEST_F(MoneyTest, StepRoundingBringsTheShownAmountToItsMoneyStep) {
    use("$", 1.77f);
    // 100,000 pounds are 177,000 dollars, brought to the step of 10,000.
    EXPECT_EQ(formatMoney(g, 100000.0, MoneyRounding::Step), "$180,000");
    // 12 pounds has a money step of 5, and 12/5 = 2.4 rounds to 2 steps, giving 10. A negative
    // amount takes the step of 500,000, so -300,000 becomes -500,000.
    use("\xa3", 1.0f);
    EXPECT_EQ(formatMoney(g, 12.0, MoneyRounding::Step), POUND "10");
    EXPECT_EQ(formatMoney(g, -300000.0, MoneyRounding::Step), "-" POUND "500,000");
}

TEST_F(MoneyTest, AnUnusableRateCountsAsOne) {
    // Beyond zero and the impossible, a rate so small or large that every amount
    // would vanish or overflow counts as 1 too.
    for (Single bad : {0.0f, -1.77f, std::numeric_limits<Single>::quiet_NaN(), std::numeric_limits<Single>::infinity(),
                       1e-30f, 0.0099f, 1000.5f, 3e38f}) {
        use("$", bad);
        EXPECT_FALSE(usableDisplayRate(bad));
        EXPECT_EQ(displayRate(g), 1.0);
        EXPECT_EQ(formatMoney(g, -1234.0), "-$1,234");
        EXPECT_EQ(fromDisplay(g, 500.0), 500.0);
    }
    // The edges 0.01 and 1000 are usable, while 0.0099 and 1000.5, just outside them, are not.
    for (Single good : {0.01f, 1.47f, 1000.0f}) EXPECT_TRUE(usableDisplayRate(good)) << good;
}

}  // namespace
