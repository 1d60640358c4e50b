#include "engine/schedule.h"
#include "talent/calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <map>
#include <utility>

#include <sys/resource.h>

#include "engine/dispatch.h"
#include "game/driver.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

class ScheduleTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
    }

    ScheduleEntry entry(Byte type, Date date, Integer band = 0) {
        ScheduleEntry e;
        e.entryType = type;
        e.date = date;
        e.bandId = band;
        return e;
    }
    Long add(Byte type, Date date, Integer band = 0, Long refId = 0) {
        ScheduleEntry e = entry(type, date, band);
        e.refId = refId;
        EXPECT_TRUE(addScheduleEntry(g(), e));
        return e.ownId;
    }
    DaySchedule day(Date d) {
        readDaySchedule(g(), d);
        return g().buf.daySchedule;
    }
    // Tour 1 headlined by band 7 with actCount support acts, and its gig 1
    // whose bill lists `bill` from the first place.
    std::pair<TourRecord, GigRecord> writeTour(int actCount, std::initializer_list<Integer> bill) {
        TourRecord tour;
        tour.id = 1;
        tour.headlineBandId = 7;
        tour.actCount = static_cast<decltype(tour.actCount)>(actCount);
        g().store.write(kTourFile, 1, tour);
        GigRecord gig;
        gig.id = 1;
        gig.tourId = 1;
        std::copy(bill.begin(), bill.end(), gig.bandIds.begin());
        g().store.write(kGigFile, 1, gig);
        return {tour, gig};
    }
    // Festival 1 of three acts (bands 11, 12, 13; band 14 stands past its
    // size) on tour 2 and gig 2.
    void writeFestival() {
        FestivalRecord fest;
        fest.id = 1;
        fest.festivalValue = 3;
        g().store.write(kFestivalFile, 1, fest);
        TourRecord ftour;
        ftour.id = 2;
        ftour.festivalId = 1;
        g().store.write(kTourFile, 2, ftour);
        GigRecord fgig;
        fgig.id = 2;
        fgig.tourId = 2;
        fgig.bandIds = {11, 12, 13, 14};
        g().store.write(kGigFile, 2, fgig);
    }
    void setBand(Integer id) {
        g().buf.band = BandRecord{};
        g().buf.band.id = id;
    }
    fs::path yearFile(int y) { return dir.path() / "user" / (std::to_string(y) + ".wrk"); }

    const Date aug10 = dateSerial(2004, 8, 10);
};

TEST_F(ScheduleTest, EntriesAreListedOnTheirDayInTheOrderAdded) {
    const Long a = add(kScoutingReport, aug10);
    const Long b = add(kReleaseDay, aug10);
    const Long c = add(kReleaseDay, dateSerial(2004, 8, 11));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    const DaySchedule d = day(aug10);
    EXPECT_EQ(d.count, 2);
    EXPECT_EQ(d.entryIds[0], 1);
    EXPECT_EQ(d.entryIds[1], 2);
    EXPECT_EQ(d.entryIds[2], 0);
    ScheduleEntry back;
    g().store.read(kScheduleFile, 2, back);
    EXPECT_EQ(back.ownId, 2);
    EXPECT_EQ(back.entryType, kReleaseDay);
    EXPECT_EQ(day(dateSerial(2004, 8, 11)).count, 1);
}

// Filed together, entries are numbered in the order given and each day lists
// its own in that order, as filed one by one: days of a few years (put in
// place by counting) and days years apart (sorted) alike.
TEST_F(ScheduleTest, EntriesFiledTogetherAreNumberedAndListedAsOneByOne) {
    const Date days[] = {dateSerial(2005, 3, 1), aug10, dateSerial(2004, 12, 31), aug10, dateSerial(2005, 3, 1),
                         dateSerial(2004, 8, 4), dateSerial(2005, 1, 1), aug10};
    for (const Date far : {dateSerial(2006, 2, 2), dateSerial(2010, 2, 2)}) {
        SCOPED_TRACE(yearOf(far));
        const std::int32_t first = nextRecord(g(), kScheduleFile);
        std::vector<ScheduleEntry> batch;
        for (const Date d : days) batch.push_back(entry(kScoutingReport, d));
        batch.push_back(entry(kScoutingReport, far));
        ASSERT_EQ(addScheduleEntries(g(), batch), batch.size() - 1);  // not the day before the game
        std::map<double, std::vector<Long>> expected;
        Long next = first;
        for (const ScheduleEntry& e : batch) {
            if (e.date.serial < dateSerial(2004, 8, 5).serial) continue;
            EXPECT_EQ(e.ownId, next);
            expected[e.date.serial].push_back(next++);
        }
        for (const auto& [serial, ids] : expected) {
            const DaySchedule d = day(Date{serial});
            const std::size_t listed = static_cast<std::size_t>(d.count);
            ASSERT_GE(listed, ids.size());
            EXPECT_TRUE(std::equal(ids.begin(), ids.end(), d.entryIds.begin() + static_cast<long>(listed - ids.size())));
        }
    }
}

TEST_F(ScheduleTest, EntryBeforeTheStartOfTheGameIsDropped) {
    ScheduleEntry e = entry(kScoutingReport, dateSerial(2004, 8, 4));
    e.ownId = 77;
    EXPECT_FALSE(addScheduleEntry(g(), e));
    EXPECT_EQ(e.ownId, 77);
    EXPECT_EQ(nextRecord(g(), kScheduleFile), 1);
    EXPECT_EQ(day(dateSerial(2004, 8, 4)).count, 0);
    // The start day itself is accepted.
    EXPECT_EQ(add(kScoutingReport, dateSerial(2004, 8, 5)), 1);
}

TEST_F(ScheduleTest, YearFilesAreMadeInOrderUpToTheEntrysYear) {
    EXPECT_EQ(g().lastScheduleYear, 2004);
    EXPECT_EQ(fs::file_size(yearFile(2004)), 366u * 4004u);  // a leap year
    add(kScoutingReport, dateSerial(2007, 3, 1));
    EXPECT_EQ(g().lastScheduleYear, 2007);
    EXPECT_EQ(fs::file_size(yearFile(2005)), 365u * 4004u);
    EXPECT_TRUE(fs::exists(yearFile(2006)));
    EXPECT_EQ(day(dateSerial(2007, 3, 1)).count, 1);
    EXPECT_FALSE(fs::exists(yearFile(2008)));
    // Reading a year that has no file makes none.
    EXPECT_EQ(day(dateSerial(2009, 1, 1)).count, 0);
    EXPECT_FALSE(fs::exists(yearFile(2009)));
}

// Nothing the game plans lies more than kScheduleYearsAhead years on: an
// entry dated further (from damaged figures) makes no year files.
TEST_F(ScheduleTest, AnEntryFarBeyondTheGameDateIsRefusedAndMakesNoYearFile) {
    g().gameDate = aug10;
    ScheduleEntry far = entry(kScoutingReport, addDays(aug10, 30000));
    EXPECT_FALSE(addScheduleEntry(g(), far));
    EXPECT_FALSE(addScheduleEntryFromDate(g(), far));
    std::vector<ScheduleEntry> many{far};
    EXPECT_EQ(addScheduleEntries(g(), many), 0u);
    EXPECT_EQ(g().lastScheduleYear, 2004);
    EXPECT_FALSE(fs::exists(yearFile(2005)));
    EXPECT_EQ(nextRecord(g(), kScheduleFile), 1);
    // The last year it reaches is taken.
    EXPECT_EQ(lastPlannedDay(g()), dateSerial(2004 + kScheduleYearsAhead, 12, 31));
    EXPECT_EQ(add(kScoutingReport, dateSerial(2004 + kScheduleYearsAhead, 12, 31)), 1);
    EXPECT_EQ(g().lastScheduleYear, 2004 + kScheduleYearsAhead);
}

// Late in the game's span the schedule reaches no further than a save holds:
// an entry on 1 January 2300 would make a save its own load refuses.
TEST_F(ScheduleTest, NothingIsFiledPastTheLastDayASaveHolds) {
    g().gameDate = dateSerial(2295, 3, 1);
    g().lastScheduleYear = 2299;  // as if the years between were made
    EXPECT_EQ(lastPlannedDay(g()), dateSerial(2299, 12, 31));
    ScheduleEntry late = entry(kScoutingReport, dateSerial(2300, 1, 1));
    EXPECT_FALSE(addScheduleEntry(g(), late));
    EXPECT_EQ(late.ownId, 0);
    EXPECT_EQ(g().lastScheduleYear, 2299);
    EXPECT_FALSE(fs::exists(yearFile(2300)));
    EXPECT_NE(pastPlannedDaysRefusal(g(), "The gig").find("after Sunday 31 December 2299"), std::string::npos)
        << pastPlannedDaysRefusal(g(), "The gig");
}

TEST_F(ScheduleTest, MediaAppearanceKeepsItsRecordOtherTypesGetNewOnes) {
    ScheduleEntry m = entry(kMediaAppearance, aug10, 3);
    ASSERT_TRUE(addScheduleEntry(g(), m));
    m.date = dateSerial(2004, 8, 12);
    ASSERT_TRUE(addScheduleEntry(g(), m));
    EXPECT_EQ(m.ownId, 1);
    EXPECT_EQ(nextRecord(g(), kScheduleFile), 2);
    EXPECT_EQ(day(aug10).entryIds[0], 1);
    EXPECT_EQ(day(dateSerial(2004, 8, 12)).entryIds[0], 1);

    ScheduleEntry r = entry(kReleaseDay, aug10);
    ASSERT_TRUE(addScheduleEntry(g(), r));
    ASSERT_TRUE(addScheduleEntry(g(), r));
    EXPECT_EQ(r.ownId, 3);
    EXPECT_EQ(nextRecord(g(), kScheduleFile), 4);
}

TEST_F(ScheduleTest, AFullDayRefusesTheNextEntryAndLeavesOtherDaysAlone) {
    add(kReleaseDay, dateSerial(2004, 8, 11));  // the next day's record must not be touched
    DaySchedule full;
    for (int i = 0; i < DaySchedule::kSlots; ++i) full.entryIds[static_cast<std::size_t>(i)] = 1;
    full.count = DaySchedule::kSlots;
    openYearFile(g(), 2004);
    g().store.write(kYearFile, dayOfYear(aug10), full);

    ScheduleEntry e = entry(kReleaseDay, aug10);
    EXPECT_FALSE(addScheduleEntry(g(), e));
    EXPECT_EQ(e.ownId, 0);
    EXPECT_EQ(nextRecord(g(), kScheduleFile), 2);
    EXPECT_EQ(day(aug10).count, DaySchedule::kSlots);
    const DaySchedule next = day(dateSerial(2004, 8, 11));
    EXPECT_EQ(next.count, 1);
    EXPECT_EQ(next.entryIds[0], 1);

    // A damaged count above the limit counts as a full day.
    full.count = 1200;
    g().store.write(kYearFile, dayOfYear(aug10), full);
    EXPECT_EQ(dayEntryCount(day(aug10)), DaySchedule::kSlots);
    EXPECT_FALSE(addScheduleEntry(g(), e));
}

TEST_F(ScheduleTest, BusyTypesMakeTheBandBusy) {
    struct Case {
        Byte type;
        bool busy;
    };
    const Case cases[] = {{5, true},  {7, true},  {8, true},  {10, true}, {11, true}, {15, true},
                          {17, true}, {28, true}, {6, false}, {9, false}, {16, false}, {4, false},
                          {255, false}};
    Date d = aug10;
    for (const Case& c : cases) {
        const Long no = add(c.type, d, 4);
        setBand(4);
        EXPECT_EQ(bandEntryOn(g(), 1, d), c.busy ? no : 0) << "type " << int(c.type);
        // Another band's entry of the same type leaves band 5 free (its gig names no one).
        setBand(5);
        EXPECT_EQ(bandEntryOn(g(), 1, d), 0) << "type " << int(c.type);
        d = addDays(d, 1);
    }
    setBand(4);
    EXPECT_EQ(bandEntryOn(g(), 2, aug10), 0);  // only mode 1 tests
    EXPECT_EQ(scheduleEventText(g(), bandEntryOn(g(), 1, addDays(aug10, 8))), "None");  // type 6 day
}

TEST_F(ScheduleTest, ABandOnAnotherActsBillIsBusy) {
    // Tour 1: headliner 7 with support acts 8 and 9 (two support acts); 10
    // stands past the act count, not on the bill.
    writeTour(2, {7, 8, 9, 10});
    const Long gigDay = add(kGigDay, aug10, 7, 1);
    const Long travel = add(kTravelDay, dateSerial(2004, 8, 11), 7, 1);

    // Festival 1 with a bill of three acts, on its own tour and gig.
    writeFestival();
    const Long festDay = add(kGigDay, dateSerial(2004, 8, 20), 0, 2);

    setBand(8);
    EXPECT_EQ(bandEntryOn(g(), 1, aug10), gigDay);
    EXPECT_EQ(bandEntryOn(g(), 1, dateSerial(2004, 8, 11)), travel);
    setBand(10);
    EXPECT_EQ(bandEntryOn(g(), 1, aug10), 0);
    setBand(11);  // the festival's first act stands at slot 0
    EXPECT_EQ(bandEntryOn(g(), 1, dateSerial(2004, 8, 20)), festDay);
    setBand(13);
    EXPECT_EQ(bandEntryOn(g(), 1, dateSerial(2004, 8, 20)), festDay);
    setBand(14);
    EXPECT_EQ(bandEntryOn(g(), 1, dateSerial(2004, 8, 20)), 0);
    EXPECT_EQ(g().buf.band.id, 14);  // the band buffer is left alone
}

// The answers are kept between questions: every change to what they rest on
// (a bill, a festival's size, an entry rewritten, a day's list, a long run of
// writes) gives the answers a fresh start would give.
TEST_F(ScheduleTest, KeptBusyAnswersFollowEveryChangeTheyRestOn) {
    auto [tour, gig] = writeTour(1, {7, 8, 9});
    writeFestival();
    const Date aug11 = dateSerial(2004, 8, 11), aug12 = dateSerial(2004, 8, 12);
    const Long gigDay = add(kGigDay, aug10, 7, 1);
    const Long travel = add(kTravelDay, aug11, 7, 1);
    add(kGigDay, aug11, 0, 2);
    ScheduleEntry media = entry(kMediaAppearance, aug12, 20);
    ASSERT_TRUE(addScheduleEntry(g(), media));

    const Date days[] = {aug10, aug11, aug12};
    const Integer bands[] = {0, 7, 8, 9, 10, 11, 12, 13, 14, 20, 21, 22};
    // Each band's answer on each day, then each day's busy bands as a set.
    auto answers = [&] {
        std::vector<Long> out;
        for (const Date d : days)
            for (const Integer b : bands) {
                setBand(b);
                out.push_back(bandEntryOn(g(), 1, d));
            }
        for (const Date d : days) {
            std::vector<Integer> busy;
            addBandsBusyOn(g(), d, busy);
            std::sort(busy.begin(), busy.end());
            out.push_back(-1);
            out.insert(out.end(), busy.begin(), busy.end());
        }
        return out;
    };
    auto afresh = [&] {
        g().busyDays = Game::BusyCache{};
        return answers();
    };
    auto check = [&](const char* change) {
        const std::vector<Long> kept = answers();
        EXPECT_EQ(kept, afresh()) << change;
    };
    answers();

    // A support act joins the bill: the gig and the tour are rewritten.
    gig.bandIds[2] = 10;
    g().store.write(kGigFile, 1, gig);
    tour.actCount = 2;
    g().store.write(kTourFile, 1, tour);
    check("a support act added");
    setBand(10);
    EXPECT_EQ(bandEntryOn(g(), 1, aug10), gigDay);
    // The gig's results change nothing the answers read.
    gig.attendance = 500;
    g().store.write(kGigFile, 1, gig);
    check("a gig's results");
    // The festival's bill shrinks.
    FestivalRecord fest;
    g().store.read(kFestivalFile, 1, fest);
    fest.festivalValue = 2;
    g().store.write(kFestivalFile, 1, fest);
    check("a smaller festival");
    // An entry is cancelled in place.
    ScheduleEntry cancelled;
    g().store.read(kScheduleFile, gigDay, cancelled);
    cancelled.entryType = ScheduleEntry::kCancelled;
    g().store.write(kScheduleFile, gigDay, cancelled);
    check("an entry cancelled");
    setBand(8);
    EXPECT_EQ(bandEntryOn(g(), 1, aug10), 0);
    // An entry added to a day already answered.
    add(kRecordingSession, aug10, 10);
    check("an entry added");
    // A band busy late in a day joins the bill of the day's first entry,
    // which becomes its answer; then a band leaves that bill.
    add(kRecordingSession, aug11, 22);
    answers();
    gig.bandIds[3] = 22;
    g().store.write(kGigFile, 1, gig);
    tour.actCount = 3;
    g().store.write(kTourFile, 1, tour);
    check("a band busy later that day joins a bill");
    setBand(22);
    EXPECT_EQ(bandEntryOn(g(), 1, aug11), travel);
    gig.bandIds[1] = 9;
    g().store.write(kGigFile, 1, gig);
    check("a band leaves a bill");
    // A media appearance keeps its record when filed again on another day:
    // both days list it, and both follow its rewrite.
    answers();
    media.date = aug10;
    media.bandId = 21;
    ASSERT_TRUE(addScheduleEntry(g(), media));
    check("an entry listed on two days");
    // Answered again after a change, the answers follow what they read
    // through the changed record (the tour a gig moves to) and what they
    // read before it (another gig's festival).
    answers();
    TourRecord other;
    other.id = 3;
    other.headlineBandId = 7;
    g().store.write(kTourFile, 3, other);
    gig.tourId = 3;
    g().store.write(kGigFile, 1, gig);
    answers();
    other.actCount = 2;
    g().store.write(kTourFile, 3, other);
    check("the support acts of the tour a gig moved to");
    answers();
    gig.bandIds[2] = 13;
    g().store.write(kGigFile, 1, gig);
    answers();
    fest.festivalValue = 4;
    g().store.write(kFestivalFile, 1, fest);
    check("a festival's bill read before another gig's change");
    // More writes than a file remembers.
    answers();
    for (int i = 0; i < 300; ++i) g().store.write(kGigFile, 1, gig);
    gig.bandIds[1] = 12;
    g().store.write(kGigFile, 1, gig);
    tour.actCount = 1;
    g().store.write(kTourFile, 1, tour);
    check("a long run of writes");
}

// The busy answers note, per record they read, which days read it: a gig or
// an entry numbered far past its file (a damaged record) must not size those
// tables. Run where memory is held to 2 GiB, as a table sized by such a
// number would need 16 GiB and more.
TEST_F(ScheduleTest, ANumberReadFromARecordSizesNoTable) {
    auto ask = [&] {
        auto [tour, gig] = writeTour(1, {7, 8});
        add(kGigDay, aug10, 7, std::numeric_limits<Long>::max());
        add(kGigDay, dateSerial(2004, 8, 12), 7, 5);  // a gig past the end, soon written
        DaySchedule d = day(dateSerial(2004, 8, 11));
        d.entryIds[0] = std::numeric_limits<Long>::max();
        d.count = 1;
        g().store.write(kYearFile, dayOfYear(dateSerial(2004, 8, 11)), d);
        std::vector<Long> out;
        for (const Date day : {aug10, dateSerial(2004, 8, 11), dateSerial(2004, 8, 12)})
            for (const Integer b : {7, 8, 9}) {
                setBand(b);
                out.push_back(bandEntryOn(g(), 1, day));
            }
        for (const auto& w : g().busyDays.watched) {
            EXPECT_LE(w.only.size(), kTableRowsPerPage);
            EXPECT_LE(w.days.size(), kTableRowsPerPage);
        }
        // The gig past the end is written: the day that read it answers anew.
        GigRecord later = gig;
        later.id = 5;
        later.bandIds = {7, 9};
        g().store.write(kGigFile, 5, later);
        tour.actCount = 1;
        g().store.write(kTourFile, 1, tour);
        setBand(9);
        EXPECT_EQ(bandEntryOn(g(), 1, dateSerial(2004, 8, 12)), 2);
        return out;
    };
#if defined(__SANITIZE_ADDRESS__)
    ask();  // the sanitizer's own reservations leave no room for a memory limit
#else
    auto withinTwoGiB = [&] {
        const rlimit limit{std::size_t{2} << 30, std::size_t{2} << 30};
        setrlimit(RLIMIT_AS, &limit);
        const std::vector<Long> a = ask();
        const bool right = a[0] == 1 && a[1] == 0 && a[3] == 0 && a[6] == 2 && a[8] == 0;
        std::exit(right && !::testing::Test::HasFailure() ? 0 : 1);
    };
    EXPECT_EXIT(withinTwoGiB(), ::testing::ExitedWithCode(0), "");
#endif
}

TEST_F(ScheduleTest, FreeDaySearches) {
    add(kRecordingSession, dateSerial(2004, 8, 10), 4);
    add(kRecordingSession, dateSerial(2004, 8, 11), 4);
    add(kScoutingReport, dateSerial(2004, 8, 12), 4);
    setBand(4);
    EXPECT_EQ(countFreeDays(g(), aug10, aug10), 0);
    EXPECT_EQ(countFreeDays(g(), dateSerial(2004, 8, 8), dateSerial(2004, 8, 14)), 4);
    EXPECT_EQ(nextFreeDay(g(), aug10), dateSerial(2004, 8, 12));
    EXPECT_EQ(nextFreeDay(g(), dateSerial(2004, 8, 9)), dateSerial(2004, 8, 9));
    // Across the end of the year, into a year without a file.
    add(kRecordingSession, dateSerial(2004, 12, 31), 4);
    EXPECT_EQ(nextFreeDay(g(), dateSerial(2004, 12, 31)), dateSerial(2005, 1, 1));
}

TEST_F(ScheduleTest, CalendarTexts) {
    LabelRecord label;
    label.name = "\xC9toile Tin Lantern";  // stored as Windows-1252
    g().store.write(kLabelFile, 5, label);
    DiscRecord disc;
    disc.title = "Salt Roads";
    disc.discType = 1;
    g().store.write(kDiscFile, 2, disc);
    MediaRecord media;
    media.name = "Evening Wire";
    g().store.write(kMediaFile, 3, media);
    VenueRecord venue;
    venue.name = "The Coal Exchange";
    g().store.write(kVenueFile, 6, venue);
    TourRecord tour;
    tour.headlineBandId = 1;
    g().store.write(kTourFile, 1, tour);
    GigRecord gig;
    gig.tourId = 1;
    gig.venueId = 6;
    g().store.write(kGigFile, 1, gig);
    FestivalRecord fest;
    fest.name = "Meadowlight";
    g().store.write(kFestivalFile, 4, fest);
    TourRecord ftour;
    ftour.festivalId = 4;
    g().store.write(kTourFile, 2, ftour);
    GigRecord fgig;
    fgig.tourId = 2;
    g().store.write(kGigFile, 2, fgig);

    auto text = [&](Byte type, auto fill) {
        ScheduleEntry e = entry(type, aug10, 1);
        fill(e);
        EXPECT_TRUE(addScheduleEntry(g(), e));
        return scheduleEventText(g(), e.ownId);
    };
    auto none = [](ScheduleEntry&) {};
    EXPECT_EQ(scheduleEventText(g(), 0), "None");
    EXPECT_EQ(text(28, none), "Retiring");
    EXPECT_EQ(text(5, [](ScheduleEntry& e) { e.labelId = 5; }), "Signing for \u00C9toile Tin Lantern");
    EXPECT_EQ(text(7, [](ScheduleEntry& e) { e.discId = 2; }), "Recording Salt Roads (single)");
    EXPECT_EQ(text(8, [](ScheduleEntry& e) { e.refId = 1; }), "Playing The Coal Exchange");
    EXPECT_EQ(text(8, [](ScheduleEntry& e) { e.refId = 2; }), "Playing Meadowlight");
    EXPECT_EQ(text(10, none), "Travelling");
    EXPECT_EQ(text(11, none), "Resting");
    EXPECT_EQ(text(17, [](ScheduleEntry& e) { e.mediaId = 3; }), "Promotion (Evening Wire)");
    EXPECT_EQ(text(6, none), "");
}

TEST_F(ScheduleTest, MonthCalendarOfABand) {
    add(kTravelDay, dateSerial(2004, 9, 2), 4);
    add(kRestDay, dateSerial(2004, 10, 1), 4);  // the first row past September's end
    setBand(4);
    const MonthCalendar cal = displayMonth(g(), dateSerial(2004, 9, 1));
    EXPECT_EQ(cal.month, "September");
    EXPECT_EQ(cal.year, "2004");
    EXPECT_EQ(cal.rows[0].dayLabel, "Wed 1st : ");
    EXPECT_EQ(cal.rows[1].dayLabel, "Thu 2nd : ");
    EXPECT_EQ(cal.rows[2].dayLabel, "Fri 3rd : ");
    EXPECT_EQ(cal.rows[10].dayLabel, "Sat 11th : ");
    EXPECT_EQ(cal.rows[20].dayLabel, "Tue 21st : ");
    EXPECT_EQ(cal.rows[0].event, "None");
    EXPECT_EQ(cal.rows[1].event, "Travelling");
    EXPECT_TRUE(cal.rows[29].visible);
    EXPECT_FALSE(cal.rows[30].visible);
    EXPECT_EQ(cal.rows[30].event, "Resting");  // filled, but hidden

    const MonthCalendar feb = displayMonth(g(), dateSerial(2005, 2, 1));
    EXPECT_TRUE(feb.rows[27].visible);
    EXPECT_FALSE(feb.rows[28].visible);
    Date d = dateSerial(2004, 2, 1);
    MonthCalendar leap;
    hideUnusedDays(leap, d);
    EXPECT_EQ(d, dateSerial(2004, 2, 29));
    EXPECT_TRUE(leap.rows[28].visible);
    EXPECT_FALSE(leap.rows[29].visible);
}

}  // namespace
}  // namespace vm
