// The world's acts: artists, bands and solo acts, songs, contract offers, shortlists.
#pragma once

#include "recordstore/codec.h"

namespace vm {

// One artist: every band member and every solo artist, retired ones included.
// Also the layout of the extra artists in ca.gam (file 44).
struct ArtistRecord {
    static constexpr int kFile = 8, kLength = 211;
    static constexpr int kExtraFile = 44;  // ca.gam
    Integer id = 0;
    Boolean16 retired;
    Date retirementDate;
    Text<32> forename;
    Text<32> surname;
    Text<32> nickname;
    Byte age = 0;
    Date birthDate;  // 1 Jan 1900 when not set
    Byte jobId = 0;
    Byte ability = 0;
    Integer developmentPoints = 0;
    Byte styleId = 0;
    Byte birthCountryId = 0;
    Integer birthCityId = 0;
    Boolean16 isMale;
    Integer bandId = 0;  // 0 = none
    std::array<Byte, 5> reputation{};
    Byte hiddenStat1 = 0;  // starting potential
    Byte hiddenStat2 = 0;  // current potential
    Byte charisma = 0;
    Byte controversy = 0;
    Byte hiddenStat3 = 0;
    Byte flair = 0;
    Byte dancing = 0;
    Byte visual = 0;
    Byte live = 0;
    Byte professionalism = 0;
    Byte fame = 0;
    Byte attitude = 0;
    Byte angst = 0;
    Byte lookMatch = 0;
    Byte lookId = 0;
    Boolean16 imageChangeAllowed;
    Byte songwriter = 0;
    Byte songwritingSkill = 0;
    Byte songValue = 0;
    Byte creativity = 0;
    Integer energy = 0;  // 0..100; negative = days out of action
    Byte morale = 0;
    Byte hiddenStat4 = 0;
    Long earnings = 0;  // pounds
    Byte royaltyShare = 0;
    Text<25> picture;  // file under images/bandsnartists; "none.jpg" when none
    std::array<Boolean16, 11> eventFlags{};
    VM_FIELDS(id, retired, retirementDate, forename, surname, nickname, age, birthDate, jobId, ability,
              developmentPoints, styleId, birthCountryId, birthCityId, isMale, bandId, reputation, hiddenStat1,
              hiddenStat2, charisma, controversy, hiddenStat3, flair, dancing, visual, live, professionalism, fame,
              attitude, angst, lookMatch, lookId, imageChangeAllowed, songwriter, songwritingSkill, songValue,
              creativity, energy, morale, hiddenStat4, earnings, royaltyShare, picture, eventFlags)
};

// The one request a band makes of its label (BandRecord::requests; 0 an
// empty slot): a worn-out band asks for time off.
inline constexpr Byte kRequestTimeOff = 1;

// One band or solo act (a solo act is a band of one member named after the
// artist). Also the layout of the extra bands in cb.gam (file 43).
struct BandRecord {
    static constexpr int kFile = 9, kLength = 351;
    static constexpr int kExtraFile = 43;  // cb.gam
    static constexpr int kMaxMembers = 10;
    Integer id = 0;
    Text<50> name;
    Byte age = 0;  // years active
    Byte ability = 0;
    Byte styleId = 0;
    Integer labelId = 0;  // 0 = unsigned
    Boolean16 homeIsCountry;  // a manufactured act: homeId is a country, else a city
    Integer homeId = 0;
    Byte memberCount = 0;
    Text<32> picture;
    Boolean16 retired;
    // The band's stop date: the day its announced retirement or split takes
    // effect; 1 Jan 1900 when none is planned. Releases, tours and bookings
    // must fall before it, and a band with a date set writes no songs.
    Date retirementDate;
    Byte visual = 0;
    Byte live = 0;
    Byte flair = 0;
    Byte dancing = 0;
    Byte fame = 0;
    Byte charisma = 0;
    Byte controversy = 0;
    Byte reserved111 = 0;
    Byte professionalism = 0;
    Byte albumState = 0;  // 0/1 writing, 2 recording, 3 recorded
    Long firstInstallmentDue = 0;
    std::array<Integer, kMaxMembers> memberIds{};
    std::array<Long, 10> sales{};  // 2t singles, 2t + 1 albums of territory t
    std::array<Integer, 8> chartWeeks{};  // 2t album chart, 2t + 1 singles chart
    std::array<Long, 5> points{};
    Currency grossIncome;
    Currency advancesPaid;
    std::array<Byte, 5> reputation{};
    std::array<Integer, 5> reputationProgress{};
    Byte reserved245 = 0;
    Currency askedInitialAdvance;
    Currency askedSubsequentAdvance;
    Currency contractAdvance;
    Byte initialOptionAlbums = 0;
    Byte optionMonths = 0;
    Byte albumsOwed = 0;
    Byte optionMonthsLeft = 0;  // 100 = no option running
    Date signingDate;
    Byte furtherOptions = 0;
    Byte royalty = 0;
    Long albumProgress = 0;  // songs written, then the disc being recorded
    Byte materialBudget = 0;
    Integer gigCount = 0;
    Single averageGigRating = 0.0f;
    Long bestGigId = 0;
    std::array<Byte, 8> reserved299{};
    Long bestWeekSingleId = 0;
    Long bestWeekSingleSales = 0;
    Long bestWeekAlbumId = 0;
    Long bestWeekAlbumSales = 0;
    Long biggestSingleId = 0;
    Long biggestAlbumId = 0;
    std::array<Byte, 16> albumChartCounts{};  // byte chart + 4 x class
    std::array<Byte, 3> requests{};
    Byte monthsUnsigned = 0;
    VM_FIELDS(id, name, age, ability, styleId, labelId, homeIsCountry, homeId, memberCount, picture, retired,
              retirementDate, visual, live, flair, dancing, fame, charisma, controversy, reserved111,
              professionalism, albumState, firstInstallmentDue, memberIds, sales, chartWeeks, points, grossIncome,
              advancesPaid, reputation, reputationProgress, reserved245, askedInitialAdvance,
              askedSubsequentAdvance, contractAdvance, initialOptionAlbums, optionMonths, albumsOwed,
              optionMonthsLeft, signingDate, furtherOptions, royalty, albumProgress, materialBudget, gigCount,
              averageGigRating, bestGigId, reserved299, bestWeekSingleId, bestWeekSingleSales, bestWeekAlbumId,
              bestWeekAlbumSales, biggestSingleId, biggestAlbumId, albumChartCounts, requests, monthsUnsigned)
};

// One song written, own or bought.
struct SongRecord {
    static constexpr int kFile = 20, kLength = 145;
    Long id = 0;
    Text<50> title;
    Text<32> text1;  // writer's first name; "Unknown" for bought songs
    Text<32> text2;  // writer's surname; blank for bought songs
    Integer writerId = 0;  // 0 for bought songs
    Integer bandId = 0;
    Byte quality = 0;
    Byte commerciality = 0;
    Integer discId = 0;  // -1 free, -2 set aside, above 0 the disc it is on
    Date writtenDate;
    Byte styleId = 0;  // the writer's style
    // The disc the song was released on, per territory. Writers fill it in
    // the order UK, North America, Other Territories, Europe, Oceania; it is
    // read only as a whole (released anywhere or not).
    std::array<Integer, 5> territoryDiscIds{};
    VM_FIELDS(id, title, text1, text2, writerId, bandId, quality, commerciality, discId, writtenDate, styleId,
              territoryDiscIds)
};

// A label's contract offer to a band. Never removed; bandId -1 voids it.
struct ContractOffer {
    static constexpr int kFile = 21, kLength = 27;
    Long id = 0;
    Date date;
    Integer labelId = 0;
    Long initialAdvance = 0;     // pounds
    Long subsequentAdvance = 0;  // pounds
    Byte subsequentOptions = 0;
    Byte optionMonths = 0;
    Integer bandId = 0;  // -1 = void
    Byte royalty = 0;
    VM_FIELDS(id, date, labelId, initialAdvance, subsequentAdvance, subsequentOptions, optionMonths, bandId,
              royalty)
};

// One shortlisted band of a label; cleared entries hold 0 and are compacted away.
struct ShortlistRecord {
    static constexpr int kFile = 35, kLength = 8;
    Long id = 0;
    Integer bandId = 0;
    Integer labelId = 0;
    VM_FIELDS(id, bandId, labelId)
};

}  // namespace vm
