// The page of a form: a heading over the light panel that holds the form's
// text, a rule, a grid of fields, a message and the buttons, as the
// confirmations, the contract, option and facility screens and the
// production forms show them.
#pragma once

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

#include "ui/widgets.h"

namespace vm {
struct Folders;
}

namespace vm::ui {

// Lays out `page` with the heading `title` (named "lblTitle") over a form
// panel at most `panelWidth` wide; `body` receives the panel. Returns the
// panel's own column, in which the form's rows go.
QVBoxLayout* formPage(QWidget* page, const QString& title, QFrame*& body, int panelWidth = 760);
// The same with a heading the screen made (and keeps, to change its text).
QVBoxLayout* formPage(QWidget* page, QLabel* title, QFrame*& body, int panelWidth = 760);
// A wrapping plain-text label named `name`.
QLabel* formText(QWidget* parent, const char* name, const QString& text = {});
// The thin line that parts a form's text from its fields.
QFrame* formRule(QWidget* parent);
// The form's message to the player (why a choice is refused), in bold red,
// wrapping, named `name`.
QLabel* formMessage(QWidget* parent, const char* name = "lblMessage");
// Buttons side by side at the right edge of a row.
QHBoxLayout* formButtons(std::initializer_list<QWidget*> buttons);

// The grid of a form's fields, a row each: the caption at the right of the
// first column, then the field, then, for a figure stepped by the player,
// its - and + buttons; the columns after them take the spare width.
class FormFields {
public:
    explicit FormFields(QWidget* panel);
    QGridLayout* layout() const { return grid_; }

    // A row whose field (a box, a list, or a layout of several) spans the
    // field and step columns. Returns the caption.
    QLabel* addRow(const QString& caption, QWidget* field, const char* captionName = nullptr);
    QLabel* addRow(const QString& caption, QLayout* field, const char* captionName = nullptr);
    // A row showing a figure: a bold label named `name`, at least `width`
    // wide, aligned `align` (right for amounts beside their steps). Returns
    // the figure.
    QLabel* addFigure(const QString& caption, const char* captionName, const char* name, int width,
                      Qt::Alignment align = Qt::AlignRight);
    // The - and + picture buttons, named `decName` and `incName`, after the
    // figure of the last row.
    std::pair<PictureButton*, PictureButton*> addSteps(const Folders& folders, const QString& decName,
                                                       const QString& incName);
    // A rule across every column.
    void addRule();

private:
    QLabel* caption(const QString& text, const char* name);

    QWidget* panel_;
    QGridLayout* grid_;
    int row_ = 0;
};

}  // namespace vm::ui
