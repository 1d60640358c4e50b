/*
 * Registers a factory for each of the shell's own screens, keyed by screen id, then lets the
 * browser screens register themselves. Each factory builds its screen for whichever shell calls
 * it.
 */
#include "game/screens/register.h"

#include "game/screens/browsersregister.h"
#include "game/screens/choosedate.h"
#include "game/screens/confirmscreen.h"
#include "ui/loading.h"
#include "game/screens/news.h"
#include "game/screens/newsfull.h"
#include "ui/sidebar.h"
#include "game/screens/startscreens.h"
#include "ui/statusbar.h"
#include "ui/shell.h"

namespace vm::ui {

void registerGameScreens(Shell& shell) {
    // The lambdas capture nothing, so each screen is built for the shell passed in at creation
    // time, not the one registering it.
    shell.registerScreen(ScreenId::frmPelloraGames, [](Shell& s) { return new SplashScreen(s); });
    shell.registerScreen(ScreenId::frmStartForm, [](Shell& s) { return new StartScreen(s); });
    shell.registerScreen(ScreenId::frmLoading, [](Shell& s) { return new LoadingScreen(s); });
    shell.registerScreen(ScreenId::frmStatusBar, [](Shell& s) { return new StatusBar(s); });
    shell.registerScreen(ScreenId::frmSideBar, [](Shell& s) { return new SideBar(s); });
    shell.registerScreen(ScreenId::frmNews, [](Shell& s) { return new NewsInbox(s); });
    shell.registerScreen(ScreenId::frmNewsFull, [](Shell& s) { return new NewsReader(s); });
    shell.registerScreen(ScreenId::frmHelpForm, [](Shell& s) { return new HelpScreen(s); });
    shell.registerScreen(ScreenId::frmConfirm, [](Shell& s) { return new ConfirmScreen(s); });
    shell.registerScreen(ScreenId::frmChooseDate, [](Shell& s) { return new ChooseDateScreen(s); });
    registerBrowserScreens(shell);
}

}  // namespace vm::ui
