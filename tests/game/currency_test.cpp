/*
 * Tests the display-currency preferences: chooseDisplayCurrency stores a symbol byte and a single
 * exchange rate for option 0, 1 or 2, and formatMoney, toDisplay and fromDisplay scale pound
 * amounts by that rate. confirmDisplayCurrency saves the choice, so a new Game reading the same
 * folders gets it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/currency.h"
#include "recordstore/game.h"
#include "recordstore/saveload.h"
#include "support/tempdir.h"

using namespace vm;

namespace {

class DisplayCurrencyTest : public ::testing::Test {
protected:
    TempDir dir;
    // The program and user folders sit under one temporary directory, so a second Game built on
    // the same paths can read what this one saved.
    Game g{Folders{dir.path() / "program", dir.path() / "user"}};
};

TEST_F(DisplayCurrencyTest, EachOptionStoresItsSymbolByteAndSingleRate) {
    struct Case {
        int code;
        char byte;
        float rate;
        const char* shown;  // 100,000 pounds as shown
    };
    // Each shown string is 100,000 times the rate: 1.77 gives 177,000, 1.47 gives 147,000 and 1.0
    // leaves 100,000.
    const Case cases[] = {
        {1, '$', 1.77f, "$177,000"},
        {2, '\x80', 1.47f, "\xe2\x82\xac" "147,000"},
        {0, '\xa3', 1.0f, "\xc2\xa3" "100,000"},
    };
    for (const auto& c : cases) {
        chooseDisplayCurrency(g, c.code);
        EXPECT_EQ(g.prefs.currencySymbol.bytes[0], c.byte) << c.code;
        EXPECT_EQ(g.prefs.exchangeRate, c.rate) << c.code;
        EXPECT_EQ(currencyCodeOf(g), c.code);
        EXPECT_EQ(formatMoney(g, 100000.0), c.shown);
    }
    // Another index changes nothing.
    chooseDisplayCurrency(g, 1);
    // Indexes 3 and -1 are outside the options, so the symbol and rate from option 1 stay in
    // place.
    chooseDisplayCurrency(g, 3);
    chooseDisplayCurrency(g, -1);
    EXPECT_EQ(g.prefs.currencySymbol.bytes[0], '$');
    EXPECT_EQ(g.prefs.exchangeRate, 1.77f);
}

TEST_F(DisplayCurrencyTest, TypedAmountsAreDividedByTheRate) {
    chooseDisplayCurrency(g, 1);
    // 177,000 / 1.77 = 100,000, and the round trip through both directions must come back within a
    // cent.
    EXPECT_NEAR(fromDisplay(g, 177000.0), 100000.0, 0.01);
    EXPECT_NEAR(toDisplay(g, fromDisplay(g, 50000000.0)), 50000000.0, 0.01);
}

TEST_F(DisplayCurrencyTest, AMissingOrBrokenRateNeverDividesByZero) {
    for (float bad : {0.0f, -1.77f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        g.prefs.exchangeRate = bad;
        // A zero, negative, NaN or infinite rate is read as 1, so amounts pass through unchanged
        // in both directions.
        EXPECT_EQ(displayRate(g), 1.0);
        EXPECT_EQ(fromDisplay(g, 500.0), 500.0);
        EXPECT_EQ(toDisplay(g, 500.0), 500.0);
    }
    g.prefs.currencySymbol = "?";
    EXPECT_FALSE(currencyCodeOf(g).has_value());
}

TEST_F(DisplayCurrencyTest, ConfirmWritesThePreferencesAndLeadsToTheNews) {
    chooseDisplayCurrency(g, 2);
    EXPECT_EQ(confirmDisplayCurrency(g), NextScreen::to(ScreenId::frmNews));

    Game later{Folders{dir.path() / "program", dir.path() / "user"}};
    loadPreferences(later);
    EXPECT_EQ(currencyCodeOf(later), 2);
    EXPECT_EQ(later.prefs.exchangeRate, 1.47f);
    EXPECT_EQ(displaySymbol(later), "\xe2\x82\xac");
}

}  // namespace
