// The industry around the acts: world-event templates, awards, ceremonies,
// achievements and the high-score table.
#pragma once

#include <optional>
#include <string_view>

#include "recordstore/codec.h"

namespace vm {

// What an effect of a world event changes of its actor
// (EventActorRecord::effectKinds); 0 nothing.
enum EventEffect : Byte {
    kEffectNone = 0,
    kEffectMoney = 1,  // pounds the act's label pays (below 0: is paid)
    kEffectPopularity = 2,
    kEffectControversy = 3,
    kEffectEnergy = 4,
    kEffectSongwriter = 5,
    kEffectMorale = 6,
    kEffectVisual = 7,
    kLastEffect = kEffectVisual,
};

// Criteria and effects of one actor of a world-event stage.
struct EventActorRecord {
    static constexpr int kLength = 47;
    std::array<Integer, 6> criteria1{};
    Byte criterion = 0;
    std::array<Integer, 9> criteria2{};  // negative = "less than"
    Byte criterion2 = 0;
    std::array<Byte, 3> effectKinds{};
    std::array<Long, 3> effectValues{};
    VM_FIELDS(criteria1, criterion, criteria2, criterion2, effectKinds, effectValues)
};

// One stage template of the world events (shipped, never written).
struct EventRecord {
    static constexpr int kFile = 31, kLength = 2313;
    // The longest wait, in days, before a next stage (and before a crime's
    // verdict): a chain's stages stay within the next few years.
    static constexpr int kLongestDelay = 1000;
    // The follow-up draw runs from 0 to this: a slot takes the draws from its
    // condition to its roll maximum.
    static constexpr int kHighestDraw = 99;
    Integer id = 0;
    Byte eventKind = 0;
    Byte actionKind = 0;
    std::array<EventActorRecord, 2> actors{};
    Text<256> headline;
    Text<1024> text;
    Byte probability = 0;
    Boolean16 isRoot;
    std::array<Integer, 10> followUpIds{};
    std::array<Integer, 10> delayHigh{};  // highest delay in days of each next stage
    std::array<Integer, 10> delayLow{};   // lowest delay
    std::array<Byte, 10> followUpConditions{};
    std::array<Byte, 10> followUpRollMax{};  // highest follow-up draw that takes the slot
    Byte stageValue1 = 0;
    Byte stageValue2 = 0;  // news category when the stage concerns a player's act
    std::array<Text<256>, 3> responses{};  // defend, condemn, no comment
    std::array<Integer, 9> responseEvents{};  // 3 x 3, first index fastest
    Text<32> action;  // "verdict", "replace", "retire", "marriage" or blank
    Text<32> text32;
    VM_FIELDS(id, eventKind, actionKind, actors, headline, text, probability, isRoot, followUpIds, delayHigh,
              delayLow, followUpConditions, followUpRollMax, stageValue1, stageValue2, responses, responseEvents,
              action, text32)
};

// The crime a crime chain's root names: its action holds the crime's record
// number in up to nine digits. Nothing for any other action.
inline std::optional<long> crimeNumberOf(std::string_view action) {
    if (action.empty() || action.size() > 9) return std::nullopt;
    long n = 0;
    for (char c : action) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// An award category: shipped templates and each year's editions.
struct AwardRecord {
    static constexpr int kFile = 33, kLength = 752;
    static constexpr int kMaxNominees = 10;
    Integer id = 0;
    Text<50> name;
    Byte awardValue1 = 0;
    Byte awardType = 0;  // 0 albums, 1 artists, 2 bands, 3 labels, 4 singles, 5 artists, 6 songs
    Byte criterion = 0;
    Byte weight = 0;
    Byte styleId = 0;
    Byte awardValue2 = 0;
    Integer nationCode = 0;
    Byte nomineeCount = 0;
    Integer awardValue3 = 0;
    std::array<Integer, kMaxNominees> nomineeIds{};
    std::array<Text<65>, kMaxNominees> nomineeTexts{};
    std::array<Byte, kMaxNominees> nomineeScores{};
    Byte winner = 0;  // nominee counted from 1; 0 = not yet announced
    Byte filterValue1 = 0;
    Byte filterValue2 = 0;
    Byte controversyMin = 0;
    Byte controversyMax = 0;
    Byte showValue = 0;
    Byte memberKind = 0;  // 1 solo artists, 2 groups, 3 duos
    Integer reserved750 = 0;
    VM_FIELDS(id, name, awardValue1, awardType, criterion, weight, styleId, awardValue2, nationCode, nomineeCount,
              awardValue3, nomineeIds, nomineeTexts, nomineeScores, winner, filterValue1, filterValue2,
              controversyMin, controversyMax, showValue, memberKind, reserved750)
};

// An award ceremony: shipped series templates and each year's editions.
struct CeremonyRecord {
    static constexpr int kFile = 34, kLength = 155;
    Integer id = 0;
    Text<50> name;
    Integer seriesId = 0;  // template flag: -1 a template, 0 an edition (editions match by name)
    std::array<Integer, 40> awardIds{};
    std::array<Byte, 5> reputation{};
    Byte nominationWeeks = 0;
    Byte countryId = 0;
    Date date;
    Byte weekNumber = 0;
    Byte weekday = 0;
    Integer dayNumber = 0;
    Boolean16 attending;
    VM_FIELDS(id, name, seriesId, awardIds, reputation, nominationWeeks, countryId, date, weekNumber, weekday,
              dayNumber, attending)
};

enum AchievementKind : Byte { kAchievementBand = 0, kAchievementArtist = 1, kAchievementLabel = 2, kAchievementStaff = 3 };

struct AchievementRecord {
    static constexpr int kFile = 39, kLength = 115;
    Byte subjectKind = 0;  // AchievementKind
    Text<100> text;
    Date date;
    Integer subjectId = 0;
    Long id = 0;
    VM_FIELDS(subjectKind, text, date, subjectId, id)
};

// One hall-of-fame entry; shared by all games.
struct HighScoreRecord {
    static constexpr int kFile = 42, kLength = 107;
    Integer id = 0;
    Long totalScore = 0;
    Text<65> playerName;
    Text<32> labelName;
    Long gameNumber = 0;
    VM_FIELDS(id, totalScore, playerName, labelName, gameNumber)
};

}  // namespace vm
