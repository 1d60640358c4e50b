// Band energy: what an act's scheduled days cost its members (recording
// sessions, gig, travel and rest days, media appearances), the songwriters'
// creativity moving at the same time, the warning when one of the player's
// acts is worn out, and two readings of a band's energy for other rules.
//
// Energy is 0 to 100; a negative value means the artist is out of action
// for that many days (counted elsewhere). Every charge here leaves it within
// 0 to 100.
#pragma once

#include "recordstore/codec.h"

namespace vm {

class Dispatcher;

struct Game;

// The energy effect of the entry in the schedule buffer, run after every
// entry of the day whether its handler ran or not. A recording session
// costs 3 to 6 by its studio's quality, a gig day 7, a travel day 4, a rest
// day gives back 2 and a media appearance costs 6; the acts on a gig's bill
// are each charged the same, adjusted by the tour's hospitality and
// accommodation. Other entry types cost nothing. The line-up is walked from
// the headliner over the tour's act count, never beyond its last slot; a
// retired band is charged nothing.
void energyCostOfEntry(Game& g);

// Charges the members of the band in the band buffer `cost` energy and
// moves the songwriters' creativity by `creativityChange`; with `onBill` the
// cost is first adjusted by the provisions of the tour of the gig the
// schedule buffer's entry names. Only members still in the band are
// charged. When a band of the player's is left averaging below 35, has no
// time-off request pending and has a free request slot, the player is told
// it demands a break and the request is made.
void applyEnergyCost(Game& g, Integer cost, Integer creativityChange, bool onBill);

// The provisions adjustment of a tour: round((3 - (hospitality +
// accommodation)) / 2), from 2 for the most lavish to -2 for the most basic.
Integer provisionsAdjustment(Byte hospitality, Byte accommodation);

// The members' average energy of the band in the band buffer, a member out
// of action counting 0; 0 for a band without members.
Byte bandAverageEnergy(Game& g);

// A performance value scaled by the band's average energy: two thirds of it
// always count and the last third in proportion to the average (90 gives 90
// at energy 100, 75 at 50 and 60 at 0). Within 0 to 100.
Byte energyScaledScore(Game& g, Byte value);

// Registers the energy rule, run after every schedule entry.
void registerEnergyRule(Dispatcher& d);

}  // namespace vm
