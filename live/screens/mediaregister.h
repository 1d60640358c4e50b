// The promotion campaign's screens, registered with the screen manager.
#pragma once

namespace vm::ui {

class Shell;

void registerMediaScreens(Shell& shell);

}  // namespace vm::ui
