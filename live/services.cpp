#include "live/services.h"

#include <algorithm>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "talent/discdates.h"

namespace vm {

void registerLiveHandlers(Dispatcher& d) {
    d.on(8, processGigDay);
    d.on(17, mediaAppearance);
    d.on(19, tourInvitation);
    d.on(22, runFestivalBooking);
}

bool bandFreeForTour(Game& g) {
    const TourRecord tour = g.buf.tour;
    if (tour.gigCount == 0) return true;
    const int count = std::min<int>(tour.gigCount, TourRecord::kMaxGigs);
    if (!g.store.tryRead(kGigFile, tour.gigIds[0], g.buf.gig)) return true;
    const Date first = g.buf.gig.date;
    if (!g.store.tryRead(kGigFile, tour.gigIds[static_cast<std::size_t>(count - 1)], g.buf.gig)) return true;
    const int days = daysBetween(first, g.buf.gig.date);
    // Each day from the first gig to the last, both included. The test reads
    // other gigs and tours into their buffers.
    for (int i = 0; i <= days; ++i)
        if (bandEntryOn(g, 1, addDays(first, i)) != 0) return false;
    return true;
}
void bookGig(Game&, Date&, Byte&) {}
void cancelTour(Game&) {}
void changeFestivalLineup(Game&, Byte) {}
bool isBandOnTourBill(Game& g) {
    const TourRecord& tour = g.buf.tour;
    const Integer bandNo = g.buf.band.id;
    if (tour.gigCount > 0) g.store.tryRead(kGigFile, tour.gigIds[0], g.buf.gig);
    if (tour.headlineBandId == bandNo) return true;
    const int last = std::min<int>(tour.actCount, GigRecord::kMaxActs - 1);
    for (int s = 1; s <= last; ++s)
        if (g.buf.gig.bandIds[static_cast<std::size_t>(s)] == bandNo) return true;
    return false;
}
Long productPrice(Game&) { return 0; }
void removeBandFromTour(Game& g) {
    const TourRecord& tour = g.buf.tour;
    if (tour.gigCount == 0 || !g.store.tryRead(kGigFile, tour.gigIds[0], g.buf.gig)) return;
    auto bill = g.buf.gig.bandIds;
    const int last = std::min<int>(tour.actCount, GigRecord::kMaxActs - 1);
    int place = 0;
    for (int s = 1; s <= last; ++s)
        if (bill[static_cast<std::size_t>(s)] == g.buf.band.id) place = s;
    if (place == 0) return;
    // The later support acts move up one place: the bill keeps its order and has no gap.
    for (int s = place; s < last; ++s) bill[static_cast<std::size_t>(s)] = bill[static_cast<std::size_t>(s + 1)];
    bill[static_cast<std::size_t>(last)] = 0;
    const int count = std::min<int>(tour.gigCount, TourRecord::kMaxGigs);
    for (int i = 0; i < count; ++i) {
        const Long gigNo = tour.gigIds[static_cast<std::size_t>(i)];
        if (!g.store.tryRead(kGigFile, gigNo, g.buf.gig)) continue;
        g.buf.gig.bandIds = bill;
        g.store.write(kGigFile, static_cast<std::int32_t>(gigNo), g.buf.gig);
    }
}
void scheduleFestivals(Game&, Integer) {}
bool gigBookedBeforeRelease(Game& g) {
    const Date today = dateOnly(g.gameDate);
    const Date last = releaseDateInMarket(g, 100);
    if (!isDateSet(last) || dateOnly(last) <= today) return false;
    // From the release date back to tomorrow; the first gig day found ends it.
    ScheduleEntry e;
    for (Date d = dateOnly(last); d > today; d = addDays(d, -1)) {
        const Long n = bandEntryOn(g, 1, d);
        if (n < 1 || n >= nextRecord(g, ScheduleEntry::kFile)) continue;
        g.store.read(ScheduleEntry::kFile, static_cast<std::int32_t>(n), e);
        if (e.entryType == 8) return true;
    }
    return false;
}

Byte travelDays(Game& g) {
    // The venue being booked stays in the venue buffer; the latest gig's venue
    // is read aside.
    const VenueRecord& to = g.buf.venue;
    VenueRecord from;
    g.store.tryRead(kVenueFile, g.buf.gig.venueId, from);
    if (from.cityId == to.cityId) return 1;
    CityRecord fromCity;
    g.store.tryRead(kCityFile, from.cityId, fromCity);
    g.store.tryRead(kCityFile, to.cityId, g.buf.city);
    if (fromCity.countryId == g.buf.city.countryId) return 2;
    CountryRecord fromCountry;
    g.store.tryRead(kCountryFile, fromCity.countryId, fromCountry);
    g.store.tryRead(kCountryFile, g.buf.city.countryId, g.buf.country);
    if (fromCountry.continent.str() == g.buf.country.continent.str()) return 3;
    return 5;
}

BrowseGrid fillTourGrid(Game&, Byte mode) {
    BrowseGrid grid;
    if (mode == 1) {
        grid.headers = {"Area", "Date", "Role"};
        grid.widths = {1500, 3000, 4000};
    } else {
        grid.headers = {"Name", "Date", ""};
        grid.widths = {4000, 3000, 0};
    }
    return grid;
}

NextScreen openTourDetails(Game&, const BrowseGrid&, int, Byte) { return NextScreen::none(); }

void processGigDay(Game&) {}
void mediaAppearance(Game&) {}
void tourInvitation(Game&) {}
void runFestivalBooking(Game&) {}

}  // namespace vm
