// The end of bands and of their members' time in them. A band past half its
// style's career may announce, after finishing an album, that it retires in
// twelve months; an unsigned band splits after ten months without a deal;
// a member announces a retirement a year ahead and is replaced by an artist
// taken from another act, which in turn loses that member (or, a solo act,
// retires); a band that finds no replacement splits. Every band that retires
// or splits is replaced at once by a newly made band, so the number of active
// bands stays the same.
//
// The current band and artist are the record store's buffers; the schedule
// handlers find their entry in the schedule buffer.
#pragma once

#include <vector>

#include "recordstore/codec.h"

namespace vm {

class Dispatcher;

struct Game;

// The longest replacement chain: a chain that would need a 21st replacement
// (or one already in it) ends there without one.
inline constexpr int kMaxReplacementLinks = 20;

// ---- bands ----

// After an album of the band in the band buffer is finished: past half its
// style's career (age x 100 / career length above 50) the band announces its
// retirement with a chance of twice the excess, in 7 to 20 days (schedule
// type 27). A band that has retired or already planned its retirement does
// not draw.
void retirementChance(Game& g);

// Schedule type 27 (bandLoaded 0: the entry's band; otherwise the band in the
// band buffer): the band announces it retires in twelve months, stops writing
// and booking from that day (its retirement date, today + 365) and files its
// retirement (type 28) for it. A band that has retired, or has already planned
// its retirement, is left unchanged.
void bandPlansRetirement(Game& g, Integer bandLoaded);

// Schedule type 28 (bandLoaded as above): the band retires: its members that
// are still its own are freed, it leaves the bills of the gigs to come
// (leaveBillsToCome), its label releases it, the retirement news is
// posted only for a band taken from the entry (bandLoaded 0) that was unsigned
// for fewer than 10 months, and a new band is made in its place (it is left in
// the band buffer). A band that has retired already is left unchanged.
void bandRetires(Game& g, Integer bandLoaded);

// The 20th: every unsigned band that has not retired counts one more month
// without a deal and, on reaching 10, splits without a word and is replaced.
// Bands made today count no month.
void updateBandTimeWithoutADeal(Game& g);
// An unsigned band splits after this many months without a deal.
inline constexpr Byte kMonthsWithoutADeal = 10;

// 31 December: every band, retired or not, is a year older.
void increaseBandAges(Game& g);

// The best replacement for the member in the artist buffer of the band in the
// band buffer: an artist that has not retired, has the member's job and the
// band's style, is neither the member nor in the band, and scores 70 to 130
// (100 is the member's equal) on popularity in the band's main market, fame
// and twice ability against the member's; a candidate in another band is
// available only when his professionalism reaches 100 x his band's fame / this
// band's fame. A divisor of 0 counts as 1. The highest score wins, the lowest
// record number on a tie; 0 when none qualifies. The artists of `passOver`
// are not considered. The artist and band buffers hold the same member and
// band afterwards.
Integer findReplacementArtist(Game& g, const std::vector<Integer>& passOver = {});

// False as soon as a member of the band in the band buffer is out of action
// (negative energy); true otherwise and for a band without members.
bool allMembersAvailable(Game& g);

// ---- members ----

// Schedule type 29: the entry's artist announces it retires in a year. A solo
// act's band plans its own retirement instead of a member announcement. The
// artist's retirement (type 30) is filed with its replacement, and the
// replacement chain with it: each replacement taken from a band of several
// members leaves it that day (type 31) with its own replacement; one taken
// from a solo act retires that act that day (type 28). A replacement already
// in the chain, or a 21st link, counts as none. An artist that has retired
// already announces nothing.
void memberPlansRetirement(Game& g);

// Schedule type 28: for an entry that names a world event, the news of the
// solo act that event retired (handDownAtOnce); otherwise bandRetires for
// the entry's band, except for a solo act taken over in a replacement chain
// (the entry names its member) whose member has not moved on because the
// link before failed: that act goes on, its retirement date cleared.
void soloActTakenOverRetires(Game& g);

// Files the hand-down that follows a member's replacement taken on `day`
// (0: none): the replacement leaves its band that day (type 31) with its own
// replacement, and so on down the line; one taken from a solo act retires
// that act that day (type 28, naming the member); one without a band ends the line. Each
// leaving entry names the band its replacement is taken from (refId). An
// artist already in `chain` (which gains every replacement), or a 21st link,
// counts as no replacement. Leaves the last artist and band read in their buffers.
void fileReplacementChain(Game& g, Integer replacement, Date day, std::vector<Integer>& chain);

// The hand-down that follows a world event's move of `replacement` into
// another band (a death's replacement, a member replaced), settled at once so
// that no artist stays listed by two bands: `replacement` names his new band
// already, and band `from` (0: he was free) still lists him. Each band that
// loses a member takes its replacement now, the next best artist not in
// `chain` (which gains every replacement: seed it with the line-up the
// replacement joined), and loses him in turn to its own band; a band with no
// replacement splits now, a solo act taken over retires now, a free
// replacement or a 21st link ends the line. The news follows tomorrow: each
// link files an entry (type 31 naming the band left, the member, his
// replacement and the band the replacement came from, or type 28 for a solo
// act) that names the world event `eventId`, and such an entry only tells.
void handDownAtOnce(Game& g, Integer replacement, Integer from, std::vector<Integer>& chain, Integer eventId);

// Schedule type 30 (mode 1, the entry's artist) and world events (mode 2, an
// artist who retires at once): the artist retires. In mode 1 a band member is
// replaced in the entry's band by the entry's replacement, with news, or the
// band splits when there is none (or the replacement has retired, is in the
// band already, or has gone to a band other than the one he was taken from,
// the entry's refId); a member no longer in the band leaves it unchanged. In every
// mode one new free artist joins the world.
void memberRetires(Game& g, Byte mode, Integer artistId);

// Schedule type 31: an entry that names a world event tells the news of a
// link that event settled (handDownAtOnce): the member left, replaced, or the
// band split. Otherwise the entry's artist leaves the entry's band for another,
// replaced by the entry's replacement with news; without a replacement (or
// with one who has retired, is in the band already, or has gone to a band
// other than the one he was taken from: refId) the band splits. A member no
// longer in the band, a band that has retired, or a member whose move to
// his new band did not happen (the link before this one took no effect: he
// still belongs to this band, or his new band does not list him) leaves the
// band unchanged.
void memberLeaves(Game& g);

// The entry's band splits for want of a replacement for the artist in the
// artist buffer: news, then the band retires at once and is replaced. A band
// that has retired already is left unchanged.
void bandSplitsNoReplacement(Game& g);

// Registers the handlers of the schedule types of this file: a band plans its retirement and retires; an artist announces his retirement, retires or leaves a band.
void registerRetirementHandlers(Dispatcher& d);

}  // namespace vm
