// The label browser: every label of the world with its preferred style.
#pragma once

#include "engine/labelbrowse.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace vm::ui {

class LabelBrowseScreen : public Screen {
    Q_OBJECT
public:
    explicit LabelBrowseScreen(Shell& shell);

    QLabel* lbTitle() const { return lbTitle_; }
    Grid* flxLabels() const { return flxLabels_; }
    PictureButton* cmdFilter() const { return cmdFilter_; }

    void headerClicked(int index);
    void rowClicked(int row);

protected:
    void activate() override;

private:
    QLabel* lbTitle_;
    Grid* flxLabels_;
    PictureButton* cmdFilter_;
    BrowseGrid grid_;
};

}  // namespace vm::ui
