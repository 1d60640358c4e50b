// The tour list, a tour's details with its gig list, and a gig's details.
#include "live/tourdetails.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "live/festivals.h"
#include "live/tours.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"
#include "recordstore/text.h"
#include "talent/bandbrowse.h"

namespace vm {

namespace {

// Shown wherever a figure does not exist yet, such as an unplayed gig or a missing extreme.
constexpr const char* kNA = "N/A";

std::size_t at(int i) { return static_cast<std::size_t>(i); }
// Clamps the stored count to 0..kMaxGigs, so loops over gigIds never index past the array whatever
// the record holds; a count of -3 gives 0 gigs, and the tour is skipped in the lists.
int gigsOf(const TourRecord& t) { return std::clamp<int>(t.gigCount, 0, TourRecord::kMaxGigs); }
// The highest bill place to check, inclusive, capped so bandIds[lastPlace] is always a valid
// index; place 0 holds the bill's top band.
int lastPlace(const TourRecord& t) { return std::min<int>(t.actCount, GigRecord::kMaxActs - 1); }

// Strictly before today by date only, so a gig dated today still counts as unplayed.
bool played(const Game& g, const GigRecord& gig) { return dateOnly(gig.date) < dateOnly(g.gameDate); }

// A number of 0 or less, or a failed read, returns the default-constructed record; playedGigs
// skips such a gig by its id of 0.
GigRecord readGig(Game& g, Long n) {
    GigRecord gig;
    if (n > 0) g.store.tryRead(kGigFile, static_cast<std::int32_t>(n), gig);
    return gig;
}

std::string venueName(Game& g, Integer venueNo) {
    VenueRecord v;
    if (venueNo > 0 && g.store.tryRead(kVenueFile, venueNo, v)) return shownText(v.name);
    return {};
}

// "<value><joint><venue> (<date>)" of a gig, or "N/A" for none.
std::string gigAt(Game& g, Long gigNo, const std::string& value, const char* joint) {
    // For example, value "12,500" with joint " at " gives "12,500 at <venue> (<date>)".
    if (gigNo == 0) return kNA;
    const GigRecord gig = readGig(g, gigNo);
    return value + joint + venueName(g, gig.venueId) + " (" + shortDate(gig.date) + ")";
}

// The band's place on the first gig's bill among places `from` to the
// tour's actCount; -1 when it is not there.
bool onBill(Game& g, const TourRecord& t, Integer band, int from) {
    // Only the first gig's bill is read; a tour with no first gig has no bill. Passing from 0
    // includes the top place, while from 1 checks only support places.
    if (t.gigIds[0] < 1) return false;
    const GigRecord first = readGig(g, t.gigIds[0]);
    for (int i = from; i <= lastPlace(t); ++i)
        if (first.bandIds[at(i)] == band) return true;
    return false;
}

std::string bandName(Game& g, Integer n) {
    BandRecord b;
    if (n > 0 && g.store.tryRead(kBandFile, n, b)) return shownText(b.name);
    return {};
}

}  // namespace

// A nonzero country wins over the region; an unreadable country gives an empty name rather than
// falling back to the region.
std::string tourAreaName(Game& g, const TourRecord& tour) {
    if (tour.countryId != 0) {
        CountryRecord c;
        if (g.store.tryRead(kCountryFile, tour.countryId, c)) return shownText(c.name);
        return {};
    }
    const std::string r = tour.region.str();
    if (r == "X") return "Global";
    return std::string(continentName(r));
}

// Each row has four cells, one more than the headers; rowRecord reads the tour number from that
// last, hidden cell. In festival mode the third column has width 0.
BrowseGrid fillTourGrid(Game& g, Byte mode) {
    BrowseGrid grid;
    if (mode == kTourGridBand) {
        grid.headers = {"Area", "Date", "Role"};
        grid.widths = {1500, 3000, 4000};
    } else {
        grid.headers = {"Name", "Date", ""};
        grid.widths = {4000, 3000, 0};
    }
    const Integer band = g.buf.band.id;
    // Mode 1 reads each edition's festival into the festival buffer, so the caller's festival is
    // kept here and put back at the end.
    const FestivalRecord festival = g.buf.festival;
    std::vector<std::pair<Date, std::vector<std::string>>> rows;
    const std::int32_t tours = nextRecord(g, kTourFile);
    TourRecord t;
    for (std::int32_t n = 1; n < tours; ++n) {
        // Unreadable numbers and tours without gigs never appear in either mode.
        if (!g.store.tryRead(kTourFile, n, t) || gigsOf(t) == 0) continue;
        std::string first, role;
        if (mode == kTourGridBand) {
            // A festival edition lists the band at any bill place, including place 0, and takes
            // its area from the festival just read into the buffer.
            if (t.festivalId != 0) {
                if (!onBill(g, t, band, 0)) continue;
                if (!g.store.tryRead(kFestivalFile, t.festivalId, g.buf.festival)) continue;
                role = "Playing " + shownText(g.buf.festival.name);
                first = festivalAreaName(g);
            } else if (t.headlineBandId == band) {
                role = "Headlining";
                first = tourAreaName(g, t);
            } else {
                // An ordinary tour the band does not headline counts only if the band holds a
                // support place; the role names the band at place 0 of the first gig.
                if (!onBill(g, t, band, 1)) continue;
                role = "Supporting " + bandName(g, readGig(g, t.gigIds[0]).bandIds[0]);
                first = tourAreaName(g, t);
            }
        } else {
            // Mode 2 compares against the saved copy, skipping ordinary tours (festivalId 0) and
            // other festivals' editions.
            if (t.festivalId == 0 || t.festivalId != festival.id) continue;
        }
        const GigRecord firstGig = readGig(g, t.gigIds[0]);
        // gigsOf(t) is at least 1 here, so the last gig's index is valid.
        const GigRecord lastGig = readGig(g, t.gigIds[at(gigsOf(t) - 1)]);
        // Editions of one festival differ only by the year of their first gig, which is appended
        // to the festival's name.
        if (mode != kTourGridBand) first = shownText(festival.name) + " " + std::to_string(yearOf(firstGig.date));
        rows.push_back({firstGig.date,
                        {first, shortDate(firstGig.date) + " to " + shortDate(lastGig.date), role, std::to_string(n)}});
    }
    // Newest first, by the date itself.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    // The date key is dropped once sorted; stable_sort keeps file order among tours starting on
    // the same date.
    for (auto& r : rows) grid.rows.push_back(std::move(r.second));
    g.buf.festival = festival;
    return grid;
}

// rowRecord gives less than 1 for a row outside the grid, and an unreadable tour also opens
// nothing; otherwise the tour buffer holds the tour.
NextScreen openTourDetails(Game& g, const BrowseGrid& grid, int row, Byte criteria) {
    const std::int32_t n = rowRecord(grid, row);
    if (n < 1 || !g.store.tryRead(kTourFile, n, g.buf.tour)) return NextScreen::none();
    return NextScreen::to(ScreenId::frmTourDetails, criteria);
}

PlayedGigs playedGigs(Game& g, const TourRecord& tour) {
    PlayedGigs p;
    double hiAtt = 0, loAtt = 0, hiProfit = 0, loProfit = 0, hiRating = 0, loRating = 0;
    // Only gigs that read back with a nonzero id and are dated before today count. firstPlayed is
    // set only when gig 0 is among them.
    for (int k = 0; k < gigsOf(tour); ++k) {
        const GigRecord gig = readGig(g, tour.gigIds[at(k)]);
        if (gig.id == 0 || !played(g, gig)) continue;
        if (k == 0) p.firstPlayed = true;
        const bool firstOne = p.played == 0;
        ++p.played;
        p.attendance += gig.attendance;
        p.profit += gig.profit;
        // Highest attendance and highest rating start at 0 and need a strictly greater value, so
        // if every played gig has 0 they stay 0 and show "N/A". Ties keep the earlier gig:
        // attendances 500, 800, 800 give the second gig as highest and the first as lowest.
        if (gig.attendance > hiAtt) {
            hiAtt = gig.attendance;
            p.highestAttendance = gig.id;
        }
        if (firstOne || gig.attendance < loAtt) {
            loAtt = gig.attendance;
            p.lowestAttendance = gig.id;
        }
        // Profit extremes and all lowest extremes are seeded from the first played gig, so
        // all-negative profits still yield a highest and a lowest.
        if (firstOne || gig.profit > hiProfit) {
            hiProfit = gig.profit;
            p.highestProfit = gig.id;
        }
        if (firstOne || gig.profit < loProfit) {
            loProfit = gig.profit;
            p.lowestProfit = gig.id;
        }
        if (gig.rating > hiRating) {
            hiRating = gig.rating;
            p.highestRating = gig.id;
        }
        if (firstOne || gig.rating < loRating) {
            loRating = gig.rating;
            p.lowestRating = gig.id;
        }
    }
    return p;
}

std::string attendanceAt(Game& g, Long gigNo) {
    if (gigNo == 0) return kNA;
    // The zero check returns before any read; attendance 12500 shows as "12,500 at <venue>
    // (<date>)".
    return gigAt(g, gigNo, formatNumber(static_cast<double>(readGig(g, gigNo).attendance), "###,##0"), " at ");
}

std::string ratingAt(Game& g, Long gigNo) {
    if (gigNo == 0) return kNA;
    // The "% at " joint makes a rating of 62 read "62% at <venue> (<date>)".
    return gigAt(g, gigNo, formatNumber(readGig(g, gigNo).rating, "##0"), "% at ");
}

std::string profitAt(Game& g, Long gigNo) {
    if (gigNo == 0) return kNA;
    return gigAt(g, gigNo, formatMoney(g, static_cast<double>(readGig(g, gigNo).profit)), " at ");
}

std::string averageRatingText(const TourRecord& tour) {
    // A stored average of exactly 0 reads "N/A"; 62.5 reads "62.50%".
    if (tour.averageRating == 0.0f) return kNA;
    return formatNumber(tour.averageRating, "##0.00") + "%";
}

std::string averageAttendanceText(const PlayedGigs& p) {
    if (p.attendance == 0 || p.played == 0) return kNA;
    // For example, 2,500 attendance over 3 played gigs is 833.33, passed through toLong before
    // formatting without decimals.
    return formatNumber(static_cast<double>(toLong(p.attendance / p.played)), "###,##0");
}

// Works on a copy of the tour buffer and writes it back at the end, so the buffer holds the same
// tour whatever the helpers read into it.
TourDetails tourDetails(Game& g, Byte criteria) {
    const TourRecord tour = g.buf.tour;
    TourDetails d;
    d.area = tourAreaName(g, tour);
    d.date = gigsOf(tour) > 0 ? tourDateRange(g) : std::string();
    // Only a band's list shows a sponsor: product 0 or an unreadable product reads "None", and a
    // festival's list always reads "N/A".
    if (criteria == 1) {
        ProductRecord product;
        d.sponsor = tour.productId > 0 && g.store.tryRead(kProductFile, tour.productId, product)
                        ? shownText(product.name)
                        : std::string("None");
    } else {
        d.sponsor = kNA;
    }
    static constexpr const char* kContent[] = {"Extravagant", "Elaborate", "Average", "Understated", "Basic"};
    // Levels 0 to 4 run from "Extravagant" to "Basic"; level 2, the default that levelOf gives, is
    // "Average". Other values show nothing.
    d.content = tour.content < 5 ? kContent[tour.content] : "";

    const PlayedGigs p = playedGigs(g, tour);
    d.highestAttendance = attendanceAt(g, p.highestAttendance);
    d.lowestAttendance = attendanceAt(g, p.lowestAttendance);
    d.highestIncome = profitAt(g, p.highestProfit);
    d.lowestIncome = profitAt(g, p.lowestProfit);
    d.highestRating = ratingAt(g, p.highestRating);
    d.lowestRating = ratingAt(g, p.lowestRating);
    d.averageRating = averageRatingText(tour);
    d.averageAttendance = averageAttendanceText(p);
    // firstPlayed implies at least one played gig, so p.played is nonzero in this division; when
    // gig 0 is unplayed both incomes read "N/A" even if later gigs count.
    if (p.firstPlayed) {
        d.totalIncome = formatMoney(g, p.profit);
        d.averageIncome = formatMoney(g, static_cast<double>(toLong(p.profit / p.played)));
    } else {
        d.totalIncome = d.averageIncome = kNA;
    }
    g.buf.tour = tour;
    return d;
}

NextScreen tourDetailsBack(Byte criteria) {
    // Any criteria other than 1 leads to the festival's details.
    return NextScreen::to(criteria == 1 ? ScreenId::frmBandDetails : ScreenId::frmFestivalDetails);
}

BrowseGrid fillGigGrid(Game& g) {
    const TourRecord tour = g.buf.tour;
    BrowseGrid grid;
    grid.headers = {"Date", "Venue", "Attendance", "Rating"};
    grid.widths = {1250, 3000, 1500, 750};
    // Every slot up to gigsOf gets a row, in stored order, even one whose gig cannot be read.
    for (int k = 0; k < gigsOf(tour); ++k) {
        const GigRecord gig = readGig(g, tour.gigIds[at(k)]);
        std::vector<std::string> row = {shortDate(gig.date), venueName(g, gig.venueId)};
        if (played(g, gig)) {
            row.push_back(formatNumber(static_cast<double>(gig.attendance), "###,###"));
            row.push_back(std::to_string(gig.rating) + "%");
        } else {
            row.push_back(kNA);
            row.push_back(kNA);
        }
        // The hidden last cell is the record's own id, which openGigDetails reads back through
        // rowRecord.
        row.push_back(std::to_string(gig.id));
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

NextScreen openGigDetails(Game& g, const BrowseGrid& grid, int row) {
    const std::int32_t n = rowRecord(grid, row);
    // A row outside the grid or an unreadable gig opens nothing; otherwise the gig buffer holds
    // the gig.
    if (n < 1 || !g.store.tryRead(kGigFile, n, g.buf.gig)) return NextScreen::none();
    return NextScreen::to(ScreenId::frmGigDetails);
}

GigDetails gigDetails(Game& g) {
    // The band, gig and tour buffers are copied now and restored at the end, around fillBandGrid
    // and the record reads.
    const BandRecord band = g.buf.band;
    const GigRecord gig = g.buf.gig;
    const TourRecord tour = g.buf.tour;
    GigDetails d;
    VenueRecord venue;
    CityRecord city;
    CountryRecord country;
    // Each failed read in the venue, city and country chain leaves a default record, so its part
    // of the venue text may be empty.
    g.store.tryRead(kVenueFile, gig.venueId, venue);
    g.store.tryRead(kCityFile, venue.cityId, city);
    g.store.tryRead(kCountryFile, city.countryId, country);
    StyleRecord style;
    g.store.tryRead(kStyleFile, band.styleId, style);

    d.venue = shownText(venue.name) + ", " + shownText(city.name) + ", " + shownText(country.name);
    d.date = shortDate(gig.date);
    if (played(g, gig)) {
        d.attendance = formatNumber(static_cast<double>(gig.attendance), "###,##0");
        // A venue of capacity 0 shows no share.
        if (venue.capacity > 0)
            d.attendance += " (" +
                            formatNumber(100.0 * static_cast<double>(gig.attendance) /
                                             static_cast<double>(venue.capacity),
                                         "##0") +
                            "%)";
        d.quality = std::to_string(gig.rating) + "%";
        // Only the first entry of each score array is shown.
        d.singing = std::to_string(gig.singingScores[0]) + "%";
        // Dancing is rated only when the band's style has a dancing weight of 20 or more.
        d.dancing = style.dancingWeight >= 20 ? std::to_string(gig.dancingScores[0]) + "%" : std::string(kNA);
        d.profit = formatMoney(g, static_cast<double>(gig.profit));
    } else {
        d.attendance = d.quality = d.singing = d.dancing = d.profit = kNA;
    }
    // The count is shown even when it is 0; the support grid is built only when there are acts.
    d.support = std::to_string(tour.actCount);
    if (tour.actCount != 0) {
        d.showBands = true;
        d.bands = fillBandGrid(g, kBandGridSupportActs, BandFilterRecord{}, {20, 21, 22, 26, 0, 0, 0, 0, 0, 0});
    }
    g.buf.band = band;
    g.buf.gig = gig;
    g.buf.tour = tour;
    return d;
}

}  // namespace vm
