#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <cmath>
#include <functional>
#include <set>

#include <sys/stat.h>

#include "recordstore/dates.h"
#include "recordstore/durable.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/recordfile.h"
#include "recordstore/saveload.h"
#include "support/gameinprogress.h"
#include "support/worldset.h"

using namespace vm;
namespace fs = std::filesystem;

TEST(Preferences, StartFromTheShippedCopyAndAreWrittenToTheUserFolder) {
    WorldSet w;
    Game& g = w.game();
    loadPreferences(g);
    EXPECT_EQ(g.prefs.exchangeRate, 1.0f);
    g.prefs.gamesStarted = 5;
    savePreferences(g);
    EXPECT_TRUE(fs::exists(w.user() / "prefs.gam"));

    g.prefs = PreferencesRecord{};
    readPreferences(g);
    EXPECT_EQ(g.prefs.gamesStarted, 5);
    // The shipped copy is never written.
    PreferencesRecord shipped;
    auto bytes = readWholeFile(w.data() / "prefs.gam");
    decodeRecord(shipped, bytes.data());
    EXPECT_EQ(shipped.gamesStarted, 0);

    // A zeroed rate would divide every typed amount by zero: it reads as pounds.
    g.prefs.exchangeRate = 0.0f;
    g.prefs.currencySymbol = "$";
    savePreferences(g);
    loadPreferences(g);
    EXPECT_EQ(g.prefs.exchangeRate, 1.0f);
    EXPECT_EQ(g.prefs.currencySymbol.raw(), "\xa3");

}

TEST(Preferences, ADamagedFileIsKeptAsideAndTheSlotsAndTheGameCounterAreFoundAgain) {
    GameInProgress t;
    Game& g = t.g;
    saveCurrentGame(g, 2, "Two");
    g.player.gameNumber = 23;
    saveCurrentGame(g, 7, "Seven");
    openHighScoreFile(g);
    HighScoreRecord best;
    best.id = 1;
    best.gameNumber = 31;
    g.store.write(kHighScoreFile, 1, best);
    closeHighScoreFile(g);
    g.prefs.gamesStarted = 40;
    g.prefs.currencySymbol = "$";
    g.prefs.exchangeRate = 1.77f;
    savePreferences(g);
    closeAllFiles(g);

    const std::vector<unsigned char> damaged(100, 'x');
    writeWholeFile(t.user("prefs.gam"), damaged);
    // The program starts again; the game counter must stay above every game
    // number in use, here the high-score table's 31.
    Game again{Folders{g.folders}};
    loadPreferences(again);
    ASSERT_EQ(again.notices.size(), 1u);
    EXPECT_NE(again.notices[0].find("prefs.gam.damaged"), std::string::npos) << again.notices[0];
    EXPECT_EQ(readWholeFile(t.user("prefs.gam.damaged")), damaged);
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(again.prefs.slotUsed[static_cast<std::size_t>(slot)], slot == 2 || slot == 7 ? -1 : 0) << slot;
    EXPECT_EQ(again.prefs.gamesStarted, 31);
    EXPECT_EQ(again.prefs.exchangeRate, 1.0f);
    EXPECT_EQ(getSaveSlotName(again, 7).substr(0, 5), "Seven");

    // The rebuilt preferences are on disk: the player is told once.
    loadPreferences(again);
    EXPECT_EQ(again.notices.size(), 1u);
    EXPECT_EQ(readWholeFile(t.user("prefs.gam")).size(), static_cast<std::size_t>(PreferencesRecord::kLength));

    // A slot whose variables are damaged still shows, to be deleted or saved over.
    writeWholeFile(t.user("svar.sg2"), {1, 2, 3});
    writeWholeFile(t.user("prefs.gam"), {});
    Game third{Folders{g.folders}};
    loadPreferences(third);
    EXPECT_EQ(third.prefs.slotUsed[2], -1);
    EXPECT_EQ(getSaveSlotName(third, 2), "Damaged save");
    EXPECT_EQ(third.prefs.gamesStarted, 31);

    // A whole record holding what no preferences hold is damaged too.
    PreferencesRecord odd = third.prefs;
    odd.slotUsed[4] = 7;
    std::vector<unsigned char> oddBytes(PreferencesRecord::kLength);
    encodeRecord(odd, oddBytes.data());
    writeWholeFile(t.user("prefs.gam"), oddBytes);
    Game fourth{Folders{g.folders}};
    loadPreferences(fourth);
    EXPECT_EQ(fourth.notices.size(), 1u);
    EXPECT_EQ(fourth.prefs.slotUsed[4], 0);
    EXPECT_EQ(fourth.prefs.slotUsed[7], -1);
}

TEST(SaveSlots, NamesAndVariables) {
    GameInProgress t;
    Game& g = t.g;
    EXPECT_EQ(getSaveSlotName(g, 4), "None");

    saveCurrentGame(g, 4, "  Spring tour  ");
    EXPECT_EQ(g.prefs.slotUsed[4], -1);
    const std::string name = getSaveSlotName(g, 4);
    EXPECT_EQ(name.size(), 32u);
    EXPECT_EQ(name, "Spring tour" + std::string(21, ' '));

    loadSaveVariables(g, 4);
    const SaveSlotRecord& s = g.buf.saveSlot;
    EXPECT_EQ(s.gameDate, dateSerial(2005, 3, 14));
    EXPECT_EQ(s.startYear, 2004);
    EXPECT_EQ(s.lastScheduleYear, 2005);
    EXPECT_EQ(s.lastScheduleYearCopy, 2005);
    EXPECT_EQ(s.eventRolls, 3);
    EXPECT_EQ(s.player.gameNumber, 17);

    // The flag alone decides whether a slot is used.
    g.prefs.slotUsed[4] = 0;
    EXPECT_EQ(getSaveSlotName(g, 4), "None");
    g.prefs.slotUsed[6] = -1;
    EXPECT_EQ(getSaveSlotName(g, 6), "Damaged save");
    EXPECT_THROW(slotExtension(10), std::out_of_range);
}

TEST(SaveSlots, SummaryReadsTheSlotsOwnLabel) {
    GameInProgress t;
    Game& g = t.g;
    saveCurrentGame(g, 1, "First");
    // A later change to the game in progress is not part of slot 1.
    LabelRecord label;
    g.store.read(kLabelFile, 2, label);
    label.cash = Currency::fromUnits(5);
    g.store.write(kLabelFile, 2, label);

    g.prefs.currencySymbol = "$";
    g.prefs.exchangeRate = 1.77f;
    const SaveSlotSummary s = showSaveSlotDetails(g, 1);
    EXPECT_EQ(s.saveName, "First" + std::string(27, ' '));
    EXPECT_EQ(s.gameDate, shortDate(dateSerial(2005, 3, 14)));
    EXPECT_EQ(s.playerName, "Maren Oakes");
    EXPECT_EQ(s.labelName, "Lantern Yard");
    EXPECT_EQ(s.cash, "$2,185,184");  // 1,234,567 x 1.77 (held as a single)
    EXPECT_EQ(s.reputation[0], "40%");
    EXPECT_EQ(s.reputation[4], "5%");
    // Looking at a slot during play leaves the game in progress open as it was.
    ASSERT_TRUE(g.store.isOpen(kLabelFile));
    g.store.read(kLabelFile, 2, label);
    EXPECT_EQ(label.cash, Currency::fromUnits(5));
    EXPECT_THROW(showSaveSlotDetails(g, 2), DataError);
}

TEST(SaveLoad, RoundTripRestoresTheWorldAndTheGame) {
    GameInProgress t;
    Game& g = t.g;
    t.setBandName(2, "Saved Name");
    saveCurrentGame(g, 2, "Before");
    // The working set is open again after saving.
    for (int no : workingSetFiles()) EXPECT_TRUE(g.store.isOpen(no)) << no;
    EXPECT_EQ(t.bandName(2), "Saved Name");

    // Exactly the game's two year files go into the slot.
    std::set<std::string> years;
    for (const auto& e : fs::directory_iterator(t.w.user()))
        if (e.path().extension() == ".sg2" && std::isdigit(static_cast<unsigned char>(e.path().filename().string()[0])))
            years.insert(e.path().filename().string());
    EXPECT_EQ(years, (std::set<std::string>{"2004.sg2", "2005.sg2"}));

    // Play on: change the world, the years and the game variables.
    t.setBandName(2, "Changed");
    t.setBandName(7, "Brand new band");
    openYearFile(g, 2005);
    DaySchedule day;
    day.count = 99;
    g.store.write(kYearFile, 1, day);
    closeYearFile(g);
    g.gameDate = dateSerial(2006, 1, 2);
    g.currentYear = 2006;
    g.lastScheduleYear = 2006;
    openYearFile(g, 2006);
    g.store.write(kYearFile, 1, day);
    closeYearFile(g);
    g.player.cash = Currency::fromUnits(1);
    g.eventRolls = 9;
    g.bandSortColumn = 4;
    g.bandSortOrder = 2;
    const std::int32_t savedNews = nextRecord(g, kNewsFile);
    closeAllFiles(g);
    addNews(g, g.gameDate, "Held for the game left behind", "", 0, 0, 0, false, "");

    loadSavedGame(g, 2);
    EXPECT_TRUE(g.pendingNews.empty());
    EXPECT_EQ(nextRecord(g, kNewsFile), savedNews);
    EXPECT_EQ(t.bandName(2), "Saved Name");
    EXPECT_EQ(nextRecord(g, kBandFile), 4);
    openYearFile(g, 2005);
    g.store.read(kYearFile, 1, day);
    closeYearFile(g);
    EXPECT_EQ(day.count, 3);
    // The year the loaded game has not reached holds no day index of the game left behind.
    EXPECT_FALSE(fs::exists(t.user("2006.wrk")));
    EXPECT_EQ(g.gameDate, dateSerial(2005, 3, 14));
    EXPECT_EQ(g.currentYear, 2005);
    EXPECT_EQ(g.startYear, 2004);
    EXPECT_EQ(g.lastScheduleYear, 2005);
    EXPECT_EQ(g.player.labelName.str(), "Lantern Yard");
    EXPECT_EQ(g.player.cash, Currency{});
    EXPECT_EQ(g.eventRolls, 3);
    EXPECT_EQ(g.bandSortColumn, 0);
    EXPECT_EQ(g.bandSortOrder, 1);
    EXPECT_EQ(g.gameStartDate, dateSerial(2004, 8, 5));
    for (int no : workingSetFiles()) EXPECT_TRUE(g.store.isOpen(no)) << no;
}

// A load keeps the working files it lets go of as spares and writes the next
// load's copies over them: each copy holds its slot file's bytes exactly,
// whether the spare it went over was longer or shorter. A save removes the
// spares, as the slot may need their room.
TEST(SaveLoad, CopiesWrittenOverSpareWorkingFilesHoldTheSlotExactly) {
    GameInProgress t;
    Game& g = t.g;
    const auto bytesOf = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto spares = [&] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(t.w.user())) n += e.path().extension() == ".spare";
        return n;
    };
    t.setBandName(2, "Short game");
    saveCurrentGame(g, 1, "Short");
    // A longer game: more bands and news.
    for (int n = 2; n < 40; ++n) {
        BandRecord band;
        if (n < nextRecord(g, kBandFile)) g.store.read(kBandFile, n, band);
        band.id = n;
        band.name = "Long game band " + std::to_string(n);
        g.store.write(kBandFile, n, band);
    }
    for (int k = 0; k < 50; ++k) addNews(g, g.gameDate, "A long game's news", "", 0, 0, 0, false, "");
    saveCurrentGame(g, 2, "Long");
    EXPECT_EQ(spares(), 0);

    for (int slot : {2, 1, 2, 1}) {
        loadSavedGame(g, slot);
        EXPECT_GT(spares(), 0) << slot;
        const std::string ext = slotExtension(slot);
        for (const auto& e : fs::directory_iterator(t.w.user())) {
            if (e.path().extension() != ".wrk") continue;
            const fs::path slotFile = fs::path(e.path()).replace_extension(ext);
            ASSERT_TRUE(fs::exists(slotFile)) << e.path();
            EXPECT_TRUE(bytesOf(e.path()) == bytesOf(slotFile)) << slot << " " << e.path().filename();
        }
        EXPECT_EQ(t.bandName(2), slot == 1 ? "Short game" : "Long game band 2");
    }
    saveCurrentGame(g, 3, "Again");
    EXPECT_EQ(spares(), 0);
    EXPECT_EQ(t.bandName(2), "Short game");
}

TEST(SaveLoad, ASaveThatFailsPartWayLeavesTheOldSlotLoadable) {
    GameInProgress t;
    Game& g = t.g;
    t.setBandName(1, "Old save");
    saveCurrentGame(g, 5, "Old");

    t.setBandName(1, "New save");
    g.gameDate = dateSerial(2005, 9, 1);
    // A full disk at the first file, one in the middle, the variables near the end.
    for (int failAt : {1, 20, 50}) {
        int written = 0;
        g.store.fileChanges.before = [&](const fs::path& target) {
            if (++written == failAt) throw DataError(target, "The file could not be written (is the disk full?)");
        };
        EXPECT_THROW(saveCurrentGame(g, 5, "New"), DataError) << failAt;
        EXPECT_GE(written, failAt);
    }
    g.store.fileChanges.before = {};
    // Nothing half-written is left beside the slot.
    for (const auto& e : fs::directory_iterator(t.w.user())) {
        const std::string n = e.path().filename().string();
        EXPECT_FALSE(n.ends_with(".new") || n.ends_with(".old")) << n;
    }
    EXPECT_EQ(getSaveSlotName(g, 5).substr(0, 3), "Old");

    loadSavedGame(g, 5);
    EXPECT_EQ(t.bandName(1), "Old save");
    EXPECT_EQ(g.gameDate, dateSerial(2005, 3, 14));
}

TEST(SaveLoad, ADamagedSlotIsRefusedBeforeAnythingChanges) {
    GameInProgress t;
    Game& g = t.g;
    saveCurrentGame(g, 3, "Slot three");
    t.setBandName(1, "Game in progress");
    g.gameDate = dateSerial(2005, 6, 1);

    struct Case {
        const char* file;
        bool remove;
    } cases[] = {{"band.sg3", false}, {"chart9.sg3", true}, {"2005.sg3", false}, {"svar.sg3", false}};
    for (const auto& c : cases) {
        const fs::path p = t.user(c.file);
        const auto good = readWholeFile(p);
        if (c.remove) fs::remove(p);
        else fs::resize_file(p, good.size() - 1);
        try {
            loadSavedGame(g, 3);
            ADD_FAILURE() << "loaded a slot without a whole " << c.file;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
        // The game in progress is untouched and still open.
        EXPECT_EQ(t.bandName(1), "Game in progress") << c.file;
        EXPECT_EQ(g.gameDate, dateSerial(2005, 6, 1));
        writeWholeFile(p, good);
    }
    loadSavedGame(g, 3);
    EXPECT_NE(t.bandName(1), "Game in progress");
}

namespace {

// Changes record n of a slot's file in place.
template <class R>
void damageRecord(const fs::path& file, int n, const std::function<void(R&)>& change) {
    auto bytes = readWholeFile(file);
    const std::size_t at = static_cast<std::size_t>(n - 1) * R::kLength;
    R r;
    decodeRecord(r, bytes.data() + at);
    change(r);
    encodeRecord(r, bytes.data() + at);
    writeWholeFile(file, bytes);
}

// Record n's bytes made up (the same every run).
void randomBytes(const fs::path& file, int n, int length) {
    auto bytes = readWholeFile(file);
    for (std::size_t i = 0; i < static_cast<std::size_t>(length); ++i)
        bytes[static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(length) + i] = static_cast<unsigned char>(i * 37 + 11);
    writeWholeFile(file, bytes);
}

// Changes schedule entry 2 (a sound blank entry of type 0 read as a birthday).
void entry(const fs::path& file, void (*change)(ScheduleEntry&)) {
    damageRecord<ScheduleEntry>(file, 2, [&](ScheduleEntry& e) {
        e.entryType = 16;
        change(e);
    });
}

constexpr Long kLongMax = std::numeric_limits<Long>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

}  // namespace

TEST(SaveLoad, ASlotWhoseRecordsAreDamagedIsRefusedNamingTheFile) {
    GameInProgress t;
    Game& g = t.g;
    // The player is staff member 1 of label 2, whose band 1 holds artists 1 and 2.
    g.player.staffId = 1;
    StaffRecord me;
    g.store.read(kStaffFile, 1, me);
    me.labelId = 2;
    g.store.write(kStaffFile, 1, me);
    BandRecord band;
    g.store.read(kBandFile, 1, band);
    band.labelId = 2;
    band.memberCount = 2;
    band.memberIds = {1, 2};
    g.store.write(kBandFile, 1, band);
    for (int n : {1, 2}) {
        ArtistRecord a;
        g.store.read(kArtistFile, n, a);
        a.bandId = 1;
        g.store.write(kArtistFile, n, a);
    }
    saveCurrentGame(g, 4, "Sound");
    t.setBandName(1, "Game in progress");
    g.gameDate = dateSerial(2005, 6, 1);

    struct Case {
        const char* what;
        const char* file;
        std::function<void(const fs::path&)> damage;
        const char* says;
    };
    const Case cases[] = {
        {"an id changed", "band.sg4", [](const fs::path& p) { damageRecord<BandRecord>(p, 2, [](BandRecord& b) { b.id = 30000; }); }, "id"},
        {"a gig's id changed", "gig.sg4", [](const fs::path& p) { damageRecord<GigRecord>(p, 2, [](GigRecord& r) { r.id = 1; }); }, "id"},
        {"a gig of a missing band", "gig.sg4", [](const fs::path& p) { damageRecord<GigRecord>(p, 1, [](GigRecord& r) { r.bandIds[3] = 44; }); }, "bandIds"},
        {"a tour of a gig past the file", "tour.sg4",
         [](const fs::path& p) { damageRecord<TourRecord>(p, 1, [](TourRecord& r) { r.gigCount = 1; r.gigIds[0] = 9; }); }, "gigIds"},
        {"record 0's id", "artist.sg4", [](const fs::path& p) { damageRecord<ArtistRecord>(p, 3, [](ArtistRecord& a) { a.id = 0; }); }, "id"},
        {"a member pointing at no artist", "band.sg4",
         [](const fs::path& p) { damageRecord<BandRecord>(p, 1, [](BandRecord& b) { b.memberCount = 1; b.memberIds[0] = 40; }); }, "memberIds"},
        {"more members than a band holds", "band.sg4",
         [](const fs::path& p) { damageRecord<BandRecord>(p, 1, [](BandRecord& b) { b.memberCount = 200; }); }, "memberCount"},
        {"an artist in a missing band", "artist.sg4",
         [](const fs::path& p) { damageRecord<ArtistRecord>(p, 1, [](ArtistRecord& a) { a.bandId = 9; }); }, "bandId"},
        {"a disc of band -1", "disc.sg4", [](const fs::path& p) { damageRecord<DiscRecord>(p, 2, [](DiscRecord& d) { d.bandId = -1; }); }, "bandId"},
        {"a disc type above 1", "disc.sg4", [](const fs::path& p) { damageRecord<DiscRecord>(p, 1, [](DiscRecord& d) { d.discType = 7; }); }, "discType"},
        {"a chart entry of a missing disc", "chart3.sg4",
         [](const fs::path& p) { damageRecord<ChartEntryRecord>(p, 1, [](ChartEntryRecord& e) { e.discId = 99; }); }, "discId"},
        {"a schedule entry of a missing band", "schedule.sg4",
         [](const fs::path& p) { damageRecord<ScheduleEntry>(p, 2, [](ScheduleEntry& e) { e.entryType = 4; e.bandId = 12; }); }, "bandId"},
        {"a staff role above 5", "staff.sg4", [](const fs::path& p) { damageRecord<StaffRecord>(p, 1, [](StaffRecord& s) { s.role = 9; }); }, "role"},
        {"a label head who is no staff member", "label.sg4",
         [](const fs::path& p) { damageRecord<LabelRecord>(p, 1, [](LabelRecord& l) { l.departments[2].headStaffId = 77; }); }, "headStaffId"},
        {"a song on a missing disc", "song.sg4", [](const fs::path& p) { damageRecord<SongRecord>(p, 1, [](SongRecord& s) { s.discId = 50; }); }, "discId"},
        {"a song of a long file, across two stretches read", "song.sg4",
         [](const fs::path& p) {
             // Sound songs up to well past the first stretch a load reads
             // (256 KiB); the record across its end names a missing disc.
             auto bytes = readWholeFile(p);
             const std::size_t len = SongRecord::kLength, straddling = (256 * 1024) / len + 1;
             for (std::size_t n = bytes.size() / len + 1; n <= 2 * straddling; ++n) {
                 SongRecord s{};
                 s.id = static_cast<Long>(n);
                 bytes.resize(n * len);
                 encodeRecord(s, bytes.data() + (n - 1) * len);
             }
             writeWholeFile(p, bytes);
             // Its records are checked, not its length.
             fs::remove(p.parent_path() / "contents.sg4");
             ASSERT_GT(straddling * len, std::size_t{256 * 1024});
             ASSERT_LT((straddling - 1) * len, std::size_t{256 * 1024});
             damageRecord<SongRecord>(p, static_cast<int>(straddling), [](SongRecord& s) { s.discId = 5000; });
         },
         "record 1808: discId"},
        {"random bytes in a band", "band.sg4", [](const fs::path& p) { randomBytes(p, 2, BandRecord::kLength); }, "band.sg4"},
        // The year files and every reference of a schedule entry: a number
        // read from them sizes the tables of the busy-day answers.
        {"a day listing entry 2^31-1", "2005.sg4",
         [](const fs::path& p) { damageRecord<DaySchedule>(p, 1, [](DaySchedule& d) { d.entryIds[2] = kLongMax; }); }, "record 1: entryIds 2147483647"},
        {"a day listing more than a day holds", "2004.sg4",
         [](const fs::path& p) { damageRecord<DaySchedule>(p, 1, [](DaySchedule& d) { d.count = 1001; }); }, "count"},
        {"a gig day of gig 2^31-1", "schedule.sg4",
         [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.entryType = 8; e.refId = kLongMax; }); }, "refId"},
        {"a replacement from a missing band", "schedule.sg4",
         [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.entryType = 31; e.refId = 9; }); }, "refId"},
        {"an entry of no type", "schedule.sg4", [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.entryType = 40; }); }, "entryType"},
        {"an entry not at its own number", "schedule.sg4", [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.ownId = 3; }); }, "ownId"},
        {"an entry of a missing label", "schedule.sg4", [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.labelId = 9; }); }, "labelId"},
        {"an entry of a missing media outlet", "schedule.sg4", [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.mediaId = 9; }); }, "mediaId"},
        {"an entry of a missing event", "schedule.sg4", [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.eventId = 9; }); }, "eventId"},
        {"an entry of a missing ceremony", "schedule.sg4", [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.ceremonyId = -1; }); }, "ceremonyId"},
        {"a stage after a missing entry", "schedule.sg4",
         [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.entryType = 12; e.chainId = 9; }); }, "chainId"},
        {"a line-up question past the bill", "schedule.sg4",
         [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.entryType = 23; e.chainId = 40; }); }, "chainId"},
        {"an entry of a missing look", "schedule.sg4", [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.lookId = 9; }); }, "lookId"},
        {"an entry of a missing offer", "schedule.sg4", [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.offerId = 9; }); }, "offerId"},
        {"an entry of a missing business", "schedule.sg4", [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.businessId = 9; }); }, "businessId"},
        {"a staff offer of department 6", "schedule.sg4", [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.entryType = 1; e.role = 6; }); }, "role"},
        // Every other kind the game writes back where its id says, or reads by its references.
        {"an award of id 0", "award.sg4", [](const fs::path& p) { damageRecord<AwardRecord>(p, 1, [](AwardRecord& a) { a.id = 0; }); }, "id 0"},
        {"an award of a missing nominee", "award.sg4",
         [](const fs::path& p) { damageRecord<AwardRecord>(p, 2, [](AwardRecord& a) { a.awardType = 2; a.nomineeCount = 1; a.nomineeIds[0] = 9; }); }, "nomineeIds"},
        {"an award won past its places", "award.sg4",
         [](const fs::path& p) { damageRecord<AwardRecord>(p, 2, [](AwardRecord& a) { a.winner = 11; }); }, "winner"},
        {"a ceremony of a missing award", "ceremony.sg4",
         [](const fs::path& p) { damageRecord<CeremonyRecord>(p, 1, [](CeremonyRecord& c) { c.awardIds[39] = 9; }); }, "awardIds"},
        {"a business of random bytes", "business.sg4", [](const fs::path& p) { randomBytes(p, 1, BusinessRecord::kLength); }, "business.sg4"},
        {"a business of a missing label", "business.sg4",
         [](const fs::path& p) { damageRecord<BusinessRecord>(p, 3, [](BusinessRecord& b) { b.ownerLabelId = 9; }); }, "ownerLabelId"},
        {"a stage 30,000 days on", "event.sg4",
         [](const fs::path& p) {
             damageRecord<EventRecord>(p, 1, [](EventRecord& e) {
                 e.stageValue1 = 1;
                 e.followUpIds[0] = 2;
                 e.delayLow[0] = 30000;
                 e.delayHigh[0] = 30000;
             });
         },
         "delayLow 30000"},
        {"a stage that follows a missing event", "event.sg4",
         [](const fs::path& p) { damageRecord<EventRecord>(p, 2, [](EventRecord& e) { e.stageValue1 = 1; e.followUpIds[0] = 9; }); }, "followUpIds"},
        {"a trial 30,000 days on", "crime.sg4", [](const fs::path& p) { damageRecord<CrimeRecord>(p, 1, [](CrimeRecord& c) { c.daysToTrial = 30000; }); }, "daysToTrial"},
        {"a verdict of a missing event", "crime.sg4",
         [](const fs::path& p) { damageRecord<CrimeRecord>(p, 1, [](CrimeRecord& c) { c.outcomeEventIds[1] = 9; }); }, "outcomeEventIds"},
        {"a festival gig in week 200", "festival.sg4",
         [](const fs::path& p) {
             damageRecord<FestivalRecord>(p, 1, [](FestivalRecord& f) { f.gigCount = 1; f.gigWeekdays[0] = 1; f.gigWeeks[0] = 200; });
         },
         "gigWeeks"},
        {"a festival at a missing venue", "festival.sg4",
         [](const fs::path& p) {
             damageRecord<FestivalRecord>(p, 1, [](FestivalRecord& f) {
                 f.fixedVenues = -1;
                 f.gigCount = 1;
                 f.gigWeekdays[0] = 1;
                 f.venueIds[0] = 9;
             });
         },
         "venueIds"},
        {"a media outlet in a missing city", "media.sg4", [](const fs::path& p) { damageRecord<MediaRecord>(p, 1, [](MediaRecord& m) { m.cityId = 9; }); }, "cityId"},
        {"a chart record of a missing label", "chartrecs.sg4",
         [](const fs::path& p) { damageRecord<ChartRecordsRecord>(p, 1, [](ChartRecordsRecord& r) { r.labelIds[5] = 9; }); }, "labelIds"},
        {"a product of a missing country", "product.sg4",
         [](const fs::path& p) { damageRecord<ProductRecord>(p, 1, [](ProductRecord& r) { r.countryIds[2] = 9; }); }, "countryIds"},
        {"a tour of a missing festival", "tour.sg4", [](const fs::path& p) { damageRecord<TourRecord>(p, 2, [](TourRecord& r) { r.festivalId = 9; }); }, "festivalId"},
        {"a gig at a missing venue", "gig.sg4", [](const fs::path& p) { damageRecord<GigRecord>(p, 3, [](GigRecord& r) { r.venueId = 9; }); }, "venueId"},
        {"a press event of a missing event", "news.sg4", [](const fs::path& p) { damageRecord<NewsItem>(p, 1, [](NewsItem& r) { r.refValue = 9; }); }, "refValue"},
        {"an achievement of a missing label", "achieve.sg4",
         [](const fs::path& p) { damageRecord<AchievementRecord>(p, 1, [](AchievementRecord& r) { r.subjectKind = 2; r.subjectId = 9; }); }, "subjectId"},
        {"an achievement not at its own number", "achieve.sg4",
         [](const fs::path& p) { damageRecord<AchievementRecord>(p, 2, [](AchievementRecord& r) { r.id = 1; }); }, "id 1"},
        {"a city of a missing country", "city.sg4", [](const fs::path& p) { damageRecord<CityRecord>(p, 1, [](CityRecord& r) { r.countryId = 9; }); }, "countryId"},
        {"an artist of a missing look", "artist.sg4", [](const fs::path& p) { damageRecord<ArtistRecord>(p, 2, [](ArtistRecord& r) { r.lookId = 9; }); }, "lookId"},
        // Values beyond what play gives their fields. Money at the edges of its type:
        {"a band's income at the least 64-bit number", "band.sg4",
         [](const fs::path& p) { damageRecord<BandRecord>(p, 1, [](BandRecord& b) { b.grossIncome = Currency::fromRaw(kInt64Min); }); },
         "grossIncome"},
        {"a staff member's wage at the largest", "staff.sg4",
         [](const fs::path& p) { damageRecord<StaffRecord>(p, 2, [](StaffRecord& s) { s.wage = Currency::fromRaw(kInt64Max); }); }, "wage"},
        {"a label's ledger a penny past what a Long of pounds holds", "label.sg4",
         [](const fs::path& p) {
             damageRecord<LabelRecord>(p, 1, [](LabelRecord& l) { l.ledgers[2].slots[13] = Currency::fromRaw(Currency::kMaxRaw + 100); });
         },
         "ledgers.slots"},
        {"a gig's takings at the least Long", "gig.sg4",
         [](const fs::path& p) { damageRecord<GigRecord>(p, 1, [](GigRecord& r) { r.profit = std::numeric_limits<Long>::min(); }); }, "profit"},
        // Dates outside the game's span:
        {"an artist born on no day", "artist.sg4",
         [](const fs::path& p) { damageRecord<ArtistRecord>(p, 1, [](ArtistRecord& a) { a.birthDate = Date(std::nan("")); }); },
         "birthDate names no day the calendar holds; it must be a day from 1 January 1800 to 31 December 2299"},
        {"an entry 1e300 days on", "schedule.sg4", [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.date = Date(1e300); }); },
         "date names no day the calendar holds"},
        {"a gig on the first week of 2300", "gig.sg4", [](const fs::path& p) { damageRecord<GigRecord>(p, 2, [](GigRecord& r) { r.date = Date(146105); }); },
         "record 2: date 7 January 2300 is not a day from 1 January 1800 to 31 December 2299"},
        {"a disc released in the year 9000", "disc.sg4",
         [](const fs::path& p) { damageRecord<DiscRecord>(p, 3, [](DiscRecord& d) { d.releaseDates[4] = dateSerial(9000, 1, 1); }); },
         "releaseDates 1 January 9000 is not a day"},
        // Codes beyond their lists, ratings and counts beyond what they hold:
        {"a media type of 200", "media.sg4", [](const fs::path& p) { damageRecord<MediaRecord>(p, 1, [](MediaRecord& m) { m.mediaType = 200; }); },
         "mediaType 200"},
        {"an edition in month 13", "media.sg4",
         [](const fs::path& p) { damageRecord<MediaRecord>(p, 2, [](MediaRecord& m) { m.editionMonth = 13; }); }, "editionMonth 13"},
        {"an event of 200 actors", "event.sg4", [](const fs::path& p) { damageRecord<EventRecord>(p, 3, [](EventRecord& e) { e.eventKind = 200; }); },
         "eventKind 200"},
        {"a crime chain of a missing crime", "event.sg4",
         [](const fs::path& p) { damageRecord<EventRecord>(p, 1, [](EventRecord& e) { e.isRoot = true; e.action = "12"; }); }, "action 12"},
        {"an appearance of kind 255", "schedule.sg4",
         [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.entryType = 17; e.appearanceKind = 255; }); }, "appearanceKind 255"},
        {"a festival of status 255", "festival.sg4",
         [](const fs::path& p) { damageRecord<FestivalRecord>(p, 2, [](FestivalRecord& f) { f.status = 255; }); }, "status 255"},
        {"a gig rated 255", "gig.sg4", [](const fs::path& p) { damageRecord<GigRecord>(p, 2, [](GigRecord& r) { r.actScores[39] = 255; }); },
         "actScores 255"},
        {"a tour of 255 acts", "tour.sg4", [](const fs::path& p) { damageRecord<TourRecord>(p, 3, [](TourRecord& r) { r.actCount = 255; }); },
         "actCount 255"},
        {"more tracks recorded than a disc holds", "disc.sg4",
         [](const fs::path& p) { damageRecord<DiscRecord>(p, 1, [](DiscRecord& d) { d.tracksRecorded = 21; }); }, "tracksRecorded"},
        {"stock at the largest Long", "disc.sg4",
         [](const fs::path& p) { damageRecord<DiscRecord>(p, 2, [](DiscRecord& d) { d.stock[1] = kLongMax; }); }, "stock"},
        {"a label's chart share below nothing", "chartrecs.sg4",
         [](const fs::path& p) { damageRecord<ChartRecordsRecord>(p, 3, [](ChartRecordsRecord& r) { r.labelShares[100] = -1; }); },
         "labelShares"},
        {"a crowd larger than its venue", "gig.sg4",
         [](const fs::path& p) {
             damageRecord<GigRecord>(p, 3, [](GigRecord& r) {
                 r.venueId = 2;
                 r.attendance = 1;
             });
         },
         "attendance 1 is outside 0 to 0"},
        // References into the world that its own checks follow:
        {"a band from a missing city", "band.sg4", [](const fs::path& p) { damageRecord<BandRecord>(p, 2, [](BandRecord& b) { b.homeId = 9; }); },
         "homeId 9 names no city"},
        {"a manufactured act from a missing country", "band.sg4",
         [](const fs::path& p) { damageRecord<BandRecord>(p, 3, [](BandRecord& b) { b.homeIsCountry = true; b.homeId = 9; }); },
         "homeId 9 names no country"},
        {"an artist born in a missing country", "artist.sg4",
         [](const fs::path& p) { damageRecord<ArtistRecord>(p, 3, [](ArtistRecord& a) { a.birthCountryId = 9; }); }, "birthCountryId"},
        {"an artist born in a missing city", "artist.sg4",
         [](const fs::path& p) { damageRecord<ArtistRecord>(p, 3, [](ArtistRecord& a) { a.birthCityId = -4; }); }, "birthCityId"},
        {"a staff member of a missing nation", "staff.sg4",
         [](const fs::path& p) { damageRecord<StaffRecord>(p, 2, [](StaffRecord& s) { s.nationalityId = 9; }); }, "nationalityId"},
        {"a staff member of a missing style", "staff.sg4",
         [](const fs::path& p) { damageRecord<StaffRecord>(p, 2, [](StaffRecord& s) { s.styleId = 9; }); }, "styleId"},
        // Discs that are not there:
        {"an album being recorded on a missing disc", "band.sg4",
         [](const fs::path& p) { damageRecord<BandRecord>(p, 2, [](BandRecord& b) { b.albumState = 2; b.albumProgress = 9; }); },
         "albumProgress 9 names no disc"},
        {"a biggest album that is no disc", "band.sg4",
         [](const fs::path& p) { damageRecord<BandRecord>(p, 2, [](BandRecord& b) { b.biggestAlbumId = 9; }); }, "biggestAlbumId"},
        {"a label's best week on a missing disc", "label.sg4",
         [](const fs::path& p) { damageRecord<LabelRecord>(p, 1, [](LabelRecord& l) { l.bestWeekSingleId = -1; }); }, "bestWeekSingleId"},
        {"a song released on a missing disc", "song.sg4",
         [](const fs::path& p) { damageRecord<SongRecord>(p, 2, [](SongRecord& s) { s.territoryDiscIds[3] = 9; }); }, "territoryDiscIds"},
        // Chart figures no chart gives:
        {"a band's weeks on chart below nothing", "band.sg4",
         [](const fs::path& p) { damageRecord<BandRecord>(p, 2, [](BandRecord& b) { b.chartWeeks[5] = -1; }); }, "chartWeeks -1"},
        {"a disc's weeks on chart below nothing", "disc.sg4",
         [](const fs::path& p) { damageRecord<DiscRecord>(p, 2, [](DiscRecord& d) { d.chartWeeks[0] = -30000; }); }, "chartWeeks -30000"},
        {"a disc placed past the positions a chart keeps", "disc.sg4",
         [](const fs::path& p) { damageRecord<DiscRecord>(p, 2, [](DiscRecord& d) { d.chartPosition[1] = 200; }); }, "chartPosition 200"},
        {"a single peaking past its chart's 20", "disc.sg4",
         [](const fs::path& p) { damageRecord<DiscRecord>(p, 3, [](DiscRecord& d) { d.discType = 1; d.peakPosition[4] = 21; }); },
         "peakPosition 21"},
        {"a chart entry numbered past its file", "chart3.sg4",
         [](const fs::path& p) { damageRecord<ChartEntryRecord>(p, 2, [](ChartEntryRecord& e) { e.entryNo = kLongMax; }); }, "entryNo"},
        {"one disc filling a whole chart", "chart5.sg4",
         [](const fs::path& p) {
             for (int n : {1, 2, 3}) damageRecord<ChartEntryRecord>(p, n, [](ChartEntryRecord& e) { e.discId = 2; });
         },
         "disc 2 more than once"},
        {"the records of chart 10", "chartrecs.sg4",
         [](const fs::path& p) { damageRecord<ChartRecordsRecord>(p, 2, [](ChartRecordsRecord& r) { r.chartNo = 10; }); }, "chartNo 10"},
        {"a chart record at the largest Long", "chartrecs.sg4",
         [](const fs::path& p) { damageRecord<ChartRecordsRecord>(p, 1, [](ChartRecordsRecord& r) { r.entries[7].value = kLongMax; }); },
         "entries.value"},
        {"a chart record's holder at the least Long", "chartrecs.sg4",
         [](const fs::path& p) {
             damageRecord<ChartRecordsRecord>(p, 3, [](ChartRecordsRecord& r) { r.entries[19].value2 = std::numeric_limits<Long>::min(); });
         },
         "entries.value2"},
        {"a band's request 255", "band.sg4", [](const fs::path& p) { damageRecord<BandRecord>(p, 3, [](BandRecord& b) { b.requests[2] = 255; }); },
         "requests 255"},
        // Line-ups and contracts that play never makes:
        {"a signed band with no members", "band.sg4",
         [](const fs::path& p) { damageRecord<BandRecord>(p, 1, [](BandRecord& b) { b.memberCount = 0; b.memberIds = {}; }); },
         "memberCount 0"},
        {"one artist twice in a band", "band.sg4",
         [](const fs::path& p) { damageRecord<BandRecord>(p, 1, [](BandRecord& b) { b.memberIds[1] = 1; }); }, "artist 1 twice"},
        {"a retired artist still a member", "artist.sg4",
         [](const fs::path& p) { damageRecord<ArtistRecord>(p, 2, [](ArtistRecord& a) { a.retired = true; }); }, "record 2: retired"},
        {"an offer from the player's label to the player", "staff.sg4",
         [](const fs::path& p) { damageRecord<StaffRecord>(p, 1, [](StaffRecord& s) { s.pendingOffer.labelId = 2; s.pendingOffer.years = 1; }); },
         "pendingOffer"},
        {"an offer of 0 years from the player's label to a staff member out of work", "staff.sg4",
         [](const fs::path& p) {
             damageRecord<StaffRecord>(p, 2, [](StaffRecord& s) { s.labelId = 0; s.pendingOffer.labelId = 2; s.pendingOffer.years = 0; });
         },
         "record 2: pendingOffer.years 0 is outside 1 to 5"},
        {"the player with no label", "staff.sg4", [](const fs::path& p) { damageRecord<StaffRecord>(p, 1, [](StaffRecord& s) { s.labelId = 0; }); },
         "record 1: labelId 0"},
        // World definitions past what the world's own checks allow:
        {"a festival of fixed venues at venue 0", "festival.sg4",
         [](const fs::path& p) {
             damageRecord<FestivalRecord>(p, 1, [](FestivalRecord& f) { f.fixedVenues = -1; f.gigCount = 1; f.gigWeekdays[0] = 1; f.venueIds[0] = 0; });
         },
         "venueIds 0"},
        {"a festival bill of 255", "festival.sg4",
         [](const fs::path& p) { damageRecord<FestivalRecord>(p, 3, [](FestivalRecord& f) { f.festivalValue = 255; }); }, "festivalValue 255"},
        {"an outlet's promotion byte 255", "media.sg4",
         [](const fs::path& p) { damageRecord<MediaRecord>(p, 2, [](MediaRecord& m) { m.promotionBytes[12] = 255; }); }, "promotionBytes 255"},
        {"a product of level 255", "product.sg4",
         [](const fs::path& p) { damageRecord<ProductRecord>(p, 2, [](ProductRecord& r) { r.level = 255; }); }, "level 255"},
        {"a product's controversy range upside down", "product.sg4",
         [](const fs::path& p) { damageRecord<ProductRecord>(p, 3, [](ProductRecord& r) { r.controversyMin = 90; r.controversyMax = 10; }); },
         "controversy"},
        {"a follow-up drawn up to 255", "event.sg4",
         [](const fs::path& p) {
             damageRecord<EventRecord>(p, 2, [](EventRecord& e) { e.stageValue1 = 1; e.followUpIds[0] = 3; e.followUpRollMax[0] = 255; });
         },
         "followUpRollMax 255"},
        {"a follow-up drawn from 255", "event.sg4",
         [](const fs::path& p) {
             damageRecord<EventRecord>(p, 2, [](EventRecord& e) {
                 e.stageValue1 = 1;
                 e.followUpIds[0] = 3;
                 e.followUpRollMax[0] = 99;
                 e.followUpConditions[0] = 255;
             });
         },
         "followUpConditions 255"},
        {"an effect of kind 255", "event.sg4",
         [](const fs::path& p) { damageRecord<EventRecord>(p, 3, [](EventRecord& e) { e.actors[1].effectKinds[2] = 255; }); }, "effectKinds 255"},
        {"an effect of the least Long", "event.sg4",
         [](const fs::path& p) {
             damageRecord<EventRecord>(p, 3, [](EventRecord& e) { e.actors[0].effectValues[1] = std::numeric_limits<Long>::min(); });
         },
         "effectValues -2147483648"},
        {"a criterion of 32767", "event.sg4",
         [](const fs::path& p) { damageRecord<EventRecord>(p, 1, [](EventRecord& e) { e.actors[0].criteria2[6] = 32767; }); }, "criteria2 32767"},
        // An entry listed twice on one day would run twice.
        {"an entry twice on one day", "2005.sg4",
         [](const fs::path& p) { damageRecord<DaySchedule>(p, 1, [](DaySchedule& d) { d.entryIds[2] = d.entryIds[0]; }); },
         "entry 1 more than once"},
        // Files cut to whole records, which no reference misses: the list of
        // the slot's files tells.
        {"a year file cut short", "2005.sg4", [](const fs::path& p) { fs::resize_file(p, 0); }, "saved with"},
        {"a chart file cut in half", "chart3.sg4", [](const fs::path& p) { fs::resize_file(p, 9); }, "saved with"},
        {"a list of files cut short", "contents.sg4", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 3); }, "list of files"},
    };
    const auto contents = readWholeFile(t.user("contents.sg4"));
    for (const Case& c : cases) {
        const fs::path p = t.user(c.file);
        const auto good = readWholeFile(p);
        c.damage(p);
        try {
            loadSavedGame(g, 4);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_EQ(t.bandName(1), "Game in progress") << c.what;
        EXPECT_EQ(g.gameDate, dateSerial(2005, 6, 1)) << c.what;
        // The copies made while the slot was checked are gone with it.
        for (const auto& e : fs::directory_iterator(g.folders.user))
            EXPECT_FALSE(e.path().filename().string().ends_with(".new")) << c.what << ": " << e.path().filename();
        writeWholeFile(p, good);
        writeWholeFile(t.user("contents.sg4"), contents);
    }
    loadSavedGame(g, 4);
    EXPECT_EQ(g.gameDate, dateSerial(2005, 3, 14));
}

// What the game itself writes loads: the "none" values of its fields, values
// a field carries for another purpose, and what it keeps unread.
TEST(SaveLoad, ASlotHoldingWhatTheGameWritesForNoneLoads) {
    GameInProgress t;
    Game& g = t.g;
    saveCurrentGame(g, 4, "Sound");
    struct Case {
        const char* what;
        const char* file;
        std::function<void(const fs::path&)> change;
    };
    const Case cases[] = {
        {"a tour whose sponsor is still to be chosen", "tour.sg4",
         [](const fs::path& p) { damageRecord<TourRecord>(p, 1, [](TourRecord& r) { r.productId = -1; }); }},
        {"an award decided with no nominee", "award.sg4",
         [](const fs::path& p) { damageRecord<AwardRecord>(p, 2, [](AwardRecord& a) { a.nomineeCount = 0; a.winner = 1; }); }},
        {"a festival of drawn venues listing others", "festival.sg4",
         [](const fs::path& p) {
             damageRecord<FestivalRecord>(p, 1, [](FestivalRecord& f) {
                 f.fixedVenues = 0;
                 f.gigCount = 2;
                 f.gigWeekdays = {3, 4};
                 f.venueIds = {1712, 30000};
             });
         }},
        {"an event's response values", "event.sg4",
         [](const fs::path& p) { damageRecord<EventRecord>(p, 1, [](EventRecord& e) { e.responseEvents = {500, -3, 9, 0, 7}; }); }},
        {"a release day whose label field holds its disc's value", "schedule.sg4",
         [](const fs::path& p) { entry(p, [](ScheduleEntry& e) { e.entryType = 15; e.labelId = 812; }); }},
        {"a cancelled entry and an entry of no type", "schedule.sg4",
         [](const fs::path& p) {
             damageRecord<ScheduleEntry>(p, 1, [](ScheduleEntry& e) { e.entryType = ScheduleEntry::kCancelled; e.bandId = 900; });
             damageRecord<ScheduleEntry>(p, 2, [](ScheduleEntry& e) { e.entryType = 0; e.refId = 900; e.ownId = 0; });
         }},
        // Values at the ends of their ranges.
        {"an artist out of action for a season", "artist.sg4",
         [](const fs::path& p) { damageRecord<ArtistRecord>(p, 1, [](ArtistRecord& a) { a.energy = -90; }); }},
        {"a label as deep in debt as money goes", "label.sg4",
         [](const fs::path& p) { damageRecord<LabelRecord>(p, 1, [](LabelRecord& l) { l.cash = Currency::fromRaw(Currency::kMinRaw); }); }},
        {"a stage whose action is a phrase for the next stage", "event.sg4",
         [](const fs::path& p) { damageRecord<EventRecord>(p, 1, [](EventRecord& e) { e.action = "bogus"; }); }},
        {"a player born in 1880", "staff.sg4",
         [](const fs::path& p) { damageRecord<StaffRecord>(p, 1, [](StaffRecord& s) { s.birthDate = dateSerial(1880, 2, 29); }); }},
        {"a band writing the songs of its next album", "band.sg4",
         [](const fs::path& p) { damageRecord<BandRecord>(p, 2, [](BandRecord& b) { b.albumState = 1; b.albumProgress = 14; }); }},
        {"a free staff member considering the player's offer", "staff.sg4",
         [](const fs::path& p) { damageRecord<StaffRecord>(p, 2, [](StaffRecord& s) { s.pendingOffer.labelId = 2; s.pendingOffer.years = 3; }); }},
        {"a disc last placed 199th, as far as a chart remembers", "chart4.sg4",
         [](const fs::path& p) { damageRecord<ChartEntryRecord>(p, 3, [](ChartEntryRecord& e) { e.lastPosition = 199; }); }},
        {"a slot saved without a list of its files", "contents.sg4", [](const fs::path& p) { fs::remove(p); }},
    };
    for (const Case& c : cases) {
        const fs::path p = t.user(c.file);
        const auto good = readWholeFile(p);
        c.change(p);
        try {
            loadSavedGame(g, 4);
        } catch (const DataError& e) {
            ADD_FAILURE() << c.what << ": " << e.what();
        }
        writeWholeFile(p, good);
    }
}

namespace {

std::string textOf(const fs::path& p) {
    const auto bytes = readWholeFile(p);
    return {bytes.begin(), bytes.end()};
}
void writeText(const fs::path& p, const std::string& text) { writeWholeFile(p, {text.begin(), text.end()}); }

// The line of `text` that starts with `start`, without its line end, and where it starts.
std::pair<std::size_t, std::string> lineStarting(const std::string& text, const std::string& start) {
    const std::size_t at = ("\n" + text).find("\n" + start);
    return {at, text.substr(at, text.find('\n', at) - at)};
}

// The line naming `file` with the length at its end changed by `by`.
std::string lengthChanged(std::string text, const std::string& file, int by) {
    const auto [at, line] = lineStarting(text, file + " ");
    const std::size_t space = line.rfind(' ');
    const long length = std::stol(line.substr(space + 1));
    return text.replace(at, line.size(), line.substr(0, space + 1) + std::to_string(length + by));
}

// The figure at `at` changed for another.
std::string figureChanged(std::string text, std::size_t at) {
    text[at] = text[at] == '1' ? '2' : '1';
    return text;
}

// Where line n (from 1) ends.
std::size_t lineEnd(const std::string& text, int n) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] != '\n' || --n > 0)) ++at;
    return at;
}

// A list of slot 4's files as the earlier versions wrote it, tied to no save:
// one line per file of the slot as it is now, its name and its length.
std::string earlierFormList(const GameInProgress& t) {
    std::vector<std::string> bases = worldSetNames();
    for (int y : {2004, 2005}) bases.push_back(std::to_string(y));
    std::string text;
    for (const auto& base : bases)
        text += base + ".sg4 " + std::to_string(fs::file_size(t.user(base + ".sg4"))) + "\n";
    return text;
}

}  // namespace

// The list of a slot's files tells a file cut short that none of its records
// can tell. Damage to the list itself is the list's: the load names the list,
// never a slot file that is whole. A list left beside the slot by another
// save (a build that writes no list saved over the slot) is no list of this
// save's: the slot loads without it, and the player is told.
TEST(SaveLoad, ADamagedListOfFilesIsNamedAndOneOfAnotherSaveIsLeftOut) {
    GameInProgress t;
    Game& g = t.g;
    const fs::path list = t.user("contents.sg4");
    saveCurrentGame(g, 4, "First");
    const std::string firstList = textOf(list), firstEarlierForm = earlierFormList(t);
    // Saved again, longer: what a build without the list leaves is these files beside the first list.
    g.store.file(kArtistFile).writeRaw(4, WorldSet::soundRecordBytes("artist", 4).data());
    g.gameDate = dateSerial(2005, 4, 2);
    saveCurrentGame(g, 4, "Second");
    const std::string intact = textOf(list);
    ASSERT_NE(intact, firstList);

    enum Outcome { kRefused, kLoaded, kLoadedWithNotice };
    struct Case {
        const char* what;
        std::function<void()> damage;
        Outcome outcome;
        const char* names;  // the file a refusal names
    };
    auto listed = [&](std::function<std::string(std::string)> change) { return [&, change] { writeText(list, change(intact)); }; };
    auto cut = [&](const char* file, std::function<std::uintmax_t(std::uintmax_t)> to) {
        return [&, file, to] { fs::resize_file(t.user(file), to(fs::file_size(t.user(file)))); };
    };
    const std::uintmax_t chartEntry = ChartEntryRecord::kLength;
    const Case cases[] = {
        {"the list as saved", [] {}, kLoaded, ""},
        {"emptied", listed([](std::string) { return std::string(); }), kRefused, "contents.sg4"},
        {"cut at a line end", listed([](std::string s) { return s.substr(0, s.find('\n', s.size() / 2) + 1); }), kRefused, "contents.sg4"},
        {"cut mid-line", listed([](std::string s) { return s.substr(0, s.size() - 3); }), kRefused, "contents.sg4"},
        {"a line removed",
         listed([](std::string s) {
             const auto [at, line] = lineStarting(s, "band.sg4 ");
             return s.erase(at, line.size() + 1);
         }),
         kRefused, "contents.sg4"},
        {"a line added", listed([](std::string s) { return s.insert(s.rfind('\n', s.size() - 2) + 1, "extra.sg4 100\n"); }), kRefused,
         "contents.sg4"},
        {"a length one too high", listed([](std::string s) { return lengthChanged(s, "band.sg4", 1); }), kRefused, "contents.sg4"},
        {"a length one too low", listed([](std::string s) { return lengthChanged(s, "2005.sg4", -1); }), kRefused, "contents.sg4"},
        {"a name changed", listed([](std::string s) { return s.replace(s.find("band.sg4"), 4, "bend"); }), kRefused, "contents.sg4"},
        // The figures that end the list's last line and its second.
        {"its own checksum changed", listed([](std::string s) { return figureChanged(s, s.size() - 2); }), kRefused, "contents.sg4"},
        {"the variables' checksum changed", listed([](std::string s) { return figureChanged(s, lineEnd(s, 2) - 1); }),
         kRefused, "contents.sg4"},
        {"bytes appended", listed([](std::string s) { return s + std::string(4, '\0'); }), kRefused, "contents.sg4"},
        {"a line appended", listed([](std::string s) { return s + "band.sg4 1\n"; }), kRefused, "contents.sg4"},
        {"the list of the save before", [&] { writeText(list, firstList); }, kLoadedWithNotice, ""},
        {"the earlier form's list of the save before", [&] { writeText(list, firstEarlierForm); }, kLoadedWithNotice, ""},
        // The same as a list of another save: the list names other variables.
        {"the variables changed",
         [&] { damageRecord<SaveSlotRecord>(t.user("svar.sg4"), 1, [](SaveSlotRecord& v) { v.eventRolls = 9; }); },
         kLoadedWithNotice, ""},
        // A slot saved by the build before the list could be tied to its save.
        {"the earlier form's list of this save", [&] { writeText(list, earlierFormList(t)); }, kLoaded, ""},
        {"the earlier form's list cut mid-line", [&] { writeText(list, earlierFormList(t).substr(0, 12)); }, kRefused,
         "contents.sg4"},
        // Slot files cut to whole records under an intact list.
        {"a year file cut by a day", cut("2005.sg4", [](std::uintmax_t n) { return n - 4004; }), kRefused, "2005.sg4"},
        {"a chart file cut in half", cut("chart3.sg4", [&](std::uintmax_t n) { return n / chartEntry / 2 * chartEntry; }), kRefused,
         "chart3.sg4"},
    };
    std::vector<std::pair<fs::path, std::vector<unsigned char>>> slotFiles;
    for (const char* f : {"2005.sg4", "chart3.sg4", "svar.sg4"}) slotFiles.emplace_back(t.user(f), readWholeFile(t.user(f)));
    for (const Case& c : cases) {
        t.setBandName(1, "Game in progress");
        g.store.flushAll();
        g.gameDate = dateSerial(2005, 6, 1);
        g.notices.clear();
        c.damage();
        try {
            loadSavedGame(g, 4);
            EXPECT_NE(c.outcome, kRefused) << c.what << ": loaded";
            EXPECT_EQ(g.gameDate, dateSerial(2005, 4, 2)) << c.what;
            EXPECT_NE(t.bandName(1), "Game in progress") << c.what;
            if (c.outcome == kLoadedWithNotice) {
                ASSERT_EQ(g.notices.size(), 1u) << c.what;
                EXPECT_NE(g.notices[0].find("contents.sg4"), std::string::npos) << c.what << ": " << g.notices[0];
                // A list tied to its save names both causes: another save's
                // list, or variables changed since the save.
                const bool tied = std::string_view(c.what).find("earlier form") == std::string_view::npos;
                EXPECT_EQ(g.notices[0].find("variables file (svar.sg4) was changed") != std::string::npos, tied)
                    << c.what << ": " << g.notices[0];
            } else {
                EXPECT_TRUE(g.notices.empty()) << c.what << ": " << g.notices.front();
            }
        } catch (const DataError& e) {
            const std::string m = e.what();
            EXPECT_EQ(c.outcome, kRefused) << c.what << ": " << m;
            EXPECT_TRUE(m.ends_with(": " + std::string(c.names))) << c.what << ": " << m;
            EXPECT_EQ(t.bandName(1), "Game in progress") << c.what;
            EXPECT_TRUE(g.notices.empty()) << c.what << ": " << g.notices.front();
        }
        writeText(list, intact);
        for (const auto& [p, bytes] : slotFiles) writeWholeFile(p, bytes);
    }
}

TEST(SaveLoad, ALoadThatFailsPartWayLeavesTheGameInProgressWhole) {
    GameInProgress t;
    Game& g = t.g;
    saveCurrentGame(g, 6, "Saved");
    t.setBandName(1, "Game in progress");
    g.store.flushAll();
    // A full disk at any step of the copies or the renames (one failure), and
    // a disk that fails from a step on (the undoing fails as well).
    for (bool dead : {false, true}) {
        for (int failAt : {1, 30, 60, 61, 62, 80, 99, 100, 101, 120}) {
            int changed = 0;
            g.store.fileChanges.before = [&](const fs::path& target) {
                ++changed;
                if (changed == failAt || (dead && changed > failAt)) throw DataError(target, "The disk is full");
            };
            bool loaded = false;
            std::string message;
            try {
                loadSavedGame(g, 6);
                loaded = true;
            } catch (const DataError& e) {
                message = e.what();
            }
            g.store.fileChanges.before = {};
            if (loaded) {
                // Fewer steps than failAt: the load went through; start again from the game in progress.
                EXPECT_EQ(t.bandName(1), "") << failAt;
                t.setBandName(1, "Game in progress");
                g.store.flushAll();
                continue;
            }
            if (message.find("closed") == std::string::npos) {
                // The game in progress is whole and open.
                for (int no : workingSetFiles()) EXPECT_TRUE(g.store.isOpen(no)) << failAt << " " << no;
                EXPECT_EQ(t.bandName(1), "Game in progress") << failAt << " " << message;
            } else {
                // Closed, with no working file left that a save could keep.
                EXPECT_TRUE(dead) << failAt << " " << message;
                for (int no : workingSetFiles()) EXPECT_FALSE(g.store.isOpen(no)) << failAt;
                EXPECT_FALSE(fs::exists(t.user("band.wrk"))) << failAt;
                EXPECT_THROW(saveCurrentGame(g, 7, "Mixture"), DataError);
                loadSavedGame(g, 6);
                t.setBandName(1, "Game in progress");
                g.store.flushAll();
            }
            // What a working disk leaves beside the files: nothing half-made.
            if (!dead)
                for (const auto& e : fs::directory_iterator(t.w.user())) {
                    const std::string n = e.path().filename().string();
                    EXPECT_FALSE(n.ends_with(".new") || n.ends_with(".old")) << failAt << " " << n;
                }
        }
    }
}

TEST(SaveLoad, ASlotWhoseVariablesHoldNonsenseIsRefusedWithWhatIsWrong) {
    GameInProgress t;
    Game& g = t.g;
    saveCurrentGame(g, 3, "Sound");
    const fs::path svar = t.user("svar.sg3");
    const auto good = readWholeFile(svar);
    t.setBandName(1, "Game in progress");
    g.gameDate = dateSerial(2005, 6, 1);

    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(SaveSlotRecord&)> damage;
        const char* says;
    };
    const Case cases[] = {
        {"NaN date", [](SaveSlotRecord& s) { s.gameDate = Date(std::nan("")); }, "game date"},
        {"infinite date", [&](SaveSlotRecord& s) { s.gameDate = Date(inf); }, "game date"},
        {"huge date", [](SaveSlotRecord& s) { s.gameDate = Date(1e300); }, "game date"},
        {"huge negative date", [](SaveSlotRecord& s) { s.gameDate = Date(-1e300); }, "game date"},
        {"30/12/1899", [](SaveSlotRecord& s) { s.gameDate = Date(0.0); }, "game date"},
        {"before the first day of a game", [](SaveSlotRecord& s) { s.gameDate = dateSerial(2004, 8, 4); }, "game date"},
        {"a thousand years on", [](SaveSlotRecord& s) { s.gameDate = dateSerial(3100, 1, 1); }, "game date"},
        {"years out of order", [](SaveSlotRecord& s) { s.lastScheduleYear = 2003; }, "years"},
        {"no player label", [](SaveSlotRecord& s) { s.player.labelId = 0; }, "player's label"},
        {"label past the file", [](SaveSlotRecord& s) { s.player.labelId = 4; }, "player's label"},
        {"negative label", [](SaveSlotRecord& s) { s.player.labelId = -2; }, "player's label"},
        {"all zeros", [](SaveSlotRecord& s) { s = SaveSlotRecord{}; }, "game date"},
    };
    auto expectRefused = [&](const std::string& what, const std::string& says) {
        for (auto attempt : {0, 1}) {
            try {
                if (attempt == 0) loadSavedGame(g, 3);
                else showSaveSlotDetails(g, 3);
                ADD_FAILURE() << what << " accepted";
            } catch (const DataError& e) {
                EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << what << ": " << e.what();
                EXPECT_NE(std::string(e.what()).find("svar.sg3"), std::string::npos) << e.what();
            }
        }
        EXPECT_EQ(t.bandName(1), "Game in progress") << what;
        EXPECT_EQ(g.gameDate, dateSerial(2005, 6, 1)) << what;
    };
    for (const Case& c : cases) {
        SaveSlotRecord vars;
        decodeRecord(vars, good.data());
        c.damage(vars);
        std::vector<unsigned char> bytes(good.size());
        encodeRecord(vars, bytes.data());
        writeWholeFile(svar, bytes);
        expectRefused(c.what, c.says);
    }
    writeWholeFile(svar, good);
    // A whole slot whose label file was emptied has no label for the player.
    const auto labels = readWholeFile(t.user("label.sg3"));
    writeWholeFile(t.user("label.sg3"), {});
    expectRefused("emptied label file", "label file holds no label");
    writeWholeFile(t.user("label.sg3"), labels);
    loadSavedGame(g, 3);
    EXPECT_EQ(g.gameDate, dateSerial(2005, 3, 14));
}

// Something that is not a file under the name of a slot's file could never
// be replaced: the save into that slot is refused naming it, before anything
// changes, and every other slot saves and loads.
TEST(SaveLoad, AFolderUnderASlotFilesNameRefusesOnlyThatSlot) {
    for (const char* name : {"svar.sg2", "tour.sg2"}) {
        GameInProgress t;
        Game& g = t.g;
        fs::create_directories(t.user(name) / "inside");
        try {
            saveCurrentGame(g, 2, "Refused");
            ADD_FAILURE() << name << ": saved";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        EXPECT_EQ(g.prefs.slotUsed[2], 0) << name;
        EXPECT_FALSE(fs::exists(t.user("save.journal"))) << name;
        for (int no : workingSetFiles()) EXPECT_TRUE(g.store.isOpen(no)) << name << " " << no;
        saveCurrentGame(g, 3, "Elsewhere");
        t.setBandName(1, "Played on");
        loadSavedGame(g, 3);
        EXPECT_NE(t.bandName(1), "Played on") << name;
        EXPECT_TRUE(fs::is_directory(t.user(name))) << name;
    }
    // A folder put there after a save happened (its journal in place) is set
    // aside when the save is finished, so later saves and loads go on.
    GameInProgress t;
    Game& g = t.g;
    saveCurrentGame(g, 2, "Saved");
    writeWholeFile(stagedName(t.user("svar.sg2")), readWholeFile(t.user("svar.sg2")));
    const std::string journal = "svar.sg2\nend\n";
    writeWholeFile(t.user("save.journal"), std::vector<unsigned char>(journal.begin(), journal.end()));
    fs::remove(t.user("svar.sg2"));
    fs::create_directories(t.user("svar.sg2") / "inside");
    loadSavedGame(g, 2);
    EXPECT_TRUE(fs::is_regular_file(t.user("svar.sg2")));
    EXPECT_TRUE(fs::is_directory(t.user("svar.sg2.damaged") / "inside"));
    EXPECT_FALSE(fs::exists(t.user("save.journal")));
    ASSERT_FALSE(g.notices.empty());
    EXPECT_NE(g.notices.back().find("svar.sg2.damaged"), std::string::npos) << g.notices.back();
    saveCurrentGame(g, 2, "Again");
}

// A folder holding a file under a name the game makes its files under while
// it saves or loads (a copy being made, a file set aside, the journal of a
// save, a year file of another game) can be neither removed nor written
// over: it is set aside in its turn, the player is told, and the game saves
// and loads.
TEST(SaveLoad, AFolderUnderANameTheGameWorksUnderIsSetAsideAndTheGameGoesOn) {
    for (const char* name : {"tour.wrk.new", "tour.wrk.old", "2007.wrk.old", "save.journal", "save.journal.new",
                             "prefs.gam.new", "band.sg3.new", "svar.sg3.new", "2010.wrk"}) {
        GameInProgress t;
        Game& g = t.g;
        t.setBandName(1, "Saved first");
        saveCurrentGame(g, 3, "First");
        fs::create_directories(t.user(name) / "inside");
        g.notices.clear();
        // At start-up, at a save and at a load.
        EXPECT_NO_THROW(recoverInterruptedSaves(g)) << name;
        t.setBandName(1, "Saved again");
        ASSERT_NO_THROW(saveCurrentGame(g, 3, "Again")) << name;
        t.setBandName(1, "Played on");
        ASSERT_NO_THROW(loadSavedGame(g, 3)) << name;
        EXPECT_TRUE(fs::is_directory(t.user(std::string(name) + ".damaged") / "inside")) << name;
        EXPECT_FALSE(fs::exists(t.user(name))) << name;
        EXPECT_FALSE(fs::exists(t.user("2007.wrk"))) << name;
        ASSERT_EQ(g.notices.size(), 1u) << name;
        EXPECT_NE(g.notices[0].find(std::string(name) + ".damaged"), std::string::npos) << g.notices[0];
        EXPECT_EQ(t.bandName(1), "Saved again") << name;
        EXPECT_EQ(getSaveSlotName(g, 3).substr(0, 5), "Again") << name;
        EXPECT_EQ(t.halfMade(), std::vector<std::string>{}) << name;
    }
}

// Before the working files let go of the game in progress its changes go to
// disk. A change that cannot be written stops the load there: the game in
// progress stays open with the change, nothing of the load is left, and the
// game saves once the disk takes the file again.
TEST(SaveLoad, ALoadWhoseGameInProgressCannotBeWrittenLeavesThatGameOpen) {
    GameInProgress t;
    Game& g = t.g;
    saveCurrentGame(g, 6, "Saved");
    t.setBandName(1, "Game in progress");
    g.gameDate = dateSerial(2005, 6, 1);
    // The band file cannot be written: a folder took its name.
    fs::remove(t.user("band.wrk"));
    fs::create_directories(t.user("band.wrk") / "inside");
    try {
        loadSavedGame(g, 6);
        ADD_FAILURE() << "loaded over a game that could not be written";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("band.wrk"), std::string::npos) << e.what();
    }
    for (int no : workingSetFiles()) EXPECT_TRUE(g.store.isOpen(no)) << no;
    EXPECT_EQ(t.bandName(1), "Game in progress");
    EXPECT_EQ(g.gameDate, dateSerial(2005, 6, 1));
    EXPECT_EQ(t.halfMade(), std::vector<std::string>{});

    fs::remove_all(t.user("band.wrk"));
    saveCurrentGame(g, 7, "Kept");
    t.setBandName(1, "Played on");
    loadSavedGame(g, 7);
    EXPECT_EQ(t.bandName(1), "Game in progress");
}

// A load writes its copies only over spares that are files of their own. A
// second name of a slot's file, or a folder, under a spare's name is set
// aside with a word to the player, and the slot's file is never written.
TEST(SaveLoad, ASpareThatIsNotTheGamesOwnIsSetAsideAndNeverWrittenInto) {
    GameInProgress t;
    Game& g = t.g;
    t.setBandName(1, "One");
    saveCurrentGame(g, 1, "One");
    t.setBandName(1, "Two");
    saveCurrentGame(g, 2, "Two");
    loadSavedGame(g, 1);  // the working files let go of are spares now
    ASSERT_TRUE(fs::is_regular_file(t.user("band.wrk.spare")));
    const auto slotTwo = readWholeFile(t.user("band.sg2"));
    fs::remove(t.user("band.wrk.spare"));
    fs::create_hard_link(t.user("band.sg2"), t.user("band.wrk.spare"));
    fs::remove(t.user("news.wrk.spare"));
    fs::create_directories(t.user("news.wrk.spare") / "inside");
    g.notices.clear();

    loadSavedGame(g, 1);
    EXPECT_EQ(t.bandName(1), "One");
    EXPECT_TRUE(readWholeFile(t.user("band.sg2")) == slotTwo);
    EXPECT_EQ(fs::hard_link_count(t.user("band.wrk")), 1u);
    EXPECT_TRUE(fs::is_regular_file(t.user("band.wrk.spare.damaged")));
    EXPECT_TRUE(fs::is_directory(t.user("news.wrk.spare.damaged") / "inside"));
    EXPECT_EQ(g.notices.size(), 2u);
    // Played on, the loaded game writes its own band file only.
    t.setBandName(1, "Played on");
    g.store.flushAll();
    EXPECT_TRUE(readWholeFile(t.user("band.sg2")) == slotTwo);
    loadSavedGame(g, 2);
    EXPECT_EQ(t.bandName(1), "Two");
}

// Something that is not a file under the name of a slot's file (a folder, a
// pipe, a link to nothing or to a folder) is refused as what it is, naming it,
// not as a missing file; nothing of the game in progress changes.
TEST(SaveLoad, WhatIsNotAFileUnderASlotFilesNameIsRefusedAsSuch) {
    GameInProgress t;
    Game& g = t.g;
    saveCurrentGame(g, 3, "Slot three");
    t.setBandName(1, "Game in progress");
    const fs::path folder = t.user("a folder");
    fs::create_directories(folder / "inside");
    const std::function<void(const fs::path&)> plants[] = {
        [](const fs::path& p) { fs::create_directories(p / "inside"); },
        [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
        [&](const fs::path& p) { fs::create_symlink(t.user("nothing here"), p); },
        [&](const fs::path& p) { fs::create_symlink(folder, p); },
    };
    for (const char* file : {"svar.sg3", "band.sg3", "chart4.sg3", "2005.sg3", "contents.sg3"}) {
        const fs::path p = t.user(file);
        const fs::path kept = t.user(std::string(file) + ".kept");
        fs::rename(p, kept);
        for (std::size_t k = 0; k < std::size(plants); ++k) {
            plants[k](p);
            try {
                loadSavedGame(g, 3);
                ADD_FAILURE() << file << " " << k << ": loaded";
            } catch (const DataError& e) {
                const std::string m = e.what();
                EXPECT_NE(m.find("not a file the game can use"), std::string::npos) << file << " " << k << ": " << m;
                EXPECT_NE(m.find(file), std::string::npos) << m;
            }
            EXPECT_EQ(t.bandName(1), "Game in progress") << file << " " << k;
            fs::remove_all(p);
        }
        fs::rename(kept, p);
    }
    loadSavedGame(g, 3);
    EXPECT_NE(t.bandName(1), "Game in progress");
}

// A load or a save refused for want of room says the disk is full and how
// much room it needs, never naming a copy the player never sees; the game in
// progress goes on.
TEST(SaveLoad, ALoadOrASaveRefusedOnAFullDiskSaysHowMuchRoomItNeeds) {
    GameInProgress t;
    Game& g = t.g;
    saveCurrentGame(g, 6, "Saved");
    t.setBandName(1, "Game in progress");
    for (int failAt : {1, 30}) {
        int changed = 0;
        g.store.fileChanges.before = [&](const fs::path& target) {
            if (++changed == failAt) throw DiskFull(target, "The file could not be written completely (is the disk full?)");
        };
        for (const char* doing : {"loading this saved game", "saving this game"}) {
            changed = 0;
            try {
                if (doing[0] == 'l') loadSavedGame(g, 6);
                else saveCurrentGame(g, 6, "Not saved");
                ADD_FAILURE() << failAt << ": " << doing;
            } catch (const DataError& e) {
                const std::string m = e.what();
                EXPECT_NE(m.find(std::string("The disk is full: ") + doing + " needs "), std::string::npos) << m;
                EXPECT_NE(m.find(" MB free"), std::string::npos) << m;
                EXPECT_EQ(m.find(".new"), std::string::npos) << m;
                EXPECT_EQ(m.find(".wrk"), std::string::npos) << m;
            }
        }
        g.store.fileChanges.before = {};
        EXPECT_EQ(getSaveSlotName(g, 6).substr(0, 5), "Saved") << failAt;
        EXPECT_EQ(t.bandName(1), "Game in progress") << failAt;
        EXPECT_EQ(t.halfMade(), std::vector<std::string>{}) << failAt;
    }
    // A name that cannot change for want of room, while the copies take the
    // working names, is told the same way, and the game goes on.
    g.store.fileChanges.before = [&](const fs::path& target) {
        if (target.extension() == ".old") throw DiskFull(target, "The file could not be put in place");
    };
    try {
        loadSavedGame(g, 6);
        ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
        const std::string m = e.what();
        EXPECT_EQ(m.find("The disk is full: loading this saved game needs "), 0u) << m;
        EXPECT_EQ(m.find(".old"), std::string::npos) << m;
    }
    g.store.fileChanges.before = {};
    EXPECT_EQ(t.bandName(1), "Game in progress");
    EXPECT_EQ(t.halfMade(), std::vector<std::string>{});
    // A write the disk has no room for is told as such.
    const std::vector<unsigned char> bytes(10, 1);
    EXPECT_THROW(writeFileDurably(g.store.fileChanges, "/dev/full", bytes), DiskFull);
    EXPECT_THROW(overwriteFile("/dev/full", bytes), DiskFull);
}

// A file that cannot be read or written for another reason than a full disk
// is told with the system's reason, and a full disk is never guessed at: a
// copy whose source cannot be read names that source.
TEST(SaveLoad, AFailureOtherThanAFullDiskIsToldWithoutGuessingAtOne) {
    GameInProgress t;
    Game& g = t.g;
    const std::vector<unsigned char> bytes(10, 1);
    const auto told = [](const std::function<void()>& step) -> std::string {
        try {
            step();
        } catch (const DiskFull& e) {
            return std::string("a full disk: ") + e.what();
        } catch (const DataError& e) {
            return e.what();
        }
        return "done";
    };
    fs::create_directories(t.user("a folder"));
    EXPECT_EQ(told([&] { copyFileDurably(g.store.fileChanges, t.user("a folder"), t.user("copy")); }),
              "A game file could not be read: a folder");
    EXPECT_EQ(told([&] { writeFileDurably(g.store.fileChanges, t.user("a folder"), bytes); }),
              "The file could not be written (is a directory): a folder");
    EXPECT_EQ(told([&] { writeFileDurably(g.store.fileChanges, "/dev/full", bytes); }),
              "a full disk: The file could not be written completely (the disk is full): full");
}

TEST(SaveSlots, DeletingASlotRemovesOnlyItsFiles) {
    GameInProgress t;
    Game& g = t.g;
    saveCurrentGame(g, 1, "One");
    saveCurrentGame(g, 2, "Two");
    writeWholeFile(t.user("band.sg1.new"), {});  // left by an interrupted save

    deleteSaveSlot(g, 1);
    EXPECT_EQ(g.prefs.slotUsed[1], 0);
    EXPECT_EQ(g.prefs.slotUsed[2], -1);
    int slotOne = 0, slotTwo = 0;
    for (const auto& e : fs::directory_iterator(t.w.user())) {
        const std::string n = e.path().filename().string();
        if (n.find(".sg1") != std::string::npos) ++slotOne;
        if (e.path().extension() == ".sg2") ++slotTwo;
    }
    EXPECT_EQ(slotOne, 0);
    EXPECT_EQ(slotTwo, 47 + 2 + 1 + 1);  // the world set, two year files, the variables and the list of files
    EXPECT_TRUE(fs::exists(t.user("band.wrk")));

    // The flag was written: a fresh read of the preferences agrees.
    loadPreferences(g);
    EXPECT_EQ(g.prefs.slotUsed[1], 0);
    EXPECT_EQ(getSaveSlotName(g, 2).substr(0, 3), "Two");
}
