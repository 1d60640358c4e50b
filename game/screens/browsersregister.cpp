/*
 * Registers eight screens with the shell: browsers, currency, high scores, rich list, birthday,
 * save game, credits and disclaimer. Each screen id gets a factory that builds a new screen only
 * when the shell invokes it.
 */
#include "game/screens/browsersregister.h"

#include "game/screens/currencyscreen.h"
#include "game/screens/halloffamescreens.h"
#include "game/screens/infoscreens.h"
#include "game/screens/labelbrowsescreen.h"
#include "game/screens/savegamescreen.h"
#include "ui/shell.h"

namespace vm::ui {

// The lambdas capture nothing and build each screen on the Shell passed to the factory, not the
// `shell` parameter of this function.
void registerBrowserScreens(Shell& shell) {
    shell.registerScreen(ScreenId::frmLabelBrowse, [](Shell& s) { return new LabelBrowseScreen(s); });
    shell.registerScreen(ScreenId::frmChangeCurrency, [](Shell& s) { return new ChangeCurrencyScreen(s); });
    shell.registerScreen(ScreenId::frmHighScoreTable, [](Shell& s) { return new HighScoreTableScreen(s); });
    shell.registerScreen(ScreenId::frmRichList, [](Shell& s) { return new RichListScreen(s); });
    shell.registerScreen(ScreenId::frmBirthday, [](Shell& s) { return new BirthdayScreen(s); });
    shell.registerScreen(ScreenId::frmSaveGame, [](Shell& s) { return new SaveGameScreen(s); });
    shell.registerScreen(ScreenId::frmCredits, [](Shell& s) { return new CreditsScreen(s); });
    shell.registerScreen(ScreenId::frmDisclaimer, [](Shell& s) { return new DisclaimerScreen(s); });
}

}  // namespace vm::ui
