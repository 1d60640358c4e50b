// The news inbox: every news item not deleted, newest first.
#pragma once

#include "ui/screen.h"
#include "ui/widgets.h"

namespace vm::ui {

class NewsInbox : public Screen {
    Q_OBJECT
public:
    explicit NewsInbox(Shell& shell);
    // Scrolls the list to its first row.
    void showTop() override;
    // Sorts the list by the shared sort pair.
    void browseSort();
    // A click on header label 0 Read, 1 Date or 2 Message.
    void headerClicked(int index);
    // Opens the item of a row in the news reader.
    void openRow(int row);

    Grid* flxNews() const { return flxNews_; }
    QLabel* lblTitle() const { return lblTitle_; }

protected:
    void activate() override;

private:
    Grid* flxNews_;
    QLabel* lblTitle_;
};

}  // namespace vm::ui
