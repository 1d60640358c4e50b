// How the acts on a gig's bill perform: a performance, a dance and an
// overall score for each act weighed by its style (and on a tour by the
// stage show), scaled by its energy; the gig's rating; each act's career of
// gigs; and the popularity and points an act gains or loses in the venue's
// territory.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// The territory (0-4) of the venue buffer's venue, from its city's country;
// -1 when its continent code gives none. Reads the city and the country into
// their buffers.
int venueTerritory(Game& g);

// Scores bill places 0 to actCount - 1 of the gig buffer's gig (draws r1 to
// r4 per act in bill order), updates each act's gig career, rates the gig and
// writes it. The tour and, for a festival, the festival are in their buffers.
void rateGigPerformances(Game& g, Byte actCount);

// The popularity and points change of the band buffer's band, standing in
// bill place `place` of the gig buffer's gig, in the venue's territory: its
// overall score's distance from 50, damped by the crowd on a tour (and halved
// for a support act) or by its place at a festival. Writes the act.
void applyGigPopularity(Game& g, Byte place);

// The band buffer's band meets its fans: a popularity change of 20 in the
// venue buffer's venue's territory. Writes the band.
void gigMarketUpdate(Game& g);

}  // namespace vm
