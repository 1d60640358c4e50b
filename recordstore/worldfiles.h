// The files the world is made of, declared once. The world set is what a new
// game, a save and a load copy from one extension to another (the record
// kinds of the working set and the ten chart files, in copy order); the
// shipped world adds the files outside that set which ship beside the
// program. The file table, the world builder and the world checker all walk
// these lists.
#pragma once

#include "recordstore/records.h"

namespace vm {

// Calls f.template operator()<R>(base) for every file of the world set, R
// being its record kind and base its name without the extension.
template <class F>
void forEachWorldSetFile(F&& f) {
    f.template operator()<ArtistRecord>("artist");
    f.template operator()<BandRecord>("band");
    f.template operator()<CityRecord>("city");
    f.template operator()<CountryRecord>("country");
    f.template operator()<ForenameRecord>("forename");
    f.template operator()<JobRecord>("job");
    f.template operator()<LabelRecord>("label");
    f.template operator()<ProductRecord>("product");
    f.template operator()<StaffRecord>("staff");
    f.template operator()<StyleRecord>("style");
    f.template operator()<SurnameRecord>("surname");
    f.template operator()<VenueRecord>("venue");
    f.template operator()<LookRecord>("look");
    f.template operator()<LookStyleLinkRecord>("asslook");
    f.template operator()<BandNameRecord>("newband");
    f.template operator()<NewsItem>("news");
    f.template operator()<ScheduleEntry>("schedule");
    f.template operator()<DiscRecord>("disc");
    f.template operator()<SongRecord>("song");
    f.template operator()<ContractOffer>("offer");
    f.template operator()<StyleLinkRecord>("assstyle");
    f.template operator()<NationLinkRecord>("assnation");
    f.template operator()<BusinessRecord>("business");
    f.template operator()<SongNameRecord>("newsong");
    f.template operator()<TourRecord>("tour");
    f.template operator()<GigRecord>("gig");
    f.template operator()<FestivalRecord>("festival");
    f.template operator()<EventRecord>("event");
    f.template operator()<CrimeRecord>("crime");
    f.template operator()<AwardRecord>("award");
    f.template operator()<CeremonyRecord>("ceremony");
    f.template operator()<ShortlistRecord>("shortlist");
    f.template operator()<ChartRecordsRecord>("chartrecs");
    f.template operator()<ChartEntryRecord>("chart0");
    f.template operator()<ChartEntryRecord>("chart1");
    f.template operator()<ChartEntryRecord>("chart2");
    f.template operator()<ChartEntryRecord>("chart3");
    f.template operator()<ChartEntryRecord>("chart4");
    f.template operator()<ChartEntryRecord>("chart5");
    f.template operator()<ChartEntryRecord>("chart6");
    f.template operator()<ChartEntryRecord>("chart7");
    f.template operator()<ChartEntryRecord>("chart8");
    f.template operator()<ChartEntryRecord>("chart9");
    f.template operator()<MediaRecord>("media");
    f.template operator()<AchievementRecord>("achieve");
    f.template operator()<ThanksRecord>("thank");
    f.template operator()<AlbumNameRecord>("newalbum");
}

// Every record file of the shipped world: the world set, then the
// preferences, the facts, the high scores and the two cheat files. empty.gam
// (always zero bytes) is not in the list.
template <class F>
void forEachWorldFile(F&& f) {
    forEachWorldSetFile(f);
    f.template operator()<PreferencesRecord>("prefs");
    f.template operator()<FactRecord>("fact");
    f.template operator()<HighScoreRecord>("highscore");
    f.template operator()<BandRecord>("cb");
    f.template operator()<ArtistRecord>("ca");
}

}  // namespace vm
