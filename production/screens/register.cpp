/*
 * Registers, with the shell, a factory for each production screen, keyed by screen id. Each
 * factory builds its screen against the shell it is given.
 */
#include "production/screens/register.h"

#include "production/screens/albumscreens.h"
#include "production/screens/buildfacilityscreen.h"
#include "production/screens/businessscreens.h"
#include "production/screens/discchartscreens.h"
#include "production/screens/discorderscreens.h"
#include "production/screens/singlescreens.h"
#include "ui/shell.h"

namespace vm::ui {

// Sixteen ids are registered. frmChooseStudio maps to ChooseStudioScreen, which the pressing and
// distributor screens open with criteria 1 and 2.
void registerProductionScreens(Shell& shell) {
    shell.registerScreen(ScreenId::frmBuildNewFacility, [](Shell& s) { return new BuildFacilityScreen(s); });
    shell.registerScreen(ScreenId::frmBusinessBrowse, [](Shell& s) { return new BusinessBrowseScreen(s); });
    shell.registerScreen(ScreenId::frmChooseStudio, [](Shell& s) { return new ChooseStudioScreen(s); });
    shell.registerScreen(ScreenId::frmBusinessDetails, [](Shell& s) { return new BusinessDetailsScreen(s); });
    shell.registerScreen(ScreenId::frmDiscDetails, [](Shell& s) { return new DiscDetailsScreen(s); });
    shell.registerScreen(ScreenId::frmChartForm, [](Shell& s) { return new ChartScreen(s); });
    shell.registerScreen(ScreenId::frmSetReleaseDate, [](Shell& s) { return new SetReleaseDateScreen(s); });
    shell.registerScreen(ScreenId::frmPressDiscs, [](Shell& s) { return new PressDiscsScreen(s); });
    shell.registerScreen(ScreenId::frmChooseDistributor, [](Shell& s) { return new ChooseDistributorScreen(s); });
    shell.registerScreen(ScreenId::frmWorkOnAlbum, [](Shell& s) { return new WorkOnAlbumScreen(s); });
    shell.registerScreen(ScreenId::frmAlbumProgress, [](Shell& s) { return new AlbumProgressScreen(s); });
    shell.registerScreen(ScreenId::frmFinaliseAlbum, [](Shell& s) { return new FinaliseAlbumScreen(s); });
    shell.registerScreen(ScreenId::frmRecordingProgress, [](Shell& s) { return new RecordingProgressScreen(s); });
    // frmReleaseSingle and frmChooseBSides share SingleMaterialScreen and hand their search fields
    // to frmSongBrowse.
    shell.registerScreen(ScreenId::frmReleaseSingle, [](Shell& s) { return new ReleaseSingleScreen(s); });
    shell.registerScreen(ScreenId::frmSongBrowse, [](Shell& s) { return new SongBrowseScreen(s); });
    shell.registerScreen(ScreenId::frmChooseBSides, [](Shell& s) { return new ChooseBSidesScreen(s); });
}

}  // namespace vm::ui
