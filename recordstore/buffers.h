// The shared record buffers: one current record per kind. A routine reads a
// record into its kind's buffer, changes it and writes it back at once.
#pragma once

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
};

}  // namespace vm
