// The state of one game: open record files, shared buffers, game variables,
// the random generator and the preferences. Tests hold several side by side.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <string>
#include <vector>

#include "recordstore/bandfilter.h"
#include "recordstore/buffers.h"
#include "recordstore/clock.h"
#include "recordstore/folders.h"
#include "recordstore/pagedtable.h"
#include "recordstore/random.h"
#include "recordstore/recordindex.h"
#include "recordstore/recordstore.h"

namespace vm {

class ShellHooks;  // engine/shellhooks.h: what the turn asks of the screens

struct Game {
    explicit Game(Folders f, const Clock* c = nullptr) : folders(std::move(f)), clock(c ? c : &systemClock) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Folders folders;
    RecordStore store;
    Buffers buf;
    PlayerRecord player;
    PreferencesRecord prefs;
    Random rng;
    SystemClock systemClock;
    const Clock* clock;
    ShellHooks* shell = nullptr;

    // Game variables held for the whole run.
    Date gameDate;
    Date gameStartDate;
    Integer startYear = 2004;
    Integer currentYear = 2004;
    Integer lastScheduleYear = 2004;
    Byte eventRolls = 0;
    // True while the day's schedule runs: an entry a handler dates on the day
    // being run, or earlier, is filed on the next day instead (schedule store).
    bool runningDaySchedule = false;
    // What the schedule store turned away or filed too late since the game
    // was made: entries refused because their day was full, and entries dated
    // before the game date (a day already run) filed outside the day's run.
    struct ScheduleTally {
        long refusedFullDay = 0;
        long filedOnPastDay = 0;
    } scheduleTally;

    // What the player must be told of something found where no screen is at
    // hand (a damaged preferences file set aside); the shell shows each once
    // and clears them.
    std::vector<std::string> notices;

    // News posted while the news file was closed, written once it is open
    // again (flushPendingNews).
    std::vector<NewsItem> pendingNews;
    // A band's shortlist entries, contract offers, discs and songs, found without
    // walking their files.
    struct BandIndexes {
        RecordIndex shortlist{ShortlistRecord::kFile, fieldOffset<ShortlistRecord>("bandId")};
        RecordIndex offers{ContractOffer::kFile, fieldOffset<ContractOffer>("bandId")};
        RecordIndex discs{DiscRecord::kFile, fieldOffset<DiscRecord>("bandId")};
        RecordIndex songs{SongRecord::kFile, fieldOffset<SongRecord>("bandId")};
    } byBand;
    // The titles the discs hold, for the album-name search.
    TextIndex discTitles{DiscRecord::kFile, fieldOffset<DiscRecord>("title"), decltype(DiscRecord::title)::size()};
    // The territory each media outlet reaches (as outletTerritory answers it),
    // by record number - 1, kept while the media and country files stand.
    struct OutletReach {
        std::uint64_t media = 0, mediaSeen = 0, countries = 0, countriesSeen = 0;
        std::vector<std::int8_t> territory;
    } outletReach;
    // The names the bands hold, for the band-name search.
    TextIndex bandNames{BandRecord::kFile, fieldOffset<BandRecord>("name"), decltype(BandRecord::name)::size()};

    // Which bands a day's schedule makes busy, by day, kept while the day
    // record and every entry, gig, tour and festival record its answers were
    // read from stand (the schedule store's answer to "is this band busy on
    // that day"). A write to one of those records drops only the days that read it.
    struct BusyDay {
        std::vector<Long> ids;                                // the day record's entries the answers were made from
        struct Item {                                         // what each of them says, as its record is
            Byte type = 0;
            Integer band = 0;
            Long ownId = 0;
            Long gig = 0;
            // A gig, travel or rest day's bill as read: the tour and festival
            // read through its gig, and where its bands (but the entry's own)
            // stand in `bills`.
            Integer tour = 0;
            Integer festival = 0;
            std::uint32_t billAt = 0;
            std::uint8_t billSize = 0;
        };
        std::vector<Item> items;
        std::vector<Integer> bills;
        bool rebill = false;  // a bill the answers read has changed: answer again from the items
        // The gig, tour and festival records (watched file, record) whose
        // notes of this day went with their change: answering again notes
        // only these (and what is read through them) afresh.
        std::vector<std::pair<std::uint8_t, Long>> unnoted;
        std::vector<std::pair<Integer, Long>> firstEntry;     // band -> the first entry making it busy
        std::vector<std::uint32_t> firstAt;                   // the place in items of each first entry
        std::vector<std::uint16_t> slots;                     // by hash of band: its place in firstEntry + 1 (0: none)
        Long lastGig = 0;       // the gig of the day's last gig, travel or rest day (when readGig)
        Long lastFestival = 0;  // the festival the day read last (when readFestival)
        bool readGig = false, readFestival = false, built = false;
        bool recheck = false;  // the day record may have changed since: compare before answering
    };
    struct BusyCache {
        // Per file watched (entries, gigs, tours, festivals): its identity,
        // the writes seen and, by record number, the days whose answers read
        // the record and the bytes they read of it.
        struct Watch {
            PagedTable<std::vector<long>> days;
            PagedTable<long> only;  // entries: the one day that read it (or none, or several)
            PagedRows bytes;
            // The days whose answers read a record past the end of the file
            // and past the tables (it read as zeros): the tables are sized by
            // the records the file holds, not by a number read from a record.
            std::vector<long> pastEnd;
        };
        std::array<std::uint64_t, 4> identity{}, seen{};
        std::array<Watch, 4> watched;
        // The year files opened so far, by identity: their year and the writes seen.
        struct YearFileSeen {
            int year = 0;
            std::uint64_t seen = 0;
        };
        std::unordered_map<std::uint64_t, YearFileSeen> yearFiles;
        // Each year's file as last used (year, identity): the answers read it
        // where it is held, current or kept aside, without making it current.
        std::vector<std::pair<int, std::uint64_t>> yearHeld;
        std::vector<Long> dayIds;  // the day record being compared
        std::size_t readerCount = 0;
        std::unordered_map<long, BusyDay> days;
    } busyDays;

    // The player's hall-of-fame entry as this program last found or wrote it
    // in the table: a day that leaves it unchanged need not open the table.
    std::optional<HighScoreRecord> highScoreOnFile;

    // The band search criteria in force for the band browser.
    BandFilterRecord bandFilter;

    // Release-day scheduling of the disc being dated: the dates that already
    // have their release-day and distributor entries (so each date gets them
    // once), and the template every release-day entry is written from.
    std::vector<Date> scheduledReleaseDates;
    ScheduleEntry pendingReleaseEntry;

    // The promotion campaign in progress: the band and the aim (latest album,
    // latest single or the act itself) every booking of it carries. Its
    // criteria are in buf.mediaSearch.
    Integer campaignBandId = 0;
    Byte campaignAim = 2;

    // The sort pair shared by the browse grids and the news inbox (the band
    // grids keep their own): column, and 1 ascending / 2 descending.
    Byte sortColumn = 0;
    Byte sortOrder = 1;
    // The band grids' own sort pair; loading a game resets it to 0 and 1.
    Byte bandSortColumn = 0;
    Byte bandSortOrder = 1;
    // The venue list's order: set to the city order by each opening by the
    // find menu or the tour screen (the flag holds until a venue's details
    // are opened), then the last header click's column and order.
    bool venueDefaultOrder = false;
    int venueSortColumn = -1;
    Byte venueSortOrder = 1;
};

}  // namespace vm
