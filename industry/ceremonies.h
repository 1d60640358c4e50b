// Award ceremonies: each year's editions made from the shipped templates,
// the invitation to the player, and the ceremony day on which every award of
// an edition goes to its first nominee and the show opens for a player who
// accepted.
#pragma once

#include <optional>
#include <string>

#include "recordstore/codec.h"

namespace vm {

struct Game;
class Dispatcher;
struct CeremonyRecord;

// Registers the ceremony day (13: the winners, then the show), the
// nominations (14) and the invitation (21).
void registerCeremonyHandlers(Dispatcher& d);

// The day of a template's edition in `year`: with a week number, the day of
// index `weekday` (0 Sunday to 6 Saturday) in the Sunday-to-Saturday week of
// 1 January plus that many weeks; without one, day `dayNumber` of the year
// (day 1 is 1 January, so day 0 is 31 December of the year before).
Date ceremonyDate(const CeremonyRecord& c, int year);

// Makes the editions of `year` from every ceremony template that exists when
// the call begins: each a new ceremony record with its own copies of the
// template's awards (no nominees, not yet announced, nobody attending), and
// its three days: the ceremony, the invitation 21 days before and the
// nominations `nominationWeeks` weeks before. A day that has already passed
// never comes, so no entry is written for it.
void scheduleCeremonies(Game& g, Integer year);

// The invitation (the schedule buffer's entry): a Yes/No news item that the
// news reader's Yes turns into attendance.
void sendCeremonyInvitation(Game& g);

// The ceremony day (the schedule buffer's entry): every award of the edition
// gets its winner. Writes no news.
void holdCeremony(Game& g);
// Decides the award in the award buffer, read from record `awardNo`, of the
// edition in the ceremony buffer: the first nominee place wins (also for an
// award without nominees), the award is written back at `awardNo`, and the
// winning act or label gets an achievement.
void announceAwardWinner(Game& g, std::int32_t awardNo);
// After holdCeremony: when the player accepted the invitation, the award
// ceremony screen opens with the edition in the ceremony buffer. An edition
// whose first award slot is empty has nothing to show and opens nothing.
void showCeremony(Game& g);

// The line that names nominee `id` of an award of `awardType`, in the
// records' single-byte text: a disc's title + " by " + its band's name
// (albums, singles), an artist's forename and surname (artists), a band's,
// label's or song's name. Nothing for another type; a record that cannot be
// read gives its blank name. Reads into records of its own: the shared
// buffers stay as they are.
std::optional<std::string> nomineeCaption(Game& g, Byte awardType, Long id);

}  // namespace vm
