#include "ui/screen.h"

#include "ui/shell.h"

namespace vm::ui {

Screen::Screen(Shell& shell, ScreenId id, Area area) : QWidget(nullptr), shell_(shell), id_(id), area_(area) {
    setWindowTitle(QString::fromUtf8(screenCaption(id).data(), static_cast<qsizetype>(screenCaption(id).size())));
    setObjectName(QString::fromUtf8(screenCodeName(id).data(), static_cast<qsizetype>(screenCodeName(id).size())));
    setAutoFillBackground(true);
    hide();
}

Game& Screen::game() const { return shell_.game(); }

Screen::Runner Screen::guardRunner() const {
    Shell* shell = &shell_;
    return [shell](const std::function<void()>& action) { shell->guard(action); };
}

void Screen::placeAndActivate() {
    if (!loaded_) {
        loaded_ = true;
        loadStep();
    }
    activate();
}

}  // namespace vm::ui
