// The gig day: the crowd a gig draws, the takings of a tour gig shared
// between its acts and their labels, the tour provisions and stage show
// they pay for, and the sponsor products that may back a tour.
#pragma once

#include <string>

#include "recordstore/codec.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the gig day (type 8).
void registerGigDayHandlers(Dispatcher& d);

// Handler of type 8, the gig of the schedule buffer's entry: an act on its
// bill that has retired leaves it (and the tour's later bills) first, so that
// no retired act plays; then it sells the tickets and settles the takings (a
// festival gig only counts its crowd),
// scores every act on the bill, renews the tour's average rating, moves each
// act's popularity and has the player's reviews written.
void processGigDay(Game& g);

// Tickets sold for a gig of the tour buffer's tour at the venue buffer's
// venue, from a popularity level (0-100) and a weighted popularity. Mode 0
// is the gig day itself (a random spread of a tenth either way, then the
// venue's capacity less up to a fiftieth as a cap; draws r1, r2, then r3 when
// capped); mode 1 a plain estimate; mode 3 a festival's estimate. Modes 0 and
// 3 on a festival edition take both figures from the festival buffer's
// status and count double. `level` and `popularity` come back holding the
// figures used (popularity as its fifth, 0-100).
Long gigAttendance(Game& g, Byte mode, Byte& level, Integer& popularity);

// The crowd of gigAttendance before the gig day's spread and cap: from the
// level, a weighted popularity (its fifth counts, held within 0..100) and a
// multiplier (2 at a festival, 1 otherwise).
Long attendanceEstimate(Byte level, Integer popularity, Long multiplier);

// Settles the takings of the gig buffer's gig of the tour buffer's tour at the
// venue buffer's venue; `popularity` is the headliner's in the venue's market.
// Pays each act, or lets its label recoup what the act owes, or books a loss
// to the act and its label; the headliner's share becomes the gig's profit.
void settleGigTakings(Game& g, Byte popularity);

// The stage show of a tour for `days` days (level 0 dearest to 4 cheapest).
Long stageShowCost(Byte level, Byte days);
// Hospitality of one act for `days` days; a tier outside 0-4 costs nothing.
Long hospitalityCost(Byte tier, Byte days);
// Accommodation of the band buffer's band for `days` days; a tier outside
// 0-4 costs its member count.
Long accommodationCost(Game& g, Byte tier, Byte days);
// Hospitality and accommodation of the support acts of the gig buffer's gig
// for `days` days, each act at the tour's levels but never better than its
// fame tier. The band buffer ends on the last support act.
Long tourProvisionsCost(Game& g, Byte days);
// The provisions tier a support act's fame earns: 90+ tier 0, 70+ 1, 40+ 2,
// 20+ 3, below 20 tier 4; a fame above 100 keeps `previous`.
Byte fameTier(Byte fame, Byte previous);

// Whether the product buffer's product may sponsor the tour buffer's tour of
// the band buffer's band; `level` is the band's popularity for the tour's
// area (tourMarketPopularity).
bool productAllowedOnTour(Game& g, Byte level);
// What the product buffer's product pays for each gig.
Long productPrice(Game& g);

// A sponsor's payment of `pricePerGig` (pounds) on each of `gigs` gigs, as the
// player reads it: the payment of one gig in the display currency to the
// unit, and the total as that figure on every gig, so that the two agree.
struct SponsorOffer {
    std::string perGig;
    std::string total;
};
SponsorOffer sponsorOffer(const Game& g, Long pricePerGig, int gigs);

}  // namespace vm
