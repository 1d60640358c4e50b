// The festival list, a festival's details and one edition's details.
#include "live/festivalbrowse.h"

#include <algorithm>

#include "live/festivals.h"
#include "live/tourdetails.h"
#include "live/tours.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/text.h"
#include "talent/bandbrowse.h"

namespace vm {

namespace {

// Style id 0 means any style and yields the caller's own word ("All" in the list, "Any" in the
// details); a style record that cannot be read yields empty text.
std::string styleName(Game& g, Byte styleId, const char* any) {
    if (styleId == 0) return any;
    StyleRecord s;
    if (g.store.tryRead(kStyleFile, styleId, s)) return shownText(s.name);
    return {};
}

}  // namespace

// Each festival is read into the festival buffer because festivalPlaceName reads the place from
// there; the caller's festival is saved first and put back at the end.
BrowseGrid fillFestivalGrid(Game& g) {
    const FestivalRecord keep = g.buf.festival;
    BrowseGrid grid;
    grid.headers = {"Name", "Style", "Country"};
    grid.widths = {3000, 2000, 2500};
    const std::int32_t festivals = nextRecord(g, kFestivalFile);
    // Records run from 1 up to, but not including, nextRecord. Unreadable ones are skipped, so a
    // row's index can differ from its record number, which is why each row carries the number in
    // its hidden fourth column.
    for (std::int32_t n = 1; n < festivals; ++n) {
        if (!g.store.tryRead(kFestivalFile, n, g.buf.festival)) continue;
        grid.rows.push_back({shownText(g.buf.festival.name), styleName(g, g.buf.festival.styleId, "All"),
                             festivalPlaceName(g), std::to_string(n)});
    }
    g.buf.festival = keep;
    return grid;
}

NextScreen openFestivalDetails(Game& g, const BrowseGrid& grid, int row) {
    const std::int32_t n = rowRecord(grid, row);
    // The festival is left in the festival buffer, where festivalDetails reads it once the screen
    // opens.
    if (n < 1 || !g.store.tryRead(kFestivalFile, n, g.buf.festival)) return NextScreen::none();
    return NextScreen::to(ScreenId::frmFestivalDetails);
}

// The festival is copied first and put back at the end, so the buffer holds the same festival
// after the editions grid is filled.
FestivalDetails festivalDetails(Game& g) {
    const FestivalRecord f = g.buf.festival;
    FestivalDetails d;
    d.title = shownText(f.name);
    d.area = festivalPlaceName(g);
    d.status = std::to_string(f.status) + "%";
    d.style = styleName(g, f.styleId, "Any");
    // Adds an "s" only above one gig: a count of 1 reads "1 gig", a count of 3 reads "3 gigs".
    d.length = std::to_string(f.gigCount) + " gig" + (f.gigCount > 1 ? "s" : "");
    d.editions = fillTourGrid(g, kTourGridFestival);
    g.buf.festival = f;
    return d;
}

NextScreen openHistoricalFestivalDetails(Game& g, const BrowseGrid& grid, int row) {
    const std::int32_t n = rowRecord(grid, row);
    if (n < 1 || !g.store.tryRead(kTourFile, n, g.buf.tour)) return NextScreen::none();
    // The edition's festival is loaded too, so editionDetails finds both the tour and its festival
    // in the buffers.
    g.store.tryRead(kFestivalFile, g.buf.tour.festivalId, g.buf.festival);
    return NextScreen::to(ScreenId::frmHistoricalFestivalDetails);
}

// Tour, festival and band are copied because filling the line-up changes the tour buffer's
// actCount; all three are restored before returning.
EditionDetails editionDetails(Game& g) {
    const TourRecord tour = g.buf.tour;
    const FestivalRecord f = g.buf.festival;
    const BandRecord band = g.buf.band;
    EditionDetails d;
    GigRecord first;
    // The first gig is read only when the tour has gigs; the title then adds that gig's year to
    // the festival name, and the date range is shown only in that case.
    const bool hasGigs = tour.gigCount > 0 && g.store.tryRead(kGigFile, tour.gigIds[0], first);
    d.title = shownText(f.name) + (hasGigs ? " " + std::to_string(yearOf(first.date)) : std::string());
    d.date = hasGigs ? tourDateRange(g) : std::string();
    const PlayedGigs p = playedGigs(g, tour);
    d.highestAttendance = attendanceAt(g, p.highestAttendance);
    d.lowestAttendance = attendanceAt(g, p.lowestAttendance);
    d.highestRating = ratingAt(g, p.highestRating);
    d.lowestRating = ratingAt(g, p.lowestRating);
    d.averageRating = averageRatingText(tour);
    d.averageAttendance = averageAttendanceText(p);
    // An empty first place on the first gig's bill means the line-up is not announced yet, and no
    // grid is shown.
    if (!hasGigs || first.bandIds[0] == 0) {
        d.lineupCaption = "Lineup :- (not yet announced)";
    } else {
        d.lineupCaption = "Lineup :-";
        d.showLineup = true;
        // The line-up lists places 0 to actCount - 1, and an edition's actCount
        // counts its acts less one: it is given the whole bill.
        int acts = 0;
        while (acts < GigRecord::kMaxActs && first.bandIds[static_cast<std::size_t>(acts)] != 0) ++acts;
        g.buf.gig = first;
        g.buf.tour.actCount = static_cast<Byte>(acts);
        d.lineup = fillBandGrid(g, kBandGridLineUp, BandFilterRecord{}, {25, 20, 21, 0, 0, 0, 0, 0, 0, 0});
    }
    g.buf.tour = tour;
    g.buf.festival = f;
    g.buf.band = band;
    return d;
}

}  // namespace vm
