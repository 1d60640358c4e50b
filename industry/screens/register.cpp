/*
 * Registers the four award-ceremony screens with the shell, pairing each ScreenId with a lambda
 * that builds a new screen of that kind from the shell it is given, so a screen is built only when
 * the shell calls its lambda.
 */
#include "industry/screens/register.h"

#include "industry/screens/awardceremonyscreen.h"
#include "industry/screens/ceremonyscreens.h"
#include "ui/shell.h"

namespace vm::ui {

void registerIndustryScreens(Shell& shell) {
    shell.registerScreen(ScreenId::frmCeremonyBrowse, [](Shell& s) { return new CeremonyBrowseScreen(s); });
    shell.registerScreen(ScreenId::frmCeremonyDetails, [](Shell& s) { return new CeremonyDetailsScreen(s); });
    shell.registerScreen(ScreenId::frmhistoricalCeremonyDetails,
                         [](Shell& s) { return new HistoricalCeremonyScreen(s); });
    shell.registerScreen(ScreenId::frmAwardCeremony, [](Shell& s) { return new AwardCeremonyScreen(s); });
}

}  // namespace vm::ui
