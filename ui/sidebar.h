// The side bar: the column of commands on the left during play, and the
// pop-up option menus it docks beside its buttons.
#pragma once

#include <QFrame>
#include <QPointer>

#include <array>
#include <vector>

#include "game/menus.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QTimer;

namespace vm::ui {

// A borderless pop-up menu: a column of text items.
class PopupMenu : public QFrame {
    Q_OBJECT
public:
    PopupMenu(MenuId id, QWidget* parent);
    MenuId id() const { return id_; }
    int count() const { return static_cast<int>(items_.size()); }
    ClickLabel* item(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    // The item by control name ("lblShortlist"); nullptr when there is none.
    ClickLabel* item(const QString& name) const;

Q_SIGNALS:
    void itemClicked(vm::MenuId menu, int index);

private:
    MenuId id_;
    std::vector<ClickLabel*> items_;
};

class SideBar : public Screen {
    Q_OBJECT
public:
    explicit SideBar(Shell& shell);
    ~SideBar() override;

    // Enables or disables every command.
    void enableSidebar(bool enable);
    // Hides every open option menu and the staff contract confirmation.
    void closeOtherWindows();
    void loadFindOptions() { toggle(MenuId::Find); }
    void loadChartOptions() { toggle(MenuId::Charts); }
    void loadGameOptions() { toggle(MenuId::GameOptions); }
    void loadQuitOptions() { toggle(MenuId::Quit); }
    void loadBandOptions();
    void loadArtistOptions();
    void loadStaffOptions();
    void loadDiscOptions();
    // Docks every menu beside its button, hidden.
    void positionMenus();
    void raiseMenus();

    // The context button: details screens show it with their options picture.
    void setExtraVisible(bool on);
    void setExtraPicture(const char* file, const QString& caption);
    bool extraVisible() const;

    PopupMenu* menu(MenuId id) const;
    // frmSure, the confirmation of ending a staff contract.
    PopupMenu* sure() const { return sure_; }
    PictureButton* button(int i) const { return buttons_.at(static_cast<std::size_t>(i)); }
    PictureButton* btnContinueGame() const { return button(0); }
    PictureButton* btnLabelOptions() const { return button(1); }
    PictureButton* btnNews() const { return button(2); }
    PictureButton* btnFind() const { return button(3); }
    PictureButton* btnCharts() const { return button(4); }
    PictureButton* cmdExtra() const { return button(5); }
    PictureButton* btnGameOptions() const { return button(6); }
    PictureButton* btnQuit() const { return button(7); }
    QLabel* lblVersion() const { return lblVersion_; }

    // Continue: the gate on unanswered news, then the loading screen and, a
    // moment later, one daily turn.
    void continueGame();
    // The tick of the day-advance timer.
    void runTurn();
    // True while a turn waits for its timer.
    bool turnPending() const;
    // The day-advance delay (100 ms; tests may shorten it).
    void setTurnDelay(int ms);

protected:
    void loadStep() override;

private:
    void toggle(MenuId id);
    void showMenu(MenuId id);
    void onItem(MenuId menu, int index);
    void onLabelCommand();
    void onNewsCommand();
    void onExtra();
    void openScreen(const NextScreen& n);
    int buttonTop(MenuId id) const;

    std::array<PictureButton*, 8> buttons_{};
    std::vector<PopupMenu*> menus_;
    std::vector<QPointer<PopupMenu>> owned_;
    PopupMenu* sure_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QTimer* tmrLoadGame_ = nullptr;
};

// The shell's side bar, once it has been made (none before a game starts).
SideBar* sideBar(Shell& shell);
// Switches the side bar's commands on or off (a pending choice keeps the
// player on its screens).
void enableSidebar(Shell& shell, bool on);
// Hides the side bar's options button: a screen working on the record whose
// details were shown has no menu of its own.
void hideSidebarExtra(Shell& shell);

}  // namespace vm::ui
