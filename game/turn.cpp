/*
 * Runs one game day and the gate in front of it. TurnSteps binds every step of the day to a game
 * routine or to a test's replacement. advanceDay calls them in a fixed order: the day's events,
 * the steps of the weekday and of the day of the month of the date that is ending, then the
 * schedule and the end-of-day steps. Only after all of them does it move the date on and refresh
 * the shell. firstUnansweredNews and checkUnreadNews decide whether Continue may run, by finding
 * the first news item that must be answered and is not yet.
 */
#include "game/turn.h"
#include "game/handlers.h"

#include "engine/labelmodel.h"
#include "engine/shellhooks.h"
#include "industry/ceremonies.h"
#include "industry/events.h"
#include "industry/highscore.h"
#include "industry/rivaloffers.h"
#include "industry/rivalrecording.h"
#include "industry/rivalscouting.h"
#include "live/festivals.h"
#include "production/business.h"
#include "production/chartrun.h"
#include "production/charts.h"
#include "talent/birthdays.h"
#include "talent/contracts.h"
#include "talent/lookreports.h"
#include "talent/popularity.h"
#include "talent/requests.h"
#include "talent/retirement.h"
#include "talent/scouting.h"
#include "talent/shortlist.h"
#include "talent/songwriting.h"
#include "talent/upkeep.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/recordfile.h"

namespace vm {

// Each member starts as the free function of the same name; checkDaysSchedule is reached through a
// lambda taking only the Game.
TurnSteps::TurnSteps()
    : performDaysEvents(vm::performDaysEvents),
      computerCheckBands(vm::computerCheckBands),
      calculateWeeklySales(vm::calculateWeeklySales),
      updateSongs(vm::updateSongs),
      computerApproachBands(vm::computerApproachBands),
      computerCheckAlbumProgress(vm::computerCheckAlbumProgress),
      computerRecordAlbum(vm::computerRecordAlbum),
      dropBandHype(vm::dropBandHype),
      checkBandEnergy(vm::checkBandEnergy),
      takeLabelWages(vm::takeLabelWages),
      deliverMarketingReports(vm::deliverMarketingReports),
      deliverScoutingReports(vm::deliverScoutingReports),
      tidyShortlist(vm::tidyShortlist),
      updateLabelFinances(vm::updateLabelFinances),
      checkPlayerControlledBands(vm::checkPlayerControlledBands),
      subtractBusinessRunningCosts(vm::subtractBusinessRunningCosts),
      bandPotentialCalculations(vm::bandPotentialCalculations),
      updateBandTimeWithoutADeal(vm::updateBandTimeWithoutADeal),
      updateMonthsRemainingOnOption(vm::updateMonthsRemainingOnOption),
      tidyCharts(vm::tidyCharts),
      addThisYearsBirthdays(vm::addThisYearsBirthdays),
      increaseBandAges(vm::increaseBandAges),
      scheduleFestivals(vm::scheduleFestivals),
      scheduleCeremonies(vm::scheduleCeremonies),
      checkDaysSchedule([](Game& g) { vm::checkDaysSchedule(g); }),
      updateHighScoreTable(vm::updateHighScoreTable),
      increaseArtistEnergy(vm::increaseArtistEnergy) {}

// A fresh table of the game's own routines is built for every day run this way.
void advanceDay(Game& g) { advanceDay(g, TurnSteps{}); }

void advanceDay(Game& g, const TurnSteps& s) {
    // Every test of the day uses the date that is ending.
    const Date today = g.gameDate;
    const int month = monthOf(today);

    // The day's events run first on every day, before any calendar step.
    s.performDaysEvents(g);

    // Weekdays 1 to 6 each have work; weekday 7 falls to the default and runs no weekday step.
    switch (weekday(today)) {
        case 1:
            s.computerCheckBands(g);
            s.calculateWeeklySales(g);
            break;
        case 2:
            s.updateSongs(g);
            s.computerApproachBands(g);
            s.computerCheckAlbumProgress(g);
            break;
        case 3: s.computerRecordAlbum(g); break;
        case 4: s.dropBandHype(g); break;
        case 5: s.checkBandEnergy(g); break;
        case 6: s.takeLabelWages(g); break;
        default: break;
    }

    // Day-of-month steps follow the weekday steps, so a day that matches both runs the weekday's
    // first.
    switch (dayOf(today)) {
        case 1:
            s.deliverMarketingReports(g);
            s.deliverScoutingReports(g);
            s.tidyShortlist(g);
            s.updateLabelFinances(g);
            break;
        case 5:
            // Only in odd months: January, March, May, July, September and November.
            if (month % 2 == 1) s.checkPlayerControlledBands(g);
            break;
        case 10: s.subtractBusinessRunningCosts(g); break;
        case 15: s.bandPotentialCalculations(g); break;
        case 20: s.updateBandTimeWithoutADeal(g); break;
        case 25: s.updateMonthsRemainingOnOption(g); break;
        case 30:
            // Day 30 runs this only in January, April, July and October; February never reaches
            // day 30 or 31.
            if (month == 1 || month == 4 || month == 7 || month == 10) s.tidyCharts(g);
            break;
        case 31:
            if (month == 12) {
                // The finances are updated on every 1st and again on 31 December, so December has
                // two updates.
                s.updateLabelFinances(g);
                s.addThisYearsBirthdays(g);
                s.increaseBandAges(g);
                const int year = yearOf(today);
                // No calendar is made on the first year's 31 December: with startYear 2004, 31
                // December 2005 is the first to schedule, and it schedules 2006.
                if (year > g.startYear) {
                    s.scheduleFestivals(g, static_cast<Integer>(year + 1));
                    s.scheduleCeremonies(g, static_cast<Integer>(year + 1));
                }
            }
            break;
        default: break;
    }

    // The schedule and the end-of-day steps run after every calendar step, on every day.
    s.checkDaysSchedule(g);
    s.updateHighScoreTable(g);
    s.increaseArtistEnergy(g);

    // The date moves on only after all steps, which is why each of them saw the ending day.
    g.gameDate = addDays(today, 1);

    // Without a shell, as in tests, the day runs with no screen work.
    if (g.shell) {
        g.shell->refreshStatusBar();
        // A ceremony placed by the day's events stays on screen.
        if (g.shell->currentScreenTitle() != "Award Ceremony") g.shell->showNewsInbox();
    }
}

// Only the two Boolean fields are read from each record, so the loop avoids loading every whole
// item into the buffer.
Long firstUnansweredNews(Game& g) {
    // Only the two flags of each item are read; the news buffer is left as a
    // walk reading every item would leave it: on the item found, else on the last.
    static const long kMustAnswerAt = fieldOffset<NewsItem>("mustAnswer");
    static const long kAnsweredAt = fieldOffset<NewsItem>("answered");
    // Records run from 1 to n - 1; n is one past the last.
    const Long n = nextRecord(g, kNewsFile);
    const RecordFile& news = g.store.file(kNewsFile);
    for (Long i = 1; i < n; ++i) {
        if (news.readField<Boolean16>(i, kMustAnswerAt) && !news.readField<Boolean16>(i, kAnsweredAt)) {
            // The found item is loaded into the news buffer before its number is returned.
            readNews(g, i);
            return i;
        }
    }
    // With none waiting, the buffer is left on the last item; an empty news file leaves the buffer
    // as it was.
    if (n > 1) readNews(g, n - 1);
    return 0;
}

bool checkUnreadNews(Game& g) {
    const Long waiting = firstUnansweredNews(g);
    // True lets Continue run the day.
    if (waiting == 0) return true;
    // Without a shell the result is still false; only the reader is not opened.
    if (g.shell) g.shell->showNewsReader(waiting);
    return false;
}

}  // namespace vm
