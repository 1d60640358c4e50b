// The ceremony browser's grids, details and edition pages.
#include "industry/ceremonybrowse.h"

#include "industry/ceremonies.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/text.h"

namespace vm {

namespace {

constexpr const char* kNotYetAnnounced = "Not yet announced";

// An unreadable country falls back to an empty record's name, so the row still gets its country
// column.
std::string countryName(Game& g, Long id) {
    CountryRecord c;
    return shownText(g.store.tryRead(kCountryFile, id, c) ? c.name : CountryRecord{}.name);
}

std::string yearText(Date d) { return std::to_string(yearOf(d)); }

}  // namespace

BrowseGrid fillCeremonyGrid(Game& g, Byte mode) {
    BrowseGrid grid;
    grid.headers = {"Name", "Country"};
    grid.widths = {3000, 2500};
    if (mode != 1 && mode != 2) return grid;
    // Editions carry their template's name unchanged: the full 50 characters match.
    const auto wanted = g.buf.ceremony.name.bytes;
    const std::int32_t next = nextRecord(g, kCeremonyFile);
    CeremonyRecord c;
    for (std::int32_t n = 1; n < next; ++n) {
        g.store.read(kCeremonyFile, n, c);
        // Mode 1 keeps templates (seriesId set); mode 2 keeps editions whose whole name byte array
        // equals the buffer's, padding included.
        const bool match = mode == 1 ? c.seriesId != 0 : (c.seriesId == 0 && c.name.bytes == wanted);
        if (!match) continue;
        std::string name = shownText(c.name);
        if (mode == 2) name += " " + yearText(c.date);
        // The hidden third value is the record's id field, which the open functions read back
        // through rowRecord.
        grid.rows.push_back({name, countryName(g, c.countryId), std::to_string(c.id)});
    }
    return grid;
}

NextScreen openCeremonyDetails(Game& g, const BrowseGrid& grid, int row) {
    if (row < 0 || row >= static_cast<int>(grid.rows.size())) return NextScreen::none();
    if (!g.store.tryRead(kCeremonyFile, rowRecord(grid, row), g.buf.ceremony)) return NextScreen::none();
    return NextScreen::to(ScreenId::frmCeremonyDetails);
}

NextScreen openHistoricalCeremony(Game& g, const BrowseGrid& grid, int row) {
    if (row < 0 || row >= static_cast<int>(grid.rows.size())) return NextScreen::none();
    if (!g.store.tryRead(kCeremonyFile, rowRecord(grid, row), g.buf.ceremony)) return NextScreen::none();
    return NextScreen::to(ScreenId::frmhistoricalCeremonyDetails);
}

CeremonyDetails ceremonyDetails(Game& g) {
    const CeremonyRecord c = g.buf.ceremony;
    CeremonyDetails d;
    d.title = shownText(c.name);
    for (std::size_t t = 0; t < d.reputation.size(); ++t) d.reputation[t] = std::to_string(c.reputation[t]) + "%";
    d.country = countryName(g, c.countryId);
    d.editions = fillCeremonyGrid(g, 2);
    g.buf.ceremony = c;
    return d;
}

HistoricalCeremony historicalCeremony(Game& g) {
    const CeremonyRecord& c = g.buf.ceremony;
    HistoricalCeremony h;
    h.title = shownText(c.name) + " " + yearText(c.date);
    h.date = shortDate(c.date);
    AwardRecord a;
    for (Integer slot : c.awardIds) {
        // Listing stops at the first empty slot, so filled slots after a gap are not shown; an
        // unreadable award keeps its place as an empty name.
        if (slot == 0) break;
        h.awards.push_back(g.store.tryRead(kAwardFile, slot, a) ? shownText(a.name) : std::string());
    }
    return h;
}

AwardNominees awardNominees(Game& g, int index) {
    AwardNominees out;
    const auto& slots = g.buf.ceremony.awardIds;
    if (index < 0 || index >= static_cast<int>(slots.size())) return out;
    AwardRecord& a = g.buf.award;
    if (slots[static_cast<std::size_t>(index)] == 0 ||
        !g.store.tryRead(kAwardFile, slots[static_cast<std::size_t>(index)], a))
        return out;
    // An award whose first place is empty counts as having no nominees, and both its list and its
    // winner read "Not yet announced".
    if (a.nomineeIds[0] == 0) {
        out.lines = {kNotYetAnnounced};
        out.winner = kNotYetAnnounced;
        return out;
    }
    // byPlace keeps captions by place, while lines keeps only the filled ones. So winner place 2
    // reads byPlace[1] even when place 1 was skipped, and a skipped winner place gives an empty
    // winner line.
    const int count = std::min<int>(a.nomineeCount, AwardRecord::kMaxNominees);
    std::vector<std::string> byPlace(static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p) {
        const Integer id = a.nomineeIds[static_cast<std::size_t>(p)];
        if (id <= 0) continue;
        const auto caption = nomineeCaption(g, a.awardType, id);
        if (!caption) continue;
        byPlace[static_cast<std::size_t>(p)] = cp1252ToUtf8(*caption);
        out.lines.push_back(byPlace[static_cast<std::size_t>(p)]);
    }
    // Winner 0 or a place beyond the clamped count reads as not announced; for example, winner 3
    // when count is 2.
    if (a.winner == 0 || a.winner > count) out.winner = kNotYetAnnounced;
    else out.winner = byPlace[static_cast<std::size_t>(a.winner - 1)];
    return out;
}

}  // namespace vm
