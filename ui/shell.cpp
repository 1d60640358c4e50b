/*
 * Keeps one instance per screen id in a fixed array indexed by the id. Each instance is built on
 * first use from a registered factory, or as a placeholder, and is parented hidden to the work
 * area. Navigation goes through changeTo, go, backTo and showLastWindow, which move the current
 * and remembered pointers and then call showForm to place, activate, show and raise the current
 * screen above the others, keeping the side bar and its open menus on top. The work area's resized
 * signal drives relayout. The shell registers itself in the game when built and unregisters when
 * destroyed if the game still points at it.
 */
#include "ui/shell.h"

#include <QMessageBox>
#include <QResizeEvent>

#include <algorithm>
#include <memory>

#include "game/noticebox.h"
#include "ui/loading.h"
#include "ui/noticedialog.h"
#include "ui/sidebar.h"
#include "ui/statusbar.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/placeholder.h"
#include "ui/screen.h"

namespace vm::ui {

WorkArea::WorkArea(QWidget* parent) : QWidget(parent) {
    setObjectName("workArea");
    setAutoFillBackground(true);
}

void WorkArea::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The shell connects this to relayout; Qt has already updated the widget's size by the time
    // resizeEvent runs.
    Q_EMIT resized();
}

Shell::Shell(Game& g, WorkArea* area) : game_(g), area_(area) {
    connect(area_, &WorkArea::resized, this, &Shell::relayout);
    // The destructor clears this only when no other shell has taken the slot since.
    game_.shell = this;
}

Shell::~Shell() {
    if (game_.shell == this) game_.shell = nullptr;
}

// A later registration for the same id replaces the factory, but a screen already built is kept
// until closeScreen.
void Shell::registerScreen(ScreenId id, Factory f) { factories_[id] = std::move(f); }

Screen* Shell::existing(ScreenId id) const {
    auto i = static_cast<std::size_t>(id);
    // QPointer reads null once its widget is deleted, so a closed screen counts as absent here.
    return i < screens_.size() ? screens_[i].data() : nullptr;
}

Screen* Shell::screen(ScreenId id) {
    auto i = static_cast<std::size_t>(id);
    // Index 0 and ids at or beyond the array size give nullptr, and nothing is created for them.
    if (i == 0 || i >= screens_.size()) return nullptr;
    if (!screens_[i]) {
        auto f = factories_.find(id);
        Screen* s = f != factories_.end() ? f->second(*this) : new PlaceholderScreen(*this, id);
        // As a child of the work area, the screen is deleted with it, and its geometry is in
        // work-area coordinates.
        s->setParent(area_);
        s->hide();
        screens_[i] = s;
    }
    return screens_[i];
}

void Shell::closeScreen(ScreenId id) {
    auto i = static_cast<std::size_t>(id);
    if (i >= screens_.size() || !screens_[i]) return;
    Screen* s = screens_[i];
    s->hide();
    // Both pointers are cleared so showForm and showLastWindow cannot pick the closing screen;
    // deleteLater waits for the event loop, so a screen can close itself from one of its own
    // slots.
    if (current_ == s) current_ = nullptr;
    if (last_ == s) last_ = nullptr;
    screens_[i] = nullptr;
    s->deleteLater();
}

QRect Shell::areaRect(int area) const {
    const int w = area_->width(), h = area_->height();
    // Full covers the whole work area even while the bars are up.
    if (static_cast<Screen::Area>(area) == Screen::Area::Full) return {0, 0, w, h};
    // Content screens sit right of the side bar and above the status bar;
    // without a game (no side bar yet) they use the whole area.
    const Screen* side = existing(ScreenId::frmSideBar);
    const Screen* status = existing(ScreenId::frmStatusBar);
    const int left = side && !side->isHidden() ? kSideBarWidth : 0;
    const int bottom = status && !status->isHidden() ? kStatusBarHeight : 0;
    // Example: in an 800x600 area with both bars visible this gives x 104, y 0, 696 wide and 570
    // high; with neither bar it gives the whole 800x600.
    return {left, 0, std::max(0, w - left), std::max(0, h - bottom)};
}

void Shell::place(Screen* s) {
    if (!s) return;
    // Free screens, such as the side bar, set their own geometry.
    if (s->area() == Screen::Area::Free) return;
    s->setGeometry(areaRect(static_cast<int>(s->area())));
}

void Shell::relayout() {
    for (auto& p : screens_) {
        if (!p) continue;
        if (p->id() == ScreenId::frmSideBar) {
            // The two bars are sized here by hand rather than through place: the side bar spans
            // the height above the status bar, clamped at zero in a very short area.
            p->setGeometry(0, 0, kSideBarWidth, std::max(0, area_->height() - kStatusBarHeight));
        } else if (p->id() == ScreenId::frmStatusBar) {
            // In a 600-high area the status bar's top is at 570.
            p->setGeometry(0, area_->height() - kStatusBarHeight, area_->width(), kStatusBarHeight);
        } else {
            place(p);
        }
    }
    // The menus are children of the work area, not of the bar, so they are docked again after the
    // bar moves.
    if (auto* sb = qobject_cast<SideBar*>(existing(ScreenId::frmSideBar))) sb->positionMenus();
}

void Shell::showForm() {
    // screen() builds the loading screen if it does not exist yet, only to hide it.
    if (auto* loading = screen(ScreenId::frmLoading)) loading->hide();
    Screen* s = current_;
    if (!s) return;
    place(s);
    // Activation can itself change screens, which is why current_ is compared again afterwards.
    s->placeAndActivate();
    if (current_ != s) return;  // the screen moved on by itself
    s->show();
    s->raise();
    // Content screens may overlap the bar's area, so the bar and its open menus are raised after
    // the screen.
    if (auto* sb = existing(ScreenId::frmSideBar); sb && sb->isVisible()) {
        sb->raise();
        if (auto* side = qobject_cast<SideBar*>(sb)) side->raiseMenus();
    }
    // Emitted only when the screen that was activated is still current.
    Q_EMIT currentChanged(s->id());
}

void Shell::showLastWindow() {
    if (current_) current_->hide();
    // last_ is left unchanged, so repeated back steps return to the same screen.
    current_ = last_ ? last_.data() : screen(ScreenId::frmNews);
    showForm();
}

Screen* Shell::changeTo(ScreenId id, bool rememberLast, const std::function<void(Screen*)>& setFields) {
    Screen* next = screen(id);
    if (!next) return nullptr;
    // With rememberLast, last_ becomes the screen being left, which is null when nothing was
    // shown.
    if (rememberLast) last_ = current_;
    if (current_ && current_ != next) {
        current_->hide();
        // When the same screen is opened again, openedFrom keeps its earlier value.
        next->openedFrom = current_;
    }
    current_ = next;
    // Fields are set before showForm, so the screen's activation already sees them.
    if (setFields) setFields(next);
    showForm();
    return next;
}

void Shell::backTo(Screen* s) {
    if (!s) {
        showLastWindow();
        return;
    }
    // Unlike changeTo, this leaves last_ and the screen's openedFrom untouched.
    if (current_ && current_ != s) current_->hide();
    current_ = s;
    showForm();
}

void Shell::go(const NextScreen& n) {
    if (n.hideExtra) hideSidebarExtra(*this);
    if (n.goBack) {
        showLastWindow();
        return;
    }
    if (n.reshow) {
        // The current screen is hidden and shown again, which reruns its activation with the
        // fields it already holds.
        if (current_) current_->hide();
        showForm();
        return;
    }
    if (n.screen == ScreenId::None) return;
    // n is captured by reference, which holds because the lambda runs inside changeTo, before go
    // returns.
    changeTo(n.screen, n.rememberLast, [&](Screen* s) {
        if (n.setCriteria) s->criteria = n.criteria;
        if (n.parent != ScreenId::None) s->frmParent = n.parent;
        if (!n.subject.empty()) s->subject = n.subject;
    });
    // endsFlow makes the newly shown screen the target of back steps, overriding whatever
    // rememberLast stored.
    if (n.endsFlow) last_ = current_;
}

void Shell::reset() {
    // The splash never becomes current_, so navigation does not hide it; showStartScreen does.
    Screen* splash = screen(ScreenId::frmPelloraGames);
    splash->setGeometry(areaRect(static_cast<int>(Screen::Area::Full)));
    splash->placeAndActivate();
    splash->show();
    splash->raise();
}

void Shell::showStartScreen() {
    Screen* start = screen(ScreenId::frmStartForm);
    start->setGeometry(areaRect(static_cast<int>(Screen::Area::Full)));
    start->placeAndActivate();
    start->show();
    start->raise();
    // existing() is used so that no splash is built just to be hidden.
    if (Screen* splash = existing(ScreenId::frmPelloraGames)) splash->hide();
}

void Shell::loadSidebar() {
    auto* side = qobject_cast<SideBar*>(screen(ScreenId::frmSideBar));
    side->lblVersion()->setText(kVersionCaption);
    // The same geometry that relayout gives the bar later.
    side->setGeometry(0, 0, kSideBarWidth, std::max(0, area_->height() - kStatusBarHeight));
    side->placeAndActivate();
    side->show();
    side->raise();
    side->enableSidebar(true);
    side->positionMenus();
}

void Shell::loadStatusBar() {
    auto* bar = qobject_cast<StatusBar*>(screen(ScreenId::frmStatusBar));
    bar->placeAndActivate();
    bar->initialise();
}

void Shell::loadLoadingScreen() {
    auto* loading = qobject_cast<LoadingScreen*>(screen(ScreenId::frmLoading));
    loading->placeForPlay();
}

void Shell::loadShell() {
    loadSidebar();
    loadStatusBar();
    loadLoadingScreen();
    // Runs after the three frame parts are up, using the shell's play-time counter.
    postPendingHourlyNews(game_, playTime_);
}

bool Shell::gameRunning() const {
    const Screen* side = existing(ScreenId::frmSideBar);
    // quitToStart closes the side bar, so this turns false when a game is given up.
    return side && !side->isHidden();
}

void Shell::quitToStart() {
    // The menus are hidden while the bar still exists to reach them.
    if (auto* side = qobject_cast<SideBar*>(existing(ScreenId::frmSideBar))) side->closeOtherWindows();
    closeScreen(ScreenId::frmSideBar);
    closeScreen(ScreenId::frmStatusBar);
    if (current_) current_->hide();
    current_ = nullptr;
    last_ = nullptr;
    if (Screen* loading = existing(ScreenId::frmLoading)) loading->hide();
    // A failed discard is reported, but the return to the start screen goes on.
    try {
        discardWorkingGame(game_);
    } catch (const std::exception& e) {
        reportError(QString::fromStdString(e.what()));
    }
    // Every other screen starts afresh in the next game.
    for (std::size_t i = 1; i < screens_.size(); ++i) {
        auto id = static_cast<ScreenId>(i);
        if (id == ScreenId::frmPelloraGames || id == ScreenId::frmStartForm || id == ScreenId::frmLoading) continue;
        closeScreen(id);
    }
    showStartScreen();
}

void Shell::playTimeTick() {
    std::vector<std::string> failed;
    try {
        playTimeMinute(game_, playTime_);
        playTimeFailing_ = false;
    } catch (const std::exception& e) {
        // Example: ticks that fail, fail, succeed, fail show a message on the first and fourth
        // tick only.
        if (!playTimeFailing_) failed.push_back(e.what());
        playTimeFailing_ = true;
    }
    // Called on every tick, so notices the game gathered during the minute are shown even when
    // nothing failed.
    showNotices(failed);
}

void Shell::showNotices(const std::vector<std::string>& messages) {
    // The action's own messages come first, then the game's notices; the game's list is emptied
    // even when no box is shown.
    std::vector<std::string> told = messages;
    told.insert(told.end(), game_.notices.begin(), game_.notices.end());
    game_.notices.clear();
    const NoticeBox box = noticeBox(told);
    if (box.empty()) return;
    const bool lists = std::any_of(box.parts.begin(), box.parts.end(), [](const NoticeBox::Part& p) { return !p.list.empty(); });
    // A test sink, or a box without file lists, gets plain text through reportError; the dialog is
    // used only for listed files.
    if (errorSink || !lists) {
        reportError(QString::fromStdString(box.plainText()));
        return;
    }
    // The unique_ptr deletes the dialog once its modal loop returns.
    std::unique_ptr<QDialog> d(noticeDialog(area_->window(), box));
    d->exec();
}

void Shell::guard(const std::function<void()>& action) {
    try {
        // The DataError handler comes first, so such an error is shown with its own text alone.
        action();
    } catch (const DataError& e) {
        recover(QString::fromStdString(e.what()));  // already in words, naming the file
    } catch (const std::exception& e) {
        recover(QString::fromStdString(withCause("The game could not finish that", e.what()) + ". Nothing more was done."));
    } catch (...) {
        // Exceptions outside std::exception get a message with no cause.
        recover("The game could not finish that. Nothing more was done.");
    }
}

void Shell::recover(const QString& text) {
    // The loading screen is hidden only while a game's side bar is up.
    if (Screen* loading = existing(ScreenId::frmLoading); loading && gameRunning()) loading->hide();
    reportError(text);
    Screen* s = current_;
    // recovering_ blocks re-entry: if activating the screen leads back here, the nested call only
    // reports its message.
    if (!s || recovering_) return;
    recovering_ = true;
    try {
        place(s);
        s->placeAndActivate();
    } catch (...) {
        // Told once already; the screen shows what it has.
    }
    recovering_ = false;
    // If activation moved on to another screen, that screen is left as it is.
    if (current_ != s) return;
    s->show();
    s->raise();
    if (auto* side = qobject_cast<SideBar*>(existing(ScreenId::frmSideBar)); side && side->isVisible()) {
        side->raise();
        side->raiseMenus();
    }
}

void Shell::reportError(const QString& text) {
    if (errorSink) {
        errorSink(text);
        return;
    }
    QMessageBox::warning(area_->window(), "Velmora 3", text);
}

void Shell::refreshStatusBar() {
    if (auto* bar = qobject_cast<StatusBar*>(existing(ScreenId::frmStatusBar))) bar->display();
}

std::string Shell::currentScreenTitle() const { return current_ ? current_->title().toStdString() : std::string(); }

void Shell::showNewsInbox() {
    // showTop runs once the inbox is current and shown.
    changeTo(ScreenId::frmNews);
    if (Screen* news = existing(ScreenId::frmNews)) news->showTop();
}

void Shell::showCeremonyScreen() { changeTo(ScreenId::frmAwardCeremony); }

void Shell::showNewsReader(Long record) {
    // The reader returns to the inbox, never into a flow left behind it.
    last_ = screen(ScreenId::frmNews);
    // rememberLast is false, so the last_ set above is kept; the record is opened before showForm
    // runs.
    changeTo(ScreenId::frmNewsFull, false, [record](Screen* s) { s->openRecord(record); });
}

}  // namespace vm::ui
