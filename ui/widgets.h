// Small widgets every screen uses: plain-text labels, clickable labels,
// picture buttons with a text fallback, and the browse grid.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>

#include <string>
#include <string_view>
#include <vector>

class QScrollArea;

namespace vm {
struct Folders;
struct BrowseGrid;
}

namespace vm::ui {

// UTF-8 text from the core as a QString.
QString qs(std::string_view utf8);

// A label that never interprets its text as markup.
QLabel* plainLabel(const QString& text = {}, QWidget* parent = nullptr);
// A screen's heading.
QLabel* titleLabel(const QString& text = {}, QWidget* parent = nullptr);
// The column layout of a screen's work area, with the screens' margins and
// spacing.
QVBoxLayout* screenLayout(QWidget* screen);
// Shows a picture file scaled into a picture frame; an empty or unreadable
// file leaves the frame empty.
void showPicture(QLabel* frame, const std::filesystem::path& file);
// A table of figures with captions down the side and across the top, exactly
// as large as its cells, read only; every cell holds an empty item.
// `captionWidth` fixes the width of the side captions, so tables shown one
// above the other line up (0: as wide as the captions need).
QTableWidget* figureTable(QWidget* parent, const char* name, const QStringList& rows, const QStringList& cols,
                          int colWidth, int captionWidth = 0);
// A page that scrolls when the work area is smaller than its content.
QScrollArea* scrollPage(QWidget* page, QWidget* parent = nullptr);
// The light bordered panel that holds a form's fields ("panel"), at most
// `maxWidth` wide (0: no limit).
QFrame* formPanel(QWidget* parent, int maxWidth = 0);

// A label that reports clicks (menu items, calendar days). Plain text only.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);
    void setUnderlined(bool on);
    bool underlined() const;
    // Emits clicked() as a mouse click would (used by keyboard handling and tests).
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
};

// A button whose face is a picture from one of the picture folders. When the
// picture is missing or unreadable the button shows a text caption instead,
// so it stays usable.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);
    // Loads folder/file (folder such as "graphics"); caption is the fallback
    // text and the tool tip. Returns whether the picture was found.
    bool setPicture(const Folders& folders, std::string_view folder, std::string_view file, const QString& caption);
    bool hasPicture() const { return hasPicture_; }
    // The file name of the picture last asked for ("ok.jpg").
    QString pictureName() const { return pictureName_; }
    QString caption() const { return caption_; }
    // Scales pictures to fit this size (0x0: natural size).
    void setFitSize(QSize s) { fit_ = s; }

protected:
    // A picture face shows where the keyboard focus is (a frame), the mouse
    // over it (lighter) and a press (darker); a text face has the style's own.
    void paintEvent(QPaintEvent* e) override;

private:
    bool hasPicture_ = false;
    QString pictureName_;
    QString caption_;
    QSize fit_;
};

// A picture button named `name` showing graphics/`file`, with `caption` as
// its text fallback and tool tip.
PictureButton* graphicsButton(QWidget* parent, const Folders& folders, const QString& name, const char* file,
                              const char* caption);

// Clears `message` as soon as the player edits any box or choice under
// `form`: a message about what was typed no longer applies once it changes.
void clearOnEdit(QLabel* message, QWidget* form);

// A browse grid: rows of text cells with a hidden last column holding each
// row's record number. Header clicks and row clicks are reported; the grid
// never sorts itself (the game's shared sort pair decides the order).
class Grid : public QTableWidget {
    Q_OBJECT
public:
    // headers: the visible columns; a hidden record-number column is added.
    Grid(const QStringList& headers, QWidget* parent = nullptr);
    int visibleColumns() const { return columnCount() - 1; }
    int idColumn() const { return columnCount() - 1; }
    void setColumnWidths(const std::vector<int>& px);
    // Replaces every row: each row holds the visible cells then the record number.
    void setRows(const std::vector<std::vector<std::string>>& rows);
    // Shows a grid filled by the core: its captions, its widths (twips; a
    // width of 0 hides the column, and no column is narrower than its
    // caption) and its rows. The last titled column takes the spare width.
    void setBrowseGrid(const BrowseGrid& grid);
    // Widens each visible column but the one taking the spare width to its
    // longest text, so that no name is cut short; never narrows a column.
    void fitColumnsToContents();
    std::vector<std::vector<std::string>> rows() const;
    std::string cell(int row, int col) const;
    long recordAt(int row) const;
    // Sorts on a column (the hidden record column included) with the game's
    // generic compare: numbers as numbers, other text as text.
    void sortOn(int column, bool ascending);

Q_SIGNALS:
    void headerClicked(int column);
    void rowClicked(int row);
};

}  // namespace vm::ui
