// What a label's departments make of a band: every judgement scatters
// around the true value by up to the judging department's rating in per
// cent either way, so a department rated 0 judges exactly. On this rest the
// monthly talent search every label runs on the 1st (filling the rival
// labels' shortlists and giving the player a monthly report) and the
// detailed report on one band that the player's A&R department delivers
// when a scouting request falls due.
//
// The current band and label are the band and label buffers.
#pragma once

#include "recordstore/codec.h"

namespace vm {

class Dispatcher;

struct Game;

// The value as department 0-5 of the current label perceives it, within 0
// to 100. A department number beyond 5 judges exactly.
Integer staffInfluence(Game& g, Integer value, Byte department);

// The current label's judged rating of the current band: its music (a mix
// of potential and present ability, potential weighing more the younger the
// band is in its style's career), judged by A&R, plus its image (the
// members' average look score), judged by Marketing, each by its share in
// the style. `look` and `potential` receive the judged look and potential.
// A career length of 0 counts as 1; a band without members has a potential
// and a look of 0.
Byte judgeBandRating(Game& g, Integer& look, Integer& potential);

// The 1st of the month: every label runs its talent search over at most as
// many bands as there are unsigned bands (retired ones included).
void deliverScoutingReports(Game& g);

// The current label's monthly talent search: it examines up to a quarter of
// its A&R rating in unsigned, active bands drawn at random (at most
// `maxBands`, giving up after 1000 draws). A band already on its shortlist
// counts as examined without being judged again. A rival label shortlists
// every band it judges above 75; the player's label proposes those judged
// above 70, and the player hears which of them suit the label and are now on
// its shortlist, or that none was found. Returns the number of bands
// examined.
Integer anrMonthlySearch(Game& g, Integer maxBands);

// The scouting report (schedule type 6): the A&R department's view of the
// entry's band for the entry's label: its present ability and potential,
// its image for a style where image counts for 30% or more, and what it
// would take to sign it.
void anrBandReport(Game& g);

// Registers the handlers of the schedule types of this file: the scouting report.
void registerScoutingHandlers(Dispatcher& d);

}  // namespace vm
