// The hall of fame, the rich list and the player's birthday.
#pragma once

#include "engine/labelbrowse.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QScrollArea;

namespace vm::ui {

// Hall of fame table, refilled on each activation.
class HighScoreTableScreen : public Screen {
    Q_OBJECT
public:
    explicit HighScoreTableScreen(Shell& shell);
    QLabel* lblTitle() const { return lblTitle_; }
    Grid* flxHighScores() const { return flxHighScores_; }

protected:
    void activate() override;

private:
    QLabel* lblTitle_;
    Grid* flxHighScores_;
};

// Rich list of artists, sortable by header, where each row opens that artist.
class RichListScreen : public Screen {
    Q_OBJECT
public:
    explicit RichListScreen(Shell& shell);
    QLabel* lblTitle() const { return lblTitle_; }
    Grid* flxArtists() const { return flxArtists_; }

    void headerClicked(int index);
    void rowClicked(int row);

protected:
    void activate() override;

private:
    QLabel* lblTitle_;
    Grid* flxArtists_;
    // Kept from activate to the clicks, so sorting and row lookup work on the rows shown.
    BrowseGrid grid_;
};

// Birthday title and text from the game, in a scrolling, selectable label.
class BirthdayScreen : public Screen {
    Q_OBJECT
public:
    explicit BirthdayScreen(Shell& shell);
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblText() const { return lblText_; }

protected:
    void activate() override;

private:
    QLabel* lblTitle_;
    QLabel* lblText_;
};

}  // namespace vm::ui
