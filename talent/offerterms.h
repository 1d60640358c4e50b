// What a band without a deal asks for, and how it judges a contract offer:
// the asked terms from its fame, the one offer score every label is judged
// by (the player's offers, the rivals' offers and their option decisions),
// and the questions over the offer file that the answer day, the contract
// screen and the rival labels share.
//
// The current band, label and offer are the record store's buffers.
#pragma once

#include <array>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// What an offer's best or worst point is, as the band's answer names it.
enum OfferAspect : Integer {
    kAspectInitialAdvance = 1,
    kAspectSubsequentAdvances = 2,
    kAspectRoyalty = 3,
    kAspectLabelSize = 4,
    kAspectLabelStanding = 5,
};

// The largest advance, in pounds, a band's contract holds: the top of the
// offer screen's steps in every display currency, where a rival label's
// haggling stops, and the most a signing agrees to (initial and subsequent
// advance alike, so an option taken up stays within it too). Every list of
// bands keeps a band at this advance: a label's bands (up to 200,000,000)
// and the band search and support-act chooser from their starting ceiling
// of 50,000,000 in the display currency, which in dollars is 28,248,587.875
// pounds. A band's own demands stop at 15,000,000.
inline constexpr Long kMostContractAdvance = 28000000;

// Sets the band buffer's asked terms from its fame: both advances
// (fame x fame x 1500 / 1089, at least 60,000), a royalty of 9 to 25, one
// album in the initial option, 18 months for an option and three further
// options; then rounds them with roundAskedTerms. Does not write the band.
void setAskedTerms(Game& g);
// Rounds the band buffer's asked initial and subsequent advances and its
// contract advance to the money step. Does not write the band.
void roundAskedTerms(Game& g);

// The band buffer's main market (1 UK .. 5 Other Territories) and its
// popularity there: the first of North America, Europe, Oceania and Other
// Territories where it is known, the United Kingdom only when none is.
void mainMarket(Game& g, Byte& popularity, Byte& market);
// The label buffer's reputation in market 1-5; 0 for any other number.
Byte labelMarketStrength(Game& g, Byte market);
// Sum of the band buffer's five popularity values (0 to 500); the second
// form sums a band's values as read from its record.
Integer marketPopularitySum(Game& g);
Integer marketPopularitySum(const std::array<Byte, 5>& reputation);

// The label-standing term of an offer: the label's reputation sum x 100 /
// the band's popularity sum, less twice the band's lead over the label in
// its main market. On the way the band popularity becomes that penalty, a
// popularity sum of 0 becomes 1 and the label sum becomes the term (in
// full: the returned Integer stops at its range).
Integer scoreOfferTerm(Integer& bandPopularity, Byte& labelStrength, Integer& popularitySum, Long& labelSum);

// The score (0 to 32,767) of the offer buffer, made by the label buffer, to
// the band buffer. Kind 1 judges a new contract and names the offer's best
// and worst aspect (OfferAspect); any other kind judges an option renewal
// and leaves the aspects as they were. Reads the band's style into the
// style buffer; writes nothing.
Integer scoreOffer(Game& g, Byte kind, Integer& bestAspect, Integer& worstAspect);

// True when an offer of the label buffer to the band buffer is on file; the
// offer buffer then holds the first such offer.
bool offerExists(Game& g);
// The answer date of the offers to the band buffer: that of the first offer
// to it from a label; 1 January 1900 when there is none.
Date pendingOfferDate(Game& g);
// The same among the offers dated `from` or later: an offer dated earlier
// was answered already, or never will be.
Date pendingOfferDate(Game& g, Date from);
// The best kind-1 score among the offers to the band buffer, 0 when there is
// none. Each offering label is read into the label buffer and the last one
// stays there.
Integer bestOfferScore(Game& g);

// How the band in the band buffer rates the label in the label buffer.
Integer bandInterestInLabel(Game& g);

}  // namespace vm
