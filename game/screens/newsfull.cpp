/*
 * Builds the news reader, which shows one news item with up to three reply buttons plus Help and
 * Delete, and the help screen for an item. Each activation of the reader copies newsRecord into
 * record_ and asks the game for a view. The view decides the title, the text, which buttons show,
 * their pictures and enabled states, and whether the side bar is enabled. Replies and deletion go
 * to game functions whose results name the screen the shell goes to next. Help passes the record
 * to the help screen, whose OK button reopens the reader on that same record.
 */
#include "game/screens/newsfull.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/sidebar.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// Puts a label in a resizable scroll area, so long text wraps and scrolls vertically and can be
// selected with the mouse, on a light background.
QScrollArea* scrolled(QLabel* text, QWidget* parent) {
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setContentsMargins(4, 4, 4, 4);
    auto* area = new QScrollArea(parent);
    area->setWidget(text);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::StyledPanel);
    area->setStyleSheet("QScrollArea { background: #fffdf8; } QLabel { background: #fffdf8; }");
    return area;
}

}  // namespace

NewsReader::NewsReader(Shell& shell) : Screen(shell, ScreenId::frmNewsFull) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 16, 20, 16);
    lay->setSpacing(12);
    lblTitle_ = titleLabel({}, this);
    lay->addWidget(lblTitle_);
    lblText_ = plainLabel({}, this);
    lblText_->setObjectName("lblText");
    QFont f = lblText_->font();
    f.setPointSizeF(f.pointSizeF() * 1.1);
    lblText_->setFont(f);
    lay->addWidget(scrolled(lblText_, this), 1);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // The three reply buttons start hidden with the OK picture, and activate sets the real picture
    // and caption for each item.
    const char* names[] = {"cmd1", "cmd2", "cmd3"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new PictureButton(this);
        b->setObjectName(names[i]);
        b->setPicture(game().folders, "graphics", "ok.jpg", "OK");
        b->hide();
        row->addWidget(b);
        cmd_[static_cast<std::size_t>(i)] = b;
        // The lambda captures the button's index, so the buttons call reply with 0, 1 and 2.
        connect(b, &QPushButton::clicked, this, guarded([this, i] { reply(i); }));
    }
    row->addStretch(1);
    cmdHelp_ = new PictureButton(this);
    cmdHelp_->setObjectName("cmdHelp");
    cmdHelp_->setPicture(game().folders, "graphics", "help.jpg", "Help");
    row->addWidget(cmdHelp_);
    cmdDelete_ = new PictureButton(this);
    cmdDelete_->setObjectName("cmdDelete");
    cmdDelete_->setPicture(game().folders, "graphics", "delete.jpg", "Delete");
    row->addWidget(cmdDelete_);
    lay->addLayout(row);
    connect(cmdHelp_, &QPushButton::clicked, this, guarded(&NewsReader::showHelp));
    connect(cmdDelete_, &QPushButton::clicked, this, guarded(&NewsReader::deleteItem));
}

void NewsReader::activate() {
    // Copying newsRecord at activation fixes the record the buttons act on, even if newsRecord
    // changes before a click.
    record_ = newsRecord;
    ReaderView v;
    v = showNewsItem(game(), record_);
    lblTitle_->setText(qs(v.title));
    lblText_->setText(qs(v.text));
    cmdHelp_->setVisible(v.helpVisible);
    for (int i = 0; i < 3; ++i) {
        auto* b = cmd_[static_cast<std::size_t>(i)];
        const ReplyFace face = v.faces[static_cast<std::size_t>(i)];
        // A button shows only when its index is below the view's button count and its face is not
        // None. The enabled flag is applied to hidden buttons too.
        if (i < v.buttonCount && face != ReplyFace::None) {
            b->setPicture(game().folders, "graphics", replyFacePicture(face), replyFaceCaption(face));
            b->show();
        } else {
            b->hide();
        }
        b->setEnabled(v.enabled[static_cast<std::size_t>(i)]);
    }
    cmdDelete_->setEnabled(v.deleteEnabled);
    if (auto* sb = shell().screenAs<SideBar>(ScreenId::frmSideBar)) sb->enableSidebar(v.sidebarEnabled);
}

void NewsReader::follow(const ReplyResult& r) {
    // A non-empty notice is reported first, then the shell goes to the screen the reply chose.
    if (!r.notice.empty()) shell().reportError(qs(r.notice));
    shell().go(r.next);
}

void NewsReader::reply(int button) {
    // Any index other than 0 or 1 takes the third reply.
    if (button == 0) follow(replyPrimary(game(), record_));
    else if (button == 1) follow(replySecondary(game(), record_));
    else follow(replyThird(game(), record_));
}

void NewsReader::deleteItem() {
    shell().go(deleteNewsItem(game(), record_));
}

void NewsReader::showHelp() {
    // The record is copied into the lambda so the help screen receives it when the shell prepares
    // that screen.
    const Long record = record_;
    shell().changeTo(ScreenId::frmHelpForm, false, [record](Screen* s) {
        if (auto* help = qobject_cast<HelpScreen*>(s)) help->newsRecord = record;
    });
}

HelpScreen::HelpScreen(Shell& shell) : Screen(shell, ScreenId::frmHelpForm) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 16, 20, 16);
    lay->setSpacing(12);
    lay->addWidget(titleLabel("Help", this));
    lblText_ = plainLabel({}, this);
    lblText_->setObjectName("lblText");
    lay->addWidget(scrolled(lblText_, this), 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    btnOk_ = new PictureButton(this);
    btnOk_->setObjectName("btnOk");
    btnOk_->setPicture(game().folders, "graphics", "ok.jpg", "OK");
    row->addWidget(btnOk_);
    lay->addLayout(row);
    // OK hands the record back to the reader through the shell, so the reader activates on the
    // same item.
    connect(btnOk_, &QPushButton::clicked, this, guarded([this] { this->shell().showNewsReader(newsRecord); }));
}

void HelpScreen::activate() {
    std::string help;
    try {
        // With no positive record, or when reading the help text fails with a data error, the
        // label is set to empty text.
        if (newsRecord > 0) help = newsHelpText(game(), newsRecord);
    } catch (const DataError&) {
    }
    lblText_->setText(qs(help));
}

}  // namespace vm::ui
