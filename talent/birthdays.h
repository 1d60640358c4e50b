// Artists grow older one birthday at a time: on 31 December every artist's
// birthday of the coming year is filed, and on the day the artist is a year
// older. Birthdays are silent.
#pragma once

namespace vm {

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

// An artist made during play (the artist buffer, its date of birth set and
// its birthday of this year still to come already filed when due): one made
// by the day's schedule on 31 December, after the coming year's birthdays
// were filed, has its coming birthday filed too. Leaves the buffers as they were.
void fileComingBirthdayOfNewArtist(Game& g);

}  // namespace vm
