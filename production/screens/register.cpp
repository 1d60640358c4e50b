#include "production/screens/register.h"

#include "production/screens/buildfacilityscreen.h"
#include "ui/shell.h"

namespace vm::ui {

void registerProductionScreens(Shell& shell) {
    shell.registerScreen(ScreenId::frmBuildNewFacility, [](Shell& s) { return new BuildFacilityScreen(s); });
}

}  // namespace vm::ui
