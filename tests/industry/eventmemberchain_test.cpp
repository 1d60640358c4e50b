// The chain of member moves that a retirement or a death hands down (types
// 30 and 31): a link runs only when the link before it took effect, and a
// replacement joins only while he is free or still in the band he was taken
// from, so that no artist stands in two line-ups.
#include <gtest/gtest.h>

#include <map>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "game/handlers.h"
#include "recordstore/dates.h"
#include "support/headlessgame.h"
#include "talent/retirement.h"

namespace vm {
namespace {

// Fixture for the member-chain tests: helpers add artists and bands, file schedule entries for one
// shared day, run that day and then check that every line-up is consistent.
class MemberChainFaults : public HeadlessGameTest {
protected:
    Integer addArtist(const char* fore) {
        ArtistRecord a;
        a.forename = fore;
        a.surname = "Test";
        a.jobId = 1;
        a.styleId = 1;
        a.energy = 50;
        return appendRecord(g(), kArtistFile, a);
    }
    // Stores the band with an unset retirement date, then rewrites each member's artist record so
    // that its bandId points back at the new band. lineUpFaults needs both sides to agree, so a
    // test band starts with no faults.
    Integer addBand(const char* name, std::vector<Integer> members) {
        BandRecord b;
        b.name = name;
        b.styleId = 1;
        b.memberCount = static_cast<Byte>(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) b.memberIds[i] = members[i];
        b.retirementDate = notSetDate();
        const Integer id = appendRecord(g(), kBandFile, b);
        for (Integer m : members) {
            ArtistRecord a = artist(m);
            a.bandId = id;
            g().store.write(kArtistFile, m, a);
        }
        return id;
    }
    ArtistRecord artist(Integer id) {
        ArtistRecord a;
        g().store.read(kArtistFile, id, a);
        return a;
    }
    BandRecord band(Integer id) {
        BandRecord b;
        g().store.read(kBandFile, id, b);
        return b;
    }
    // In these entries, artistId is the member who goes, replacementArtistId is the one who steps
    // in, and refId is the band he is taken from, with 0 for a free artist. Every entry is dated
    // `day`. A failed ASSERT returns only from this helper, not from the test.
    void file(Byte type, Integer bandId, Integer artistId, Integer replacement = 0, Integer from = 0) {
        ScheduleEntry e;
        e.entryType = type;
        e.date = day;
        e.bandId = bandId;
        e.artistId = artistId;
        e.replacementArtistId = replacement;
        e.refId = from;
        ASSERT_TRUE(addScheduleEntry(g(), e));
    }
    // The game date is moved to `day` first so that the entries filed for that day are due when
    // the schedule is checked.
    void runDay() {
        g().gameDate = day;
        checkDaysSchedule(g());
    }
    // Artists listed by more than one active band, and members whose band is not theirs.
    std::string lineUpFaults() {
        // Counts how many non-retired bands list each artist. The fault is added only when the
        // count reaches 2, so an artist is reported once however many bands list him.
        std::map<Integer, int> listed;
        std::string faults;
        for (const auto& b : records<BandRecord>(kBandFile)) {
            if (b.retired) continue;
            for (int k = 0; k < b.memberCount; ++k) {
                const Integer m = b.memberIds[static_cast<std::size_t>(k)];
                if (++listed[m] == 2) faults += "artist " + std::to_string(m) + " in two bands; ";
            }
        }
        for (const auto& a : records<ArtistRecord>(kArtistFile)) {
            // Retired and bandless artists are skipped, so only artists who claim a band are
            // checked against that band's list.
            if (a.retired || a.bandId <= 0) continue;
            const BandRecord b = band(a.bandId);
            bool in = false;
            for (int k = 0; k < b.memberCount; ++k) in = in || b.memberIds[static_cast<std::size_t>(k)] == a.id;
            // The claimed band fails the check if it does not list the artist or if it has
            // retired. An empty result means both checks passed for every artist and band.
            if (!in || b.retired) faults += "artist " + std::to_string(a.id) + " names a band that does not list him; ";
        }
        return faults;
    }
    void SetUp() override {
        HeadlessGameTest::SetUp();
        // `day` is 30 days ahead, so anything a test does before runDay, such as a band split,
        // happens before the filed entries come due.
        day = addDays(g().gameDate, 30);
    }
    Date day;
};

// Owls splits before the day, so Ada's replacement by Ray never takes effect. Ray's hand-down of
// his place in Dusk must then be skipped, which leaves Ray in Dusk and Sam in Dawn.
TEST_F(MemberChainFaults, AChainWhoseFirstLinkFailedMovesNobody) {
    const Integer ada = addArtist("Ada"), ann = addArtist("Ann");
    const Integer ray = addArtist("Ray"), rob = addArtist("Rob");
    const Integer sam = addArtist("Sam"), sid = addArtist("Sid");
    const Integer owls = addBand("Owls", {ada, ann});
    const Integer dusk = addBand("Dusk", {ray, rob});
    const Integer dawn = addBand("Dawn", {sam, sid});
    // Ada retires, replaced by Ray, who hands his place in Dusk to Sam.
    file(kArtistRetires, owls, ada, ray, dusk);
    file(kArtistLeavesBand, dusk, ray, sam, dawn);
    // Ada's band splits before the day.
    g().buf.band = band(owls);
    bandRetires(g(), 1);
    runDay();
    EXPECT_EQ(band(dusk).memberIds[0], ray);
    EXPECT_EQ(artist(ray).bandId, dusk);
    EXPECT_EQ(band(dawn).memberIds[0], sam);
    EXPECT_EQ(artist(sam).bandId, dawn);
    EXPECT_EQ(lineUpFaults(), "");
}

// The solo act's split was dated for the day only because Ray was to move. Since Owls split and
// Ray stayed, the act stays active and its retirement date is cleared.
TEST_F(MemberChainFaults, ASoloActWhoseMemberWasNotTakenGoesOn) {
    const Integer ada = addArtist("Ada"), ann = addArtist("Ann"), ray = addArtist("Ray");
    const Integer owls = addBand("Owls", {ada, ann});
    const Integer solo = addBand("Ray Alone", {ray});
    BandRecord s = band(solo);
    s.retirementDate = day;
    g().store.write(kBandFile, solo, s);
    file(kArtistRetires, owls, ada, ray, solo);
    file(kBandRetires, solo, ray);
    g().buf.band = band(owls);
    bandRetires(g(), 1);
    runDay();
    EXPECT_FALSE(band(solo).retired);
    EXPECT_FALSE(isDateSet(band(solo).retirementDate));
    EXPECT_EQ(artist(ray).bandId, solo);
    EXPECT_EQ(lineUpFaults(), "");
}

// Here nothing stops the first link: Ray joins Owls, and his solo act, left with no member,
// retires.
TEST_F(MemberChainFaults, ASoloActWhoseMemberWasTakenRetires) {
    const Integer ada = addArtist("Ada"), ann = addArtist("Ann"), ray = addArtist("Ray");
    const Integer owls = addBand("Owls", {ada, ann});
    const Integer solo = addBand("Ray Alone", {ray});
    file(kArtistRetires, owls, ada, ray, solo);
    file(kBandRetires, solo, ray);
    runDay();
    EXPECT_TRUE(band(solo).retired);
    EXPECT_EQ(artist(ray).bandId, owls);
    EXPECT_EQ(lineUpFaults(), "");
}

// Both retirements ask for Ray. The first one filed, Owls, takes him. Dusk's first hand-down gives
// his place to Sam, and every later link that needs Ray finds him already moved.
TEST_F(MemberChainFaults, TwoChainsThatPickTheSameReplacementLeaveHimInOneBand) {
    const Integer ada = addArtist("Ada"), ann = addArtist("Ann");
    const Integer cy = addArtist("Cy"), cal = addArtist("Cal");
    const Integer ray = addArtist("Ray"), rob = addArtist("Rob");
    const Integer sam = addArtist("Sam"), sid = addArtist("Sid");  // free
    const Integer owls = addBand("Owls", {ada, ann});
    const Integer larks = addBand("Larks", {cy, cal});
    const Integer dusk = addBand("Dusk", {ray, rob});
    file(kArtistRetires, owls, ada, ray, dusk);
    file(kArtistRetires, larks, cy, ray, dusk);
    file(kArtistLeavesBand, dusk, ray, sam, 0);
    file(kArtistLeavesBand, dusk, ray, sid, 0);
    runDay();
    EXPECT_EQ(band(owls).memberIds[0], ray);
    EXPECT_EQ(artist(ray).bandId, owls);
    EXPECT_TRUE(band(larks).retired);  // Ray was gone: Larks found nobody and split
    EXPECT_EQ(band(dusk).memberIds[0], sam);
    EXPECT_EQ(artist(sid).bandId, 0);  // the second hand-down found Ray gone already
    EXPECT_EQ(lineUpFaults(), "");
}

}  // namespace
}  // namespace vm
