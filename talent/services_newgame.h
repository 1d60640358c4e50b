// Staff and artist routines the new-game preparation runs over every record:
// birth dates and ages, and default pictures.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// The staff member in the staff buffer: a birth date that is not set becomes
// a random birthday for the stored age, and the record is written.
void setStaffBirthDate(Game& g);
// The staff member in the staff buffer: a blank picture name becomes
// "none.jpg" and the record is written (only then).
void defaultStaffPicture(Game& g);

// The artist in the artist buffer: a birth date that is not set becomes a
// random birthday for the stored age, otherwise the age is taken from the
// birth date and the game date; the birthday of this year still to come is
// scheduled and the record is written.
void setArtistAge(Game& g);
// Schedules the artist buffer's birthday of the game date's year when it is
// still to come (a 29 February birthday falls on 1 March in other years).
void scheduleBirthday(Game& g);
// The artist in the artist buffer: a blank picture name becomes "none.jpg"
// and the record is written (only then).
void defaultArtistPicture(Game& g);

}  // namespace vm
