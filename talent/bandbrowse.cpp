/*
 * Builds the band grids and handles their clicks and the band browser screen. fillBandGrid either
 * walks the band file through the filter in passes, or lists places on the gig buffer's bill; each
 * kept band becomes a row through bandRow. The band, style, tour, gig and label buffers are shared
 * scratch space, so several steps copy a record before calling code that may read others, then
 * restore it. The game's band sort pair orders the grids: sortBandGrid steps it and applyBandSort
 * applies it. bandBrowseView chooses the criteria and columns for the search, the shortlist or the
 * support-act chooser.
 */
#include "talent/bandbrowse.h"

#include <algorithm>
#include <cstdlib>

#include "engine/confirmcodes.h"
#include "engine/schedule.h"
#include "talent/calendar.h"
#include "live/tours.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"
#include "talent/offerterms.h"
#include "talent/shortlist.h"
#include "talent/styles.h"

namespace vm {

namespace {

// The raw advance column has no caption and no width, so it stays hidden next to Advance.
constexpr CodedColumn kBandColumns[] = {
    {kBandColumnName, "Name", 2700},
    {kBandColumnStyle, "Style", 2000},
    {kBandColumnAdvance, "Advance", 1500},
    {kBandColumnLabel, "Label", 2500},
    {kBandColumnAdded, "Added", 1000},
    {kBandColumnPos, "Pos", 400},
    {kBandColumnRawAdvance, "", 0},
    {kBandColumnActivity, "Current Activity", 2500},
};

// What the support-act tests compare with: the band the acts would support.
struct Reference {
    // Stays all zero when there is no reference band.
    Byte style = 0;
    Integer popularity = 0;
    Integer label = 0;
};

// Pounds to four decimals as a plain number ("150000", "14124293.7798").
std::string plainAmount(Currency c) {
    // The raw value holds pounds times 10000. A raw value of 141242937798 gives whole 14124293 and
    // fraction 7798.
    const std::int64_t whole = c.raw / 10000;
    const std::int64_t frac = std::llabs(c.raw % 10000);
    // Division truncates toward zero, so -0.5 pounds gives a whole part of 0; the minus sign must
    // be added by hand.
    std::string s = (c.raw < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (frac == 0) return s;
    std::string f = std::to_string(frac);
    // The fraction is padded to four digits before trailing zeros go: 50 becomes "0050", then
    // "005", giving ".005".
    f.insert(0, 4 - f.size(), '0');
    while (!f.empty() && f.back() == '0') f.pop_back();
    return s + "." + f;
}

// Whether the candidate in the band buffer is free for the tour in the tour
// buffer. The availability test reads other tours and gigs into the shared
// buffers, so the tour is put on file first and read back afterwards.
bool freeForPlannedTour(Game& g) {
    const TourRecord planned = g.buf.tour;
    if (planned.id >= 1) g.store.write(kTourFile, planned.id, planned);
    // A band already booked on this tour stands on its bill on every one of
    // its days: it is free for the tour it is booked on.
    bool free = isBandOnTourBill(g) || bandFreeForTour(g);
    // The tour is read back only when its id lies inside the tour file; otherwise the buffer gets
    // the copy back.
    if (planned.id >= 1 && planned.id < nextRecord(g, kTourFile)) g.store.read(kTourFile, planned.id, g.buf.tour);
    else g.buf.tour = planned;
    return free;
}

bool passes(Game& g, std::int32_t recordNo, const BandFilterRecord& c, const Reference& ref) {
    const BandRecord b = g.buf.band;
    if (b.retired) return false;
    if (c.shortlistedOnly) {
        // The shortlist test needs the player's label in the label buffer; a player without a
        // readable label fails it.
        if (!g.store.tryRead(kLabelFile, g.player.labelId, g.buf.label)) return false;
        if (!isOnShortlist(g)) return false;
    }
    // -1 accepts any label; 0 accepts only unsigned bands.
    if (c.labelId != -1 && c.labelId != b.labelId) return false;
    if (c.styleId != 0 && c.styleId != b.styleId) return false;
    if (b.contractAdvance < c.advanceMin || b.contractAdvance > c.advanceMax) return false;
    if (b.royalty < c.royaltyMin || b.royalty > c.royaltyMax) return false;
    if (b.averageGigRating < c.gigRatingMin || b.averageGigRating > c.gigRatingMax) return false;
    if (b.age < c.ageMin || b.age > c.ageMax) return false;
    const std::string_view name = trimmedView(c.name);
    if (!name.empty() && name != b.name.str()) return false;
    for (std::size_t k = 0; k < 5; ++k) {
        // The ranges hold a min and max pair per territory: territory 2 uses entries 4 and 5, both
        // inclusive.
        if (b.reputation[k] < c.reputationRanges[2 * k] || b.reputation[k] > c.reputationRanges[2 * k + 1])
            return false;
    }
    // The record number is compared here, not the band's stored id.
    if (recordNo == c.excludeBandId) return false;
    if (c.compatibleStyle && !styleWithin(g, ref.style, b.styleId) &&
        !(c.supportActMode && styleWithin(g, b.styleId, ref.style)))
        return false;
    if (c.supportActMode) {
        // With a reference popularity of 300, a band of another label at 160 counts as 320 and is
        // rejected; the same band unsigned passes.
        int sum = marketPopularitySum(g);
        if (b.labelId != 0 && b.labelId != ref.label) sum *= 2;
        if (sum > ref.popularity) return false;
        // Tested last because it writes the planned tour to file.
        if (!freeForPlannedTour(g)) return false;
    }
    return true;
}

std::string styleName(Game& g, Byte styleId) {
    // An unreadable style gives an empty cell.
    if (!g.store.tryRead(kStyleFile, styleId, g.buf.style)) return {};
    return shownText(g.buf.style.name);
}

// The row of the band in the band buffer, record `recordNo`; `index` is its
// place in the loop.
std::vector<std::string> bandRow(Game& g, std::int32_t recordNo, const std::vector<Byte>& codes, int index) {
    const BandRecord b = g.buf.band;
    std::vector<std::string> row;
    for (Byte code : codes) {
        switch (code) {
        case kBandColumnName: row.push_back(shownText(b.name)); break;
        case kBandColumnStyle: row.push_back(styleName(g, b.styleId)); break;
        case kBandColumnAdvance: row.push_back(formatMoney(g, b.contractAdvance, MoneyRounding::Step)); break;
        case kBandColumnLabel: {
            // The label goes into a local record, so the label buffer keeps the player's label.
            LabelRecord l;
            if (b.labelId == 0) row.emplace_back("Unsigned");
            else row.push_back(shownName(g.store, kLabelFile, b.labelId, l));
            break;
        }
        case kBandColumnAdded: row.emplace_back(isBandOnTourBill(g) ? "Added" : ""); break;
        // In bill modes the index is the bill place, so the headliner at place 0 shows 1 and the
        // first support act shows 2.
        case kBandColumnPos: row.push_back(std::to_string(index + 1)); break;
        case kBandColumnRawAdvance: row.push_back(plainAmount(b.contractAdvance)); break;
        case kBandColumnActivity: {
            // Both steps may read other bands into the buffer.
            const Long entry = bandEntryOn(g, 1, g.gameDate);
            row.push_back(scheduleEventText(g, entry));
            // The activity lookups may replace the band buffer, so the copy is put back for the
            // remaining cells.
            g.buf.band = b;
            break;
        }
        default: row.emplace_back(); break;
        }
    }
    row.push_back(std::to_string(recordNo));
    return row;
}

}  // namespace

BrowseGrid fillBandGrid(Game& g, Byte mode, const BandFilterRecord& criteria, const std::array<Byte, 10>& codes) {
    BrowseGrid grid;
    const std::vector<Byte> used = setGridColumns(grid, codes, [](Byte code) { return columnOf(kBandColumns, code); });

    Reference ref;
    // Reading the reference band puts it in the band buffer; the line near the end restores it
    // once the loop has read other bands.
    const bool haveRef = criteria.excludeBandId >= 1 && g.store.tryRead(kBandFile, criteria.excludeBandId, g.buf.band);
    if (haveRef) {
        ref.style = g.buf.band.styleId;
        ref.popularity = marketPopularitySum(g);
        ref.label = g.buf.band.labelId;
    }

    auto full = [&] { return grid.rows.size() >= static_cast<std::size_t>(kBandGridMaxRows); };
    if (mode == kBandGridSearch) {
        const std::int32_t next = nextRecord(g, kBandFile);
        for (std::int32_t n = 1; n < next && !full(); ++n) {
            g.store.read(kBandFile, n, g.buf.band);
            if (!passes(g, n, criteria, ref)) continue;
            grid.rows.push_back(bandRow(g, n, used, static_cast<int>(grid.rows.size())));
        }
    } else if (mode == kBandGridSupportActs || mode == kBandGridLineUp) {
        // The bill is copied first: the cells may read other gigs.
        const auto bill = g.buf.gig.bandIds;
        const int acts = g.buf.tour.actCount;
        const int first = mode == kBandGridSupportActs ? 1 : 0;
        // With actCount 3, mode 2 lists places 1 to 3 and mode 3 lists places 0 to 2; both stop at
        // kMaxActs - 1.
        const int last = std::min(mode == kBandGridSupportActs ? acts : acts - 1, GigRecord::kMaxActs - 1);
        for (int i = first; i <= last && !full(); ++i) {
            const Integer bandNo = bill[static_cast<std::size_t>(i)];
            // An unreadable place is skipped, but later places keep their own index for the Pos
            // column.
            if (!g.store.tryRead(kBandFile, bandNo, g.buf.band)) continue;
            grid.rows.push_back(bandRow(g, bandNo, used, i));
        }
    }
    if (mode == kBandGridSearch || mode == kBandGridSupportActs) applyBandSort(g, grid);
    if (haveRef) g.store.read(kBandFile, criteria.excludeBandId, g.buf.band);
    return grid;
}

void applyBandSort(Game& g, BrowseGrid& grid) { sortGridRows(grid, g.bandSortColumn, g.bandSortOrder); }

void sortBandGrid(Game& g, BrowseGrid& grid, int index) {
    int column = index;
    // The Advance header sorts on the hidden plain amount beside it instead of the formatted
    // currency text.
    if (index >= 0 && static_cast<std::size_t>(index) < grid.headers.size() &&
        grid.headers[static_cast<std::size_t>(index)] == "Advance")
        column = index + 1;
    if (column == g.bandSortColumn) {
        // Any stored order other than 1 becomes 1.
        g.bandSortOrder = static_cast<Byte>(g.bandSortOrder == 1 ? 2 : 1);
    } else {
        // A negative index clamps to column 0.
        g.bandSortColumn = static_cast<Byte>(std::clamp(column, 0, 255));
        g.bandSortOrder = 1;
    }
    applyBandSort(g, grid);
}

NextScreen openBandDetails(Game& g, const BrowseGrid& grid, int row, ScreenId from, int criteria) {
    const std::int32_t n = rowRecord(grid, row);
    if (n < 1 || !g.store.tryRead(kBandFile, n, g.buf.band)) return NextScreen::none();
    NextScreen next = NextScreen::to(ScreenId::frmBandDetails, criteria);
    next.parent = from;
    return next;
}

bool readChooserTour(Game& g, const FlowSubject& subject) {
    TourRecord tour;
    // The tour is read into a local record first, so a failure leaves every buffer untouched.
    if (subject.tourId < 1 || !g.store.tryRead(kTourFile, subject.tourId, tour) || tour.headlineBandId == 0) return false;
    g.buf.tour = tour;
    // The gig and band reads may fail without changing the result.
    if (tour.gigCount > 0) g.store.tryRead(kGigFile, tour.gigIds[0], g.buf.gig);
    g.store.tryRead(kBandFile, tour.headlineBandId, g.buf.band);
    return true;
}

// ---- the band browser screen ----

BandBrowseView bandBrowseView(Game& g, int criteria, int supportChoice) {
    BandBrowseView v;
    BandFilterRecord c;
    std::array<Byte, 10> codes{};
    if (criteria == kBandBrowseSupportActs) {
        // The chooser starts from reset criteria, not the shared search filter; kSupportAll leaves
        // the label test as the reset sets it.
        resetFilterCriteria(g, c);
        codes = {kBandColumnAdded, kBandColumnName, kBandColumnStyle, kBandColumnAdvance, kBandColumnRawAdvance};
        if (supportChoice == kSupportOwnLabel) c.labelId = g.player.labelId;
        else if (supportChoice == kSupportUnsigned) c.labelId = 0;
        // This relies on the band buffer holding the tour's headliner, as readChooserTour leaves
        // it.
        c.excludeBandId = g.buf.band.id;  // the tour's headliner
        c.compatibleStyle = true;
        c.supportActMode = true;
        v.title = "Choose Support Acts";
        v.chooser = true;
    } else {
        // A copy is used, so setting shortlistedOnly leaves the shared filter unchanged.
        c = g.bandFilter;
        codes = {kBandColumnName, kBandColumnStyle, kBandColumnAdvance, kBandColumnRawAdvance};
        if (criteria == kBandBrowseShortlist) c.shortlistedOnly = true;
        v.title = criteria == kBandBrowseShortlist ? "Shortlisted Bands" : "Band Search";
    }
    // All three jobs use search mode, so the rows come sorted by the band sort pair.
    v.grid = fillBandGrid(g, kBandGridSearch, c, codes);
    return v;
}

NextScreen bandBrowseConfirm() { return NextScreen::to(ScreenId::frmConfirm, kConfirmTourSummary); }

NextScreen bandBrowseCancel() { return NextScreen::to(ScreenId::frmChooseProvisions); }

}  // namespace vm
