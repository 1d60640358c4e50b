#include "game/datechooser.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/driver.h"
#include "live/tours.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

class DateChooserTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        BandRecord b;
        b.id = 1;
        b.name = "Copper Tide";
        b.retirementDate = notSetDate();
        g().store.write(kBandFile, 1, b);
        g().buf.band = b;
        VenueRecord v;
        v.id = 1;
        g().store.write(kVenueFile, 1, v);
        g().buf.venue = v;
    }
    std::vector<int> underlinedDays() const {
        std::vector<int> out;
        for (int i = 0; i < 31; ++i)
            if (c.underlined[static_cast<std::size_t>(i)]) out.push_back(i + 1);
        return out;
    }
    void firstGigTour() {
        TourRecord t;
        t.id = 1;
        t.headlineBandId = 1;
        g().store.write(kTourFile, 1, t);
        g().buf.tour = t;
    }
    DateChooser c;
};

TEST_F(DateChooserTest, AFirstGigOpensSixWeeksAheadButAnyFreeDayFromTodayIsAccepted) {
    firstGigTour();
    c.criteria = kChooseGigDate;
    setUpDateChooser(g(), c);
    EXPECT_EQ(c.shownMonth, dateSerial(2004, 9, 1));  // 5 August + 6 weeks = 16 September
    EXPECT_EQ(underlinedDays().front(), 16);
    EXPECT_EQ(underlinedDays().back(), 30);
    EXPECT_EQ(c.calendar.month, "September");

    DayChoice d = chooseDay(g(), c, 2);  // 3 September: not underlined, yet free
    ASSERT_TRUE(d.accepted);
    EXPECT_EQ(d.next.screen, ScreenId::frmConfirm);
    EXPECT_EQ(d.confirm.criteria, kConfirmGigDate);
    EXPECT_EQ(d.confirm.datDate, dateSerial(2004, 9, 3));

    // Back in August: the days already gone are refused, with a reason.
    moveShownMonth(g(), c, -1);
    d = chooseDay(g(), c, 2);
    EXPECT_FALSE(d.accepted);
    EXPECT_FALSE(d.notice.empty());
    EXPECT_TRUE(chooseDay(g(), c, 5).accepted);  // 6 August
}

TEST_F(DateChooserTest, TheNextGigOfATourFollowsTheTravelDays) {
    // The latest gig is in another city of the same country: two travel days.
    CountryRecord country;
    country.id = 1;
    g().store.write(kCountryFile, 1, country);
    for (Integer id : {1, 2}) {
        CityRecord city;
        city.id = static_cast<Byte>(id);
        city.countryId = 1;
        g().store.write(kCityFile, id, city);
        VenueRecord v;
        v.id = id;
        v.cityId = id;
        g().store.write(kVenueFile, id, v);
    }
    g().store.read(kVenueFile, 2, g().buf.venue);
    GigRecord last;
    last.id = 1;
    last.tourId = 1;
    last.venueId = 1;
    last.date = dateSerial(2005, 3, 29);
    g().store.write(kGigFile, 1, last);
    g().buf.gig = last;
    TourRecord t;
    t.id = 1;
    t.headlineBandId = 1;
    t.gigCount = 1;
    t.gigIds[0] = 1;
    g().store.write(kTourFile, 1, t);
    g().buf.tour = t;
    c.criteria = kChooseGigDate;
    setUpDateChooser(g(), c);
    EXPECT_EQ(c.shownMonth, dateSerial(2005, 3, 1));
    EXPECT_EQ(c.travelCount, 2);
    EXPECT_EQ(underlinedDays(), std::vector<int>{31});
    EXPECT_FALSE(chooseDay(g(), c, 10).accepted);  // 11 March is free but does not suit
    moveShownMonth(g(), c, 1);
    EXPECT_EQ(underlinedDays(), (std::vector<int>{1, 2, 3, 4}));
    DayChoice d = chooseDay(g(), c, 0);
    ASSERT_TRUE(d.accepted);
    EXPECT_EQ(d.confirm.gap, 2);
    EXPECT_EQ(g().buf.venue.id, 2);  // the venue being booked is handed on
}

TEST_F(DateChooserTest, TravelDaysGrowWithTheDistance) {
    // Cities 1 and 2 in country 1 (Europe), 3 in country 2 (Europe), 4 in country 3 (Asia).
    const char* continents[] = {"E", "E", "A"};
    for (Byte id = 1; id <= 3; ++id) {
        CountryRecord country;
        country.id = id;
        country.continent = continents[id - 1];
        g().store.write(kCountryFile, id, country);
    }
    const Byte countryOf[] = {1, 1, 2, 3};
    for (Integer id = 1; id <= 4; ++id) {
        CityRecord city;
        city.id = static_cast<Byte>(id);
        city.countryId = countryOf[id - 1];
        g().store.write(kCityFile, id, city);
        VenueRecord v;
        v.id = id;
        v.cityId = id;
        g().store.write(kVenueFile, id, v);
    }
    VenueRecord sameCity;
    sameCity.id = 5;
    sameCity.cityId = 1;
    g().store.write(kVenueFile, 5, sameCity);
    g().buf.gig.venueId = 1;
    const std::pair<Integer, Byte> cases[] = {{5, 1}, {2, 2}, {3, 3}, {4, 5}};
    for (auto [venue, days] : cases) {
        g().store.read(kVenueFile, venue, g().buf.venue);
        EXPECT_EQ(travelDays(g()), days) << venue;
        EXPECT_EQ(g().buf.venue.id, venue);
    }
}

TEST_F(DateChooserTest, ATourBillHoldsItsHeadlinerAndItsSupportActsOnly) {
    GigRecord gig;
    gig.id = 1;
    gig.tourId = 1;
    gig.bandIds[0] = 1;
    gig.bandIds[1] = 2;
    gig.bandIds[2] = 3;  // past the act count
    g().store.write(kGigFile, 1, gig);
    TourRecord t;
    t.id = 1;
    t.headlineBandId = 1;
    t.actCount = 1;
    t.gigCount = 1;
    t.gigIds[0] = 1;
    g().buf.tour = t;
    for (auto [band, on] : {std::pair{1, true}, {2, true}, {3, false}, {4, false}}) {
        g().buf.band.id = static_cast<Integer>(band);
        EXPECT_EQ(isBandOnTourBill(g()), on) << band;
    }
}

TEST_F(DateChooserTest, NothingOnOrAfterTheBandsRetirement) {
    firstGigTour();
    g().buf.band.retirementDate = dateSerial(2004, 9, 20);
    c.criteria = kChooseGigDate;
    setUpDateChooser(g(), c);
    EXPECT_EQ(underlinedDays().back(), 19);
    EXPECT_FALSE(chooseDay(g(), c, 19).accepted);  // the 20th
    EXPECT_FALSE(chooseDay(g(), c, 25).accepted);
    EXPECT_TRUE(chooseDay(g(), c, 18).accepted);
}

// A day the band is busy is never underlined, in either mode, and a click on
// it is refused with the reason, as is a click on a free day that does not suit.
TEST_F(DateChooserTest, ABusyDayIsNeitherOfferedNorAccepted) {
    ScheduleEntry rest;
    rest.entryType = 11;  // a rest day
    rest.date = dateSerial(2004, 9, 19);
    rest.bandId = 1;
    ASSERT_TRUE(addScheduleEntry(g(), rest));

    MediaRecord daily;
    daily.id = 1;
    daily.frequency = 0;  // every day
    g().store.write(kMediaFile, 1, daily);
    g().buf.media = daily;
    c.criteria = kChoosePromotionDate;
    setUpDateChooser(g(), c);
    ASSERT_EQ(c.shownMonth, dateSerial(2004, 9, 1));
    ASSERT_NE(c.calendar.rows[18].event, "None");
    EXPECT_FALSE(c.underlined[18]);
    EXPECT_TRUE(c.underlined[17]);
    const std::string underlinedOnly = "Underlined days suit the booking. Click one to choose it.";
    EXPECT_EQ(dateChooserHint(c), underlinedOnly);
    DayChoice d = chooseDay(g(), c, 18);
    EXPECT_FALSE(d.accepted);
    EXPECT_NE(d.notice.find("busy"), std::string::npos) << d.notice;
    EXPECT_NE(d.notice.find("Please choose an underlined day."), std::string::npos) << d.notice;
    EXPECT_TRUE(chooseDay(g(), c, 17).accepted);

    // A first gig takes any free day: neither the line under the calendar nor
    // a refusal asks for an underlined one.
    firstGigTour();
    g().store.read(kBandFile, 1, g().buf.band);
    c = DateChooser{};
    c.criteria = kChooseGigDate;
    setUpDateChooser(g(), c);
    EXPECT_FALSE(c.underlined[18]);
    EXPECT_TRUE(c.underlined[17]);
    EXPECT_NE(dateChooserHint(c).find("any free day"), std::string::npos) << dateChooserHint(c);
    d = chooseDay(g(), c, 18);
    EXPECT_FALSE(d.accepted);
    EXPECT_EQ(d.notice.find("underlined"), std::string::npos) << d.notice;
    EXPECT_NE(d.notice.find("Please choose a free day."), std::string::npos) << d.notice;

    // The next gig of a tour: a free day past the underlined ones says why it is refused.
    Byte travel = 0;
    g().store.read(kVenueFile, 1, g().buf.venue);
    ASSERT_TRUE(bookGig(g(), dateSerial(2004, 9, 10), travel));
    g().store.read(kTourFile, 1, g().buf.tour);
    c = DateChooser{};
    c.criteria = kChooseGigDate;
    setUpDateChooser(g(), c);
    EXPECT_EQ(dateChooserHint(c), underlinedOnly);
    ASSERT_FALSE(c.underlined[24]);
    d = chooseDay(g(), c, 24);
    EXPECT_FALSE(d.accepted);
    EXPECT_EQ(d.notice, "That day does not suit the booking. Please choose an underlined day.");
}

TEST_F(DateChooserTest, OutletEditionDays) {
    MediaRecord m;
    m.id = 1;
    g().store.write(kMediaFile, 1, m);
    struct Case {
        Byte frequency, day, month, weekdayMode;
        int monthsAhead;  // from September 2004
        std::vector<int> days;
    };
    std::vector<int> allOfSeptember;
    for (int d = 1; d <= 30; ++d) allOfSeptember.push_back(d);
    const std::vector<Case> cases{
        {0, 0, 0, 0, 0, allOfSeptember},
        {2, 2, 0, 6, 5, {5}},   // February 2005: the 2nd is a Wednesday, so Saturday the 5th
        {2, 2, 0, 6, 8, {7}},   // May 2005: the 2nd is a Monday
        {2, 1, 0, 1, 2, {1}},   // November 2004 begins on a Monday
        {2, 1, 0, 1, 0, {6}},   // September 2004 begins on a Wednesday: the next Monday
        {3, 15, 11, 0, 2, {15}},
        {3, 15, 11, 0, 3, {}},
        {7, 1, 0, 0, 0, {}},
    };
    for (const Case& k : cases) {
        m.frequency = k.frequency;
        m.editionDay = k.day;
        m.editionMonth = k.month;
        m.editionWeekday = k.weekdayMode;
        g().store.write(kMediaFile, 1, m);
        g().buf.media = m;
        c = DateChooser{};
        c.criteria = kChoosePromotionDate;
        setUpDateChooser(g(), c);
        if (k.monthsAhead) moveShownMonth(g(), c, k.monthsAhead);
        EXPECT_EQ(underlinedDays(), k.days) << int(k.frequency) << " " << k.monthsAhead;
    }
    // A weekly outlet published on Mondays and Fridays.
    m.frequency = 1;
    m.weekdays = {};
    m.weekdays[0] = true;
    m.weekdays[4] = true;
    g().store.write(kMediaFile, 1, m);
    g().buf.media = m;
    c = DateChooser{};
    c.criteria = kChoosePromotionDate;
    setUpDateChooser(g(), c);
    EXPECT_EQ(underlinedDays(), (std::vector<int>{3, 6, 10, 13, 17, 20, 24, 27}));
    DayChoice d = chooseDay(g(), c, 5);
    ASSERT_TRUE(d.accepted);
    EXPECT_EQ(d.confirm.criteria, kConfirmPromotion);
    EXPECT_FALSE(chooseDay(g(), c, 6).accepted);
}

// Browsing ahead stops at the month of the last day the schedule plans, 31
// December ten years on; there the arrows on do nothing and the chooser says
// why. No day past it is offered or taken, whatever the booking.
TEST_F(DateChooserTest, NoBookingPastTheLastPlannedDay) {
    MediaRecord daily;
    daily.id = 1;
    daily.frequency = 0;  // every day
    g().store.write(kMediaFile, 1, daily);
    firstGigTour();
    const std::string why = "Nothing can be booked after 31 December 2014, so the calendar goes no further ahead.";
    for (Byte criteria : {kChooseGigDate, kChoosePromotionDate}) {
        SCOPED_TRACE(int(criteria));
        g().buf.media = daily;
        c = DateChooser{};
        c.criteria = criteria;
        setUpDateChooser(g(), c);
        EXPECT_TRUE(canMoveShownMonth(c, 1));
        EXPECT_EQ(dateChooserLimitNote(c), "");
        // A year on from a month in the last year stops at its December.
        for (int click = 0; click < 9; ++click) moveShownMonth(g(), c, 12);
        moveShownMonth(g(), c, 6);  // from September
        EXPECT_EQ(c.shownMonth, dateSerial(2014, 3, 1));
        EXPECT_TRUE(canMoveShownMonth(c, 12));
        moveShownMonth(g(), c, 12);
        EXPECT_EQ(c.shownMonth, dateSerial(2014, 12, 1));
        for (int months : {1, 12}) {
            EXPECT_FALSE(canMoveShownMonth(c, months)) << months;
            moveShownMonth(g(), c, months);
            EXPECT_EQ(c.shownMonth, dateSerial(2014, 12, 1));
        }
        EXPECT_EQ(dateChooserLimitNote(c), why);
        EXPECT_TRUE(canMoveShownMonth(c, -1));
        EXPECT_TRUE(c.underlined[30]);
        DayChoice d = chooseDay(g(), c, 30);
        ASSERT_TRUE(d.accepted) << d.notice;
        EXPECT_EQ(d.confirm.datDate, lastPlannedDay(g()));
        moveShownMonth(g(), c, -1);
        EXPECT_TRUE(canMoveShownMonth(c, 1));
        EXPECT_EQ(dateChooserLimitNote(c), "");

        // A chooser left on a later month takes nothing there.
        c.shownMonth = dateSerial(2015, 1, 1);
        updateSchedule(g(), c);
        EXPECT_EQ(underlinedDays(), std::vector<int>{});
        EXPECT_EQ(dateChooserLimitNote(c), why);
        d = chooseDay(g(), c, 0);
        EXPECT_FALSE(d.accepted);
        EXPECT_EQ(d.notice, "Nothing can be booked after 31 December 2014. Please choose an earlier day.");
    }
}

TEST_F(DateChooserTest, CancelGoesBackToTheDetailsScreen) {
    firstGigTour();
    c.criteria = kChooseGigDate;
    setUpDateChooser(g(), c);
    EXPECT_EQ(cancelDateChooser(g(), c).screen, ScreenId::frmVenueDetails);
    c.criteria = kChoosePromotionDate;
    EXPECT_EQ(cancelDateChooser(g(), c).screen, ScreenId::frmMediaDetails);
    c.criteria = 3;
    EXPECT_TRUE(cancelDateChooser(g(), c).reshow);
}

}  // namespace
}  // namespace vm
