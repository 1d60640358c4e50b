// The business details screen's figures and its Choose: booking a studio, a
// pressing run or a distribution firm for the disc in hand.
#include "production/businessdetails.h"

#include <gtest/gtest.h>

#include "production/business.h"
#include "production/pressing.h"
#include "support/discworld.h"

namespace vm {
namespace {

// Entry types counted by entriesOfType: a studio booking is expected to leave 20 entries of type
// 7, and a pressing run one entry of type 25 for each week it takes.
constexpr Byte kSessionEntry = 7;
constexpr Byte kPressingEntry = 25;

// Each test builds its world through DiscWorldTest's helpers, which supply the player and rival
// labels used below.
class BusinessDetailsTest : public DiscWorldTest {
protected:
    // The disc in hand: the band's album of 10 tracks, with copies to press.
    void inHand(Integer discNo, std::array<Long, 5> press = {}) {
        // The disc is saved with its press quantities before it is copied into the buffer, so the
        // stored record and the disc in hand agree when a booking is written back to the disc.
        DiscRecord d = disc(discNo);
        d.pressQuantity = press;
        save(d);
        g().buf.disc = d;
        // The band buffer is set from the disc's own band, whose recoupable advances the studio
        // test checks.
        g().buf.band = band(d.bandId);
    }
    BusinessDetailsView open(Integer business, bool chooser, Byte territory = 0) {
        // businessDetailsView is given no business, so the record must be in the business buffer
        // before the view is built.
        g().buf.business = stored<BusinessRecord>(kBusinessFile, business);
        return businessDetailsView(g(), chooser, territory);
    }
};

TEST_F(BusinessDetailsTest, OwnStudioIsShownFreeYetIsPaidAndPaidBack) {
    const Integer studio = addBusiness(kStudio, 50, player, true, "Home Rooms");
    const Integer b = addBand(player);
    inHand(addDisc(0, b));
    const Currency cashBefore = label(player).cash;

    const BusinessDetailsView v = open(studio, true);
    EXPECT_EQ(v.costCaption, "Estimated Cost : ");
    EXPECT_EQ(v.cost, "Free (Studio owned by your label)");
    EXPECT_EQ(v.type, "Recording Studio");
    EXPECT_FALSE(v.showCapacity);
    EXPECT_EQ(v.independence, "Owned by Quiet Harbour Records");

    const NextScreen next = chooseBusiness(g(), v, 0);
    EXPECT_EQ(next.screen, ScreenId::frmBandDetails);
    // Quality 50 sessions cost 3,750 each in the business rules, so 20 sessions make 75,000; the
    // same sum lands in ledger slots 104 and 111, which leaves the player's cash unchanged.
    const Currency price = Currency::fromUnits(20 * 3750);
    EXPECT_EQ(ledger(player, 104), price);
    EXPECT_EQ(ledger(player, 111), price);
    EXPECT_EQ(label(player).cash, cashBefore);
    EXPECT_EQ(band(b).advancesPaid, price) << "the band's recoupable costs grow";
    EXPECT_EQ(disc(g().buf.disc.id).studioId, studio);
    EXPECT_EQ(entriesOfType(kSessionEntry).size(), 20u);
}

// The approximate days round down: 1,000,000 copies at 240,000 a day is 4.17, shown as 4, booked
// as 2 weekly entries; at 2,000 a day it is 500 days in 72 entries; no days still books one entry.
// The cost is 1,250 plus 0.75 a copy, 751,250 for a million, and 8,750 for 10,000 copies even at
// capacity 0.
TEST_F(BusinessDetailsTest, APressingRunShowsItsDaysAndBooksWeeklyEntries) {
    struct Case {
        const char* what;
        Byte quality;
        Integer owner;
        std::array<Long, 5> press;
        std::string capacity, cost;
        std::int64_t days;
        std::size_t weeks;
    } cases[] = {
        {"a million at 240,000 a day", 50, 0, {600000, 400000, 0, 0, 0},
         "240,000 units per day (Approximately 4 day(s))", "\xC2\xA3" "751,250", 4, 2},
        {"a million at 2,000 a day", 10, 0, {1000000, 0, 0, 0, 0},
         "2,000 units per day (Approximately 500 day(s))", "\xC2\xA3" "751,250", 500, 72},
        {"the label's own plant", 50, -1, {10000, 0, 0, 0, 0},
         "240,000 units per day (Approximately 0 day(s))", "Free (Plant owned by your label)", 0, 1},
        {"no copies", 50, 0, {0, 0, 0, 0, 0}, "240,000 units per day (Approximately 0 day(s))", "\xC2\xA3" "0", 0, 1},
        {"a plant of capacity 0", 1, 0, {10000, 0, 0, 0, 0}, "0 units per day (Approximately 0 day(s))",
         "\xC2\xA3" "8,750", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp is called again for each case so every case starts from the fixture's set-up
        // state; the single news item checked below depends on it.
        SetUp();
        // An owner of -1 marks the label's own plant; every other case gives the plant to the
        // rival.
        const Integer plant = addBusiness(kManufacturingPlant, c.quality, c.owner < 0 ? player : rival, true, "Rivet");
        const Integer b = addBand(player);
        inHand(addDisc(0, b), c.press);
        const Currency cashBefore = label(player).cash;
        const Currency rivalBefore = label(rival).cash;

        const BusinessDetailsView v = open(plant, true);
        EXPECT_EQ(v.capacity, c.capacity);
        EXPECT_EQ(v.cost, c.cost);
        EXPECT_EQ(v.pressingDays, c.days);

        EXPECT_EQ(chooseBusiness(g(), v, 0).screen, ScreenId::frmBandDetails);
        EXPECT_EQ(entriesOfType(kPressingEntry).size(), c.weeks);
        // Whatever the owner, the player's cash falls by exactly the view's estimatedCost.
        EXPECT_EQ(label(player).cash, cashBefore - v.estimatedCost);
        if (c.owner >= 0) {
            EXPECT_EQ(label(rival).cash, rivalBefore + v.estimatedCost) << "the owner is paid";
        }
        // The headline takes the plant's name and the disc title; the text names the band and
        // calls the disc an album.
        ASSERT_EQ(news().size(), 1u);
        EXPECT_EQ(news()[0].headline.str(), "Rivet to begin pressing Blue Hours");
        EXPECT_EQ(news()[0].text.str(), "A representative from Rivet has informed you that work will commence "
                                        "pressing The Quiet Ones' album within the week.");
    }
}

// Owning the firm does not make distribution free: 13,036 is the charge for 10,000 type-0 copies
// at quality 50 in the business rules, and 250,000 is the quality-50 firm capacity.
TEST_F(BusinessDetailsTest, AFirmIsChargedEvenWhenOwnedAndBecomesTheTerritorysDistributor) {
    const Integer firm = addBusiness(kDistributionFirm, 50, player, true, "Own Freight");
    const Integer d = addDisc(0, addBand(player));
    DiscRecord rec = disc(d);
    // The 10,000 copies stocked in territory 2 match the 10,000 units behind the 13,036 charge;
    // the same territory is passed to open and to chooseBusiness.
    rec.stock[2] = 10000;
    save(rec);
    inHand(d);
    const BusinessDetailsView v = open(firm, true, 2);
    EXPECT_EQ(v.costCaption, "Cost : ");
    EXPECT_EQ(v.cost, "\xC2\xA3" "13,036");
    EXPECT_EQ(v.capacity, "250,000 units per day");
    EXPECT_EQ(chooseBusiness(g(), v, 2).screen, ScreenId::frmChooseDistributor);
    EXPECT_EQ(disc(d).distributorIds[2], firm);
}

// What a disc is given to refer to a business is the number the business
// was read from, whatever its id field holds (damaged outside the game), so
// a save of the game is one its load accepts.
TEST_F(BusinessDetailsTest, ABookedBusinessIsReferredToByItsRecordNumber) {
    const Integer studio = addBusiness(kStudio, 50, player, true, "Home Rooms");
    BusinessRecord damaged = stored<BusinessRecord>(kBusinessFile, studio);
    // Id 30000 is written under record number studio, so the id field and the record number
    // disagree.
    damaged.id = 30000;
    g().store.write(kBusinessFile, studio, damaged);
    const Integer d = addDisc(0, addBand(player));
    FlowSubject subject;
    subject.discId = d;
    const BookingResult r = bookBusiness(g(), subject, studio, 0);
    // An empty notice means the booking went through.
    EXPECT_EQ(r.notice, "");
    EXPECT_EQ(disc(d).studioId, studio);
}

// Without the chooser the cost line is the stored running cost a month rather than a booking
// price, and a city that is no record gives an empty city.
TEST_F(BusinessDetailsTest, APlainViewShowsTheRunningCostAndOnlyOk) {
    BusinessRecord b = stored<BusinessRecord>(kBusinessFile, addBusiness(kStudio, 30));
    b.runningCost = 9000;
    b.cityId = 99;  // no such city
    g().store.write(kBusinessFile, b.id, b);
    const BusinessDetailsView v = open(b.id, false);
    EXPECT_FALSE(v.chooser);
    EXPECT_EQ(v.costCaption, "Running Costs : ");
    EXPECT_EQ(v.cost, "\xC2\xA3" "9,000 per month");
    EXPECT_EQ(v.independence, "Independent Company");
    EXPECT_EQ(v.city, "");
    EXPECT_EQ(v.quality, "30%");
}

TEST(BusinessAdvice, AFirmIsAdvisedTwoSeventhsOfTheFirstWeekRoundedToItsStep) {
    // A first week of 35,000 gives 2/7 of it, 10,000; 1,000,000 gives 285,714, which comes out as
    // 275,000, the quality-51 firm capacity in the business rules; zero stays zero.
    EXPECT_EQ(advisedFirmCapacity(35000), 10000);
    EXPECT_EQ(advisedFirmCapacity(0), 0);
    EXPECT_EQ(advisedFirmCapacity(1000000), 275000);
}

}  // namespace
}  // namespace vm
