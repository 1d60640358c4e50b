// The shared record buffers: one current record per kind. A routine reads a
// record into its kind's buffer, changes it and writes it back at once.
#pragma once

#include <array>

#include "recordstore/records.h"

namespace vm {

struct Buffers {
    SaveSlotRecord saveSlot;
    ArtistRecord artist;
    BandRecord band;
    SongRecord song;
    ContractOffer offer;
    ShortlistRecord shortlist;
    LabelRecord label;
    StaffRecord staff;
    DaySchedule daySchedule;
    ScheduleEntry schedule;
    NewsItem news;
    std::int32_t newsRecord = 0;  // record number of the item in `news` (its id field is 16 bits)
    CountryRecord country;
    CityRecord city;
    VenueRecord venue;
    ForenameRecord forename;
    SurnameRecord surname;
    JobRecord job;
    StyleRecord style;
    ProductRecord product;
    LookRecord look;
    LookStyleLinkRecord lookStyleLink;
    BandNameRecord bandName;
    DiscRecord disc;
    StyleLinkRecord styleLink;
    NationLinkRecord nationLink;
    BusinessRecord business;
    SongNameRecord songName;
    TourRecord tour;
    GigRecord gig;
    FestivalRecord festival;
    EventRecord event;
    CrimeRecord crime;
    AwardRecord award;
    CeremonyRecord ceremony;
    ChartEntryRecord chartEntry;
    ChartRecordsRecord chartRecords;
    MediaRecord media;
    MediaSearchRecord mediaSearch;
    AchievementRecord achievement;
    ThanksRecord thanks;
    FactRecord fact;
    HighScoreRecord highScore;
    AlbumNameRecord albumName;
    PromotionCandidateRecord promotionCandidate;
    TourCandidateRecord tourCandidate;
    SupportCandidateRecord supportCandidate;
    // The two world-event actors: copies of the artists a world event is about,
    // read before a news template or a press response is expanded.
    std::array<ArtistRecord, 2> eventActors{};
};

}  // namespace vm
