/*
 * Hands the shell a constructor lambda for each tour, provisions, venue, festival, tour-details
 * and gig screen, keyed by screen id. Each lambda builds its screen against the shell it is given.
 */
#include "live/screens/register.h"

#include "live/screens/tourscreens.h"
#include "live/screens/livescreens.h"
#include "ui/shell.h"

namespace vm::ui {

void registerLiveScreens(Shell& shell) {
    // The screens declared in tourscreens.h and in livescreens.h are both registered by this one
    // call.
    shell.registerScreen(ScreenId::frmArrangeTour, [](Shell& s) { return new ArrangeTourScreen(s); });
    shell.registerScreen(ScreenId::frmChooseProvisions, [](Shell& s) { return new ChooseProvisionsScreen(s); });
    shell.registerScreen(ScreenId::frmVenueBrowse, [](Shell& s) { return new VenueBrowseScreen(s); });
    shell.registerScreen(ScreenId::frmVenueDetails, [](Shell& s) { return new VenueDetailsScreen(s); });
    shell.registerScreen(ScreenId::frmFestivalBrowse, [](Shell& s) { return new FestivalBrowseScreen(s); });
    shell.registerScreen(ScreenId::frmFestivalDetails, [](Shell& s) { return new FestivalDetailsScreen(s); });
    shell.registerScreen(ScreenId::frmHistoricalFestivalDetails,
                         [](Shell& s) { return new HistoricalFestivalDetailsScreen(s); });
    shell.registerScreen(ScreenId::frmTourDetails, [](Shell& s) { return new TourDetailsScreen(s); });
    shell.registerScreen(ScreenId::frmGigDetails, [](Shell& s) { return new GigDetailsScreen(s); });
}

}  // namespace vm::ui
