/*
 * The base of every screen. Its constructor fixes the caption, object name and area.
 * placeAndActivate runs the load step once and activation each time. Enter and Esc are routed to a
 * chosen or named button. guarded hands out runners that wrap handlers in the shell's guard.
 */
#include "ui/screen.h"

#include "ui/shell.h"

#include <QKeyEvent>

#include <initializer_list>

namespace vm::ui {

namespace {

// A button counts only when it exists, is visible and is enabled, so a key never clicks a hidden
// or greyed button.
bool usable(const QAbstractButton* b) { return b && b->isVisible() && b->isEnabled(); }

// The first shown and enabled button of the screen carrying one of the
// given control names, in the order given.
QAbstractButton* namedButton(const QWidget& screen, std::initializer_list<const char*> names) {
    for (const char* name : names)
        for (auto* b : screen.findChildren<QAbstractButton*>(QString::fromLatin1(name)))
            if (usable(b)) return b;
    return nullptr;
}

}  // namespace

// Every screen starts hidden and with no parent.
Screen::Screen(Shell& shell, ScreenId id, Area area) : QWidget(nullptr), shell_(shell), id_(id), area_(area) {
    setWindowTitle(QString::fromUtf8(screenCaption(id).data(), static_cast<qsizetype>(screenCaption(id).size())));
    setObjectName(QString::fromUtf8(screenCodeName(id).data(), static_cast<qsizetype>(screenCodeName(id).size())));
    setAutoFillBackground(true);
    hide();
}

Game& Screen::game() const { return shell_.game(); }

Screen::Runner Screen::guardRunner() const {
    Shell* shell = &shell_;
    // The runner captures a Shell pointer, not the Screen, and each guarded lambda holds its own
    // copy.
    return [shell](const std::function<void()>& action) { shell->guard(action); };
}

void Screen::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter presses the button that has the focus, else the screen's default one.
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        QAbstractButton* b = usable(focused) && isAncestorOf(focused) ? focused : defaultButton_.data();
        // The named fallback is tried only when no default button is set, or the set one was
        // destroyed. A set but greyed default leaves Enter to QWidget.
        if (!usable(b) && !defaultButton_) b = namedButton(*this, {"cmdOk", "cmdConfirm", "cmdYes"});
        if (usable(b)) {
            b->click();
            return;
        }
    } else if (e->key() == Qt::Key_Escape) {
        // A set cancel button wins even when hidden or disabled; in that case the key falls
        // through to QWidget.
        QAbstractButton* b = cancelButton_ ? cancelButton_.data() : namedButton(*this, {"cmdCancel", "cmdBack", "cmdNo"});
        if (usable(b)) {
            b->click();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void Screen::placeAndActivate() {
    if (!loaded_) {
        // loaded_ is set before loadStep runs, so a load step that places the screen again does
        // not run itself twice.
        loaded_ = true;
        loadStep();
    }
    activate();
}

}  // namespace vm::ui
