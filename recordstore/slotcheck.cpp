/*
 * Checks a save slot's files on disk before a load copies them over the working set, raising
 * DataError that names the file and, for a fault in a record, the record number. SlotCheck is
 * built first: it takes the length of every world-set file with the slot's extension, refuses one
 * that is missing or not of whole records, derives each kind's record count from those lengths and
 * reads the venues' capacities. checkSlotRecords then maps each world file, confirms its length is
 * the one the constructor saw, and runs checkRecords over all its records: ids, field ranges,
 * references against the counts and each kind's own rules. checkLineUps then compares bands with
 * artists, and each year file's days are checked last.
 */
#include "recordstore/slotcheck.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/fieldranges.h"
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
    // Not copyable: two copies would both unmap the same pages when destroyed.
    Mapped(const Mapped&) = delete;
    Mapped& operator=(const Mapped&) = delete;
    // An empty file is never mapped, so data_ stays null and nothing is unmapped.
    ~Mapped() {
        if (data_) ::munmap(const_cast<unsigned char*>(data_), size_);
    }
    // A view into the mapping, valid only while this object lives; for an empty file it is an
    // empty span.
    std::span<const unsigned char> bytes() const { return {data_, size_}; }

private:
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

// A file that is not a plain file, or cannot be opened or mapped, is
// reported as readWholeFile reports it.
Mapped::Mapped(const fs::path& path) {
    refuseIfNotAPlainFile(path);
    // O_CLOEXEC keeps the descriptor from passing to any program started while it is open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw DataError(path, "The file could not be opened");
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        throw DataError(path, "The file could not be read");
    }
    // The length comes from the opened descriptor, so it is the length of the file actually
    // mapped, even if the name is replaced afterwards.
    const auto size = static_cast<std::size_t>(info.st_size);
    // mmap refuses a length of zero, so an empty file is left unmapped and reads as no bytes.
    if (size > 0) {
        // Read-only and private, since the check never writes; MAP_POPULATE brings every page in
        // at once rather than on first touch.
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

// Every record fault is reported through here; for example damaged(file, 12, "x") throws "This
// saved game is damaged (record 12: x)". Cold and never inlined, so the loops that call the checks
// stay small.
[[noreturn, gnu::cold, gnu::noinline]] void damaged(const fs::path& file, long rec, const std::string& what) {
    throw DataError(file, "This saved game is damaged (record " + std::to_string(rec) + ": " + what + ")");
}

[[noreturn, gnu::cold, gnu::noinline]] void badId(const fs::path& file, long rec, long id) {
    damaged(file, rec, "its id " + std::to_string(id) + " is not its record number");
}

// For example, bandId 40 in record 12 with no band 40 reads "record 12: bandId 40 names no band".
[[noreturn, gnu::cold, gnu::noinline]] void badRef(const fs::path& file, long rec, const char* field, long id, const char* target) {
    damaged(file, rec, std::string(field) + " " + std::to_string(id) + " names no " + target);
}

// For example, role 7 in record 3 reads "record 3: role 7 is outside 0 to 5".
[[noreturn, gnu::cold, gnu::noinline]] void badRange(const fs::path& file, long rec, const char* field, long v, long lo, long hi) {
    damaged(file, rec, std::string(field) + " " + std::to_string(v) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
}

// The fields of one record, read where they stand without decoding the whole
// record (a long game's files hold hundreds of thousands of records). The
// checks are inline, their reports out of the way: a load runs them on
// millions of fields.
struct Record {
    // Held by reference: a Record lives for one call of a check and must not outlive the path it
    // was given.
    const fs::path& file;
    // The first byte of record n; n counts from 1.
    const unsigned char* bytes;
    long n;
    // Copied out byte by byte, so a field at any offset is read without an unaligned access; the
    // value is taken in the machine's byte order.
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
    // One comparison of the id as unsigned: a negative one lies past every count.
    void ref(const char* field, long id, long count, bool optional, const char* target) const {
        // With count 5: optional, ids 0 to 5 pass and 6 fails; not optional, id 0 wraps to the
        // largest unsigned value and fails, 1 gives 0 and passes, 5 gives 4 and passes; id -1
        // fails either way.
        const auto u = static_cast<unsigned long>(id), limit = static_cast<unsigned long>(count);
        if (optional ? u > limit : u - 1 >= limit) [[unlikely]] badRef(file, n, field, id, target);
    }
    void range(const char* field, long v, long lo, long hi) const {
        // Both ends are allowed: range(f, 5, 0, 5) passes, 6 fails.
        if (v < lo || v > hi) [[unlikely]] badRange(file, n, field, v, lo, hi);
    }
    // The low end of a range is not above its high end.
    void ordered(const char* lowField, long low, const char* highField, long high) const {
        // Equal ends pass.
        if (low > high) [[unlikely]]
            damaged(file, n, std::string(lowField) + " " + std::to_string(low) + " is above " + highField + " " + std::to_string(high));
    }
};

// Calls check(record) for records first..last of a file of records of type R.
template <class R, class Check>
void eachRecord(const fs::path& file, std::span<const unsigned char> bytes, long first, long last, Check check) {
    // Record n starts (n − 1) × kLength bytes in; nothing here bounds last against bytes, which
    // each caller checks first. A first above last runs no check.
    const std::size_t len = static_cast<std::size_t>(R::kLength);
    for (long n = first; n <= last; ++n) check(Record{file, bytes.data() + static_cast<std::size_t>(n - 1) * len, n});
}

// "chart1" is a chart file; "chartrecs", of nine characters, is not.
bool isChartFile(std::string_view base) { return base.size() == 6 && base.starts_with("chart"); }

// The kinds whose records hold their own record number as their id, and
// where: every record of them is written back where its id says, and
// references to them are taken from it.
struct IdField {
    std::string_view base;
    long offset;
    int width;  // 2 (Integer) or 4 (Long)
};
// A kind not listed here gets no id check; "achieve" is the one whose id does not open its record.
constexpr IdField kIdFields[] = {
    {"artist", 0, 2},   {"band", 0, 2},      {"city", 0, 2},      {"country", 0, 2},  {"forename", 0, 2},
    {"job", 0, 2},      {"label", 0, 2},     {"product", 0, 2},   {"staff", 0, 2},    {"style", 0, 2},
    {"surname", 0, 2},  {"venue", 0, 2},     {"look", 0, 2},      {"asslook", 0, 2},  {"newband", 0, 2},
    {"disc", 0, 2},     {"song", 0, 4},      {"offer", 0, 4},     {"assstyle", 0, 2}, {"assnation", 0, 2},
    {"business", 0, 2}, {"newsong", 0, 4},   {"tour", 0, 2},      {"gig", 0, 4},      {"festival", 0, 2},
    {"event", 0, 2},    {"crime", 0, 2},     {"award", 0, 2},     {"ceremony", 0, 2}, {"media", 0, 2},
    {"thank", 0, 2},    {"newalbum", 0, 2},  {"achieve", 111, 4},
};

// A linear search of the table; null for any other kind, such as schedule, news or a chart file.
const IdField* idFieldOf(std::string_view base) {
    for (const IdField& f : kIdFields)
        if (f.base == base) return &f;
    return nullptr;
}

// A year file's name is its year.
bool isYearFile(std::string_view base) {
    // One to six ASCII digits: "1998" is a year file, an empty name and "chart1" are not.
    return !base.empty() && base.size() <= 6 && std::all_of(base.begin(), base.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Fails before any record is read when a world file is missing or not of whole records.
SlotCheck::SlotCheck(const Game& g, std::string_view ext, const PlayerRecord& player)
    : g_(g), ext_(ext), playerStaff_(player.staffId), playerLabel_(player.labelId) {
    for (const auto& name : worldSetNames()) {
        const fs::path p = g.folders.world(name, ext);
        // The error_code form turns a missing or unreadable file into DataError rather than a
        // filesystem exception.
        std::error_code ec;
        const auto size = fs::file_size(p, ec);
        if (ec) throw DataError(p, "A game file is missing");
        // Example: with a record length of 200, a 600-byte file holds 3 records and passes, while
        // a 650-byte one is refused.
        if (size % static_cast<std::uintmax_t>(recordLengthOfName(name)) != 0)
            throw DataError(p, "A game file is damaged (it does not hold whole records)");
        // Kept so checkWholeFile can later see a file whose length changed between this look and
        // its mapping.
        sizes_.emplace(name, static_cast<std::size_t>(size));
    }
    // The counts every reference is checked against: a reference to a kind must lie within 1 to
    // that kind's count.
    auto count = [&](std::string_view base) {
        return static_cast<long>(sizeOf(base) / static_cast<std::size_t>(recordLengthOfName(base)));
    };
    artists_ = count("artist");
    bands_ = count("band");
    labels_ = count("label");
    staff_ = count("staff");
    discs_ = count("disc");
    songs_ = count("song");
    // The schedule's count bounds the entry ids that days, news items and chained entries name.
    entries_ = count("schedule");
    styles_ = count("style");
    businesses_ = count("business");
    tours_ = count("tour");
    gigs_ = count("gig");
    countries_ = count("country");
    cities_ = count("city");
    venues_ = count("venue");
    looks_ = count("look");
    jobs_ = count("job");
    offers_ = count("offer");
    products_ = count("product");
    festivals_ = count("festival");
    events_ = count("event");
    awards_ = count("award");
    ceremonies_ = count("ceremony");
    media_ = count("media");
    crimes_ = count("crime");
    // The venues' capacities, which their gigs' crowds keep within.
    static const long capacityAt = fieldOffset<VenueRecord>("capacity");
    // The venue file is mapped again and may have changed length since it was measured: only
    // records held both by the mapping and by the recorded length are read, and a venue past them
    // keeps capacity 0.
    const Mapped venues(pathOf("venue"));
    const std::size_t len = static_cast<std::size_t>(VenueRecord::kLength);
    const std::size_t held = std::min(venues.bytes().size() / len, static_cast<std::size_t>(venues_));
    // One capacity per venue, indexed by venue id minus 1.
    capacities_.assign(static_cast<std::size_t>(venues_), 0);
    for (std::size_t i = 0; i < held; ++i) {
        Long c;
        std::memcpy(&c, venues.bytes().data() + i * len + static_cast<std::size_t>(capacityAt), sizeof c);
        capacities_[i] = c;
        // largestVenue_ rises to the largest capacity read; a gig with no venue yet is bounded by
        // it.
        largestVenue_ = std::max(largestVenue_, static_cast<long>(c));
    }
}

std::size_t SlotCheck::sizeOf(std::string_view base) const {
    const auto it = sizes_.find(base);
    // A name outside the world set is a fault of the caller, not of the slot, so it is a
    // logic_error rather than DataError.
    if (it == sizes_.end()) throw std::logic_error("no world file " + std::string(base));
    return it->second;
}

// The same path the constructor measured, so each file is always found under one name.
fs::path SlotCheck::pathOf(std::string_view base) const { return g_.folders.world(base, ext_); }

void SlotCheck::checkWholeFile(std::string_view base, std::size_t size) const {
    // A file replaced or grown since construction is reported here, rather than checked against
    // counts taken from another length.
    if (size != sizeOf(base)) throw DataError(pathOf(base), "A game file changed while the saved game was being read");
}

void SlotCheck::checkRecords(std::string_view base, std::span<const unsigned char> bytes, long first, long last) const {
    // Ties the record types to the widths kIdFields gives: a record whose id changes type fails to
    // compile here instead of being read at the wrong width.
    static_assert(std::is_same_v<decltype(ArtistRecord::id), Integer> && std::is_same_v<decltype(BandRecord::id), Integer> &&
                  std::is_same_v<decltype(LabelRecord::id), Integer> && std::is_same_v<decltype(StaffRecord::id), Integer> &&
                  std::is_same_v<decltype(DiscRecord::id), Integer> && std::is_same_v<decltype(SongRecord::id), Long> &&
                  std::is_same_v<decltype(ContractOffer::id), Long> && std::is_same_v<decltype(TourRecord::id), Integer> &&
                  std::is_same_v<decltype(GigRecord::id), Long> && std::is_same_v<decltype(SongNameRecord::id), Long> &&
                  std::is_same_v<decltype(AchievementRecord::id), Long> && std::is_same_v<decltype(AwardRecord::id), Integer> &&
                  std::is_same_v<decltype(BusinessRecord::id), Integer> && std::is_same_v<decltype(EventRecord::id), Integer>);
    // An empty range checks nothing, not even the bounds below.
    if (first > last) return;
    // Year files hold day schedules of their own length and go to checkDays.
    if (isYearFile(base)) {
        checkDays(base, bytes, first, last);
        return;
    }
    const std::size_t len = static_cast<std::size_t>(recordLengthOfName(base));
    // Records count from 1 and record last must end within bytes; a range outside is the caller's
    // error, hence logic_error.
    if (first < 1 || static_cast<std::size_t>(last) * len > bytes.size())
        throw std::logic_error("records outside the bytes given of " + std::string(base));
    const fs::path file = pathOf(base);

    // Ids come first, so a record out of place is reported before any of its fields.
    if (const IdField* idf = idFieldOf(base)) {
        const std::size_t at = static_cast<std::size_t>(idf->offset);
        for (long n = first; n <= last; ++n) {
            const unsigned char* p = bytes.data() + static_cast<std::size_t>(n - 1) * len + at;
            long id;
            // Example: record 7 of song (width 4) must hold the Long 7; record 7 of band (width 2)
            // the Integer 7.
            if (idf->width == 2) {
                Integer v;
                std::memcpy(&v, p, sizeof v);
                id = v;
            } else {
                Long v;
                std::memcpy(&v, p, sizeof v);
                id = v;
            }
            if (id != n) [[unlikely]] badId(file, n, id);
        }
    }
    // Ranges of single fields next; the references and the rules between fields follow, per kind.
    checkFieldRanges(file, base, bytes, first, last);

    // Each reference an artist holds may be 0, for none.
    if (base == "artist") {
        static const long bandAt = fieldOffset<ArtistRecord>("bandId"), styleAt = fieldOffset<ArtistRecord>("styleId"),
                          lookAt = fieldOffset<ArtistRecord>("lookId"), jobAt = fieldOffset<ArtistRecord>("jobId"),
                          countryAt = fieldOffset<ArtistRecord>("birthCountryId"), cityAt = fieldOffset<ArtistRecord>("birthCityId");
        eachRecord<ArtistRecord>(file, bytes, first, last, [&](const Record& c) {
            c.ref("bandId", c.at<Integer>(bandAt), bands_, true, "band");
            c.ref("styleId", c.at<Byte>(styleAt), styles_, true, "style");
            c.ref("birthCountryId", c.at<Byte>(countryAt), countries_, true, "country");
            c.ref("birthCityId", c.at<Integer>(cityAt), cities_, true, "city");
            c.ref("lookId", c.at<Byte>(lookAt), looks_, true, "look");
            c.ref("jobId", c.at<Byte>(jobAt), jobs_, true, "job");
        });
    } else if (base == "band") {
        static const long labelAt = fieldOffset<BandRecord>("labelId"), styleAt = fieldOffset<BandRecord>("styleId"),
                          countAt = fieldOffset<BandRecord>("memberCount"), membersAt = fieldOffset<BandRecord>("memberIds"),
                          retiredAt = fieldOffset<BandRecord>("retired"), homeKindAt = fieldOffset<BandRecord>("homeIsCountry"),
                          homeAt = fieldOffset<BandRecord>("homeId"), stateAt = fieldOffset<BandRecord>("albumState"),
                          progressAt = fieldOffset<BandRecord>("albumProgress"), gigAt = fieldOffset<BandRecord>("bestGigId");
        static const std::array<std::pair<const char*, long>, 4> discsAt = {{
            {"bestWeekSingleId", fieldOffset<BandRecord>("bestWeekSingleId")},
            {"bestWeekAlbumId", fieldOffset<BandRecord>("bestWeekAlbumId")},
            {"biggestSingleId", fieldOffset<BandRecord>("biggestSingleId")},
            {"biggestAlbumId", fieldOffset<BandRecord>("biggestAlbumId")},
        }};
        eachRecord<BandRecord>(file, bytes, first, last, [&](const Record& c) {
            const Integer label = c.at<Integer>(labelAt);
            c.ref("labelId", label, labels_, true, "label");
            c.ref("styleId", c.at<Byte>(styleAt), styles_, true, "style");
            // A manufactured act comes from a country, any other from a city.
            if (c.at<Integer>(homeKindAt) != 0) c.ref("homeId", c.at<Integer>(homeAt), countries_, true, "country");
            else c.ref("homeId", c.at<Integer>(homeAt), cities_, true, "city");
            // A band signed to a label has members, each listed once.
            const Byte members = c.at<Byte>(countAt);
            // The lower bound depends on the band: with label 3 and retired 0 it is 1 to
            // kMaxMembers, so a signed band with no members fails; a retired or unsigned band may
            // have 0.
            c.range("memberCount", members, label != 0 && c.at<Integer>(retiredAt) == 0 ? 1 : 0, BandRecord::kMaxMembers);
            for (long k = 0; k < members; ++k) {
                const Integer member = c.at<Integer>(membersAt + k * 2);
                // Each listed member must be an artist, 0 not allowed; every earlier slot is
                // compared with it, so a repeat is caught at its second place.
                c.ref("memberIds", member, artists_, false, "artist");
                for (long j = 0; j < k; ++j)
                    if (c.at<Integer>(membersAt + j * 2) == member) [[unlikely]]
                        damaged(file, c.n, "memberIds list artist " + std::to_string(member) + " twice");
            }
            // Recording and waiting for release are work on a disc.
            if (c.at<Byte>(stateAt) >= 2) c.ref("albumProgress", c.at<Long>(progressAt), discs_, false, "disc");
            // The band's best and biggest discs are read as Long fields; the label's counterparts
            // below are read as Integer.
            for (const auto& [field, at] : discsAt) c.ref(field, c.at<Long>(at), discs_, true, "disc");
            c.ref("bestGigId", c.at<Long>(gigAt), gigs_, true, "gig");
        });
    } else if (base == "label") {
        static const long bossAt = fieldOffset<LabelRecord>("bossStaffId"), parentAt = fieldOffset<LabelRecord>("parentLabelId"),
                          styleAt = fieldOffset<LabelRecord>("styleId"), departmentsAt = fieldOffset<LabelRecord>("departments"),
                          headAt = fieldOffset<DepartmentRecord>("headStaffId");
        static const std::array<std::pair<const char*, long>, 4> discsAt = {{
            {"bestWeekSingleId", fieldOffset<LabelRecord>("bestWeekSingleId")},
            {"bestWeekAlbumId", fieldOffset<LabelRecord>("bestWeekAlbumId")},
            {"biggestSingleId", fieldOffset<LabelRecord>("biggestSingleId")},
            {"biggestAlbumId", fieldOffset<LabelRecord>("biggestAlbumId")},
        }};
        eachRecord<LabelRecord>(file, bytes, first, last, [&](const Record& c) {
            for (const auto& [field, at] : discsAt) c.ref(field, c.at<Integer>(at), discs_, true, "disc");
            c.ref("bossStaffId", c.at<Integer>(bossAt), staff_, true, "staff member");
            // Six departments lie one after another, each DepartmentRecord::kLength long, with the
            // head's id at the same offset in each.
            for (long d = 0; d < 6; ++d)
                c.ref("headStaffId", c.at<Integer>(departmentsAt + d * DepartmentRecord::kLength + headAt), staff_, true,
                      "staff member");
            c.ref("parentLabelId", c.at<Integer>(parentAt), labels_, true, "label");
            c.ref("styleId", c.at<Byte>(styleAt), styles_, true, "style");
        });
    } else if (base == "staff") {
        // The offer's label and years lie inside the staff record's pendingOffer, so their offsets
        // add the two.
        static const long labelAt = fieldOffset<StaffRecord>("labelId"), roleAt = fieldOffset<StaffRecord>("role"),
                          offerAt = fieldOffset<StaffRecord>("pendingOffer") + fieldOffset<StaffOfferRecord>("labelId"),
                          yearsAt = fieldOffset<StaffRecord>("pendingOffer") + fieldOffset<StaffOfferRecord>("years"),
                          nationAt = fieldOffset<StaffRecord>("nationalityId"), styleAt = fieldOffset<StaffRecord>("styleId");
        eachRecord<StaffRecord>(file, bytes, first, last, [&](const Record& c) {
            const Integer label = c.at<Integer>(labelAt), offer = c.at<Integer>(offerAt);
            c.ref("labelId", label, labels_, true, "label");
            c.ref("pendingOffer", offer, labels_, true, "label");
            c.range("role", c.at<Byte>(roleAt), 0, 5);
            c.ref("nationalityId", c.at<Integer>(nationAt), countries_, true, "country");
            c.ref("styleId", c.at<Byte>(styleAt), styles_, true, "style");
            // A label makes its offers to staff who work for no one, and the
            // player works for the player's label.
            if (offer != 0 && offer == label) [[unlikely]]
                damaged(file, c.n, "pendingOffer " + std::to_string(offer) + " is from the label the staff member works for");
            // An offer is made for 1 to 5 years; none pending holds 0.
            if (offer != 0) c.range("pendingOffer.years", c.at<Byte>(yearsAt), 1, 5);
            // Only the record named by the player's staffId is held to this; its label must equal
            // the player's labelId.
            if (c.n == playerStaff_ && label != playerLabel_) [[unlikely]]
                damaged(file, c.n, "labelId " + std::to_string(label) + " is not the player's label " + std::to_string(playerLabel_));
        });
    } else if (base == "disc") {
        static const long bandAt = fieldOffset<DiscRecord>("bandId"), labelAt = fieldOffset<DiscRecord>("labelId"),
                          typeAt = fieldOffset<DiscRecord>("discType"), tracksAt = fieldOffset<DiscRecord>("trackCount"),
                          songsAt = fieldOffset<DiscRecord>("songIds"), studioAt = fieldOffset<DiscRecord>("studioId"),
                          distributorsAt = fieldOffset<DiscRecord>("distributorIds"), peakAt = fieldOffset<DiscRecord>("peakPosition");
        eachRecord<DiscRecord>(file, bytes, first, last, [&](const Record& c) {
            c.ref("bandId", c.at<Integer>(bandAt), bands_, false, "band");
            c.ref("labelId", c.at<Integer>(labelAt), labels_, true, "label");
            const Byte type = c.at<Byte>(typeAt);
            c.range("discType", type, 0, 1);
            // A peak is a place within its chart's top (0 never there).
            for (int t = 0; t < 5; ++t) c.range("peakPosition", c.at<Byte>(peakAt + t), 0, chartSize(type * 5 + t));
            const Byte tracks = c.at<Byte>(tracksAt);
            c.range("trackCount", tracks, 0, DiscRecord::kMaxTracks);
            // Only the first trackCount song slots are read; a slot of 0 passes.
            for (long k = 0; k < tracks; ++k) c.ref("songIds", c.at<Long>(songsAt + k * 4), songs_, true, "song");
            c.ref("studioId", c.at<Integer>(studioAt), businesses_, true, "business");
            for (long t = 0; t < 5; ++t)
                c.ref("distributorIds", c.at<Integer>(distributorsAt + t * 2), businesses_, true, "business");
        });
    } else if (base == "song") {
        static const long bandAt = fieldOffset<SongRecord>("bandId"), writerAt = fieldOffset<SongRecord>("writerId"),
                          discAt = fieldOffset<SongRecord>("discId"), releasedAt = fieldOffset<SongRecord>("territoryDiscIds");
        eachRecord<SongRecord>(file, bytes, first, last, [&](const Record& c) {
            for (long t = 0; t < 5; ++t) c.ref("territoryDiscIds", c.at<Integer>(releasedAt + t * 2), discs_, true, "disc");
            c.ref("bandId", c.at<Integer>(bandAt), bands_, true, "band");
            c.ref("writerId", c.at<Integer>(writerAt), artists_, true, "artist");
            const Integer disc = c.at<Integer>(discAt);
            // A positive discId must name a disc; one of 0 or less must be -2, -1 or 0.
            if (disc > 0) c.ref("discId", disc, discs_, false, "disc");
            else c.range("discId", disc, -2, 0);
        });
    } else if (base == "offer") {
        static const long labelAt = fieldOffset<ContractOffer>("labelId"), bandAt = fieldOffset<ContractOffer>("bandId");
        eachRecord<ContractOffer>(file, bytes, first, last, [&](const Record& c) {
            c.ref("labelId", c.at<Integer>(labelAt), labels_, true, "label");
            const Integer band = c.at<Integer>(bandAt);
            // -1 is passed over; 0 also passes, as none.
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
                          labelAt = fieldOffset<ScheduleEntry>("labelId"), roleAt = fieldOffset<ScheduleEntry>("role"),
                          refAt = fieldOffset<ScheduleEntry>("refId"), mediaAt = fieldOffset<ScheduleEntry>("mediaId"),
                          artistAt = fieldOffset<ScheduleEntry>("artistId"),
                          replacementAt = fieldOffset<ScheduleEntry>("replacementArtistId"),
                          staffAt = fieldOffset<ScheduleEntry>("staffId"), discAt = fieldOffset<ScheduleEntry>("discId"),
                          businessAt = fieldOffset<ScheduleEntry>("businessId"), eventAt = fieldOffset<ScheduleEntry>("eventId"),
                          chainAt = fieldOffset<ScheduleEntry>("chainId"), lookAt = fieldOffset<ScheduleEntry>("lookId"),
                          offerAt = fieldOffset<ScheduleEntry>("offerId"), ownAt = fieldOffset<ScheduleEntry>("ownId"),
                          ceremonyAt = fieldOffset<ScheduleEntry>("ceremonyId");
        eachRecord<ScheduleEntry>(file, bytes, first, last, [&](const Record& c) {
            // A cancelled entry, or one of no type, is passed over by every reader.
            const Byte type = c.at<Byte>(typeAt);
            // Returns before the ownId check, so such an entry's fields are never looked at.
            if (type == ScheduleEntry::kCancelled || type == 0) return;
            // Any other type must be 1 to 31.
            c.range("entryType", type, 1, 31);
            const Long own = c.at<Long>(ownAt);
            // Every live entry holds its own record number in ownId, as the kinds of kIdFields
            // hold theirs in their id.
            if (own != c.n) [[unlikely]] damaged(file, c.n, "ownId " + std::to_string(own) + " is not its record number");
            c.ref("bandId", c.at<Integer>(bandAt), bands_, true, "band");
            // A release day's holds a value of its disc in place of a label.
            if (type != 15) c.ref("labelId", c.at<Integer>(labelAt), labels_, true, "label");
            // Only types 1 and 2 hold a role.
            if (type == 1 || type == 2) c.range("role", c.at<Integer>(roleAt), 0, 5);
            const Long ref = c.at<Long>(refAt);
            // refId names a gig for types 8, 10, 11, 19, 22 and 23 and a band for 30 and 31; other
            // types leave it unchecked.
            switch (type) {
            case 8: case 10: case 11: case 19: case 22: case 23: c.ref("refId", ref, gigs_, true, "gig"); break;
            case 30: case 31: c.ref("refId", ref, bands_, true, "band"); break;
            default: break;
            }
            c.ref("mediaId", c.at<Integer>(mediaAt), media_, true, "media outlet");
            c.ref("artistId", c.at<Integer>(artistAt), artists_, true, "artist");
            c.ref("replacementArtistId", c.at<Integer>(replacementAt), artists_, true, "artist");
            c.ref("staffId", c.at<Integer>(staffAt), staff_, true, "staff member");
            c.ref("discId", c.at<Long>(discAt), discs_, true, "disc");
            c.ref("businessId", c.at<Integer>(businessAt), businesses_, true, "business");
            c.ref("eventId", c.at<Integer>(eventAt), events_, true, "event");
            const Long chain = c.at<Long>(chainAt);
            // Type 12 chains to another schedule entry; type 23 holds an act's place in its gig, 0
            // to kMaxActs − 1; any other type leaves chainId unchecked.
            if (type == 12) c.ref("chainId", chain, entries_, true, "schedule entry");
            else if (type == 23) c.range("chainId", chain, 0, GigRecord::kMaxActs - 1);
            c.ref("lookId", c.at<Integer>(lookAt), looks_, true, "look");
            c.ref("offerId", c.at<Long>(offerAt), offers_, true, "offer");
            c.ref("ceremonyId", c.at<Integer>(ceremonyAt), ceremonies_, true, "ceremony");
        });
    } else if (base == "news") {
        static const long refAt = fieldOffset<NewsItem>("refId"), valueAt = fieldOffset<NewsItem>("refValue");
        eachRecord<NewsItem>(file, bytes, first, last, [&](const Record& c) {
            // A news item points at a schedule entry and an event, each optional.
            c.ref("refId", c.at<Long>(refAt), entries_, true, "schedule entry");
            c.ref("refValue", c.at<Integer>(valueAt), events_, true, "event");
        });
    } else if (base == "tour") {
        static const long countAt = fieldOffset<TourRecord>("gigCount"), gigsAt = fieldOffset<TourRecord>("gigIds"),
                          headlinerAt = fieldOffset<TourRecord>("headlineBandId"), countryAt = fieldOffset<TourRecord>("countryId"),
                          festivalAt = fieldOffset<TourRecord>("festivalId"), productAt = fieldOffset<TourRecord>("productId");
        eachRecord<TourRecord>(file, bytes, first, last, [&](const Record& c) {
            const Byte count = c.at<Byte>(countAt);
            c.range("gigCount", count, 0, TourRecord::kMaxGigs);
            // Only the first gigCount gig slots are read, and each must name a gig.
            for (long k = 0; k < count; ++k) c.ref("gigIds", c.at<Long>(gigsAt + k * 4), gigs_, false, "gig");
            c.ref("headlineBandId", c.at<Integer>(headlinerAt), bands_, true, "band");
            c.ref("countryId", c.at<Byte>(countryAt), countries_, true, "country");
            c.ref("festivalId", c.at<Integer>(festivalAt), festivals_, true, "festival");
            // A tour being arranged has had no sponsor chosen yet (-1).
            const Integer product = c.at<Integer>(productAt);
            if (product != -1) c.ref("productId", product, products_, true, "product");
        });
    } else if (base == "gig") {
        static const long actsAt = fieldOffset<GigRecord>("bandIds"), tourAt = fieldOffset<GigRecord>("tourId"),
                          venueAt = fieldOffset<GigRecord>("venueId"), attendanceAt = fieldOffset<GigRecord>("attendance");
        eachRecord<GigRecord>(file, bytes, first, last, [&](const Record& c) {
            // All act slots are checked, 0 passing as empty.
            for (long k = 0; k < GigRecord::kMaxActs; ++k) c.ref("bandIds", c.at<Integer>(actsAt + k * 2), bands_, true, "band");
            c.ref("tourId", c.at<Integer>(tourAt), tours_, true, "tour");
            const Integer venue = c.at<Integer>(venueAt);
            c.ref("venueId", venue, venues_, true, "venue");
            // No crowd is larger than its venue holds (one of no venue yet, than the largest).
            const auto place = static_cast<std::size_t>(venue - 1);
            const long room = venue > 0 && place < capacities_.size() ? capacities_[place] : largestVenue_;
            c.range("attendance", c.at<Long>(attendanceAt), 0, room);
        });
    } else if (isChartFile(base)) {
        static const long discAt = fieldOffset<ChartEntryRecord>("discId"), territoryAt = fieldOffset<ChartEntryRecord>("territory"),
                          entryAt = fieldOffset<ChartEntryRecord>("entryNo");
        // A chart lists a disc once: the discs of the records before these
        // (checked already) are marked, then these are. An entry is numbered
        // by the place it was added at (the chart trims its tail later), so
        // no chart ever held more entries than there are discs.
        std::vector<std::uint64_t> listed(static_cast<std::size_t>(discs_) / 64 + 1, 0);
        auto mark = [&](const Record& c) {
            // mark relies on the id lying within discs_, which ref below has checked for this
            // range and an earlier call for the records before it.
            const auto disc = static_cast<std::size_t>(c.at<Integer>(discAt));
            std::uint64_t& word = listed[disc / 64];
            const std::uint64_t bit = std::uint64_t{1} << (disc % 64);
            if (word & bit) [[unlikely]]
                damaged(file, c.n, "discId lists disc " + std::to_string(disc) + " more than once");
            word |= bit;
        };
        // For first = 1 this marks nothing; the records before first are marked without their
        // other checks.
        eachRecord<ChartEntryRecord>(file, bytes, 1, first - 1, mark);
        eachRecord<ChartEntryRecord>(file, bytes, first, last, [&](const Record& c) {
            // ref runs before mark, so a disc out of range is reported as such before it could
            // index the bitmap.
            c.ref("discId", c.at<Integer>(discAt), discs_, false, "disc");
            c.range("territory", c.at<Byte>(territoryAt), 0, 4);
            // entryNo must lie between 1 and the number of discs.
            c.range("entryNo", c.at<Long>(entryAt), 1, discs_);
            mark(c);
        });
    } else if (base == "chartrecs") {
        static const long labelsAt = fieldOffset<ChartRecordsRecord>("labelIds");
        eachRecord<ChartRecordsRecord>(file, bytes, first, last, [&](const Record& c) {
            // Each record holds 100 label slots, all checked, 0 passing as empty.
            for (long k = 0; k < 100; ++k) c.ref("labelIds", c.at<Integer>(labelsAt + k * 2), labels_, true, "label");
        });
    } else if (base == "business") {
        static const long typeAt = fieldOffset<BusinessRecord>("businessType"), cityAt = fieldOffset<BusinessRecord>("cityId"),
                          ownerAt = fieldOffset<BusinessRecord>("ownerLabelId");
        eachRecord<BusinessRecord>(file, bytes, first, last, [&](const Record& c) {
            c.range("businessType", c.at<Byte>(typeAt), 0, 2);
            c.ref("cityId", c.at<Integer>(cityAt), cities_, true, "city");
            c.ref("ownerLabelId", c.at<Integer>(ownerAt), labels_, true, "label");
        });
    } else if (base == "award") {
        static const long typeAt = fieldOffset<AwardRecord>("awardType"), styleAt = fieldOffset<AwardRecord>("styleId"),
                          countAt = fieldOffset<AwardRecord>("nomineeCount"), nomineesAt = fieldOffset<AwardRecord>("nomineeIds"),
                          winnerAt = fieldOffset<AwardRecord>("winner");
        eachRecord<AwardRecord>(file, bytes, first, last, [&](const Record& c) {
            const Byte type = c.at<Byte>(typeAt);
            // The range throws before type indexes the arrays below, so kinds[type] stays within
            // its seven entries.
            c.range("awardType", type, 0, 6);
            c.ref("styleId", c.at<Byte>(styleAt), styles_, true, "style");
            const Byte count = c.at<Byte>(countAt);
            c.range("nomineeCount", count, 0, AwardRecord::kMaxNominees);
            // A ceremony decides every award at place 1, one with no nominee too.
            c.range("winner", c.at<Byte>(winnerAt), 0, AwardRecord::kMaxNominees);
            // The nominees are of the kind the award names.
            static constexpr const char* kNominee[] = {"disc", "artist", "band", "label", "disc", "artist", "song"};
            const long kinds[] = {discs_, artists_, bands_, labels_, discs_, artists_, songs_};
            // Only the first nomineeCount slots are read, each against the count of the kind its
            // award type names: the nominees of type 2 must be bands.
            for (long k = 0; k < count; ++k) c.ref("nomineeIds", c.at<Integer>(nomineesAt + k * 2), kinds[type], true, kNominee[type]);
        });
    } else if (base == "ceremony") {
        static const long seriesAt = fieldOffset<CeremonyRecord>("seriesId"), awardsAt = fieldOffset<CeremonyRecord>("awardIds"),
                          countryAt = fieldOffset<CeremonyRecord>("countryId");
        eachRecord<CeremonyRecord>(file, bytes, first, last, [&](const Record& c) {
            // seriesId may only be -1 or 0.
            c.range("seriesId", c.at<Integer>(seriesAt), -1, 0);
            // All 40 award slots are checked, 0 passing as empty.
            for (long k = 0; k < 40; ++k) c.ref("awardIds", c.at<Integer>(awardsAt + k * 2), awards_, true, "award");
            c.ref("countryId", c.at<Byte>(countryAt), countries_, true, "country");
        });
    } else if (base == "festival") {
        static const long styleAt = fieldOffset<FestivalRecord>("styleId"), countAt = fieldOffset<FestivalRecord>("gigCount"),
                          weekdaysAt = fieldOffset<FestivalRecord>("gigWeekdays"), weeksAt = fieldOffset<FestivalRecord>("gigWeeks"),
                          venuesAt = fieldOffset<FestivalRecord>("venueIds"), countryAt = fieldOffset<FestivalRecord>("countryId"),
                          fixedAt = fieldOffset<FestivalRecord>("fixedVenues");
        eachRecord<FestivalRecord>(file, bytes, first, last, [&](const Record& c) {
            c.ref("styleId", c.at<Byte>(styleAt), styles_, true, "style");
            const Byte count = c.at<Byte>(countAt);
            // Bounded by the tour's gig limit; only the first gigCount weekdays, weeks and venues
            // are read.
            c.range("gigCount", count, 0, TourRecord::kMaxGigs);
            // An edition's gigs fall within its year; only a festival of
            // fixed venues plays at the venues it lists.
            const bool fixed = c.at<Integer>(fixedAt) == -1;
            for (long k = 0; k < count; ++k) {
                c.range("gigWeekdays", c.at<Byte>(weekdaysAt + k), 1, 7);
                c.range("gigWeeks", c.at<Byte>(weeksAt + k), 0, 51);
                // Only a festival whose fixedVenues is -1 has its venue ids checked, and then 0 is
                // not allowed.
                if (fixed) c.ref("venueIds", c.at<Integer>(venuesAt + k * 2), venues_, false, "venue");
            }
            c.ref("countryId", c.at<Byte>(countryAt), countries_, true, "country");
        });
    } else if (base == "event") {
        static const long stagesAt = fieldOffset<EventRecord>("stageValue1"), followAt = fieldOffset<EventRecord>("followUpIds"),
                          highAt = fieldOffset<EventRecord>("delayHigh"), lowAt = fieldOffset<EventRecord>("delayLow"),
                          rootAt = fieldOffset<EventRecord>("isRoot"), actionAt = fieldOffset<EventRecord>("action"),
                          conditionsAt = fieldOffset<EventRecord>("followUpConditions"),
                          rollAt = fieldOffset<EventRecord>("followUpRollMax"), actorsAt = fieldOffset<EventRecord>("actors");
        // The action field's length, taken from its array type, so the view covers exactly its
        // bytes.
        constexpr std::size_t kActionWidth = decltype(EventRecord::action)::size();
        eachRecord<EventRecord>(file, bytes, first, last, [&](const Record& c) {
            // A crime chain's root holds its crime's number as its action.
            if (c.at<Integer>(rootAt) != 0) {
                // The trimmed action text counts only when crimeNumberOf finds a crime number in
                // it; that number must then name a crime, 0 not allowed, and any other text
                // passes.
                const std::string_view action =
                    trimmedView(std::string_view(reinterpret_cast<const char*>(c.bytes) + actionAt, kActionWidth));
                if (const std::optional<long> crime = crimeNumberOf(action)) c.ref("action", *crime, crimes_, false, "crime");
            }
            const Byte stages = c.at<Byte>(stagesAt);
            // stageValue1 counts the follow-up slots read below, 0 to 10.
            c.range("stageValue1", stages, 0, 10);
            for (long k = 0; k < stages; ++k) {
                c.ref("followUpIds", c.at<Integer>(followAt + k * 2), events_, true, "event");
                const Integer low = c.at<Integer>(lowAt + k * 2);
                c.range("delayLow", low, 0, EventRecord::kLongestDelay);
                // The floor of the high delay is this slot's low delay, so a low above the high
                // fails here.
                c.range("delayHigh", c.at<Integer>(highAt + k * 2), low, EventRecord::kLongestDelay);
                // A slot takes the draws from its condition to its roll maximum.
                c.range("followUpConditions", c.at<Byte>(conditionsAt + k), 0, c.at<Byte>(rollAt + k));
            }
            // Both actor records are decoded whole and handed to eventActorFault, whose fault
            // supplies the field, value and range for the report.
            for (int s = 0; s < 2; ++s) {
                EventActorRecord actor;
                decodeRecord(actor, c.bytes + actorsAt + s * EventActorRecord::kLength);
                if (const auto f = eventActorFault(actor, s, styles_, labels_, jobs_)) [[unlikely]]
                    damaged(file, c.n, f->field + " " + std::to_string(f->value) + " is outside " + std::to_string(f->lo) + " to " +
                                           std::to_string(f->hi));
            }
        });
    } else if (base == "crime") {
        static const long outcomesAt = fieldOffset<CrimeRecord>("outcomeEventIds"), daysAt = fieldOffset<CrimeRecord>("daysToTrial");
        eachRecord<CrimeRecord>(file, bytes, first, last, [&](const Record& c) {
            // Both outcome slots are checked, 0 passing as empty.
            for (long k = 0; k < 2; ++k) c.ref("outcomeEventIds", c.at<Integer>(outcomesAt + k * 2), events_, true, "event");
            c.range("daysToTrial", c.at<Integer>(daysAt), 0, EventRecord::kLongestDelay);
        });
    } else if (base == "media") {
        static const long styleAt = fieldOffset<MediaRecord>("styleId"), countryAt = fieldOffset<MediaRecord>("countryId"),
                          cityAt = fieldOffset<MediaRecord>("cityId"), promotionAt = fieldOffset<MediaRecord>("promotionBytes"),
                          lowAt = fieldOffset<MediaRecord>("controversyMin");
        eachRecord<MediaRecord>(file, bytes, first, last, [&](const Record& c) {
            // Each promotion byte has its own ceiling in kMostPromotion.
            for (std::size_t k = 0; k < MediaRecord::kMostPromotion.size(); ++k)
                c.range("promotionBytes", c.at<Byte>(promotionAt + static_cast<long>(k)), 0, MediaRecord::kMostPromotion[k]);
            // controversyMax is read from the byte after controversyMin.
            c.ordered("controversyMin", c.at<Byte>(lowAt), "controversyMax", c.at<Byte>(lowAt + 1));
            c.ref("styleId", c.at<Byte>(styleAt), styles_, true, "style");
            c.ref("countryId", c.at<Byte>(countryAt), countries_, true, "country");
            c.ref("cityId", c.at<Integer>(cityAt), cities_, true, "city");
        });
    } else if (base == "product") {
        static const long countriesAt = fieldOffset<ProductRecord>("countryIds"), lowAt = fieldOffset<ProductRecord>("controversyMin");
        eachRecord<ProductRecord>(file, bytes, first, last, [&](const Record& c) {
            // As for media, the maximum is the byte after the minimum.
            c.ordered("controversyMin", c.at<Byte>(lowAt), "controversyMax", c.at<Byte>(lowAt + 1));
            for (long k = 0; k < 5; ++k) c.ref("countryIds", c.at<Byte>(countriesAt + k), countries_, true, "country");
        });
    } else if (base == "achieve") {
        static const long kindAt = fieldOffset<AchievementRecord>("subjectKind"), subjectAt = fieldOffset<AchievementRecord>("subjectId");
        eachRecord<AchievementRecord>(file, bytes, first, last, [&](const Record& c) {
            const Byte kind = c.at<Byte>(kindAt);
            // Checked before kind indexes the two arrays below; with kind 3, subjectId must name a
            // staff member.
            c.range("subjectKind", kind, 0, 3);
            static constexpr const char* kSubject[] = {"band", "artist", "label", "staff member"};
            const long kinds[] = {bands_, artists_, labels_, staff_};
            c.ref("subjectId", c.at<Integer>(subjectAt), kinds[kind], true, kSubject[kind]);
        });
    } else if (base == "city") {
        static const long countryAt = fieldOffset<CityRecord>("countryId");
        eachRecord<CityRecord>(file, bytes, first, last,
                               [&](const Record& c) { c.ref("countryId", c.at<Byte>(countryAt), countries_, true, "country"); });
    } else if (base == "venue") {
        static const long cityAt = fieldOffset<VenueRecord>("cityId");
        eachRecord<VenueRecord>(file, bytes, first, last,
                                [&](const Record& c) { c.ref("cityId", c.at<Integer>(cityAt), cities_, true, "city"); });
    } else if (base == "style") {
        // The last branch: a kind this chain does not name, such as forename, job or look, ends
        // with the id and field-range checks.
        static const long parentAt = fieldOffset<StyleRecord>("parentStyleId");
        eachRecord<StyleRecord>(file, bytes, first, last,
                                [&](const Record& c) { c.ref("parentStyleId", c.at<Byte>(parentAt), styles_, true, "style"); });
    }
}

// Needs both files whole and their records already through checkRecords: each member id indexes
// the artist bytes directly, and only the band check has bounded it to 1 to artists_.
void SlotCheck::checkLineUps(std::span<const unsigned char> bands, std::span<const unsigned char> artists) const {
    static const long retiredAt = fieldOffset<BandRecord>("retired"), stopsAt = fieldOffset<BandRecord>("retirementDate"),
                      countAt = fieldOffset<BandRecord>("memberCount"), membersAt = fieldOffset<BandRecord>("memberIds"),
                      artistRetiredAt = fieldOffset<ArtistRecord>("retired"),
                      artistStopsAt = fieldOffset<ArtistRecord>("retirementDate");
    const std::size_t len = static_cast<std::size_t>(BandRecord::kLength), artistLen = static_cast<std::size_t>(ArtistRecord::kLength);
    // The lengths must match the counts, so that a checked member id indexes within the artist
    // bytes.
    if (bands.size() != static_cast<std::size_t>(bands_) * len || artists.size() != static_cast<std::size_t>(artists_) * artistLen)
        throw std::logic_error("line-ups checked on files of other sizes");
    const fs::path artistFile = pathOf("artist");
    // A member who dies is replaced that day, or his band stops; one who
    // retires on the day he announced (his retirement day) is replaced that
    // day, or his band stops on it. Only a band whose retirement is planned
    // may still list one retired, and only one who retired on a day of his
    // own (he may have joined another band since he announced it).
    eachRecord<BandRecord>(pathOf("band"), bands, 1, bands_, [&](const Record& c) {
        // A band that has retired, or whose retirement day is set, may list retired members and is
        // passed over.
        if (c.at<Integer>(retiredAt) != 0 || isDateSet(c.at<Date>(stopsAt))) return;
        const Byte members = c.at<Byte>(countAt);
        for (long k = 0; k < members; ++k) {
            const Integer member = c.at<Integer>(membersAt + k * 2);
            // Record member − 1 of the artist file, read by offset without building a Record.
            const unsigned char* artist = artists.data() + static_cast<std::size_t>(member - 1) * artistLen;
            Integer retired;
            Date stopped;
            std::memcpy(&retired, artist + artistRetiredAt, sizeof retired);
            std::memcpy(&stopped, artist + artistStopsAt, sizeof stopped);
            // Example: a running band listing artist 9, retired with no retirement day, fails
            // naming the artist file and record 9.
            if (retired != 0 && !isDateSet(stopped)) [[unlikely]]
                damaged(artistFile, member, "retired with no retirement day, while band " + std::to_string(c.n) +
                                                " lists the artist as a member");
        }
    });
}

void SlotCheck::checkDays(std::string_view base, std::span<const unsigned char> bytes, long first, long last) const {
    const std::size_t len = static_cast<std::size_t>(DaySchedule::kLength);
    // The same bounds as checkRecords, with the day record's length.
    if (first < 1 || static_cast<std::size_t>(last) * len > bytes.size())
        throw std::logic_error("records outside the bytes given of " + std::string(base));
    static const long countAt = fieldOffset<DaySchedule>("count"), idsAt = fieldOffset<DaySchedule>("entryIds");
    const fs::path file = pathOf(base);
    // A day lists an entry once: the day runs each entry it lists. The
    // entries a day lists are marked, and unmarked after it.
    std::vector<std::uint64_t> marked(static_cast<std::size_t>(entries_) / 64 + 1, 0);
    eachRecord<DaySchedule>(file, bytes, first, last, [&](const Record& c) {
        const Integer count = c.at<Integer>(countAt);
        c.range("count", count, 0, DaySchedule::kSlots);
        for (long k = 0; k < count; ++k) {
            const Long id = c.at<Long>(idsAt + k * 4);
            // Checked before its bit is touched: a valid id is at most entries_, within the
            // bitmap.
            c.ref("entryIds", id, entries_, false, "schedule entry");
            std::uint64_t& word = marked[static_cast<std::size_t>(id) / 64];
            const std::uint64_t bit = std::uint64_t{1} << (static_cast<std::size_t>(id) % 64);
            if (word & bit) [[unlikely]]
                damaged(file, c.n, "entryIds list entry " + std::to_string(id) + " more than once");
            word |= bit;
        }
        // Zeroes each word this day touched; the bitmap was all zero before the day, so it is all
        // zero again for the next, at a cost of count steps rather than the whole bitmap.
        for (long k = 0; k < count; ++k) marked[static_cast<std::size_t>(c.at<Long>(idsAt + k * 4)) / 64] = 0;
    });
}

void SlotCheck::checkYearFile(std::string_view base) const {
    // A year file is mapped and checked in one go; the constructor never measured it, so it has no
    // changed-length check.
    const Mapped file(pathOf(base));
    // Example: a file one byte longer than whole days is refused before any day is read.
    if (file.bytes().size() % static_cast<std::size_t>(DaySchedule::kLength) != 0)
        throw DataError(pathOf(base), "A game file is damaged (it does not hold whole records)");
    // Every day of the file, 1 to its number of records.
    checkDays(base, file.bytes(), 1, static_cast<long>(file.bytes().size() / DaySchedule::kLength));
}

void checkSlotRecords(const Game& g, std::string_view ext, std::span<const int> years) {
    // The player record supplies the staff member and label the staff check holds together; a
    // missing or partial world file stops the check here.
    const SlotCheck check(g, ext, g.player);
    for (const auto& name : worldSetNames()) {
        // Each file is mapped only while it is checked and unmapped before the next.
        const Mapped file(check.pathOf(name));
        check.checkWholeFile(name, file.bytes().size());
        // All records of each file, in the order worldSetNames gives.
        check.checkRecords(name, file.bytes(), 1, static_cast<long>(file.bytes().size()) / recordLengthOfName(name));
    }
    // Line-ups come after every file has passed, since they rely on member ids already checked;
    // both temporary mappings live until the end of this statement.
    check.checkLineUps(Mapped(check.pathOf("band")).bytes(), Mapped(check.pathOf("artist")).bytes());
    // A year file is named by its year: 1998 is checked as the file "1998" with the slot's
    // extension.
    for (int y : years) check.checkYearFile(std::to_string(y));
}

}  // namespace vm
