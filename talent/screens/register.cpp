/*
 * Gives the shell a factory for each of the ten band, artist and staff screens, keyed by its
 * ScreenId, so the shell can build a screen when it is first asked for.
 */
#include "talent/screens/register.h"

#include "talent/screens/bandcontractscreen.h"
#include "talent/screens/banddetailsscreen.h"
#include "talent/screens/bandfilterscreen.h"
#include "talent/screens/browsescreens.h"
#include "talent/screens/optiondecisionscreen.h"
#include "talent/screens/persondetailsscreens.h"
#include "talent/screens/staffcontractscreen.h"
#include "ui/shell.h"

namespace vm::ui {

void registerTalentScreens(Shell& shell) {
    // Each lambda uses the shell it is handed as s and captures nothing, so every factory can be
    // copied and stored without tying it to this call's reference.
    shell.registerScreen(ScreenId::frmBandContract, [](Shell& s) { return new BandContractScreen(s); });
    shell.registerScreen(ScreenId::frmStaffContract, [](Shell& s) { return new StaffContractScreen(s); });
    shell.registerScreen(ScreenId::frmBandOptionDecision, [](Shell& s) { return new OptionDecisionScreen(s); });
    shell.registerScreen(ScreenId::frmBandBrowse, [](Shell& s) { return new BandBrowseScreen(s); });
    shell.registerScreen(ScreenId::frmArtistBrowse, [](Shell& s) { return new ArtistBrowseScreen(s); });
    shell.registerScreen(ScreenId::frmStaffBrowse, [](Shell& s) { return new StaffBrowseScreen(s); });
    shell.registerScreen(ScreenId::frmBandDetails, [](Shell& s) { return new BandDetailsScreen(s); });
    shell.registerScreen(ScreenId::frmArtistDetails, [](Shell& s) { return new ArtistDetailsScreen(s); });
    shell.registerScreen(ScreenId::frmStaffDetails, [](Shell& s) { return new StaffDetailsScreen(s); });
    shell.registerScreen(ScreenId::frmBandFilter, [](Shell& s) { return new BandFilterScreen(s); });
}

}  // namespace vm::ui
