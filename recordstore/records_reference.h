// The shipped reference data: places, name pools, jobs, styles, looks, links,
// sponsor products, crimes, acceptance-speech fragments and loading-screen facts.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct CountryRecord {
    static constexpr int kFile = 1, kLength = 67;
    Integer id = 0;
    Text<32> name;
    Text<32> nationality;  // the word shown for people of the country
    Text<1> continent;     // "E", "N", "S", "F", "A", "O"
    VM_FIELDS(id, name, nationality, continent)
};

struct CityRecord {
    static constexpr int kFile = 2, kLength = 24;
    Integer id = 0;
    Text<20> name;
    Byte chance = 0;  // % chance the city is taken as a new band's home
    Byte countryId = 0;
    VM_FIELDS(id, name, chance, countryId)
};

struct VenueRecord {
    static constexpr int kFile = 3, kLength = 44;
    Integer id = 0;
    Text<32> name;
    Long capacity = 0;
    Integer cityId = 0;  // a shipped 0 becomes 1 at new game
    Byte status = 0;     // popularity an act needs to be offered the venue
    Byte venueType = 0;
    Integer extra = 0;   // -1 never listed; festival stages only among venues holding 0
    VM_FIELDS(id, name, capacity, cityId, status, venueType, extra)
};

struct ForenameRecord {
    static constexpr int kFile = 4, kLength = 46;
    Integer id = 0;
    Text<32> name;
    std::array<Byte, 5> nationalityIds{};  // 0 = empty element
    std::array<Byte, 5> chances{};
    Boolean16 isMale;
    VM_FIELDS(id, name, nationalityIds, chances, isMale)
};

struct SurnameRecord {
    static constexpr int kFile = 5, kLength = 44;
    Integer id = 0;
    Text<32> name;
    std::array<Byte, 5> nationalityIds{};
    std::array<Byte, 5> chances{};
    VM_FIELDS(id, name, nationalityIds, chances)
};

struct JobRecord {
    static constexpr int kFile = 6, kLength = 69;
    Integer id = 0;
    Text<32> name;
    Text<32> title;  // shown on the artist screen and in news texts
    Integer reserved66 = 0;
    Byte prominence = 0;
    VM_FIELDS(id, name, title, reserved66, prominence)
};

struct StyleRecord {
    static constexpr int kFile = 7, kLength = 70;
    Integer id = 0;
    Text<32> name;  // "Legend" is never drawn for new bands
    Byte careerLength = 0;
    std::array<Byte, 5> popularity{};
    Byte worldBonus = 0;
    std::array<Byte, 3> memberCounts{};
    std::array<Byte, 7> jobChances{};  // job of line-up position i at element i - 1; 0 = none
    Byte genValue1 = 0;                 // job of a solo artist of the style
    // Attribute bases: 0 charisma, 1 controversy, 2 flair, 3 dancing,
    // 4 live, 5 attitude, 6 angst, 7 visual appeal.
    std::array<Byte, 8> statBases{};
    Byte bandValue = 0;
    Byte genValue2 = 0;  // songwriter chance
    Byte singingWeight = 0;
    Byte dancingWeight = 0;  // 0 = dancing not rated
    Byte gigValue = 0;
    Byte reserved65 = 0;
    Byte qualityValue = 0;
    Byte reserved67 = 0;
    Byte parentStyleId = 0;  // 0 = top-level style
    Byte genValue3 = 0;      // 0 mixed, 1 all male, 2 all female
    VM_FIELDS(id, name, careerLength, popularity, worldBonus, memberCounts, jobChances, genValue1, statBases,
              bandValue, genValue2, singingWeight, dancingWeight, gigValue, reserved65, qualityValue, reserved67,
              parentStyleId, genValue3)
};

struct LookRecord {
    static constexpr int kFile = 13, kLength = 43;
    Integer id = 0;
    Text<20> name;
    std::array<Byte, 21> profile{};
    VM_FIELDS(id, name, profile)
};

struct LookStyleLinkRecord {
    static constexpr int kFile = 14, kLength = 5;
    Integer id = 0;
    Byte lookId = 0;
    Byte styleId = 0;
    Byte bonus = 0;
    VM_FIELDS(id, lookId, styleId, bonus)
};

struct BandNameRecord {
    static constexpr int kFile = 16, kLength = 35;
    Integer id = 0;
    Text<32> name;
    Byte styleId = 0;
    VM_FIELDS(id, name, styleId)
};

struct SongNameRecord {
    static constexpr int kFile = 25, kLength = 56;
    Long id = 0;
    Text<50> title;
    Byte styleId = 0;
    Byte timesUsed = 0;
    VM_FIELDS(id, title, styleId, timesUsed)
};

struct AlbumNameRecord {
    static constexpr int kFile = 45, kLength = 53;
    Integer id = 0;
    Byte styleId = 0;
    Text<50> title;
    VM_FIELDS(id, styleId, title)
};

// A style's possible home country, with a chance in per cent; read when a
// new act's home is drawn.
struct StyleLinkRecord {
    static constexpr int kFile = 22, kLength = 5;
    Integer id = 0;
    Byte styleId = 0;
    Byte countryId = 0;
    Byte chance = 0;
    VM_FIELDS(id, styleId, countryId, chance)
};

// Two associated countries (used in either direction).
struct NationLinkRecord {
    static constexpr int kFile = 23, kLength = 5;
    Integer id = 0;
    Byte countryId = 0;
    Byte linkedCountryId = 0;
    Byte chance = 0;
    VM_FIELDS(id, countryId, linkedCountryId, chance)
};

struct ProductRecord {
    static constexpr int kFile = 10, kLength = 43;
    // A sponsor's level, from the smallest to the largest.
    static constexpr Byte kLowestLevel = 1, kHighestLevel = 100;
    Integer id = 0;
    Text<32> name;
    Byte level = 0;
    std::array<Byte, 5> countryIds{};
    Text<1> region;  // continent code
    Byte controversyMin = 0;
    Byte controversyMax = 0;
    VM_FIELDS(id, name, level, countryIds, region, controversyMin, controversyMax)
};

struct CrimeRecord {
    static constexpr int kFile = 32, kLength = 41;
    Integer id = 0;
    Text<32> name;
    // Verdict stages: element 1 when the court score reaches the lawyers' score, element 0 otherwise.
    std::array<Integer, 2> outcomeEventIds{};
    Integer daysToTrial = 0;
    Byte severity = 0;
    VM_FIELDS(id, name, outcomeEventIds, daysToTrial, severity)
};

struct ThanksRecord {
    static constexpr int kFile = 40, kLength = 263;
    Integer id = 0;
    Text<256> text;
    std::array<Byte, 5> conditions{};
    VM_FIELDS(id, text, conditions)
};

struct FactRecord {
    static constexpr int kFile = 41, kLength = 1026;
    Integer id = 0;
    Text<1024> text;
    VM_FIELDS(id, text)
};

}  // namespace vm
