#include "industry/achievements.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/gridsort.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/text.h"

namespace vm {

namespace {

constexpr int kDateColumn = 0;
constexpr int kDateWidth = 1200;
constexpr int kTextWidth = 7250;

// The record number of the subject in the buffer of its kind; 0 for no kind.
Integer subjectOf(const Game& g, Byte kind) {
    switch (kind) {
        case kAchievementBand: return g.buf.band.id;
        case kAchievementArtist: return g.buf.artist.id;
        case kAchievementLabel: return g.buf.label.id;
        case kAchievementStaff: return g.buf.staff.id;
        default: return 0;
    }
}

}  // namespace

void addAchievement(Game& g, Byte kind, std::string_view text) {
    if (kind > kAchievementStaff) return;
    AchievementRecord& a = g.buf.achievement;
    a = AchievementRecord{};
    a.subjectKind = kind;
    a.text = text;
    a.date = g.gameDate;
    a.subjectId = subjectOf(g, kind);
    a.id = nextRecord(g, kAchieveFile);
    g.store.write(kAchieveFile, a.id, a);
    if (kind != kAchievementBand) return;
    const BandRecord band = g.buf.band;
    const std::string line = "(" + band.name.str() + ") " + std::string(text);
    const int members = std::min<int>(band.memberCount, BandRecord::kMaxMembers);
    for (int k = 0; k < members; ++k) {
        if (!g.store.tryRead(kArtistFile, band.memberIds[static_cast<std::size_t>(k)], g.buf.artist)) continue;
        addAchievement(g, kAchievementArtist, line);
    }
}

BrowseGrid fillAchievementGrid(Game& g, Byte kind) {
    BrowseGrid grid;
    grid.headers = {"Date", "Achievement"};
    grid.widths = {kDateWidth, kTextWidth};
    if (kind != kAchievementBand && kind != kAchievementArtist) return grid;
    const Integer subject = subjectOf(g, kind);
    const Long n = nextRecord(g, kAchieveFile);
    AchievementRecord a;
    std::vector<std::pair<Date, std::vector<std::string>>> found;
    for (Long r = 1; r < n; ++r) {
        g.store.read(kAchieveFile, r, a);
        if (a.subjectKind != kind || a.subjectId != subject) continue;
        found.push_back({a.date, {shortDate(a.date), shownText(a.text), std::to_string(r)}});
    }
    // A band's history as it happened; an artist's by text, so that his
    // achievements with a band stand together under the band's name.
    if (kind == kAchievementBand)
        std::stable_sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& f : found) grid.rows.push_back(std::move(f.second));
    if (kind == kAchievementArtist) sortGridRows(grid, 1, 1);
    return grid;
}

void sortAchievementGrid(Game& g, BrowseGrid& grid, int index) {
    headerClick(g, index);
    // Achievements are written on the day they happen, so the record order is
    // the date order: the date column sorts by it (as text, 01/09 would come
    // before 20/08).
    const int key = g.sortColumn == kDateColumn ? grid.idColumn() : g.sortColumn;
    sortGridRows(grid, key, g.sortOrder);
}

}  // namespace vm
