// What reaches a band's members: popularity changes by job, equal shares and
// disc income; and an artist's own fame.
#include "talent/members.h"

#include <gtest/gtest.h>

#include "support/headlessgame.h"

namespace vm {
namespace {

class MembersTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        const Byte prominence[] = {3, 1, 2};
        for (Byte j = 1; j <= 3; ++j) {
            JobRecord job;
            job.id = j;
            job.prominence = prominence[j - 1];
            g().store.write(kJobFile, j, job);
        }
    }
    // Band 1 with members 1..count, member k holding job k.
    void band(Byte count) {
        BandRecord& b = g().buf.band;
        b = BandRecord{};
        b.id = 1;
        b.memberCount = count;
        for (Integer k = 1; k <= count; ++k) {
            b.memberIds[static_cast<std::size_t>(k - 1)] = k;
            ArtistRecord a;
            a.id = k;
            a.bandId = 1;
            a.jobId = static_cast<Byte>(k);
            a.reputation.fill(50);
            a.royaltyShare = static_cast<Byte>(100 / count);
            g().store.write(kArtistFile, k, a);
        }
        g().store.write(kBandFile, 1, b);
    }
    ArtistRecord artist(Integer id) {
        ArtistRecord a;
        g().store.read(kArtistFile, id, a);
        return a;
    }
};

TEST_F(MembersTest, PopularityChangesAreWeighedByJob) {
    band(1);
    applyMemberPopularityGains(g(), 5, -3, 1, 0, 60);
    // A solo artist takes the band's changes as they are, within 2 to 100.
    EXPECT_EQ(artist(1).reputation, (std::array<Byte, 5>{55, 47, 51, 50, 100}));

    band(3);
    applyMemberPopularityGains(g(), 5, -3, 1, 0, -60);
    EXPECT_EQ(artist(1).reputation, (std::array<Byte, 5>{55, 47, 51, 50, 2}));  // prominence 3: unchanged
    EXPECT_EQ(artist(2).reputation, (std::array<Byte, 5>{65, 41, 53, 50, 2}));  // prominence 1: three times
    // Prominence 2: 7.5 to 8, -4.5 to -4, 1.5 to 2 (halves to even).
    EXPECT_EQ(artist(3).reputation, (std::array<Byte, 5>{58, 46, 52, 50, 2}));

    g().buf.artist = artist(2);
    EXPECT_EQ(artistMarketPopularity(g(), 1), 41);
    EXPECT_EQ(artistMarketPopularity(g(), 5), 0);
    EXPECT_EQ(artistFameRating(g()), 47);  // (520 + 410 + 371 + 250 + 6) / 33 = 47.2
}

TEST_F(MembersTest, MoneyIsSharedEquallyOrByRoyaltyAndSongs) {
    band(4);
    splitMoneyEqually(g(), 33333);  // 8,333.25 each
    for (Integer k = 1; k <= 4; ++k) EXPECT_EQ(artist(k).earnings, 8333);

    // A disc of ten tracks, four written by member 1 and one by member 2.
    DiscRecord& d = g().buf.disc;
    d = DiscRecord{};
    d.trackCount = 10;
    for (Integer s = 1; s <= 10; ++s) {
        SongRecord song;
        song.id = s;
        song.writerId = s <= 4 ? 1 : (s == 5 ? 2 : 0);
        g().store.write(kSongFile, s, song);
        d.songIds[static_cast<std::size_t>(s - 1)] = s;
    }
    splitDiscIncome(g(), Currency::fromUnits(10000));
    EXPECT_EQ(artist(1).earnings, 8333 + 2500 + 1200);  // 25 % share and 12 % for four songs of ten
    EXPECT_EQ(artist(2).earnings, 8333 + 2500 + 300);
    EXPECT_EQ(artist(3).earnings, 8333 + 2500);

    // A disc without tracks pays royalty shares only.
    d.trackCount = 0;
    splitDiscIncome(g(), Currency::fromUnits(10000));
    EXPECT_EQ(artist(3).earnings, 8333 + 5000);

    // A damaged band listing a member twice pays that member twice over.
    band(3);
    g().buf.band.memberIds[2] = 1;
    d.trackCount = 10;
    splitDiscIncome(g(), Currency::fromUnits(10000));
    EXPECT_EQ(artist(1).earnings, 2 * (3300 + 1200));
    EXPECT_EQ(artist(2).earnings, 3300 + 300);
    EXPECT_EQ(artist(3).earnings, 0);
}

}  // namespace
}  // namespace vm
