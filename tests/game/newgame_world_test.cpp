// A new game on the shipped world, checked afterwards with the world checker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <set>

#include "game/cheatband.h"
#include "engine/dispatch.h"
#include "game/driver.h"
#include "engine/schedule.h"
#include "game/turn.h"
#include "game/halloffame.h"
#include "game/labeldetails.h"
#include "game/newgame.h"
#include "game/newlabel.h"
#include "game/worldcheck.h"
#include "game/worldprep.h"
#include "talent/bandbrowse.h"
#include "talent/offerterms.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/records.h"
#include "recordstore/saveload.h"
#include "recordstore/text.h"
#include "support/tempdir.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

const fs::path kProgram = VM_PROGRAM_DIR;

// The working set after the preparation, laid out as a shipped world (the
// working files under their shipped names) and checked. The files that ship
// empty but fill up in play (news, schedule, ...) are allowed their records.
std::vector<std::string> checkWorkingSet(Game& g, const fs::path& scratch) {
    closeAllFiles(g);
    fs::create_directories(scratch);
    for (const auto& e : fs::directory_iterator(kProgram / "Data")) {
        if (e.path().extension() == ".gam") fs::copy_file(e.path(), scratch / e.path().filename());
    }
    for (const auto& name : worldSetNames()) {
        fs::copy_file(g.folders.user / (name + ".wrk"), scratch / (name + ".gam"), fs::copy_options::overwrite_existing);
    }
    std::vector<std::string> out;
    for (const WorldViolation& v : checkWorld(scratch)) {
        if (v.message.find("must ship empty") != std::string::npos) continue;
        // The new game has made this year's and next year's ceremony editions.
        if (v.file == "ceremony.gam" && v.field == "seriesId") continue;
        // Generated acts may share a name: a solo act is named after its
        // member, and a drained name pool repeats names.
        if (v.file == "band.gam" && v.field == "name" && v.message.find("is also band") != std::string::npos) continue;
        // A band whose last owed album came out in the two months before the
        // start owes none: its option's end is scheduled.
        if (v.file == "band.gam" && v.field == "albumsOwed" && v.message.rfind("0 is outside", 0) == 0) continue;
        // The bands' songs written since their last album are free material.
        if (v.file == "song.gam" && v.field == "discId") continue;
        // Their titles come from the title pool, which counts each use.
        if (v.file == "newsong.gam" && v.field == "timesUsed") continue;
        out.push_back(formatViolation(v));
    }
    openAllFiles(g, "wrk");
    return out;
}

PlayerDetails player(const char* fore, const char* sur) {
    PlayerDetails d;
    d.forename = fore;
    d.surname = sur;
    d.nationality = "English";
    return d;
}

// The largest label: the highest level, which is also how many acts it keeps.
Integer largestLabel(Game& g) {
    Integer largest = 0;
    Byte level = 0;
    for (std::int32_t n = 1; n < nextRecord(g, LabelRecord::kFile); ++n) {
        LabelRecord l;
        g.store.read(LabelRecord::kFile, n, l);
        if (l.level > level) {
            level = l.level;
            largest = static_cast<Integer>(n);
        }
    }
    return largest;
}

class ShippedWorldGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (!shippedWorldBuilt("label.gam"))
            GTEST_SKIP() << "the shipped world is not built";
        game = makeHeadlessGame(kProgram, dir.path() / "user");
        openNewGame(*game);
    }
    // A new label in England, the start most of these games play from.
    std::string startNewLabel() {
        Game& g = *game;
        const PlayerDetails d = player("Alex", "Morrow");
        acceptPlayerDetails(g, d);
        NewLabelChoice c;
        c.name = "Harbour Lights";
        c.continent = "Europe";
        c.country = "England";
        c.city = cityChoices(g, c.country).front();
        return startGameWithNewLabel(g, d, c);
    }
    TempDir dir;
    std::unique_ptr<Game> game;
};

TEST_F(ShippedWorldGame, NewLabelGivesAConsistentWorld) {
    Game& g = *game;
    const PlayerDetails d = player("Ambrose", "Quillton");
    ASSERT_EQ(checkPlayerDetails(g, d), "");
    acceptPlayerDetails(g, d);
    NewLabelChoice c;
    c.name = "Harbour Lights";
    c.continent = "Europe";
    const auto countries = countryChoices(g, c.continent);
    ASSERT_FALSE(countries.empty());
    c.country = "England";
    const auto cities = cityChoices(g, c.country);
    ASSERT_FALSE(cities.empty());
    c.city = cities.front();
    const auto bandsBefore = nextRecord(g, BandRecord::kFile);
    ASSERT_EQ(startGameWithNewLabel(g, d, c), "");
    EXPECT_EQ(g.buf.label.id, g.player.labelId);
    EXPECT_EQ(g.buf.label.reputation[0], 40);

    // The new bands, then the cheat name's band, counted on the label.
    ASSERT_EQ(nextRecord(g, BandRecord::kFile), bandsBefore + kNewGameBands + 1);
    {
        BandRecord b;
        g.store.read(BandRecord::kFile, nextRecord(g, BandRecord::kFile) - 1, b);
        EXPECT_EQ(b.name.str(), cheatBandFor("Ambrose", "Quillton"));
        EXPECT_EQ(b.labelId, g.player.labelId);
        EXPECT_GE(g.buf.label.bandCount, 1);
    }
    // A new label's wage bill stays 0 until its details screen first shows a
    // department; the checker sees the six departments' 78,900 a week.
    auto problems = checkWorkingSet(g, dir.path() / "check");
    const std::string unpaid = "label.gam " + std::to_string(g.player.labelId) +
                               " wageBill: 0.00 a week where the label model gives 78900.00";
    EXPECT_EQ(std::erase(problems, unpaid), 1u);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front();
}

TEST_F(ShippedWorldGame, NewGameHoldsItsNewBandsAndStaff) {
    Game& g = *game;
    const PlayerDetails d = player("Alex", "Morrow");
    acceptPlayerDetails(g, d);
    const std::int32_t bandsBefore = nextRecord(g, BandRecord::kFile);
    const std::int32_t artistsBefore = nextRecord(g, ArtistRecord::kFile);
    const std::int32_t staffBefore = nextRecord(g, StaffRecord::kFile);
    const ItemList labels = existingLabelChoices(g);
    ASSERT_FALSE(labels.empty());
    ASSERT_EQ(startGameWithExistingLabel(g, d, static_cast<Integer>(labels.front().record)), "");

    ASSERT_EQ(nextRecord(g, BandRecord::kFile), bandsBefore + kNewGameBands);
    int members = 0;
    for (std::int32_t n = bandsBefore; n < nextRecord(g, BandRecord::kFile); ++n) {
        SCOPED_TRACE(n);
        BandRecord b;
        g.store.read(BandRecord::kFile, n, b);
        EXPECT_EQ(b.id, n);
        EXPECT_GE(b.memberCount, 1);
        EXPECT_LE(b.memberCount, 7);
        for (int k = 0; k < b.memberCount; ++k) {
            ArtistRecord a;
            g.store.read(ArtistRecord::kFile, b.memberIds[static_cast<std::size_t>(k)], a);
            EXPECT_EQ(a.bandId, n);
            ++members;
        }
        // The terms asked are those the band's fame gives.
        g.buf.band = b;
        setAskedTerms(g);
        EXPECT_EQ(b.askedInitialAdvance, g.buf.band.askedInitialAdvance);
        EXPECT_EQ(b.askedSubsequentAdvance, g.buf.band.askedSubsequentAdvance);
        EXPECT_EQ(b.royalty, g.buf.band.royalty);
        EXPECT_EQ(b.contractAdvance, b.askedInitialAdvance);
        EXPECT_EQ(b.reputationProgress[0], -b.reputation[0]);
    }
    EXPECT_EQ(nextRecord(g, ArtistRecord::kFile), artistsBefore + members);
    for (std::int32_t n = 1; n < nextRecord(g, ArtistRecord::kFile); ++n) {
        ArtistRecord a;
        g.store.read(ArtistRecord::kFile, n, a);
        EXPECT_NE(a.lookId, 0) << n;
        EXPECT_TRUE(isDateSet(a.birthDate)) << n;
    }
    // 100 new staff, the player's own record before them.
    ASSERT_EQ(nextRecord(g, StaffRecord::kFile), staffBefore + 1 + kNewGameStaff);
    for (std::int32_t n = 1; n < nextRecord(g, StaffRecord::kFile); ++n) {
        StaffRecord s;
        g.store.read(StaffRecord::kFile, n, s);
        EXPECT_TRUE(isDateSet(s.birthDate)) << n;
    }
}

TEST_F(ShippedWorldGame, TakingOverTheLargestLabelGivesAConsistentWorld) {
    Game& g = *game;
    const PlayerDetails d = player("Alex", "Morrow");  // born 20 July
    acceptPlayerDetails(g, d);
    const Integer largest = largestLabel(g);
    ASSERT_GT(largest, 0);
    LabelRecord chosen;
    g.store.read(LabelRecord::kFile, largest, chosen);
    const Byte level = chosen.level;
    ASSERT_EQ(startGameWithExistingLabel(g, d, largest), "");
    EXPECT_EQ(g.player.labelId, largest);
    EXPECT_EQ(g.buf.label.bossStaffId, g.player.staffId);

    // The shipped bands: a signed band owes its first instalment unless the
    // songs it wrote since its last album settled it quietly; an unsigned one asks just what its fame gives, since the new game only
    // rounds what it asks.
    std::set<std::string> signedBands;
    int unsignedBands = 0;
    for (std::int32_t n = 1; n < nextRecord(g, BandRecord::kFile); ++n) {
        SCOPED_TRACE(n);
        BandRecord b;
        g.store.read(BandRecord::kFile, n, b);
        if (b.labelId == largest) signedBands.insert(shownText(b.name));
        if (b.labelId > 0 && b.albumState == 3) {
            EXPECT_EQ(b.firstInstallmentDue, 1);
        }
        if (b.labelId != 0 || b.retired) continue;
        ++unsignedBands;
        g.buf.band = b;
        setAskedTerms(g);
        EXPECT_EQ(b.askedInitialAdvance, g.buf.band.askedInitialAdvance);
        EXPECT_EQ(b.royalty, g.buf.band.royalty);
    }
    EXPECT_GE(unsignedBands, kNewGameBands + 50);
    // Its shipped acts are its own, counted and listed on its details screen.
    EXPECT_GE(static_cast<int>(signedBands.size()), level / 2);
    EXPECT_LE(static_cast<int>(signedBands.size()), level);
    g.store.read(LabelRecord::kFile, largest, g.buf.label);
    EXPECT_EQ(g.buf.label.bandCount, static_cast<Integer>(signedBands.size()));
    const auto rows = fillBandGrid(g, kBandGridSearch, labelBandCriteria(g, largest), {20, 21}).rows;
    std::set<std::string> listed;
    for (const auto& row : rows) listed.insert(row.front());
    EXPECT_EQ(listed, signedBands);

    // The shipped artists share birthdays with the player, and the world
    // holds the size the game is built for.
    const BirthdayText birthday = birthdayText(g);
    EXPECT_GT(birthday.matches, 0) << birthday.text;
    const std::int32_t artists = nextRecord(g, ArtistRecord::kFile) - 1;
    EXPECT_GE(artists, 2500);
    EXPECT_LE(artists, 4000);

    const auto problems = checkWorkingSet(g, dir.path() / "check");
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front();
}

// The starting catalogue in play: ten full charts in sales order, every
// future release's release days and distributor warnings scheduled, stock
// and a distributor wherever a disc is dated, the player's album briefing,
// and a first Sunday that sells the charted discs.
TEST_F(ShippedWorldGame, ANewGameOpensWithTheCatalogueInPlay) {
    Game& g = *game;
    const PlayerDetails d = player("Alex", "Morrow");
    acceptPlayerDetails(g, d);
    const Integer label = largestLabel(g);
    ASSERT_EQ(startGameWithExistingLabel(g, d, label), "");
    const Date start = dateOnly(g.gameDate);

    const auto discs = [&] {
        std::vector<DiscRecord> out(static_cast<std::size_t>(nextRecord(g, kDiscFile)));
        for (std::int32_t n = 1; n < nextRecord(g, kDiscFile); ++n) g.store.read(kDiscFile, n, out[static_cast<std::size_t>(n)]);
        return out;
    };
    const auto chart = [&](int c) {
        std::vector<ChartEntryRecord> out;
        openChartFile(g, c);
        for (std::int32_t n = 1; n < nextRecord(g, kChartFile); ++n) {
            ChartEntryRecord e;
            g.store.read(kChartFile, n, e);
            out.push_back(e);
        }
        closeChartFile(g);
        return out;
    };
    // Each chart at least as long as the charts it opens with, its discs of
    // its kind and out in its territory, in order of the week's sales.
    const auto expectChartsFullAndSorted = [&](const std::vector<DiscRecord>& all) {
        const std::size_t least[10] = {40, 40, 40, 40, 40, 75, 100, 75, 40, 20};
        for (int c = 0; c < 10; ++c) {
            SCOPED_TRACE("chart " + std::to_string(c));
            const auto entries = chart(c);
            EXPECT_GE(entries.size(), least[c]);
            const std::size_t t = static_cast<std::size_t>(c % 5);
            Long previous = std::numeric_limits<Long>::max();
            for (const ChartEntryRecord& e : entries) {
                ASSERT_TRUE(e.discId >= 1 && e.discId < static_cast<Long>(all.size()));
                const DiscRecord& r = all[static_cast<std::size_t>(e.discId)];
                EXPECT_EQ(r.discType, c / 5) << e.discId;
                EXPECT_TRUE(isDateSet(r.releaseDates[t]) && dateOnly(r.releaseDates[t]) < dateOnly(g.gameDate)) << e.discId;
                EXPECT_LE(r.weeklySales[t], previous) << e.discId;
                previous = r.weeklySales[t];
            }
        }
    };
    const std::vector<DiscRecord> before = discs();
    expectChartsFullAndSorted(before);

    // A release day on every future date of a disc, and the distributor
    // warning a week before it; stock and a distributor wherever it is dated.
    std::set<std::pair<Long, Date>> releaseDays, warnings;
    ScheduleEntry e;
    for (std::int32_t n = 1; n < nextRecord(g, kScheduleFile); ++n) {
        g.store.read(kScheduleFile, n, e);
        if (e.entryType == kReleaseDay) releaseDays.insert({e.discId, e.date});
        if (e.entryType == kDistributorRequired) warnings.insert({e.discId, e.date});
    }
    int future = 0;
    for (std::size_t n = 1; n < before.size(); ++n) {
        const DiscRecord& r = before[n];
        SCOPED_TRACE("disc " + std::to_string(n));
        for (std::size_t t = 0; t < 5; ++t) {
            EXPECT_GE(r.stock[t], 5000);
            const Date date = r.releaseDates[t];
            if (!isDateSet(date)) continue;
            EXPECT_GT(r.distributorIds[t], 0) << "territory " << t;
            if (dateOnly(date) <= start) continue;
            ++future;
            EXPECT_TRUE(releaseDays.count({r.id, dateOnly(date)})) << "territory " << t;
            EXPECT_TRUE(warnings.count({r.id, addDays(dateOnly(date), -7)})) << "territory " << t;
        }
    }
    EXPECT_GT(future, 0);

    // The briefing on the label's bands at work on an album.
    std::string briefing;
    NewsItem item;
    for (std::int32_t n = 1; n < nextRecord(g, kNewsFile); ++n) {
        g.store.read(kNewsFile, n, item);
        if (trimmed(item.headline.str()) == "Introductory album progress briefing") {
            EXPECT_EQ(dateOnly(item.date), start);
            briefing = item.text.str();
        }
    }
    ASSERT_FALSE(briefing.empty());
    int lines = 0;
    for (std::int32_t n = 1; n < nextRecord(g, kBandFile); ++n) {
        BandRecord b;
        g.store.read(kBandFile, n, b);
        if (b.labelId != label || b.albumState > 1 || b.albumProgress < 1) continue;
        ++lines;
        EXPECT_NE(briefing.find("- " + trimmed(b.name.str()) + " : written " + std::to_string(b.albumProgress)),
                  std::string::npos)
            << b.name.str();
    }
    EXPECT_GT(lines, 0);

    // The first Sunday sells every charted disc its week and sorts again.
    std::set<std::pair<Long, std::size_t>> charted;
    for (int c = 0; c < 10; ++c)
        for (const ChartEntryRecord& ce : chart(c)) charted.insert({ce.discId, static_cast<std::size_t>(c % 5)});
    while (weekday(g.gameDate) != 1) advanceDay(g);
    advanceDay(g);
    const std::vector<DiscRecord> after = discs();
    for (const auto& [disc, t] : charted) {
        const DiscRecord& was = before[static_cast<std::size_t>(disc)];
        const DiscRecord& now = after[static_cast<std::size_t>(disc)];
        EXPECT_EQ(now.totalSales[t], was.totalSales[t] + now.weeklySales[t]) << disc << " in " << t;
        EXPECT_GT(now.weeklySales[t], 0) << disc << " in " << t;
    }
    expectChartsFullAndSorted(after);
}

TEST_F(ShippedWorldGame, APreparedWorldPlaysAYear) {
    Game& g = *game;
    ASSERT_EQ(startNewLabel(), "");
    const Date start = g.gameDate;
    // The rival labels' monthly talent searches fill their shortlists: three
    // months on, several rivals have their eye on bands.
    const auto rivalsWithAShortlist = [&] {
        std::set<Integer> rivals;
        ShortlistRecord s;
        for (std::int32_t r = 1; r < nextRecord(g, kShortlistFile); ++r) {
            g.store.read(kShortlistFile, r, s);
            if (s.bandId > 0 && s.labelId > 0 && s.labelId != g.player.labelId) rivals.insert(s.labelId);
        }
        return rivals.size();
    };
    runDays(g, 90);
    EXPECT_GE(rivalsWithAShortlist(), 5u);
    runDays(g, 365 - 90);
    EXPECT_EQ(g.gameDate, addDays(start, 365));
    // A year on, after the month's tidy, no entry names a band that has gone.
    ShortlistRecord s;
    BandRecord b;
    for (std::int32_t r = 1; r < nextRecord(g, kShortlistFile); ++r) {
        g.store.read(kShortlistFile, r, s);
        if (s.bandId == 0 && s.labelId == 0) continue;  // cleared since the tidy (a signing): it names no band
        ASSERT_TRUE(g.store.tryRead(kBandFile, s.bandId, b)) << r;
        EXPECT_FALSE(b.retired) << "entry " << r << " names retired band " << s.bandId;
    }
    // The player's A&R department reported every month.
    int searchReports = 0;
    NewsItem item;
    for (std::int32_t r = 1; r < nextRecord(g, kNewsFile); ++r) {
        g.store.read(kNewsFile, r, item);
        if (item.headline.str() == "A&R team file their monthly report") ++searchReports;
    }
    EXPECT_EQ(searchReports, 12);
}

// What three years of retirements, splits, replacements and birthdays must
// keep: as many active bands as at the start, every active band's members
// pointing back to it, no artist in two active bands, and room on every day
// of the schedule.
TEST_F(ShippedWorldGame, ThreeYearsKeepTheBandsWhole) {
    Game& g = *game;
    ASSERT_EQ(startNewLabel(), "");
    const auto activeBands = [&] {
        std::vector<BandRecord> out;
        BandRecord b;
        for (std::int32_t n = 1; n < nextRecord(g, kBandFile); ++n) {
            g.store.read(kBandFile, n, b);
            if (!b.retired) out.push_back(b);
        }
        return out;
    };
    const std::size_t active = activeBands().size();
    const std::int32_t bandsAtStart = nextRecord(g, kBandFile);
    const int firstYear = yearOf(g.gameDate);
    for (int year = 1; year <= 3; ++year) {
        runDays(g, 365);
        const std::vector<BandRecord> bands = activeBands();
        EXPECT_EQ(bands.size(), active) << "year " << year;
        std::set<Integer> seen;
        for (const BandRecord& b : bands) {
            for (int k = 0; k < std::min<int>(b.memberCount, BandRecord::kMaxMembers); ++k) {
                const Integer m = b.memberIds[static_cast<std::size_t>(k)];
                ArtistRecord a;
                ASSERT_TRUE(g.store.tryRead(kArtistFile, m, a)) << b.name.str();
                EXPECT_EQ(a.bandId, b.id) << a.forename.str() << " " << a.surname.str() << " of " << b.name.str();
                EXPECT_TRUE(seen.insert(m).second) << "artist " << m << " is in two active bands";
            }
        }
    }
    EXPECT_GT(nextRecord(g, kBandFile), bandsAtStart);  // bands went and were replaced
    int fullest = 0;
    for (Date day = dateSerial(firstYear, 1, 1); yearOf(day) <= yearOf(g.gameDate); day = addDays(day, 1)) {
        readDaySchedule(g, day);
        fullest = std::max(fullest, dayEntryCount(g.buf.daySchedule));
    }
    EXPECT_LT(fullest, DaySchedule::kSlots);
}

// Ten years played on the shipped world keep the books: every artist as old
// as the date of birth says, each birthday filed once a year, no offer live
// to a retired band, and the game saved and loaded again whole (its records
// pass the load's checks).
TEST_F(ShippedWorldGame, TenYearsKeepTheBooks) {
    Game& g = *game;
    ASSERT_EQ(startNewLabel(), "");
    // The world preparation files each birthday once.
    std::map<Integer, int> birthdays;
    for (std::int32_t r = 1; r < nextRecord(g, kScheduleFile); ++r) {
        ScheduleEntry e;
        g.store.read(kScheduleFile, r, e);
        if (e.entryType == kArtistBirthday) ++birthdays[e.artistId];
    }
    for (const auto& [artist, times] : birthdays) EXPECT_EQ(times, 1) << artist;

    const int firstYear = yearOf(g.gameDate);
    // Ten years; fewer where VM_SCENARIO_YEARS says so (the sanitizer pass).
    int years = 10;
    if (const char* y = std::getenv("VM_SCENARIO_YEARS")) years = std::clamp(std::atoi(y), 1, 10);
    while (yearOf(g.gameDate) < firstYear + years) runDays(g, 30);
    // The game date's turn is still to run: the ages are those of the day before.
    const Date lastTurn = addDays(g.gameDate, -1);
    // Whole years from the birth date, the birthday counting from its day
    // (29 February from 1 March in a common year, as the birthday is filed).
    const auto exactAge = [](Date born, Date day) {
        const Ymd b = toYmd(born), d = toYmd(day);
        const bool had = !(day < dateSerial(d.year, b.month, b.day));
        return d.year - b.year - (had ? 0 : 1);
    };
    ArtistRecord a;
    int wrongAge = 0;
    for (std::int32_t n = 1; n < nextRecord(g, kArtistFile); ++n) {
        g.store.read(kArtistFile, n, a);
        if (a.age != exactAge(a.birthDate, lastTurn) && ++wrongAge <= 5)
            ADD_FAILURE() << "artist " << n << " aged " << int(a.age) << " born " << formatDate(a.birthDate, "yyyy-mm-dd")
                          << " on " << formatDate(lastTurn, "yyyy-mm-dd");
    }
    EXPECT_EQ(wrongAge, 0);
    BandRecord b;
    ContractOffer o;
    for (std::int32_t r = 1; r < nextRecord(g, kOfferFile); ++r) {
        g.store.read(kOfferFile, r, o);
        if (o.bandId > 0 && g.store.tryRead(kBandFile, o.bandId, b)) {
            EXPECT_FALSE(b.retired) << "offer " << r;
        }
    }

    saveCurrentGame(g, 0, "Ten years");
    const Date day = g.gameDate;
    ASSERT_NO_THROW(loadSavedGame(g, 0));
    EXPECT_EQ(g.gameDate, day);
    runDays(g, 30);
}

// The rival acts with a recent album open the game on tour, arranged by the
// assistant's rules for a new game: their gig days come round in the daily
// turn and are played, the bill kept and the takings and crowd written.
TEST_F(ShippedWorldGame, ANewGameOpensWithRivalToursWhoseGigsArePlayed) {
    Game& g = *game;
    ASSERT_EQ(startNewLabel(), "");

    std::vector<TourRecord> tours;
    Date firstGig;
    TourRecord t;
    GigRecord gig;
    BandRecord b;
    for (std::int32_t n = 1; n < nextRecord(g, kTourFile); ++n) {
        g.store.read(kTourFile, n, t);
        if (t.festivalId != 0 || t.headlineBandId == 0 || t.gigCount == 0) continue;
        g.store.read(kBandFile, t.headlineBandId, b);
        EXPECT_NE(b.labelId, g.player.labelId) << n;
        // An assistant's tour: six gigs at least, in the band's area, with
        // its provisions and sponsor chosen.
        EXPECT_GE(t.gigCount, 6) << n;
        EXPECT_LE(t.content, 4) << n;
        g.store.read(kGigFile, static_cast<std::int32_t>(t.gigIds[0]), gig);
        EXPECT_LT(g.gameDate, gig.date) << n;
        if (tours.empty() || gig.date < firstGig) firstGig = gig.date;
        tours.push_back(t);
    }
    ASSERT_FALSE(tours.empty());

    // A week past the first gig of all.
    runDays(g, daysBetween(g.gameDate, firstGig) + 7);
    int played = 0;
    for (const TourRecord& tour : tours) {
        for (int i = 0; i < tour.gigCount; ++i) {
            g.store.read(kGigFile, static_cast<std::int32_t>(tour.gigIds[static_cast<std::size_t>(i)]), gig);
            EXPECT_EQ(gig.bandIds[0], tour.headlineBandId);
            if (!(dateOnly(gig.date) < dateOnly(g.gameDate))) continue;
            SCOPED_TRACE(gig.id);
            EXPECT_GT(gig.attendance, 0);
            EXPECT_GT(gig.rating, 0);
            EXPECT_NE(gig.profit, 0);
            ++played;
        }
    }
    EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace vm
