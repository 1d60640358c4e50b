/*
 * Turns the band record in the band buffer into the texts of the band details screen, and handles
 * the screen's tour-booking buttons. The view is built from a copy of that record, so the band
 * stays the same while style, label, artist, gig, venue, city, country and disc records are read
 * into their shared buffers along the way. The grid builders and the contract lists work from the
 * band buffer, so each copy is written back before it is used again and when the function ends.
 * Booking edits the tour buffer and its gigs, writes the tour, and then reads the headliner back
 * into the band buffer.
 */
#include "talent/banddetails.h"

#include <algorithm>
#include <cmath>

#include "live/tourdetails.h"
#include "live/tours.h"
#include "production/discgrid.h"
#include "talent/bandmoney.h"
#include "talent/shortlist.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"
#include "talent/artistbrowse.h"
#include "talent/bandbrowse.h"

namespace vm {

namespace {

std::string pc(int v) { return std::to_string(v) + "%"; }

std::string count(double v) { return formatNumber(v, "###,###,##0"); }

// An asked advance: nothing asked shows the bare currency symbol.
std::string askedMoney(const Game& g, Currency pounds) {
    // The test is on the display value, so any asked amount under half a unit in that currency
    // shows only the symbol, for example "£" for an advance of 0.
    return std::fabs(toDisplay(g, pounds.toDouble())) < 0.5 ? displaySymbol(g) : formatMoney(g, pounds);
}

std::string discTitle(Game& g, Long discId) {
    // The disc is read into the disc buffer, which `biggest` below relies on. An unreadable disc
    // gives an empty title.
    return g.store.tryRead(kDiscFile, discId, g.buf.disc) ? shownText(g.buf.disc.title) : std::string();
}

std::string formedText(Game& g, const BandRecord& b) {
    // Bands grow a year older on the last day of the year: the year they were
    // formed counts back from the year that begins the day after.
    std::string text = std::to_string(yearOf(addDays(g.gameDate, 1)) - b.age);
    // Without a home only the year shows; an unreadable city also leaves just the year, while an
    // unreadable country drops only its own part.
    if (b.homeId == 0) return text;
    if (b.homeIsCountry) {
        if (g.store.tryRead(kCountryFile, b.homeId, g.buf.country)) text += " in " + shownText(g.buf.country.name);
        return text;
    }
    if (!g.store.tryRead(kCityFile, b.homeId, g.buf.city)) return text;
    text += " in " + shownText(g.buf.city.name);
    if (g.store.tryRead(kCountryFile, g.buf.city.countryId, g.buf.country)) text += ", " + shownText(g.buf.country.name);
    return text;
}

BandOverview overview(Game& g, const BandRecord& b) {
    BandOverview o;
    o.age = std::to_string(b.age) + " year" + (b.age == 1 ? "" : "s");
    o.formed = formedText(g, b);
    if (g.store.tryRead(kStyleFile, b.styleId, g.buf.style)) o.style = shownText(g.buf.style.name);
    if (b.labelId == 0) o.label = "Unsigned";
    else if (g.store.tryRead(kLabelFile, b.labelId, g.buf.label)) o.label = shownText(g.buf.label.name);
    int writers = 0;
    // The count is capped at the size of memberIds, so a bad memberCount cannot index past the
    // array.
    const int members = std::min<int>(b.memberCount, BandRecord::kMaxMembers);
    for (int i = 0; i < members; ++i) {
        // Members whose record cannot be read are not counted as songwriters.
        if (g.store.tryRead(kArtistFile, b.memberIds[static_cast<std::size_t>(i)], g.buf.artist) &&
            g.buf.artist.songwriter != 0)
            ++writers;
    }
    o.songwriters = std::to_string(writers);
    o.manufactured = b.homeIsCountry ? "Yes" : "No";
    o.ability = pc(b.ability);
    o.visual = pc(b.visual);
    o.live = pc(b.live);
    o.dancing = pc(b.dancing);
    o.flair = pc(b.flair);
    o.controversy = pc(b.controversy);
    for (std::size_t t = 0; t < 5; ++t) o.reputation[t] = pc(b.reputation[t]);
    return o;
}

BandContract contract(const Game& g, const BandRecord& b) {
    BandContract c;
    c.royalty = pc(b.royalty);
    c.initialAdvance = askedMoney(g, b.askedInitialAdvance);
    c.additionalAdvances =
        std::to_string(b.furtherOptions) + " at " + askedMoney(g, b.askedSubsequentAdvance);
    // 100 in optionMonthsLeft marks no running option.
    c.monthsRemaining = b.optionMonthsLeft == 100 ? "N/A" : std::to_string(b.optionMonthsLeft);
    c.optionsRemaining = std::to_string(b.albumsOwed);
    c.grossIncome = formatMoney(g, b.grossIncome);
    // Net income is gross income minus the advances paid, so it is negative while the advances
    // exceed what the band has earned.
    c.netIncome = formatMoney(g, b.grossIncome - b.advancesPaid);
    return c;
}

BandStats stats(Game& g, const BandRecord& b) {
    BandStats s;
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < 4; ++c) s.chartHistory[r][c] = std::to_string(b.albumChartCounts[r + 4 * c]);
    if (b.gigCount >= 1) {
        s.averageGig = formatNumber(b.averageGigRating, "##0.00") + "% (" + std::to_string(b.gigCount) + ")";
        // Each place in the chain needs the read before it: if the venue cannot be read, the city
        // and country stay empty. The venue and city texts end in a comma.
        if (b.bestGigId >= 1 && g.store.tryRead(kGigFile, b.bestGigId, g.buf.gig)) {
            s.highestGig = formatNumber(static_cast<double>(g.buf.gig.attendance), "###,##0");
            if (g.store.tryRead(kVenueFile, g.buf.gig.venueId, g.buf.venue)) {
                s.highestGigVenue = shownText(g.buf.venue.name) + ",";
                if (g.store.tryRead(kCityFile, g.buf.venue.cityId, g.buf.city)) {
                    s.highestGigCity = shownText(g.buf.city.name) + ",";
                    if (g.store.tryRead(kCountryFile, g.buf.city.countryId, g.buf.country))
                        s.highestGigCountry = shownText(g.buf.country.name);
                }
            }
        }
    }
    double total = 0;
    for (std::size_t t = 0; t < 5; ++t) {
        s.points[t] = count(static_cast<double>(b.points[t]));
        total += static_cast<double>(b.points[t]);
    }
    // The sixth entry totals all five territories.
    s.points[5] = count(total);
    return s;
}

BandChartRecords chartRecords(Game& g, const BandRecord& b) {
    BandChartRecords r;
    double singles = 0, albums = 0;
    for (std::size_t t = 0; t < 5; ++t) {
        // Sales alternate by territory: entry 2t holds singles and 2t+1 albums, so Europe (t = 2)
        // uses entries 4 and 5. The totals cover five territories, but only four are shown one by
        // one.
        singles += static_cast<double>(b.sales[2 * t]);
        albums += static_cast<double>(b.sales[2 * t + 1]);
    }
    for (std::size_t t = 0; t < 4; ++t) {
        r.singleSales[t] = count(static_cast<double>(b.sales[2 * t]));
        r.albumSales[t] = count(static_cast<double>(b.sales[2 * t + 1]));
    }
    r.singleSales[4] = count(singles);
    r.albumSales[4] = count(albums);
    if (b.bestWeekSingleId >= 1)
        r.mostWeeklySingles = count(b.bestWeekSingleSales) + " (" + discTitle(g, b.bestWeekSingleId) + ")";
    if (b.bestWeekAlbumId >= 1)
        r.mostWeeklyAlbums = count(b.bestWeekAlbumSales) + " (" + discTitle(g, b.bestWeekAlbumId) + ")";
    auto biggest = [&](Long discId) -> std::string {
        if (discId < 1) return {};
        const std::string title = discTitle(g, discId);
        double sold = 0;
        // Sales are summed only when the disc buffer holds this disc after the read. An unreadable
        // disc shows 0, not the sales of whatever disc was read last.
        if (g.buf.disc.id == discId)
            for (Long s : g.buf.disc.totalSales) sold += static_cast<double>(s);
        return title + " (" + count(sold) + ")";
    };
    r.biggestSingle = biggest(b.biggestSingleId);
    r.biggestAlbum = biggest(b.biggestAlbumId);
    return r;
}

}  // namespace

BandDetailsView bandDetailsView(Game& g) {
    // The band is copied first because the helpers read other records into the shared buffers.
    // Writing the copy back before the lists lets them start from this band, and writing it back
    // again leaves the buffer as the caller expects.
    const BandRecord b = g.buf.band;
    BandDetailsView v;
    v.name = shownText(b.name);
    v.picture = g.folders.shownPicture("images/bandsnartists", b.picture.str());
    v.overview = overview(g, b);
    v.contract = contract(g, b);
    v.stats = stats(g, b);
    v.records = chartRecords(g, b);
    g.buf.band = b;
    bandContractLists(g, v.contract);
    g.buf.band = b;
    return v;
}

void bandContractLists(Game& g, BandContract& c) {
    // Both lists are cleared first, so a refill after a menu action replaces the old names, which
    // are converted from CP1252.
    c.interested.clear();
    for (const std::string& name : fillInterestedLabelsBox(g)) c.interested.push_back(cp1252ToUtf8(name));
    c.offers.clear();
    for (const std::string& name : listOfferingLabels(g)) c.offers.push_back(cp1252ToUtf8(name));
}

BrowseGrid bandMembersGrid(Game& g) {
    ArtistCriteriaRecord c;
    // Only the band is set in the criteria; every other criterion keeps its default.
    c.bandId = g.buf.band.id;
    return fillArtistGrid(g, 1, c, {kArtistColumnName, kArtistColumnAge, kArtistColumnJob, kArtistColumnNationality});
}

BrowseGrid bandDiscGrid(Game& g) {
    const BandRecord b = g.buf.band;
    DiscFilterRecord f;
    f.bandId = b.id;
    f.fromDate = Date{0.0};
    // Dates from day 0 up to the year 5000 take in every disc of the band, released or not.
    f.toDate = dateSerial(5000, 1, 1);
    BrowseGrid grid = fillDiscGrid(g, 1, f, {70, 72, 73, 74, 75});
    sortGridRows(grid, 4, 2);  // unreleased discs first, then the newest
    g.buf.band = b;
    return grid;
}

int bandDiscSortColumn(int header) { return header == 3 ? 4 : header; }

BrowseGrid bandTourGrid(Game& g) {
    const BandRecord b = g.buf.band;
    BrowseGrid grid = fillTourGrid(g, 1);
    g.buf.band = b;
    return grid;
}

// ---- tour booking ----

bool bandBookedOnTour(Game& g) { return isBandOnTourBill(g); }

void bookSupportAct(Game& g, bool add) {
    TourRecord& tour = g.buf.tour;
    const Integer bandNo = g.buf.band.id;
    const bool onBill = isBandOnTourBill(g);
    // actCount is raised before the writes, so the new band goes into place actCount of each gig's
    // bandIds. The gig count is capped at kMaxGigs, and unreadable gigs are skipped.
    if (add && !onBill && tour.actCount < kMaxSupportActs) {
        ++tour.actCount;
        const int gigs = std::min<int>(tour.gigCount, TourRecord::kMaxGigs);
        for (int i = 0; i < gigs; ++i) {
            const Long gigNo = tour.gigIds[static_cast<std::size_t>(i)];
            if (!g.store.tryRead(kGigFile, gigNo, g.buf.gig)) continue;
            g.buf.gig.bandIds[tour.actCount] = bandNo;
            g.store.write(kGigFile, static_cast<std::int32_t>(gigNo), g.buf.gig);
        }
    } else if (!add && onBill && tour.headlineBandId != bandNo && tour.actCount > 0) {
        removeBandFromTour(g);
        --tour.actCount;
    }
    // A tour with no record number yet (id below 1) is not written; booking then changes only the
    // tour buffer and the gigs.
    if (tour.id >= 1) g.store.write(kTourFile, tour.id, tour);
    leaveTourBooking(g);
}

void bookSupportActFor(Game& g, const FlowSubject& subject, Integer bandId, bool add) {
    // If the tour or the band cannot be read, nothing is booked and the buffers are not returned
    // to the headliner.
    if (!readChooserTour(g, subject) || !g.store.tryRead(kBandFile, bandId, g.buf.band)) return;
    bookSupportAct(g, add);
}

void leaveTourBooking(Game& g) { g.store.tryRead(kBandFile, g.buf.tour.headlineBandId, g.buf.band); }

NextScreen bandDetailsBack(Game& g, ScreenId parent) {
    // The label buffer is loaded only for a signed band; the screen pops back when no parent is
    // given.
    if (g.buf.band.labelId > 0) g.store.tryRead(kLabelFile, g.buf.band.labelId, g.buf.label);
    NextScreen n = parent == ScreenId::None ? NextScreen::back() : NextScreen::to(parent);
    n.hideExtra = true;
    return n;
}

}  // namespace vm
