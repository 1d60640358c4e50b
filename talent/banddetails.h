// What the band details screen shows of the band in the band buffer, and
// what its buttons decide: the way back, and in tour-booking mode booking
// the band as a support act on the tour being planned or taking it off.
// Texts are UTF-8, money in the display currency.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gridsort.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// The band details screen in tour-booking mode (from the support-act chooser).
inline constexpr int kBandDetailsBooking = 2;
// The most support acts a tour's bill takes.
inline constexpr int kMaxSupportActs = 5;

struct BandOverview {
    std::string age;          // "1 year", "7 years"
    std::string formed;       // "1998 in Leeds, England", "2001 in France", "1999"
    std::string style;
    std::string label;        // "Unsigned" without a label
    std::string songwriters;  // members who write songs
    std::string manufactured; // "Yes" for a band whose home is a country
    std::string ability, visual, live, dancing, flair, controversy;  // "N%"
    std::array<std::string, 5> reputation;  // UK, US, Europe, Oceania, rest of the world: "N%"
};

struct BandContract {
    std::string royalty;             // "12%"
    std::string initialAdvance;      // "£650,000"; nothing owed shows the bare symbol
    std::string additionalAdvances;  // "2 at £325,000"
    std::string monthsRemaining;     // "N/A" while no option runs
    std::string optionsRemaining;
    std::string grossIncome, netIncome;
    std::vector<std::string> interested;  // labels whose shortlist holds the band, or "None"
    std::vector<std::string> offers;      // labels with an offer on file
};

struct BandStats {
    std::array<std::array<std::string, 4>, 4> chartHistory;  // [UK, USA, Europe, Oceania][No 1 .. Top 40]
    std::string averageGig;   // "62.50% (4)"; empty without gigs
    std::string highestGig, highestGigVenue, highestGigCity, highestGigCountry;  // empty without a best gig
    std::array<std::string, 6> points;  // UK, US, Europe, Oceania, worldwide, total
};

struct BandChartRecords {
    std::array<std::string, 5> singleSales;  // UK, US, Europe, Oceania, all five territories
    std::array<std::string, 5> albumSales;
    std::string mostWeeklySingles, mostWeeklyAlbums;  // "12,345 (Low Tide)"
    std::string biggestSingle, biggestAlbum;          // "Low Tide(100,000 )"
};

struct BandDetailsView {
    std::string name;
    std::filesystem::path picture;  // the band's picture, else "none.jpg", else empty
    BandOverview overview;
    BandContract contract;
    BandStats stats;
    BandChartRecords records;
};

// Every figure of the band in the band buffer (left there). Other records
// are read into their buffers on the way.
BandDetailsView bandDetailsView(Game& g);
// The labels interested in the band and those with an offer on file: the
// two lists of the Contract tab, refilled after the band's menu acts.
void bandContractLists(Game& g, BandContract& c);

// The grids of the band in the band buffer: its members ("Name", "Age",
// "Job", "Nationality"), its discs (newest first) and its tours.
// The band buffer is left as it was.
BrowseGrid bandMembersGrid(Game& g);
BrowseGrid bandDiscGrid(Game& g);
BrowseGrid bandTourGrid(Game& g);
// The column a click on a header of the disc grid sorts: "Release Date" (3)
// sorts on the hidden release-day key that follows it.
int bandDiscSortColumn(int header);

// ---- tour booking ----

// Whether the band in the band buffer is on the bill of the tour in the tour
// buffer: Book then takes it off; otherwise Book adds it.
bool bandBookedOnTour(Game& g);
// Book (add = true) puts the band in the next support place of every gig of
// the tour in the tour buffer while the bill has fewer than five support
// acts (a full bill changes nothing); unbook (add = false) takes it off the
// bill. The tour is written, and its headliner read back into the band
// buffer: the way back leads to the support-act chooser.
void bookSupportAct(Game& g, bool add);
// The same for band `bandId` on the tour the chooser was opened for,
// whatever the buffers hold by then; nothing when that tour is gone.
void bookSupportActFor(Game& g, const FlowSubject& subject, Integer bandId, bool add);
// Back from tour-booking mode without booking: the headliner is read back.
void leaveTourBooking(Game& g);
// The way back: the label of the band in the band buffer is read into the
// label buffer (when it has one), then the screen `parent` shows again (the
// remembered screen when no parent is known).
NextScreen bandDetailsBack(Game& g, ScreenId parent);

}  // namespace vm
