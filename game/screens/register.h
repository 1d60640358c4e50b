// The screens of the game shell, registered with the screen manager.
#pragma once

namespace vm::ui {

class Shell;

// Registers the shell's own screens: splash, start, loading, status bar, side
// bar, news inbox and reader, help, confirmation and date chooser.
void registerGameScreens(Shell& shell);

}  // namespace vm::ui
