/*
 * Tests that advanceDay runs the daily turn steps in an order set by the weekday, the day of the
 * month and the year, then moves the date and calls the shell. FakeShell and recordingSteps append
 * to one shared Calls vector, so a single log shows the steps and the shell calls in the order
 * they happened. Each TurnTest builds a fresh Game on a temporary program and user folder and
 * swaps in the recording steps, so no real game logic runs. The last two tests instead start a
 * headless game on an empty world to check the news gate and the first days of play.
 */
#include "game/turn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/driver.h"
#include "engine/shellhooks.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "support/tempdir.h"

namespace vm {
namespace {

using Calls = std::vector<std::string>;

// Shell whose hooks only append their own name to the shared log; the title is public so a test
// can pose as another screen, such as the award ceremony.
class FakeShell : public ShellHooks {
public:
    explicit FakeShell(Calls& log) : log_(log) {}
    void refreshStatusBar() override { log_.push_back("statusBar"); }
    std::string currentScreenTitle() const override { return title; }
    void showNewsInbox() override { log_.push_back("inbox"); }
    void showCeremonyScreen() override { log_.push_back("ceremony"); }
    void showNewsReader(Long record) override { log_.push_back("reader " + std::to_string(record)); }
    std::string title = "Label Details";

private:
    // Held by reference, so the Calls vector must outlive the shell; the tests share it with
    // recordingSteps so shell calls and steps interleave in one log.
    Calls& log_;
};

// A turn whose every step only writes its name (and the game date it saw) to the log.
TurnSteps recordingSteps(Calls& log, std::vector<Date>* seen = nullptr) {
    TurnSteps s;
    // Each step's lambda keeps a reference to log and the optional seen pointer, so both must
    // outlive the returned TurnSteps; name is a string literal, so keeping the pointer is enough.
    auto rec = [&log, seen](const char* name) {
        return [&log, seen, name](Game& g) {
            log.push_back(name);
            if (seen) seen->push_back(g.gameDate);
        };
    };
    s.performDaysEvents = rec("performDaysEvents");
    s.computerCheckBands = rec("computerCheckBands");
    s.calculateWeeklySales = rec("calculateWeeklySales");
    s.updateSongs = rec("updateSongs");
    s.computerApproachBands = rec("computerApproachBands");
    s.computerCheckAlbumProgress = rec("computerCheckAlbumProgress");
    s.computerRecordAlbum = rec("computerRecordAlbum");
    s.dropBandHype = rec("dropBandHype");
    s.checkBandEnergy = rec("checkBandEnergy");
    s.takeLabelWages = rec("takeLabelWages");
    s.deliverMarketingReports = rec("deliverMarketingReports");
    s.deliverScoutingReports = rec("deliverScoutingReports");
    s.tidyShortlist = rec("tidyShortlist");
    s.updateLabelFinances = rec("updateLabelFinances");
    s.checkPlayerControlledBands = rec("checkPlayerControlledBands");
    s.subtractBusinessRunningCosts = rec("subtractBusinessRunningCosts");
    s.bandPotentialCalculations = rec("bandPotentialCalculations");
    s.updateBandTimeWithoutADeal = rec("updateBandTimeWithoutADeal");
    s.updateMonthsRemainingOnOption = rec("updateMonthsRemainingOnOption");
    s.tidyCharts = rec("tidyCharts");
    s.addThisYearsBirthdays = rec("addThisYearsBirthdays");
    s.increaseBandAges = rec("increaseBandAges");
    // The year argument goes into the log, so a case can check which year is scheduled: on 31
    // December 2005 it must be 2006.
    s.scheduleFestivals = [&log](Game&, Integer y) { log.push_back("scheduleFestivals " + std::to_string(y)); };
    s.scheduleCeremonies = [&log](Game&, Integer y) { log.push_back("scheduleCeremonies " + std::to_string(y)); };
    s.checkDaysSchedule = rec("checkDaysSchedule");
    s.updateHighScoreTable = rec("updateHighScoreTable");
    s.increaseArtistEnergy = rec("increaseArtistEnergy");
    return s;
}

class TurnTest : public ::testing::Test {
protected:
    TempDir tmp;
    // The Game only needs its folders here, because every step it runs is a recording fake.
    Game g{Folders{tmp.path() / "prog", tmp.path() / "user"}};
};

TEST_F(TurnTest, StepsFollowTheWeekdayAndTheDayOfTheMonth) {
    struct Case {
        Date day;
        Calls middle;  // between the world events and the day's schedule
    };
    // Weekdays follow from 1 August 2004 being a Sunday. For example, 5 August is a Thursday and
    // gives only checkBandEnergy, and 5 February 2005, a Saturday, gives nothing. 5 July 2005, a
    // Tuesday, gives the Tuesday routine plus checkPlayerControlledBands. 30 March 2005, a
    // Wednesday, gets no tidyCharts, unlike 30 January or 30 October.
    const Case cases[] = {
        // 1 August 2004 is a Sunday: the Sunday routines, then those of the 1st.
        {dateSerial(2004, 8, 1), {"computerCheckBands", "calculateWeeklySales", "deliverMarketingReports",
                                  "deliverScoutingReports", "tidyShortlist", "updateLabelFinances"}},
        {dateSerial(2004, 8, 2), {"updateSongs", "computerApproachBands", "computerCheckAlbumProgress"}},
        {dateSerial(2004, 8, 3), {"computerRecordAlbum"}},
        {dateSerial(2004, 8, 4), {"dropBandHype"}},
        {dateSerial(2004, 8, 5), {"checkBandEnergy"}},  // the 5th of an even month
        {dateSerial(2004, 8, 6), {"takeLabelWages"}},
        {dateSerial(2004, 8, 7), {}},
        {dateSerial(2005, 7, 5), {"computerRecordAlbum", "checkPlayerControlledBands"}},
        {dateSerial(2005, 2, 5), {}},
        {dateSerial(2004, 8, 10), {"computerRecordAlbum", "subtractBusinessRunningCosts"}},
        {dateSerial(2004, 8, 15), {"computerCheckBands", "calculateWeeklySales", "bandPotentialCalculations"}},
        {dateSerial(2004, 8, 20), {"takeLabelWages", "updateBandTimeWithoutADeal"}},
        {dateSerial(2004, 8, 25), {"dropBandHype", "updateMonthsRemainingOnOption"}},
        {dateSerial(2005, 1, 30), {"computerCheckBands", "calculateWeeklySales", "tidyCharts"}},
        {dateSerial(2004, 10, 30), {"tidyCharts"}},
        {dateSerial(2005, 3, 30), {"dropBandHype"}},
        {dateSerial(2004, 8, 31), {"computerRecordAlbum"}},
        {dateSerial(2005, 3, 31), {"checkBandEnergy"}},
        // 31 December of the first year: no festivals or ceremonies yet.
        {dateSerial(2004, 12, 31), {"takeLabelWages", "updateLabelFinances", "addThisYearsBirthdays",
                                    "increaseBandAges"}},
        {dateSerial(2005, 12, 31), {"updateLabelFinances", "addThisYearsBirthdays", "increaseBandAges",
                                    "scheduleFestivals 2006", "scheduleCeremonies 2006"}},
        {dateSerial(2005, 1, 1), {"deliverMarketingReports", "deliverScoutingReports", "tidyShortlist",
                                  "updateLabelFinances"}},
    };
    // Each case resets the date and starts an empty log, so the cases are independent. The
    // expected log is performDaysEvents, then the case's middle, then the three steps that close
    // every day.
    for (const Case& c : cases) {
        Calls log;
        g.gameDate = c.day;
        advanceDay(g, recordingSteps(log));
        Calls want{"performDaysEvents"};
        want.insert(want.end(), c.middle.begin(), c.middle.end());
        want.insert(want.end(), {"checkDaysSchedule", "updateHighScoreTable", "increaseArtistEnergy"});
        EXPECT_EQ(log, want) << formatDate(c.day, "dd mmm yyyy");
        // One advanceDay always moves the date by exactly one day, whatever steps ran.
        EXPECT_EQ(g.gameDate, addDays(c.day, 1));
    }
}

TEST_F(TurnTest, EveryStepSeesTheOldDateAndTheShellTheNewOne) {
    Calls log;
    std::vector<Date> seen;
    g.gameDate = dateSerial(2004, 12, 31);
    Date dateAtStatusBar;
    // Records the game date at the moment the status bar is refreshed, then still logs through
    // FakeShell so the order check below keeps working.
    struct Watch : FakeShell {
        Watch(Calls& l, Game& gm, Date& d) : FakeShell(l), g(gm), at(d) {}
        void refreshStatusBar() override {
            at = g.gameDate;
            FakeShell::refreshStatusBar();
        }
        Game& g;
        Date& at;
    } watch(log, g, dateAtStatusBar);
    g.shell = &watch;
    advanceDay(g, recordingSteps(log, &seen));
    // Every step sees 31 December 2004 but the status bar sees 1 January 2005, so the date moves
    // after the steps and before the shell is refreshed; the inbox is then shown last.
    for (Date d : seen) EXPECT_EQ(d, dateSerial(2004, 12, 31));
    EXPECT_EQ(dateAtStatusBar, dateSerial(2005, 1, 1));
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "statusBar");
    EXPECT_EQ(log.back(), "inbox");
}

TEST_F(TurnTest, AnAwardCeremonyOnScreenStaysThere) {
    Calls log;
    FakeShell shell(log);
    // With the ceremony title on screen, the log ends at the status bar, without the inbox call
    // the previous test sees.
    shell.title = "Award Ceremony";
    g.shell = &shell;
    g.gameDate = dateSerial(2004, 8, 7);
    advanceDay(g, recordingSteps(log));
    EXPECT_EQ(log.back(), "statusBar");
}

TEST(TurnGate, TheFirstUnansweredItemBlocksTheDayEvenWhenDeleted) {
    TempDir tmp;
    writeEmptyWorld(tmp.path() / "prog");
    auto game = makeHeadlessGame(tmp.path() / "prog", tmp.path() / "user");
    Game& g = *game;
    startHeadlessGame(g);
    // With no news on file, no item is waiting (0) and the day may go on.
    EXPECT_EQ(firstUnansweredNews(g), 0);
    EXPECT_TRUE(checkUnreadNews(g));

    // Record 1 must be answered and is answered; record 2 need not be answered; records 3 and 4
    // must be answered, are not, and are flagged deleted. The expectations show the deleted flag
    // does not skip an item: record 3 blocks the day, is read into buf.news, and only its reader
    // is opened.
    NewsItem answered;
    answered.mustAnswer = true;
    answered.answered = true;
    NewsItem notice;
    NewsItem waiting;
    waiting.mustAnswer = true;
    waiting.deleted = true;
    waiting.headline = "Second thoughts";
    g.store.write(kNewsFile, 1, answered);
    g.store.write(kNewsFile, 2, notice);
    g.store.write(kNewsFile, 3, waiting);
    g.store.write(kNewsFile, 4, waiting);

    Calls log;
    FakeShell shell(log);
    g.shell = &shell;
    EXPECT_EQ(firstUnansweredNews(g), 3);
    EXPECT_FALSE(checkUnreadNews(g));
    EXPECT_EQ(g.buf.news.headline.str(), "Second thoughts");
    EXPECT_EQ(log, Calls{"reader 3"});
}

TEST(HeadlessGame, RunsDaysFromTheStartDate) {
    TempDir tmp;
    writeEmptyWorld(tmp.path() / "prog");
    auto game = makeHeadlessGame(tmp.path() / "prog", tmp.path() / "user");
    Game& g = *game;
    startHeadlessGame(g);
    // The headless start lands on 5 August 2004, a Thursday, which the wage check below depends
    // on.
    EXPECT_EQ(g.gameDate, dateSerial(2004, 8, 5));
    LabelRecord label;
    g.store.read(kLabelFile, g.player.labelId, label);
    EXPECT_EQ(label.name.str(), "Quiet Harbour Records");
    EXPECT_EQ(label.cash, Currency::fromUnits(1000000));
    // A new label as the player founds one: at home in London, its staff in
    // every department, a wage bill, its boss the player, its founding news.
    EXPECT_EQ(label.reputation, (std::array<Byte, 5>{40, 15, 20, 10, 5}));
    EXPECT_GT(label.wageBill, Currency{});
    EXPECT_EQ(label.bossStaffId, g.player.staffId);
    // A next record of 2 means exactly one news item, the founding news, is on file after the
    // start.
    EXPECT_EQ(nextRecord(g, kNewsFile), 2);
    // Thursday, then Friday's wages.
    runDays(g, 2);
    g.store.read(kLabelFile, g.player.labelId, label);
    EXPECT_EQ(label.cash, Currency::fromUnits(1000000) - label.wageBill);
    // 150 days after 5 August 2004: 26 days to 31 August, then 30, 31, 30 and 31 reach 31 December
    // after 148 days, so day 150 is 2 January 2005.
    runDays(g, 148);
    EXPECT_EQ(g.gameDate, dateSerial(2005, 1, 2));
}

}  // namespace
}  // namespace vm
