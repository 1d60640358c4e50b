/*
 * Builds the play-time side bar from eight picture buttons, a version label, one pop-up menu per
 * entry of kAllMenus, a confirmation pop-up for ending a staff contract, and a single-shot timer
 * for the daily turn. The menus and the confirmation are parented to the work area, so they can
 * float beside the bar over the content screens, and owned_ deletes them with the bar. Buttons
 * either toggle a menu or change screens through the shell. Menu clicks come back to onItem with
 * the menu id and item index, and onItem hands the choice to game functions and then to Shell::go
 * through openScreen. positionMenus docks each menu beside its button and is called on load, on
 * each show and from the shell's relayout.
 */
#include "ui/sidebar.h"

#include <QTimer>
#include <QVBoxLayout>

#include "ui/loading.h"
#include "game/startup.h"
#include "game/turn.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// This sets the order of creation, positioning and raising; menus are looked up by id.
constexpr MenuId kAllMenus[] = {MenuId::Find,          MenuId::Charts,         MenuId::GameOptions,
                                MenuId::Quit,          MenuId::BandSigned,     MenuId::BandUnsigned,
                                MenuId::BandApproached, MenuId::StaffSigned,   MenuId::StaffUnsigned,
                                MenuId::StaffApproached, MenuId::ArtistSigned, MenuId::Disc};

struct SideButton {
    const char* name;
    const char* file;
    const char* caption;
};
// Positions must match the button accessors in the header (0 Continue to 7 Quit). cmdExtra has no
// picture of its own and starts with the band options picture until setExtraPicture replaces it.
constexpr SideButton kButtons[] = {
    {"btnContinueGame", "sidecontinue.jpg", "Continue"}, {"btnLabelOptions", "sidelabel.jpg", "Label"},
    {"btnNews", "sidenews.jpg", "News"},                 {"btnFind", "sidefind.jpg", "Find"},
    {"btnCharts", "sidecharts.jpg", "Charts"},           {"cmdExtra", "", "Options"},
    {"btnGameOptions", "sideoptions.jpg", "Options"},    {"btnQuit", "sidequit.jpg", "Quit"},
};

}  // namespace

PopupMenu::PopupMenu(MenuId id, QWidget* parent) : QFrame(parent), id_(id) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setObjectName("popupMenu");
    setMinimumWidth(150);
    setStyleSheet(
        "#popupMenu { background: #fdfaf3; border: 1px solid #8a7f6a; }"
        "QLabel { padding: 4px 12px; color: #1d2a3a; }"
        "QLabel:disabled { color: #a09a90; }"
        "QLabel:enabled:hover { background: #e3ecf7; }");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(1, 1, 1, 1);
    lay->setSpacing(0);
    // The index sent by itemClicked is the item's position in menuItems(id), and onItem passes it
    // on to the game's item functions.
    const auto& items = menuItems(id);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* l = new ClickLabel(qs(items[i].caption), this);
        l->setObjectName(qs(items[i].name));
        l->setMinimumHeight(26);
        lay->addWidget(l);
        items_.push_back(l);
        // i is captured by value, so each label reports its own index.
        connect(l, &ClickLabel::clicked, this, [this, i] { Q_EMIT itemClicked(id_, static_cast<int>(i)); });
    }
    // Every menu starts hidden and opens only through showMenu.
    hide();
}

// Linear search; the first item with a matching object name wins.
ClickLabel* PopupMenu::item(const QString& name) const {
    for (auto* l : items_)
        if (l->objectName() == name) return l;
    return nullptr;
}

SideBar::SideBar(Shell& shell) : Screen(shell, ScreenId::frmSideBar, Area::Free) {
    setObjectName("frmSideBar");
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet("#frmSideBar { background: #22313f; } QLabel { color: #c9d3dd; }");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(6, 8, 6, 6);
    lay->setSpacing(6);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* b = new PictureButton(this);
        b->setObjectName(kButtons[i].name);
        // The width leaves room for the 6-pixel side margins: 104 - 12 = 92.
        b->setFitSize(QSize(Shell::kSideBarWidth - 12, 62));
        // An empty file name marks cmdExtra.
        if (*kButtons[i].file)
            b->setPicture(game().folders, "graphics", kButtons[i].file, kButtons[i].caption);
        else
            b->setPicture(game().folders, "graphics", "bandoptions.jpg", kButtons[i].caption);
        QSizePolicy sp = b->sizePolicy();
        // Hidden buttons keep their space, so hiding cmdExtra does not shift the buttons below it,
        // and menus docked by button position stay aligned with them.
        sp.setRetainSizeWhenHidden(true);
        b->setSizePolicy(sp);
        lay->addWidget(b, 0, Qt::AlignHCenter);
        buttons_[i] = b;
    }
    // Hidden until a details screen asks for it through setExtraVisible.
    cmdExtra()->hide();
    lay->addStretch(1);
    lblVersion_ = plainLabel(kVersionCaption, this);
    lblVersion_->setObjectName("lblVersion");
    lblVersion_->setAlignment(Qt::AlignCenter);
    lay->addWidget(lblVersion_);

    tmrLoadGame_ = new QTimer(this);
    // Single shot, so one Continue gives one turn; while the timer runs, turnPending makes
    // Continue do nothing.
    tmrLoadGame_->setSingleShot(true);
    tmrLoadGame_->setInterval(100);
    connect(tmrLoadGame_, &QTimer::timeout, this, guarded(&SideBar::runTurn));

    connect(btnContinueGame(), &QPushButton::clicked, this, guarded(&SideBar::continueGame));
    connect(btnLabelOptions(), &QPushButton::clicked, this, guarded(&SideBar::onLabelCommand));
    connect(btnNews(), &QPushButton::clicked, this, guarded(&SideBar::onNewsCommand));
    connect(btnFind(), &QPushButton::clicked, this, guarded(&SideBar::loadFindOptions));
    connect(btnCharts(), &QPushButton::clicked, this, guarded(&SideBar::loadChartOptions));
    connect(cmdExtra(), &QPushButton::clicked, this, guarded(&SideBar::onExtra));
    connect(btnGameOptions(), &QPushButton::clicked, this, guarded(&SideBar::loadGameOptions));
    connect(btnQuit(), &QPushButton::clicked, this, guarded(&SideBar::loadQuitOptions));

    for (MenuId id : kAllMenus) {
        // As work-area children, the menus can extend right of the bar, where positionMenus puts
        // them at x = kSideBarWidth.
        auto* m = new PopupMenu(id, shell.workArea());
        connect(m, &PopupMenu::itemClicked, this, guarded(&SideBar::onItem));
        menus_.push_back(m);
        // owned_ holds QPointers so the destructor skips menus the work area has already deleted.
        owned_.emplace_back(m);
    }
    // sure_ is not in menus_, so menu(), positionMenus and onItem never see it; its two labels are
    // connected directly below.
    sure_ = new PopupMenu(MenuId::None, shell.workArea());
    owned_.emplace_back(sure_);
    {
        // frmSure: two items of its own.
        auto* lay2 = qobject_cast<QVBoxLayout*>(sure_->layout());
        auto* confirm = new ClickLabel("Confirm", sure_);
        confirm->setObjectName("lblConfirm");
        auto* cancel = new ClickLabel("Cancel", sure_);
        cancel->setObjectName("lblCancel");
        lay2->addWidget(confirm);
        lay2->addWidget(cancel);
        connect(confirm, &ClickLabel::clicked, this, guarded([this] {
            MenuAction a;
            // The contract is ended only while the signed staff menu is open; otherwise Confirm
            // just closes everything.
            if (menu(MenuId::StaffSigned)->isVisible()) a = terminateStaffContract(game());
            sure_->hide();
            closeOtherWindows();
            // A refusal is reported after the pop-ups have closed.
            if (!a.refusal.empty()) this->shell().reportError(qs(a.refusal));
        }));
        connect(cancel, &ClickLabel::clicked, this, guarded([this] {
            sure_->hide();
            closeOtherWindows();
        }));
    }
    // Offering a new contract to the label's own act or staff has no action yet.
    for (MenuId id : {MenuId::BandSigned, MenuId::StaffSigned}) {
        // The lookup may find no item, which the null check covers.
        if (auto* l = menu(id)->item("lblContract")) {
            l->setEnabled(false);
            l->setToolTip("Not available yet.");
        }
    }
}

// data() gives null for a menu already deleted, and deleting null does nothing.
SideBar::~SideBar() {
    // The menus float in the work area beside the bar; they go with it.
    // (When the whole work area goes, they may have gone first.)
    for (auto& m : owned_) delete m.data();
}

void SideBar::loadStep() { positionMenus(); }

PopupMenu* SideBar::menu(MenuId id) const {
    for (auto* m : menus_)
        if (m->id() == id) return m;
    return nullptr;
}

// The band, staff, artist and disc menus all dock beside cmdExtra.
int SideBar::buttonTop(MenuId id) const {
    switch (id) {
    case MenuId::Find: return btnFind()->geometry().top();
    case MenuId::Charts: return btnCharts()->geometry().top();
    case MenuId::GameOptions: return btnGameOptions()->geometry().top();
    case MenuId::Quit: return btnQuit()->geometry().top();
    default: return cmdExtra()->geometry().top();
    }
}

void SideBar::positionMenus() {
    for (auto* m : menus_) {
        m->adjustSize();
        // The button's top is relative to the bar; adding y() turns it into work-area coordinates.
        int top = y() + buttonTop(m->id());
        // Example: in a 600-high area a 200-high menu gets maxTop = 600 - 200 - 30 = 370, so a
        // button top of 450 is pulled up to 370, clear of the status bar.
        const int maxTop = std::max(0, shell().workArea()->height() - m->height() - Shell::kStatusBarHeight);
        m->move(Shell::kSideBarWidth, std::min(top, maxTop));
    }
}

void SideBar::raiseMenus() {
    for (auto* m : menus_)
        if (m->isVisible()) m->raise();
    if (sure_->isVisible()) sure_->raise();
}

void SideBar::enableSidebar(bool enable) {
    for (auto* b : buttons_) b->setEnabled(enable);
}

void SideBar::closeOtherWindows() {
    for (auto* m : menus_)
        if (m->isVisible()) m->hide();
    sure_->hide();
}

void SideBar::showMenu(MenuId id) {
    PopupMenu* m = menu(id);
    m->adjustSize();
    positionMenus();
    m->show();
    m->raise();
}

// Pressing the same button again closes its menu; any other menu is closed before this one opens.
void SideBar::toggle(MenuId id) {
    PopupMenu* m = menu(id);
    if (!m) return;
    if (m->isVisible()) {
        m->hide();
        return;
    }
    closeOtherWindows();
    showMenu(id);
}

void SideBar::loadBandOptions() {
    Game& g = game();
    // Which band menu applies is decided afresh on each press, and the open-or-close test uses
    // that menu.
    MenuId id = bandMenuFor(g);
    PopupMenu* m = menu(id);
    if (m->isVisible()) {
        m->hide();
        return;
    }
    closeOtherWindows();
    if (id == MenuId::BandSigned) {
        SignedBandMenu s = signedBandMenu(g);
        // Every item keeps its place; those the band cannot use now are greyed.
        for (int i = 0; i < m->count(); ++i) {
            m->item(i)->setEnabled(s.itemEnabled(i));
            m->item(i)->setToolTip(qs(s.itemNote(i)));
        }
        // The lookup by name here assumes the item exists.
        m->item("lblAlbumProgress")->setText(qs(s.albumCaption));
    } else if (id == MenuId::BandUnsigned) {
        UnsignedBandMenu s = unsignedBandMenu(g);
        m->item("lblApproach")->setEnabled(s.approachEnabled);
        m->item("lblShortlist")->setText(qs(s.shortlistCaption));
    }
    showMenu(id);
}

void SideBar::loadArtistOptions() {
    PopupMenu* m = menu(MenuId::ArtistSigned);
    if (m->isVisible()) {
        m->hide();
        return;
    }
    // The menu opens only when the game says the artist menu applies.
    if (artistMenuFor(game()) != MenuId::ArtistSigned) return;
    m->item("lblChangeImage")->setEnabled(artistChangeImageEnabled(game()));
    showMenu(MenuId::ArtistSigned);
}

void SideBar::loadStaffOptions() {
    MenuId id = staffMenuFor(game());
    PopupMenu* m = menu(id);
    if (m->isVisible()) {
        m->hide();
        return;
    }
    closeOtherWindows();
    // Only the unsigned staff menu has its approach item enabled or disabled here.
    if (id == MenuId::StaffUnsigned) m->item("lblApproach")->setEnabled(staffApproachEnabled(game()));
    showMenu(id);
}

void SideBar::loadDiscOptions() {
    // When the game forbids the disc menu, the press does nothing, even to close an open menu.
    if (!discMenuAllowed(game())) return;
    toggle(MenuId::Disc);
}

void SideBar::onExtra() {
    Screen* cur = shell().currentForm();
    const std::string title = cur ? cur->title().toStdString() : std::string();
    // Which menu, if any, is decided once, by the record the screen shows.
    switch (contextMenuFor(game(), title)) {
    case MenuId::BandSigned:
    case MenuId::BandUnsigned:
    case MenuId::BandApproached: loadBandOptions(); break;
    case MenuId::StaffSigned:
    case MenuId::StaffUnsigned:
    case MenuId::StaffApproached: loadStaffOptions(); break;
    case MenuId::ArtistSigned: loadArtistOptions(); break;
    case MenuId::Disc: loadDiscOptions(); break;
    // For any other result no menu opens.
    default: break;
    }
}

void SideBar::setExtraVisible(bool on) { cmdExtra()->setVisible(on); }

void SideBar::setExtraPicture(const char* file, const QString& caption) {
    cmdExtra()->setPicture(game().folders, "graphics", file, caption);
}

bool SideBar::extraVisible() const { return cmdExtra()->isVisible(); }

void SideBar::onLabelCommand() {
    closeOtherWindows();
    setExtraVisible(false);
    // The player's label record is read into the game's buffer before the label screen shows it.
    game().store.tryRead(kLabelFile, game().player.labelId, game().buf.label);
    shell().changeTo(ScreenId::frmLabelDetails);
}

void SideBar::onNewsCommand() {
    closeOtherWindows();
    setExtraVisible(false);
    shell().showNewsInbox();
}

void SideBar::openScreen(const NextScreen& n) {
    // Menus are closed before any navigation, so none is left floating over the new screen.
    closeOtherWindows();
    shell().go(n);
}

void SideBar::onItem(MenuId menuId, int index) {
    Game& g = game();
    PopupMenu* m = menu(menuId);
    switch (menuId) {
    case MenuId::Find: openScreen(findMenuItem(g, index)); break;
    case MenuId::Charts: openScreen(chartMenuItem(index)); break;
    case MenuId::GameOptions: openScreen(gameOptionsItem(index)); break;
    // Any item of the Quit menu leads to the start screen; the index is not used.
    case MenuId::Quit:
        closeOtherWindows();
        shell().quitToStart();
        break;
    default: {
        // The band, staff, artist and disc menus: what each item does is in the one table.
        const MenuItemEffect fx = menuItemEffect(menuId, index);
        MenuAction a;
        switch (fx.effect) {
        case MenuEffect::None: break;
        case MenuEffect::Open: openScreen(fx.screen); break;
        case MenuEffect::AlbumItem: openScreen(signedBandAlbumItem(g)); break;
        case MenuEffect::ToggleShortlist:
        case MenuEffect::ScoutReport: {
            // The label's current caption goes in and the game's new caption is written back; the
            // current screen is then told that its record changed.
            auto* l = m->item("lblShortlist");
            std::string caption = l->text().toStdString();
            if (fx.effect == MenuEffect::ScoutReport) a = getScoutReport(g, caption);
            else caption = toggleShortlist(g, caption);
            l->setText(qs(caption));
            if (auto* cur = shell().currentForm()) cur->recordChanged();
            // A scout report closes the menus, while toggling the shortlist leaves the menu open.
            if (fx.effect == MenuEffect::ScoutReport) closeOtherWindows();
            break;
        }
        case MenuEffect::ChangeBandOffer:
        case MenuEffect::WithdrawBandOffer: {
            // From the band's answer day on, the offer stands as it is.
            NextScreen next;
            a = fx.effect == MenuEffect::ChangeBandOffer ? changeBandOffer(g, next) : withdrawBandOffer(g);
            m->hide();
            // If the change leads to a screen, that screen opens; otherwise the current screen
            // refreshes from the record.
            if (next.screen != ScreenId::None) openScreen(next);
            else if (auto* cur = shell().currentForm()) cur->recordChanged();
            break;
        }
        case MenuEffect::AskTerminate:
            sure_->adjustSize();
            // The confirmation opens to the right of the menu, its top at the menu's middle: a
            // 150x100 menu at (104, 200) puts it at (254, 250).
            sure_->move(m->x() + m->width(), m->y() + m->height() / 2);
            sure_->show();
            sure_->raise();
            break;
        case MenuEffect::WithdrawStaffOffer:
            withdrawStaffOffer(g);
            m->hide();
            if (auto* cur = shell().currentForm()) cur->recordChanged();
            break;
        }
        // Reported after the menus have been dealt with, for every effect that set a refusal.
        if (!a.refusal.empty()) shell().reportError(qs(a.refusal));
        break;
    }
    }
}

void SideBar::continueGame() {
    // A pending timer or unread news stops the turn before anything is shown.
    if (turnPending()) return;
    if (!checkUnreadNews(game())) return;
    closeOtherWindows();
    if (auto* loading = shell().screenAs<LoadingScreen>(ScreenId::frmLoading)) loading->showForTurn();
    tmrLoadGame_->start();
}

bool SideBar::turnPending() const { return tmrLoadGame_->isActive(); }

void SideBar::setTurnDelay(int ms) { tmrLoadGame_->setInterval(ms); }

void SideBar::runTurn() {
    tmrLoadGame_->stop();
    // The timer has already fired, so a turn started during advanceDay is not blocked by
    // turnPending.
    advanceDay(game());
    // A turn that leaves the current screen in place (an award ceremony in
    // progress) does not pass through a screen change that would take the
    // loading screen away.
    if (Screen* loading = shell().existing(ScreenId::frmLoading); loading && loading->isVisible()) loading->hide();
}

// Null before a game has built the bar and after quitToStart has closed it.
SideBar* sideBar(Shell& shell) { return qobject_cast<SideBar*>(shell.existing(ScreenId::frmSideBar)); }

void enableSidebar(Shell& shell, bool on) {
    if (SideBar* sb = sideBar(shell)) sb->enableSidebar(on);
}

// Does nothing when no side bar exists.
void hideSidebarExtra(Shell& shell) {
    if (SideBar* sb = sideBar(shell)) sb->setExtraVisible(false);
}

}  // namespace vm::ui
