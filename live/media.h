// Media appearances: an interview, a live performance, both, or a written
// article of one band in one media outlet on one day (schedule type 17). The
// scores, the effect on the band's popularity and on its latest disc's sales
// potential, and the handler that runs a booked appearance on its day.
#pragma once

#include <cstdint>
#include <vector>

#include "recordstore/codec.h"
#include "recordstore/records.h"

namespace vm {

struct Game;
class Dispatcher;

// What is booked (ScheduleEntry::appearanceKind).
enum MediaBookingKind : Byte {
    kInterview = 0,
    kLivePerformance = 1,
    kInterviewAndLive = 2,
    kSmallArticle = 3,
    kLargeArticle = 4,
};
// What the appearance promotes (ScheduleEntry::appearanceKind2).
enum PromotionAim : Byte { kPromoteAlbum = 0, kPromoteSingle = 1, kSelfPromotion = 2 };
// MediaRecord::mediaType.
enum MediaType : Byte { kMagazine = 0, kNewspaper = 1, kRadioShow = 2, kTvShow = 3 };
// MediaRecord::scope (0 and 3 are both local).
enum MediaScope : Byte { kLocal = 0, kNational = 1, kInternational = 2, kLocalToo = 3 };

// Elements of MediaRecord::promotionBytes: the lowest popularity for a kind
// (0: the outlet does not offer it) and the reach of each kind.
enum PromotionByte : int {
    kInterviewMinimum = 0,
    kInterviewReach = 1,
    kLiveMinimum = 2,
    kLiveReach = 3,
    kInterviewAndLiveReach = 4,
    kSmallArticleMinimum = 9,
    kSmallArticleReach = 10,
    kLargeArticleMinimum = 11,
    kLargeArticleReach = 12,
};

// The caption of a kind ("Interview", "Live Performance", "Interview & Live
// Performance", "Small Article", "Large Article"); empty for another code.
const char* bookingKindText(Byte kind);
// The outlet's reach for a kind; 0 for another code.
Byte kindReach(const MediaRecord& media, Byte kind);
// Radio and TV shows give interviews and live performances; magazines and
// newspapers print articles.
bool isBroadcast(const MediaRecord& media);

// The territory (0-4) the outlet in the media buffer reaches, from its
// country read into the country buffer; -1 for an international outlet
// (every territory) and -2 when its country maps to no territory.
int outletTerritory(Game& g);
// The territory each outlet of the media file reaches, as outletTerritory
// answers it, by record number - 1; no buffer is touched. Kept in the game
// while the media and country files stand: campaigns ask it of every outlet
// for each territory of each release.
const std::vector<std::int8_t>& outletTerritories(Game& g);
// The band buffer's popularity at the media buffer's outlet: its world
// figure for an international outlet, otherwise its popularity in the
// territory of the outlet's country (0 when that maps to no territory).
// Reads the outlet's country into the country buffer.
Byte popularityAtOutlet(Game& g);

// A live performance of the band buffer's band at the media buffer's outlet,
// 0 to 100: its live value when above 70, else its ability, blended with its
// dancing on a TV show by its style's singing and dancing weights (a style
// with both weights 0 counts on the live draw alone). Reads the style into
// the style buffer; draws four values from the generator.
Byte livePerformanceScore(Game& g);
// An interview of the band buffer's band, 0 to 100, drawn from its charisma
// (two values from the generator).
Byte interviewScore(Game& g);
// The effect of an appearance of quality q at an outlet of reach b on an act
// of popularity a (a popularity of 0 counting as 1), in single precision:
// (q - 65) x (b / a)^3 / 100, kept within -20 to 20.
float mediaEffect(Byte popularity, Byte reach, Byte& quality);
// Applies an appearance of that reach and quality to the band buffer's band,
// for the outlet in the media buffer and the aim of the schedule buffer's
// entry: popularity in the territories reached and, when a disc is
// promoted, the sales potential of the band's latest album or single.
void applyMediaEffect(Game& g, Byte& reach, Byte& quality);

// The handler of schedule type 17, for the entry in the schedule buffer:
// scores the appearance, applies it, and reviews it in the news when the
// band is the player's.
void mediaAppearance(Game& g);
// Registers mediaAppearance for schedule type 17.
void registerMediaHandlers(Dispatcher& d);

}  // namespace vm
