#include "live/screens/register.h"

#include "live/screens/livescreens.h"
#include "ui/shell.h"

namespace vm::ui {

void registerLiveScreens(Shell& shell) {
    shell.registerScreen(ScreenId::frmFestivalBrowse, [](Shell& s) { return new FestivalBrowseScreen(s); });
    shell.registerScreen(ScreenId::frmFestivalDetails, [](Shell& s) { return new FestivalDetailsScreen(s); });
    shell.registerScreen(ScreenId::frmHistoricalFestivalDetails,
                         [](Shell& s) { return new HistoricalFestivalDetailsScreen(s); });
    shell.registerScreen(ScreenId::frmTourDetails, [](Shell& s) { return new TourDetailsScreen(s); });
    shell.registerScreen(ScreenId::frmGigDetails, [](Shell& s) { return new GigDetailsScreen(s); });
}

}  // namespace vm::ui
