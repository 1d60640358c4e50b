// Velmora 3: finds the program's and the user's folders and opens the main window.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>

#include <filesystem>
#include <system_error>

#include "recordstore/game.h"
#include "game/screens/mainwindow.h"

// Sets up the application's look, makes sure the user folder exists, then builds the game and its
// window; it returns 1 without showing a window if that folder cannot be made.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora 3");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // Only the four roles set below are changed; every other role keeps the value of the current
    // application palette.
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Window, QColor("#f4f1ea"));
    pal.setColor(QPalette::Base, QColor("#fffdf8"));
    pal.setColor(QPalette::AlternateBase, QColor("#f2ede3"));
    pal.setColor(QPalette::Highlight, QColor("#3d6a99"));
    QApplication::setPalette(pal);

    vm::Folders folders;
    folders.program = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
    folders.user = vm::Folders::defaultUserFolder();
    // The error_code overload reports a failure through ec instead of throwing, so it can be shown
    // in a message box; a folder that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(folders.user, ec);
    if (ec) {
        QMessageBox::critical(nullptr, "Velmora 3",
                              QString("The game cannot create its data folder %1: %2")
                                  .arg(QString::fromStdString(folders.user.string()), QString::fromStdString(ec.message())));
        return 1;
    }

    // The game is made only once the user folder is known to exist.
    vm::Game game(folders);
    vm::ui::MainWindow window(game);
    window.show();
    // A window with no screen keeps its size; otherwise it is fitted to the screen's free area
    // before start is called.
    if (const QScreen* screen = window.screen()) window.fitWithin(screen->availableGeometry());
    window.start();
    return app.exec();
}
