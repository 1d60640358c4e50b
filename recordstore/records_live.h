// Live performance and media: tours, gigs, festivals, media outlets, and the
// scratch records of promotion and tour planning.
#pragma once

#include "recordstore/codec.h"

namespace vm {

// A tour; a festival edition is stored as a tour of its own.
struct TourRecord {
    static constexpr int kFile = 28, kLength = 179;
    static constexpr int kMaxGigs = 40;
    Integer id = 0;
    Byte gigCount = 0;
    std::array<Long, kMaxGigs> gigIds{};  // in date order; the first gigCount are used
    Text<1> region;  // continent code or "X" global
    Byte countryId = 0;  // country of a national tour
    Integer headlineBandId = 0;
    Byte content = 0;        // stage show level 0..4
    Byte hospitality = 0;    // 0 lavish .. 4 basic
    Byte accommodation = 0;  // 0 lavish .. 4 basic
    Integer festivalId = 0;  // 0 = an ordinary tour
    Byte actCount = 0;
    Integer productId = 0;   // sponsor product; 0 = none
    Single averageRating = 0.0f;
    VM_FIELDS(id, gigCount, gigIds, region, countryId, headlineBandId, content, hospitality, accommodation,
              festivalId, actCount, productId, averageRating)
};

struct GigRecord {
    static constexpr int kFile = 29, kLength = 227;
    static constexpr int kMaxActs = 40;
    Long id = 0;
    std::array<Integer, kMaxActs> bandIds{};  // element 0 the headliner
    Integer venueId = 0;
    Long attendance = 0;
    Integer tourId = 0;
    std::array<Byte, kMaxActs> actScores{};
    std::array<Byte, kMaxActs> singingScores{};
    std::array<Byte, kMaxActs> dancingScores{};
    Byte gigValue1 = 0;
    Byte gigValue2 = 0;
    Byte rating = 0;
    Date date;
    Long profit = 0;  // pounds
    VM_FIELDS(id, bandIds, venueId, attendance, tourId, actScores, singingScores, dancingScores, gigValue1,
              gigValue2, rating, date, profit)
};

struct FestivalRecord {
    static constexpr int kFile = 30, kLength = 276;
    static constexpr int kSlots = 50;
    // The acts a festival's bill holds at most (festivalValue, from 1): the
    // places of a gig but the headliner's.
    static constexpr int kMostOnBill = GigRecord::kMaxActs - 1;
    Integer id = 0;
    Byte status = 0;  // prestige, %
    Integer fixedVenues = 0;  // -1: gig k plays at venueIds[k]; otherwise venues are drawn
    Integer oneVenue = 0;     // -1: one venue serves every gig of an edition
    Byte festivalValue = 0;   // size of the bill
    Byte styleId = 0;         // 0 = any
    Byte gigCount = 0;
    std::array<Byte, kSlots> gigWeekdays{};
    std::array<Byte, kSlots> gigWeeks{};
    std::array<Integer, kSlots> venueIds{};
    Byte countryId = 0;
    Text<1> region;
    Text<64> name;
    VM_FIELDS(id, status, fixedVenues, oneVenue, festivalValue, styleId, gigCount, gigWeekdays, gigWeeks, venueIds,
              countryId, region, name)
};

// Publication rule of a media outlet.
enum PublicationFrequency : Byte { kDaily = 0, kWeekly = 1, kMonthly = 2, kYearly = 3 };

struct MediaRecord {
    static constexpr int kFile = 38, kLength = 92;
    // The most each promotion byte holds: a kind's lowest popularity
    // (elements 0, 2, 9 and 11; 0 when the kind is not offered) up to 99, a
    // reach (elements 1, 3, 4, 10 and 12) up to 100; elements 5 to 8 are not
    // used and hold 0.
    static constexpr std::array<Byte, 13> kMostPromotion = {99, 100, 99, 100, 100, 0, 0, 0, 0, 99, 100, 99, 100};
    Integer id = 0;
    Text<50> name;
    Byte mediaType = 0;  // 0 Magazine, 1 Newspaper, 2 Radio Show, 3 TV Show
    Byte scope = 0;      // 0 and 3 Local, 1 National, 2 International
    Byte frequency = 0;  // PublicationFrequency
    std::array<Boolean16, 7> weekdays{};  // Monday first
    Byte editionDay = 0;      // day of the month of a monthly or yearly edition
    Byte editionMonth = 0;    // month of a yearly edition
    Byte editionWeekday = 0;  // 0 the day itself; 1..7 Monday..Sunday of that day's week
    Byte rating = 0;
    std::array<Byte, 13> promotionBytes{};
    Byte controversyMin = 0;
    Byte controversyMax = 0;
    Byte styleId = 0;  // 0 = any
    Byte countryId = 0;
    Integer cityId = 0;
    VM_FIELDS(id, name, mediaType, scope, frequency, weekdays, editionDay, editionMonth, editionWeekday, rating,
              promotionBytes, controversyMin, controversyMax, styleId, countryId, cityId)
};

// The campaign criteria handed from the promotion screen to the media
// browser: record 1 of med.tmp.
struct MediaSearchRecord {
    static constexpr int kFile = 100, kLength = 17;
    Byte spare = 0;
    Boolean16 areaUK;
    Boolean16 areaNorthAmerica;
    Boolean16 areaEurope;
    Boolean16 areaOceania;
    Boolean16 areaOther;
    Boolean16 wantLive;
    Boolean16 wantInterviews;
    Boolean16 wantArticles;
    VM_FIELDS(spare, areaUK, areaNorthAmerica, areaEurope, areaOceania, areaOther, wantLive, wantInterviews,
              wantArticles)
};

// A candidate outlet of a rival promotion campaign (promtmp.tmp).
struct PromotionCandidateRecord {
    static constexpr int kFile = 100, kLength = 4;
    Integer outletId = 0;
    Byte effect = 0;  // predicted popularity effect x 10
    Byte kind = 0;    // appearance kind
    VM_FIELDS(outletId, effect, kind)
};

// A candidate venue of a tour being arranged (gigtmp.tmp).
struct TourCandidateRecord {
    static constexpr int kFile = 100, kLength = 4;
    Integer venueId = 0;
    Integer used = 0;  // -1 once booked on this tour
    VM_FIELDS(venueId, used)
};

// A candidate support act of a tour (suptmp.tmp).
struct SupportCandidateRecord {
    static constexpr int kFile = 101, kLength = 4;
    Integer bandId = 0;
    Integer score = 0;
    VM_FIELDS(bandId, score)
};

}  // namespace vm
