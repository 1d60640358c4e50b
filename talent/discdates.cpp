#include "talent/discdates.h"

#include <vector>

#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"

namespace vm {

namespace {

constexpr Byte kAnyTerritory = 100;

bool codeCovers(Byte code, int territory) { return code == kAnyTerritory || code == territory; }

// Calls f for every disc of the band buffer's band of that kind, read into
// the disc buffer; the disc buffer then holds the last disc of the file.
template <class F>
void forEachBandDisc(Game& g, Byte kind, F&& f) {
    static const long kTypeAt = fieldOffset<DiscRecord>("discType");
    const RecordFile& discs = g.store.file(kDiscFile);
    const Long n = discs.nextRecord();
    // A copy: the caller may write discs.
    const std::vector<std::int32_t> own = g.byBand.discs.records(g.store, g.buf.band.id);
    for (const std::int32_t r : own) {
        if (discs.readField<Byte>(r, kTypeAt) != kind) continue;
        g.store.read(kDiscFile, r, g.buf.disc);
        f(r);
    }
    if (n > 1) g.store.read(kDiscFile, n - 1, g.buf.disc);
}

}  // namespace

Date releaseDateInMarket(Game& g, Byte code) {
    Date r = notSetDate();
    for (int n = 1; n <= 5; ++n)
        if (codeCovers(code, n) && g.buf.disc.releaseDates[static_cast<std::size_t>(n - 1)] > r)
            r = g.buf.disc.releaseDates[static_cast<std::size_t>(n - 1)];
    return r;
}

Date discFirstReleaseDate(Game& g, Byte code) {
    const Date none = notSetDate();
    Date r = none;
    for (int n = 1; n <= 5; ++n) {
        if (!codeCovers(code, n)) continue;
        const Date s = g.buf.disc.releaseDates[static_cast<std::size_t>(n - 1)];
        if (s > none && (r == none || s < r)) r = s;
    }
    return r;
}

Integer latestDisc(Game& g, Byte kind) {
    Date best = notSetDate();
    Integer result = 0;
    forEachBandDisc(g, kind, [&](Long r) {
        for (Byte n = 1; n <= 5; ++n) {
            const Date d = releaseDateInMarket(g, n);
            if (d >= best) {  // a tie goes to the later record
                best = d;
                result = static_cast<Integer>(r);
            }
        }
    });
    return result;
}

Date latestDiscDate(Game& g, Byte code, Byte kind) {
    Date best = notSetDate();
    forEachBandDisc(g, kind, [&](Long) {
        const Date d = releaseDateInMarket(g, code);
        if (d > best) best = d;
    });
    return best;
}

Date earliestReleaseDate(Game& g, Byte territory) {
    const Byte kind = g.buf.disc.discType;
    const int gap = kind == 0 ? 180 : 45;
    Date d = addDays(g.gameDate, 42);
    if (territory <= 4) {
        forEachBandDisc(g, kind, [&](Long) {
            const Date after = addDays(g.buf.disc.releaseDates[territory], gap);
            if (after > d) d = after;
        });
    }
    // The first Monday on or after it (weekdays run 1 Sunday to 7 Saturday).
    const int wd = weekday(d);
    if (wd != 2) d = addDays(d, wd == 1 ? 1 : 9 - wd);
    while (bandEntryOn(g, 1, d) != 0) d = addDays(d, 7);
    return d;
}

}  // namespace vm
