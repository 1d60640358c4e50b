// The venue list and a venue's details, for a search or a tour's bookings.
#include "live/venuebrowse.h"

#include <vector>

#include "engine/confirmcodes.h"
#include "live/tours.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"
#include "recordstore/text.h"
#include "talent/popularity.h"

namespace vm {

namespace {

// Pairs each venue column code with its header caption and a figure; setGridColumns resolves the
// browser's codes against this table through columnOf.
constexpr CodedColumn kVenueColumns[] = {
    {kVenueColumnName, "Name", 3000},         {kVenueColumnCity, "City", 1500},
    {kVenueColumnCountry, "Country", 1500},   {kVenueColumnContinent, "Continent", 1500},
    {kVenueColumnCapacity, "Capacity", 1000},
};

// A venue kept out of the browser in both uses.
constexpr Integer kNotBrowsed = -1;

}  // namespace

// Codes 0 to 4 index the five words, so 3 gives "Nightclub"; any other code gives an empty string.
std::string venueTypeWord(Byte type) {
    static constexpr const char* kTypes[] = {"Open Air Arena", "Indoor Arena", "Outdoor Venue", "Nightclub", "Bar"};
    return type < 5 ? kTypes[type] : "";
}

// An empty tour file gives last 0, and the result is false. A failed headliner read is ignored,
// and the band buffer keeps its previous contents.
bool readTourBeingArranged(Game& g) {
    const std::int32_t last = nextRecord(g, kTourFile) - 1;
    if (last < 1 || !g.store.tryRead(kTourFile, last, g.buf.tour)) return false;
    g.store.tryRead(kBandFile, g.buf.tour.headlineBandId, g.buf.band);
    return true;
}

// Name and City always lead. Criteria 2 to 4 switch to booking and take their filter from the
// tour. Criterion 1 or any unknown value falls to the global layout with no filter. Unused code
// slots stay 0.
VenueBrowseSetup venueBrowseSetup(Game& g, int criteria) {
    VenueBrowseSetup s;
    s.codes[0] = kVenueColumnName;
    s.codes[1] = kVenueColumnCity;
    s.mode = criteria >= 2 && criteria <= 4 ? kVenueTourBooking : kVenueSearch;
    // The filters below copy fields of the tour buffer, so the tour is read before the switch.
    if (s.mode == kVenueTourBooking) readTourBeingArranged(g);
    switch (criteria) {
    case 2:
        s.codes[2] = kVenueColumnCapacity;
        s.filter.country = g.buf.tour.countryId;
        break;
    case 3:
        s.codes[2] = kVenueColumnCountry;
        s.codes[3] = kVenueColumnCapacity;
        s.filter.continent = g.buf.tour.region.str();
        break;
    case 4:
    default:
        s.codes[2] = kVenueColumnCountry;
        s.codes[3] = kVenueColumnContinent;
        s.codes[4] = kVenueColumnCapacity;
        break;
    }
    return s;
}

BrowseGrid fillVenueGrid(Game& g, Byte mode, const VenueGridFilter& filter, const std::array<Byte, 10>& codes) {
    BrowseGrid grid;
    const std::vector<std::uint8_t> used =
        setGridColumns(grid, codes, [](std::uint8_t code) { return columnOf(kVenueColumns, code); });
    const std::int32_t venues = nextRecord(g, kVenueFile);
    for (std::int32_t n = 1; n < venues; ++n) {
        if (!g.store.tryRead(kVenueFile, n, g.buf.venue)) continue;
        const VenueRecord& v = g.buf.venue;
        if (v.extra == kNotBrowsed) continue;
        // The buffers are cleared first so that a failed city or country read leaves empty values
        // rather than the previous venue's. A zero country id then fails any country filter.
        g.buf.city = CityRecord{};
        g.buf.country = CountryRecord{};
        g.store.tryRead(kCityFile, v.cityId, g.buf.city);
        g.store.tryRead(kCountryFile, g.buf.city.countryId, g.buf.country);
        if (filter.country != 0 && filter.country != g.buf.city.countryId) continue;
        if (!filter.continent.empty() && filter.continent != g.buf.country.continent.str()) continue;
        // Popularity equal to the status is enough.
        if (mode == kVenueTourBooking && countryPopularity(g) < v.status) continue;
        std::vector<std::string> row;
        for (std::uint8_t code : used) {
            switch (code) {
            case kVenueColumnName: row.push_back(shownText(v.name)); break;
            case kVenueColumnCity: row.push_back(shownText(g.buf.city.name)); break;
            case kVenueColumnCountry: row.push_back(shownText(g.buf.country.name)); break;
            case kVenueColumnContinent: row.push_back(std::string(continentName(g.buf.country.continent.str()))); break;
            case kVenueColumnCapacity: row.push_back(std::to_string(v.capacity)); break;
            default: row.emplace_back(); break;
            }
        }
        // The record number follows the chosen columns' cells; rowRecord reads it back when a row
        // is opened.
        row.push_back(std::to_string(n));
        grid.rows.push_back(std::move(row));
    }
    // The default order of a list just opened becomes the list's own, so a
    // return from a venue's details (or a booking) shows the rows where they
    // stood until a header click orders them otherwise.
    if (g.venueDefaultOrder) {
        g.venueSortColumn = 1;
        g.venueSortOrder = 1;
    }
    // A negative column leaves rows in record-number order.
    if (g.venueSortColumn >= 0) sortGridRows(grid, g.venueSortColumn, g.venueSortOrder);
    return grid;
}

// headerClick works out the game-wide column and order. They are copied into the venue fields so
// the next fillVenueGrid sorts the refilled rows the same way.
void sortVenueGrid(Game& g, BrowseGrid& grid, int column) {
    headerClick(g, column);
    g.venueSortColumn = g.sortColumn;
    g.venueSortOrder = g.sortOrder;
    sortGridRows(grid, g.venueSortColumn, g.venueSortOrder);
}

// A row whose record number is below 1 or unreadable opens nothing and leaves the default order
// on.
NextScreen openVenueDetails(Game& g, const BrowseGrid& grid, int row, Byte mode) {
    const std::int32_t venueNo = rowRecord(grid, row);
    if (venueNo < 1 || !g.store.tryRead(kVenueFile, venueNo, g.buf.venue)) return NextScreen::none();
    // Cleared so the refill on return keeps venueSortColumn instead of resetting it to the city
    // order.
    g.venueDefaultOrder = false;
    NextScreen n = NextScreen::to(ScreenId::frmVenueDetails, mode);
    n.rememberLast = true;
    return n;
}

// Reading the tour also loads its headliner into the band buffer.
bool venueFinaliseEnabled(Game& g) { return readTourBeingArranged(g) && g.buf.tour.gigCount > 0; }

NextScreen cancelVenueBooking(Game& g) {
    // The tour is cancelled only when one exists, but the screen returns to tour arranging either
    // way.
    if (readTourBeingArranged(g)) cancelTour(g);
    return NextScreen::to(ScreenId::frmArrangeTour);
}

VenueDetailsView venueDetailsView(Game& g, Byte mode) {
    VenueDetailsView v;
    const VenueRecord& venue = g.buf.venue;
    v.booking = mode == kVenueTourBooking;
    // Cleared before reading, as in fillVenueGrid, so a failed read shows blanks and not stale
    // names.
    g.buf.city = CityRecord{};
    g.buf.country = CountryRecord{};
    g.store.tryRead(kCityFile, venue.cityId, g.buf.city);
    g.store.tryRead(kCountryFile, g.buf.city.countryId, g.buf.country);
    v.name = shownText(venue.name);
    v.city = shownText(g.buf.city.name);
    v.country = shownText(g.buf.country.name);
    v.continent = std::string(continentName(g.buf.country.continent.str()));
    // A status of 75 shows as "75%".
    v.status = std::to_string(venue.status) + "%";
    v.capacity = formatNumber(static_cast<double>(venue.capacity), "###,###,###");
    v.type = venueTypeWord(venue.venueType);
    return v;
}

NextScreen bookVenue(Game& g) {
    // The venue chosen on the details screen is saved and put back around the tour read, so the
    // date chooser gets it whatever that read touches.
    const VenueRecord venue = g.buf.venue;
    readTourBeingArranged(g);
    g.buf.venue = venue;
    // A full tour goes to the confirm screen and no gig is read.
    if (g.buf.tour.gigCount >= TourRecord::kMaxGigs) return NextScreen::to(ScreenId::frmConfirm, kConfirmTourFull);
    // The chooser reckons the travel from the tour's last gig.
    if (g.buf.tour.gigCount > 0)
        g.store.tryRead(kGigFile, g.buf.tour.gigIds[g.buf.tour.gigCount - 1u], g.buf.gig);
    return NextScreen::to(ScreenId::frmChooseDate, 1);
}

}  // namespace vm
