/*
 * Describes the game's menus and what their items do. Static tables give each menu's captions, and
 * functions pick the context menu that fits the band, staff, artist or disc in the shared buffers.
 * Band menus also get their enable states and notes here, and the find, chart and game-options
 * items are turned into the screens they open. menuItemEffect maps a context item's index to an
 * effect: simple effects open a screen, and the rest are carried out by the action functions
 * below. Indices are positions in menuItems' lists, so both tables must keep the same item order.
 * Many functions read records into the shared buffers, replacing what was there.
 */
#include "game/menus.h"

#include <map>

#include "game/confirm.h"
#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"
#include "talent/bandcontract.h"
#include "talent/shortlist.h"
#include "talent/staff.h"

namespace vm {

namespace {

// The shortlist item's caption doubles as its state: toggleShortlist compares it with
// kShortlistBand to choose between adding and removing.
constexpr std::string_view kShortlistBand = "Shortlist Band";
constexpr std::string_view kRemoveFromShortlist = "Remove from Shortlist";

}  // namespace

const std::vector<MenuItem>& menuItems(MenuId m) {
    // The map is built once, on the first call. A MenuId missing from it makes at() throw
    // std::out_of_range.
    static const std::map<MenuId, std::vector<MenuItem>> items{
        {MenuId::Find,
         {{"lblBands", "Bands"},
          {"lblArtists", "Artists"},
          {"lblStaff", "Staff"},
          {"lblLabels", "Labels"},
          {"lblVenues", "Venues"},
          {"lblBusinesses", "Businesses"},
          {"lblAwards", "Awards"},
          {"lblFestivals", "Festivals"},
          {"lblRichList", "Rich List"},
          {"lblShortlist", "Shortlist"}}},
        {MenuId::Charts,
         {{"lblUKAlbumChart", "UK Album Chart"},
          {"lblUkSingleChart", "UK Single Chart"},
          {"lblUSAlbumChart", "US Album Chart"},
          {"lblUSSingleChart", "US Single Chart"},
          {"lblEuroAlbumChart", "European Album Chart"},
          {"lblEuroSingleChart", "European Single Chart"},
          {"lblOceanicAlbumChart", "Oceanic Album Chart"},
          {"lblOceanicSingleChart", "Oceanic Single Chart"}}},
        {MenuId::GameOptions,
         {{"lblCurrency", "Change Currency"},
          {"lblBirthday", "Birthdays"},
          {"lblHallOfFame", "Hall Of Fame"},
          {"lblCredits", "Game Credits"},
          {"lblDisclaimer", "Disclaimer"},
          {"lblSaveGame", "Save Game"}}},
        {MenuId::Quit, {{"lblQuit", "Quit (Don't Save)"}}},
        {MenuId::BandSigned,
         {{"lblReleaseSingle", "Release a Single"},
          {"lblAlbum", "Work On Album"},
          {"lblAlbumProgress", "Album Progress"},
          {"lblPromote", "Promotion"},
          {"lblTour", "Arrange a Tour"},
          {"lblContract", "Offer new Contract"}}},
        {MenuId::BandUnsigned,
         {{"lblApproach", "Approach Band"}, {"lblShortlist", "Shortlist Band"}, {"lblScout", "Get Scout Report"}}},
        {MenuId::BandApproached, {{"lblChange", "Change Offer"}, {"lblWithdraw", "Withdraw Offer"}}},
        {MenuId::StaffSigned, {{"lblContract", "Offer New Contract"}, {"lblTerminate", "Terminate Contract"}}},
        {MenuId::StaffUnsigned, {{"lblApproach", "Offer a Contract"}}},
        {MenuId::StaffApproached, {{"lblWithdraw", "Withdraw Offer"}}},
        {MenuId::ArtistSigned, {{"lblChangeImage", "Change Artist's Image"}}},
        {MenuId::Disc, {{"lblSetReleaseDate", "Set Release Date"}}},
        {MenuId::None, {}},
    };
    return items.at(m);
}

MenuId bandMenuFor(Game& g) {
    const BandRecord& band = g.buf.band;
    // A player without a label (labelId 0) never counts as having signed a band, even an unsigned
    // one whose labelId is also 0. An offer found from the player's label means approached.
    if (band.labelId == g.player.labelId && g.player.labelId != 0) return MenuId::BandSigned;
    Integer label = g.player.labelId, bandId = band.id;
    if (findOffer(g, label, bandId) != 0) return MenuId::BandApproached;
    return MenuId::BandUnsigned;
}

MenuId staffMenuFor(Game& g) {
    const StaffRecord& s = g.buf.staff;
    if (s.labelId == g.player.labelId && g.player.labelId != 0) return MenuId::StaffSigned;
    // Signed is tested first. A pending offer from another label, no pending offer at all, or a
    // player without a label all give unsigned; only the player's own offer gives approached.
    if (s.pendingOffer.labelId != g.player.labelId || g.player.labelId == 0) return MenuId::StaffUnsigned;
    return MenuId::StaffApproached;
}

MenuId artistMenuFor(Game& g) {
    const Integer bandId = g.buf.artist.bandId;
    if (bandId == 0) return MenuId::None;
    // An artist in no band, or a band that cannot be read, gets no menu. Otherwise the band buffer
    // now holds the artist's band.
    if (!g.store.tryRead(kBandFile, bandId, g.buf.band)) return MenuId::None;
    return g.buf.band.labelId == g.player.labelId && g.player.labelId != 0 ? MenuId::ArtistSigned : MenuId::None;
}

bool discMenuAllowed(const Game& g) {
    const DiscRecord& d = g.buf.disc;
    // Only a fully recorded disc (tracksRecorded equal to trackCount) that belongs to the player's
    // label gets the menu.
    return d.tracksRecorded == d.trackCount && d.labelId == g.player.labelId && g.player.labelId != 0;
}

MenuId contextMenuFor(Game& g, std::string_view currentTitle) {
    if (currentTitle == "Band Details") return bandMenuFor(g);
    if (currentTitle == "Staff Details")
        return g.buf.staff.id == g.player.staffId ? MenuId::None : staffMenuFor(g);
    if (currentTitle == "Artist Details") return artistMenuFor(g);
    if (currentTitle == "Disc Details") return discMenuAllowed(g) ? MenuId::Disc : MenuId::None;
    return MenuId::None;
}

SignedBandMenu signedBandMenu(Game& g) {
    SignedBandMenu m;
    const BandRecord& band = g.buf.band;
    // Worded for the act: "Copper Tide are ...", "Mara Quill is ...".
    const std::string name = shownText(band.name);
    // albumProgress 0 disables the album item. The same field is used as the album's disc record
    // number by signedBandAlbumItem.
    if (band.albumProgress == 0) {
        m.albumItemEnabled = false;
        m.albumItemNote = name + " " + actWord(g, kActHasHave, false) + " written no songs yet.";
    }
    // States 1, 2 and 3 each disable Work On Album with their own note. State 3 also renames the
    // album item to "Release Album", and any other state keeps the defaults.
    switch (band.albumState) {
    case 1:
        m.workOnAlbumEnabled = false;
        m.workOnAlbumNote = name + " " + actWord(g, kActIsAre, false) + " already writing for an album.";
        break;
    case 2:
        m.workOnAlbumEnabled = false;
        m.workOnAlbumNote = name + " " + actWord(g, kActIsAre, false) + " recording an album.";
        break;
    case 3:
        m.workOnAlbumEnabled = false;
        m.workOnAlbumNote = possessive(name) + " album is recorded: release it first.";
        m.albumCaption = "Release Album";
        break;
    default: break;
    }
    return m;
}

bool SignedBandMenu::itemEnabled(int index) const {
    switch (index) {
    case 1: return workOnAlbumEnabled;
    case 2: return albumItemEnabled;
    // Indices 1 and 2 use the computed flags; any other item is enabled only when its effect is
    // not None. Offer new Contract (index 5) is therefore disabled and its note is "Not available
    // yet."
    default: return menuItemEffect(MenuId::BandSigned, index).effect != MenuEffect::None;
    }
}

std::string SignedBandMenu::itemNote(int index) const {
    if (itemEnabled(index)) return {};
    switch (index) {
    case 1: return workOnAlbumNote;
    case 2: return albumItemNote;
    default: return "Not available yet.";
    }
}

UnsignedBandMenu unsignedBandMenu(Game& g) {
    UnsignedBandMenu m;
    m.approachEnabled = g.buf.band.labelId == 0;
    // The player's label is read into the label buffer before the shortlist test, and a failed
    // read is ignored. Approach is offered only to bands with no label.
    g.store.tryRead(kLabelFile, g.player.labelId, g.buf.label);
    m.shortlistCaption = std::string(isOnShortlist(g) ? kRemoveFromShortlist : kShortlistBand);
    return m;
}

bool staffApproachEnabled(const Game& g) {
    return g.buf.staff.labelId == 0 && g.buf.staff.pendingOffer.labelId == 0;
}

bool artistChangeImageEnabled(const Game& g) { return g.buf.artist.imageChangeAllowed; }

NextScreen findMenuItem(int index) {
    NextScreen n;
    switch (index) {
    // Every case sets hideExtra. Band browsing opens with criteria 1, while the shortlist (case 9)
    // opens the same browser with criteria 3. An index outside 0..9 gives a default NextScreen.
    case 0: n = NextScreen::to(ScreenId::frmBandBrowse, 1); n.hideExtra = true; break;
    case 1: n = NextScreen::to(ScreenId::frmArtistBrowse); n.hideExtra = true; break;
    case 2: n = NextScreen::to(ScreenId::frmStaffBrowse); n.hideExtra = true; break;
    case 3: n = NextScreen::to(ScreenId::frmLabelBrowse); n.hideExtra = true; break;
    case 4: n = NextScreen::to(ScreenId::frmVenueBrowse, 1); n.hideExtra = true; break;
    case 5: n = NextScreen::to(ScreenId::frmBusinessBrowse); n.hideExtra = true; break;
    // The awards, festivals and the rich list show no record of the options
    // button either: like every find command, they put it away.
    case 6: n = NextScreen::to(ScreenId::frmCeremonyBrowse); n.hideExtra = true; break;
    case 7: n = NextScreen::to(ScreenId::frmFestivalBrowse); n.hideExtra = true; break;
    case 8: n = NextScreen::to(ScreenId::frmRichList); n.hideExtra = true; break;
    case 9: n = NextScreen::to(ScreenId::frmBandBrowse, 3); n.hideExtra = true; break;
    default: break;
    }
    return n;
}

NextScreen findMenuItem(Game& g, int index) {
    // The venue item also sets venueDefaultOrder before making the same screen choice as the
    // one-argument overload.
    if (index == 4) g.venueDefaultOrder = true;
    return findMenuItem(index);
}

NextScreen chartMenuItem(int index) {
    // Menu order: UK album, UK single, US album, US single, European album,
    // European single, Oceanic album, Oceanic single. Chart = type x 5 + territory.
    static constexpr int kCharts[] = {0, 5, 1, 6, 2, 7, 3, 8};
    // Index 3 (US single) maps to 6, which is type 1 × 5 + territory 1. An index outside 0..7
    // gives a default NextScreen.
    if (index < 0 || index >= 8) return {};
    return NextScreen::to(ScreenId::frmChartForm, kCharts[index]);
}

NextScreen gameOptionsItem(int index) {
    switch (index) {
    case 0: return NextScreen::to(ScreenId::frmChangeCurrency);
    case 1: return NextScreen::to(ScreenId::frmBirthday);
    case 2: return NextScreen::to(ScreenId::frmHighScoreTable);
    case 3: return NextScreen::to(ScreenId::frmCredits);
    case 4: return NextScreen::to(ScreenId::frmDisclaimer);
    case 5: {
        // Opens with criteria 1, and rememberLast brings the player back to the screen they left.
        NextScreen n = NextScreen::to(ScreenId::frmSaveGame, 1);
        n.rememberLast = true;
        return n;
    }
    default: return {};
    }
}

MenuItemEffect menuItemEffect(MenuId m, int index) {
    using E = MenuEffect;
    // Criteria -1 means "none" and picks the one-argument NextScreen::to.
    const auto open = [](ScreenId id, int criteria = -1) {
        return MenuItemEffect{E::Open, criteria < 0 ? NextScreen::to(id) : NextScreen::to(id, criteria)};
    };
    // The release dates are set for the disc shown: its options button has no
    // menu on the dates screen.
    const MenuItemEffect releaseDates = [&] {
        MenuItemEffect fx = open(ScreenId::frmSetReleaseDate);
        fx.screen.hideExtra = true;
        return fx;
    }();
    // The static table is built on the first call only, from that call's open and releaseDates
    // values.
    static const std::map<MenuId, std::vector<MenuItemEffect>> table{
        {MenuId::BandSigned,
         {open(ScreenId::frmReleaseSingle),
          open(ScreenId::frmWorkOnAlbum),
          {E::AlbumItem, {}},
          open(ScreenId::frmPromotion),
          open(ScreenId::frmArrangeTour),
          {E::None, {}}}},  // Offer new Contract: no action
        {MenuId::BandUnsigned,
         {open(ScreenId::frmBandContract), {E::ToggleShortlist, {}}, {E::ScoutReport, {}}}},
        {MenuId::BandApproached, {{E::ChangeBandOffer, {}}, {E::WithdrawBandOffer, {}}}},
        {MenuId::StaffSigned, {{E::None, {}}, {E::AskTerminate, {}}}},  // Offer New Contract: no action
        {MenuId::StaffUnsigned, {open(ScreenId::frmStaffContract)}},
        {MenuId::StaffApproached, {{E::WithdrawStaffOffer, {}}}},
        {MenuId::ArtistSigned, {open(ScreenId::frmConfirm, kConfirmImageAnalysis)}},
        {MenuId::Disc, {releaseDates}},  // for the disc in the disc buffer
    };
    const auto it = table.find(m);
    // An unknown menu, or an index outside its list, gives a default-constructed effect.
    if (it == table.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.size()) return {};
    return it->second[static_cast<std::size_t>(index)];
}

NextScreen signedBandAlbumItem(Game& g) {
    // States 0 and 1 show album progress. States 2 and 3 read the disc whose record number is
    // albumProgress before moving on; a failed read leaves the disc buffer as it was. Any other
    // state reshows the current screen.
    switch (g.buf.band.albumState) {
    case 0:
    case 1: return NextScreen::to(ScreenId::frmAlbumProgress);
    case 2:
        g.store.tryRead(kDiscFile, g.buf.band.albumProgress, g.buf.disc);
        return NextScreen::to(ScreenId::frmRecordingProgress);
    case 3: {
        g.store.tryRead(kDiscFile, g.buf.band.albumProgress, g.buf.disc);
        NextScreen n = NextScreen::to(ScreenId::frmSetReleaseDate);
        n.hideExtra = true;  // the band's options button has no menu on the dates screen
        return n;
    }
    default: {
        NextScreen n;
        n.reshow = true;
        return n;
    }
    }
}

std::string toggleShortlist(Game& g, std::string_view caption) {
    g.store.tryRead(kLabelFile, g.player.labelId, g.buf.label);
    // Only the exact caption kShortlistBand adds the band; any other text removes it. The caption
    // returned describes the next action.
    if (caption == kShortlistBand) {
        addToShortlist(g);
        return std::string(kRemoveFromShortlist);
    }
    removeFromShortlist(g);
    return std::string(kShortlistBand);
}

MenuAction getScoutReport(Game& g, std::string& caption) {
    MenuAction a;
    ScheduleEntry e;
    e.entryType = 6;
    e.bandId = g.buf.band.id;
    e.labelId = g.player.labelId;
    // The entry is dated five days from today plus rng.between(0, 2). A full day gives a refusal
    // and changes nothing else.
    e.date = addDays(g.gameDate, 5 + g.rng.between(0, 2));
    if (!addScheduleEntry(g, e)) {
        a.refusal = fullDayRefusal("The scouting report", e.date);
        return a;
    }
    // On success the band's shortlist state is also toggled through the caller's caption, which is
    // updated in place.
    caption = toggleShortlist(g, caption);
    a.done = true;
    return a;
}

MenuAction changeBandOffer(Game& g, NextScreen& next) {
    MenuAction a;
    // An empty reason means the offer may still be changed; only then is the contract screen set
    // in `next`.
    a.refusal = lockedOfferReason(g, "changed");
    if (a.refusal.empty()) {
        next = NextScreen::to(ScreenId::frmBandContract);
        a.done = true;
    }
    return a;
}

MenuAction withdrawBandOffer(Game& g) {
    MenuAction a;
    const Integer bandId = g.buf.band.id;
    const Long offerNo = findOffer(g, g.player.labelId, bandId);
    // No offer from the player's label means nothing is done and there is no refusal. The offer
    // saved below is the copy held in the offer buffer once the locked test has passed.
    if (offerNo == 0) return a;
    a.refusal = lockedOfferReason(g, "withdrawn");
    if (!a.refusal.empty()) return a;
    ContractOffer o = g.buf.offer;
    const Date answerDay = o.date;
    // Setting bandId to -1 keeps the record but stops it matching the band. The scan below relies
    // on this, since it then finds only other labels' offers.
    o.bandId = -1;
    g.store.write(kOfferFile, offerNo, o);
    a.done = true;

    // Another label's offer still to be answered keeps the band's answer day.
    const Long offers = nextRecord(g, kOfferFile);
    for (Long r = 1; r < offers; ++r) {
        // Scanning reuses the offer buffer, which afterwards holds the last record read.
        g.store.read(kOfferFile, r, g.buf.offer);
        if (g.buf.offer.bandId == bandId) return a;
    }
    readDaySchedule(g, answerDay);
    // The day's list is copied so the loop works on a fixed list while each entry is read into the
    // schedule buffer.
    const DaySchedule day = g.buf.daySchedule;
    for (int i = 0; i < dayEntryCount(day); ++i) {
        const Long r = day.entryIds[static_cast<std::size_t>(i)];
        if (!g.store.tryRead(kScheduleFile, r, g.buf.schedule)) continue;
        ScheduleEntry& e = g.buf.schedule;
        // Only this band's answer entries that day are cancelled; other entries on the same day
        // are left alone.
        if (e.entryType == kBandAnswersOffers && e.bandId == bandId) {
            e.entryType = ScheduleEntry::kCancelled;
            g.store.write(kScheduleFile, r, e);
        }
    }
    return a;
}

MenuAction terminateStaffContract(Game& g) {
    MenuAction a;
    ScheduleEntry e;
    e.entryType = 3;
    e.date = g.gameDate;
    e.staffId = g.buf.staff.id;
    // The entry is dated today for the staff member in the buffer. done reports whether the day
    // had room, and the refusal names the date when it did not.
    a.done = addScheduleEntry(g, e);
    if (!a.done) a.refusal = fullDayRefusal("Ending the contract", e.date);
    return a;
}

void withdrawStaffOffer(Game& g) {
    // Does nothing for a staff id of 0 or below.
    if (g.buf.staff.id > 0) clearStaffOffer(g);
}

}  // namespace vm
