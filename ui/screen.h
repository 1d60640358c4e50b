// One screen of the game: a widget living in the main window's work area.
// Each screen has one instance, created the first time it is used; its load
// step runs the first time it is placed (after the opener has set its public
// fields), and its activation step every time it becomes the current screen.
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <type_traits>

#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {
struct Game;
}

namespace vm::ui {

class Shell;

class Screen : public QWidget {
    Q_OBJECT
public:
    // Where the shell places the screen: right of the side bar down to the
    // status bar, over the whole work area, or wherever the screen says.
    enum class Area { Content, Full, Free };

    Screen(Shell& shell, ScreenId id, Area area = Area::Content);

    ScreenId id() const { return id_; }
    Area area() const { return area_; }
    void setArea(Area a) { area_ = a; }
    // The caption the game compares against ("Band Details", ...).
    QString title() const { return windowTitle(); }
    bool loaded() const { return loaded_; }

    // The public field most screens take from their opener.
    int criteria = 0;
    // The screen that was current when this one was last opened (the way
    // back of a screen that keeps no way back of its own).
    QPointer<Screen> openedFrom;
    // The screen a details screen returns to, set by the opener that names one.
    ScreenId frmParent = ScreenId::None;
    // The records a booking screen was opened for (see FlowSubject).
    FlowSubject subject;

    // Run by the shell when the screen is placed: the load step the first
    // time, then the activation step.
    void placeAndActivate();
    // Forgets that the load step ran (a screen that is closed and used again
    // runs it afresh).
    void resetLoaded() { loaded_ = false; }
    // The record the screen shows was changed from outside (a menu item):
    // a details screen refreshes what depends on it.
    virtual void recordChanged() {}
    // Opened on one record by the shell (the news reader on an item).
    virtual void openRecord(Long) {}
    // Brought back to its first rows (the news inbox after Continue).
    virtual void showTop() {}

    // The button Enter presses on this screen (when the focus is not on
    // another button, which Enter then presses) and the one Esc presses.
    // Left unset, Enter presses the screen's shown and enabled OK, Confirm or
    // Yes button and Esc its Cancel, Back or No button, when it has one.
    void setDefaultButton(QAbstractButton* b) { defaultButton_ = b; }
    void setCancelButton(QAbstractButton* b) { cancelButton_ = b; }

    // A handler for a signal (a click, a choice, a timer's tick) that runs
    // under the shell's guard (Shell::guard): whatever the game throws in it
    // is told to the player and the game goes on. Every handler a screen
    // connects is wrapped so: connect(b, &QPushButton::clicked, this, guarded(&X::ok)).
    template <class F>
    auto guarded(F f) {
        return [run = guardRunner(), f](auto&&... args) {
            run([&] {
                if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                    f(std::forward<decltype(args)>(args)...);
                else
                    f();
            });
        };
    }
    template <class C, class R, class... A>
    auto guarded(R (C::*method)(A...)) {
        C* self = static_cast<C*>(this);
        return [run = guardRunner(), self, method](A... args) { run([&] { (self->*method)(args...); }); };
    }

protected:
    // The load step: runs once, the first time the screen is placed.
    virtual void loadStep() {}
    // The activation step: runs every time the screen becomes current.
    virtual void activate() {}
    void keyPressEvent(QKeyEvent* e) override;

    Shell& shell() const { return shell_; }
    Game& game() const;

private:
    using Runner = std::function<void(const std::function<void()>&)>;
    // Runs an action under the shell's guard.
    Runner guardRunner() const;

    Shell& shell_;
    ScreenId id_;
    Area area_;
    bool loaded_ = false;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
};

}  // namespace vm::ui
