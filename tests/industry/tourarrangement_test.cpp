// The automatic tour arranger: areas, the venue window, the gig run, support
// acts and invitations, and the retirement check.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/schedule.h"
#include "game/confirm.h"
#include "game/datechooser.h"
#include "game/driver.h"
#include "game/handlers.h"
#include "industry/tourarrangement.h"
#include "live/gigday.h"
#include "live/live_world.h"
#include "live/tourplanning.h"
#include "recordstore/dates.h"
#include "recordstore/lists.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/saveload.h"

using namespace vm;
using namespace vm::livetest;

namespace {

class TourArranger : public LiveWorld {
protected:
    // The crowd the band buffer's band is expected to draw at popularity p.
    Long expectedAt(Byte p) {
        const Integer w = toInteger(static_cast<double>(bandRegionScore(g())) / 7.0);
        return toLong(0.66 * static_cast<double>(attendanceEstimate(p, w, 1)));
    }
    // `n` venues in the city, each of `capacity` places and `status`.
    std::vector<Integer> venues(int n, Integer cityId, Long capacity, Byte status = 0) {
        std::vector<Integer> out;
        for (int i = 0; i < n; ++i) {
            VenueRecord v;
            v.name = "Stage " + std::to_string(i + 1);
            v.capacity = capacity;
            v.cityId = cityId;
            v.status = status;
            out.push_back(static_cast<Integer>(append(v)));
        }
        return out;
    }
    std::vector<GigRecord> gigsOf(const TourRecord& t) {
        std::vector<GigRecord> out;
        for (int i = 0; i < t.gigCount; ++i) out.push_back(get<GigRecord>(t.gigIds[static_cast<std::size_t>(i)]));
        return out;
    }
    Byte countryOfVenue(Integer venueId) {
        return get<CityRecord>(get<VenueRecord>(venueId).cityId).countryId;
    }
    std::vector<ScheduleEntry> entriesOn(Date day, Byte type) {
        std::vector<ScheduleEntry> out;
        readDaySchedule(g(), day);
        for (int i = 0; i < dayEntryCount(g().buf.daySchedule); ++i) {
            const auto e = get<ScheduleEntry>(g().buf.daySchedule.entryIds[static_cast<std::size_t>(i)]);
            if (e.entryType == type) out.push_back(e);
        }
        return out;
    }
};

TEST_F(TourArranger, TheAreasFollowTheStrongestMarket) {
    struct Case {
        const char* what;
        std::array<Byte, 5> reputation;  // UK, North America, Europe, Oceania, Other
        TourAreas areas;
    };
    const std::vector<Case> cases = {
        {"a weak band of the Other Territories tours nowhere", {10, 10, 10, 10, 40}, {false, false, false, false}},
        {"a weak band of North America tours there", {10, 50, 10, 10, 10}, {false, true, false, false}},
        {"a weak band of Europe tours Europe", {10, 10, 30, 10, 10}, {true, false, false, false}},
        {"a weak band of Oceania tours there", {10, 10, 10, 45, 10}, {false, false, true, false}},
        {"80 UK, 45 North America, 0 Oceania: Europe, North America, global", {80, 45, 0, 0, 0}, {true, true, false, true}},
        {"strong only in the UK stays in Europe", {80, 30, 0, 0, 0}, {true, false, false, false}},
        {"Europe above 70 counts on its own", {20, 0, 75, 0, 0}, {true, false, false, false}},
    };
    const Integer band = act("Glass Orchard", 4, rivalLabel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        edit(band, [&](BandRecord& b) { b.reputation = c.reputation; });
        g().buf.band = get<BandRecord>(band);
        TourAreas areas{};
        chooseTourArea(g(), areas);
        EXPECT_EQ(areas, c.areas);
    }
}

TEST_F(TourArranger, TheCapacityWindow) {
    struct Case {
        Long capacity, expected;
        bool fits;
    };
    for (const Case& c : {Case{30000, 20000, true}, Case{26000, 40000, true}, Case{10000, 12000, false},
                          Case{40000, 20000, false}, Case{12000, 12000, true}, Case{23999, 12000, true},
                          Case{24000, 12000, false}, Case{25000, 40000, true}, Case{24999, 40000, false}}) {
        SCOPED_TRACE(std::to_string(c.capacity) + " for " + std::to_string(c.expected));
        EXPECT_EQ(tourVenueCapacityFits(c.capacity, c.expected), c.fits);
    }
}

// A band of 50 everywhere: the national figure (UK) and Europe's area
// popularity are both 50. A national tour needs more than the status, any
// other tour the status itself.
TEST_F(TourArranger, AVenueAtTheBandsFigureSuitsOnlyAnAreaTour) {
    const Integer band = act("Glass Orchard", 4, player, 50);
    const Long e = expectedAt(50);
    const Integer atFigure = venues(1, 1, e, 50)[0];
    const Integer below = venues(1, 1, e, 49)[0];
    const Integer french = venues(1, paris, e, 0)[0];
    struct Case {
        const char* what;
        Integer country;
        const char* region;
        std::vector<Integer> listed;
    };
    for (const Case& c : {Case{"national, England", 1, "", {below}},
                          Case{"continental, Europe", 0, "E", {atFigure, below, french}},
                          Case{"global", 0, "X", {atFigure, below, french}},
                          Case{"continental, North America", 0, "N", {}}}) {
        SCOPED_TRACE(c.what);
        tour(band, c.country, c.region);
        TourAreas areas{};
        std::vector<Integer> listed;
        for (const TourCandidate& t : listTourVenues(g(), 2, areas)) listed.push_back(t.venueId);
        EXPECT_EQ(listed, c.listed);
    }
}

// Mode 3 (a new game) for a band of 50 in every market: Europe only.
TEST_F(TourArranger, SixVenuesMakeATourAndFiveDoNot) {
    const Integer band = act("Glass Orchard", 4, rivalLabel(), 50);
    const Long e = expectedAt(50);
    venues(3, 1, e);
    venues(2, paris, e + 10);
    const std::int32_t tours = nextRecord(g(), kTourFile);
    g().buf.band = get<BandRecord>(band);
    EXPECT_EQ(arrangeTour(g(), 3), TourOutcome::TooFewVenues);
    EXPECT_EQ(nextRecord(g(), kTourFile), tours);
    EXPECT_EQ(nextRecord(g(), kGigFile), 1);

    venues(1, glasgow, e + 20);
    g().buf.band = get<BandRecord>(band);
    ASSERT_EQ(arrangeTour(g(), 3), TourOutcome::Arranged);
    const TourRecord t = get<TourRecord>(tours);
    EXPECT_EQ(t.headlineBandId, band);
    EXPECT_EQ(t.region.str(), "E");
    EXPECT_EQ(t.countryId, 0);
    EXPECT_EQ(t.hospitality, 2);  // fame 50
    EXPECT_EQ(t.accommodation, 2);
    EXPECT_EQ(t.content, 0);  // a show value of 20
    EXPECT_EQ(t.productId, 0);
    EXPECT_EQ(t.actCount, 0);
    EXPECT_GE(t.gigCount, 6);
    EXPECT_LE(t.gigCount, 12);
    const auto gigs = gigsOf(t);
    // The largest venue first, a week from today.
    EXPECT_EQ(countryOfVenue(gigs[0].venueId), scotland);
    EXPECT_EQ(dateOnly(gigs[0].date), addDays(dateOnly(g().gameDate), 7));
    EXPECT_EQ(g().buf.band.id, band);
    EXPECT_EQ(g().buf.tour.id, t.id);
}

// Mode 1, a rival's release: the tour is made with its support acts on the bill.
TEST_F(TourArranger, ARivalsTourTakesItsSupportActs) {
    const Integer rival = rivalLabel();
    const Integer head = act("Mira Solenne", 1, rival, 50);
    const Integer support = act("Pale Harbour", 3, 0, 30);
    g().buf.band = get<BandRecord>(head);
    venues(6, 1, expectedAt(50));
    ASSERT_EQ(arrangeTour(g(), 1), TourOutcome::Arranged);
    const TourRecord t = g().buf.tour;
    EXPECT_EQ(get<TourRecord>(t.id).actCount, 1);
    EXPECT_EQ(dateOnly(get<GigRecord>(t.gigIds[0]).date), addDays(dateOnly(g().gameDate), 42));
    for (const GigRecord& gig : gigsOf(t)) {
        EXPECT_EQ(gig.bandIds[0], head);
        EXPECT_EQ(gig.bandIds[1], support);
    }
    EXPECT_EQ(g().buf.band.id, head);
}

TEST_F(TourArranger, StaysInACityThenACountryAndMovesOnAfterSevenGigs) {
    const Integer band = act("Glass Orchard", 4, player, 50);
    const auto london = venues(5, 1, 5000);
    const auto leedsVenues = venues(5, leeds, 5000);
    const auto parisVenues = venues(3, paris, 5000);
    std::vector<TourCandidate> candidates;
    // London and Paris alternate in the list: the tour still keeps to its city.
    for (Integer v : {london[0], parisVenues[0], london[1], parisVenues[1], leedsVenues[0], london[2], leedsVenues[1],
                      parisVenues[2], london[3], leedsVenues[2], london[4], leedsVenues[3], leedsVenues[4]}) {
        const VenueRecord r = get<VenueRecord>(v);
        candidates.push_back({v, r.capacity, r.cityId, countryOfVenue(v), false});
    }
    for (int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        g().rng.seed(static_cast<unsigned>(seed));
        for (TourCandidate& c : candidates) c.used = false;
        tour(band, 0, "E");
        bookTourGigs(g(), candidates, 2);
        const auto gigs = gigsOf(g().buf.tour);
        // The stays in order: venue and nights.
        std::vector<std::pair<Integer, int>> stays;
        for (std::size_t i = 0; i < gigs.size(); ++i) {
            if (!stays.empty() && stays.back().first == gigs[i].venueId) {
                // A second night at a venue is the next day.
                EXPECT_EQ(daysBetween(gigs[i - 1].date, gigs[i].date), 1);
                ++stays.back().second;
                EXPECT_LE(stays.back().second, 2);
            } else {
                stays.push_back({gigs[i].venueId, 1});
            }
        }
        auto cityOf = [&](Integer venue) { return get<VenueRecord>(venue).cityId; };
        std::size_t s = 0;
        int english = 0;
        int londonLeft = 5;
        for (; s < stays.size() && cityOf(stays[s].first) != paris; ++s) {
            // London's venues come before Leeds's.
            if (cityOf(stays[s].first) == 1) --londonLeft;
            else EXPECT_EQ(londonLeft, 0);
            english += stays[s].second;
        }
        // England gets more than six gigs, and the tour moves on after the seventh or eighth.
        EXPECT_TRUE(english == 7 || english == 8) << english;
        ASSERT_EQ(stays.size(), s + 4);
        for (std::size_t k = s; k < s + 3; ++k) EXPECT_EQ(cityOf(stays[k].first), paris);
        // Back to England once from France, which is full already: the tour ends.
        EXPECT_EQ(countryOfVenue(stays[s + 3].first), 1);
        cancelTour(g());
    }
}

TEST_F(TourArranger, ThePlayersAutoTourWaitsAWeekAfterTheBandsLatestGig) {
    const Integer band = act("Glass Orchard", 4, player, 50);
    const Long e = expectedAt(50);
    venues(6, 1, e);
    struct Case {
        int lastGig;    // days from today of the band's latest gig; 0 for none
        int firstGig;   // of the arranged tour
    };
    for (const Case& c : {Case{0, 42}, Case{30, 42}, Case{40, 47}}) {
        SCOPED_TRACE(c.lastGig);
        if (c.lastGig > 0) {
            tour(band);
            book(londonClub, c.lastGig);
        }
        tour(band, 0, "E");
        ASSERT_EQ(arrangeTour(g(), 2), TourOutcome::Arranged);
        EXPECT_EQ(dateOnly(get<GigRecord>(g().buf.tour.gigIds[0]).date), addDays(dateOnly(g().gameDate), c.firstGig));
        cancelTour(g());
    }
}

// The player's Auto tour plans no gig past the last day the schedule plans:
// after a gig three weeks before it the tour is cut short there; after a gig
// on the date chooser's last day it books nothing and the assistant says
// why. Every gig booked is filed, the game saves and loads, and the gig on
// the last day is played.
TEST_F(TourArranger, ThePlayersAutoTourBooksNothingPastTheLastPlannedDay) {
    const Integer early = act("Glass Orchard", 4, player, 50);
    venues(6, 1, expectedAt(50));
    const TourAreaChoice europe{1, "E", "England"};
    tour(early);
    const Date last = dateSerial(2004 + kScheduleYearsAhead, 12, 31);
    book(londonClub, daysBetween(g().gameDate, last) - 21);
    g().store.read(kBandFile, early, g().buf.band);
    TourAutoResult r = arrangeTourAuto(g(), europe);
    EXPECT_EQ(r.next.screen, ScreenId::frmConfirm) << r.message;
    const auto shortened = gigsOf(g().buf.tour);
    EXPECT_GE(shortened.size(), 1u);
    EXPECT_LT(shortened.size(), 12u);
    for (const GigRecord& gig : shortened) {
        EXPECT_FALSE(last < dateOnly(gig.date)) << shortDate(gig.date);
        EXPECT_EQ(entriesOn(gig.date, kGigDay).size(), 1u) << shortDate(gig.date);
    }

    // A gig booked by hand on the last day the date chooser offers.
    const Integer band = act("Tin Kestrel", 4, player, 50);
    tour(band);
    g().store.read(kVenueFile, londonHall, g().buf.venue);
    DateChooser c;
    c.criteria = kChooseGigDate;
    setUpDateChooser(g(), c);
    for (int click = 0; click < 400; ++click) moveShownMonth(g(), c, 12);
    int lastShown = -1;
    for (int i = 0; i < 31; ++i)
        if (c.underlined[static_cast<std::size_t>(i)]) lastShown = i;
    ASSERT_GE(lastShown, 0);
    const DayChoice chosen = chooseDay(g(), c, lastShown);
    ASSERT_TRUE(chosen.accepted) << chosen.notice;
    EXPECT_EQ(chosen.confirm.datDate, last);
    ConfirmParams p = chosen.confirm;
    const ConfirmResult booked = confirmAccept(g(), p);
    ASSERT_EQ(booked.next.screen, ScreenId::frmVenueBrowse) << booked.notice;
    const Long gigNo = g().buf.gig.id;
    ASSERT_EQ(entriesOn(last, kGigDay).size(), 1u);

    g().store.read(kBandFile, band, g().buf.band);
    const std::int32_t tours = nextRecord(g(), kTourFile);
    r = arrangeTourAuto(g(), europe);
    EXPECT_NE(r.next.screen, ScreenId::frmConfirm);
    EXPECT_TRUE(r.enableSidebar);
    EXPECT_NE(r.message.find("has been unable to book a tour for Tin Kestrel: nothing can be booked after 31 December "
                             "2014."),
              std::string::npos)
        << r.message;
    const TourRecord refused = get<TourRecord>(tours);
    EXPECT_EQ(refused.gigCount, 0);
    EXPECT_EQ(refused.headlineBandId, 0);

    saveCurrentGame(g(), 2, "Far ahead");
    ASSERT_NO_THROW(loadSavedGame(g(), 2));
    g().gameDate = last;  // the turn that ends the day runs its schedule
    runDays(g(), 1);
    EXPECT_GT(get<GigRecord>(gigNo).attendance, 0);
}

// Every mode books the headliner only on days it has nothing else on: not on
// its own engagements (a recording session), nor on a day it stands on
// another bill (a festival); the gig moves to the next free day.
TEST_F(TourArranger, EveryModeKeepsOffTheHeadlinersEngagements) {
    const Integer band = act("Glass Orchard", 4, player, 50);
    venues(6, 1, expectedAt(50));
    const Date today = dateOnly(g().gameDate);
    FestivalRecord f;
    f.name = "Meadowlight";
    f.festivalValue = 3;
    f.gigCount = 3;
    const Integer festival = static_cast<Integer>(append(f));
    struct Case {
        Byte mode;
        int start;  // the first gig's day, from today
    };
    for (const Case& c : {Case{2, 42}, Case{1, 42}, Case{3, 7}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        std::vector<Long> engagements;
        for (int day : {c.start, c.start + 1}) {
            ScheduleEntry e;
            e.entryType = 7;
            e.bandId = band;
            e.date = addDays(today, day);
            ASSERT_TRUE(addScheduleEntry(g(), e));
            engagements.push_back(e.ownId);
        }
        // A festival edition with the band on its bill on three days.
        TourRecord fest;
        fest.festivalId = festival;
        fest.gigCount = 3;
        fest.id = static_cast<Integer>(append(fest));
        for (int k = 0; k < 3; ++k) {
            GigRecord gig;
            gig.tourId = fest.id;
            gig.venueId = torontoHall;
            // Its headliner, which the player's wait after the band's latest gig does not count.
            gig.bandIds[0] = band;
            gig.bandIds[1] = act("Amber Vale", 2, 0, 60);
            gig.date = addDays(today, c.start + 4 + k);
            fest.gigIds[static_cast<std::size_t>(k)] = append(gig);
            ScheduleEntry e;
            e.entryType = kGigDay;
            e.refId = fest.gigIds[static_cast<std::size_t>(k)];
            e.date = gig.date;
            ASSERT_TRUE(addScheduleEntry(g(), e));
            engagements.push_back(e.ownId);
        }
        fest.actCount = 1;
        g().store.write(kTourFile, fest.id, fest);

        if (c.mode == 2) tour(band, 0, "E");
        g().buf.band = get<BandRecord>(band);
        ASSERT_EQ(arrangeTour(g(), c.mode), TourOutcome::Arranged);
        const auto gigs = gigsOf(g().buf.tour);
        ASSERT_GE(gigs.size(), 6u);
        EXPECT_EQ(dateOnly(gigs[0].date), addDays(today, c.start + 2));
        for (const GigRecord& gig : gigs) {
            const int day = daysBetween(today, dateOnly(gig.date));
            EXPECT_TRUE(day < c.start + 4 || day > c.start + 6) << day;
        }
        cancelTour(g());
        // The engagements end too, for the next mode.
        for (Long n : engagements) {
            ScheduleEntry e = get<ScheduleEntry>(static_cast<std::int32_t>(n));
            e.entryType = 0;
            g().store.write(kScheduleFile, static_cast<std::int32_t>(n), e);
        }
    }
}

TEST_F(TourArranger, AToursEndOnOrAfterTheRetirementCancelsIt) {
    const Integer band = act("Glass Orchard", 4, rivalLabel(), 50);
    venues(6, 1, expectedAt(50));
    edit(band, [&](BandRecord& b) { b.retirementDate = addDays(dateOnly(g().gameDate), 9); });
    const std::int32_t tourNo = nextRecord(g(), kTourFile);
    g().buf.band = get<BandRecord>(band);
    EXPECT_EQ(arrangeTour(g(), 3), TourOutcome::Retirement);
    const TourRecord t = get<TourRecord>(tourNo);
    EXPECT_EQ(t.headlineBandId, 0);
    ASSERT_GT(t.gigCount, 0);
    for (const GigRecord& gig : gigsOf(t)) EXPECT_TRUE(entriesOn(gig.date, kGigDay).empty());

    // The player's Auto tour: the same, with the tour the screen made.
    tour(band, 0, "E");
    EXPECT_EQ(arrangeTour(g(), 2), TourOutcome::Retirement);
    EXPECT_EQ(get<TourRecord>(g().buf.tour.id).headlineBandId, 0);
}

// A rival's tour: who supports it, in what order, and the player's band
// asked rather than placed, the question coming in the next turn.
TEST_F(TourArranger, SupportActsByScoreInBandOrderAndThePlayersBandInvited) {
    const Integer rival = rivalLabel();
    const Integer other = rivalLabel("Copperline");
    const Integer head = act("Mira Solenne", 1, rival, 60);  // sum 300
    const Integer invited = act("Glass Orchard", 4, player, 20);    // 2 x 100 <= 300: score 100
    const Integer unsigned1 = act("Pale Harbour", 3, 0, 40);        // 200: score 100
    const Integer ownLabel = act("Tin Lanterns", 3, rival, 10);     // 50: score 2 x 50 = 100
    const Integer otherBand = act("Velvet Static", 3, other, 30);   // 2 x 150 <= 300: score 150
    const Integer tooBig = act("Night Ferry", 3, other, 31);        // 2 x 155 > 300
    const Integer busy = act("Quiet Engines", 3, 0, 50);            // 250: score 125, but busy
    const Integer elsewhere = act("Hollow Oaks", 3, 0, 40, hush);   // another style
    const Integer retired = act("Old Wires", 3, 0, 40);
    edit(retired, [](BandRecord& b) { b.retired = true; });
    (void)tooBig;
    (void)elsewhere;

    tour(head, 0, "E");
    book(londonHall, 20);
    book(parisHall, 24, 3);
    ScheduleEntry e;
    e.entryType = 7;
    e.bandId = busy;
    e.date = addDays(dateOnly(g().gameDate), 22);
    ASSERT_TRUE(addScheduleEntry(g(), e));

    g().buf.band = get<BandRecord>(head);
    g().runningDaySchedule = true;
    const Byte placed = findSupportActs(g());
    g().runningDaySchedule = false;
    EXPECT_EQ(placed, 2);
    EXPECT_EQ(g().buf.band.id, head);
    for (const GigRecord& gig : gigsOf(g().buf.tour)) {
        EXPECT_EQ(gig.bandIds[0], head);
        EXPECT_EQ(gig.bandIds[1], otherBand);
        EXPECT_EQ(gig.bandIds[2], unsigned1);
        EXPECT_EQ(gig.bandIds[3], 0);
    }
    (void)ownLabel;

    // One question, filed for tomorrow, naming the tour's first gig.
    const Date tomorrow = addDays(dateOnly(g().gameDate), 1);
    EXPECT_TRUE(entriesOn(dateOnly(g().gameDate), kTourSupportInvitation).empty());
    const auto asked = entriesOn(tomorrow, kTourSupportInvitation);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].bandId, invited);
    EXPECT_EQ(asked[0].labelId, player);
    EXPECT_EQ(asked[0].refId, g().buf.tour.gigIds[0]);

    g().gameDate = tomorrow;
    const std::int32_t before = nextRecord(g(), kNewsFile);
    checkDaysSchedule(g());
    ASSERT_EQ(nextRecord(g(), kNewsFile), before + 1);
    EXPECT_EQ(get<NewsItem>(before).headline.str(), "Glass Orchard invited to tour with Mira Solenne");
    EXPECT_EQ(get<NewsItem>(before).category, kNewsQuestion);
}

// The busy set of a day answers as the one-band test does.
TEST_F(TourArranger, BusyBandsOfADayAgreeWithTheBandTest) {
    const Integer head = act("Mira Solenne", 1, rivalLabel(), 60);
    const Integer support = act("Pale Harbour", 3, 0, 40);
    const Integer recording = act("Tin Lanterns", 3, 0, 40);
    const Integer idle = act("Velvet Static", 3, 0, 40);
    tour(head, 0, "E");
    book(londonHall, 20);
    book(parisHall, 23, 3);
    addSupport({support});
    ScheduleEntry e;
    e.entryType = 7;
    e.bandId = recording;
    e.date = addDays(dateOnly(g().gameDate), 21);
    ASSERT_TRUE(addScheduleEntry(g(), e));
    for (int day = 19; day <= 24; ++day) {
        const Date d = addDays(dateOnly(g().gameDate), day);
        std::vector<Integer> busy;
        addBandsBusyOn(g(), d, busy);
        for (Integer b : {head, support, recording, idle}) {
            g().buf.band = get<BandRecord>(b);
            const bool one = bandEntryOn(g(), 1, d) != 0;
            EXPECT_EQ(std::find(busy.begin(), busy.end(), b) != busy.end(), one) << "day " << day << " band " << b;
        }
    }
}

// A band of 80 in the UK and 45 in North America tours the whole world: its
// tour's region is "X" and every continent's venues are weighed, each against
// the crowd of its own market. A weak band of the Other Territories gets no
// tour at all.
TEST_F(TourArranger, AGlobalTourWeighsEveryContinentAndAWeakOtherBandGetsNone) {
    const Integer japan = country("Japan", "A");
    const Integer tokyo = city("Tokyo", japan);
    const Integer band = act("Mira Solenne", 1, rivalLabel(), 50);
    edit(band, [](BandRecord& b) { b.reputation = {80, 45, 0, 0, 30}; });
    g().buf.band = get<BandRecord>(band);
    const Long uk = expectedAt(80), europe = expectedAt(40), america = expectedAt(45), other = expectedAt(30);
    const Integer paris1 = venues(1, paris, europe)[0];
    const Integer toronto1 = venues(1, toronto, america)[0];
    const Integer tokyo1 = venues(1, tokyo, other)[0];
    const Integer tokyoTooSmall = venues(1, tokyo, other - 1)[0];
    venues(3, 1, uk);

    TourAreas areas{};
    chooseTourArea(g(), areas);
    ASSERT_EQ(areas, (TourAreas{true, true, false, true}));
    std::vector<Integer> listed;
    for (const TourCandidate& c : listTourVenues(g(), 3, areas)) listed.push_back(c.venueId);
    for (Integer v : {paris1, toronto1, tokyo1}) EXPECT_NE(std::find(listed.begin(), listed.end(), v), listed.end()) << v;
    EXPECT_EQ(std::find(listed.begin(), listed.end(), tokyoTooSmall), listed.end());

    const std::int32_t tourNo = nextRecord(g(), kTourFile);
    g().buf.band = get<BandRecord>(band);
    ASSERT_EQ(arrangeTour(g(), 3), TourOutcome::Arranged);
    EXPECT_EQ(get<TourRecord>(tourNo).region.str(), "X");

    // Strongest in the Other Territories at 50: no area, no tour, in modes 1 and 3.
    const Integer weak = act("Pale Harbour", 3, rivalLabel(), 50);
    edit(weak, [](BandRecord& b) { b.reputation = {10, 10, 10, 10, 50}; });
    for (Byte mode : {Byte{1}, Byte{3}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const std::int32_t tours = nextRecord(g(), kTourFile);
        const std::int32_t gigs = nextRecord(g(), kGigFile);
        g().buf.band = get<BandRecord>(weak);
        EXPECT_EQ(arrangeTour(g(), mode), TourOutcome::TooFewVenues);
        EXPECT_EQ(nextRecord(g(), kTourFile), tours);
        EXPECT_EQ(nextRecord(g(), kGigFile), gigs);
    }
}

}  // namespace
