// The news item that reviews a media appearance of one of the player's acts:
// headline, the appearance, a paragraph on how it went and a closing sentence
// on what it will do for the act.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// The member a review features: drawn at random among the members until one
// has at least nine tenths of the band's charisma; when none has (the band's
// stored figure is older than its line-up), the member of the highest
// charisma, without a draw. Left in the artist buffer; false for an act
// without members.
bool featuredMember(Game& g);

// Writes the review of the appearance in the schedule buffer, at the outlet
// in the media buffer, of the band in the band buffer (its popularity already
// moved by the appearance), from the interview and live-performance scores
// and the appearance quality. Reads members into the artist buffer and the
// outlet's country into the country buffer.
void mediaReviewNews(Game& g, Byte& interview, Byte& live, Byte& quality);

}  // namespace vm
