// A game with tours, gigs, support acts and a cancelled tour saves and loads
// again: its tours and gigs pass the checks a load makes of a slot's records.
#include <gtest/gtest.h>

#include "live/tours.h"
#include "live_world.h"
#include "recordstore/saveload.h"

using namespace vm;
using namespace vm::livetest;

namespace {

class SavedTours : public LiveWorld {};

TEST_F(SavedTours, AGameWithToursAndGigsLoadsAgain) {
    const Integer h = act("Glass Orchard", 4, player);
    const Integer a = act("Tin Kestrel", 2, 0);
    tour(h);
    book(londonHall, 10);
    book(leedsHall, 15, 2);
    addSupport({a});
    const Integer other = act("Still Water", 4, player);
    tour(other);
    book(glasgowHall, 12);
    cancelTour(g());
    runDays(g(), 20);  // the first tour's gigs are played

    saveCurrentGame(g(), 2, "On tour");
    const Date day = g().gameDate;
    runDays(g(), 3);
    ASSERT_NO_THROW(loadSavedGame(g(), 2));
    EXPECT_EQ(g().gameDate, day);
    runDays(g(), 5);
}

}  // namespace
