// Building a facility: what the building screen offers, what Confirm writes
// and pays, what it refuses, and the opening day six months on.
#include "production/buildfacility.h"

#include <gtest/gtest.h>

#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "production/business.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "support/fulldays.h"
#include "support/headlessgame.h"
#include "game/handlers.h"

namespace vm {
namespace {

// Iceland has no cities and England has London and Leeds. An exchange rate of 1 prints costs
// unconverted. The player's label is loaded into the label buffer.
class BuildFacilityTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        country(1, "Iceland", "E");  // no city
        country(2, "England", "E");
        city(1, "London", 2);
        city(2, "Leeds", 2);
        g().prefs.currencySymbol = "\xA3";
        g().prefs.exchangeRate = 1.0f;
        player = g().player.labelId;
        g().store.read(kLabelFile, player, g().buf.label);
    }
    void country(Integer id, const char* name, const char* continent) {
        CountryRecord c;
        c.id = id;
        c.name = name;
        c.continent = continent;
        g().store.write(kCountryFile, id, c);
    }
    void city(Integer id, const char* name, Byte countryId) {
        CityRecord c;
        c.id = id;
        c.name = name;
        c.countryId = countryId;
        g().store.write(kCityFile, id, c);
    }
    // By default the order is for Leeds (city 2) and is owned by the player's label.
    FacilityOrder order(Byte type, Byte quality, const char* name = "Northern Works", std::int32_t cityId = 2) {
        FacilityOrder o;
        o.type = type;
        o.quality = quality;
        o.name = name;
        o.cityId = cityId;
        o.ownerLabelId = player;
        return o;
    }
    LabelRecord label() {
        LabelRecord l;
        g().store.read(kLabelFile, player, l);
        return l;
    }
    NewsItem news(std::int32_t n) {
        NewsItem item;
        g().store.read(kNewsFile, n, item);
        return item;
    }
    // Files are numbered from 1, so the record count is one less than the next record number.
    std::int32_t count(int file) { return nextRecord(g(), file) - 1; }

    Integer player = 0;
};

TEST_F(BuildFacilityTest, TheFormStartsFromTheLabelEnglandAndFifty) {
    const BuildFacilityForm f = buildFacilityForm(g(), kManufacturingPlant);
    EXPECT_EQ(f.title, "Build New Manufacturing Plant");
    EXPECT_EQ(f.name, "Quiet Harbour Records");
    EXPECT_EQ(f.ownerLabelId, player);
    ASSERT_EQ(f.countries.size(), 2u);
    // f.country is an index into the countries list, not a country id.
    EXPECT_EQ(f.countries[static_cast<std::size_t>(f.country)].text, "England");
    EXPECT_EQ(f.quality, 50);
    // Cities come in record order, paired with their ids; a country without cities gives an empty
    // list.
    EXPECT_EQ(facilityCities(g(), 2), (ItemList{{"London", 1}, {"Leeds", 2}}));
    EXPECT_TRUE(facilityCities(g(), 1).empty());

    const auto choices = facilityQualityChoices();
    // Eleven choices run from 0% to 100%.
    ASSERT_EQ(choices.size(), 11u);
    EXPECT_EQ(choices.front(), "0%");
    EXPECT_EQ(choices.back(), "100%");
    EXPECT_EQ(facilityQualityOf("70%", 50), 70);
    // Empty or non-numeric text falls back to the value passed in.
    EXPECT_EQ(facilityQualityOf("", 33), 33);
    EXPECT_EQ(facilityQualityOf("many%", 33), 33);
    EXPECT_EQ(stepFacilityQuality(0, false), 0);
    // Stepping moves by one and stays within 0 to 100.
    EXPECT_EQ(stepFacilityQuality(100, true), 100);
    EXPECT_EQ(stepFacilityQuality(50, true), 51);

    const FacilityCosts studio = facilityCosts(g(), 50, kStudio);
    EXPECT_EQ(studio.buildCost, "\u00a3" "1,250,000");
    EXPECT_EQ(studio.runningCost, "\u00a3" "25,000 per month");
    EXPECT_TRUE(studio.refusal.empty());
    // A studio costs 1,250,000 to build at quality 50 and nothing at quality 0.
    EXPECT_EQ(facilityCosts(g(), 0, kStudio).buildCost, "\u00a3" "0");
    // A plant of quality 1 is refused, while a firm of quality 2 is accepted.
    EXPECT_FALSE(facilityCosts(g(), 1, kManufacturingPlant).refusal.empty());
    EXPECT_TRUE(facilityCosts(g(), 2, kDistributionFirm).refusal.empty());
    g().prefs.currencySymbol = "$";
    g().prefs.exchangeRate = 1.77f;
    // A plant of quality 50 costs 12,500,000; at rate 1.77 that gives 12,500,000 × 1.77 =
    // 22,125,000.
    EXPECT_EQ(facilityCosts(g(), 50, kManufacturingPlant).buildCost, "$22,125,000");
}

// Confirmed on 31 August: the closed plant is written and paid for into
// debt, the opening falls on the last day of February, and both notices come.
TEST_F(BuildFacilityTest, AFacilityConfirmedOn31AugustOpensOnTheLastDayOfFebruary) {
    // Six months from 31 August 2004 has no 31st, and 2005 is not a leap year, so the opening
    // falls on 28 February 2005.
    g().gameDate = dateSerial(2004, 8, 31);
    const Currency cash = label().cash;
    const std::int32_t firstNews = nextRecord(g(), kNewsFile);

    // The padded name is stored trimmed; the raw fixed-width field is compared below, so any stray
    // spaces would show.
    const BuildOutcome out = confirmBuildFacility(g(), order(kManufacturingPlant, 50, "  Northern Works  "));
    EXPECT_TRUE(out.refusal.empty()) << out.refusal;
    EXPECT_EQ(out.next, NextScreen::to(ScreenId::frmLabelDetails));

    ASSERT_EQ(count(kBusinessFile), 1);
    BusinessRecord b;
    g().store.read(kBusinessFile, 1, b);
    EXPECT_EQ(b.id, 1);
    EXPECT_EQ(b.name.raw(), Text<50>("Northern Works").raw());
    EXPECT_EQ(b.businessType, kManufacturingPlant);
    EXPECT_EQ(b.cityId, 2);
    EXPECT_EQ(b.quality, 50);
    EXPECT_EQ(b.ownerLabelId, player);
    // The new business starts closed (openFlag 0) and opens only on the scheduled day.
    EXPECT_EQ(b.openFlag, 0);
    EXPECT_EQ(b.runningCost, 1800000);

    const LabelRecord l = label();
    // The whole build cost is taken at once, even though it leaves cash below zero; the player's
    // cached cash must match the stored label.
    EXPECT_EQ(l.cash, cash - Currency::fromUnits(12500000));
    EXPECT_LT(l.cash.raw, 0);
    EXPECT_EQ(g().player.cash, l.cash);
    // The cost is booked in this month's ledger as an other expense.
    EXPECT_EQ(l.ledgers[kLedgerThisMonth].slots[kLedgerOtherExpense - 94], Currency::fromUnits(12500000));
    EXPECT_EQ(g().buf.label.id, player) << "the label details screen shows the owner again";

    ScheduleEntry e;
    // The last schedule entry is the opening that Confirm wrote.
    g().store.read(kScheduleFile, nextRecord(g(), kScheduleFile) - 1, e);
    EXPECT_EQ(e.entryType, kFacilityOpens);
    EXPECT_EQ(e.date, dateSerial(2005, 2, 28));
    EXPECT_EQ(e.labelId, player);
    EXPECT_EQ(e.businessId, 1);

    // Confirm adds only the plans notice; the second notice comes on the opening day.
    ASSERT_EQ(nextRecord(g(), kNewsFile), firstNews + 1);
    const NewsItem plans = news(firstNews);
    EXPECT_EQ(plans.date, dateSerial(2004, 8, 31)) << "never dated after the game date";
    EXPECT_EQ(plans.category, 0);
    EXPECT_FALSE(plans.mustAnswer);
    EXPECT_EQ(plans.headline.str(), "New manufacturing plant plans finalised.");
    EXPECT_EQ(plans.text.str(),
              "You have been informed that work will shortly begin on the proposed new manufacturing plant. "
              "Initial estimates indicate the work is likely to take around 6 months to complete.");

    // The opening day, through the day's schedule.
    g().gameDate = dateSerial(2005, 2, 28);
    // Running the day's schedule on the opening date opens the business (openFlag -1) and adds the
    // opening notice.
    checkDaysSchedule(g());
    g().store.read(kBusinessFile, 1, b);
    EXPECT_EQ(b.openFlag, -1);
    ASSERT_EQ(nextRecord(g(), kNewsFile), firstNews + 2);
    const NewsItem opened = news(firstNews + 1);
    EXPECT_EQ(opened.date, dateSerial(2005, 2, 28));
    EXPECT_EQ(opened.headline.str(), "Northern Works opens for business.");
    EXPECT_EQ(opened.text.str(),
              "You have been informed that work on your new manufacturing plant is now complete, as a result "
              "you will now be able to use it to press your bands' discs.");
}

TEST_F(BuildFacilityTest, ConfirmRefusesWhatCouldNeverWorkAndWritesNothing) {
    struct Case {
        const char* what;
        FacilityOrder order;
        bool refused;
    } cases[] = {
        {"a plant of quality 1", order(kManufacturingPlant, 1), true},
        {"a firm of quality 0", order(kDistributionFirm, 0), true},
        {"a country without a city", order(kStudio, 50, "Works", 0), true},
        {"a name the records cannot hold", order(kStudio, 50, "\xC5\x81\xC3\xB3" "d\xC5\xBA Sound"), true},
        {"an empty name", order(kDistributionFirm, 2, "   "), true},
        {"no name at all", order(kStudio, 50, ""), true},
        {"a studio of quality 0", order(kStudio, 0), false},
        {"a studio past 100%", order(kStudio, 101), true},
        {"a firm at 255%", order(kDistributionFirm, 255), true},
        {"a plant of quality 100", order(kManufacturingPlant, 100), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts and cash are taken before each order. A refused order must leave every one
        // unchanged, while an accepted order adds exactly one business, one schedule entry and one
        // news item.
        const std::int32_t businesses = count(kBusinessFile), entries = count(kScheduleFile), items = count(kNewsFile);
        const Currency cash = label().cash;
        const BuildOutcome out = confirmBuildFacility(g(), c.order);
        EXPECT_EQ(out.refusal.empty(), !c.refused) << out.refusal;
        // Refusal messages are single lines.
        EXPECT_EQ(out.refusal.find('\n'), std::string::npos);
        const int added = c.refused ? 0 : 1;
        EXPECT_EQ(count(kBusinessFile), businesses + added);
        EXPECT_EQ(count(kScheduleFile), entries + added);
        EXPECT_EQ(count(kNewsFile), items + added);
        if (c.refused) {
            EXPECT_EQ(out.next.screen, ScreenId::None);
            EXPECT_EQ(label().cash, cash);
        }
    }
    // Cancelling goes back to the label details screen.
    EXPECT_EQ(cancelBuildFacility(), NextScreen::to(ScreenId::frmLabelDetails));
}

// The opening day full: the facility opens on the next day with room; a
// whole month full: nothing is built or paid and the player is told why.
TEST_F(BuildFacilityTest, AFullOpeningDayMovesTheOpeningOrRefusesTheWholeOrder) {
    g().gameDate = dateSerial(2004, 8, 31);
    // With 28 February filled, the opening moves to 1 March.
    fillScheduleDays(g(), dateSerial(2005, 2, 28), 1);
    const BuildOutcome moved = confirmBuildFacility(g(), order(kStudio, 50, "Moved Rooms"));
    ASSERT_TRUE(moved.refusal.empty()) << moved.refusal;
    ScheduleEntry e;
    g().store.read(kScheduleFile, nextRecord(g(), kScheduleFile) - 1, e);
    EXPECT_EQ(e.entryType, kFacilityOpens);
    EXPECT_EQ(e.date, dateSerial(2005, 3, 1));

    // Forty filled days from 28 February leave no day with room, so the whole order is refused.
    fillScheduleDays(g(), dateSerial(2005, 2, 28), 40);
    const Currency cash = label().cash;
    const std::int32_t businesses = count(kBusinessFile), entries = count(kScheduleFile), items = count(kNewsFile);
    const BuildOutcome refused = confirmBuildFacility(g(), order(kStudio, 50, "Never Rooms"));
    // The refusal message contains "is full".
    EXPECT_NE(refused.refusal.find("is full"), std::string::npos) << refused.refusal;
    EXPECT_EQ(refused.next.screen, ScreenId::None);
    EXPECT_EQ(label().cash, cash);
    EXPECT_EQ(count(kBusinessFile), businesses);
    EXPECT_EQ(count(kScheduleFile), entries);
    EXPECT_EQ(count(kNewsFile), items);
}

TEST_F(BuildFacilityTest, ARivalsFacilityOpensWithoutNews) {
    LabelRecord rival;
    // The rival label takes the next free label record.
    rival.id = static_cast<Integer>(nextRecord(g(), kLabelFile));
    rival.name = "Northlight Discs";
    g().store.write(kLabelFile, rival.id, rival);
    BusinessRecord b;
    b.id = 1;
    b.ownerLabelId = rival.id;
    g().store.write(kBusinessFile, 1, b);
    const std::int32_t items = count(kNewsFile);
    // The schedule buffer is cleared so that only the business id is set when completeFacility
    // runs.
    g().buf.schedule = ScheduleEntry{};
    g().buf.schedule.businessId = 1;
    completeFacility(g());
    g().store.read(kBusinessFile, 1, b);
    EXPECT_EQ(b.openFlag, -1);
    // The business belongs to another label, so it opens without any notice being added.
    EXPECT_EQ(count(kNewsFile), items);
}

}  // namespace
}  // namespace vm
