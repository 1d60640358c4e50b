// The distributor choice a week before a release day of the player's disc:
// one row per territory released that day with the firm proposed (the
// disc's own firm when it has one), and Confirm, which stores the proposals
// of the territories still without a firm and charges the distribution.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

struct Game;

extern const std::array<const char*, 5> kDistributorTerritoryCaptions;

struct DistributorRow {
    Byte territory = 0;
    Integer firm = 0;  // the disc's firm, or a fresh proposal
    std::string caption, firmName;
};

struct DistributorForm {
    std::array<Integer, 5> proposals{};  // by territory; 0 for one not listed
    std::vector<DistributorRow> rows;    // packed, in territory order
};

// The rows for the disc in the disc buffer and the release day a week after
// the schedule buffer's type-26 entry. Proposals are drawn afresh each time.
DistributorForm loadDistributorForm(Game& g);
// Confirm: territories still without a firm take their proposals, the disc is
// written and the distribution of the territories released six days on is
// charged.
void confirmDistributors(Game& g, const DistributorForm& f);

}  // namespace vm
