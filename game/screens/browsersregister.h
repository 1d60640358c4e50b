// The label browser, display currency, hall of fame, rich list, birthday,
// save and load, credits and disclaimer screens, registered with the screen
// manager.
#pragma once

namespace vm::ui {

class Shell;

void registerBrowserScreens(Shell& shell);

}  // namespace vm::ui
