// A whole game played without screens for years by a passive player, and the
// checks that the world holds together while it runs: the date, every label's
// money, the schedule, the bills of each day's gigs, the bands' line-ups,
// the news texts, the charts and the records. The scenario test and the
// ten-year benchmark play it; each check also stands alone, so a test can
// feed it a world with one fault and see it named.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// ---- the passive player ----
// Answers, as a player who takes no initiative would, every news item that
// Continue waits for: Yes to every question (ceremony, tour-support and
// festival invitations among them), the first response to a press event,
// the proposed firms on a distributor notice, and the option decision
// screen's default. Returns the number of items answered.
int answerAsPassivePlayer(Game& g);

// ---- checks ----
// Every label's cash moves only with its ledgers: the change in cash over a
// turn equals what the turn booked in the labels' This Month ledgers (and,
// on a day the month rolls over, what was booked before the roll).
class MoneyWatch {
public:
    // Takes every label's cash and ledgers as they stand.
    void start(Game& g);
    // After a turn: the labels whose cash moved by more than their ledgers
    // say, named with both figures; then takes the new figures.
    std::vector<std::string> afterTurn(Game& g, bool monthRolled);

private:
    struct Books {
        Currency cash;
        Currency thisMonth;
    };
    std::vector<Books> books_;
};

// The net of a ledger: its incomes less its expenses.
Currency ledgerNet(const std::array<Currency, 15>& slots);

// Each of the ten charts full to its size and in order of the week's sales,
// highest first; every entry a disc of the chart's kind. Leaves open the
// chart that was open.
std::vector<std::string> checkCharts(Game& g);

// The schedule: no day from `from` to `to` lists more than the day's limit.
// Also gives the fullest day's count in `fullest` when asked.
std::vector<std::string> checkScheduleDays(Game& g, Date from, Date to, int* fullest = nullptr);

// The gigs that go ahead on `day` (a headliner on the bill, an ordinary
// tour's headliner not retired): no band stands on two of their bills, or
// twice on one, and no retired act stands on one. Asked before the day's
// turn, so that a band that retires during it may still have played.
std::vector<std::string> checkBillsOfDay(Game& g, Date day);

// The tours that have lost their headliner (none left, or one retired): no
// band stands on the bill of one of their gigs dated `day` or later, gigs
// that no longer go ahead and must not keep their acts busy.
std::vector<std::string> checkToursWithoutHeadliner(Game& g, Date day);

// The acts: every active band's members exist, are not retired and point
// back at it; no artist is listed by two active bands; every disc names an
// existing band and label; no file has grown past the range of its ids.
std::vector<std::string> checkActs(Game& g);

// No artist is listed by two active bands, read from the line-ups alone
// (cheap enough for every turn).
std::vector<std::string> checkLineUps(Game& g);

// The news items from record `from` on read right: no sentence begins in
// lower case, no token marker is left, no blank is doubled (newsTextFault).
std::vector<std::string> checkNewsTexts(Game& g, std::int32_t from);

// The rival labels' rosters: no label the player does not run holds more
// bands (not retired) than its level. Also gives the number of labels above
// it in `above` when asked.
std::vector<std::string> checkRivalRosters(Game& g, int* above = nullptr);

// The rival labels' offers: no label the player does not run that made a
// live offer from offer record `madeFrom` on (every label with live offers
// for 1) has live offers whose half initial advances leave it no more than
// its reserve. Asked after a Monday's offers with the first record they
// wrote: a label that made none may have spent since its last offers.
std::vector<std::string> checkRivalOffers(Game& g, std::int32_t madeFrom = 1);

struct ScenarioYear;

// The limits of a game's first ten years (so marked below) hold from its
// second year to this one (ScenarioYear::gameYear); past it the world moves
// beyond them the way its rules make it. Every other limit holds from the
// second year on.
inline constexpr int kLastYearOfFirstTen = 10;

// The rival labels at a year's end, from the second year on: they stay in
// business (their median cash at least kLeastRivalCashMedian, no more than
// kMostRivalsBelowZero of them below zero) and keep signing (at least
// kLeastSignedBands bands signed to any label), new names among them (the
// signed bands' mean world fame at most kMostSignedMeanFame). In the first
// ten years they do not hoard (the median at most kMostRivalCashMedian): a
// small label keeps back years of its wages and goes on gaining from the
// bands it holds, so later the median passes it.
inline constexpr double kLeastRivalCashMedian = 1250000;
inline constexpr double kMostRivalCashMedian = 7500000;
inline constexpr int kMostRivalsBelowZero = 10;
inline constexpr int kLeastSignedBands = 180;
inline constexpr double kMostSignedMeanFame = 29;
// In the first ten years the small labels far from the big markets sign
// acts of their own territory: of the albums the independents of Oceania
// and the Other Territories have brought out since the game began, at least
// kLeastFarHomeShare came out in the label's own territory (their acts'
// later albums come out in the big markets, so later the share may fall
// below it). And no rival spends more than half of its anniversaries (the
// scenario's year ends) with no band and none it could sign.
inline constexpr double kLeastFarHomeShare = 0.4;
std::vector<std::string> checkRivalYear(const ScenarioYear& y);

// The charts over a year, from the second year on: they move (no number one
// of a UK, North American or European chart more than kOldestNumberOneWeeks
// weeks past its release, and at least kLeastNewChartEntries new entries in
// each of them in every quarter; in the first ten years the same holds for
// the Oceania and Other Territories charts). Later a quarter may bring only
// one or two new entries to an Oceania or Other Territories chart, and
// weeks without one let a hit of half a year before, whose hype has worn
// down to where it stops falling, climb back past a newer disc to the top.
inline constexpr int kOldestNumberOneWeeks = 26;
inline constexpr int kLeastNewChartEntries = 3;
std::vector<std::string> checkChartYear(const ScenarioYear& y);

// ---- the far labels and the idle ones ----
// The albums the small labels far from the big markets (the independents of
// Oceania and the Other Territories: rivals of no parent that own no label)
// brought out from `from` to the day before `to` (their first release day),
// counted into y.farAlbums, and those of them that came out in the label's
// own territory into y.farAlbumsAtHome.
void countFarLabelAlbums(Game& g, Date from, Date to, ScenarioYear& y);

// Each rival's anniversaries spent with no band and none it could sign: no
// band that has not retired signed to it, and no unsigned band its scouts
// would consider (its style, controversy and size).
class IdleLabelWatch {
public:
    // One anniversary: sets y.anniversaries, y.idleLabels and the most idle
    // label so far (y.mostIdleAnniversaries, y.mostIdleLabel).
    void anniversary(Game& g, ScenarioYear& y);

private:
    std::vector<int> idle_;  // by label record
    int anniversaries_ = 0;
};

// ---- the whole game ----
struct ScenarioSettings {
    // A new label (false) or the largest existing label taken over (true).
    bool takeOverLargestLabel = false;
    int years = 10;
    // At the end of this year (1-based) the game is saved into a slot,
    // loaded again and played on from the loaded game; 0 never.
    int saveAndLoadAfterYear = 5;
    // At the end of the run the game is saved into this slot (0-9) under
    // `endSaveName`, for the game or a benchmark to load; -1 never.
    int saveAtEndIntoSlot = -1;
    std::string endSaveName = "Scenario";
    std::uint64_t seed = 1;
    // Checks after every turn (cheap) and every Sunday and year's end (costly).
    bool checkInvariants = true;
    // The yearly figures of the charts, the acts and the rivals, taken
    // without the checks as well (a measuring run).
    bool measureWorld = false;
    // Each line of the yearly summary, as it is made.
    std::function<void(const std::string&)> report;
};

// What one game year of the scenario saw.
struct ScenarioYear {
    int year = 0;
    int gameYear = 0;  // the game's year: 1 for its first (0 when not known)
    double seconds = 0;
    double slowestTurnSeconds = 0;
    Date slowestTurnDate;
    std::string slowestTurnRan;  // the schedule entries of that day, by type
    // The turn that took the most CPU time of this thread (the kernel's work
    // for it included, waits for a busy machine not): on a shared machine the
    // figure a turn's own work is judged by.
    double mostCpuTurnSeconds = 0;
    Date mostCpuTurnDate;
    int activeBands = 0;
    int signedBands = 0;
    int newBands = 0;
    int retiredBands = 0;
    int newArtists = 0;
    int albumsReleased = 0;
    int singlesReleased = 0;
    int rivalSignings = 0;
    int tours = 0;
    int gigs = 0;
    int festivalEditions = 0;
    int ceremonies = 0;
    int eventStages = 0;
    int fullestDay = 0;
    Long ukWeeklySales = 0;  // copies a week in the UK, all discs, the year's average
    // The health of the world (read when the checks run):
    int mostGivingUpOnA20th = 0;        // active bands lost on one 20th
    int fewestNewChartEntries = -1;     // in a big market's chart in any quarter
    int fewestFarNewChartEntries = -1;  // the same in the Oceania and Other Territories charts
    int fewestUkNumberOnes = -1;        // in a UK chart in any quarter
    int oldestNumberOneWeeks = 0;       // weeks since release of a big market's number one
    int oldestFarNumberOneWeeks = 0;    // the same in the Oceania and Other Territories charts
    int oldestTop40Weeks = 0;           // of any disc in a top 40
    // The charts (0-9) the six figures above come from, -1 for none.
    int fewestNewChart = -1, fewestFarNewChart = -1, oldestNumberOneChart = -1, oldestFarNumberOneChart = -1,
        oldestTop40Chart = -1;
    Long leastUkAlbum40Sales = -1;      // the week's sales at position 40 of the UK album chart
    double signedMeanFame = 0;          // signed bands' mean world fame
    int signedFamous = 0;               // signed bands of world fame 90 or more
    double rivalCashMedian = 0;         // in pounds
    // The rival labels' ledgers summed over the months closed this year, in
    // pounds by ledger slot (incomes 0-5, expenses 6-13): where their money went.
    std::array<double, 15> rivalBooks{};
    int rivalsBelowZero = 0;
    int rivalLabels = 0;
    int rivalsAboveLevel = 0;           // the most on any Sunday: labels holding more bands than their level
    // The albums the small labels of Oceania (0) and the Other Territories
    // (1) brought out this year, and those of them that came out in the
    // label's own territory; and both summed over the game so far.
    std::array<int, 2> farAlbums{}, farAlbumsAtHome{};
    int farAlbumsSoFar = 0, farAlbumsAtHomeSoFar = 0;
    // The rivals' anniversaries so far (the year ends, this one included):
    // the labels that spent this one with no band and none they could sign,
    // and the most of them any label has spent so, with its name.
    int anniversaries = 0;
    int idleLabels = 0;
    int mostIdleAnniversaries = 0;
    std::string mostIdleLabel;
    double folderMiB = 0;               // the working files
    std::map<std::string, int> entryTypes;  // schedule entries run, by type
    std::string summary() const;
};

struct ScenarioResult {
    std::vector<ScenarioYear> years;
    std::vector<std::string> violations;
};

// Plays the scenario on the shipped world in programDir/Data, writing into
// userDir. Stops at the first turn that breaks a check, with the violations.
ScenarioResult playScenario(const std::filesystem::path& programDir, const std::filesystem::path& userDir,
                            const ScenarioSettings& settings);


// A data folder holding a long game saved into slot 1: the files of
// `madeEarlier` copied in when it names a folder, otherwise a game played
// `years` without the checks and saved at its end. Returns "" or what went
// wrong.
std::string makeLongGameSave(const std::filesystem::path& programDir, const std::filesystem::path& userDir, int years,
                             const char* madeEarlier);

}  // namespace vm
