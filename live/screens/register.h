// The screens of tours, gigs and festivals, registered with the screen manager.
#pragma once

namespace vm::ui {

class Shell;

void registerLiveScreens(Shell& shell);

}  // namespace vm::ui
