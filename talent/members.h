// What reaches an artist as a band member: its share of the band's
// popularity changes and of the band's money; and the artist's own fame.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// The prominence (1-5) of a job: that of the job record, kept within 1 to 5;
// 1 for a job that cannot be found.
Byte jobProminence(Game& g, Byte jobId);

// Five popularity changes (UK, North America, Europe, Oceania, Other
// Territories) for the members of the band in the band buffer, in slot
// order: a solo artist takes them as they are, a band member each change x 3
// / its job's prominence, to the nearest whole number; each member's
// popularity stays within 2 to 100 and the member is written. An artist who
// has left the band (its band is no longer this one) is not changed.
void applyMemberPopularityGains(Game& g, Integer uk, Integer us, Integer euro, Integer oceania, Integer other);

// Reads each member of the band in the band buffer and leaves in the artist
// buffer the one with the highest controversy, the first of equals (member 0
// when all are 0). A member that cannot be read is passed over; a band
// without members leaves the artist buffer as it was.
void bestMember(Game& g);

// The world fame of the artist in the artist buffer, 0 to 100.
Byte artistFameRating(Game& g);
// The artist buffer's popularity in territory 0-4; 0 for any other territory.
Byte artistMarketPopularity(Game& g, Byte territory);

// The amount shared equally among the members of the band in the band
// buffer: each member's earnings grow by amount / member count, to the
// nearest whole number, and each member is written.
void splitMoneyEqually(Game& g, Long amount);
// A disc's income shared among the members of the band in the band buffer:
// each takes its royalty share (per cent) of the amount, and the writers of
// the disc in the disc buffer take on top 30 % of the amount times the part
// of its tracks they wrote. Writes each member; not the band.
void splitDiscIncome(Game& g, Currency amount);

}  // namespace vm
