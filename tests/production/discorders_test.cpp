// What the release-date, pressing-order and distributor screens decide.
#include <gtest/gtest.h>

#include <limits>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "production/business.h"
#include "production/distributorform.h"
#include "production/pressorder.h"
#include "production/releasedateform.h"
#include "recordstore/fieldranges.h"
#include "recordstore/numbers.h"
#include "recordstore/saveload.h"
#include "support/discworld.h"
#include "support/fulldays.h"

namespace vm {
namespace {

class DiscOrdersTest : public DiscWorldTest {
protected:
    void SetUp() override {
        DiscWorldTest::SetUp();
        bandId = addBand(player);
        discId = addDisc(0, bandId);
        open();
    }
    // Opens the release-date screen for the disc.
    void open() {
        g().buf.disc = disc(discId);
        g().buf.band = band(bandId);
        form = loadReleaseDateForm(g());
    }
    void busyOn(Date d, Integer onDisc = 99) {
        ScheduleEntry e;
        e.entryType = kReleaseDay;
        e.date = d;
        e.bandId = bandId;
        e.discId = onDisc;
        addScheduleEntry(g(), e);
    }
    const ReleaseTerritory& t(int i) { return form.t[static_cast<std::size_t>(i)]; }

    Integer bandId = 0, discId = 0;
    ReleaseDateForm form;
};

// Today is Thursday 5 August 2004: the earliest date is Monday 20 September,
// and the day list shows the first Monday of that month.
TEST_F(DiscOrdersTest, TwoDatesForThreeTerritoriesAndThePressingFlags) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(t(i).enabled);
        EXPECT_FALSE(t(i).ticked);
        EXPECT_FALSE(t(i).combosEnabled);
        EXPECT_EQ(t(i).years, (std::vector<int>{2004, 2005}));
        EXPECT_EQ(t(i).months.front(), 9);
        EXPECT_EQ(t(i).days, (std::vector<int>{6, 13, 20, 27}));
        EXPECT_EQ(t(i).day, 6);
    }
    EXPECT_FALSE(releaseDateConfirmEnabled(form));
    for (int i : {0, 1, 2}) tickReleaseTerritory(g(), form, i, true);
    EXPECT_TRUE(t(0).combosEnabled);
    for (int i : {0, 2}) chooseReleaseDay(form, i, 20);
    chooseReleaseDay(form, 1, 27);
    chooseReleaseDay(form, 0, 21);  // not offered: kept at 20
    ASSERT_TRUE(releaseDateConfirmEnabled(form));

    const std::array<Byte, 5> press = confirmReleaseDates(g(), form);
    EXPECT_EQ(press, (std::array<Byte, 5>{1, 1, 1, 0, 0}));
    const DiscRecord d = disc(discId);
    EXPECT_EQ(d.releaseDates[0], dateSerial(2004, 9, 20));
    EXPECT_EQ(d.releaseDates[1], dateSerial(2004, 9, 27));
    EXPECT_EQ(d.releaseDates[2], dateSerial(2004, 9, 20));
    EXPECT_FALSE(isDateSet(d.releaseDates[3]));
    EXPECT_EQ(entriesOfType(kReleaseDay).size(), 2u);
    EXPECT_EQ(entriesOfType(kDistributorRequired).size(), 2u);

    // Reopened: the UK, North America and Europe are ticked and locked;
    // Oceania on the UK's date schedules nothing, Other Territories on a new
    // date only that date.
    open();
    EXPECT_TRUE(t(0).released && t(0).ticked && !t(0).enabled && !t(0).combosEnabled);
    EXPECT_EQ(t(0).year, 2004);
    EXPECT_EQ(t(0).month, 9);
    EXPECT_TRUE(releaseDateConfirmEnabled(form)) << "a released territory counts";
    EXPECT_EQ(confirmReleaseDates(g(), form), (std::array<Byte, 5>{})) << "nothing new: as Cancel";
    tickReleaseTerritory(g(), form, 3, true);
    chooseReleaseDay(form, 3, 20);
    tickReleaseTerritory(g(), form, 4, true);
    chooseReleaseMonth(g(), form, 4, 10);
    EXPECT_EQ(confirmReleaseDates(g(), form), (std::array<Byte, 5>{0, 0, 0, 1, 1}));
    EXPECT_EQ(disc(discId).releaseDates[0], dateSerial(2004, 9, 20)) << "a date once set stays";
    EXPECT_EQ(disc(discId).releaseDates[4], dateSerial(2004, 10, 4));
    EXPECT_EQ(entriesOfType(kReleaseDay).size(), 3u);
}

TEST_F(DiscOrdersTest, TheStopDateLimitsMonthsAndDays) {
    BandRecord b = band(bandId);
    b.retirementDate = dateSerial(2004, 12, 15);  // Mondays of December: 6, 13, 20, 27
    save(b);
    open();
    EXPECT_EQ(t(0).months, (std::vector<int>{9, 10, 11, 12}));
    tickReleaseTerritory(g(), form, 0, true);
    chooseReleaseMonth(g(), form, 0, 12);
    EXPECT_EQ(t(0).days, (std::vector<int>{6, 13}));
    chooseReleaseYear(g(), form, 0, 2005);
    EXPECT_EQ(t(0).months.size(), 12u) << "only the stop date's year is cut";
    EXPECT_EQ(t(0).month, 1);

    b.retirementDate = dateSerial(2004, 12, 6);  // December's first Monday
    save(b);
    open();
    EXPECT_EQ(t(0).months.back(), 11);

    b.retirementDate = dateSerial(2004, 9, 1);  // before every earliest date
    save(b);
    open();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(t(i).enabled) << i;
    tickReleaseTerritory(g(), form, 0, true);
    EXPECT_FALSE(releaseDateConfirmEnabled(form));
}

// A month without a free Monday offers no day and Confirm is refused, naming
// the territory; a Monday holding this disc's own release day is offered.
TEST_F(DiscOrdersTest, AMonthWithoutAFreeMondayIsRefused) {
    for (int day : {4, 11, 18, 25}) busyOn(dateSerial(2004, 10, day), day == 18 ? discId : 99);
    open();
    tickReleaseTerritory(g(), form, 0, true);
    chooseReleaseMonth(g(), form, 0, 10);
    EXPECT_EQ(t(0).days, (std::vector<int>{18}));

    for (int day : {1, 8, 15, 22, 29}) busyOn(dateSerial(2004, 11, day), 99);
    open();
    tickReleaseTerritory(g(), form, 0, true);
    chooseReleaseMonth(g(), form, 0, 11);
    EXPECT_TRUE(t(0).days.empty());
    EXPECT_EQ(t(0).day, 0);
    EXPECT_FALSE(releaseDateConfirmEnabled(form));
    EXPECT_EQ(releaseDateProblem(form), "UK has no free Monday in the month chosen: please choose another month.");
    EXPECT_EQ(confirmReleaseDates(g(), form), (std::array<Byte, 5>{}));
    EXPECT_FALSE(isDateSet(disc(discId).releaseDates[0]));
}

// The band's last album came out in the UK on 28 July 2004, so the UK's
// earliest date is Monday 24 January 2005; January's Mondays are all offered
// and the 3rd is shown and stored. A single's A-side is marked released.
// A release day, or the day a week before it that asks for distributors,
// already full: Confirm stores nothing and says why; a real day to come is
// the only date stored, and a released territory shows its own stored date.
TEST_F(DiscOrdersTest, ConfirmRefusesAFullReleaseDayAndADayThatIsNoRealDay) {
    for (Date full : {dateSerial(2004, 9, 20), dateSerial(2004, 9, 13)}) {
        SCOPED_TRACE(shortDate(full));
        SetUp();
        fillScheduleDays(g(), full, 1);
        tickReleaseTerritory(g(), form, 0, true);
        chooseReleaseDay(form, 0, 20);
        std::string refusal;
        EXPECT_EQ(confirmReleaseDates(g(), form, &refusal), (std::array<Byte, 5>{}));
        EXPECT_NE(refusal.find("is full"), std::string::npos) << refusal;
        EXPECT_FALSE(isDateSet(disc(discId).releaseDates[0]));
        EXPECT_TRUE(entriesOfType(kReleaseDay).empty());
        EXPECT_TRUE(entriesOfType(kDistributorRequired).empty());
    }
    SetUp();
    tickReleaseTerritory(g(), form, 0, true);
    ReleaseDateForm forged = form;
    forged.t[0].day = 31;  // 31 September
    std::string refusal;
    EXPECT_EQ(confirmReleaseDates(g(), forged, &refusal), (std::array<Byte, 5>{}));
    EXPECT_FALSE(refusal.empty());
    forged = form;
    forged.t[0].year = 2003;
    EXPECT_EQ(confirmReleaseDates(g(), forged, &refusal), (std::array<Byte, 5>{}));
    EXPECT_FALSE(isDateSet(disc(discId).releaseDates[0]));

    // Released on 29 July 2002: shown as that very day.
    DiscRecord d = disc(discId);
    d.releaseDates[1] = dateSerial(2002, 7, 29);
    save(d);
    open();
    EXPECT_EQ(t(1).year, 2002);
    EXPECT_EQ(t(1).month, 7);
    EXPECT_EQ(t(1).day, 29);
    EXPECT_EQ(t(1).days, (std::vector<int>{29}));
}

TEST_F(DiscOrdersTest, TheFirstMondayOfTheEarliestMonthIsShownAndASingleMarksItsSong) {
    const Integer older = addDisc(0, bandId);
    DiscRecord o = disc(older);
    o.releaseDates[0] = dateSerial(2004, 7, 28);
    save(o);
    DiscRecord d = disc(discId);
    save(d);
    open();
    EXPECT_EQ(t(0).year, 2005);
    EXPECT_EQ(t(0).month, 1);
    EXPECT_EQ(t(0).days, (std::vector<int>{3, 10, 17, 24, 31}));
    EXPECT_EQ(t(0).day, 3);
    tickReleaseTerritory(g(), form, 0, true);
    confirmReleaseDates(g(), form);
    EXPECT_EQ(disc(discId).releaseDates[0], dateSerial(2005, 1, 3));

    SongRecord s;
    s.id = static_cast<Integer>(nextRecord(g(), kSongFile));
    s.bandId = bandId;
    g().store.write(kSongFile, s.id, s);
    discId = addDisc(1, bandId);
    DiscRecord single = disc(discId);
    single.songIds[0] = s.id;
    save(single);
    open();
    tickReleaseTerritory(g(), form, 2, true);  // Europe
    confirmReleaseDates(g(), form);
    EXPECT_EQ(stored<SongRecord>(kSongFile, s.id).territoryDiscIds, (std::array<Integer, 5>{0, 0, 0, discId, 0}));
}

TEST_F(DiscOrdersTest, PressingProposalsStepsAndConfirm) {
    g().buf.disc = disc(discId);
    g().buf.band = band(bandId);
    g().buf.label = label(player);
    PressOrder o = proposePressing(g(), {1, 0, 0, 0, 0});
    EXPECT_GT(o.quantities[0], 0);
    EXPECT_EQ(o.quantities[0] % moneyStep(o.quantities[0]), 0) << "on its money step";
    for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(o.quantities[i], 0);
    EXPECT_NE(o.text.find("\n- UK : " + quantityText(o.quantities[0]) + " copies"), std::string::npos) << o.text;
    EXPECT_EQ(o.text.find("North America"), std::string::npos);

    struct Step {
        Long from;
        bool up;
        Long to;
    } steps[] = {{1000, false, 750}, {100, false, 50}, {5, false, 0}, {0, false, 0}, {20000000, true, 20500000}};
    for (const Step& s : steps) {
        o.quantities[1] = s.from;
        stepQuantity(o, 1, s.up);
        EXPECT_EQ(o.quantities[1], s.to) << s.from;
    }
    chooseQuantity(o, 2, kQuantityLadder[10]);
    EXPECT_EQ(o.quantities[2], 2500000);
    EXPECT_EQ(quantityText(2500000), "2,500,000");

    DiscRecord d = disc(discId);
    d.pressQuantity = {0, 0, 0, 4000, 0};
    save(d);
    g().buf.disc = d;
    o.quantities = {25000, 0, 2500000, 0, 0};
    EXPECT_EQ(confirmPressing(g(), o), 2525000);
    EXPECT_EQ(disc(discId).pressQuantity, (std::array<Long, 5>{25000, 0, 2500000, 4000, 0}))
        << "a territory at 0 keeps its stored quantity";
}

// "+" stops at the most copies a disc keeps to press in a territory, and an
// order at that top is saved and loaded again. Several territories at the
// top leave the others only what keeps the order's total within a Long.
TEST_F(DiscOrdersTest, PressingAtTheTopOfTheStepsSavesAndLoads) {
    g().buf.disc = disc(discId);
    g().buf.band = band(bandId);
    g().buf.label = label(player);
    PressOrder o = proposePressing(g(), {1, 0, 0, 0, 0});
    chooseQuantity(o, 0, kQuantityLadder.back());
    // Click "+" until the quantity stops growing.
    for (int click = 0; click < 5000; ++click) {
        const Long before = o.quantities[0];
        stepQuantity(o, 0, true);
        if (o.quantities[0] == before) break;
    }
    EXPECT_EQ(o.quantities[0], kMostCopies);
    EXPECT_EQ(confirmPressing(g(), o), kMostCopies);
    saveCurrentGame(g(), 1, "Pressing");
    ASSERT_NO_THROW(loadSavedGame(g(), 1));
    EXPECT_EQ(disc(discId).pressQuantity[0], kMostCopies);

    constexpr Long kLongMax = std::numeric_limits<Long>::max();
    o.quantities = {kMostCopies, 0, 0, 0, 0};
    chooseQuantity(o, 1, "9,999,999,999");  // more digits than a Long holds
    EXPECT_EQ(o.quantities[1], kMostCopies);
    o.quantities[2] = 20000000;
    for (int click = 0; click < 5000; ++click) stepQuantity(o, 2, true);
    EXPECT_EQ(o.quantities[2], kLongMax - 2 * kMostCopies);
    chooseQuantity(o, 3, kQuantityLadder.back());
    EXPECT_EQ(o.quantities[3], 0) << "nothing is left of the total";
    EXPECT_EQ(confirmPressing(g(), o), kLongMax);
}

TEST_F(DiscOrdersTest, DistributorRowsKeepAChosenFirmAndConfirmCharges) {
    const Integer firm = addBusiness(kDistributionFirm, 60, 0, true, "Coastline Freight");
    const Integer chosen = addBusiness(kDistributionFirm, 60, 0, true, "Inland Carriers");
    const Date release = day(7);
    DiscRecord d = disc(discId);
    for (Date& r : d.releaseDates) r = release;
    d.stock = {1000, 1000, 1000, 1000, 1000};
    save(d);
    g().buf.disc = d;
    g().buf.schedule.date = today;
    DistributorForm f = loadDistributorForm(g());
    ASSERT_EQ(f.rows.size(), 5u);
    EXPECT_EQ(f.rows[4].caption, "Rest Of The World : ");
    for (const DistributorRow& r : f.rows) EXPECT_TRUE(r.firm == firm || r.firm == chosen);

    d.releaseDates[2] = day(14);
    d.releaseDates[1] = d.releaseDates[3] = d.releaseDates[4] = notSetDate();
    d.distributorIds[0] = chosen;  // changed through the chooser
    save(d);
    g().buf.disc = d;
    f = loadDistributorForm(g());
    ASSERT_EQ(f.rows.size(), 1u);
    EXPECT_EQ(f.rows[0].caption, "UK : ");
    EXPECT_EQ(f.rows[0].firm, chosen);
    EXPECT_EQ(f.rows[0].firmName, "Inland Carriers");

    // The day after the notice the UK's firm is kept and charged.
    g().gameDate = day(1);
    g().buf.band = band(bandId);
    confirmDistributors(g(), f);
    EXPECT_EQ(disc(discId).distributorIds, (std::array<Integer, 5>{chosen, 0, 0, 0, 0}));
    EXPECT_NE(ledger(player, kLedgerOtherExpense), Currency{}) << "the distribution is paid";
}

}  // namespace
}  // namespace vm
