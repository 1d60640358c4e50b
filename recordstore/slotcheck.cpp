#include "recordstore/slotcheck.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"
#include "recordstore/records.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

// The records of one file of the slot, numbered from 1.
template <class R>
struct Records {
    fs::path path;
    std::vector<R> recs;
    long count() const { return static_cast<long>(recs.size()); }
};

template <class R>
Records<R> load(const Game& g, std::string_view base, std::string_view ext) {
    Records<R> t;
    t.path = g.folders.world(base, ext);
    const std::vector<unsigned char> bytes = readWholeFile(t.path);
    const std::size_t len = static_cast<std::size_t>(R::kLength);
    if (bytes.size() % len != 0) throw DataError(t.path, "A game file is damaged (it does not hold whole records)");
    t.recs.resize(bytes.size() / len);
    for (std::size_t i = 0; i < t.recs.size(); ++i) decodeRecord(t.recs[i], bytes.data() + i * len);
    return t;
}

// The number of whole records of a file, without reading it.
long countOf(const Game& g, std::string_view base, std::string_view ext, int length) {
    const fs::path p = g.folders.world(base, ext);
    std::error_code ec;
    const auto size = fs::file_size(p, ec);
    if (ec) throw DataError(p, "A game file is missing");
    return static_cast<long>(size / static_cast<std::uintmax_t>(length));
}

// Field "id" of any integer type.
struct IdField {
    long id = 0;
    bool found = false;
    template <class T> void operator()(const char* name, T& v) {
        if constexpr (std::is_integral_v<std::remove_cv_t<T>>)
            if (std::string_view(name) == "id") {
                id = static_cast<long>(v);
                found = true;
            }
    }
};

[[noreturn]] void damaged(const fs::path& file, long rec, const std::string& what) {
    throw DataError(file, "This saved game is damaged (record " + std::to_string(rec) + ": " + what + ")");
}

template <class R>
void ids(const Records<R>& t) {
    for (long n = 1; n <= t.count(); ++n) {
        IdField f;
        R r = t.recs[static_cast<std::size_t>(n - 1)];
        r.fields(f);
        if (f.found && f.id != n) damaged(t.path, n, "its id " + std::to_string(f.id) + " is not its record number");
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

void checkSlotRecords(const Game& g, std::string_view ext) {
    const auto artists = load<ArtistRecord>(g, "artist", ext);
    const auto bands = load<BandRecord>(g, "band", ext);
    const auto labels = load<LabelRecord>(g, "label", ext);
    const auto staff = load<StaffRecord>(g, "staff", ext);
    const auto discs = load<DiscRecord>(g, "disc", ext);
    const auto songs = load<SongRecord>(g, "song", ext);
    const auto offers = load<ContractOffer>(g, "offer", ext);
    const auto shortlist = load<ShortlistRecord>(g, "shortlist", ext);
    const auto schedule = load<ScheduleEntry>(g, "schedule", ext);
    const auto news = load<NewsItem>(g, "news", ext);
    const long nArtists = artists.count(), nBands = bands.count(), nLabels = labels.count(), nStaff = staff.count(),
               nDiscs = discs.count(), nSongs = songs.count(), nEntries = schedule.count();
    const long nStyles = countOf(g, "style", ext, StyleRecord::kLength);
    const long nBusinesses = countOf(g, "business", ext, BusinessRecord::kLength);

    // Every record is written back where its id says: an id must be its record number.
    ids(artists);
    ids(bands);
    ids(labels);
    ids(staff);
    ids(discs);
    ids(songs);
    ids(offers);

    for (long n = 1; n <= nArtists; ++n) {
        const ArtistRecord& r = artists.recs[static_cast<std::size_t>(n - 1)];
        const Rules c{artists.path, n};
        c.ref("bandId", r.bandId, nBands, true, "band");
        c.ref("styleId", r.styleId, nStyles, true, "style");
    }
    for (long n = 1; n <= nBands; ++n) {
        const BandRecord& r = bands.recs[static_cast<std::size_t>(n - 1)];
        const Rules c{bands.path, n};
        c.ref("labelId", r.labelId, nLabels, true, "label");
        c.ref("styleId", r.styleId, nStyles, true, "style");
        c.range("memberCount", r.memberCount, 0, BandRecord::kMaxMembers);
        for (int k = 0; k < r.memberCount; ++k) c.ref("memberIds", r.memberIds[static_cast<std::size_t>(k)], nArtists, false, "artist");
    }
    for (long n = 1; n <= nLabels; ++n) {
        const LabelRecord& r = labels.recs[static_cast<std::size_t>(n - 1)];
        const Rules c{labels.path, n};
        c.ref("bossStaffId", r.bossStaffId, nStaff, true, "staff member");
        for (const DepartmentRecord& d : r.departments) c.ref("headStaffId", d.headStaffId, nStaff, true, "staff member");
        c.ref("parentLabelId", r.parentLabelId, nLabels, true, "label");
        c.ref("styleId", r.styleId, nStyles, true, "style");
    }
    for (long n = 1; n <= nStaff; ++n) {
        const StaffRecord& r = staff.recs[static_cast<std::size_t>(n - 1)];
        const Rules c{staff.path, n};
        c.ref("labelId", r.labelId, nLabels, true, "label");
        c.ref("pendingOffer", r.pendingOffer.labelId, nLabels, true, "label");
        c.range("role", r.role, 0, 5);
    }
    for (long n = 1; n <= nDiscs; ++n) {
        const DiscRecord& r = discs.recs[static_cast<std::size_t>(n - 1)];
        const Rules c{discs.path, n};
        c.ref("bandId", r.bandId, nBands, false, "band");
        c.ref("labelId", r.labelId, nLabels, true, "label");
        c.range("discType", r.discType, 0, 1);
        c.range("trackCount", r.trackCount, 0, DiscRecord::kMaxTracks);
        for (int k = 0; k < r.trackCount; ++k) c.ref("songIds", r.songIds[static_cast<std::size_t>(k)], nSongs, true, "song");
        c.ref("studioId", r.studioId, nBusinesses, true, "business");
        for (Integer d : r.distributorIds) c.ref("distributorIds", d, nBusinesses, true, "business");
    }
    for (long n = 1; n <= nSongs; ++n) {
        const SongRecord& r = songs.recs[static_cast<std::size_t>(n - 1)];
        const Rules c{songs.path, n};
        c.ref("bandId", r.bandId, nBands, true, "band");
        c.ref("writerId", r.writerId, nArtists, true, "artist");
        if (r.discId > 0) c.ref("discId", r.discId, nDiscs, false, "disc");
        else c.range("discId", r.discId, -2, 0);
    }
    for (long n = 1; n <= offers.count(); ++n) {
        const ContractOffer& r = offers.recs[static_cast<std::size_t>(n - 1)];
        const Rules c{offers.path, n};
        c.ref("labelId", r.labelId, nLabels, true, "label");
        if (r.bandId != -1) c.ref("bandId", r.bandId, nBands, true, "band");
    }
    for (long n = 1; n <= shortlist.count(); ++n) {
        const ShortlistRecord& r = shortlist.recs[static_cast<std::size_t>(n - 1)];
        const Rules c{shortlist.path, n};
        c.ref("bandId", r.bandId, nBands, true, "band");
        c.ref("labelId", r.labelId, nLabels, true, "label");
    }
    for (long n = 1; n <= nEntries; ++n) {
        const ScheduleEntry& r = schedule.recs[static_cast<std::size_t>(n - 1)];
        if (r.entryType == ScheduleEntry::kCancelled) continue;
        const Rules c{schedule.path, n};
        c.ref("bandId", r.bandId, nBands, true, "band");
        c.ref("artistId", r.artistId, nArtists, true, "artist");
        c.ref("replacementArtistId", r.replacementArtistId, nArtists, true, "artist");
        c.ref("staffId", r.staffId, nStaff, true, "staff member");
        c.ref("discId", r.discId, nDiscs, true, "disc");
    }
    for (long n = 1; n <= news.count(); ++n) {
        const NewsItem& r = news.recs[static_cast<std::size_t>(n - 1)];
        Rules{news.path, n}.ref("refId", r.refId, nEntries, true, "schedule entry");
    }
    for (int chart = 0; chart < 10; ++chart) {
        const auto entries = load<ChartEntryRecord>(g, "chart" + std::to_string(chart), ext);
        for (long n = 1; n <= entries.count(); ++n) {
            const ChartEntryRecord& r = entries.recs[static_cast<std::size_t>(n - 1)];
            const Rules c{entries.path, n};
            c.ref("discId", r.discId, nDiscs, false, "disc");
            c.range("territory", r.territory, 0, 4);
        }
    }
}

}  // namespace vm
