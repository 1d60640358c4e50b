/*
 * Maps each ScreenId to three strings: its code name, the caption that screen titles are compared
 * against, and a readable name. All three live in one constexpr table indexed by the enum's value.
 * Two compile-time checks tie the table to the enum. The table must hold one row per enumerator
 * before Count, and row i must carry the id whose value is i, so a lookup is a plain index rather
 * than a search. The three public accessors all go through info, which falls back to the None row
 * for any value outside the table.
 */
#include "engine/screenid.h"

#include <array>

namespace vm {

namespace {

// One row of the table: the screen's enum value, then its code name, caption and readable name.
// Every field is a string_view over a string literal, so the rows and any view handed out from
// them have static storage duration.
struct ScreenInfo {
    ScreenId id;
    std::string_view code;
    std::string_view caption;
    std::string_view name;
};

// std::array deduces its element type and size from this initializer, so the size check below
// counts exactly the rows written here. Rows must follow the enum's declaration order: row 0 is
// None, row 1 the first shell screen, and so on to the last ceremony screen.
constexpr std::array kScreens{
    ScreenInfo{ScreenId::None, "", "", ""},
    ScreenInfo{ScreenId::frmPelloraGames, "frmPelloraGames", "Pellora Games", "Pellora Games"},
    ScreenInfo{ScreenId::frmStartForm, "frmStartForm", "Velmora 3", "Velmora 3"},
    ScreenInfo{ScreenId::frmStartNewGame, "frmStartNewGame", "Start New Game", "New Game"},
    ScreenInfo{ScreenId::frmCreateNewLabel, "frmCreateNewLabel", "Create New Label", "Create New Label"},
    ScreenInfo{ScreenId::frmManageExistingLabel, "frmManageExistingLabel", "Manage Existing Label", "Manage Existing Label"},
    ScreenInfo{ScreenId::frmLoading, "frmLoading", "Loading", "Loading"},
    ScreenInfo{ScreenId::frmStatusBar, "frmStatusBar", "Status Bar", "Status Bar"},
    ScreenInfo{ScreenId::frmSideBar, "frmSideBar", "Side Bar", "Side Bar"},
    ScreenInfo{ScreenId::frmNews, "frmNews", "News", "News"},
    ScreenInfo{ScreenId::frmNewsFull, "frmNewsFull", "News Full", "News Item"},
    ScreenInfo{ScreenId::frmHelpForm, "frmHelpForm", "help form", "Help"},
    ScreenInfo{ScreenId::frmConfirm, "frmConfirm", "confirm", "Confirm"},
    ScreenInfo{ScreenId::frmChooseDate, "frmChooseDate", "Choose Date", "Choose A Date"},
    ScreenInfo{ScreenId::frmLabelDetails, "frmLabelDetails", "Label Details", "Label Details"},
    ScreenInfo{ScreenId::frmLabelBrowse, "frmLabelBrowse", "Label Browse", "Label Browser"},
    ScreenInfo{ScreenId::frmChangeCurrency, "frmChangeCurrency", "change currency", "Change Currency"},
    ScreenInfo{ScreenId::frmHighScoreTable, "frmHighScoreTable", "Hall Of Fame", "Hall Of Fame"},
    ScreenInfo{ScreenId::frmRichList, "frmRichList", "rich list", "Rich List"},
    ScreenInfo{ScreenId::frmBirthday, "frmBirthday", "Birthdays", "Birthdays"},
    ScreenInfo{ScreenId::frmSaveGame, "frmSaveGame", "Save Game", "Save and Load"},
    ScreenInfo{ScreenId::frmCredits, "frmCredits", "credits", "Game Credits"},
    ScreenInfo{ScreenId::frmDisclaimer, "frmDisclaimer", "disclaimer", "Disclaimer"},
    ScreenInfo{ScreenId::frmBandBrowse, "frmBandBrowse", "Band Browse", "Band Browser"},
    ScreenInfo{ScreenId::frmArtistBrowse, "frmArtistBrowse", "Artist Browse", "Artist Browser"},
    ScreenInfo{ScreenId::frmStaffBrowse, "frmStaffBrowse", "Staff Browse", "Staff Browser"},
    ScreenInfo{ScreenId::frmBandDetails, "frmBandDetails", "Band Details", "Band Details"},
    ScreenInfo{ScreenId::frmArtistDetails, "frmArtistDetails", "Artist Details", "Artist Details"},
    ScreenInfo{ScreenId::frmStaffDetails, "frmStaffDetails", "Staff Details", "Staff Details"},
    ScreenInfo{ScreenId::frmBandFilter, "frmBandFilter", "Band Filter", "Band Filter"},
    ScreenInfo{ScreenId::frmBandContract, "frmBandContract", "Band Contract", "Band Contract"},
    ScreenInfo{ScreenId::frmStaffContract, "frmStaffContract", "Staff Contract", "Staff Contract"},
    ScreenInfo{ScreenId::frmBandOptionDecision, "frmBandOptionDecision", "band option decision", "Contract Option Decision"},
    ScreenInfo{ScreenId::frmChartForm, "frmChartForm", "Chart", "Charts"},
    ScreenInfo{ScreenId::frmBusinessBrowse, "frmBusinessBrowse", "Business Browse", "Business Browser"},
    ScreenInfo{ScreenId::frmBusinessDetails, "frmBusinessDetails", "Business Details", "Business Details"},
    ScreenInfo{ScreenId::frmBuildNewFacility, "frmBuildNewFacility", "Build New Facility", "Build New Facility"},
    ScreenInfo{ScreenId::frmDiscDetails, "frmDiscDetails", "Disc Details", "Disc Details"},
    ScreenInfo{ScreenId::frmReleaseSingle, "frmReleaseSingle", "Release Single", "Release a Single"},
    ScreenInfo{ScreenId::frmWorkOnAlbum, "frmWorkOnAlbum", "Work On Album", "Work On Album"},
    ScreenInfo{ScreenId::frmAlbumProgress, "frmAlbumProgress", "Album Progress", "Album Progress"},
    ScreenInfo{ScreenId::frmRecordingProgress, "frmRecordingProgress", "Recording Progress", "Recording Progress"},
    ScreenInfo{ScreenId::frmSetReleaseDate, "frmSetReleaseDate", "Set Release Date", "Set Release Date"},
    ScreenInfo{ScreenId::frmChooseDistributor, "frmChooseDistributor", "Choose Distributor", "Choose Distributor"},
    ScreenInfo{ScreenId::frmChooseBSides, "frmChooseBSides", "Choose B-Sides", "Choose B-Sides"},
    ScreenInfo{ScreenId::frmSongBrowse, "frmSongBrowse", "Song Browse", "Song List"},
    ScreenInfo{ScreenId::frmChooseStudio, "frmChooseStudio", "Choose Studio", "Choose Studio"},
    ScreenInfo{ScreenId::frmFinaliseAlbum, "frmFinaliseAlbum", "Finalise Album", "Finalise Album"},
    ScreenInfo{ScreenId::frmPressDiscs, "frmPressDiscs", "Choose Quantities", "Choose Quantities"},
    ScreenInfo{ScreenId::frmDiscOptions, "frmDiscOptions", "Disc Options", "Disc Options"},
    ScreenInfo{ScreenId::frmVenueBrowse, "frmVenueBrowse", "Venue Browse", "Venue Search"},
    ScreenInfo{ScreenId::frmVenueDetails, "frmVenueDetails", "Venue Details", "Venue Details"},
    ScreenInfo{ScreenId::frmMediaBrowse, "frmMediaBrowse", "Media Browse", "Media Search"},
    ScreenInfo{ScreenId::frmMediaDetails, "frmMediaDetails", "Media Details", "Media Details"},
    ScreenInfo{ScreenId::frmFestivalBrowse, "frmFestivalBrowse", "Festival Browse", "Festivals"},
    ScreenInfo{ScreenId::frmFestivalDetails, "frmFestivalDetails", "Festival Details", "Festival Details"},
    ScreenInfo{ScreenId::frmHistoricalFestivalDetails, "frmHistoricalFestivalDetails", "Festival Edition",
               "Festival Edition"},
    ScreenInfo{ScreenId::frmTourDetails, "frmTourDetails", "Tour Details", "Tour Details"},
    ScreenInfo{ScreenId::frmGigDetails, "frmGigDetails", "Gig Details", "Gig Details"},
    ScreenInfo{ScreenId::frmPromotion, "frmPromotion", "Promotion", "Promotion"},
    ScreenInfo{ScreenId::frmArrangeTour, "frmArrangeTour", "Arrange Tour", "Arrange a Tour"},
    ScreenInfo{ScreenId::frmChooseProvisions, "frmChooseProvisions", "Choose Provisions", "Tour Provisions"},
    ScreenInfo{ScreenId::frmCeremonyBrowse, "frmCeremonyBrowse", "Ceremony Browse", "Awards"},
    ScreenInfo{ScreenId::frmAwardCeremony, "frmAwardCeremony", "Award Ceremony", "Award Ceremony"},
    ScreenInfo{ScreenId::frmCeremonyDetails, "frmCeremonyDetails", "Ceremony Details", "Ceremony Details"},
    ScreenInfo{ScreenId::frmhistoricalCeremonyDetails, "frmhistoricalCeremonyDetails", "Historical Ceremony Details",
               "Historical Ceremony Details"},
};
// Count is the enum's last member, so its value equals the number of real entries including None.
// A screen added to the enum without a row, or a row without an enumerator, stops the build here.
static_assert(kScreens.size() == static_cast<std::size_t>(ScreenId::Count), "one entry per screen");
// Runs at compile time: walks every row and compares the integer value of its id with its index.
// If two rows were swapped, row 5 would carry the id whose value is 6, and this returns false.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < kScreens.size(); ++i)
        if (static_cast<std::size_t>(kScreens[i].id) != i) return false;
    return true;
}
// Once both assertions hold, kScreens[static_cast<std::size_t>(id)] is always the row of id, and
// info relies on that.
static_assert(inOrder(), "entries in the order of ScreenId");

// A value at or past the table size, such as Count itself or an integer cast into the enum out of
// range, gets row 0 (None). A negative underlying value converts to a very large size_t, so it
// falls back the same way.
const ScreenInfo& info(ScreenId id) {
    auto i = static_cast<std::size_t>(id);
    return i < kScreens.size() ? kScreens[i] : kScreens[0];
}

}  // namespace

// Each accessor returns a view into the table's static literals, so callers may keep the result
// without copying it.
std::string_view screenCaption(ScreenId id) { return info(id).caption; }
std::string_view screenName(ScreenId id) { return info(id).name; }
std::string_view screenCodeName(ScreenId id) { return info(id).code; }

}  // namespace vm
