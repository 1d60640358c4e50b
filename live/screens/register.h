// The screens of tours, gigs, festivals and venues, registered with the screen manager.
#pragma once

namespace vm::ui {

class Shell;

void registerLiveScreens(Shell& shell);

}  // namespace vm::ui
