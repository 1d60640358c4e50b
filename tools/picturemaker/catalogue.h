// Every picture the picture maker draws: folders, file names, sizes and the
// captions of the button faces. Standard C++ only, so the picture test can
// check the built files against the same list.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace pm {

// A numbered picture set under images/: <prefix>001.jpg .. <prefix><count>.jpg
// plus none.jpg, all of one size.
struct PictureSet {
    std::string_view folder;  // relative to the program folder
    std::string_view prefix;
    int count;
    int width;
    int height;
};

inline constexpr PictureSet kLogos{"images/labellogos", "logo", 90, 160, 120};
inline constexpr PictureSet kActs{"images/bandsnartists", "act", 300, 150, 180};
inline constexpr PictureSet kStaff{"images/staff", "staff", 200, 150, 180};
inline constexpr PictureSet kCovers{"images/discs", "cover", 200, 200, 200};
inline constexpr std::array<PictureSet, 4> kPictureSets{kLogos, kActs, kStaff, kCovers};

// What act picture n shows, fixed by its number so that whoever chooses an
// act's picture (the shipped acts' maker) knows it without drawing it: by the
// last digit, 0, 5 and 9 a solo artist, 1 to 4 and 6 a group, 7 a group on
// stage in silhouette, 8 a poster.
enum class ActPictureKind { Solo, Group, Stage, Poster };
constexpr ActPictureKind actPictureKind(int n) {
    switch (n % 10) {
        case 0: case 5: case 9: return ActPictureKind::Solo;
        case 7: return ActPictureKind::Stage;
        case 8: return ActPictureKind::Poster;
        default: return ActPictureKind::Group;
    }
}

// File name of picture n (1-based) of a set: "act007.jpg".
inline std::string numberedName(const PictureSet& set, int n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", n);
    return std::string(set.prefix) + digits + ".jpg";
}

// Kinds of button face, each with its own size.
enum class ButtonKind {
    Standard,  // 120 x 36: dialog and screen buttons
    SideBar,   // 64 x 62: side bar commands and the context button's pictures
    Start,     // 200 x 48: the start screen's three commands
    Arrow,     // 24 x 24: steppers (month/year arrows, plus/minus)
};

struct ButtonSize {
    int width;
    int height;
};

constexpr ButtonSize buttonSize(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Standard: return {120, 36};
        case ButtonKind::SideBar: return {64, 62};
        case ButtonKind::Start: return {200, 48};
        case ButtonKind::Arrow: return {24, 24};
    }
    return {0, 0};
}

// Glyphs drawn on side bar and arrow faces.
enum class Glyph {
    None, Play, Disc, News, Find, Charts, Gear, Power, Band, Artist, Staff, Cover,
    Left, Right, Up, Down, Plus, Minus,
};

struct Button {
    std::string_view file;     // under graphics/
    std::string_view caption;  // drawn on the face; "\n" breaks a side bar caption
    ButtonKind kind;
    Glyph glyph;
};

inline constexpr std::string_view kGraphicsFolder = "graphics";

inline constexpr std::array kButtons{
    // News reader replies, confirmation dialog, label details, save/load.
    Button{"ok.jpg", "OK", ButtonKind::Standard, Glyph::None},
    Button{"yes.jpg", "Yes", ButtonKind::Standard, Glyph::None},
    Button{"no.jpg", "No", ButtonKind::Standard, Glyph::None},
    Button{"defend.jpg", "Defend", ButtonKind::Standard, Glyph::None},
    Button{"condemn.jpg", "Condemn", ButtonKind::Standard, Glyph::None},
    Button{"nocomment.jpg", "No Comment", ButtonKind::Standard, Glyph::None},
    Button{"confirm.jpg", "Confirm", ButtonKind::Standard, Glyph::None},
    Button{"cancel.jpg", "Cancel", ButtonKind::Standard, Glyph::None},
    Button{"overwrite.jpg", "Overwrite", ButtonKind::Standard, Glyph::None},
    Button{"load.jpg", "Load", ButtonKind::Standard, Glyph::None},
    Button{"save.jpg", "Save", ButtonKind::Standard, Glyph::None},
    Button{"delete.jpg", "Delete", ButtonKind::Standard, Glyph::None},
    Button{"hirefire.jpg", "Hire/Fire", ButtonKind::Standard, Glyph::None},
    Button{"book.jpg", "Book", ButtonKind::Standard, Glyph::None},
    Button{"unbook.jpg", "Unbook", ButtonKind::Standard, Glyph::None},
    // Generic screen buttons.
    Button{"back.jpg", "Back", ButtonKind::Standard, Glyph::None},
    Button{"next.jpg", "Next", ButtonKind::Standard, Glyph::None},
    Button{"close.jpg", "Close", ButtonKind::Standard, Glyph::None},
    Button{"help.jpg", "Help", ButtonKind::Standard, Glyph::None},
    Button{"filter.jpg", "Filter", ButtonKind::Standard, Glyph::None},
    Button{"finalise.jpg", "Finalise", ButtonKind::Standard, Glyph::None},
    Button{"choose.jpg", "Choose", ButtonKind::Standard, Glyph::None},
    Button{"build.jpg", "Build", ButtonKind::Standard, Glyph::None},
    Button{"change.jpg", "Change", ButtonKind::Standard, Glyph::None},
    Button{"reset.jpg", "Reset", ButtonKind::Standard, Glyph::None},
    Button{"auto.jpg", "Auto", ButtonKind::Standard, Glyph::None},
    // Side bar: the seven fixed commands.
    Button{"sidecontinue.jpg", "Continue", ButtonKind::SideBar, Glyph::Play},
    Button{"sidelabel.jpg", "Label", ButtonKind::SideBar, Glyph::Disc},
    Button{"sidenews.jpg", "News", ButtonKind::SideBar, Glyph::News},
    Button{"sidefind.jpg", "Find", ButtonKind::SideBar, Glyph::Find},
    Button{"sidecharts.jpg", "Charts", ButtonKind::SideBar, Glyph::Charts},
    Button{"sideoptions.jpg", "Options", ButtonKind::SideBar, Glyph::Gear},
    Button{"sidequit.jpg", "Quit", ButtonKind::SideBar, Glyph::Power},
    // Side bar: pictures the details screens load into the context button.
    Button{"bandoptions.jpg", "Band\nOptions", ButtonKind::SideBar, Glyph::Band},
    Button{"artistoptions.jpg", "Artist\nOptions", ButtonKind::SideBar, Glyph::Artist},
    Button{"staffoptions.jpg", "Staff\nOptions", ButtonKind::SideBar, Glyph::Staff},
    Button{"discoptions.jpg", "Disc\nOptions", ButtonKind::SideBar, Glyph::Cover},
    // Start screen.
    Button{"startnewgame.jpg", "New Game", ButtonKind::Start, Glyph::None},
    Button{"startload.jpg", "Load Game", ButtonKind::Start, Glyph::None},
    Button{"startquit.jpg", "Quit", ButtonKind::Start, Glyph::None},
    // Steppers.
    Button{"arrowleft.jpg", "", ButtonKind::Arrow, Glyph::Left},
    Button{"arrowright.jpg", "", ButtonKind::Arrow, Glyph::Right},
    Button{"arrowup.jpg", "", ButtonKind::Arrow, Glyph::Up},
    Button{"arrowdown.jpg", "", ButtonKind::Arrow, Glyph::Down},
    Button{"plus.jpg", "", ButtonKind::Arrow, Glyph::Plus},
    Button{"minus.jpg", "", ButtonKind::Arrow, Glyph::Minus},
};

// Full work-area pictures: 10515 x 8535 twips at 15 twips a pixel.
inline constexpr int kScreenWidth = 701;
inline constexpr int kScreenHeight = 569;
inline constexpr std::string_view kSplashFile = "splash.jpg";  // under graphics/
inline constexpr std::string_view kStartFile = "start.jpg";    // under graphics/

// The maker's name on the splash screen, and the game's title.
inline constexpr std::string_view kStudioName = "Quillmoor";
inline constexpr std::string_view kStudioSuffix = "Interactive";
inline constexpr std::string_view kGameTitle = "Velmora 3";

}  // namespace pm
