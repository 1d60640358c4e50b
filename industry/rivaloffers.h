// The rival labels' Monday offers: each label the player does not run sends
// a contract offer to every band on its shortlist it has room and money
// for, its terms haggled against the band's own scoring of offers, and the
// player hears which labels made offers to the bands the player follows.
#pragma once

#include <map>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// The Monday step: every shortlist entry present when it starts, in record
// order, may give an offer of its label to its band. An entry of the
// player's label, a cleared entry, a retired band, a label at its level of
// bands, a label without the cash for half the band's asked initial advance
// above its reserve, and a label whose offer to the band is still live make
// none. A label's live offers (written and not void, this Monday's among
// them) count with its signed bands against its level, and the half initial
// advances they carry are set against its cash before the reserve. The
// haggling may raise the advance: an offer whose haggled half no longer fits
// above the reserve is not made.
// An offer is answered on the day of the band's first live offer dated
// today or later; without one, a week on, and its answer is filed first
// (no answer filed, no offer). Afterwards each band on the player's
// shortlist that was offered a contract gets one notice listing the labels
// in the order of their offers, bands in record order.
void computerApproachBands(Game& g);

// What a label has on the table: its live offers (written and not void) and
// half their initial advances, which its cash must cover above its reserve.
struct OfferCommitments {
    int offers = 0;
    Currency halfAdvances;
};
// Every label's live offers, by label.
std::map<Integer, OfferCommitments> liveOffersByLabel(Game& g);

// Haggles the offer buffer's terms with the band buffer's band for the label
// buffer's label towards the score `target` (90 to 149): agreed when the
// band's score lies within target - target / 10 and target + target / 5
// (both to the nearest whole number); otherwise the terms are scaled by the
// shortfall (at most a third) and scored again. After 100 scorings the offer
// takes the band's asked terms.
void negotiateOffer(Game& g, Byte target);
// Whether a band's score agrees with the target: within target - target / 10
// and target + target / 5, both to the nearest whole number (halves to even).
bool offerAgreed(Integer score, Byte target);

// Scales the offer buffer's royalty (within 0..100) and advances (within
// 0..kMostContractAdvance) by `percent` down (`lower`) or up; option months and
// further options stay.
void adjustOfferTerms(Game& g, Integer percent, bool lower);

}  // namespace vm
