// The page of a production form: a heading, then the light panel holding the
// form's text, choices and buttons, as the release-date, pressing and single
// screens show them.
#pragma once

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>

#include <initializer_list>

namespace vm::ui {

// Lays out `page` with the heading `title` (named "lblTitle") over a form
// panel at most `panelWidth` wide; `body` receives the panel. Returns the
// panel's own column, in which the form's rows go.
QVBoxLayout* formPage(QWidget* page, const QString& title, QFrame*& body, int panelWidth = 760);
// The same with a heading the screen made (and keeps, to change its text).
QVBoxLayout* formPage(QWidget* page, QLabel* title, QFrame*& body, int panelWidth = 760);
// A wrapping plain-text label named `name`.
QLabel* formText(QWidget* parent, const char* name, const QString& text = {});
// Buttons side by side at the right edge of a row.
QHBoxLayout* formButtons(std::initializer_list<QWidget*> buttons);

}  // namespace vm::ui
