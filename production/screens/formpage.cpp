/*
 * Builds the shared layout of production forms: a heading over a width-capped panel in the page's
 * column. It also provides helpers for wrapping text and right-aligned button rows.
 */
#include "production/screens/formpage.h"

#include "ui/widgets.h"

namespace vm::ui {

QVBoxLayout* formPage(QWidget* page, const QString& title, QFrame*& body, int panelWidth) {
    QLabel* t = titleLabel(title, page);
    t->setObjectName("lblTitle");
    return formPage(page, t, body, panelWidth);
}

// The trailing stretch holds the heading and panel at the top. The returned column belongs to the
// panel, so rows added to it sit inside the panel.
QVBoxLayout* formPage(QWidget* page, QLabel* title, QFrame*& body, int panelWidth) {
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(24, 18, 24, 18);
    outer->setSpacing(14);
    outer->addWidget(title);
    body = formPanel(page, panelWidth);
    outer->addWidget(body);
    outer->addStretch(1);
    auto* inner = new QVBoxLayout(body);
    inner->setContentsMargins(28, 20, 28, 20);
    inner->setSpacing(12);
    return inner;
}

QLabel* formText(QWidget* parent, const char* name, const QString& text) {
    QLabel* l = plainLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

QHBoxLayout* formButtons(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // The stretch goes first, so the buttons end up at the right edge.
    row->addStretch(1);
    for (QWidget* b : buttons) row->addWidget(b);
    return row;
}

}  // namespace vm::ui
