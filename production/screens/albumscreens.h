// The player's album from its first song to the studio: frmWorkOnAlbum
// (committing the band and the outside-material budget), frmAlbumProgress
// (marking 10 to 15 songs as the tracklist), frmFinaliseAlbum (naming the
// album, then the studio chooser) and frmRecordingProgress (the tracks
// recorded so far). What a click decides is in production/albums.h.
#pragma once

#include <array>

#include "engine/gridsort.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace vm::ui {

class WorkOnAlbumScreen : public Screen {
    Q_OBJECT
public:
    explicit WorkOnAlbumScreen(Shell& shell);
    QLabel* lblText() const { return lblText_; }
    QLabel* lblSetBudget() const { return lblSetBudget_; }
    QRadioButton* optBudget(int i) const { return opt_[static_cast<std::size_t>(i)]; }
    PictureButton* cmdYes() const { return cmdYes_; }
    PictureButton* cmdNo() const { return cmdNo_; }
    PictureButton* cmdConfirm() const { return cmdConfirm_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }
    void cmdYesClick();
    void cmdConfirmClick();
    // Back to the band's details screen, nothing changed.
    void cancel();

protected:
    void activate() override;

private:
    void showBudget(bool on);
    QLabel* lblText_;
    QLabel* lblSetBudget_;
    QWidget* budget_;
    QButtonGroup* group_;
    std::array<QRadioButton*, 5> opt_{};
    PictureButton* cmdYes_;
    PictureButton* cmdNo_;
    PictureButton* cmdConfirm_;
    PictureButton* cmdCancel_;
};

class AlbumProgressScreen : public Screen {
    Q_OBJECT
public:
    explicit AlbumProgressScreen(Shell& shell);
    QLabel* lblText() const { return lblText_; }
    Grid* flxSongs() const { return flxSongs_; }
    PictureButton* cmdFinalise() const { return cmdFinalise_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }
    int marked() const { return marked_; }
    void rowClicked(int row);
    void headerClicked(int column);
    // Enables Finalise for 10 to 15 marked songs.
    void checkFinalise();
    void cmdFinaliseClick();
    void cmdCancelClick();

protected:
    void activate() override;

private:
    BrowseGrid grid_;
    int marked_ = 0;
    QLabel* lblText_;
    Grid* flxSongs_;
    PictureButton* cmdFinalise_;
    PictureButton* cmdCancel_;
};

class FinaliseAlbumScreen : public Screen {
    Q_OBJECT
public:
    explicit FinaliseAlbumScreen(Shell& shell);
    QLabel* lblText() const { return lblText_; }
    QLineEdit* txtAlbumName() const { return txtAlbumName_; }
    PictureButton* cmdConfirm() const { return cmdConfirm_; }
    void cmdConfirmClick();

protected:
    void activate() override;

private:
    QLabel* lblText_;
    QLineEdit* txtAlbumName_;
    PictureButton* cmdConfirm_;
};

class RecordingProgressScreen : public Screen {
    Q_OBJECT
public:
    explicit RecordingProgressScreen(Shell& shell);
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblText() const { return lblText_; }
    PictureButton* cmdOk() const { return cmdOk_; }
    void cmdOkClick();

protected:
    void activate() override;

private:
    QLabel* lblTitle_;
    QLabel* lblText_;
    PictureButton* cmdOk_;
};

}  // namespace vm::ui
