// Building blocks the talent screens share: caption and value pairs in
// columns, bold headings, picture buttons, and pages that scroll when the
// work area is small.
#pragma once

#include <QGridLayout>
#include <QString>

#include "ui/widgets.h"

namespace vm {
struct Game;
}

namespace vm::ui {

// Caption and value labels in pairs of columns of a grid layout.
class Pairs {
public:
    explicit Pairs(QWidget* page);
    QGridLayout* layout() const { return grid_; }
    // Adds "caption value" at (row, pair): the caption right-aligned, the
    // value a plain-text label named valueName. Returns the value label.
    QLabel* add(int row, int pair, const char* caption, const QString& valueName);

private:
    QWidget* page_;
    QGridLayout* grid_;
};

// A bold label.
QLabel* heading(const char* text, QWidget* parent, const char* name = nullptr);
// A picture button from the graphics folder.
PictureButton* graphicButton(QWidget* parent, const Game& g, const char* name, const char* file, const char* caption);
// A page for a tab: `content` receives the widget to lay out; the returned
// page scrolls it when the screen is small.
QWidget* scrollingPage(QWidget*& content);

}  // namespace vm::ui
