// Deferred work and messages: year-file day index, schedule entries, news.
#pragma once

#include "recordstore/codec.h"

namespace vm {

// One day of a year file (record n = day n of the year).
struct DaySchedule {
    static constexpr int kFile = 15, kLength = 4004;
    static constexpr int kSlots = 1000;
    std::array<Long, kSlots> entryIds{};  // ScheduleEntry numbers in the order added
    Integer count = 0;                     // slots used, 0..1000
    std::array<Byte, 2> reserved{};
    VM_FIELDS(entryIds, count, reserved)
};

// One planned event. Only the fields its type uses are set; the others hold 0.
struct ScheduleEntry {
    static constexpr int kFile = 18, kLength = 53;
    static constexpr Byte kCancelled = 255;
    Byte entryType = 0;  // 1..31, 255 cancelled
    Date date;
    Integer bandId = 0;
    Integer labelId = 0;
    Integer role = 0;  // department offered or taken up; 12: 1 when the stage rests on a move not made
    Long refId = 0;    // gig of a gig day, festival booking, line-up question, tour-support invitation; 30, 31: the band the replacement comes from
    Integer mediaId = 0;
    Byte appearanceKind = 0;   // 0 interview, 1 live, 2 both, 3 small article, 4 large article
    Byte appearanceKind2 = 0;  // 0 latest album, 1 latest single, 2 the act
    Integer artistId = 0;
    Integer replacementArtistId = 0;
    Integer staffId = 0;
    Long discId = 0;
    Integer businessId = 0;
    Integer eventId = 0;
    Long chainId = 0;  // previous stage of a world event; line-up slot of a festival question
    Integer lookId = 0;
    Long offerId = 0;
    Long ownId = 0;  // the entry's own record number
    Integer ceremonyId = 0;
    VM_FIELDS(entryType, date, bandId, labelId, role, refId, mediaId, appearanceKind, appearanceKind2, artistId,
              replacementArtistId, staffId, discId, businessId, eventId, chainId, lookId, offerId, ownId,
              ceremonyId)
};

// News categories (reply kinds).
enum NewsCategory : Byte { kNewsNotice = 0, kNewsQuestion = 1, kNewsPress = 4 };

// One message to the player. Items are never removed.
struct NewsItem {
    static constexpr int kFile = 17, kLength = 1817;
    // The item's own number, as stored. It is 16 bits wide: past 32,767 items
    // it wraps, so code goes by the record number, never by this field
    // (see storedNewsId / newsIdMatches in recordstore/news.h).
    Integer id = 0;
    Date date;
    Byte category = 0;  // NewsCategory
    Text<256> headline;
    Text<1024> text;
    Long refId = 0;       // ScheduleEntry; 0 = none
    Integer refValue = 0;  // EventRecord of a press event
    Boolean16 answered;
    Boolean16 read;
    Boolean16 mustAnswer;
    Text<512> helpText;
    Boolean16 deleted;
    VM_FIELDS(id, date, category, headline, text, refId, refValue, answered, read, mustAnswer, helpText, deleted)
};

}  // namespace vm
