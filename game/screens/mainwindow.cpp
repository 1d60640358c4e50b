#include "game/screens/mainwindow.h"

#include <QCloseEvent>
#include <QTimer>

#include "game/screens/newgameregister.h"
#include "game/screens/register.h"
#include "industry/screens/register.h"
#include "live/screens/mediaregister.h"
#include "live/screens/register.h"
#include "production/screens/register.h"
#include "recordstore/game.h"
#include "talent/screens/register.h"

namespace vm::ui {

namespace {

constexpr QSize kDefaultSize(1024, 768);
constexpr QSize kSmallestSize(900, 680);

}  // namespace

MainWindow::MainWindow(Game& g, QWidget* parent) : QMainWindow(parent), game_(g) {
    setObjectName("mdiParentForm");
    setWindowTitle("Velmora 3");
    area_ = new WorkArea(this);
    setCentralWidget(area_);
    shell_ = std::make_unique<Shell>(g, area_);
    registerGameScreens(*shell_);
    registerNewGameScreens(*shell_);
    registerProductionScreens(*shell_);
    registerLiveScreens(*shell_);
    registerTalentScreens(*shell_);
    registerMediaScreens(*shell_);
    registerIndustryScreens(*shell_);
    resize(kDefaultSize);
    setMinimumSize(kSmallestSize);

    // Play time: one minute at a time for as long as the program runs.
    tmrGameTime_ = new QTimer(this);
    tmrGameTime_->setObjectName("tmrGameTime");
    tmrGameTime_->setInterval(60000);
    connect(tmrGameTime_, &QTimer::timeout, this, [this] { shell_->playTimeTick(); });
    tmrGameTime_->start();
}

MainWindow::~MainWindow() = default;

void MainWindow::start() {
    game_.sortOrder = 1;
    shell_->guard([this] { shell_->reset(); });
}

void MainWindow::fitWithin(const QRect& available) {
    if (available.isEmpty()) return;
    // The frame a window manager puts around a shown window takes its room too.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    setMinimumSize(kSmallestSize.boundedTo(room));
    resize(kDefaultSize.boundedTo(room));
    // In the middle of the room left over, where there is some.
    const QSize spare = room - size();
    move(available.topLeft() + QPoint(spare.width() / 2, spare.height() / 2));
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // The working files of a game in progress are put on disk (this is not a save).
    try {
        game_.store.flushAll();
    } catch (const std::exception&) {
    }
    QMainWindow::closeEvent(e);
}

}  // namespace vm::ui
