// Every screen of the game by name, and what a click hands to the shell: the
// next screen and the public fields to set on it before it is shown.
#pragma once

#include <string>
#include <string_view>

namespace vm {

enum class ScreenId {
    None,
    // Shell
    frmPelloraGames,
    frmStartForm,
    frmStartNewGame,
    frmCreateNewLabel,
    frmManageExistingLabel,
    frmLoading,
    frmStatusBar,
    frmSideBar,
    // News, dialogs, label and game screens
    frmNews,
    frmNewsFull,
    frmHelpForm,
    frmConfirm,
    frmChooseDate,
    frmLabelDetails,
    frmLabelBrowse,
    frmChangeCurrency,
    frmHighScoreTable,
    frmRichList,
    frmBirthday,
    frmSaveGame,
    frmCredits,
    frmDisclaimer,
    // Bands, artists and staff
    frmBandBrowse,
    frmArtistBrowse,
    frmStaffBrowse,
    frmBandDetails,
    frmArtistDetails,
    frmStaffDetails,
    frmBandFilter,
    frmBandContract,
    frmStaffContract,
    frmBandOptionDecision,
    // Recording, releases and charts
    frmChartForm,
    frmBusinessBrowse,
    frmBusinessDetails,
    frmBuildNewFacility,
    frmDiscDetails,
    frmReleaseSingle,
    frmWorkOnAlbum,
    frmAlbumProgress,
    frmRecordingProgress,
    frmSetReleaseDate,
    frmChooseDistributor,
    frmChooseBSides,
    frmSongBrowse,
    frmChooseStudio,
    frmFinaliseAlbum,
    frmPressDiscs,
    frmDiscOptions,
    // Live and media
    frmVenueBrowse,
    frmVenueDetails,
    frmMediaBrowse,
    frmMediaDetails,
    frmFestivalBrowse,
    frmFestivalDetails,
    frmHistoricalFestivalDetails,
    frmTourDetails,
    frmGigDetails,
    frmPromotion,
    frmArrangeTour,
    frmChooseProvisions,
    // Rival labels and awards
    frmCeremonyBrowse,
    frmAwardCeremony,
    frmCeremonyDetails,
    frmhistoricalCeremonyDetails,
    Count
};

// The screen's caption: what "the title of the current screen" compares
// against (e.g. "Band Details", "Award Ceremony").
std::string_view screenCaption(ScreenId id);
// A readable name for headings and placeholders (e.g. "Band Browser").
std::string_view screenName(ScreenId id);
// The code name, e.g. "frmBandBrowse".
std::string_view screenCodeName(ScreenId id);

// The next screen a click leads to, with its public fields.
struct NextScreen {
    ScreenId screen = ScreenId::None;  // None: stay where we are
    int criteria = 0;
    bool setCriteria = false;          // false: the screen's criteria is left as it was
    bool rememberLast = false;         // set lastForm to the current screen first
    bool goBack = false;               // showLastWindow instead of a screen change
    bool hideExtra = false;            // hide the side bar's context button first
    bool reshow = false;               // hide the current screen and show it again
    ScreenId parent = ScreenId::None;  // the next screen's way back, when it keeps one

    static NextScreen none() { return {}; }
    static NextScreen back() { NextScreen n; n.goBack = true; return n; }
    static NextScreen to(ScreenId s) { NextScreen n; n.screen = s; return n; }
    static NextScreen to(ScreenId s, int criteria) {
        NextScreen n; n.screen = s; n.criteria = criteria; n.setCriteria = true; return n;
    }
    bool operator==(const NextScreen&) const = default;
};

}  // namespace vm
