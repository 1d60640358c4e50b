#include "game/screens/startscreens.h"

#include <QApplication>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "game/driver.h"
#include "game/startup.h"
#include "recordstore/errors.h"
#include "recordstore/bandfilter.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/saveload.h"
#include "recordstore/text.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

QPixmap loadPicture(const Game& g, const char* file) {
    QPixmap pm;
    auto path = g.folders.picture("graphics", file);
    if (!path.empty()) pm.load(QString::fromStdString(path.string()));
    return pm;
}

// The screen's ground in the colour of the picture's top-left corner, so the
// room left around a picture scaled to fit continues its background.
QPalette edgePalette(QPalette pal, const QPixmap& picture) {
    pal.setColor(QPalette::Window, picture.toImage().pixelColor(0, 0));
    return pal;
}

// A picture scaled to fit inside `area`, keeping its proportions, and where
// it stands, centred.
QRect fitted(const QSize& picture, const QSize& area) {
    const QSize s = picture.scaled(area, Qt::KeepAspectRatio);
    return QRect(QPoint((area.width() - s.width()) / 2, (area.height() - s.height()) / 2), s);
}

}  // namespace

SplashScreen::SplashScreen(Shell& shell) : Screen(shell, ScreenId::frmPelloraGames, Area::Full) {
    // The logo's own dark ground fills the screen around it.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x10, 0x18, 0x20));
    setPalette(pal);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    picPGLogo_ = new QLabel(this);
    picPGLogo_->setObjectName("picPGLogo");
    picPGLogo_->setAlignment(Qt::AlignCenter);
    picPGLogo_->setTextFormat(Qt::PlainText);
    picPGLogo_->setStyleSheet("color: #e8e2d0; font-size: 28pt; font-weight: bold;");
    picPGLogo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lay->addWidget(picPGLogo_);
    picture_ = loadPicture(game(), "splash.jpg");
    if (picture_.isNull()) picPGLogo_->setText("Pellora Games");
    else setPalette(edgePalette(palette(), picture_));
    tmrLoad_ = new QTimer(this);
    tmrLoad_->setSingleShot(true);
    tmrLoad_->setInterval(3000);
    connect(tmrLoad_, &QTimer::timeout, this, guarded(&SplashScreen::loadGame));
}

void SplashScreen::loadStep() { tmrLoad_->start(); }

void SplashScreen::resizeEvent(QResizeEvent* e) {
    Screen::resizeEvent(e);
    if (!picture_.isNull())
        picPGLogo_->setPixmap(picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void SplashScreen::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) loadGame();
}

void SplashScreen::loadGame() {
    tmrLoad_->stop();
    shell().showStartScreen();
}

StartScreen::StartScreen(Shell& shell) : Screen(shell, ScreenId::frmStartForm, Area::Full) {
    picture_ = loadPicture(game(), "start.jpg");
    if (!picture_.isNull()) setPalette(edgePalette(palette(), picture_));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(40, 40, 40, 56);
    lay->setSpacing(14);
    if (picture_.isNull()) {
        auto* logo = titleLabel("Velmora 3", this);
        logo->setObjectName("picLogo");
        logo->setAlignment(Qt::AlignCenter);
        QFont f = logo->font();
        f.setPointSizeF(f.pointSizeF() * 2);
        logo->setFont(f);
        lay->addSpacing(60);
        lay->addWidget(logo);
    }
    lay->addStretch(1);
    auto add = [&](const char* name, const char* file, const char* caption) {
        auto* b = new PictureButton(this);
        b->setObjectName(name);
        b->setPicture(game().folders, "graphics", file, caption);
        if (!b->hasPicture()) b->setFixedSize(200, 48);
        return b;
    };
    btnStartNewGame_ = add("btnStartNewGame", "startnewgame.jpg", "New Game");
    btnLoad_ = add("btnLoad", "startload.jpg", "Load Game");
    btnQuit_ = add("btnQuit", "startquit.jpg", "Quit");
    connect(btnStartNewGame_, &QPushButton::clicked, this, guarded(&StartScreen::startNewGame));
    connect(btnLoad_, &QPushButton::clicked, this, guarded(&StartScreen::loadGame));
    connect(btnQuit_, &QPushButton::clicked, this, guarded(&StartScreen::quit));
}

void StartScreen::resizeEvent(QResizeEvent* e) {
    Screen::resizeEvent(e);
    // The start picture holds a panel for the three buttons, centred at
    // (350, 390) of its 700 x 570; the picture is scaled to fit the screen,
    // keeping its proportions, so nothing of it is cut off.
    QPointF centre(width() / 2.0, height() * 0.68);
    if (!picture_.isNull()) {
        const QRect r = fitted(picture_.size(), size());
        centre = QPointF(r.x() + 350.0 / 700.0 * r.width(), r.y() + 390.0 / 570.0 * r.height());
    }
    const int gap = 14;
    const int total = btnStartNewGame_->height() + btnLoad_->height() + btnQuit_->height() + 2 * gap;
    int top = static_cast<int>(centre.y()) - total / 2;
    for (auto* b : {btnStartNewGame_, btnLoad_, btnQuit_}) {
        b->move(static_cast<int>(centre.x()) - b->width() / 2, top);
        top += b->height() + gap;
    }
}

void StartScreen::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (picture_.isNull()) {
        QLinearGradient grad(0, 0, 0, height());
        grad.setColorAt(0, QColor("#1d3557"));
        grad.setColorAt(1, QColor("#0b1320"));
        p.fillRect(rect(), grad);
    } else {
        p.fillRect(rect(), palette().color(QPalette::Window));
        const QRect r = fitted(picture_.size(), size());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(r, picture_);
    }
    Screen::paintEvent(e);
}

void StartScreen::loadStep() {
    Game& g = game();
    // Whatever fails at the start is told in words, in one box with what the
    // start found; the game starts all the same.
    shell().showNotices(startUpSteps(g));
}

void StartScreen::startNewGame() {
    // The new-game screen makes the working copy of the world when it loads.
    hide();
    shell().setLastForm(nullptr);
    shell().changeTo(ScreenId::frmStartNewGame);
}

void StartScreen::loadGame() {
    hide();
    shell().setLastForm(this);
    shell().changeTo(ScreenId::frmSaveGame, false, [](Screen* s) { s->criteria = 0; });
}

void StartScreen::quit() {
    // Nothing is saved: no game is open at the start screen.
    if (QWidget* w = window(); w && w != this) w->close();
}

}  // namespace vm::ui
