// The band filter screen's working values: loading and storing the shared
// criteria in the display currency, the value lists, the steps and Reset.
#include <gtest/gtest.h>

#include "game/currency.h"
#include "recordstore/bandfilter.h"
#include "talent/bandbrowse.h"
#include "talent/bandfilterform.h"
#include "browse_world.h"

using namespace vm;

namespace {

// Each test starts with the four styles from addStyles and with g().bandFilter reset by
// resetFilterCriteria. Every form here loads its values from that shared record and stores them
// back to it. Money shows in pounds unless a test picks another display currency.
class FilterForm : public BrowseWorld {
protected:
    void SetUp() override {
        BrowseWorld::SetUp();
        addStyles();
        resetFilterCriteria(g(), g().bandFilter);
    }
};

// Worked number: 25,000,000 dollars divided by the rate 1.77f gives 14,124,293.9375 pounds. The
// raw value 141242939375 is that amount times 10,000. When it is converted back, the ladder text
// must again read "$25,000,000".
TEST_F(FilterForm, TheTopAdvanceInDollarsIsStoredInPoundsAndShownInDollarsAgain) {
    chooseDisplayCurrency(g(), 1);  // US dollars, 1.77 as a 4-byte float
    BandFilterForm f;
    f.loadFilter(g());
    // The advance ladder is built in the display currency. It has 12 texts, running from "$0" up
    // to "$25,000,000".
    const std::vector<std::string> ladder = filterAdvanceLadder(g());
    ASSERT_EQ(ladder.size(), 12u);
    EXPECT_EQ(ladder.front(), "$0");
    EXPECT_EQ(ladder.back(), "$25,000,000");
    // chooseAdvance takes the ladder's display text rather than a number. updateFilter then
    // converts that text to pounds and writes it into g().bandFilter.
    f.chooseAdvance(Bound::Max, ladder.back());
    f.updateFilter(g());
    // The rate is a float widened to double before the division. That widening gives the exact
    // .9375 fraction, which a double 1.77 would not give.
    EXPECT_EQ(g().bandFilter.advanceMax, Currency::fromDouble(25000000.0 / static_cast<double>(1.77f)));
    EXPECT_EQ(g().bandFilter.advanceMax.raw, 141242939375);  // 14,124,293.9375 pounds

    // A fresh form reads back only the stored pounds. The test checks that the dollar text it
    // shows lands on the same ladder step that was chosen.
    BandFilterForm reopened;
    reopened.loadFilter(g());
    EXPECT_EQ(bandFilterTexts(g(), reopened).advanceMax, "$25,000,000");
}

TEST_F(FilterForm, StepsStopAtTheirLimits) {
    BandFilterForm f;
    struct AdvanceCase {
        std::int64_t from, up, down;
    };
    // Each case gives a start value and the result of one step up and one step down. At 95 the
    // step is 5 either way, giving 100 and 90. At 100 the step is 50 either way, giving 150 and
    // 50, so a value on a step boundary takes the larger step in both directions. At 0 a step down
    // stays at 0.
    for (const AdvanceCase& k : {AdvanceCase{0, 5, 0}, AdvanceCase{95, 100, 90}, AdvanceCase{100, 150, 50},
                                 AdvanceCase{10000000, 10500000, 9500000}}) {
        // The value is set again before each direction, so the down step starts from k.from and
        // not from the result of the up step.
        f.advanceMin = Currency::fromUnits(k.from);
        f.stepAdvance(Bound::Min, true);
        EXPECT_EQ(f.advanceMin, Currency::fromUnits(k.up)) << k.from;
        f.advanceMin = Currency::fromUnits(k.from);
        f.stepAdvance(Bound::Min, false);
        EXPECT_EQ(f.advanceMin, Currency::fromUnits(k.down)) << k.from;
    }
    // The ceilings and floors checked here are: age at most 50 and at least 0, royalty from 0 to
    // 100, and gig rating at most 100. A gig-rating step is 1, so stepping down from 100 gives 99.
    f.ageMax = 50;
    f.stepAge(Bound::Max, true);
    EXPECT_EQ(f.ageMax, 50);
    f.ageMin = 0;
    f.stepAge(Bound::Min, false);
    EXPECT_EQ(f.ageMin, 0);
    f.royaltyMax = 100;
    f.stepRoyalty(Bound::Max, true);
    EXPECT_EQ(f.royaltyMax, 100);
    f.royaltyMin = 0;
    f.stepRoyalty(Bound::Min, false);
    EXPECT_EQ(f.royaltyMin, 0);
    f.gigMax = 100.0f;
    f.stepGigRating(Bound::Max, true);
    EXPECT_EQ(f.gigMax, 100.0f);
    f.stepGigRating(Bound::Max, false);
    EXPECT_EQ(f.gigMax, 99.0f);
    // Market 4's bounds sit at reputation[8] for the minimum and reputation[9] for the maximum.
    // One step up puts the minimum at 1, and the maximum ends at 100.
    f.stepReputation(4, Bound::Min, true);
    EXPECT_EQ(f.reputation[8], 1);
    f.stepReputation(4, Bound::Max, true);
    EXPECT_EQ(f.reputation[9], 100);
    // A value above its limit from the criteria is only ever stepped down.
    f.ageMax = 60;
    // The value 60 is above the age ceiling of 50. Stepping up leaves it unchanged, and stepping
    // down moves it one year to 59 rather than snapping it to 50.
    f.stepAge(Bound::Max, true);
    EXPECT_EQ(f.ageMax, 60);
    f.stepAge(Bound::Max, false);
    EXPECT_EQ(f.ageMax, 59);
}

TEST_F(FilterForm, ListsTextsAndChoices) {
    // The age list runs in tens from 0 to 50 years. The percent list has 11 texts and ends at
    // "100%".
    EXPECT_EQ(filterAgeLadder(), (std::vector<std::string>{"0 years", "10 years", "20 years", "30 years", "40 years",
                                                         "50 years"}));
    const auto pcs = filterPercentLadder();
    ASSERT_EQ(pcs.size(), 11u);
    EXPECT_EQ(pcs[10], "100%");
    BandFilterForm f;
    // The choose* calls take list texts. bandFilterTexts turns the form back into texts, so each
    // choice must come back exactly as it was given.
    f.chooseAge(Bound::Min, "0 years");
    f.chooseAge(Bound::Max, "20 years");
    f.chooseRoyalty(Bound::Min, "10%");
    f.chooseGigRating(Bound::Max, "90%");
    f.chooseReputation(1, Bound::Min, "40%");
    // The advance text is written in the pound display currency that the fixture chose.
    f.chooseAdvance(Bound::Min, "\xC2\xA3" "250,000");
    // Style 3 is the third style added by addStyles, so its text is that style's name.
    f.style = 3;
    const BandFilterTexts t = bandFilterTexts(g(), f);
    EXPECT_EQ(t.ageMin, "0 years");
    EXPECT_EQ(t.ageMax, "20 years");
    EXPECT_EQ(t.royaltyMin, "10%");
    EXPECT_EQ(t.gigMax, "90%");
    EXPECT_EQ(t.reputationMin[1], "40%");
    EXPECT_EQ(t.advanceMin, "\xC2\xA3" "250,000");
    EXPECT_EQ(t.style, "Shoegaze");

    // Option 0 of the style list sets style to 0, and style 0 shows as empty text.
    f.chooseStyleOption(0);
    EXPECT_EQ(f.style, 0);
    EXPECT_EQ(bandFilterTexts(g(), f).style, "");
    f.name = "Quiet Engines";
    // Name option 1 keeps whatever name was typed. Option 0 clears the name.
    f.chooseNameOption(1);
    EXPECT_EQ(f.name, "Quiet Engines");
    f.chooseNameOption(0);
    EXPECT_EQ(f.name, "") << "Any forgets the typed name";
}

TEST_F(FilterForm, UnsignedOnlyResetAndCancel) {
    // One band is signed to a label and one is not. listed() gives the first column, the band
    // names, from the search browse view that reads g().bandFilter.
    const Integer label = addLabel("Amber Sound");
    addBand("Signed Band", label);
    addBand("Free Band");
    auto listed = [&] {
        return column(bandBrowseView(g(), kBandBrowseSearch, 0).grid, 0);
    };

    BandFilterForm f;
    f.loadFilter(g());
    // setUnsignedOnly changes only the form. The browse view sees the change only after
    // updateFilter writes it into g().bandFilter.
    f.setUnsignedOnly(true);
    f.updateFilter(g());
    EXPECT_EQ(listed(), (std::vector<std::string>{"Free Band"}));
    f.loadFilter(g());
    f.setUnsignedOnly(false);
    f.updateFilter(g());
    EXPECT_EQ(listed(), (std::vector<std::string>{"Free Band", "Signed Band"}));

    // Edits not confirmed with OK change nothing: the screen reloads the criteria.
    f.loadFilter(g());
    f.royaltyMin = 90;
    // Reloading the form drops the royaltyMin of 90 that was never stored. Both bands are still
    // listed, which shows the stored criteria kept a royalty floor of 0.
    f.loadFilter(g());
    EXPECT_EQ(f.royaltyMin, 0);
    EXPECT_EQ(listed().size(), 2u);

    // Reset then OK: the criteria a game starts with, the advance ceiling
    // 50,000,000 in the display currency as when the form first opens; the
    // other switches are left alone.
    chooseDisplayCurrency(g(), 2);  // euros
    // excludeBandId is set outside the form. It must survive both Reset and updateFilter, as
    // checked at the end of the test.
    g().bandFilter.excludeBandId = 7;
    f.loadFilter(g());
    f.name = "Free Band";
    f.ageMax = 2;
    f.setUnsignedOnly(true);
    // Reset sets labelChoice to -1, empties the name and restores the advance ceiling. The test
    // then checks that ceiling in the display currency, which is now euros.
    f.Reset();
    EXPECT_EQ(f.labelChoice, -1);
    EXPECT_EQ(f.name, "");
    EXPECT_EQ(bandFilterTexts(g(), f).advanceMax, "\xE2\x82\xAC" "50,000,000");
    f.updateFilter(g());
    // The euro ceiling is stored as pounds: 50,000,000 divided by the rate 1.47f widened to
    // double, about 34.0 million.
    EXPECT_EQ(g().bandFilter.advanceMax, Currency::fromDouble(50000000.0 / static_cast<double>(1.47f)));
    EXPECT_EQ(g().bandFilter.advanceMin, Currency{});
    EXPECT_EQ(g().bandFilter.ageMax, 50);
    EXPECT_EQ(g().bandFilter.excludeBandId, 7);
}

}  // namespace
