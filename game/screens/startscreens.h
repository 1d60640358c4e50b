// The maker's splash screen and the start screen (New game, Load, Quit).
#pragma once

#include <QPixmap>

#include "ui/screen.h"
#include "ui/widgets.h"

class QTimer;

namespace vm::ui {

class SplashScreen : public Screen {
    Q_OBJECT
public:
    explicit SplashScreen(Shell& shell);
    // Switches the timer off, shows the start screen and hides this one.
    void loadGame();
    QTimer* tmrLoad() const { return tmrLoad_; }

protected:
    void loadStep() override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QLabel* picPGLogo_;
    QPixmap picture_;
    QTimer* tmrLoad_;
};

class StartScreen : public Screen {
    Q_OBJECT
public:
    explicit StartScreen(Shell& shell);
    PictureButton* btnStartNewGame() const { return btnStartNewGame_; }
    PictureButton* btnLoad() const { return btnLoad_; }
    PictureButton* btnQuit() const { return btnQuit_; }

    void startNewGame();
    void loadGame();
    void quit();

protected:
    void loadStep() override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QPixmap picture_;
    PictureButton* btnStartNewGame_;
    PictureButton* btnLoad_;
    PictureButton* btnQuit_;
};

}  // namespace vm::ui
