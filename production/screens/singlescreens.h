// The player's single: where its A-side comes from (frmReleaseSingle), the
// song browser that lists the candidates (frmSongBrowse) and where its
// B-sides come from (frmChooseBSides). Each choice is confirmed on the
// confirmation dialog; what every click decides is in production/singles.h.
#pragma once

#include <initializer_list>
#include <vector>

#include "production/singles.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QButtonGroup;
class QRadioButton;

namespace vm::ui {

// The material question shared by the A-side and B-side screens: a text, a
// column of options and Confirm / Cancel.
class SingleMaterialScreen : public Screen {
    Q_OBJECT
public:
    QRadioButton* optMaterial(int i) const { return options_.at(static_cast<std::size_t>(i)); }
    int optionCount() const { return static_cast<int>(options_.size()); }
    PictureButton* cmdConfirm() const { return cmdConfirm_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }
    const SingleMaterial& material() const { return material_; }
    virtual void cmdConfirmClick() = 0;
    virtual void cmdCancelClick() = 0;

protected:
    SingleMaterialScreen(Shell& shell, ScreenId id, const char* title, const char* text,
                         std::initializer_list<const char*> options);
    // Shows the material as loaded, the album option at `albumOption`.
    void showMaterial(const SingleMaterial& m, int albumOption);
    int selectedOption() const;
    // Follows a step: the side bar, then the next screen with the browser's fields.
    void follow(const SingleStep& step, const SongBrowseFields& browse);
    SongBrowseFields browseFields();

    SingleMaterial material_;

private:
    std::vector<QRadioButton*> options_;
    QButtonGroup* group_;
    PictureButton* cmdConfirm_;
    PictureButton* cmdCancel_;
};

class ReleaseSingleScreen : public SingleMaterialScreen {
    Q_OBJECT
public:
    explicit ReleaseSingleScreen(Shell& shell);
    void cmdConfirmClick() override;
    void cmdCancelClick() override;

protected:
    void activate() override;
};

class ChooseBSidesScreen : public SingleMaterialScreen {
    Q_OBJECT
public:
    explicit ChooseBSidesScreen(Shell& shell);
    void cmdConfirmClick() override;
    void cmdCancelClick() override;

protected:
    void activate() override;
};

class SongBrowseScreen : public Screen {
    Q_OBJECT
public:
    explicit SongBrowseScreen(Shell& shell);
    // Public fields besides `criteria` (the listing).
    Byte releaseCriteria = 0;
    Integer loc = 0;
    SongBrowseFields fields() const;
    void setFields(const SongBrowseFields& f);

    Grid* flxSongs() const { return flxSongs_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }
    const BrowseGrid& grid() const { return grid_; }
    void rowClicked(int row);
    void headerClicked(int column);
    void cmdCancelClick();

protected:
    void activate() override;

private:
    BrowseGrid grid_;
    QLabel* lblEmpty_;
    Grid* flxSongs_;
    PictureButton* cmdCancel_;
};

}  // namespace vm::ui
