#include "ui/screen.h"

#include "ui/shell.h"

#include <QKeyEvent>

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

void Screen::keyPressEvent(QKeyEvent* e) {
    const auto usable = [](QAbstractButton* b) { return b && b->isVisible() && b->isEnabled(); };
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter presses the button that has the focus, else the screen's default one.
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        QAbstractButton* b = usable(focused) && isAncestorOf(focused) ? focused : defaultButton_.data();
        if (usable(b)) {
            b->click();
            return;
        }
    } else if (e->key() == Qt::Key_Escape && usable(cancelButton_)) {
        cancelButton_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Screen::placeAndActivate() {
    if (!loaded_) {
        loaded_ = true;
        loadStep();
    }
    activate();
}

}  // namespace vm::ui
