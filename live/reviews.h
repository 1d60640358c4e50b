// The reviews of the player's gigs and festivals, written as news: a tour
// gig's review graded by its rating, crowd, dancing and stage show, with now
// and then an act meeting its fans; a festival edition's review graded by its
// average rating, its headline acts and the acts lower on the bill.
#pragma once

#include <array>
#include <string>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Writes the review of the gig buffer's gig; the headliner is in the band
// buffer and the venue in the venue buffer. A support act that meets its
// fans gains popularity. Leaves the headliner in the band buffer.
void gigReviewNews(Game& g);

// The average overall score of each bill place over a festival edition's gigs.
using FestivalScores = std::array<Integer, 40>;
// The festival score table of the tour buffer's edition; leaves its last gig
// in the gig buffer.
FestivalScores festivalScoreTable(Game& g);

// Writes the review of the tour buffer's festival edition (the festival in
// the festival buffer).
void festivalReviewNews(Game& g);

// Read into the band buffer the act of places 0 to 2 (filled places only) of
// the gig buffer's bill with the lowest / highest festival score.
void loadWeakestAct(Game& g, const FestivalScores& scores);
void loadStarAct(Game& g, const FestivalScores& scores);
// The names of the two acts lower on the bill (places 3 on) with the highest
// / lowest festival scores, the better / worse first, joined by " and ".
// Only a score strictly above 0 (below 101) is picked: when none is, the
// first pick is place 0 and the second repeats the first.
std::string bestTwoActs(Game& g, const FestivalScores& scores);
std::string worstTwoActs(Game& g, const FestivalScores& scores);

}  // namespace vm
