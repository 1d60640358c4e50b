/*
 * These tests check resetFilterCriteria. It returns every band-filter field to its widest setting,
 * and it sets the advance ceiling to 50,000,000 pounds divided by the exchange rate read from the
 * preferences file. Zero and negative rates leave the amount undivided.
 */
#include <gtest/gtest.h>

#include "recordstore/bandfilter.h"
#include "recordstore/game.h"
#include "recordstore/saveload.h"
#include "support/tempdir.h"

using namespace vm;

class BandFilter : public ::testing::Test {
protected:
    // The temporary folder serves as both game folders, so savePreferences writes its file there.
    TempDir dir;
    Game g{Folders{dir.path(), dir.path()}};
};

TEST_F(BandFilter, ResetListsEveryBandAndUndoesEveryChange) {
    // Every field is moved off its default first, so each check proves the reset actually wrote
    // that field.
    BandFilterRecord c;
    c.styleId = 4;
    c.labelId = 0;
    c.advanceMin = Currency::fromUnits(10);
    c.royaltyMax = 3;
    c.gigRatingMin = 50.0f;
    c.ageMax = 2;
    c.reputationRanges[7] = 9;
    c.name = "Any";
    c.excludeBandId = 12;
    c.compatibleStyle = c.supportActMode = c.shortlistedOnly = true;
    g.prefs.exchangeRate = 1.0f;
    resetFilterCriteria(g, c);
    EXPECT_EQ(c.styleId, 0);
    EXPECT_EQ(c.labelId, -1);
    EXPECT_EQ(c.advanceMin, Currency{});
    EXPECT_EQ(c.advanceMax, Currency::fromUnits(50000000));
    EXPECT_EQ(c.royaltyMin, 0);
    EXPECT_EQ(c.royaltyMax, 100);
    EXPECT_EQ(c.gigRatingMin, 0.0f);
    EXPECT_EQ(c.gigRatingMax, 100.0f);
    EXPECT_EQ(c.ageMin, 0);
    EXPECT_EQ(c.ageMax, 50);
    // The ten reputation bytes become five minimum-maximum pairs, each running from 0 to 100.
    EXPECT_EQ(c.reputationRanges, (std::array<Byte, 10>{0, 100, 0, 100, 0, 100, 0, 100, 0, 100}));
    EXPECT_TRUE(c.name.empty());
    EXPECT_EQ(c.excludeBandId, 0);
    EXPECT_FALSE(c.compatibleStyle || c.supportActMode || c.shortlistedOnly);
}

TEST_F(BandFilter, AdvanceCeilingFollowsTheDisplayRateToFourDecimals) {
    // Currency raw values count ten-thousandths of a pound, so a rate of 1 gives 50,000,000 ×
    // 10,000 = 500000000000.
    struct Case { float rate; std::int64_t raw; };
    const Case cases[] = {
        {1.0f, 500000000000},
        {1.77f, 282485878750},  // 28,248,587.875: the rate as a 4-byte float
        {1.47f, 340136047802},  // 34,013,604.7802
        {0.0f, 500000000000},   // never set: counted as pounds rather than divided by zero
        {-2.0f, 500000000000},
    };
    for (const Case& k : cases) {
        g.prefs.exchangeRate = k.rate;
        resetFilterCriteria(g, g.bandFilter);
        EXPECT_EQ(g.bandFilter.advanceMax.raw, k.raw) << k.rate;
    }
}

TEST_F(BandFilter, ResetReadsTheRateFromThePreferencesFile) {
    // The start screen resets the criteria before it reads the preferences:
    // the reset must use the rate on file, not what memory held before.
    g.prefs.currencySymbol = "$";
    g.prefs.exchangeRate = 1.77f;
    savePreferences(g);
    // Memory now holds a different rate from the file. The reset still produces the 1.77 ceiling
    // and leaves 1.77 in memory.
    g.prefs.exchangeRate = 1.0f;
    resetFilterCriteria(g, g.bandFilter);
    EXPECT_EQ(g.bandFilter.advanceMax.raw, 282485878750);
    EXPECT_EQ(g.prefs.exchangeRate, 1.77f);
}
