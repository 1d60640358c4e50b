// The daily turn: one press of Continue runs every subsystem's work for the
// day that is ending, in a fixed order, then moves the game date on one day.
#pragma once

#include <functional>

#include "engine/dispatch.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// The routines the turn runs. A default-constructed table holds the game's
// own routines; tests replace entries to watch the order of the steps.
struct TurnSteps {
    using Step = std::function<void(Game&)>;
    using YearStep = std::function<void(Game&, Integer)>;

    TurnSteps();

    Step performDaysEvents;
    // Weekdays.
    Step computerCheckBands, calculateWeeklySales;                           // Sunday
    Step updateSongs, computerApproachBands, computerCheckAlbumProgress;     // Monday
    Step computerRecordAlbum;                                                // Tuesday
    Step dropBandHype;                                                       // Wednesday
    Step checkBandEnergy;                                                    // Thursday
    Step takeLabelWages;                                                     // Friday
    // Days of the month.
    Step deliverMarketingReports, deliverScoutingReports, tidyShortlist;     // 1st
    Step updateLabelFinances;                                                // 1st and 31 December
    Step checkPlayerControlledBands;                                         // 5th of odd months
    Step subtractBusinessRunningCosts;                                       // 10th
    Step bandPotentialCalculations;                                          // 15th
    Step updateBandTimeWithoutADeal;                                         // 20th
    Step updateMonthsRemainingOnOption;                                      // 25th
    Step tidyCharts;                                                         // 30th of the quarter's first month
    Step addThisYearsBirthdays, increaseBandAges;                            // 31 December
    YearStep scheduleFestivals, scheduleCeremonies;                          // 31 December, from the second year
    // The day's schedule, then the end of the day.
    Step checkDaysSchedule;
    Step updateHighScoreTable;
    Step increaseArtistEnergy;
};

// Runs one day with the game's own routines.
void advanceDay(Game& g);
// Runs one day with the given routines.
void advanceDay(Game& g, const TurnSteps& steps);

// The record number of the first news item, in record order, that must be
// answered and is not yet; 0 when there is none. It stays in the news buffer.
Long firstUnansweredNews(Game& g);
// The gate of Continue: True when no item waits for an answer; otherwise the
// news reader is opened on the first such item (by its record number, not on
// whatever the news buffer held) and the result is False.
bool checkUnreadNews(Game& g);

}  // namespace vm
