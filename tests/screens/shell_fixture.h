// A main window driven offscreen on a world of empty files, and a game
// started in it the way the end of a new game starts one; and a shell built
// over a game started headless on the shipped world.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/driver.h"
#include "recordstore/saveload.h"
#include "ui/sidebar.h"
#include "game/screens/startscreens.h"
#include "recordstore/game.h"
#include "support/tempdir.h"
#include "game/screens/mainwindow.h"

namespace vm::ui {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeEmptyWorld(dir.path() / "program");
        game = makeHeadlessGame(dir.path() / "program", dir.path() / "user");
        win = std::make_unique<MainWindow>(*game);
        shell().errorSink = [this](const QString& s) { errors << s; };
        win->show();
        win->start();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        win.reset();
        QCoreApplication::processEvents();
    }
    Shell& shell() { return win->shell(); }
    Game& g() { return *game; }
    template <class T> T* screen(ScreenId id) { return shell().screenAs<T>(id); }
    SideBar* side() { return screen<SideBar>(ScreenId::frmSideBar); }
    // A game set up without the new-game screens, then the shell built as
    // the end of a new game builds it.
    void startGame() {
        screen<SplashScreen>(ScreenId::frmPelloraGames)->loadGame();
        screen<StartScreen>(ScreenId::frmStartForm)->hide();
        startHeadlessGame(g());
        shell().loadShell();
        shell().setLastForm(nullptr);
        shell().changeTo(ScreenId::frmLabelDetails);
        side()->setTurnDelay(0);
    }
    void pressContinue() {
        side()->btnContinueGame()->click();
        for (int i = 0; i < 50 && side()->turnPending(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ScreenId current() { return shell().currentForm() ? shell().currentForm()->id() : ScreenId::None; }

    TempDir dir;
    std::unique_ptr<Game> game;
    std::unique_ptr<MainWindow> win;
    QStringList errors;
};

// A game started headless on the shipped world; a fixture adds the records
// its screens need, before or after `openShell` builds the shell over it.
class ShippedWorldShellTest : public ::testing::Test {
protected:
    explicit ShippedWorldShellTest(const HeadlessStart& start = {}) {
        g = makeHeadlessGame(VM_PROGRAM_DIR, dir.path());
        loadPreferences(*g);
        startHeadlessGame(*g, start);
    }
    ~ShippedWorldShellTest() override {
        w.reset();
        g->store.closeAll();
    }
    void openShell() {
        w = std::make_unique<MainWindow>(*g);
        w->tmrGameTime()->stop();
        shell().errorSink = [this](const QString& t) { errors.push_back(t); };
        w->show();
        shell().loadShell();
    }
    Shell& shell() { return w->shell(); }
    ScreenId current() { return shell().currentForm() ? shell().currentForm()->id() : ScreenId::None; }
    template <class T> T* currentAs() { return qobject_cast<T*>(shell().currentForm()); }

    TempDir dir;
    std::unique_ptr<Game> g;
    std::unique_ptr<MainWindow> w;
    std::vector<QString> errors;
};

}  // namespace vm::ui
