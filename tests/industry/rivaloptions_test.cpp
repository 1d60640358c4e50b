// A rival label's decision at the end of an option: keep the band or let it go.
#include "industry/rivaloptions.h"

#include <gtest/gtest.h>

#include "industry/rival_world.h"
#include "recordstore/random.h"
#include "talent/contracts.h"

namespace vm {
namespace {

using rivaltest::seedDrawing;

class RivalOptionsTest : public rivaltest::RivalWorld {
protected:
    void SetUp() override {
        RivalWorld::SetUp();
        // Known in North America at 50 or more, the label's standing is the
        // sum of its reputations: a renewal at the band's own terms scores
        // 90 + 0.09 x that sum (222 scores 110, 230 scores 111).
        rival = addLabel("Northlight Discs", {72, 50, 50, 50, 0});
        band = addBand("The Lantern Drift");
        edit<BandRecord>(band, [&](BandRecord& b) {
            b.labelId = rival;
            b.albumsOwed = 4;  // the last further option is next: priced at the asked subsequent advance
            b.furtherOptions = 3;
        });
    }
    Integer addAlbum(Integer label, Currency income) {
        DiscRecord d;
        d.id = static_cast<Integer>(nextRecord(g(), kDiscFile));
        d.discType = 0;
        d.bandId = band;
        d.labelId = label;
        d.income = income;
        for (Date& r : d.releaseDates) r = notSetDate();
        d.releaseDates[0] = addDays(today, -100);
        put(d);
        return d.id;
    }
    void balance(Long gross, Long advances) {
        edit<BandRecord>(band, [&](BandRecord& b) {
            b.grossIncome = Currency::fromUnits(gross);
            b.advancesPaid = Currency::fromUnits(advances);
        });
    }
    // Runs the decision; true when the band was kept.
    bool decide() {
        g().store.read(kBandFile, band, g().buf.band);
        computerOptionDecision(g());
        const BandRecord b = get<BandRecord>(band);
        if (b.labelId == rival) {
            EXPECT_EQ(b.albumsOwed, 3) << "a kept band owes an album fewer";
        }
        return b.labelId == rival;
    }
    Integer rival = 0, band = 0;
};

TEST_F(RivalOptionsTest, ARenewalScoredAbove110IsLetGo) {
    addAlbum(rival, Currency::fromUnits(0));
    balance(1000, 0);
    EXPECT_TRUE(decide());  // 110
    edit<BandRecord>(band, [&](BandRecord& b) { b.labelId = rival, b.albumsOwed = 4; });
    edit<LabelRecord>(rival, [](LabelRecord& l) { l.reputation = {80, 50, 50, 50, 0}; });  // 230: 111
    EXPECT_FALSE(decide());
}

// With the renewal acceptable: a band in credit whose album has earned its
// advance back is always kept; a band in debt is weighed against the cash of
// its album's label (its own label's when it has no album), a tenth being
// not enough on its own, and a label without cash lets it go; an album that
// has not earned its advance back is let go.
TEST_F(RivalOptionsTest, MoneyDecidesTheRest) {
    const Integer other = addLabel("Album Owner");
    struct Case {
        const char* what;
        bool album;
        Integer albumLabel;  // 0: the band's own
        Long income;
        Long cash;           // of the label weighed against
        Long gross, advances;
        bool draws;          // whether the draw is made
        bool keptUnlessDrawn;
    } cases[] = {
        {"in credit, album even", true, 0, 0, 5000000, 1000, 0, false, true},
        {"in credit, album short", true, 0, -1, 5000000, 1000, 0, false, false},
        {"a tenth of the album label's cash", true, other, 0, 1000000, 0, 100000, true, true},
        {"over a tenth", true, other, 0, 1000000, 0, 100001, true, false},
        {"label without cash", true, other, 0, 0, 0, 1, true, false},
        {"no album, a tenth of its own label", false, 0, 0, 1000000, 0, 100000, true, true},
        {"no album, in credit", false, 0, 0, 1000000, 5, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int draw : {75, 76}) {
            // A fresh band each time: the last one may have been let go.
            band = addBand("The Lantern Drift");
            edit<BandRecord>(band, [&](BandRecord& b) {
                b.labelId = rival;
                b.albumsOwed = 4;
                b.furtherOptions = 3;
            });
            const Integer judged = c.albumLabel != 0 ? c.albumLabel : rival;
            edit<LabelRecord>(rival, [](LabelRecord& l) { l.cash = Currency::fromUnits(5000000); });
            edit<LabelRecord>(judged, [&](LabelRecord& l) { l.cash = Currency::fromUnits(c.cash); });
            if (c.album) addAlbum(judged, Currency::fromUnits(c.income));
            balance(c.gross, c.advances);
            g().rng.seed(seedDrawing({{100, draw}}));
            const Random before = g().rng;
            const bool kept = decide();
            Random untouched = before;
            Random after = g().rng;
            EXPECT_EQ(after.rnd() != untouched.rnd(), c.draws) << "draw made";
            EXPECT_EQ(kept, c.keptUnlessDrawn && !(c.draws && draw > 75)) << "draw " << draw;
        }
    }
}

}  // namespace
}  // namespace vm
