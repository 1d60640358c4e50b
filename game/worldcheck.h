// The shipped world: the list of files it is made of, and the checks that
// every assumption the game makes of it holds (ids equal record numbers,
// references point at existing records, values in range, draws that can
// always end, trees without cycles, dates that fall where the calendar needs
// them). The world builder writes the files of the list; the world checker
// and the tests run the checks on a built Data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "recordstore/records.h"

namespace vm {

// Calls f.template operator()<R>(base) for every record file of the shipped
// world, R being its record kind and base the file name without ".gam".
// empty.gam (always zero bytes) is not in the list.
template <class F>
void forEachWorldFile(F&& f) {
    f.template operator()<CountryRecord>("country");
    f.template operator()<CityRecord>("city");
    f.template operator()<VenueRecord>("venue");
    f.template operator()<ForenameRecord>("forename");
    f.template operator()<SurnameRecord>("surname");
    f.template operator()<JobRecord>("job");
    f.template operator()<StyleRecord>("style");
    f.template operator()<ArtistRecord>("artist");
    f.template operator()<BandRecord>("band");
    f.template operator()<ProductRecord>("product");
    f.template operator()<LabelRecord>("label");
    f.template operator()<StaffRecord>("staff");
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
    f.template operator()<PreferencesRecord>("prefs");
    f.template operator()<FactRecord>("fact");
    f.template operator()<HighScoreRecord>("highscore");
    f.template operator()<BandRecord>("cb");
    f.template operator()<ArtistRecord>("ca");
}

// One broken assumption: the file (e.g. "city.gam"), the record number (0 for
// the file as a whole), the field ("" for the record as a whole) and what is
// wrong.
struct WorldViolation {
    std::string file;
    long record = 0;
    std::string field;
    std::string message;
};

// "file record field: message".
std::string formatViolation(const WorldViolation& v);

// Loads every file of the world from dataDir and checks it. Never throws on
// bad data: a missing or damaged file is a violation like any other.
std::vector<WorldViolation> checkWorld(const std::filesystem::path& dataDir);

}  // namespace vm
