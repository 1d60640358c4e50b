// The records of a saved game checked before it is loaded: every record of
// the acts, labels, staff, discs, songs, offers, tours and gigs holds its own
// record number as its id, every reference between the acts,
// labels, staff, discs, songs, charts, offers, shortlists, news, tours, gigs
// and the schedule names a record the slot's own files hold (or none, where none is
// allowed), and the values the game uses to pick a slot of an array lie
// within it. A slot that breaks any of them was damaged outside the game:
// loading it would write records to the wrong places or stop every turn.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "recordstore/filebytes.h"

namespace vm {

struct Game;

// Raises DataError naming the slot's file (e.g. "band.sg3") with the record,
// the field and what is wrong. Reads the files whole; nothing of the game in
// progress is touched. The files must be whole records (checkWorldSet).
void checkSlotRecords(const Game& g, std::string_view ext);
// The same, for a slot some of whose files the caller has read already:
// `read` holds their whole bytes by base name ("band"); the others are read
// from disk.
using SlotBytes = std::map<std::string, FileBytes, std::less<>>;
void checkSlotRecords(const Game& g, std::string_view ext, const SlotBytes& read);

}  // namespace vm
