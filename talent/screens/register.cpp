#include "talent/screens/register.h"

#include "talent/screens/bandcontractscreen.h"
#include "talent/screens/optiondecisionscreen.h"
#include "talent/screens/staffcontractscreen.h"
#include "ui/shell.h"

namespace vm::ui {

void registerTalentScreens(Shell& shell) {
    shell.registerScreen(ScreenId::frmBandContract, [](Shell& s) { return new BandContractScreen(s); });
    shell.registerScreen(ScreenId::frmStaffContract, [](Shell& s) { return new StaffContractScreen(s); });
    shell.registerScreen(ScreenId::frmBandOptionDecision, [](Shell& s) { return new OptionDecisionScreen(s); });
}

}  // namespace vm::ui
