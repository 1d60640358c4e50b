#include "game/screens/confirmscreen.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/formpage.h"
#include "ui/sidebar.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"
#include "ui/widgets.h"

namespace vm::ui {

ConfirmScreen::ConfirmScreen(Shell& shell) : Screen(shell, ScreenId::frmConfirm) {
    // The shared form page: the heading over the light panel with the
    // question and its buttons.
    lblTitle_ = titleLabel("Confirm", this);
    lblTitle_->setObjectName("lblTitle");
    QFrame* body = nullptr;
    QVBoxLayout* inner = formPage(this, lblTitle_, body);
    lblText_ = formText(body, "lblText");
    lblText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A long question (a tour of forty gigs) scrolls within the panel instead
    // of pushing the buttons off the screen; fitText gives the area the
    // height of its text.
    textArea_ = scrollPage(lblText_, body);
    textArea_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    inner->addWidget(textArea_, 100);
    cmdConfirm_ = new PictureButton(body);
    cmdConfirm_->setObjectName("cmdConfirm");
    cmdConfirm_->setPicture(game().folders, "graphics", "confirm.jpg", "Confirm");
    cmdCancel_ = new PictureButton(body);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setPicture(game().folders, "graphics", "cancel.jpg", "Cancel");
    inner->addLayout(formButtons({cmdConfirm_, cmdCancel_}));
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded(&ConfirmScreen::confirm));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&ConfirmScreen::cancel));
    setDefaultButton(cmdConfirm_);
    setCancelButton(cmdCancel_);
}

void ConfirmScreen::fitText() {
    const int width = std::max(100, textArea_->width() - textArea_->verticalScrollBar()->sizeHint().width());
    textArea_->setMaximumHeight(lblText_->heightForWidth(width) + 2 * textArea_->frameWidth() + 2);
}

void ConfirmScreen::resizeEvent(QResizeEvent* e) {
    Screen::resizeEvent(e);
    fitText();
}

void ConfirmScreen::activate() {
    params.criteria = static_cast<Byte>(criteria);
    ConfirmView v;
    try {
        v = confirmView(game(), params);
    } catch (const DataError& e) {
        shell().reportError(QString::fromStdString(e.what()));
        v.title = confirmTitle(params.criteria);
    }
    lblTitle_->setText(qs(v.title));
    lblText_->setText(qs(v.text));
    fitText();
    if (v.okPicture)
        cmdConfirm_->setPicture(game().folders, "graphics", "ok.jpg", "OK");
    else
        cmdConfirm_->setPicture(game().folders, "graphics", "confirm.jpg", "Confirm");
    cmdConfirm_->show();
    cmdCancel_->setVisible(v.cancelVisible);
}

void ConfirmScreen::follow(const ConfirmResult& r) {
    if (r.enableSidebar)
        if (auto* sb = shell().screenAs<SideBar>(ScreenId::frmSideBar)) sb->enableSidebar(true);
    if (!r.notice.empty()) shell().reportError(qs(r.notice));
    if (r.showSaveGame) {
        hide();
        // Back to the save and load screen, in the mode it had.
        shell().changeTo(ScreenId::frmSaveGame);
        return;
    }
    hide();
    if (r.next.screen == ScreenId::frmConfirm) {
        // A second question: the same dialog with the new code.
        criteria = r.next.criteria;
        shell().setCurrentForm(this);
        shell().showForm();
        return;
    }
    shell().go(r.next);
}

void ConfirmScreen::confirm() {
    params.criteria = static_cast<Byte>(criteria);
    follow(confirmAccept(game(), params));
}

void ConfirmScreen::cancel() {
    params.criteria = static_cast<Byte>(criteria);
    follow(confirmCancel(game(), params));
}

}  // namespace vm::ui
