/*
 * Hands the shell one factory per screen id for the three new-game set-up screens and the label
 * details screen.
 */
#include "game/screens/newgameregister.h"

#include "game/screens/labeldetailsscreen.h"
#include "game/screens/newgamescreens.h"
#include "ui/shell.h"

namespace vm::ui {

// Each lambda builds a fresh screen on the Shell it is given.
void registerNewGameScreens(Shell& shell) {
    shell.registerScreen(ScreenId::frmStartNewGame, [](Shell& s) { return new NewGameScreen(s); });
    shell.registerScreen(ScreenId::frmCreateNewLabel, [](Shell& s) { return new NewLabelScreen(s); });
    shell.registerScreen(ScreenId::frmManageExistingLabel, [](Shell& s) { return new ExistingLabelScreen(s); });
    shell.registerScreen(ScreenId::frmLabelDetails, [](Shell& s) { return new LabelDetailsScreen(s); });
}

}  // namespace vm::ui
