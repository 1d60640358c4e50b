// The screens of the award ceremonies, registered with the screen manager.
#pragma once

namespace vm::ui {

class Shell;

void registerIndustryScreens(Shell& shell);

}  // namespace vm::ui
