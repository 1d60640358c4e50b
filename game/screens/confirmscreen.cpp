/*
 * Shows a question from the game with Confirm and Cancel buttons and acts on the answer. activate
 * asks confirmView for the title, text and button setup, then fitText lays the text out, and every
 * resize lays it out again. fitText keeps the text in one column in the usual panel when it fits;
 * otherwise it spreads the paragraph with the most lines over two or three columns across the
 * page, and only what still overflows scrolls. Both buttons copy the screen's criteria into params
 * and ask the game for a ConfirmResult, which follow routes, reopening this same dialog for a
 * chained question.
 */
#include "game/screens/confirmscreen.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <QStringList>

#include <algorithm>

#include "ui/formpage.h"
#include "ui/sidebar.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"
#include "ui/widgets.h"

namespace vm::ui {

namespace {

// Panel width in the one-column layout; the page width caps it.
constexpr int kPanelWidth = 760;
// Horizontal gap between text columns, also taken off the text width before it is shared among the
// columns.
constexpr int kColumnGap = 24;

// The question's paragraphs (blank-line separated) and which one has the most lines.
struct Paragraphs {
    QStringList parts;
    int longest = -1;
};
// Splits on blank lines and picks the paragraph with the most lines. Ties go to the first, and a
// text whose paragraphs are all one line leaves longest at -1. Example: "A\n\nB\nC\nD\n\nE" gives
// three parts of 1, 3 and 1 lines, so longest is 1.
Paragraphs paragraphsOf(const QString& text) {
    Paragraphs p;
    p.parts = text.split("\n\n");
    int most = 1;
    for (int i = 0; i < p.parts.size(); ++i) {
        const int lines = static_cast<int>(p.parts[i].count('\n')) + 1;
        if (lines > most) {
            most = lines;
            p.longest = i;
        }
    }
    return p;
}

}  // namespace

ConfirmScreen::ConfirmScreen(Shell& shell) : Screen(shell, ScreenId::frmConfirm) {
    // The shared form page: the heading over the light panel with the
    // question and its buttons.
    lblTitle_ = titleLabel("Confirm", this);
    lblTitle_->setObjectName("lblTitle");
    inner_ = formPage(this, lblTitle_, body_, kPanelWidth);

    auto* box = new QWidget;
    box->setObjectName("textBox");
    auto* boxLay = new QVBoxLayout(box);
    boxLay->setContentsMargins(0, 0, 0, 0);
    boxLay->setSpacing(0);
    lblText_ = formText(box, "lblText");
    lblText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    boxLay->addWidget(lblText_);
    columnBox_ = new QWidget(box);
    auto* colLay = new QVBoxLayout(columnBox_);
    colLay->setContentsMargins(0, 0, 0, 0);
    // The gap between head, columns and tail is one line of the text font, matching the blank line
    // between paragraphs in the single-label layout.
    colLay->setSpacing(lblText_->fontMetrics().height());
    head_ = formText(columnBox_, "lblTextHead");
    colLay->addWidget(head_);
    auto* row = new QHBoxLayout;
    row->setSpacing(kColumnGap);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        columns_[i] = formText(columnBox_, "lblTextColumn");
        columns_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row->addWidget(columns_[i], 1);
    }
    colLay->addLayout(row);
    tail_ = formText(columnBox_, "lblTextTail");
    colLay->addWidget(tail_);
    // Hidden until fitText needs columns; lblText_ shows the text the rest of the time.
    columnBox_->hide();
    boxLay->addWidget(columnBox_);
    boxLay->addStretch(1);

    textArea_ = scrollPage(box, body_);
    // Only vertical scrolling: the text wraps to the width, and column widths are worked out from
    // the page width.
    textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea_->viewport()->setAutoFillBackground(false);
    box->setAutoFillBackground(false);
    inner_->addWidget(textArea_);
    cmdConfirm_ = new PictureButton(body_);
    cmdConfirm_->setObjectName("cmdConfirm");
    cmdConfirm_->setPicture(game().folders, "graphics", "confirm.jpg", "Confirm");
    cmdCancel_ = new PictureButton(body_);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setPicture(game().folders, "graphics", "cancel.jpg", "Cancel");
    buttonRow_ = formButtons({cmdConfirm_, cmdCancel_});
    inner_->addLayout(buttonRow_);
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded(&ConfirmScreen::confirm));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&ConfirmScreen::cancel));
    setDefaultButton(cmdConfirm_);
    setCancelButton(cmdCancel_);
}

// Takes from the screen height everything stacked above and below the text area: page margins,
// title, layout spacing, the panel frame on both sides, panel margins, panel spacing and the
// taller button, plus 4 px slack. On a small screen this can go negative, and fitText raises it to
// three text lines.
int ConfirmScreen::roomForText() const {
    const QMargins page = layout()->contentsMargins();
    const QMargins panel = inner_->contentsMargins();
    const int buttons = std::max(cmdConfirm_->sizeHint().height(), cmdCancel_->sizeHint().height());
    const int others = page.top() + page.bottom() + lblTitle_->sizeHint().height() + layout()->spacing() +
                       2 * body_->frameWidth() + panel.top() + panel.bottom() + inner_->spacing() + buttons;
    return height() - others - 4;
}

void ConfirmScreen::fitText() {
    const QMargins page = layout()->contentsMargins();
    const QMargins panel = inner_->contentsMargins();
    const int pageWidth = std::max(200, width() - page.left() - page.right());
    const int chrome = 2 * body_->frameWidth() + panel.left() + panel.right();
    const int room = std::max(3 * lblText_->fontMetrics().height(), roomForText());
    const QString text = lblText_->text();

    // One column, in the panel of the usual width.
    int panelWidth = std::min(kPanelWidth, pageWidth);
    int needed = lblText_->heightForWidth(panelWidth - chrome);
    int columns = 1;
    const Paragraphs p = paragraphsOf(text);
    // Columns are tried only when the text overflows and some paragraph has more than one line to
    // split.
    if (needed > room && p.longest >= 0) {
        // The longest paragraph side by side, across the whole page.
        panelWidth = pageWidth;
        const int textWidth = panelWidth - chrome;
        const QStringList lines = p.parts[p.longest].split('\n');
        head_->setText(p.parts.mid(0, p.longest).join("\n\n"));
        tail_->setText(p.parts.mid(p.longest + 1).join("\n\n"));
        head_->setVisible(p.longest > 0);
        tail_->setVisible(p.longest + 1 < p.parts.size());
        const int gap = static_cast<QVBoxLayout*>(columnBox_->layout())->spacing();
        int around = 0;
        // isHidden is used rather than isVisible, since columnBox_ may still be hidden, which
        // would make isVisible false for both labels.
        if (!head_->isHidden()) around += head_->heightForWidth(textWidth) + gap;
        if (!tail_->isHidden()) around += tail_->heightForWidth(textWidth) + gap;
        for (columns = 2; columns <= static_cast<int>(columns_.size()); ++columns) {
            // Lines are shared by ceiling division: 10 lines in 3 columns gives 4 per column,
            // filled 4, 4 and 2. With a 900 px text width each column is (900 - 2 * 24) / 3 = 284
            // px.
            const int perColumn = static_cast<int>((lines.size() + columns - 1) / columns);
            const int columnWidth = (textWidth - (columns - 1) * kColumnGap) / columns;
            int tallest = 0;
            for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
                QLabel* l = columns_[static_cast<std::size_t>(c)];
                // Labels past the current column count are emptied and hidden, so a wider earlier
                // try leaves nothing behind.
                l->setText(c < columns ? lines.mid(c * perColumn, perColumn).join('\n') : QString());
                l->setVisible(c < columns);
                if (c < columns) tallest = std::max(tallest, l->heightForWidth(columnWidth));
            }
            needed = around + tallest;
            if (needed <= room) break;
        }
        // If even three columns overflow, the loop ends with columns at 4; this brings it back to
        // 3, and needed keeps the three-column height.
        columns = std::min(columns, static_cast<int>(columns_.size()));
    }
    lblText_->setVisible(columns == 1);
    columnBox_->setVisible(columns > 1);
    body_->setMaximumWidth(panelWidth);
    // In column mode the panel is pinned to the full page width the columns were measured for.
    body_->setMinimumWidth(columns > 1 ? panelWidth : 0);
    // The area is never taller than room, so any overflow past it scrolls; the 2 px is slack.
    textArea_->setFixedHeight(std::min(needed, room) + 2);
}

void ConfirmScreen::resizeEvent(QResizeEvent* e) {
    Screen::resizeEvent(e);
    // The room available changes with the window, so the layout is recomputed after the base class
    // has handled the resize.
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

// Routes a ConfirmResult. The sidebar enable and the notice come first, then one of three paths:
// the save screen, this dialog again with a new criteria code, or the next screen.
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
    // criteria is copied again because follow may have changed it for a chained question.
    params.criteria = static_cast<Byte>(criteria);
    follow(confirmAccept(game(), params));
}

void ConfirmScreen::cancel() {
    params.criteria = static_cast<Byte>(criteria);
    follow(confirmCancel(game(), params));
}

}  // namespace vm::ui
