// The whole game played for years by a passive player on the shipped world,
// with its checks after every turn; and each check shown to bite on a world
// with one fault put in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "game/driver.h"
#include "game/scenario.h"
#include "industry/rivaloffers.h"
#include "production/charts.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/news.h"
#include "recordstore/worldfiles.h"
#include "support/tempdir.h"
#include "talent/retirement.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

const fs::path kProgram = VM_PROGRAM_DIR;

// The years the long scenarios play: ten unless VM_SCENARIO_YEARS says
// otherwise (the sanitizer pass plays two).
int scenarioYears() {
    if (const char* y = std::getenv("VM_SCENARIO_YEARS")) return std::max(1, std::atoi(y));
    return 10;
}

// The seed the long scenarios play: 1 unless VM_SCENARIO_SEED says otherwise.
std::uint64_t scenarioSeed() {
    if (const char* s = std::getenv("VM_SCENARIO_SEED")) return std::strtoull(s, nullptr, 10);
    return 1;
}

std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size() && i < 10; ++i) out += v[i] + "\n";
    return out;
}

class Scenario : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!shippedWorldBuilt()) GTEST_SKIP() << "the shipped world is not built";
    }
    TempDir dir;
};

TEST_P(Scenario, APassivePlayerPlaysYearsWithEveryCheckHolding) {
    ScenarioSettings s;
    s.takeOverLargestLabel = GetParam();
    s.years = scenarioYears();
    s.seed = scenarioSeed();
    s.saveAndLoadAfterYear = s.years >= 6 ? 5 : 1;
    s.report = [](const std::string& line) { std::cout << line << "\n"; };
    const ScenarioResult r = playScenario(kProgram, dir.path() / "user", s);
    EXPECT_TRUE(r.violations.empty()) << r.violations.size() << " broken checks:\n" << joined(r.violations);
    EXPECT_EQ(static_cast<int>(r.years.size()), s.years);
}

INSTANTIATE_TEST_SUITE_P(Starts, Scenario, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TakeOver" : "NewLabel"; });

// The same seed plays the same game: every working file alike after two years.
TEST(ScenarioSeed, OneSeedGivesOneGame) {
    if (!shippedWorldBuilt()) GTEST_SKIP() << "the shipped world is not built";
    TempDir dir;
    ScenarioSettings s;
    s.years = 2;
    s.saveAndLoadAfterYear = 0;
    s.checkInvariants = false;
    s.seed = 7;
    ASSERT_TRUE(playScenario(kProgram, dir.path() / "a", s).violations.empty());
    ASSERT_TRUE(playScenario(kProgram, dir.path() / "b", s).violations.empty());
    int compared = 0;
    for (const auto& e : fs::directory_iterator(dir.path() / "a")) {
        if (e.path().extension() != ".wrk") continue;
        std::ifstream a(e.path(), std::ios::binary), b(dir.path() / "b" / e.path().filename(), std::ios::binary);
        const std::string ca((std::istreambuf_iterator<char>(a)), {}), cb((std::istreambuf_iterator<char>(b)), {});
        EXPECT_TRUE(ca == cb) << e.path().filename();
        ++compared;
    }
    EXPECT_GT(compared, 20);
}

// A game some weeks in, for the checks to be fed a fault.
class ScenarioChecks : public ::testing::Test {
protected:
    void SetUp() override {
        if (!shippedWorldBuilt()) GTEST_SKIP() << "the shipped world is not built";
        g = makeHeadlessGame(kProgram, dir.path() / "user");
        startHeadlessGame(*g);
        for (int i = 0; i < 40; ++i) {
            answerAsPassivePlayer(*g);
            advanceDay(*g);
        }
    }
    static bool names(const std::vector<std::string>& v, const std::string& what) {
        for (const auto& s : v)
            if (s.find(what) != std::string::npos) return true;
        return false;
    }
    TempDir dir;
    std::unique_ptr<Game> g;
};

TEST_F(ScenarioChecks, EachCheckHoldsOnAPlayedWorldAndNamesAFaultPutIn) {
    Game& gm = *g;
    EXPECT_TRUE(checkCharts(gm).empty()) << joined(checkCharts(gm));
    EXPECT_TRUE(checkActs(gm).empty()) << joined(checkActs(gm));
    EXPECT_TRUE(checkLineUps(gm).empty()) << joined(checkLineUps(gm));
    EXPECT_TRUE(checkNewsTexts(gm, 1).empty()) << joined(checkNewsTexts(gm, 1));

    // Cash changed without a ledger.
    MoneyWatch money;
    money.start(gm);
    gm.store.read(kLabelFile, 3, gm.buf.label);
    gm.buf.label.cash.raw += Currency::fromUnits(500).raw;
    gm.store.write(kLabelFile, 3, gm.buf.label);
    const auto moneyFaults = money.afterTurn(gm, false);
    ASSERT_EQ(moneyFaults.size(), 1u);
    EXPECT_TRUE(names(moneyFaults, "label 3")) << moneyFaults[0];
    // Booked through the ledgers, the same change is sound.
    money.start(gm);
    addLabelIncome(gm, Currency::fromUnits(500), kLedgerOtherIncome);
    EXPECT_TRUE(money.afterTurn(gm, false).empty());

    // A chart out of order: its first two entries swapped.
    openChartFile(gm, 0);
    ChartEntryRecord first, second;
    gm.store.read(kChartFile, 1, first);
    gm.store.read(kChartFile, 2, second);
    std::swap(first.discId, second.discId);
    gm.store.write(kChartFile, 1, first);
    gm.store.write(kChartFile, 2, second);
    closeChartFile(gm);
    const auto chartFaults = checkCharts(gm);
    EXPECT_TRUE(names(chartFaults, "chart 0 is out of order at position 2")) << joined(chartFaults);

    // A member listed by two bands.
    BandRecord a, b;
    std::int32_t na = 0, nb = 0;
    for (std::int32_t n = 1; n < nextRecord(gm, kBandFile) && nb == 0; ++n) {
        BandRecord r;
        gm.store.read(kBandFile, n, r);
        if (r.retired || r.memberIds[0] == 0) continue;
        if (na == 0) {
            na = n;
            a = r;
        } else {
            nb = n;
            b = r;
        }
    }
    ASSERT_GT(nb, 0);
    b.memberIds[1] = a.memberIds[0];
    gm.store.write(kBandFile, nb, b);
    const auto actFaults = checkActs(gm);
    EXPECT_TRUE(names(actFaults, "artist " + std::to_string(a.memberIds[0]) + " is listed by bands")) << joined(actFaults);
    const auto lineUpFaults = checkLineUps(gm);
    ASSERT_EQ(lineUpFaults.size(), 1u);
    EXPECT_TRUE(names(lineUpFaults, "artist " + std::to_string(a.memberIds[0]) + " is listed by bands " +
                                        std::to_string(na) + " and " + std::to_string(nb)))
        << lineUpFaults[0];

    // A news item whose sentence begins with a token that expanded in lower case.
    const std::int32_t newsFrom = nextRecord(gm, kNewsFile);
    addNews(gm, gm.gameDate, "Sam Reed released", "Sam Reed has been released. he says he is a changed man.", 0, 0, 0,
            false, "");
    const auto newsFaults = checkNewsTexts(gm, newsFrom);
    ASSERT_EQ(newsFaults.size(), 1u);
    EXPECT_TRUE(names(newsFaults, "item " + std::to_string(newsFrom) + " (Sam Reed released): a sentence begins in lower case"))
        << newsFaults[0];

    // A rival holding one band more than its level: unsigned bands signed to it.
    EXPECT_TRUE(checkRivalRosters(gm).empty()) << joined(checkRivalRosters(gm));
    const Integer rival = gm.player.labelId == 1 ? 2 : 1;
    gm.store.read(kLabelFile, rival, gm.buf.label);
    int room = gm.buf.label.level;
    for (std::int32_t n = 1; n < nextRecord(gm, kBandFile); ++n) {
        BandRecord r;
        gm.store.read(kBandFile, n, r);
        if (!r.retired && r.labelId == rival) --room;
    }
    for (std::int32_t n = 1; n < nextRecord(gm, kBandFile) && room >= 0; ++n) {
        BandRecord r;
        gm.store.read(kBandFile, n, r);
        if (r.retired || r.labelId != 0) continue;
        r.labelId = rival;
        gm.store.write(kBandFile, n, r);
        --room;
    }
    int above = 0;
    const auto rosterFaults = checkRivalRosters(gm, &above);
    EXPECT_EQ(above, 1);
    EXPECT_TRUE(names(rosterFaults, "label " + std::to_string(rival) + " (")) << joined(rosterFaults);
    EXPECT_TRUE(names(rosterFaults, "above its level of " + std::to_string(gm.buf.label.level))) << joined(rosterFaults);

    // An entry refused for a full day is counted where the scenario reads it.
    const long before = gm.scheduleTally.refusedFullDay;
    const Date day = addDays(gm.gameDate, 30);
    ScheduleEntry e;
    e.entryType = kRestDay;
    e.date = day;
    for (int i = 0; i <= DaySchedule::kSlots; ++i) {
        ScheduleEntry copy = e;
        addScheduleEntry(gm, copy);
    }
    EXPECT_GT(gm.scheduleTally.refusedFullDay, before);
    int fullest = 0;
    checkScheduleDays(gm, day, day, &fullest);
    EXPECT_EQ(fullest, DaySchedule::kSlots);
}

// The rivals' and the charts' year: in business, signing new names and the
// charts moving, or each shortfall named; the limits of the first ten years
// in those years only.
TEST(ScenarioRivalYear, NamesEachShortfall) {
    ScenarioYear sound;
    sound.year = 2006;
    sound.gameYear = 3;
    sound.rivalCashMedian = kLeastRivalCashMedian;
    sound.rivalsBelowZero = kMostRivalsBelowZero;
    sound.signedBands = kLeastSignedBands;
    sound.signedMeanFame = kMostSignedMeanFame;
    sound.oldestNumberOneWeeks = kOldestNumberOneWeeks;
    sound.oldestNumberOneChart = 6;
    sound.oldestFarNumberOneWeeks = kOldestNumberOneWeeks;
    sound.oldestFarNumberOneChart = 8;
    sound.fewestNewChartEntries = kLeastNewChartEntries;
    sound.fewestNewChart = 7;
    sound.fewestFarNewChartEntries = kLeastNewChartEntries;
    sound.fewestFarNewChart = 3;
    sound.farAlbumsSoFar = 30;
    sound.farAlbumsAtHomeSoFar = 12;  // 40%
    sound.anniversaries = 4;
    sound.mostIdleAnniversaries = 2;
    sound.mostIdleLabel = "Brackenfold Music";
    const auto checks = [](const ScenarioYear& y) {
        auto v = checkRivalYear(y);
        for (auto& c : checkChartYear(y)) v.push_back(c);
        return v;
    };
    EXPECT_TRUE(checks(sound).empty()) << joined(checks(sound));
    ScenarioYear rich = sound;
    rich.rivalCashMedian = kMostRivalCashMedian;
    EXPECT_TRUE(checks(rich).empty()) << joined(checks(rich));
    ScenarioYear quarterless = sound;  // no quarter closed: nothing to count
    quarterless.fewestNewChartEntries = -1;
    quarterless.fewestFarNewChartEntries = -1;
    EXPECT_TRUE(checks(quarterless).empty()) << joined(checks(quarterless));
    ScenarioYear noFarAlbums = sound;  // nothing brought out: no share to fall short
    noFarAlbums.farAlbumsSoFar = 0;
    noFarAlbums.farAlbumsAtHomeSoFar = 0;
    EXPECT_TRUE(checks(noFarAlbums).empty()) << joined(checks(noFarAlbums));
    struct Case {
        void (*change)(ScenarioYear&);
        const char* says;
        bool firstTenYearsOnly = false;
    } cases[] = {
        {[](ScenarioYear& y) { y.rivalCashMedian = kLeastRivalCashMedian - 1; },
         "rivals: year 2006: the rival labels' median cash is 1249999, below 1250000"},
        {[](ScenarioYear& y) { y.rivalCashMedian = kMostRivalCashMedian + 1; },
         "rivals: year 2006: the rival labels' median cash is 7500001, above 7500000", true},
        {[](ScenarioYear& y) { y.rivalsBelowZero = kMostRivalsBelowZero + 1; },
         "rivals: year 2006: 11 rival labels are below zero, more than 10"},
        {[](ScenarioYear& y) { y.signedBands = kLeastSignedBands - 1; },
         "rivals: year 2006: only 179 bands are signed, fewer than 180"},
        {[](ScenarioYear& y) { y.signedMeanFame = 29.12; },
         "rivals: year 2006: the signed bands' mean world fame is 29.12, above 29.00"},
        {[](ScenarioYear& y) { y.oldestNumberOneWeeks = kOldestNumberOneWeeks + 1; },
         "charts: year 2006: the number one of chart 6 (North America singles) was released 27 weeks before, more "
         "than 26"},
        {[](ScenarioYear& y) { y.oldestFarNumberOneWeeks = kOldestNumberOneWeeks + 1; },
         "charts: year 2006: the number one of chart 8 (Oceania singles) was released 27 weeks before, more than 26",
         true},
        {[](ScenarioYear& y) { y.fewestNewChartEntries = kLeastNewChartEntries - 2; },
         "charts: year 2006: chart 7 (Europe singles) had only 1 new entry in a quarter, fewer than 3"},
        {[](ScenarioYear& y) { y.fewestFarNewChartEntries = kLeastNewChartEntries - 1; },
         "charts: year 2006: chart 3 (Oceania albums) had only 2 new entries in a quarter, fewer than 3", true},
        {[](ScenarioYear& y) { y.farAlbumsAtHomeSoFar = 11; },
         "rivals: year 2006: the small labels of Oceania and the Other Territories have brought out 11 of their 30 "
         "albums at home, fewer than 40%",
         true},
        {[](ScenarioYear& y) { y.mostIdleAnniversaries = 3; },
         "rivals: year 2006: Brackenfold Music spent 3 of its 4 anniversaries with no band and none it could sign"},
        {[](ScenarioYear& y) { y.anniversaries = 3; },
         "rivals: year 2006: Brackenfold Music spent 2 of its 3 anniversaries with no band and none it could sign"},
    };
    for (const Case& c : cases)
        for (const int gameYear : {2, kLastYearOfFirstTen, kLastYearOfFirstTen + 1, 15}) {
            ScenarioYear y = sound;
            y.gameYear = gameYear;
            c.change(y);
            const auto v = checks(y);
            if (c.firstTenYearsOnly && gameYear > kLastYearOfFirstTen) {
                EXPECT_TRUE(v.empty()) << "game year " << gameYear << ": " << joined(v);
                continue;
            }
            ASSERT_EQ(v.size(), 1u) << "game year " << gameYear << ": " << joined(v);
            EXPECT_EQ(v[0], c.says);
        }
}

// The far labels' albums, counted once at their first release day, at home
// when one of their territories is the label's own; and the labels with no
// band and none they could sign, the player's never among them.
TEST_F(ScenarioChecks, FarLabelsAlbumsAndIdleLabelsAreCountedAsTheyStand) {
    Game& gm = *g;
    const auto labelNamed = [&](const std::string& name) {
        for (std::int32_t n = 1; n < nextRecord(gm, kLabelFile); ++n) {
            gm.store.read(kLabelFile, n, gm.buf.label);
            if (gm.buf.label.name.str() == name) return static_cast<Integer>(n);
        }
        ADD_FAILURE() << "no label " << name;
        return Integer{0};
    };
    const Integer otherTerritories = labelNamed("Lotus Pier Records"), oceania = labelNamed("Tasman Current Records");
    const Integer subLabel = labelNamed("Lanternfall Records");  // in Sydney, owned by a major
    // A year well past every disc of the world so far.
    const Date from = addDays(gm.gameDate, 3000), to = addDays(from, 365);
    const auto disc = [&](Integer label, Byte type, std::initializer_list<std::pair<int, int>> releases) {
        DiscRecord d;
        d.id = static_cast<Integer>(nextRecord(gm, kDiscFile));
        d.labelId = label;
        d.discType = type;
        for (Date& r : d.releaseDates) r = notSetDate();
        for (const auto& [territory, day] : releases) d.releaseDates[static_cast<std::size_t>(territory)] = addDays(from, day);
        gm.store.write(kDiscFile, d.id, d);
    };
    disc(otherTerritories, 0, {{4, 10}});           // at home
    disc(otherTerritories, 0, {{0, 10}, {4, 17}});  // at home a week after the UK
    disc(otherTerritories, 0, {{0, 364}});          // abroad only, on the year's last day
    disc(otherTerritories, 1, {{4, 10}});           // a single
    disc(otherTerritories, 0, {{4, -1}, {0, 20}});  // first out the year before
    disc(otherTerritories, 0, {{4, 365}});          // first out the year after
    disc(oceania, 0, {{3, 30}, {0, 30}});
    disc(oceania, 0, {{4, 30}});                    // the other far territory is abroad
    disc(subLabel, 0, {{3, 30}});
    ScenarioYear y;
    countFarLabelAlbums(gm, from, to, y);
    EXPECT_EQ(y.farAlbums, (std::array<int, 2>{2, 3}));
    EXPECT_EQ(y.farAlbumsAtHome, (std::array<int, 2>{1, 2}));

    // A major with no band and a range no band's controversy lies in.
    const auto makeIdle = [&](Integer label) {
        for (std::int32_t n = 1; n < nextRecord(gm, kBandFile); ++n) {
            gm.store.read(kBandFile, n, gm.buf.band);
            if (gm.buf.band.labelId != label) continue;
            gm.buf.band.labelId = 0;
            gm.store.write(kBandFile, n, gm.buf.band);
        }
        gm.store.read(kLabelFile, label, gm.buf.label);
        gm.buf.label.controversyMin = 101;
        gm.buf.label.controversyMax = 0;
        gm.store.write(kLabelFile, label, gm.buf.label);
    };
    const Integer major = labelNamed("Sorrelwood Records");
    IdleLabelWatch watch, withoutPlayer;
    ScenarioYear first, second, third, playerIdle;
    makeIdle(major);
    watch.anniversary(gm, first);
    makeIdle(gm.player.labelId);
    withoutPlayer.anniversary(gm, playerIdle);
    EXPECT_EQ(playerIdle.idleLabels, first.idleLabels);
    watch.anniversary(gm, second);
    EXPECT_EQ(second.anniversaries, 2);
    EXPECT_EQ(second.mostIdleAnniversaries, 2);
    EXPECT_EQ(second.mostIdleLabel, "Sorrelwood Records");
    // Holding a band, it is no longer idle.
    for (std::int32_t n = 1; n < nextRecord(gm, kBandFile); ++n) {
        gm.store.read(kBandFile, n, gm.buf.band);
        if (gm.buf.band.retired || gm.buf.band.labelId != 0) continue;
        gm.buf.band.labelId = major;
        gm.store.write(kBandFile, n, gm.buf.band);
        break;
    }
    watch.anniversary(gm, third);
    EXPECT_EQ(third.idleLabels, second.idleLabels - 1);
}

// The rivals' offers: a label whose live offers' halves take it down to its
// reserve is named; one below its reserve with its offers settled is not,
// nor, after a Monday's offers, one that made none of them.
TEST_F(ScenarioChecks, TheRivalsOffersNameALabelCommittedPastItsReserve) {
    Game& gm = *g;
    EXPECT_TRUE(checkRivalOffers(gm).empty()) << joined(checkRivalOffers(gm));
    // Two rivals with no offers out.
    std::vector<Integer> idle;
    const auto live = liveOffersByLabel(gm);
    for (Integer n = 1; n < nextRecord(gm, kLabelFile) && idle.size() < 2; ++n)
        if (n != gm.player.labelId && !live.contains(n)) idle.push_back(n);
    ASSERT_EQ(idle.size(), 2u);
    const Integer rival = idle[0], poor = idle[1];
    std::int32_t band = 1;
    for (BandRecord b; band < nextRecord(gm, kBandFile); ++band) {
        gm.store.read(kBandFile, band, b);
        if (!b.retired && b.labelId == 0) break;
    }
    const auto offer = [&](Integer label, Long advance, bool settled) {
        ContractOffer o;
        o.id = nextRecord(gm, kOfferFile);
        o.date = addDays(gm.gameDate, 7);
        o.labelId = label;
        o.bandId = settled ? -1 : static_cast<Integer>(band);
        o.initialAdvance = advance;
        gm.store.write(kOfferFile, o.id, o);
    };
    const auto setCash = [&](Integer label, Long aboveReserve) {
        gm.store.read(kLabelFile, label, gm.buf.label);
        gm.buf.label.cash = gm.buf.label.cashReserve + Currency::fromUnits(aboveReserve);
        gm.store.write(kLabelFile, label, gm.buf.label);
    };
    setCash(rival, 100001);
    offer(rival, 120000, false);
    offer(rival, 80000, false);  // halves of 100,000 in all, within the cash
    setCash(poor, -50000);
    offer(poor, 500000, true);
    EXPECT_TRUE(checkRivalOffers(gm).empty()) << joined(checkRivalOffers(gm));

    setCash(rival, 100000);
    const auto faults = checkRivalOffers(gm);
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    EXPECT_TRUE(names(faults, "label " + std::to_string(rival) + " (") &&
                names(faults, "has 2 offers out whose half advances come to 100000, with 100000 above its reserve"))
        << faults[0];
    // Those offers made before the Monday's, the label is named only when it
    // makes another, which its earlier ones count with.
    const std::int32_t monday = nextRecord(gm, kOfferFile);
    EXPECT_TRUE(checkRivalOffers(gm, monday).empty()) << joined(checkRivalOffers(gm, monday));
    offer(rival, 0, false);
    const auto later = checkRivalOffers(gm, monday);
    ASSERT_EQ(later.size(), 1u) << joined(later);
    EXPECT_TRUE(names(later, "has 3 offers out whose half advances come to 100000")) << later[0];
}

// The bills of a day's gigs: a band on two of them, and a retired act on one.
TEST_F(ScenarioChecks, TheBillsOfADayNameABandInTwoPlacesAndARetiredAct) {
    Game& gm = *g;
    // A coming day with two gigs of ordinary tours that go ahead.
    std::vector<Long> gigs;
    Date day = gm.gameDate;
    for (int d = 0; d < 60 && gigs.size() < 2; ++d) {
        day = addDays(gm.gameDate, d);
        EXPECT_TRUE(checkBillsOfDay(gm, day).empty()) << joined(checkBillsOfDay(gm, day));
        gigs.clear();
        readDaySchedule(gm, day);
        const DaySchedule list = gm.buf.daySchedule;
        for (int i = 0; i < dayEntryCount(list) && gigs.size() < 2; ++i) {
            ScheduleEntry e;
            gm.store.read(kScheduleFile, list.entryIds[static_cast<std::size_t>(i)], e);
            GigRecord gig;
            TourRecord tour;
            if (e.entryType != kGigDay || !gm.store.tryRead(kGigFile, e.refId, gig) || gig.bandIds[0] == 0) continue;
            if (gm.store.tryRead(kTourFile, gig.tourId, tour) && tour.festivalId == 0 && tour.headlineBandId != 0)
                gigs.push_back(gig.id);
        }
    }
    ASSERT_EQ(gigs.size(), 2u);
    GigRecord a, b;
    gm.store.read(kGigFile, static_cast<std::int32_t>(gigs[0]), a);
    gm.store.read(kGigFile, static_cast<std::int32_t>(gigs[1]), b);
    std::size_t end = 0;
    while (b.bandIds[end] != 0) ++end;
    b.bandIds[end] = a.bandIds[0];
    gm.store.write(kGigFile, static_cast<std::int32_t>(b.id), b);
    const auto twice = checkBillsOfDay(gm, day);
    EXPECT_TRUE(names(twice, "band " + std::to_string(a.bandIds[0])) &&
                names(twice, "stands on the bills of gigs " + std::to_string(a.id) + " and " + std::to_string(b.id)))
        << joined(twice);
    // The same band retired: its own gig no longer goes ahead, and the bill
    // it still stands on is named.
    BandRecord gone;
    gm.store.read(kBandFile, a.bandIds[0], gone);
    gone.retired = true;
    gm.store.write(kBandFile, a.bandIds[0], gone);
    const auto retired = checkBillsOfDay(gm, day);
    ASSERT_EQ(retired.size(), 1u) << joined(retired);
    EXPECT_TRUE(names(retired, "retired band " + std::to_string(a.bandIds[0])) &&
                names(retired, "stands on the bill of gig " + std::to_string(b.id)))
        << joined(retired);
}


// The tours that lost their headliner: a bill of a gig to come still holding
// its acts is named, whether the tour has no headliner or a retired one; a
// headliner retiring as the game retires it leaves none.
TEST_F(ScenarioChecks, AToursGigsToComeHoldNoActOnceItsHeadlinerIsGone) {
    Game& gm = *g;
    EXPECT_TRUE(checkToursWithoutHeadliner(gm, gm.gameDate).empty()) << joined(checkToursWithoutHeadliner(gm, gm.gameDate));
    // An ordinary tour with a support act on a gig to come.
    TourRecord tour;
    GigRecord toCome;
    for (std::int32_t t = 1; t < nextRecord(gm, kTourFile) && toCome.id == 0; ++t) {
        gm.store.read(kTourFile, t, tour);
        if (tour.festivalId != 0 || tour.headlineBandId == 0 || tour.actCount == 0) continue;
        for (int k = 0; k < tour.gigCount && toCome.id == 0; ++k) {
            GigRecord gig;
            gm.store.read(kGigFile, tour.gigIds[static_cast<std::size_t>(k)], gig);
            if (gig.date > gm.gameDate && gig.bandIds[1] != 0) toCome = gig;
        }
    }
    ASSERT_NE(toCome.id, 0);
    const TourRecord kept = tour;
    const BandRecord head = [&] {
        BandRecord b;
        gm.store.read(kBandFile, tour.headlineBandId, b);
        return b;
    }();
    const std::string held = "band " + std::to_string(toCome.bandIds[1]) + " is held on the bill of gig " +
                             std::to_string(toCome.id);

    // The headliner taken off the tour, the bills left as they were.
    tour.headlineBandId = 0;
    gm.store.write(kTourFile, tour.id, tour);
    auto faults = checkToursWithoutHeadliner(gm, gm.gameDate);
    EXPECT_TRUE(names(faults, held) && names(faults, "of tour " + std::to_string(tour.id) + ", which has no headliner"))
        << joined(faults);
    gm.store.write(kTourFile, kept.id, kept);

    // The headliner marked retired, nothing else done.
    BandRecord gone = head;
    gone.retired = true;
    gm.store.write(kBandFile, head.id, gone);
    faults = checkToursWithoutHeadliner(gm, gm.gameDate);
    EXPECT_TRUE(names(faults, held) && names(faults, ", whose headliner has retired")) << joined(faults);
    // Gigs played are not asked about.
    EXPECT_FALSE(names(checkToursWithoutHeadliner(gm, addDays(toCome.date, 1)), held + " on"));
    gm.store.write(kBandFile, head.id, head);

    // Retired as the game retires a band: its tour's gigs to come are cancelled.
    gm.store.read(kBandFile, head.id, gm.buf.band);
    bandRetires(gm, 1);
    EXPECT_TRUE(checkToursWithoutHeadliner(gm, gm.gameDate).empty()) << joined(checkToursWithoutHeadliner(gm, gm.gameDate));
}

}  // namespace
}  // namespace vm
