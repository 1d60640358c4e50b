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

bool Screen::attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        shell_.reportError(QString::fromUtf8(e.what()));
        return false;
    }
}

void Screen::placeAndActivate() {
    if (!loaded_) {
        loaded_ = true;
        loadStep();
    }
    activate();
}

}  // namespace vm::ui
