// What the core asks of the screens. The Qt shell implements it; tests use a
// recording fake. A game without a shell (benchmarks) skips these calls.
#pragma once

#include <string>

#include "recordstore/codec.h"

namespace vm {

class ShellHooks {
public:
    virtual ~ShellHooks() = default;
    // The status bar shows the date, cash, label and player again.
    virtual void refreshStatusBar() = 0;
    // The title of the screen in the work area ("Award Ceremony", ...).
    virtual std::string currentScreenTitle() const = 0;
    // Makes the news inbox the current screen, scrolled to its first row
    // (this also hides the loading screen).
    virtual void showNewsInbox() = 0;
    // Makes the award ceremony screen the current screen.
    virtual void showCeremonyScreen() = 0;
    // Opens the news reader on news record `record`.
    virtual void showNewsReader(Long record) = 0;
};

}  // namespace vm
