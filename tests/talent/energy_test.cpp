// What an act's scheduled days cost its members, run through the day's
// schedule as the turn runs it, and the two readings of a band's energy.
#include "talent/energy.h"

#include <gtest/gtest.h>

#include "act_fixture.h"
#include "engine/dispatch.h"
#include "talent/requests.h"

namespace vm {
namespace {

// Fixture whose helpers file one entry for today, build the studio or tour-and-gig records that
// entry points at, and then run the day; each helper returns the new record's id for the next
// helper to use.
class EnergyTest : public talenttest::ActWorld {
protected:
    // Runs today's entries through a dispatcher with no handlers but the
    // energy rule, then moves on a day so the next run starts afresh.
    void runDay() {
        Dispatcher d;
        d.afterEntry(energyCostOfEntry);
        checkDaysSchedule(g(), d);
        g().gameDate = addDays(g().gameDate, 1);
    }
    // Appends a business whose quality sets a recording session's cost, and returns its id for use
    // as an entry's businessId.
    Integer studio(Byte quality) {
        BusinessRecord b;
        b.name = "Studio";
        b.quality = quality;
        return static_cast<Integer>(append(b));
    }
    // A gig of the acts (slot 0 the headliner) on a tour with these provisions.
    Long gig(std::vector<Integer> acts, Byte hospitality, Byte accommodation, Byte actCount = 255) {
        // With no acts the headliner id falls back to 0.
        TourRecord t;
        t.headlineBandId = acts.empty() ? Integer{0} : acts[0];
        t.hospitality = hospitality;
        t.accommodation = accommodation;
        // 255 means the count is derived: the slots after the headliner, so {head, first, 0,
        // second} gives 3, the empty slot included.
        t.actCount = actCount == 255 ? static_cast<Byte>(acts.size() - 1) : actCount;
        GigRecord gr;
        gr.tourId = static_cast<Integer>(append(t));
        for (std::size_t i = 0; i < acts.size(); ++i) gr.bandIds[i] = acts[i];
        return append(gr);
    }
    // Every entry is filed under the player's label, whichever label owns the band; refId names a
    // gig and businessId a studio.
    Long entry(Byte type, Integer bandId, Long refId = 0, Integer businessId = 0) {
        ScheduleEntry e;
        e.entryType = type;
        e.bandId = bandId;
        e.refId = refId;
        e.businessId = businessId;
        e.labelId = player;
        return fileToday(e);
    }
};

// The day rows fit a base change of -7 for a gig, -4 for travel and +2 for rest, plus the
// ProvisionsAdjustment value for the summed provisions: gig 4/4 is -7-2=-9 (80 to 71) and rest 4/4
// is +2-2=0. Recording at quality 0, 50, 83 and 84 costs 6, 5, 4 and 3.
TEST_F(EnergyTest, EachKindOfDayCostsItsTableValue) {
    struct Case {
        const char* what;
        Byte type;
        Byte quality;  // the studio of a recording session
        Byte hospitality, accommodation;
        Integer start, after;
    };
    const Case cases[] = {
        {"recording at a studio of 50% (1.5 rounds to 2)", kRecordingSession, 50, 0, 0, 80, 75},
        {"recording at 84%", kRecordingSession, 84, 0, 0, 80, 77},
        {"recording at 83%", kRecordingSession, 83, 0, 0, 80, 76},
        {"recording at 0%", kRecordingSession, 0, 0, 0, 80, 74},
        {"gig day at 0/0", kGigDay, 0, 0, 0, 80, 75},
        {"gig day at 1/1", kGigDay, 0, 1, 1, 80, 73},
        {"gig day at 4/4", kGigDay, 0, 4, 4, 80, 71},
        {"travel day at 0/1", kTravelDay, 0, 0, 1, 80, 77},
        {"travel day at 3/2", kTravelDay, 0, 3, 2, 80, 75},
        {"rest day at 0/0", kRestDay, 0, 0, 0, 80, 84},
        {"rest day at 4/4 costs nothing", kRestDay, 0, 4, 4, 80, 80},
        {"media appearance", kMediaAppearance, 0, 0, 0, 80, 74},
        {"a gig day down to 0", kGigDay, 0, 2, 0, 3, 0},
        {"a rest day up to 100", kRestDay, 0, 0, 0, 99, 100},
        {"a scouting report costs nothing", kScoutingReport, 0, 0, 0, 80, 80},
        {"a release day costs nothing", kReleaseDay, 0, 0, 0, 80, 80},
    };
    // Each case makes a new band whose two members start equal, and runDay moves the date on, so
    // each case's entry is alone on its day.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Integer b = band("Copper Tide", {member(c.start), member(c.start)}, player);
        // A recording session needs a studio and the tour-linked days need a gig; the other kinds
        // carry no reference.
        if (c.type == kRecordingSession) entry(c.type, b, 0, studio(c.quality));
        else if (c.type == kGigDay || c.type == kTravelDay || c.type == kRestDay)
            entry(c.type, b, gig({b}, c.hospitality, c.accommodation));
        else entry(c.type, b);
        runDay();
        // Both members move by the same amount, and the last two rows show the result held within
        // 0 to 100.
        EXPECT_EQ(energies(b), (std::vector<Integer>{c.after, c.after}));
    }
}

TEST_F(EnergyTest, EveryActOnTheBillIsChargedAlike) {
    const Integer head = band("Headliner", {member(60), member(70)}, player);
    const Integer first = band("First Support", {member(50)}, 0);
    const Integer second = band("Second Support", {member(40), member(30), member(20)}, 0);
    // An empty slot between the support acts is skipped.
    entry(kGigDay, head, gig({head, first, 0, second}, 0, 0));
    // At 0/0 each act's members lose 5. The support acts belong to label 0, so no warning is
    // raised even though the second one averages 25.
    runDay();
    EXPECT_EQ(energies(head), (std::vector<Integer>{55, 65}));
    EXPECT_EQ(energies(first), std::vector<Integer>{45});
    EXPECT_EQ(energies(second), (std::vector<Integer>{35, 25, 15}));
}

TEST_F(EnergyTest, TheBillIsWalkedNoFurtherThanItsLastSlot) {
    // The bill is filled to its full size with empty slots, and only slot 0 and the last slot, 39,
    // hold bands.
    std::vector<Integer> acts(GigRecord::kMaxActs, 0);
    acts[0] = band("Headliner", {member(60)}, player);
    acts[39] = band("Last On", {member(60)}, 0);
    // An act count of 40 would reach a 41st slot.
    entry(kGigDay, acts[0], gig(acts, 2, 2, 40));
    // At 2/2 the day costs 7, so 60 becomes 53 for the headliner and also for the act in the last
    // slot.
    runDay();
    EXPECT_EQ(energyOf(get<BandRecord>(acts[0]).memberIds[0]), 53);
    EXPECT_EQ(energyOf(get<BandRecord>(acts[39]).memberIds[0]), 53);
}

TEST_F(EnergyTest, OnlySongwritersCreativityMoves) {
    // The first member is a songwriter; the second keeps the default creativity of 50.
    const Integer b = band("Pen Pals", {member(80, true, 70), member(80)}, player);
    auto creativity = [&](int k) { return get<ArtistRecord>(get<BandRecord>(b).memberIds[k]).creativity; };
    ArtistRecord writer = get<ArtistRecord>(get<BandRecord>(b).memberIds[0]);
    writer.creativity = 3;
    // The creativity given to member() is overwritten in the store so that the media appearance's
    // loss of 10 goes below zero.
    g().store.write(kArtistFile, writer.id, writer);
    entry(kMediaAppearance, b);
    runDay();
    EXPECT_EQ(creativity(0), 0);   // 3 - 10, kept at 0
    EXPECT_EQ(creativity(1), 50);  // not a songwriter
    // A rest day at 0/0 gives the songwriter 5 creativity back.
    entry(kRestDay, b, gig({b}, 0, 0));
    runDay();
    EXPECT_EQ(creativity(0), 5);
}

TEST_F(EnergyTest, AWornOutBandOfThePlayersDemandsABreakOnce) {
    struct Case {
        const char* what;
        std::vector<Integer> start;  // a media appearance costs 6
        std::array<Byte, 3> requests;
        bool warned;
    };
    // After the cost of 6, a rounded average of 34 gives a warning and 35 does not; a warning also
    // needs no time-off request already made and a free request slot.
    const Case cases[] = {
        {"30, 40 and 34 average 35", {36, 46, 40}, {0, 0, 0}, false},
        {"30, 40 and 33 average 34", {36, 46, 39}, {0, 0, 0}, true},
        {"time off already asked for", {36, 46, 39}, {0, kRequestTimeOff, 0}, false},
        {"every request slot taken", {36, 46, 39}, {2, 3, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = news().size();
        std::vector<ArtistRecord> members;
        for (Integer e : c.start) members.push_back(member(e));
        const Integer b = band("The Long Nights", members, player);
        BandRecord rec = get<BandRecord>(b);
        // The requests are written before the day runs so that the cases with a pending or full
        // request list start from that state.
        rec.requests = c.requests;
        g().store.write(kBandFile, b, rec);
        entry(kMediaAppearance, b);
        runDay();
        const BandRecord after = get<BandRecord>(b);
        // ASSERT stops the case here, so news().back() below is never a stale item from an earlier
        // case.
        ASSERT_EQ(news().size(), before + (c.warned ? 1 : 0));
        if (!c.warned) {
            EXPECT_EQ(after.requests, c.requests);
            continue;
        }
        // The time-off request goes into the first free slot.
        EXPECT_EQ(after.requests, (std::array<Byte, 3>{kRequestTimeOff, 0, 0}));
        const NewsItem n = news().back();
        EXPECT_EQ(n.headline.str(), "The Long Nights demand a break");
        EXPECT_EQ(n.text.str(),
                  "The Long Nights have made it known to you that they are feeling extremely jaded after their recent "
                  "activity. They are concerned that they are currently unable to give 100% in their recent "
                  "activities. As a result they are requesting you incorporate a lengthy break into their schedule "
                  "as soon as possible.");
        EXPECT_EQ(n.category, kNewsNotice);
        EXPECT_FALSE(n.mustAnswer);
        // Worn out again while the request is pending: no second warning.
        entry(kMediaAppearance, b);
        // The request filed on the first warning blocks a second one, so the news count stays the
        // same.
        runDay();
        EXPECT_EQ(news().size(), before + 1);
    }
}

TEST_F(EnergyTest, ASoloArtistsWarningIsWordedForHer) {
    // A one-member act gets singular verbs and she/her wording; at 20 the cost of 6 leaves 14,
    // well below the threshold.
    const Integer b = band("Mira Vance", {member(20, false, 0, "Mira", "Vance")}, player);
    entry(kMediaAppearance, b);
    runDay();
    ASSERT_EQ(news().size(), 1u);
    EXPECT_EQ(news()[0].headline.str(), "Mira Vance demands a break");
    EXPECT_EQ(news()[0].text.str(),
              "Mira Vance has made it known to you that she is feeling extremely jaded after her recent activity. "
              "She is concerned that she is currently unable to give 100% in her recent activities. As a result she "
              "is requesting you incorporate a lengthy break into her schedule as soon as possible.");
}

TEST_F(EnergyTest, ARivalsActIsChargedInSilence) {
    const Integer b = band("Northern Lights", {member(16)}, rivalLabel());
    entry(kMediaAppearance, b);
    runDay();
    // A rival's band still pays the cost of 6, but it gets no news and no request.
    EXPECT_EQ(energies(b), std::vector<Integer>{10});
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(get<BandRecord>(b).requests, (std::array<Byte, 3>{0, 0, 0}));
}

TEST_F(EnergyTest, OnlyMembersStillInAnActiveBandAreCharged) {
    // A member who has moved on to another band.
    const Integer b = band("Split Ends", {member(80), member(80)}, player);
    // The second member's bandId is pointed at another band, so only the first member of Split
    // Ends pays.
    const Integer moved = get<BandRecord>(b).memberIds[1];
    ArtistRecord a = get<ArtistRecord>(moved);
    a.bandId = band("New Home", {}, 0);
    g().store.write(kArtistFile, moved, a);
    entry(kMediaAppearance, b);
    runDay();
    EXPECT_EQ(energies(b), (std::vector<Integer>{74, 80}));

    // A retired band's skipped session charges nobody, on its own or on a bill.
    const Integer retired = band("Old Guard", {member(80)}, 0);
    BandRecord r = get<BandRecord>(retired);
    r.retired = true;
    g().store.write(kBandFile, retired, r);
    // A recording session for a retired band, which is skipped.
    entry(kRecordingSession, retired, 0, studio(50));
    const Integer head = band("Headliner", {member(80)}, player);
    // The retired band is also in slot 1 of this bill; only the headliner pays the 2/2 cost of 7.
    entry(kGigDay, head, gig({head, retired}, 2, 2));
    runDay();
    EXPECT_EQ(energies(retired), std::vector<Integer>{80});
    EXPECT_EQ(energies(head), std::vector<Integer>{73});

    // A band without members is charged nothing.
    const Integer empty = band("Nobody Home", {}, player);
    entry(kMediaAppearance, empty);
    runDay();
    // This check covers the whole test: none of the bands above fell low enough to be warned, and
    // the empty band raised nothing.
    EXPECT_TRUE(news().empty());
}

TEST_F(EnergyTest, AverageAndScaledScore) {
    struct Case {
        const char* what;
        std::vector<Integer> energies;
        Byte value;
        Byte average, scaled;
    };
    // The scaled rows fit two thirds of the value plus value times average over 300, rounded: half
    // energy at 90 gives 60 + 15 = 75, and an average of 25 gives 60 + 7.5 = 67.5, which rounds to
    // 68.
    const Case cases[] = {
        {"full energy keeps 90", {100, 100}, 90, 100, 90},
        {"half energy", {50, 50}, 90, 50, 75},
        {"no energy keeps two thirds", {0}, 90, 0, 60},
        {"100 at full energy (66.67 + 33)", {100}, 100, 100, 100},
        {"34.33 rounds to 34", {30, 40, 33}, 90, 34, 70},
        {"out of action counts 0", {-5, 50}, 90, 25, 68},
        {"all out of action", {-10, -3}, 90, 0, 60},
        {"no members", {}, 90, 0, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ArtistRecord> members;
        for (Integer e : c.energies) members.push_back(member(e));
        // Bands pile up across iterations, yet each row's expectations depend only on the band
        // made in the same iteration.
        band("Readings", members, player);
        EXPECT_EQ(bandAverageEnergy(g()), c.average);
        EXPECT_EQ(energyScaledScore(g(), c.value), c.scaled);
    }
}

TEST_F(EnergyTest, ProvisionsAdjustment) {
    // Pairs of total provisions and the resulting adjustment: totals 0 and 1 give +2 and +1,
    // totals 2 to 4 give 0, total 5 gives -1, and totals 6 to 8 give -2.
    const std::pair<int, Integer> table[] = {{0, 2}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, -1}, {6, -2}, {7, -2}, {8, -2}};
    for (const auto& [s, adjustment] : table) {
        SCOPED_TRACE(s);
        // Each total is split between the two arguments, so 5 is passed as 2 and 3.
        EXPECT_EQ(provisionsAdjustment(static_cast<Byte>(s / 2), static_cast<Byte>(s - s / 2)), adjustment);
    }
}

}  // namespace
}  // namespace vm
