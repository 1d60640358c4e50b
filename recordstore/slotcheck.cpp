#include "recordstore/slotcheck.h"

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"
#include "recordstore/records.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

// The bytes of one file of the slot, mapped rather than read: a load checks
// tens of megabytes that it copies straight after, so the check only looks
// at the page cache. Fields are read where they stand, without decoding
// whole records (a long game's files hold hundreds of thousands of records).
struct Records {
    fs::path path;
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t length = 1;
    bool mapped = false;
    // The file's bytes as the caller read them, else mapped from disk.
    Records(const Game& g, const SlotBytes& read, std::string_view base, std::string_view ext, int recordLength);
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;
    ~Records() { unmap(); }
    void unmap() {
        if (mapped && data) ::munmap(const_cast<unsigned char*>(data), size);
        mapped = false;
    }
    long count() const { return static_cast<long>(size / length); }
    // The field of record n (from 1) at `offset`.
    template <class T> T at(long n, long offset) const {
        T v{};
        std::memcpy(&v, data + static_cast<std::size_t>(n - 1) * length + static_cast<std::size_t>(offset), sizeof v);
        return v;
    }
};

// Maps the file into `t`; a file that is not a plain file, or cannot be
// opened or mapped, is reported as readWholeFile reports it.
void mapFile(Records& t) {
    refuseIfNotAPlainFile(t.path);
    const int fd = ::open(t.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw DataError(t.path, "The file could not be opened");
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        throw DataError(t.path, "The file could not be read");
    }
    t.size = static_cast<std::size_t>(info.st_size);
    if (t.size > 0) {
        void* p = ::mmap(nullptr, t.size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (p == MAP_FAILED) {
            ::close(fd);
            t.size = 0;
            throw DataError(t.path, "The file could not be read");
        }
        t.data = static_cast<const unsigned char*>(p);
        t.mapped = true;
    }
    ::close(fd);
}

Records::Records(const Game& g, const SlotBytes& read, std::string_view base, std::string_view ext, int recordLength)
    : path(g.folders.world(base, ext)), length(static_cast<std::size_t>(recordLength)) {
    if (const auto it = read.find(base); it != read.end()) {
        data = it->second.data();
        size = it->second.size();
    } else {
        mapFile(*this);
    }
    if (size % length != 0) {
        unmap();  // no destructor runs for a constructor that throws
        throw DataError(path, "A game file is damaged (it does not hold whole records)");
    }
}

// The number of whole records of a file, without reading it.
long countOf(const Game& g, std::string_view base, std::string_view ext, int length) {
    const fs::path p = g.folders.world(base, ext);
    std::error_code ec;
    const auto size = fs::file_size(p, ec);
    if (ec) throw DataError(p, "A game file is missing");
    return static_cast<long>(size / static_cast<std::uintmax_t>(length));
}

[[noreturn]] void damaged(const fs::path& file, long rec, const std::string& what) {
    throw DataError(file, "This saved game is damaged (record " + std::to_string(rec) + ": " + what + ")");
}

// Every record holds its record number as its id (the first field).
template <class Id>
void ids(const Records& t) {
    for (long n = 1; n <= t.count(); ++n) {
        const Id id = t.at<Id>(n, 0);
        if (id != n) damaged(t.path, n, "its id " + std::to_string(id) + " is not its record number");
    }
}

struct Rules {
    const fs::path& file;
    long n = 0;
    // A reference that must name a record of a file holding `count` (0 allowed when optional).
    void ref(const char* field, long id, long count, bool optional, const char* target) const {
        if (optional && id == 0) return;
        if (id < 1 || id > count) damaged(file, n, std::string(field) + " " + std::to_string(id) + " names no " + target);
    }
    void range(const char* field, long v, long lo, long hi) const {
        if (v < lo || v > hi)
            damaged(file, n, std::string(field) + " " + std::to_string(v) + " is outside " + std::to_string(lo) + " to " +
                                 std::to_string(hi));
    }
};

}  // namespace

void checkSlotRecords(const Game& g, std::string_view ext) { checkSlotRecords(g, ext, SlotBytes{}); }

void checkSlotRecords(const Game& g, std::string_view ext, const SlotBytes& read) {
    static_assert(std::is_same_v<decltype(ArtistRecord::id), Integer> && std::is_same_v<decltype(BandRecord::id), Integer> &&
                  std::is_same_v<decltype(LabelRecord::id), Integer> && std::is_same_v<decltype(StaffRecord::id), Integer> &&
                  std::is_same_v<decltype(DiscRecord::id), Integer> && std::is_same_v<decltype(SongRecord::id), Long> &&
                  std::is_same_v<decltype(ContractOffer::id), Long>);
    const Records artists(g, read, "artist", ext, ArtistRecord::kLength);
    const Records bands(g, read, "band", ext, BandRecord::kLength);
    const Records labels(g, read, "label", ext, LabelRecord::kLength);
    const Records staff(g, read, "staff", ext, StaffRecord::kLength);
    const Records discs(g, read, "disc", ext, DiscRecord::kLength);
    const Records songs(g, read, "song", ext, SongRecord::kLength);
    const Records offers(g, read, "offer", ext, ContractOffer::kLength);
    const Records shortlist(g, read, "shortlist", ext, ShortlistRecord::kLength);
    const Records schedule(g, read, "schedule", ext, ScheduleEntry::kLength);
    const Records news(g, read, "news", ext, NewsItem::kLength);
    const long nArtists = artists.count(), nBands = bands.count(), nLabels = labels.count(), nStaff = staff.count(),
               nDiscs = discs.count(), nSongs = songs.count(), nEntries = schedule.count();
    const long nStyles = countOf(g, "style", ext, StyleRecord::kLength);
    const long nBusinesses = countOf(g, "business", ext, BusinessRecord::kLength);

    // Every record is written back where its id says: an id must be its record number.
    ids<Integer>(artists);
    ids<Integer>(bands);
    ids<Integer>(labels);
    ids<Integer>(staff);
    ids<Integer>(discs);
    ids<Long>(songs);
    ids<Long>(offers);
    static_assert(std::is_same_v<decltype(TourRecord::id), Integer> && std::is_same_v<decltype(GigRecord::id), Long>);
    const Records tours(g, read, "tour", ext, TourRecord::kLength);
    const Records gigs(g, read, "gig", ext, GigRecord::kLength);
    ids<Integer>(tours);
    ids<Long>(gigs);

    {
        const long bandAt = fieldOffset<ArtistRecord>("bandId"), styleAt = fieldOffset<ArtistRecord>("styleId");
        for (long n = 1; n <= nArtists; ++n) {
            const Rules c{artists.path, n};
            c.ref("bandId", artists.at<Integer>(n, bandAt), nBands, true, "band");
            c.ref("styleId", artists.at<Byte>(n, styleAt), nStyles, true, "style");
        }
    }
    {
        const long labelAt = fieldOffset<BandRecord>("labelId"), styleAt = fieldOffset<BandRecord>("styleId"),
                   countAt = fieldOffset<BandRecord>("memberCount"), membersAt = fieldOffset<BandRecord>("memberIds");
        for (long n = 1; n <= nBands; ++n) {
            const Rules c{bands.path, n};
            c.ref("labelId", bands.at<Integer>(n, labelAt), nLabels, true, "label");
            c.ref("styleId", bands.at<Byte>(n, styleAt), nStyles, true, "style");
            const Byte members = bands.at<Byte>(n, countAt);
            c.range("memberCount", members, 0, BandRecord::kMaxMembers);
            for (long k = 0; k < members; ++k)
                c.ref("memberIds", bands.at<Integer>(n, membersAt + k * 2), nArtists, false, "artist");
        }
    }
    {
        const long bossAt = fieldOffset<LabelRecord>("bossStaffId"), parentAt = fieldOffset<LabelRecord>("parentLabelId"),
                   styleAt = fieldOffset<LabelRecord>("styleId"), departmentsAt = fieldOffset<LabelRecord>("departments"),
                   headAt = fieldOffset<DepartmentRecord>("headStaffId");
        for (long n = 1; n <= nLabels; ++n) {
            const Rules c{labels.path, n};
            c.ref("bossStaffId", labels.at<Integer>(n, bossAt), nStaff, true, "staff member");
            for (long d = 0; d < 6; ++d)
                c.ref("headStaffId", labels.at<Integer>(n, departmentsAt + d * DepartmentRecord::kLength + headAt), nStaff, true,
                      "staff member");
            c.ref("parentLabelId", labels.at<Integer>(n, parentAt), nLabels, true, "label");
            c.ref("styleId", labels.at<Byte>(n, styleAt), nStyles, true, "style");
        }
    }
    {
        const long labelAt = fieldOffset<StaffRecord>("labelId"), roleAt = fieldOffset<StaffRecord>("role"),
                   offerAt = fieldOffset<StaffRecord>("pendingOffer") + fieldOffset<StaffOfferRecord>("labelId");
        for (long n = 1; n <= nStaff; ++n) {
            const Rules c{staff.path, n};
            c.ref("labelId", staff.at<Integer>(n, labelAt), nLabels, true, "label");
            c.ref("pendingOffer", staff.at<Integer>(n, offerAt), nLabels, true, "label");
            c.range("role", staff.at<Byte>(n, roleAt), 0, 5);
        }
    }
    {
        const long bandAt = fieldOffset<DiscRecord>("bandId"), labelAt = fieldOffset<DiscRecord>("labelId"),
                   typeAt = fieldOffset<DiscRecord>("discType"), tracksAt = fieldOffset<DiscRecord>("trackCount"),
                   songsAt = fieldOffset<DiscRecord>("songIds"), studioAt = fieldOffset<DiscRecord>("studioId"),
                   distributorsAt = fieldOffset<DiscRecord>("distributorIds");
        for (long n = 1; n <= nDiscs; ++n) {
            const Rules c{discs.path, n};
            c.ref("bandId", discs.at<Integer>(n, bandAt), nBands, false, "band");
            c.ref("labelId", discs.at<Integer>(n, labelAt), nLabels, true, "label");
            c.range("discType", discs.at<Byte>(n, typeAt), 0, 1);
            const Byte tracks = discs.at<Byte>(n, tracksAt);
            c.range("trackCount", tracks, 0, DiscRecord::kMaxTracks);
            for (long k = 0; k < tracks; ++k) c.ref("songIds", discs.at<Long>(n, songsAt + k * 4), nSongs, true, "song");
            c.ref("studioId", discs.at<Integer>(n, studioAt), nBusinesses, true, "business");
            for (long t = 0; t < 5; ++t)
                c.ref("distributorIds", discs.at<Integer>(n, distributorsAt + t * 2), nBusinesses, true, "business");
        }
    }
    {
        const long bandAt = fieldOffset<SongRecord>("bandId"), writerAt = fieldOffset<SongRecord>("writerId"),
                   discAt = fieldOffset<SongRecord>("discId");
        for (long n = 1; n <= nSongs; ++n) {
            const Rules c{songs.path, n};
            c.ref("bandId", songs.at<Integer>(n, bandAt), nBands, true, "band");
            c.ref("writerId", songs.at<Integer>(n, writerAt), nArtists, true, "artist");
            const Integer disc = songs.at<Integer>(n, discAt);
            if (disc > 0) c.ref("discId", disc, nDiscs, false, "disc");
            else c.range("discId", disc, -2, 0);
        }
    }
    {
        const long labelAt = fieldOffset<ContractOffer>("labelId"), bandAt = fieldOffset<ContractOffer>("bandId");
        for (long n = 1; n <= offers.count(); ++n) {
            const Rules c{offers.path, n};
            c.ref("labelId", offers.at<Integer>(n, labelAt), nLabels, true, "label");
            const Integer band = offers.at<Integer>(n, bandAt);
            if (band != -1) c.ref("bandId", band, nBands, true, "band");
        }
    }
    {
        const long bandAt = fieldOffset<ShortlistRecord>("bandId"), labelAt = fieldOffset<ShortlistRecord>("labelId");
        for (long n = 1; n <= shortlist.count(); ++n) {
            const Rules c{shortlist.path, n};
            c.ref("bandId", shortlist.at<Integer>(n, bandAt), nBands, true, "band");
            c.ref("labelId", shortlist.at<Integer>(n, labelAt), nLabels, true, "label");
        }
    }
    {
        const long typeAt = fieldOffset<ScheduleEntry>("entryType"), bandAt = fieldOffset<ScheduleEntry>("bandId"),
                   artistAt = fieldOffset<ScheduleEntry>("artistId"),
                   replacementAt = fieldOffset<ScheduleEntry>("replacementArtistId"),
                   staffAt = fieldOffset<ScheduleEntry>("staffId"), discAt = fieldOffset<ScheduleEntry>("discId");
        for (long n = 1; n <= nEntries; ++n) {
            if (schedule.at<Byte>(n, typeAt) == ScheduleEntry::kCancelled) continue;
            const Rules c{schedule.path, n};
            c.ref("bandId", schedule.at<Integer>(n, bandAt), nBands, true, "band");
            c.ref("artistId", schedule.at<Integer>(n, artistAt), nArtists, true, "artist");
            c.ref("replacementArtistId", schedule.at<Integer>(n, replacementAt), nArtists, true, "artist");
            c.ref("staffId", schedule.at<Integer>(n, staffAt), nStaff, true, "staff member");
            c.ref("discId", schedule.at<Long>(n, discAt), nDiscs, true, "disc");
        }
    }
    {
        const long refAt = fieldOffset<NewsItem>("refId");
        for (long n = 1; n <= news.count(); ++n) Rules{news.path, n}.ref("refId", news.at<Long>(n, refAt), nEntries, true, "schedule entry");
    }
    {
        const long countAt = fieldOffset<TourRecord>("gigCount"), gigsAt = fieldOffset<TourRecord>("gigIds"),
                   headlinerAt = fieldOffset<TourRecord>("headlineBandId");
        for (long n = 1; n <= tours.count(); ++n) {
            const Rules c{tours.path, n};
            const Byte count = tours.at<Byte>(n, countAt);
            c.range("gigCount", count, 0, TourRecord::kMaxGigs);
            for (long k = 0; k < count; ++k) c.ref("gigIds", tours.at<Long>(n, gigsAt + k * 4), gigs.count(), false, "gig");
            c.ref("headlineBandId", tours.at<Integer>(n, headlinerAt), nBands, true, "band");
        }
        const long actsAt = fieldOffset<GigRecord>("bandIds"), tourAt = fieldOffset<GigRecord>("tourId");
        for (long n = 1; n <= gigs.count(); ++n) {
            const Rules c{gigs.path, n};
            for (long k = 0; k < GigRecord::kMaxActs; ++k) c.ref("bandIds", gigs.at<Integer>(n, actsAt + k * 2), nBands, true, "band");
            c.ref("tourId", gigs.at<Integer>(n, tourAt), tours.count(), true, "tour");
        }
    }
    const long discAt = fieldOffset<ChartEntryRecord>("discId"), territoryAt = fieldOffset<ChartEntryRecord>("territory");
    for (int chart = 0; chart < 10; ++chart) {
        const Records entries(g, read, "chart" + std::to_string(chart), ext, ChartEntryRecord::kLength);
        for (long n = 1; n <= entries.count(); ++n) {
            const Rules c{entries.path, n};
            c.ref("discId", entries.at<Integer>(n, discAt), nDiscs, false, "disc");
            c.range("territory", entries.at<Byte>(n, territoryAt), 0, 4);
        }
    }
}

}  // namespace vm
