#include "engine/dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/driver.h"
#include "engine/schedule.h"
#include "talent/offerterms.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "support/headlessgame.h"
#include "game/handlers.h"

namespace vm {
namespace {

class DispatchTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        g().gameDate = today;
        // Every type gets a handler that logs "type:entry:band in buffer"; the
        // energy rule logs "energy:entry".
        for (int t = 0; t < 256; ++t)
            d.on(static_cast<Byte>(t), [this, t](Game& gm) {
                log.push_back(std::to_string(t) + ":" + std::to_string(gm.buf.schedule.ownId) + ":" +
                              std::to_string(gm.buf.band.id));
            });
        d.afterEntry([this](Game& gm) { log.push_back("energy:" + std::to_string(gm.buf.schedule.ownId)); });
    }

    Long add(Byte type, Integer band = 0, Long refId = 0, Date date = Date()) {
        ScheduleEntry e;
        e.entryType = type;
        e.date = date == Date() ? today : date;
        e.bandId = band;
        e.refId = refId;
        EXPECT_TRUE(addScheduleEntry(g(), e));
        return e.ownId;
    }
    void writeBand(Integer id, bool retired) {
        BandRecord b;
        b.id = id;
        b.retired = retired;
        g().store.write(kBandFile, id, b);
    }

    Dispatcher d;
    std::vector<std::string> log;
    const Date today = dateSerial(2004, 9, 1);
};

TEST_F(DispatchTest, EntriesRunInTheOrderAddedEachFollowedByTheEnergyRule) {
    add(kScoutingReport);
    add(kReleaseDay);
    add(kStaffAnswersOffer, 0, 0, addDays(today, 1));  // another day
    checkDaysSchedule(g(), d);
    EXPECT_EQ(log, (std::vector<std::string>{"6:1:0", "energy:1", "15:2:0", "energy:2"}));
}

TEST_F(DispatchTest, AnEmptyDayRunsNothing) {
    checkDaysSchedule(g(), d);
    g().gameDate = dateSerial(2011, 1, 1);  // a year without a file
    checkDaysSchedule(g(), d);
    EXPECT_TRUE(log.empty());
}

TEST_F(DispatchTest, TypesWithoutADailyHandlerRunOnlyTheEnergyRule) {
    for (Byte t : {Byte{10}, Byte{11}, Byte{23}, Byte{255}}) add(t, 3);
    checkDaysSchedule(g(), d);
    EXPECT_EQ(log, (std::vector<std::string>{"energy:1", "energy:2", "energy:3", "energy:4"}));
}

TEST_F(DispatchTest, BandConditions) {
    writeBand(3, false);
    writeBand(4, true);
    add(kBandAnswersOffers, 4);   // retired: skipped
    add(kSigningCompletes, 4);    // retired: skipped
    add(kBandAnswersOffers, 3);   // runs with its band in the buffer
    add(kRecordingSession, 3);    // runs
    add(kRecordingSession, 4);    // retired: skipped
    add(kMediaAppearance, 0);     // names no band: skipped
    add(kMediaAppearance, 3);     // runs
    checkDaysSchedule(g(), d);
    EXPECT_EQ(log, (std::vector<std::string>{"energy:1", "energy:2", "4:3:3", "energy:3", "7:4:3", "energy:4",
                                             "energy:5", "energy:6", "17:7:3", "energy:7"}));

    // A member out of action: the session of the band that has not retired
    // runs its type's skip rule instead.
    log.clear();
    d.membersAvailable = [](Game&) { return false; };
    d.onSkipped(kRecordingSession, [this](Game& gm) {
        log.push_back("skipped:" + std::to_string(gm.buf.schedule.ownId) + ":" + std::to_string(gm.buf.band.id));
    });
    checkDaysSchedule(g(), d);
    EXPECT_EQ(log, (std::vector<std::string>{"energy:1", "energy:2", "4:3:3", "energy:3", "skipped:4:3", "energy:4",
                                             "energy:5", "energy:6", "energy:7"}));
}

TEST_F(DispatchTest, GigDayConditions) {
    writeBand(3, false);
    writeBand(4, true);
    TourRecord tour;  // an ordinary tour with a headliner
    tour.headlineBandId = 3;
    g().store.write(kTourFile, 1, tour);
    TourRecord noHeadliner;  // an ordinary tour without one
    g().store.write(kTourFile, 2, noHeadliner);
    TourRecord festival;
    festival.festivalId = 1;
    g().store.write(kTourFile, 3, festival);
    auto gig = [&](Long no, Integer tourId, Integer headliner) {
        GigRecord r;
        r.tourId = tourId;
        r.bandIds[0] = headliner;
        g().store.write(kGigFile, no, r);
    };
    gig(1, 1, 3);
    gig(2, 1, 0);  // no headliner
    gig(3, 2, 3);
    gig(4, 3, 5);
    gig(5, 1, 4);
    add(kGigDay, 3, 1);  // runs
    add(kGigDay, 3, 2);  // no headliner on the bill
    add(kGigDay, 3, 3);  // ordinary tour without a headline band
    add(kGigDay, 0, 4);  // a festival day naming no band: runs
    add(kGigDay, 4, 5);  // retired band
    checkDaysSchedule(g(), d);
    EXPECT_EQ(log, (std::vector<std::string>{"8:1:3", "energy:1", "energy:2", "energy:3", "8:4:3", "energy:4",
                                             "energy:5"}));

    // A festival day naming no band goes ahead whatever band was read last.
    g().store.read(kScheduleFile, 4, g().buf.schedule);
    g().buf.band.id = 4;
    EXPECT_TRUE(gigDayCheck(g(), d));
    d.membersAvailable = [](Game&) { return false; };
    g().store.read(kScheduleFile, 1, g().buf.schedule);
    EXPECT_FALSE(gigDayCheck(g(), d));
}

TEST_F(DispatchTest, EntriesAddedWhileTheDayRuns) {
    // The first handler adds one entry for today and one for tomorrow, through
    // the schedule buffer; the second entry of the day must still be found.
    d.on(kScoutingReport, [this](Game& gm) {
        log.push_back("6");
        gm.buf.schedule = ScheduleEntry{};
        gm.buf.schedule.entryType = kReleaseDay;
        gm.buf.schedule.date = addDays(today, 1);
        addScheduleEntry(gm, gm.buf.schedule);
        gm.buf.schedule.ownId = 0;
        gm.buf.schedule.date = today;
        addScheduleEntry(gm, gm.buf.schedule);
    });
    add(kScoutingReport);
    add(kImageReport);
    checkDaysSchedule(g(), d);
    // The energy rule sees the entry that ran, not the one the handler wrote.
    EXPECT_EQ(log, (std::vector<std::string>{"6", "energy:1", "9:2:0", "energy:2"}));
    // The entry dated today was filed on tomorrow, after the one dated
    // tomorrow, with its date moved: it runs in the next turn.
    readDaySchedule(g(), today);
    EXPECT_EQ(g().buf.daySchedule.count, 2);
    readDaySchedule(g(), addDays(today, 1));
    ASSERT_EQ(g().buf.daySchedule.count, 2);
    EXPECT_EQ(g().buf.daySchedule.entryIds[0], 3);
    EXPECT_EQ(g().buf.daySchedule.entryIds[1], 4);
    ScheduleEntry moved;
    g().store.read(kScheduleFile, 4, moved);
    EXPECT_EQ(moved.date, addDays(today, 1));

    log.clear();
    g().gameDate = addDays(today, 1);
    checkDaysSchedule(g(), d);
    EXPECT_EQ(log, (std::vector<std::string>{"15:3:0", "energy:3", "15:4:0", "energy:4"}));
}

TEST_F(DispatchTest, EntriesDatedTodayOutsideTheRunStayOnToday) {
    // A news reply or a screen files for today between turns: that entry runs
    // in the coming turn, as before.
    const Long id = add(kScoutingReport, 0, 0, today);
    readDaySchedule(g(), today);
    EXPECT_EQ(g().buf.daySchedule.count, 1);
    ScheduleEntry e;
    g().store.read(kScheduleFile, id, e);
    EXPECT_EQ(e.date, today);
    checkDaysSchedule(g(), d);
    EXPECT_EQ(log, (std::vector<std::string>{"6:1:0", "energy:1"}));
    EXPECT_FALSE(g().runningDaySchedule);
}

TEST(StandardDispatcher, EveryTypeWithADailyHandlerHasOne) {
    const Dispatcher d = standardDispatcher();
    for (int t = 0; t < 256; ++t) {
        const bool want = (t >= 1 && t <= 31 && t != 10 && t != 11 && t != 23);
        EXPECT_EQ(d.has(static_cast<Byte>(t)), want) << "type " << t;
    }
}

TEST(ScoreOfferTerm, StepsAsTheScoringRuleSays) {
    struct Case {
        Integer asked;
        Byte offered;
        Integer divisor;
        Long value;
        Integer askedAfter, divisorAfter, result;
    };
    const Case cases[] = {
        {50, 30, 200, 40, 40, 200, -20},  // 40*100/200 = 20, less 2*(50-30)
        {30, 50, 0, 3, 0, 1, 300},        // offered above asked; divisor 0 becomes 1
        {10, 10, 8, 1, 0, 8, 12},         // 12.5 rounds to the even 12
        {10, 10, 8, 3, 0, 8, 38},         // 37.5 rounds to the even 38
    };
    for (const Case& c : cases) {
        Integer asked = c.asked, divisor = c.divisor;
        Byte offered = c.offered;
        Long value = c.value;
        EXPECT_EQ(scoreOfferTerm(asked, offered, divisor, value), c.result);
        EXPECT_EQ(asked, c.askedAfter);
        EXPECT_EQ(divisor, c.divisorAfter);
        EXPECT_EQ(value, c.result);
    }
}

}  // namespace
}  // namespace vm
