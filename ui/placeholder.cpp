#include "ui/placeholder.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/sidebar.h"
#include "recordstore/game.h"
#include "ui/shell.h"
#include "ui/widgets.h"

namespace vm::ui {

PlaceholderScreen::PlaceholderScreen(Shell& shell, ScreenId id) : Screen(shell, id) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 20, 24, 20);
    lay->addWidget(titleLabel(qs(screenName(id)), this));
    note_ = plainLabel("This screen is not available yet.", this);
    note_->setObjectName("lblNote");
    lay->addSpacing(12);
    lay->addWidget(note_);
    lay->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    back_ = new PictureButton(this);
    back_->setObjectName("cmdBack");
    back_->setPicture(shell.game().folders, "graphics", "back.jpg", "Back");
    row->addWidget(back_);
    lay->addLayout(row);
    connect(back_, &QPushButton::clicked, this, guarded(&PlaceholderScreen::goBack));
}

bool PlaceholderScreen::isDecision() const {
    return id() == ScreenId::frmBandOptionDecision || id() == ScreenId::frmChooseDistributor;
}

void PlaceholderScreen::activate() {
    // A screen not built yet holds no decision: the side bar works from here,
    // whatever the screen before it had asked of it.
    if (auto* side = sideBar(shell()); side && side->isVisible())
        side->enableSidebar(true);
}

void PlaceholderScreen::goBack() {
    // A decision screen finishes on the news inbox; any other goes back to
    // the screen it was opened from.
    if (isDecision()) shell().showNewsInbox();
    else shell().backTo(openedFrom != this ? openedFrom.data() : nullptr);
}

}  // namespace vm::ui
