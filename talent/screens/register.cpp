#include "talent/screens/register.h"

#include "talent/screens/bandcontractscreen.h"
#include "talent/screens/staffcontractscreen.h"
#include "ui/shell.h"

namespace vm::ui {

void registerTalentScreens(Shell& shell) {
    shell.registerScreen(ScreenId::frmBandContract, [](Shell& s) { return new BandContractScreen(s); });
    shell.registerScreen(ScreenId::frmStaffContract, [](Shell& s) { return new StaffContractScreen(s); });
}

}  // namespace vm::ui
