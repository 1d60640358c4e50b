// The page of a form: heading, panel, text, rule, fields, message, buttons.
#include "ui/formpage.h"

namespace vm::ui {

namespace {

// Grid columns are 0 for the caption, 1 for the field or figure, 2 and 3 for the - and + buttons,
// and 4 for the stretched spare column.
constexpr int kStepColumn = 2;  // the - button; the + button follows
// This value also bounds the spans: a field row covers columns 1 to 3 (kSpareColumn - 1 = 3
// columns), and a rule covers all five (kSpareColumn + 1).
constexpr int kSpareColumn = 4;

}  // namespace

// Builds the heading label itself and names it, then leaves all layout work to the QLabel
// overload.
QVBoxLayout* formPage(QWidget* page, const QString& title, QFrame*& body, int panelWidth) {
    QLabel* t = titleLabel(title, page);
    t->setObjectName("lblTitle");
    return formPage(page, t, body, panelWidth);
}

// The stretch after the panel keeps heading and panel at the top of the page. The returned layout
// is installed on body, so rows added to it land inside the panel.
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

QFrame* formRule(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet("color: #c9bfa9;");
    return line;
}

QLabel* formMessage(QWidget* parent, const char* name) {
    QLabel* l = formText(parent, name);
    l->setStyleSheet("color: #a4161a; font-weight: bold;");
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QHBoxLayout* formButtons(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addStretch(1);
    for (QWidget* b : buttons) row->addWidget(b);
    return row;
}

// The grid is made without a parent, and no method here installs it; the caller must add layout()
// to the panel's own layout for the fields to appear.
FormFields::FormFields(QWidget* panel) : panel_(panel), grid_(new QGridLayout) {
    grid_->setHorizontalSpacing(12);
    grid_->setVerticalSpacing(10);
    grid_->setColumnStretch(kSpareColumn, 1);
}

// Places the caption on the current row_ without advancing it; each add method advances row_ only
// after placing its field, so caption and field share a row.
QLabel* FormFields::caption(const QString& text, const char* name) {
    QLabel* l = plainLabel(text, panel_);
    if (name) l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->addWidget(l, row_, 0);
    return l;
}

QLabel* FormFields::addRow(const QString& text, QWidget* field, const char* captionName) {
    QLabel* c = caption(text, captionName);
    grid_->addWidget(field, row_++, 1, 1, kSpareColumn - 1);
    return c;
}

QLabel* FormFields::addRow(const QString& text, QLayout* field, const char* captionName) {
    QLabel* c = caption(text, captionName);
    grid_->addLayout(field, row_++, 1, 1, kSpareColumn - 1);
    return c;
}

// The figure takes only column 1, which leaves columns 2 and 3 free for addSteps on the same row.
QLabel* FormFields::addFigure(const QString& text, const char* captionName, const char* name, int width,
                              Qt::Alignment align) {
    caption(text, captionName);
    QLabel* v = plainLabel({}, panel_);
    v->setObjectName(name);
    v->setMinimumWidth(width);
    v->setAlignment(align | Qt::AlignVCenter);
    v->setStyleSheet("font-weight: bold;");
    grid_->addWidget(v, row_++, 1);
    return v;
}

// Works on row_ - 1, the row just finished, so it must be called after the addFigure it belongs
// to.
std::pair<PictureButton*, PictureButton*> FormFields::addSteps(const Folders& folders, const QString& decName,
                                                               const QString& incName) {
    PictureButton* dec = graphicsButton(panel_, folders, decName, "minus.jpg", "-");
    PictureButton* inc = graphicsButton(panel_, folders, incName, "plus.jpg", "+");
    grid_->addWidget(dec, row_ - 1, kStepColumn);
    grid_->addWidget(inc, row_ - 1, kStepColumn + 1);
    return {dec, inc};
}

// The rule spans columns 0 to 4 and takes a row of its own.
void FormFields::addRule() { grid_->addWidget(formRule(panel_), row_++, 0, 1, kSpareColumn + 1); }

}  // namespace vm::ui
