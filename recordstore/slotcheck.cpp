#include "recordstore/slotcheck.h"

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"
#include "recordstore/records.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

// One file's bytes mapped rather than read, for a check of a slot on disk:
// the check only looks at the page cache.
class Mapped {
public:
    explicit Mapped(const fs::path& path);
    Mapped(const Mapped&) = delete;
    Mapped& operator=(const Mapped&) = delete;
    ~Mapped() {
        if (data_) ::munmap(const_cast<unsigned char*>(data_), size_);
    }
    std::span<const unsigned char> bytes() const { return {data_, size_}; }

private:
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

// A file that is not a plain file, or cannot be opened or mapped, is
// reported as readWholeFile reports it.
Mapped::Mapped(const fs::path& path) {
    refuseIfNotAPlainFile(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw DataError(path, "The file could not be opened");
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        throw DataError(path, "The file could not be read");
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > 0) {
        void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (p == MAP_FAILED) {
            ::close(fd);
            throw DataError(path, "The file could not be read");
        }
        data_ = static_cast<const unsigned char*>(p);
        size_ = size;
    }
    ::close(fd);
}

[[noreturn, gnu::cold, gnu::noinline]] void damaged(const fs::path& file, long rec, const std::string& what) {
    throw DataError(file, "This saved game is damaged (record " + std::to_string(rec) + ": " + what + ")");
}

[[noreturn, gnu::cold, gnu::noinline]] void badId(const fs::path& file, long rec, long id) {
    damaged(file, rec, "its id " + std::to_string(id) + " is not its record number");
}

[[noreturn, gnu::cold, gnu::noinline]] void badRef(const fs::path& file, long rec, const char* field, long id, const char* target) {
    damaged(file, rec, std::string(field) + " " + std::to_string(id) + " names no " + target);
}

[[noreturn, gnu::cold, gnu::noinline]] void badRange(const fs::path& file, long rec, const char* field, long v, long lo, long hi) {
    damaged(file, rec, std::string(field) + " " + std::to_string(v) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
}

// The fields of one record, read where they stand without decoding the whole
// record (a long game's files hold hundreds of thousands of records). The
// checks are inline, their reports out of the way: a load runs them on
// millions of fields.
struct Record {
    const fs::path& file;
    const unsigned char* bytes;
    long n;
    template <class T> T at(long offset) const {
        T v{};
        std::memcpy(&v, bytes + offset, sizeof v);
        return v;
    }
    // Every record is written back where its id says: an id must be its record number.
    template <class Id> void id() const {
        const Id v = at<Id>(0);
        if (v != n) [[unlikely]] badId(file, n, v);
    }
    // A reference that must name a record of a file holding `count` (0 allowed when optional).
    void ref(const char* field, long id, long count, bool optional, const char* target) const {
        if (optional && id == 0) return;
        if (id < 1 || id > count) [[unlikely]] badRef(file, n, field, id, target);
    }
    void range(const char* field, long v, long lo, long hi) const {
        if (v < lo || v > hi) [[unlikely]] badRange(file, n, field, v, lo, hi);
    }
};

// Calls check(record) for records first..last of a file of records of type R.
template <class R, class Check>
void eachRecord(const fs::path& file, std::span<const unsigned char> bytes, long first, long last, Check check) {
    const std::size_t len = static_cast<std::size_t>(R::kLength);
    for (long n = first; n <= last; ++n) check(Record{file, bytes.data() + static_cast<std::size_t>(n - 1) * len, n});
}

bool isChartFile(std::string_view base) { return base.size() == 6 && base.starts_with("chart"); }

// The files whose records refer to others or must hold their ids; the rest
// (names, places, businesses and the like) refer to no record of the game.
bool hasRules(std::string_view base) {
    for (std::string_view name : {"artist", "band", "label", "staff", "disc", "song", "offer", "shortlist", "schedule", "news",
                                  "tour", "gig"})
        if (base == name) return true;
    return isChartFile(base);
}

}  // namespace

SlotCheck::SlotCheck(const Game& g, std::string_view ext) : g_(g), ext_(ext) {
    for (const auto& name : worldSetNames()) {
        const fs::path p = g.folders.world(name, ext);
        std::error_code ec;
        const auto size = fs::file_size(p, ec);
        if (ec) throw DataError(p, "A game file is missing");
        if (size % static_cast<std::uintmax_t>(recordLengthOfName(name)) != 0)
            throw DataError(p, "A game file is damaged (it does not hold whole records)");
        sizes_.emplace(name, static_cast<std::size_t>(size));
    }
    auto count = [&](std::string_view base) {
        return static_cast<long>(sizeOf(base) / static_cast<std::size_t>(recordLengthOfName(base)));
    };
    artists_ = count("artist");
    bands_ = count("band");
    labels_ = count("label");
    staff_ = count("staff");
    discs_ = count("disc");
    songs_ = count("song");
    entries_ = count("schedule");
    styles_ = count("style");
    businesses_ = count("business");
    tours_ = count("tour");
    gigs_ = count("gig");
}

std::size_t SlotCheck::sizeOf(std::string_view base) const {
    const auto it = sizes_.find(base);
    if (it == sizes_.end()) throw std::logic_error("no world file " + std::string(base));
    return it->second;
}

fs::path SlotCheck::pathOf(std::string_view base) const { return g_.folders.world(base, ext_); }

void SlotCheck::checkWholeFile(std::string_view base, std::size_t size) const {
    if (size != sizeOf(base)) throw DataError(pathOf(base), "A game file changed while the saved game was being read");
}

void SlotCheck::checkRecords(std::string_view base, std::span<const unsigned char> bytes, long first, long last) const {
    static_assert(std::is_same_v<decltype(ArtistRecord::id), Integer> && std::is_same_v<decltype(BandRecord::id), Integer> &&
                  std::is_same_v<decltype(LabelRecord::id), Integer> && std::is_same_v<decltype(StaffRecord::id), Integer> &&
                  std::is_same_v<decltype(DiscRecord::id), Integer> && std::is_same_v<decltype(SongRecord::id), Long> &&
                  std::is_same_v<decltype(ContractOffer::id), Long> && std::is_same_v<decltype(TourRecord::id), Integer> &&
                  std::is_same_v<decltype(GigRecord::id), Long>);
    if (first > last) return;
    const std::size_t len = static_cast<std::size_t>(recordLengthOfName(base));
    if (first < 1 || static_cast<std::size_t>(last) * len > bytes.size())
        throw std::logic_error("records outside the bytes given of " + std::string(base));
    const fs::path file = pathOf(base);

    if (base == "artist") {
        static const long bandAt = fieldOffset<ArtistRecord>("bandId"), styleAt = fieldOffset<ArtistRecord>("styleId");
        eachRecord<ArtistRecord>(file, bytes, first, last, [&](const Record& c) {
            c.id<Integer>();
            c.ref("bandId", c.at<Integer>(bandAt), bands_, true, "band");
            c.ref("styleId", c.at<Byte>(styleAt), styles_, true, "style");
        });
    } else if (base == "band") {
        static const long labelAt = fieldOffset<BandRecord>("labelId"), styleAt = fieldOffset<BandRecord>("styleId"),
                          countAt = fieldOffset<BandRecord>("memberCount"), membersAt = fieldOffset<BandRecord>("memberIds");
        eachRecord<BandRecord>(file, bytes, first, last, [&](const Record& c) {
            c.id<Integer>();
            c.ref("labelId", c.at<Integer>(labelAt), labels_, true, "label");
            c.ref("styleId", c.at<Byte>(styleAt), styles_, true, "style");
            const Byte members = c.at<Byte>(countAt);
            c.range("memberCount", members, 0, BandRecord::kMaxMembers);
            for (long k = 0; k < members; ++k) c.ref("memberIds", c.at<Integer>(membersAt + k * 2), artists_, false, "artist");
        });
    } else if (base == "label") {
        static const long bossAt = fieldOffset<LabelRecord>("bossStaffId"), parentAt = fieldOffset<LabelRecord>("parentLabelId"),
                          styleAt = fieldOffset<LabelRecord>("styleId"), departmentsAt = fieldOffset<LabelRecord>("departments"),
                          headAt = fieldOffset<DepartmentRecord>("headStaffId");
        eachRecord<LabelRecord>(file, bytes, first, last, [&](const Record& c) {
            c.id<Integer>();
            c.ref("bossStaffId", c.at<Integer>(bossAt), staff_, true, "staff member");
            for (long d = 0; d < 6; ++d)
                c.ref("headStaffId", c.at<Integer>(departmentsAt + d * DepartmentRecord::kLength + headAt), staff_, true,
                      "staff member");
            c.ref("parentLabelId", c.at<Integer>(parentAt), labels_, true, "label");
            c.ref("styleId", c.at<Byte>(styleAt), styles_, true, "style");
        });
    } else if (base == "staff") {
        static const long labelAt = fieldOffset<StaffRecord>("labelId"), roleAt = fieldOffset<StaffRecord>("role"),
                          offerAt = fieldOffset<StaffRecord>("pendingOffer") + fieldOffset<StaffOfferRecord>("labelId");
        eachRecord<StaffRecord>(file, bytes, first, last, [&](const Record& c) {
            c.id<Integer>();
            c.ref("labelId", c.at<Integer>(labelAt), labels_, true, "label");
            c.ref("pendingOffer", c.at<Integer>(offerAt), labels_, true, "label");
            c.range("role", c.at<Byte>(roleAt), 0, 5);
        });
    } else if (base == "disc") {
        static const long bandAt = fieldOffset<DiscRecord>("bandId"), labelAt = fieldOffset<DiscRecord>("labelId"),
                          typeAt = fieldOffset<DiscRecord>("discType"), tracksAt = fieldOffset<DiscRecord>("trackCount"),
                          songsAt = fieldOffset<DiscRecord>("songIds"), studioAt = fieldOffset<DiscRecord>("studioId"),
                          distributorsAt = fieldOffset<DiscRecord>("distributorIds");
        eachRecord<DiscRecord>(file, bytes, first, last, [&](const Record& c) {
            c.id<Integer>();
            c.ref("bandId", c.at<Integer>(bandAt), bands_, false, "band");
            c.ref("labelId", c.at<Integer>(labelAt), labels_, true, "label");
            c.range("discType", c.at<Byte>(typeAt), 0, 1);
            const Byte tracks = c.at<Byte>(tracksAt);
            c.range("trackCount", tracks, 0, DiscRecord::kMaxTracks);
            for (long k = 0; k < tracks; ++k) c.ref("songIds", c.at<Long>(songsAt + k * 4), songs_, true, "song");
            c.ref("studioId", c.at<Integer>(studioAt), businesses_, true, "business");
            for (long t = 0; t < 5; ++t)
                c.ref("distributorIds", c.at<Integer>(distributorsAt + t * 2), businesses_, true, "business");
        });
    } else if (base == "song") {
        static const long bandAt = fieldOffset<SongRecord>("bandId"), writerAt = fieldOffset<SongRecord>("writerId"),
                          discAt = fieldOffset<SongRecord>("discId");
        eachRecord<SongRecord>(file, bytes, first, last, [&](const Record& c) {
            c.id<Long>();
            c.ref("bandId", c.at<Integer>(bandAt), bands_, true, "band");
            c.ref("writerId", c.at<Integer>(writerAt), artists_, true, "artist");
            const Integer disc = c.at<Integer>(discAt);
            if (disc > 0) c.ref("discId", disc, discs_, false, "disc");
            else c.range("discId", disc, -2, 0);
        });
    } else if (base == "offer") {
        static const long labelAt = fieldOffset<ContractOffer>("labelId"), bandAt = fieldOffset<ContractOffer>("bandId");
        eachRecord<ContractOffer>(file, bytes, first, last, [&](const Record& c) {
            c.id<Long>();
            c.ref("labelId", c.at<Integer>(labelAt), labels_, true, "label");
            const Integer band = c.at<Integer>(bandAt);
            if (band != -1) c.ref("bandId", band, bands_, true, "band");
        });
    } else if (base == "shortlist") {
        static const long bandAt = fieldOffset<ShortlistRecord>("bandId"), labelAt = fieldOffset<ShortlistRecord>("labelId");
        eachRecord<ShortlistRecord>(file, bytes, first, last, [&](const Record& c) {
            c.ref("bandId", c.at<Integer>(bandAt), bands_, true, "band");
            c.ref("labelId", c.at<Integer>(labelAt), labels_, true, "label");
        });
    } else if (base == "schedule") {
        static const long typeAt = fieldOffset<ScheduleEntry>("entryType"), bandAt = fieldOffset<ScheduleEntry>("bandId"),
                          artistAt = fieldOffset<ScheduleEntry>("artistId"),
                          replacementAt = fieldOffset<ScheduleEntry>("replacementArtistId"),
                          staffAt = fieldOffset<ScheduleEntry>("staffId"), discAt = fieldOffset<ScheduleEntry>("discId");
        eachRecord<ScheduleEntry>(file, bytes, first, last, [&](const Record& c) {
            if (c.at<Byte>(typeAt) == ScheduleEntry::kCancelled) return;
            c.ref("bandId", c.at<Integer>(bandAt), bands_, true, "band");
            c.ref("artistId", c.at<Integer>(artistAt), artists_, true, "artist");
            c.ref("replacementArtistId", c.at<Integer>(replacementAt), artists_, true, "artist");
            c.ref("staffId", c.at<Integer>(staffAt), staff_, true, "staff member");
            c.ref("discId", c.at<Long>(discAt), discs_, true, "disc");
        });
    } else if (base == "news") {
        static const long refAt = fieldOffset<NewsItem>("refId");
        eachRecord<NewsItem>(file, bytes, first, last,
                             [&](const Record& c) { c.ref("refId", c.at<Long>(refAt), entries_, true, "schedule entry"); });
    } else if (base == "tour") {
        static const long countAt = fieldOffset<TourRecord>("gigCount"), gigsAt = fieldOffset<TourRecord>("gigIds"),
                          headlinerAt = fieldOffset<TourRecord>("headlineBandId");
        eachRecord<TourRecord>(file, bytes, first, last, [&](const Record& c) {
            c.id<Integer>();
            const Byte count = c.at<Byte>(countAt);
            c.range("gigCount", count, 0, TourRecord::kMaxGigs);
            for (long k = 0; k < count; ++k) c.ref("gigIds", c.at<Long>(gigsAt + k * 4), gigs_, false, "gig");
            c.ref("headlineBandId", c.at<Integer>(headlinerAt), bands_, true, "band");
        });
    } else if (base == "gig") {
        static const long actsAt = fieldOffset<GigRecord>("bandIds"), tourAt = fieldOffset<GigRecord>("tourId");
        eachRecord<GigRecord>(file, bytes, first, last, [&](const Record& c) {
            c.id<Long>();
            for (long k = 0; k < GigRecord::kMaxActs; ++k) c.ref("bandIds", c.at<Integer>(actsAt + k * 2), bands_, true, "band");
            c.ref("tourId", c.at<Integer>(tourAt), tours_, true, "tour");
        });
    } else if (isChartFile(base)) {
        static const long discAt = fieldOffset<ChartEntryRecord>("discId"), territoryAt = fieldOffset<ChartEntryRecord>("territory");
        eachRecord<ChartEntryRecord>(file, bytes, first, last, [&](const Record& c) {
            c.ref("discId", c.at<Integer>(discAt), discs_, false, "disc");
            c.range("territory", c.at<Byte>(territoryAt), 0, 4);
        });
    }
}

void checkSlotRecords(const Game& g, std::string_view ext) {
    const SlotCheck check(g, ext);
    for (const auto& name : worldSetNames()) {
        if (!hasRules(name)) continue;
        const Mapped file(check.pathOf(name));
        check.checkWholeFile(name, file.bytes().size());
        check.checkRecords(name, file.bytes(), 1, static_cast<long>(file.bytes().size()) / recordLengthOfName(name));
    }
}

}  // namespace vm
