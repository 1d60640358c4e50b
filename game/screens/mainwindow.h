// The main window: a frame whose work area holds every screen of the game.
#pragma once

#include <QMainWindow>

#include <memory>

#include "ui/shell.h"

class QTimer;

namespace vm {
struct Game;
}

namespace vm::ui {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Game& g, QWidget* parent = nullptr);
    ~MainWindow() override;

    Shell& shell() { return *shell_; }
    QTimer* tmrGameTime() const { return tmrGameTime_; }
    // Shows the splash screen; the start screen follows.
    void start();
    // Sizes and places the window, its frame included once it is shown,
    // within `available` (the screen less its panels): 1024x768 where there
    // is room, all of it where there is less, and never a minimum larger.
    void fitWithin(const QRect& available);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Game& game_;
    WorkArea* area_;
    std::unique_ptr<Shell> shell_;
    QTimer* tmrGameTime_;
};

}  // namespace vm::ui
