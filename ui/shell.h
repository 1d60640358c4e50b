// The screen manager of the main window: one instance of every screen,
// created on first use; the current and the remembered screen; placement of
// screens in the work area right of the side bar and above the status bar.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/screenid.h"
#include "game/startup.h"
#include "engine/shellhooks.h"
#include "ui/screen.h"

namespace vm {
struct Game;
}

namespace vm::ui {

class Screen;

// The work area: the central widget of the main window. Its children are the
// screens, the side bar, the status bar and the pop-up menus.
class WorkArea : public QWidget {
    Q_OBJECT
public:
    explicit WorkArea(QWidget* parent = nullptr);
Q_SIGNALS:
    void resized();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

class Shell : public QObject, public ShellHooks {
    Q_OBJECT
public:
    using Factory = std::function<Screen*(Shell&)>;

    // Sizes in pixels of the side bar's width and the status bar's height.
    static constexpr int kSideBarWidth = 104;
    static constexpr int kStatusBarHeight = 30;

    Shell(Game& g, WorkArea* area);
    ~Shell() override;

    Game& game() const { return game_; }
    WorkArea* workArea() const { return area_; }

    // Screens other code provides. A screen with no factory is shown as a
    // placeholder naming it.
    void registerScreen(ScreenId id, Factory f);
    // The one instance of a screen, created on first use.
    Screen* screen(ScreenId id);
    template <class T> T* screenAs(ScreenId id) { return qobject_cast<T*>(screen(id)); }
    // The instance if it exists, without creating it.
    Screen* existing(ScreenId id) const;
    // Closes a screen: the next use creates it afresh (its load step runs again).
    void closeScreen(ScreenId id);

    Screen* currentForm() const { return current_; }
    Screen* lastForm() const { return last_; }
    void setCurrentForm(Screen* s) { current_ = s; }
    void setLastForm(Screen* s) { last_ = s; }

    // Hides the loading screen, places the current screen and shows it.
    void showForm();
    // Hides the current screen and shows the remembered one (the news inbox
    // when none was remembered). The remembered screen is kept.
    void showLastWindow();
    // The usual change of screen: remember the current one when asked, hide
    // it, make `id` current, let `setFields` set its public fields, show it.
    Screen* changeTo(ScreenId id, bool rememberLast = false, const std::function<void(Screen*)>& setFields = {});
    // Follows a decision of the core.
    void go(const NextScreen& n);
    // Goes back to a screen shown before: it becomes current again without
    // taking the screen left as its own way back.
    void backTo(Screen* s);

    // ---- the frame of a game ----
    // Shows the maker's splash screen over the work area (program start).
    void reset();
    // The side bar, the status bar and the loading screen, always in this order.
    void loadSidebar();
    void loadStatusBar();
    void loadLoadingScreen();
    void loadShell();
    // The start screen over the whole work area (after the splash, and the
    // way back from a game that is given up).
    void showStartScreen();
    // "Quit (Don't Save)": the game is thrown away and the start screen shows.
    void quitToStart();
    // True while a game's side bar is up.
    bool gameRunning() const;
    // One minute of play time (the main window's timer). A failure (a damaged
    // preferences file) is reported once, not every minute, until a tick
    // succeeds again.
    void playTimeTick();
    PlayTime& playTime() { return playTime_; }

    // Places every visible shell part again (after a resize).
    void relayout();
    // Geometry of a screen of the given area in the current work area.
    QRect areaRect(int area) const;

    // Shows a message for a failure (a damaged file, a full disk).
    void reportError(const QString& text);
    // Runs one action of the player (a click, a choice, a timer's tick): the
    // one place where whatever the game throws is caught. The player is told
    // in words, the loading screen goes, and the current screen is shown
    // again from the records as they stand, so no screen is left half built
    // and the side bar is as that screen wants it.
    void guard(const std::function<void()>& action);
    // Tells the player, in one box, what an action has to say: its own
    // `messages` (why it failed) and what the game found for the player on
    // the way (Game::notices), which it clears; notices saying the same of
    // many files are told once with the files listed (noticeBox). Nothing to
    // tell shows no box.
    void showNotices(const std::vector<std::string>& messages = {});
    // Error messages go to this function instead of a box (tests).
    std::function<void(const QString&)> errorSink;

    // ShellHooks
    void refreshStatusBar() override;
    std::string currentScreenTitle() const override;
    void showNewsInbox() override;
    void showCeremonyScreen() override;
    void showNewsReader(Long record) override;

Q_SIGNALS:
    void currentChanged(vm::ScreenId id);

private:
    void place(Screen* s);
    void recover(const QString& text);

    Game& game_;
    WorkArea* area_;
    std::map<ScreenId, Factory> factories_;
    std::array<QPointer<Screen>, static_cast<std::size_t>(ScreenId::Count)> screens_{};
    QPointer<Screen> current_;
    QPointer<Screen> last_;
    PlayTime playTime_;
    bool playTimeFailing_ = false;
    bool recovering_ = false;
};

}  // namespace vm::ui
