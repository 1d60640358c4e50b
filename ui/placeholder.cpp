#include "ui/placeholder.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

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
    connect(back_, &QPushButton::clicked, this, [this] { this->shell().showLastWindow(); });
}

}  // namespace vm::ui
