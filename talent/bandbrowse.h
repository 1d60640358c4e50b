// The band grid: the one list of bands behind the band search, the
// support-act chooser of tour planning, the shortlisted bands, a label's
// bands and the line-ups of gigs and festivals. The rows are plain data a
// screen shows as they stand; header clicks sort them by the band grids' own
// sort pair, and a row click opens the band's details.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/gridsort.h"
#include "engine/screenid.h"
#include "recordstore/bandfilter.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// Column codes of a band grid.
inline constexpr Byte kBandColumnName = 20;
inline constexpr Byte kBandColumnStyle = 21;
inline constexpr Byte kBandColumnAdvance = 22;  // in the display currency
inline constexpr Byte kBandColumnLabel = 23;    // "Unsigned" without a label
inline constexpr Byte kBandColumnAdded = 24;    // "Added" when on the bill of the tour being planned
inline constexpr Byte kBandColumnPos = 25;      // place on the bill, from 1
inline constexpr Byte kBandColumnRawAdvance = 26;  // hidden: the advance in pounds, the sort key of "Advance"
inline constexpr Byte kBandColumnActivity = 27;    // what the band does today

// The most rows a band grid holds; the bands after it are left out.
inline constexpr int kBandGridMaxRows = 32767;

// Modes of fillBandGrid.
inline constexpr Byte kBandGridSearch = 1;      // the band file, through the criteria
inline constexpr Byte kBandGridSupportActs = 2; // the support acts on the gig buffer's bill
inline constexpr Byte kBandGridLineUp = 3;      // the whole bill, in bill order

// Fills a band grid. The non-zero codes among the ten come first and become
// the columns; a code outside the table gives an empty column.
// - Mode 1 lists every band of the band file that passes the criteria, in
//   this order of tests: not retired; on the player's shortlist (when
//   shortlistedOnly); label (-1 any, 0 unsigned); style (0 any); advance,
//   royalty, average gig rating and age within their ranges; the exact
//   trimmed name (a blank name lists every band); each territory's
//   popularity within its range; not excludeBandId; a style that suits the
//   reference band excludeBandId (compatibleStyle: its style or one below it,
//   or in support-act mode one above it); and in support-act mode not more
//   popular than the reference band (a band of another label counts twice)
//   and free on every day of the tour in the tour buffer (a band already on
//   that tour's bill counts as free).
// - Mode 2 lists the bands at bill places 1 to the tour buffer's actCount of
//   the gig buffer's line-up, mode 3 the places 0 to actCount - 1.
// Modes 1 and 2 come sorted by the band sort pair; mode 3 keeps bill order.
// Afterwards the band buffer holds excludeBandId when that is a band, else
// the last band read.
BrowseGrid fillBandGrid(Game& g, Byte mode, const BandFilterRecord& criteria, const std::array<Byte, 10>& codes);

// Sorts the grid by the band sort pair (g.bandSortColumn, g.bandSortOrder).
void applyBandSort(Game& g, BrowseGrid& grid);
// Header `index` was clicked: the "Advance" header sorts on the hidden raw
// advance that follows it; the same column as last time reverses the order,
// another starts ascending. The band sort pair moves and is applied.
void sortBandGrid(Game& g, BrowseGrid& grid, int index);

// A row was clicked: the band is read into the band buffer and its details
// screen opens with `criteria` (2 for tour booking), its way back leading to
// `from`. A row outside the grid, or one naming no band, opens nothing.
NextScreen openBandDetails(Game& g, const BrowseGrid& grid, int row, ScreenId from, int criteria);

// The support-act chooser works on the tour it was opened for: reads that
// tour into the tour buffer, its first gig into the gig buffer and its
// headliner into the band buffer. False (nothing read) when the flow names
// no tour or the tour has no headliner any more.
bool readChooserTour(Game& g, const FlowSubject& subject);

// ---- the band browser screen ----

// Jobs of the band browser by its criteria.
inline constexpr int kBandBrowseSearch = 1;
inline constexpr int kBandBrowseSupportActs = 2;
inline constexpr int kBandBrowseShortlist = 3;

// Which bands the support-act chooser offers: the player's own (0), unsigned
// bands (1), or bands of any label and unsigned ones (2).
inline constexpr int kSupportOwnLabel = 0;
inline constexpr int kSupportUnsigned = 1;
inline constexpr int kSupportAll = 2;

struct BandBrowseView {
    std::string title;          // "Band Search", "Shortlisted Bands", "Choose Support Acts"
    bool chooser = false;       // Confirm and Cancel shown (the support-act chooser)
    BrowseGrid grid;
};
// What the band browser lists for its criteria: the band search (the shared
// search criteria), the shortlist (the same, on the player's shortlist only)
// or the support acts of the tour in the tour buffer for its headliner, the
// band in the band buffer. Any other criteria lists as the band search.
BandBrowseView bandBrowseView(Game& g, int criteria, int supportChoice);
// The chooser's Confirm: the tour summary to confirm.
NextScreen bandBrowseConfirm();
// The chooser's Cancel: back to the tour's provisions.
NextScreen bandBrowseCancel();

}  // namespace vm
