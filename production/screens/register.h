// The screens of recording, manufacturing, releases and charts, registered
// with the screen manager.
#pragma once

namespace vm::ui {

class Shell;

void registerProductionScreens(Shell& shell);

}  // namespace vm::ui
