/*
 * Builds a small world on disk for tests. The constructor writes a set number of records to each
 * world-set file and to the fact, cb and ca files. Kinds that loading checks get sound records
 * from soundRecordBytes, and every other kind gets a filler pattern from recordBytes. It then adds
 * the empty files, a preferences file and a Game over the folders.
 */
#include "support/worldset.h"

#include "recordstore/filetable.h"
#include "recordstore/recordfile.h"
#include "recordstore/records.h"
#include "recordstore/worldfiles.h"

#include <string_view>
#include <type_traits>

namespace fs = std::filesystem;

// A fixed pattern: the name is hashed with seed * 31 + byte, and byte i is seed + 7n + i, cut to 8
// bits. For base "a", seed is 97, so in record 1 byte 0 is 104 and byte 1 is 105.
std::vector<unsigned char> WorldSet::recordBytes(const std::string& base, int n, int length) {
    unsigned seed = 0;
    for (char c : base) seed = seed * 31u + static_cast<unsigned char>(c);
    std::vector<unsigned char> rec(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < rec.size(); ++i) rec[i] = static_cast<unsigned char>(seed + static_cast<unsigned>(n) * 7u + i);
    return rec;
}

namespace {

// The records a saved game is checked for on loading (ids, references,
// ranges) are written sound: blank but for the id, the disc naming band 1,
// chart entries naming a disc each, events of one actor, festivals of a bill
// and products of a level.
struct SetId {
    int id;
    // Called by fields() once per field with its name; only an integral field named "id" is set,
    // and every other field keeps its value-initialised zero.
    template <class T> void operator()(const char* name, T& v) {
        if constexpr (std::is_integral_v<T>)
            if (std::string_view(name) == "id") v = static_cast<T>(id);
    }
};

// Value-initialises the record, sets its id, applies the optional fill and encodes the result to
// exactly R::kLength bytes.
template <class R>
std::vector<unsigned char> blank(int n, void (*fill)(R&) = nullptr) {
    R r{};
    SetId setId{n};
    r.fields(setId);
    if (fill) fill(r);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(R::kLength));
    vm::encodeRecord(r, bytes.data());
    return bytes;
}

}  // namespace

// Returns an empty vector for a name that matches no kind, so the caller falls back to
// recordBytes.
std::vector<unsigned char> WorldSet::soundRecordBytes(const std::string& base, int n) {
    if (base == "artist") return blank<vm::ArtistRecord>(n);
    if (base == "band") return blank<vm::BandRecord>(n);
    if (base == "label") return blank<vm::LabelRecord>(n);
    if (base == "tour") return blank<vm::TourRecord>(n);
    if (base == "gig") return blank<vm::GigRecord>(n);
    if (base == "staff") return blank<vm::StaffRecord>(n);
    if (base == "disc") return blank<vm::DiscRecord>(n, +[](vm::DiscRecord& d) { d.bandId = 1; });
    if (base == "song") return blank<vm::SongRecord>(n);
    if (base == "offer") return blank<vm::ContractOffer>(n);
    if (base == "shortlist") return blank<vm::ShortlistRecord>(n);
    if (base == "schedule") {
        auto bytes = blank<vm::ScheduleEntry>(n);
        vm::ScheduleEntry e;
        vm::decodeRecord(e, bytes.data());
        // ownId is set by decoding the blank record, changing it and encoding it again, because
        // blank only fills the id.
        e.ownId = n;
        vm::encodeRecord(e, bytes.data());
        return bytes;
    }
    // Matches names of six characters that begin with "chart", so "chart" plus one character.
    if (base.starts_with("chart") && base.size() == 6) {
        // A chart lists a disc once: entry n, added at place n, names disc n.
        auto bytes = blank<vm::ChartEntryRecord>(n);
        vm::ChartEntryRecord e;
        vm::decodeRecord(e, bytes.data());
        e.entryNo = n;
        e.discId = static_cast<vm::Integer>(n);
        vm::encodeRecord(e, bytes.data());
        return bytes;
    }
    if (base == "event") return blank<vm::EventRecord>(n, +[](vm::EventRecord& e) { e.eventKind = 1; });
    if (base == "festival") return blank<vm::FestivalRecord>(n, +[](vm::FestivalRecord& f) { f.festivalValue = 1; });
    if (base == "product") return blank<vm::ProductRecord>(n, +[](vm::ProductRecord& p) { p.level = 1; });
    // Every other kind of the world set: blank but for the id.
    std::vector<unsigned char> out;
    vm::forEachWorldSetFile([&]<class R>(const char* name) {
        // The out.empty() check keeps the first kind whose name matches.
        if (base == name && out.empty()) out = blank<R>(n);
    });
    return out;
}

WorldSet::WorldSet(int recordsPerFile) {
    fs::create_directories(data());
    fs::create_directories(user());
    // Puts records 1 to recordsPerFile back to back in number order; with recordsPerFile 0 each
    // file is written empty.
    auto writeSet = [&](const std::string& base, int length) {
        std::vector<unsigned char> bytes;
        for (int n = 1; n <= recordsPerFile; ++n) {
            auto rec = soundRecordBytes(base, n);
            if (rec.empty()) rec = recordBytes(base, n, length);
            bytes.insert(bytes.end(), rec.begin(), rec.end());
        }
        vm::writeWholeFile(data() / (base + ".gam"), bytes);
    };
    for (const auto& name : vm::worldSetNames()) writeSet(name, vm::recordLengthOfName(name));
    writeSet("fact", vm::recordLengthOf(vm::kFactFile));
    writeSet("cb", vm::recordLengthOf(vm::kCbFile));
    writeSet("ca", vm::recordLengthOf(vm::kCaFile));
    // Both files are written with no records at all.
    vm::writeWholeFile(data() / "empty.gam", {});
    vm::writeWholeFile(data() / "highscore.gam", {});

    vm::PreferencesRecord prefs;
    prefs.currencySymbol = "\xa3";
    prefs.exchangeRate = 1.0f;
    std::vector<unsigned char> p(static_cast<std::size_t>(vm::PreferencesRecord::kLength));
    vm::encodeRecord(prefs, p.data());
    vm::writeWholeFile(data() / "prefs.gam", p);

    vm::Folders f;
    f.program = dir_.path() / "program";
    f.user = user();
    // Made last, so the Game only sees folders whose files are already written.
    game_ = std::make_unique<vm::Game>(std::move(f));
}
