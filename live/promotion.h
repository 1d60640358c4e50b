// A promotion campaign of one of the player's bands: the kinds, aim and areas
// chosen on the promotion screen, the outlets that fit the band and those
// criteria, the kinds the band may book at an outlet, and the pending booking
// handed to the date chooser and the confirmation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/labelbrowse.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"
#include "recordstore/records.h"

namespace vm {

struct Game;

// ---- the promotion screen ----

// Which aims the band buffer's band can take: an album or a single to
// promote; self-promotion is always open and chosen first.
struct PromotionView {
    bool albumEnabled = false;
    bool singleEnabled = false;
    Byte selectedAim = 2;
};
PromotionView loadPromotion(Game& g);

// What the player ticked: kinds (0 "Live Performances", 1 "Interviews",
// 2 "Written Articles"), the aim, and areas (0 "UK" .. 4 "Other
// Territories").
struct PromotionChoice {
    std::array<bool, 3> kinds{};
    Byte aim = 2;
    std::array<bool, 5> areas{};
};
// The search criteria the choice stands for.
MediaSearchRecord promotionCriteria(const PromotionChoice& c);
// Starts the campaign of the band buffer's band: its criteria, band and aim
// are kept in the game, the schedule buffer is cleared to an entry of that
// band and aim, and the outlet list opens. An aim the band cannot take (no
// disc of that kind) falls back to self-promotion.
NextScreen confirmPromotion(Game& g, const PromotionChoice& c);

// ---- the outlet list ----

// Column codes of the outlet list.
enum MediaColumnCode : Byte { kMediaName = 90, kMediaLocation = 91, kMediaScope = 92, kMediaRating = 93, kMediaType = 94 };
inline constexpr std::array<Byte, 10> kMediaBrowseColumns = {90, 94, 91, 92, 93};

const char* mediaTypeText(Byte type);    // "Magazine", "Newspaper", "Radio Show", "TV Show"
const char* mediaScopeText(Byte scope);  // "Local", "National", "International", "Local"
// Where the outlet in the media buffer is based: "City, Country", or the
// country alone when it has no city. Reads them into their buffers.
std::string mediaLocation(Game& g);

// The kinds the band buffer's band may book at the media buffer's outlet, in
// the order offered: "Interview", "Live Performance" and "Interview & Live
// Performance" at a radio or TV show, "Small Article" and "Large Article" in
// a magazine or newspaper. A kind is open when the outlet offers it and the
// band's popularity there is above its minimum.
std::vector<Byte> kindsOffered(Game& g);

// Whether the media buffer's outlet fits the campaign band (in the band
// buffer) and the criteria: area, kinds, controversy range and style.
bool outletMatches(Game& g, const MediaSearchRecord& criteria);

// The outlets of the campaign: a row per matching outlet in record order with
// the cells of `columns` and the outlet's record number last. The campaign's
// band is read into the band buffer.
BrowseGrid fillMediaGrid(Game& g, const MediaSearchRecord& criteria,
                         const std::array<Byte, 10>& columns = kMediaBrowseColumns);

// The outlet list's own sort: column and order (1 ascending, 2 descending;
// 0 not sorted yet).
struct MediaGridSort {
    Byte sortColumn = 0;
    Byte sortOrder = 0;
};
// Sorts the list as the screen last left it; the first time by Type, ascending.
void applyMediaSort(BrowseGrid& grid, MediaGridSort& sort);
// A header click: the same column again reverses the order, another column
// sorts ascending; the shared sort pair follows.
void sortMediaGrid(Game& g, BrowseGrid& grid, MediaGridSort& sort, int column);
// A row click: the row's outlet into the media buffer and its details, which
// return to the list. A row outside the list opens nothing.
NextScreen openMediaDetails(Game& g, const BrowseGrid& grid, int row);
// The finalise button: the campaign ends and the band's details show again.
NextScreen finaliseCampaign(Game& g);

// ---- the outlet's details ----

struct MediaDetailsView {
    std::string name, type, scope, based, rating, style, controversy, frequency;
    std::vector<Byte> kinds;              // what may be booked, in order
    std::vector<std::string> kindTexts;   // their captions
};
// The media buffer's outlet for the campaign band. The frequency is empty
// for an unknown rule.
MediaDetailsView mediaDetailsView(Game& g);

struct BookingStep {
    NextScreen next;
    std::string notice;  // why nothing was booked
};
// Book: a pending appearance of `kind` at the media buffer's outlet for the
// campaign's band and aim is written as the schedule file's last record (it
// is in no day's list yet), and the date chooser opens in its promotion mode
// with the band and outlet in their buffers. A kind the band may not book
// there books nothing.
BookingStep bookMediaAppearance(Game& g, Byte kind);

}  // namespace vm
