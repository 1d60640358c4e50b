/*
 * Recomputes, from the discs in disc.gam, what each band in band.gam and each label in label.gam
 * should show, and reports where the shipped figures differ. checkCatalogueFigures first checks
 * every disc's chart peaks against chartSize. It then adds each disc's sales into an Owed entry
 * indexed by the disc's band id and another indexed by its label id. Finally it hands each owner
 * and its entry to checkOwner, which compares the sales slots and the four disc-record fields.
 * Findings are appended to `out`, and nothing is thrown.
 */
#include "game/worldcheck_catalogue.h"
#include "game/worldcheck.h"

#include <array>
#include <cstdint>
#include <string>
#include <system_error>

#include "production/chartrecords.h"
#include "recordstore/recordfile.h"
#include "recordstore/records.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

// What a band's or a label's figures should be, from its discs.
struct Owed {
    // A disc of type d in territory t adds to slot 2t + d, so the ten slots cover five
    // territories.
    std::array<std::int64_t, 10> sales{};   // 2t singles, 2t + 1 albums
    std::array<std::int64_t, 2> most{};     // the largest total of an album (0) and a single (1)
};

// Adds up the territory totals in 64 bits; both the Owed figures and the biggest-seller comparison
// use this sum.
std::int64_t discTotal(const DiscRecord& d) {
    std::int64_t total = 0;
    for (Long s : d.totalSales) total += s;
    return total;
}

// The sales totals and records of one band or label against its discs.
template <class R>
void checkOwner(std::vector<WorldViolation>& out, const char* file, long n, const R& r, const Owed& owed,
                const std::vector<DiscRecord>& discs, const char* whose, Integer DiscRecord::*ownerField) {
    auto bad = [&](const char* field, const std::string& message) { out.push_back({file, n, field, message}); };
    for (std::size_t k = 0; k < owed.sales.size(); ++k) {
        if (r.sales[k] == owed.sales[k]) continue;
        bad("sales", "slot " + std::to_string(k) + " (" + (k % 2 == 0 ? "singles" : "albums") + " of territory " +
                         std::to_string(k / 2) + ") is " + std::to_string(r.sales[k]) + ", " + whose +
                         " discs sold " + std::to_string(owed.sales[k]));
        // Only the first slot that differs is reported, so one owner gives at most one sales
        // violation. For example, a mismatch in slot 3 names territory 1.
        break;
    }
    // A record names a disc of its own of the right kind; the biggest seller
    // is one with the largest total.
    auto ownDisc = [&](long id, Byte type) -> const DiscRecord* {
        // Disc ids are 1-based record numbers, so id 0 or an id past the end of disc.gam names no
        // disc.
        if (id < 1 || id > static_cast<long>(discs.size())) return nullptr;
        const DiscRecord& d = discs[static_cast<std::size_t>(id - 1)];
        // The member pointer picks bandId or labelId, so the same lambda serves both bands and
        // labels.
        return d.*ownerField == static_cast<Integer>(n) && d.discType == type ? &d : nullptr;
    };
    const struct {
        const char* field;
        long id;
        Byte type;
        bool biggest;
    } records[] = {
        {"biggestAlbumId", r.biggestAlbumId, 0, true},
        {"biggestSingleId", r.biggestSingleId, 1, true},
        {"bestWeekAlbumId", r.bestWeekAlbumId, 0, false},
        {"bestWeekSingleId", r.bestWeekSingleId, 1, false},
    };
    for (const auto& rec : records) {
        // `most` is indexed by disc type (0 album, 1 single), the same index the rows of `records`
        // carry.
        const std::int64_t most = owed.most[rec.type];
        if (rec.id == 0) {
            // An empty best-week field is always accepted. An empty biggest field is faulted only
            // when discs of that kind sold more than 0 in total.
            if (rec.biggest && most > 0)
                bad(rec.field, std::string("none, though ") + whose + (rec.type == 0 ? " albums" : " singles") + " sold");
            continue;
        }
        const DiscRecord* d = ownDisc(rec.id, rec.type);
        if (!d) {
            bad(rec.field, std::to_string(rec.id) + std::string(" is not one of ") + whose +
                               (rec.type == 0 ? " albums" : " singles"));
            continue;
        }
        // Any disc whose total equals the largest is accepted, so ties between discs pass.
        if (rec.biggest && discTotal(*d) != most)
            bad(rec.field, "disc " + std::to_string(rec.id) + " sold " + std::to_string(discTotal(*d)) + ", another of " +
                               whose + " sold " + std::to_string(most));
    }
    const Long bestAlbum = r.bestWeekAlbumSales, bestSingle = r.bestWeekSingleSales;
    // The best-week id and its sales must be both zero or both set.
    if ((r.bestWeekAlbumId == 0) != (bestAlbum == 0)) bad("bestWeekAlbumSales", "a best week without its disc, or a disc without its week");
    if ((r.bestWeekSingleId == 0) != (bestSingle == 0)) bad("bestWeekSingleSales", "a best week without its disc, or a disc without its week");
}

}  // namespace

void checkCatalogueFigures(const fs::path& dataDir, std::vector<WorldViolation>& out) {
    const auto discs = loadWorldRecords<DiscRecord>(dataDir, "disc");
    const auto bands = loadWorldRecords<BandRecord>(dataDir, "band");
    const auto labels = loadWorldRecords<LabelRecord>(dataDir, "label");

    // There is one extra entry so that a 1-based band or label id indexes it directly; entry 0
    // stays unused.
    std::vector<Owed> bandOwed(bands.size() + 1), labelOwed(labels.size() + 1);
    for (std::size_t i = 0; i < discs.size(); ++i) {
        const DiscRecord& d = discs[i];
        const long n = static_cast<long>(i + 1);
        if (d.discType > 1) continue;  // the generic pass reports it
        // A peak is a place within the chart's top, 0 for a disc never there.
        for (std::size_t t = 0; t < d.peakPosition.size(); ++t) {
            // Charts are numbered by disc type times 5 plus the territory. A type-1 disc in
            // territory 2 is therefore checked against chartSize(7).
            const int top = chartSize(d.discType * 5 + static_cast<int>(t));
            if (d.peakPosition[t] > top)
                out.push_back({"disc.gam", n, "peakPosition",
                               "peak " + std::to_string(d.peakPosition[t]) + " in territory " + std::to_string(t) +
                                   " is beyond its chart's top " + std::to_string(top)});
        }
        const std::int64_t total = discTotal(d);
        const std::size_t kind = d.discType == 0 ? 0 : 1;
        // A band or label id outside its file yields nullptr, so the disc counts toward no owner
        // on that side.
        for (auto* owed : {d.bandId >= 1 && static_cast<std::size_t>(d.bandId) <= bands.size()
                               ? &bandOwed[static_cast<std::size_t>(d.bandId)]
                               : nullptr,
                           d.labelId >= 1 && static_cast<std::size_t>(d.labelId) <= labels.size()
                               ? &labelOwed[static_cast<std::size_t>(d.labelId)]
                               : nullptr}) {
            if (!owed) continue;
            for (std::size_t t = 0; t < 5; ++t) owed->sales[2 * t + d.discType] += d.totalSales[t];
            if (total > owed->most[kind]) owed->most[kind] = total;
        }
    }
    // Record i of band.gam has id i + 1, hence bandOwed[i + 1].
    for (std::size_t i = 0; i < bands.size(); ++i)
        checkOwner(out, "band.gam", static_cast<long>(i + 1), bands[i], bandOwed[i + 1], discs, "its",
                   &DiscRecord::bandId);
    for (std::size_t i = 0; i < labels.size(); ++i)
        checkOwner(out, "label.gam", static_cast<long>(i + 1), labels[i], labelOwed[i + 1], discs, "its",
                   &DiscRecord::labelId);
}

}  // namespace vm
