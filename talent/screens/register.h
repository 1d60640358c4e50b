// The screens of bands, artists and staff, registered with the screen manager.
#pragma once

namespace vm::ui {

class Shell;

void registerTalentScreens(Shell& shell);

}  // namespace vm::ui
