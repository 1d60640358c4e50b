// The side bar's pop-up option menus: which menu fits the record in the work
// area, how its items are captioned and enabled, and what each item does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;
struct BandRecord;

enum class MenuId {
    None,
    Find,
    Charts,
    GameOptions,
    Quit,
    BandSigned,
    BandUnsigned,
    BandApproached,
    StaffSigned,
    StaffUnsigned,
    StaffApproached,
    ArtistSigned,
    Disc,
};

// One menu item: its control name and caption.
struct MenuItem {
    std::string_view name;
    std::string_view caption;
};
// The items of a menu from the top.
const std::vector<MenuItem>& menuItems(MenuId m);

// ---- which menu (the side bar's context button) ----

// The band menu for the band in the band buffer.
MenuId bandMenuFor(Game& g);
// The staff menu for the staff member in the staff buffer.
MenuId staffMenuFor(Game& g);
// The artist menu for the artist in the artist buffer: ArtistSigned when the
// artist's band belongs to the player's label, None otherwise. Reads the band.
MenuId artistMenuFor(Game& g);
// Whether the disc in the disc buffer is fully recorded and the player's.
bool discMenuAllowed(const Game& g);
// The context button by the current screen's caption; None for any other
// screen, and for the player's own staff record.
MenuId contextMenuFor(Game& g, std::string_view currentTitle);

// ---- menu set-ups ----

// The signed-band menu keeps every item in its place; an item the band
// cannot use now is shown greyed, with a note saying why.
struct SignedBandMenu {
    bool workOnAlbumEnabled = true;
    bool albumItemEnabled = true;
    std::string albumCaption = "Album Progress";
    std::string workOnAlbumNote;  // why "Work On Album" is greyed
    std::string albumItemNote;    // why the album item is greyed
    // Whether the item at `index` from the top can be used now: the album
    // items by the band's album, the others by whether they do anything.
    bool itemEnabled(int index) const;
    // The note shown over a greyed item; empty for a live one.
    std::string itemNote(int index) const;
};
// For the band in the band buffer; the notes name the act and are worded for
// a band or a solo artist.
SignedBandMenu signedBandMenu(Game& g);

struct UnsignedBandMenu {
    bool approachEnabled = false;
    std::string shortlistCaption;
};
// Reads the player's label into the label buffer.
UnsignedBandMenu unsignedBandMenu(Game& g);

// "Offer a Contract" is enabled for a staff member with no employer and no
// pending offer.
bool staffApproachEnabled(const Game& g);
// "Change Artist's Image" is enabled when the artist may change its image.
bool artistChangeImageEnabled(const Game& g);

// ---- items ----

// Find menu item by index from the top (0 Bands .. 9 Shortlist).
NextScreen findMenuItem(int index);
// The same, for the game: "Venues" also starts the venue list in its default order.
NextScreen findMenuItem(Game& g, int index);
// Charts menu item by index from the top: the chart screen with the chart number.
NextScreen chartMenuItem(int index);
// Game options menu item by index from the top.
NextScreen gameOptionsItem(int index);
// What an item of a band, staff, artist or disc menu does.
enum class MenuEffect {
    None,                // shown and enabled, but no action
    Open,                // opens `screen`
    AlbumItem,           // signedBandAlbumItem
    ToggleShortlist,     // toggleShortlist
    ScoutReport,         // getScoutReport
    ChangeBandOffer,     // changeBandOffer
    WithdrawBandOffer,   // withdrawBandOffer
    AskTerminate,        // shows frmSure, whose Confirm runs terminateStaffContract
    WithdrawStaffOffer,  // withdrawStaffOffer
};
struct MenuItemEffect {
    MenuEffect effect = MenuEffect::None;
    NextScreen screen;  // for Open
};
// The one table of what each item of the band, staff, artist and disc menus does,
// by menu and index from the top; None for any other menu or index.
MenuItemEffect menuItemEffect(MenuId m, int index);
// The signed-band menu's album item for the band buffer (reads the disc it needs).
NextScreen signedBandAlbumItem(Game& g);
// The shortlist item of the unsigned-band menu: toggles the band buffer's band
// on the player's shortlist; returns the item's new caption.
std::string toggleShortlist(Game& g, std::string_view caption);
// What a menu item that acts at once did: `done` when it changed something,
// `refusal` the one line the player is told when it was refused.
struct MenuAction {
    bool done = false;
    std::string refusal;
};
// "Get Scout Report": a scouting report in 5 to 7 days, then the shortlist
// toggle; `caption` becomes the shortlist item's new caption. When the
// report's day is full nothing is done, the caption is left as it was and
// the refusal says why.
MenuAction getScoutReport(Game& g, std::string& caption);
// "Change Offer" of the approached-band menu: the contract screen, unless the
// band's answer day has come (the refusal says so and nothing opens).
MenuAction changeBandOffer(Game& g, NextScreen& next);
// "Withdraw Offer" of the approached-band menu, before the band's answer day:
// voids the player's offer to the band buffer's band and, when no other
// label's offer to it is left, cancels the band's answer, whichever label
// filed it (an answer a rival's offer rides on stays). From the answer day on
// it is refused and changes nothing.
MenuAction withdrawBandOffer(Game& g);
// frmSure's Confirm: the staff buffer's contract ends in the next daily turn;
// refused, changing nothing, when today's schedule is full.
MenuAction terminateStaffContract(Game& g);
// "Withdraw Offer" of the approached-staff menu.
void withdrawStaffOffer(Game& g);

}  // namespace vm
