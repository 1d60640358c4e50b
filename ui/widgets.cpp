/*
 * Gives the screens shared builders and widgets: plain-text labels and headings, layouts, figure
 * tables, scroll pages, form panels, a label that emits clicked(), a picture button that falls
 * back to a text caption, and a browse grid. The grid keeps a hidden last column holding each
 * row's record number. setRows replaces every item, rows() reads them back as UTF-8 strings, and
 * sortOn sorts that copy and writes it back, so the order lives only in the items. setBrowseGrid
 * rebuilds the columns only when the captions differ, and then loads the rows.
 */
#include "ui/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollArea>

#include <algorithm>

#include "engine/gridsort.h"
#include "recordstore/folders.h"

namespace vm::ui {

// Passes the size explicitly, so the view need not be null-terminated and nothing past its end is
// read.
QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(parent);
    // Plain text keeps a caption such as a player's name from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    return l;
}

QLabel* titleLabel(const QString& text, QWidget* parent) {
    auto* l = plainLabel(text, parent);
    l->setObjectName("lblTitle");
    QFont f = l->font();
    // The heading is 1.6 times the inherited point size, so a 10 pt font becomes 16 pt.
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet("color: #1d3557;");
    return l;
}

QVBoxLayout* screenLayout(QWidget* screen) {
    auto* lay = new QVBoxLayout(screen);
    lay->setContentsMargins(20, 16, 20, 16);
    lay->setSpacing(10);
    return lay;
}

void showPicture(QLabel* frame, const std::filesystem::path& file) {
    QPixmap pm;
    // An empty path skips loading, so pm stays null and the frame is cleared, the same as for an
    // unreadable file.
    if (!file.empty()) pm.load(QString::fromStdString(file.string()));
    if (pm.isNull()) {
        frame->clear();
        return;
    }
    // The picture is scaled to the frame's contents rect as it is at this moment, keeping its
    // aspect ratio, so calling this before layout sizes the picture to the frame's size at that
    // time.
    frame->setPixmap(pm.scaled(frame->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QTableWidget* figureTable(QWidget* parent, const char* name, const QStringList& rows, const QStringList& cols,
                          int colWidth, int captionWidth) {
    auto* t = new QTableWidget(rows.size(), cols.size(), parent);
    t->setObjectName(name);
    t->setVerticalHeaderLabels(rows);
    t->setHorizontalHeaderLabels(cols);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < cols.size(); ++c) t->setColumnWidth(c, colWidth);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < cols.size(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(r, c, item);
        }
    }
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (captionWidth > 0) t->verticalHeader()->setFixedWidth(captionWidth);
    // Exactly as large as its cells.
    int w = (captionWidth > 0 ? captionWidth : t->verticalHeader()->sizeHint().width()) + 4;
    for (int c = 0; c < cols.size(); ++c) w += colWidth;
    int h = t->horizontalHeader()->sizeHint().height() + 4;
    for (int r = 0; r < rows.size(); ++r) h += t->verticalHeader()->defaultSectionSize();
    t->setFixedSize(w, h);
    return t;
}

QScrollArea* scrollPage(QWidget* page, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    // A resizable widget lets the page take the area's width and scroll only once its own minimum
    // size exceeds the area.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    return area;
}

PictureButton* graphicsButton(QWidget* parent, const Folders& folders, const QString& name, const char* file,
                              const char* caption) {
    auto* b = new PictureButton(parent);
    b->setObjectName(name);
    b->setPicture(folders, "graphics", file, caption);
    return b;
}

QFrame* formPanel(QWidget* parent, int maxWidth) {
    auto* panel = new QFrame(parent);
    panel->setObjectName("panel");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setStyleSheet("QFrame#panel { background: #fffdf8; border: 1px solid #c9bfa9; border-radius: 6px; }");
    // A width of 0 or less leaves the panel's maximum width as it was.
    if (maxWidth > 0) panel->setMaximumWidth(maxWidth);
    return panel;
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::setUnderlined(bool on) {
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

bool ClickLabel::underlined() const { return font().underline(); }

void ClickLabel::click() {
    // A disabled label emits nothing, for mouse clicks and calls to click() alike.
    if (isEnabled()) Q_EMIT clicked();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    // Only a left-button release inside the label counts, so dragging off the label before
    // releasing cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) click();
    QLabel::mouseReleaseEvent(e);
}

void ClickLabel::changeEvent(QEvent* e) {
    // The cursor follows the enabled state, so a disabled label stops looking clickable.
    if (e->type() == QEvent::EnabledChange) setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QLabel::changeEvent(e);
}

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);  // repaint as the mouse comes and goes
}

void PictureButton::paintEvent(QPaintEvent* e) {
    // The base button paints first and the overlays go on top; a text face with no picture gets
    // nothing more.
    QPushButton::paintEvent(e);
    if (!hasPicture_) return;
    QPainter p(this);
    if (!isEnabled()) {
        // A disabled picture gets a dark translucent wash and no press, hover or focus marks.
        p.fillRect(rect(), QColor(20, 20, 20, 110));
        return;
    }
    // A press takes precedence over hover; each is a translucent fill over the whole face.
    if (isDown()) p.fillRect(rect(), QColor(0, 0, 0, 70));
    else if (underMouse()) p.fillRect(rect(), QColor(255, 255, 255, 55));
    if (hasFocus()) {
        QPen pen(QColor(0xf4, 0xa2, 0x61), 3);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The rect is inset by half the 3 px pen width, so the whole focus frame stays inside the
        // widget.
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

// Only children that exist now are watched, so widgets added to form later never clear the
// message. The message is the connection context, so the connections end when the label is
// destroyed. textEdited fires only for user edits, not for setText.
void clearOnEdit(QLabel* message, QWidget* form) {
    for (auto* box : form->findChildren<QLineEdit*>())
        QObject::connect(box, &QLineEdit::textEdited, message, [message] { message->clear(); });
    for (auto* box : form->findChildren<QComboBox*>()) {
        // activated covers the player picking an item; editTextChanged covers typing in an
        // editable combo box.
        QObject::connect(box, &QComboBox::activated, message, [message] { message->clear(); });
        QObject::connect(box, &QComboBox::editTextChanged, message, [message] { message->clear(); });
    }
    for (auto* b : form->findChildren<QAbstractButton*>())
        if (b->isCheckable()) QObject::connect(b, &QAbstractButton::toggled, message, [message] { message->clear(); });
}

bool PictureButton::setPicture(const Folders& folders, std::string_view folder, std::string_view file,
                               const QString& caption) {
    // The name and caption are stored before loading, so pictureName() reports the file asked for
    // even when it is missing.
    pictureName_ = qs(file);
    caption_ = caption;
    setToolTip(caption);
    setAccessibleName(caption);
    QPixmap pm;
    auto path = folders.picture(folder, file);
    if (!path.empty()) pm.load(QString::fromStdString(path.string()));
    hasPicture_ = !pm.isNull();
    if (hasPicture_) {
        // Pictures are only shrunk: one larger than fit_ in either dimension is scaled to fit with
        // its aspect ratio kept, for example 200x100 into 100x100 becomes 100x50. A smaller
        // picture keeps its natural size.
        if (fit_.isValid() && !fit_.isEmpty() && (pm.width() > fit_.width() || pm.height() > fit_.height()))
            pm = pm.scaled(fit_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        setText({});
        setIcon(QIcon(pm));
        setIconSize(pm.size());
        setFlat(true);
        setStyleSheet("QPushButton { border: none; padding: 0px; } QPushButton:focus { outline: none; }");
        // Fixing the size to the picture makes the button exactly its picture, with no border or
        // padding around it.
        setFixedSize(pm.size());
    } else {
        setIcon(QIcon());
        setText(caption);
        setFlat(false);
        setStyleSheet({});
        // These calls clear any fixed size left by an earlier picture, so sizeHint and the new
        // limits start from the caption alone.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        QSize hint = sizeHint();
        if (fit_.isValid() && !fit_.isEmpty())
            setFixedSize(std::max(hint.width(), fit_.width()), std::max(hint.height(), std::min(fit_.height(), 40)));
        else
            setMinimumSize(std::max(hint.width(), 96), std::max(hint.height(), 32));
    }
    return hasPicture_;
}

Grid::Grid(const QStringList& headers, QWidget* parent) : QTableWidget(parent) {
    QStringList all = headers;
    // The extra empty header makes the hidden record column, so idColumn() is always columnCount()
    // - 1.
    all << QString();
    setColumnCount(static_cast<int>(all.size()));
    setHorizontalHeaderLabels(all);
    setColumnHidden(idColumn(), true);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    // The last titled column takes up whatever width the others leave.
    for (int c = visibleColumns() - 1; c >= 0; --c) {
        if (!headers[c].isEmpty()) {
            horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
            break;
        }
    }
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The row height is the font height plus 8 px.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // Scroll bars whose handle stands out from its track.
    const QString bars =
        "QScrollBar:vertical { background: #e4dccb; width: 14px; margin: 0; }"
        "QScrollBar:horizontal { background: #e4dccb; height: 14px; margin: 0; }"
        "QScrollBar::handle { background: #6b7f99; border: 1px solid #4a5d75; border-radius: 4px; }"
        "QScrollBar::handle:vertical { min-height: 24px; }"
        "QScrollBar::handle:horizontal { min-width: 24px; }"
        "QScrollBar::handle:hover { background: #3d6a99; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";
    verticalScrollBar()->setStyleSheet(bars);
    horizontalScrollBar()->setStyleSheet(bars);
    // Clicks on the hidden record column's header are not reported.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c >= 0 && c < visibleColumns()) Q_EMIT headerClicked(c);
    });
    connect(this, &QTableWidget::cellClicked, this, [this](int r, int) {
        if (r >= 0 && r < rowCount()) Q_EMIT rowClicked(r);
    });
}

void Grid::setColumnWidths(const std::vector<int>& px) {
    // Widths beyond the visible columns are ignored, so the record column is never given a width.
    for (std::size_t i = 0; i < px.size() && static_cast<int>(i) < visibleColumns(); ++i)
        setColumnWidth(static_cast<int>(i), px[i]);
}

void Grid::setRows(const std::vector<std::vector<std::string>>& rows) {
    // clearContents deletes the items but keeps the headers and the column setup.
    clearContents();
    setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        // Cells past columnCount are dropped. A short row leaves its later cells empty, the record
        // number included, and recordAt then returns 0 for it.
        for (int c = 0; c < columnCount() && c < static_cast<int>(row.size()); ++c)
            setItem(r, c, new QTableWidgetItem(qs(row[static_cast<std::size_t>(c)])));
    }
}

void Grid::setBrowseGrid(const BrowseGrid& grid) {
    const int visible = static_cast<int>(grid.headers.size());
    QStringList headers;
    for (const auto& h : grid.headers) headers << qs(h);
    // The check compares the column count and each caption. When they match, the widths and hidden
    // columns already set are kept and only the rows are reloaded.
    bool same = visibleColumns() == visible;
    for (int c = 0; same && c < visible; ++c) {
        const QTableWidgetItem* it = horizontalHeaderItem(c);
        same = it && it->text() == headers[c];
    }
    if (!same) {
        setColumnCount(visible + 1);
        QStringList all = headers;
        all << QString();
        setHorizontalHeaderLabels(all);
        int stretch = -1;
        for (int c = visible - 1; c >= 0 && stretch < 0; --c)
            if (!headers[c].isEmpty()) stretch = c;
        for (int c = 0; c <= visible; ++c) {
            // The record column is always hidden, and so is any column whose width is 0 or less.
            // widths is read for every visible column, so it needs at least as many entries as
            // headers.
            const bool hidden = c == visible || grid.widths[static_cast<std::size_t>(c)] <= 0;
            setColumnHidden(c, hidden);
            horizontalHeader()->setSectionResizeMode(c, c == stretch ? QHeaderView::Stretch : QHeaderView::Interactive);
            if (hidden || c == stretch) continue;
            const int caption = fontMetrics().horizontalAdvance(headers[c]) + 24;
            // Twips become pixels by dividing by 15 (15 twips per pixel at 96 dpi), with the
            // caption width plus 24 px as the floor. For example, 1500 twips gives 100 px, but a
            // 120 px caption raises that to 144.
            setColumnWidth(c, std::max(grid.widths[static_cast<std::size_t>(c)] / 15, caption));
        }
    }
    setRows(grid.rows);
}

void Grid::fitColumnsToContents() {
    for (int c = 0; c < visibleColumns(); ++c) {
        if (isColumnHidden(c) || horizontalHeader()->sectionResizeMode(c) == QHeaderView::Stretch) continue;
        // Columns are only widened, to the content hint plus 8 px; a column already wider keeps
        // its width.
        const int wanted = sizeHintForColumn(c) + 8;
        if (wanted > columnWidth(c)) setColumnWidth(c, wanted);
    }
}

std::vector<std::vector<std::string>> Grid::rows() const {
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < columnCount(); ++c) row.push_back(cell(r, c));
        out.push_back(std::move(row));
    }
    return out;
}

std::string Grid::cell(int row, int col) const {
    const QTableWidgetItem* it = item(row, col);
    // A missing item reads as an empty string.
    return it ? it->text().toStdString() : std::string();
}

long Grid::recordAt(int row) const {
    // A row out of range, or a record cell that does not parse, gives 0. std::stol reads leading
    // digits, so "12abc" gives 12.
    if (row < 0 || row >= rowCount()) return 0;
    try {
        return std::stol(cell(row, idColumn()));
    } catch (...) {
        return 0;
    }
}

void Grid::sortOn(int column, bool ascending) {
    auto all = rows();
    auto c = static_cast<std::size_t>(column);
    // stable_sort keeps equal rows in their current order, so sorting on one column after another
    // keeps the earlier order within ties. A row shorter than the column compares as an empty
    // cell.
    std::stable_sort(all.begin(), all.end(), [&](const auto& a, const auto& b) {
        int cmp = compareGridCells(c < a.size() ? a[c] : std::string(), c < b.size() ? b[c] : std::string());
        return ascending ? cmp < 0 : cmp > 0;
    });
    // The sorted copy is written back through setRows, which rebuilds every item.
    setRows(all);
}

}  // namespace vm::ui
