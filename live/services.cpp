#include "live/services.h"

#include <algorithm>

#include "game/dispatch.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"

namespace vm {

void registerLiveHandlers(Dispatcher& d) {
    d.on(8, processGigDay);
    d.on(17, mediaAppearance);
    d.on(19, tourInvitation);
    d.on(22, runFestivalBooking);
}

bool bandFreeForTour(Game&) { return true; }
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
void removeBandFromTour(Game&) {}
void scheduleFestivals(Game&, Integer) {}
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

void processGigDay(Game&) {}
void mediaAppearance(Game&) {}
void tourInvitation(Game&) {}
void runFestivalBooking(Game&) {}

}  // namespace vm
