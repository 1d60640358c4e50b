// The rival labels' weekly scouting: every Sunday each label the player does
// not run looks over every band and shortlists the unsigned ones that suit
// it (its style and controversy range, its size against the band's
// popularity, and a draw).
#pragma once

namespace vm {

struct Game;

// The Sunday step: every label other than the player's, in record order,
// scouts with computerCheckBandsForLabel.
void computerCheckBands(Game& g);
// The label in the label buffer considers every band that has not retired,
// in record order, for its shortlist. Only a band that can interest the
// label (considerForShortlist) costs a draw; the others are passed over
// without being read whole.
void computerCheckBandsForLabel(Game& g);

}  // namespace vm
