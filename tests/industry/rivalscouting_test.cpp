// The rival labels' Sunday scouting.
#include "industry/rivalscouting.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "industry/rival_world.h"

namespace vm {
namespace {

using rivaltest::seedDrawing;

class RivalScoutingTest : public rivaltest::RivalWorld {
protected:
    std::set<std::pair<Integer, Integer>> entries() {
        std::set<std::pair<Integer, Integer>> out;
        for (const auto& s : records<ShortlistRecord>(kShortlistFile)) out.insert({s.labelId, s.bandId});
        return out;
    }
};

// Every rival label looks at every band; only an unsigned band that suits
// the label costs a draw, which adds it 49 times in 100. The player's label
// does not scout.
TEST_F(RivalScoutingTest, OnlySuitableUnsignedBandsDrawAndTheDrawDecides) {
    // The player's label would suit the bands too.
    edit<LabelRecord>(player, [](LabelRecord& l) { l.reputation = {0, 80, 0, 0, 0}, l.controversyMax = 100; });
    const Integer rival = addLabel("Northlight Discs", {0, 80, 0, 0, 0});  // 50 < 80 <= 100
    const Integer small = addLabel("Small Fry", {0, 40, 0, 0, 0});         // the bands are too big for it
    const Integer first = addBand("First Pick");
    const Integer signedBand = addBand("Signed Already");
    edit<BandRecord>(signedBand, [&](BandRecord& b) { b.labelId = small; });
    const Integer retired = addBand("Long Gone");
    edit<BandRecord>(retired, [](BandRecord& b) { b.retired = true; });
    const Integer second = addBand("Second Look");

    // Draws 51 (added) then 50 (not added): had the signed or retired band
    // drawn, the second band would be judged on another number.
    g().rng.seed(seedDrawing({{100, 51}, {100, 50}}));
    computerCheckBands(g());
    EXPECT_EQ(entries(), (std::set<std::pair<Integer, Integer>>{{rival, first}}));

    // A band already shortlisted is not added twice.
    g().rng.seed(seedDrawing({{100, 90}, {100, 90}}));
    computerCheckBands(g());
    EXPECT_EQ(entries(), (std::set<std::pair<Integer, Integer>>{{rival, first}, {rival, second}}));
    EXPECT_EQ(records<ShortlistRecord>(kShortlistFile).size(), 2u);
}

}  // namespace
}  // namespace vm
