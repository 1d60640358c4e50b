/*
 * Builds the warning dialog for a NoticeBox: a warning icon beside a scrolling column of the box's
 * parts, with an OK button that accepts. Each part gives a wrapped text, and a part with a list
 * adds an intro line and a list of names. The column's height is capped by the screen, so a long
 * box scrolls instead of growing. The dialog is returned unshown, for the caller to run.
 */
#include "ui/noticedialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/widgets.h"

namespace vm::ui {

namespace {

constexpr int kTextWidth = 460;
constexpr int kListRows = 8;  // a longer list scrolls

// The list shows at most kListRows rows: 3 names give a list 3 rows tall, while 20 names give 8
// rows and a scroll bar. Every row is sized by row 0's height. The caller only passes non-empty
// lists.
QListWidget* nameList(QWidget* parent, const std::vector<std::string>& lines) {
    auto* list = new QListWidget(parent);
    list->setObjectName("lstNames");
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    for (const std::string& line : lines) list->addItem(qs(line));
    const int rows = std::min<int>(kListRows, static_cast<int>(lines.size()));
    const int rowHeight = list->sizeHintForRow(0);
    list->setFixedHeight(rows * rowHeight + 2 * list->frameWidth());
    list->setFixedWidth(kTextWidth);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

// The fixed width makes word wrap break at kTextWidth, and the text can be selected with the
// mouse.
QLabel* wrapped(const std::string& text, QWidget* parent) {
    QLabel* l = plainLabel(qs(text), parent);
    l->setWordWrap(true);
    l->setFixedWidth(kTextWidth);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

QDialog* noticeDialog(QWidget* parent, const NoticeBox& box) {
    auto* d = new QDialog(parent);
    d->setWindowTitle("Velmora 3");
    d->setObjectName("noticeBox");
    auto* outer = new QVBoxLayout(d);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    auto* icon = new QLabel(d);
    const int iconSize = d->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, d);
    icon->setPixmap(d->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, d).pixmap(iconSize, iconSize));
    row->addWidget(icon, 0, Qt::AlignTop);

    auto* content = new QWidget;
    auto* parts = new QVBoxLayout(content);
    parts->setContentsMargins(0, 0, 0, 0);
    parts->setSpacing(10);
    for (const NoticeBox::Part& p : box.parts) {
        parts->addWidget(wrapped(p.text, content));
        if (p.list.empty()) continue;
        parts->addWidget(wrapped(p.listIntro, content));
        parts->addWidget(nameList(content, p.list));
    }
    parts->addStretch(1);

    // However many parts, the box keeps within the screen: the parts scroll.
    auto* scroll = new QScrollArea(d);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    // room is 80% of the screen's available height less 80 pixels; for example, 1080 available
    // gives 864 - 80 = 784. It is 480 with no screen. The scroll area is as tall as its content,
    // up to max(room, 120).
    const QScreen* screen = parent ? parent->screen() : QApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().height() * 4 / 5 - 80 : 480;
    const QSize wanted = content->sizeHint();
    scroll->setFixedHeight(std::min(wanted.height(), std::max(room, 120)));
    // The minimum width adds a vertical scroll bar's width, so the content is not narrowed when
    // the bar appears.
    scroll->setMinimumWidth(wanted.width() + scroll->verticalScrollBar()->sizeHint().width());
    row->addWidget(scroll, 1);
    outer->addLayout(row);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, d);
    QObject::connect(buttons, &QDialogButtonBox::accepted, d, &QDialog::accept);
    outer->addWidget(buttons);
    return d;
}

}  // namespace vm::ui
