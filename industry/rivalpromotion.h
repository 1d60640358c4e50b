// A rival label promotes a planned release: in every territory the disc
// comes out in, the media outlets there (international ones everywhere)
// that would take the band are ranked by the best effect an appearance of
// theirs is predicted to have, and the best are booked on their publication
// days in the six weeks before the release until enough promotion is
// booked. The appearances are held on their day as the player's are.
//
// The routines work on the disc buffer (the disc released) and the band
// buffer (its band).
#pragma once

#include <vector>

#include "industry/rivalreleases.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// An outlet that would take the band, with the kind of appearance
// predicted to do most for it and that effect (times ten, 1 to 200).
struct PromotionCandidate {
    Integer outlet = 0;
    Byte effect = 0;
    Byte kind = 0;
};

// Promotes the disc in each territory flagged -1, in territory order.
void computerPromoteRelease(Game& g, const ReleaseFlags& flags);

// One territory's campaign (0-4): its outlets listed, ranked and booked.
void promoteInTerritory(Game& g, Byte territory);

// The outlets of the territory (0-4) that would take the band, in media
// record order: international outlets and those whose country lies in the
// territory, whose controversy range holds the band's and whose style is
// any or one the band's lies within, with at least one kind offered to the
// band's popularity there (world fame at an international outlet), whose
// best predicted effect is above 0. A weekly outlet without a weekday, or an
// outlet of an unknown publication rule, has no day to book and is left
// out. Scoring draws from the game's generator; the media buffer ends on
// the last outlet read.
std::vector<PromotionCandidate> listPromotionOutlets(Game& g, Byte territory);

// Highest effect first; equal effects keep their order.
void sortPromotionOutlets(std::vector<PromotionCandidate>& candidates);

// Books candidates from the first while the disc's sales potential in the
// territory plus the effects booked so far is 150 or less.
void bookTerritoryPromotion(Game& g, Byte territory, const std::vector<PromotionCandidate>& candidates);

// Books the candidate at its outlet (in the media buffer) on a publication
// day of the outlet around `eve` (the day before the release): the first
// such day, stepping back from the one nearest eve, later than eve - 42
// days, on which the band is free and still available. Returns the
// candidate's effect when booked, 0 otherwise. A yearly outlet is tried on
// one day only.
Byte bookPromotionSlot(Game& g, Date eve, const PromotionCandidate& candidate);

}  // namespace vm
