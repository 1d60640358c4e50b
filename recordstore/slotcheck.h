// The records of a saved game checked before it is loaded: every record of
// a kind that holds its own record number as its id holds it, every
// reference between records (acts and their homes and births, labels, staff
// and their nations and styles, discs, songs, charts, offers, shortlists,
// news, tours, gigs, festivals, businesses, awards, ceremonies, world
// events, crimes, media, places and the schedule with its year files) names
// a record the slot's own files hold (or none, where none is allowed), every
// field with a range keeps to it (fieldranges.h: dates, money, percentages,
// codes, counts, chart figures; a gig's crowd within its venue, a disc's
// peak within its chart, a world event's draws and its actors' criteria and
// effects), a day of a year file lists an entry once and a chart a disc
// once, and the line-ups and contracts are ones play makes: a band signed to
// a label has members, each listed once, none of them retired with no
// retirement day while the band works on with no retirement planned; no
// staff member holds an offer from the label that employs him; the player
// works for the player's label.
// A slot that breaks any of them was damaged outside the game: loading it
// would write records to the wrong places, fill the disk, run a day's entry
// many times, overflow the sums play makes or play on what play never makes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

struct Game;
struct PlayerRecord;

// The rules for one slot's files. A reference is checked against the number
// of records the file it names holds, taken from the files' sizes when the
// check is made, so each file can be checked on its own, a stretch of
// records at a time, while its bytes are read. Nothing of the game in
// progress is touched; the files must hold whole records (checkWorldSet).
class SlotCheck {
public:
    // `player` is the slot's player (its variables').
    SlotCheck(const Game& g, std::string_view ext, const PlayerRecord& player);

    // The size in bytes of the file `base` ("band", "chart3") when counted.
    std::size_t sizeOf(std::string_view base) const;
    // Checks records first..last (numbered from 1) of the file `base`, whose
    // bytes from record 1 on are `bytes`. Raises DataError naming the slot's
    // file (e.g. "band.sg3") with the record, the field and what is wrong.
    // Thread-safe: it reads only what the constructor counted.
    void checkRecords(std::string_view base, std::span<const unsigned char> bytes, long first, long last) const;
    // Raises DataError when the whole file read is not the size counted (it
    // changed while the slot was being read).
    void checkWholeFile(std::string_view base, std::size_t size) const;
    // Checks day records first..last of the year file `base` ("2007"): the
    // entries a day lists are entries of the slot's schedule file.
    // checkRecords hands a year file's records here.
    void checkDays(std::string_view base, std::span<const unsigned char> bytes, long first, long last) const;
    // Checks every day record of the slot's year file `base`, mapped from
    // disk. Raises DataError for a file that is missing or does not hold
    // whole records.
    void checkYearFile(std::string_view base) const;
    // Checks what lies across the band and artist files, given whole: no
    // band at work with no retirement planned lists an artist retired with
    // no retirement day. Raises DataError naming the artist file.
    void checkLineUps(std::span<const unsigned char> bands, std::span<const unsigned char> artists) const;
    // The slot's file of that base name.
    std::filesystem::path pathOf(std::string_view base) const;

private:
    const Game& g_;
    std::string ext_;
    std::map<std::string, std::size_t, std::less<>> sizes_;
    long artists_ = 0, bands_ = 0, labels_ = 0, staff_ = 0, discs_ = 0, songs_ = 0, entries_ = 0, styles_ = 0,
         businesses_ = 0, tours_ = 0, gigs_ = 0, countries_ = 0, cities_ = 0, venues_ = 0, looks_ = 0, jobs_ = 0,
         offers_ = 0, products_ = 0, festivals_ = 0, events_ = 0, awards_ = 0, ceremonies_ = 0, media_ = 0, crimes_ = 0;
    std::vector<long> capacities_;  // of venue n at n - 1
    long largestVenue_ = 0;
    long playerStaff_ = 0, playerLabel_ = 0;
};

// Checks every record of the slot's files, read from disk: its world set and
// the year files of `years`, for the game's player.
void checkSlotRecords(const Game& g, std::string_view ext, std::span<const int> years = {});

}  // namespace vm
