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

void Screen::placeAndActivate() {
    if (!loaded_) {
        loaded_ = true;
        loadStep();
    }
    activate();
}

}  // namespace vm::ui
