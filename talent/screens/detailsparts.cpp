/*
 * The talent screens' shared building blocks. Pairs creates a grid layout that the caller installs
 * on a page and fills with caption and value labels. The free functions make bold headings,
 * picture buttons loaded from the graphics folder, and tab pages that scroll.
 */
#include "talent/screens/detailsparts.h"

#include <QScrollArea>

#include "recordstore/game.h"

namespace vm::ui {

// The grid is created without a parent widget, so the caller installs layout() on a page.
Pairs::Pairs(QWidget* page) : page_(page), grid_(new QGridLayout) {
    grid_->setHorizontalSpacing(12);
    grid_->setVerticalSpacing(7);
}

QLabel* Pairs::add(int row, int pair, const char* caption, const QString& valueName) {
    QLabel* c = plainLabel(caption, page_);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* v = plainLabel({}, page_);
    v->setObjectName(valueName);
    v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Pair p uses columns 2p and 2p+1: pair 1 puts its caption in column 2 and its value in column
    // 3.
    grid_->addWidget(c, row, 2 * pair);
    grid_->addWidget(v, row, 2 * pair + 1);
    return v;
}

QLabel* heading(const char* text, QWidget* parent, const char* name) {
    QLabel* l = plainLabel(text, parent);
    if (name) l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

PictureButton* graphicButton(QWidget* parent, const Game& g, const char* name, const char* file, const char* caption) {
    auto* b = new PictureButton(parent);
    b->setObjectName(name);
    b->setPicture(g.folders, "graphics", file, caption);
    return b;
}

QWidget* scrollingPage(QWidget*& content) {
    // The content widget starts without a parent and is handed to scrollPage, which wraps it in
    // the page that is returned.
    content = new QWidget;
    return scrollPage(content);
}

}  // namespace vm::ui
