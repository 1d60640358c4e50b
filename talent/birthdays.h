// Artists grow older one birthday at a time: on 31 December every artist's
// birthday of the coming year is filed, and on the day the artist is a year
// older. Birthdays are silent.
#pragma once

namespace vm {

class Dispatcher;

struct Game;

// Schedule type 16: the entry's artist (retired or not) is a year older.
void artistBirthday(Game& g);

// 31 December: files the coming year's birthday (schedule type 16) of every
// artist, retired ones too, on the month and day of its date of birth (a
// 29 February birthday falls on 1 March in a year without one). An artist
// without a date of birth is first given one for its age, and written, so
// that such birthdays spread over the year rather than piling up on
// 1 January.
void addThisYearsBirthdays(Game& g);

// Registers the handlers of the schedule types of this file: an artist's birthday.
void registerBirthdayHandlers(Dispatcher& d);

// The staff member in the staff buffer: a birth date that is not set becomes
// a random birthday for the stored age, and the record is written.
void setStaffBirthDate(Game& g);
// The artist in the artist buffer: a birth date that is not set becomes a
// random birthday for the stored age, otherwise the age is taken from the
// birth date and the game date; the birthday of this year still to come is
// scheduled and the record is written.
void setArtistAge(Game& g);
// Schedules the artist buffer's birthday of the game date's year when it is
// still to come (a 29 February birthday falls on 1 March in other years); an
// artist made by the day's schedule on 31 December, after the coming year's
// birthdays were filed, has the coming year's birthday scheduled.
void scheduleBirthday(Game& g);

}  // namespace vm
