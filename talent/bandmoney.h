// The band-side money, points and records that recording, releases, sales
// and gigs call: money spent on a band (recouped from its earnings and booked
// as an expense of its label), the advance paid in thirds, career points,
// the best-week and biggest-seller records of bands and labels, the number
// of unsigned bands and the labels whose offers to a band are on file.
//
// The operations work on the band buffer.
#pragma once

#include <string>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Adds the amount to the band's advances paid (what it must earn back) and
// writes the band; a signed band's label books it as an expense under the
// ledger code and pays it.
void addBandMoney(Game& g, Currency amount, Byte code);
// Pays a third of the running deal's advance: booked through addBandMoney as
// an advance (101), and shared equally among the members.
void payAdvanceInstallment(Game& g);
// Adds points to territory 0-4 of the band and writes it; a signed band's
// label (and its staff) gain them too.
void addBandPoints(Game& g, Byte territory, Integer points);
// Brings every band's and label's best-week and biggest-seller records of
// albums and singles up to date from every disc's sales. Only records that
// were read are written.
void recalcLabelTotals(Game& g);
// The band records without a label, retired bands included.
Integer countUnsignedBands(Game& g);
// The names of the labels with an offer to the band on file, one line per
// offer in file order. Leaves the last offering label in the label buffer.
std::vector<std::string> listOfferingLabels(Game& g);

}  // namespace vm
