#include "live/screens/register.h"

#include "live/screens/tourscreens.h"
#include "ui/shell.h"

namespace vm::ui {

void registerLiveScreens(Shell& shell) {
    shell.registerScreen(ScreenId::frmArrangeTour, [](Shell& s) { return new ArrangeTourScreen(s); });
    shell.registerScreen(ScreenId::frmChooseProvisions, [](Shell& s) { return new ChooseProvisionsScreen(s); });
    shell.registerScreen(ScreenId::frmVenueBrowse, [](Shell& s) { return new VenueBrowseScreen(s); });
    shell.registerScreen(ScreenId::frmVenueDetails, [](Shell& s) { return new VenueDetailsScreen(s); });
}

}  // namespace vm::ui
