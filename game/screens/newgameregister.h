// The new-game screens and the label details screen, registered with the
// screen manager.
#pragma once

namespace vm::ui {

class Shell;

void registerNewGameScreens(Shell& shell);

}  // namespace vm::ui
