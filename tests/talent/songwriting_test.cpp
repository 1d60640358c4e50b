// The Monday songwriting: who writes, what a song holds, outside material,
// the first advance installment and the player's progress news.
#include "talent/songwriting.h"

#include <gtest/gtest.h>

#include "acts_world.h"
#include "production/songs.h"

namespace vm {
namespace {

class SongwritingTest : public talenttest::ActsWorld {
protected:
    void SetUp() override {
        ActsWorld::SetUp();
        SongNameRecord t;
        t.title = "Harbour Lights";
        t.styleId = rock;
        append(t);
        ArtistRecord w = someone("Ada", "Vale", false);
        w.songwriter = 80;
        w.songValue = 60;
        w.songwritingSkill = 100;
        w.creativity = 100;
        writer = addArtist(w);
        ArtistRecord p = someone("Ben", "Vale");
        p.songwritingSkill = 0;  // buys material whenever it can
        player = addArtist(p);
        bandId = addBand("Night Owls", {player, writer}, g().player.labelId);
    }
    BandRecord setBand(Byte albumState, Long progress = 0, Byte budget = 2) {
        BandRecord b = band(bandId);
        b.albumState = albumState;
        b.albumProgress = progress;
        b.materialBudget = budget;
        put(b);
        return b;
    }
    std::vector<SongRecord> songs() { return records<SongRecord>(kSongFile); }
    void writeAs(Integer artistId, bool own) {
        g().buf.artist = artist(artistId);
        writeSong(g(), own, false);
    }

    Integer writer = 0, player = 0, bandId = 0;
};

TEST_F(SongwritingTest, WeeklyChanceBySkillAndCreativity) {
    EXPECT_EQ(songwritingThreshold(0, 100), 0);
    EXPECT_EQ(songwritingThreshold(100, 100), 700);  // 700 in 900 draws
    EXPECT_EQ(songwritingThreshold(50, 37), 130);    // 129.5 to the even 130
    // A band writing for an album writes with full creativity.
    setBand(1);
    ArtistRecord w = artist(writer);
    w.creativity = 0;
    put(w);
    int wrote = 0;
    for (int i = 0; i < 9000; ++i) {
        g().buf.artist = artist(writer);
        wrote += songwritingChance(g());
    }
    EXPECT_NEAR(wrote, 7000, 200);
    // Otherwise the artist's own creativity counts: none, no song.
    setBand(0);
    for (int i = 0; i < 500; ++i) {
        g().buf.artist = artist(writer);
        EXPECT_FALSE(songwritingChance(g()));
    }
    w.songwritingSkill = 0;
    w.creativity = 100;
    put(w);
    for (int i = 0; i < 500; ++i) {
        g().buf.artist = artist(writer);
        EXPECT_FALSE(songwritingChance(g()));
    }
}

TEST_F(SongwritingTest, OwnSongHoldsItsWriterAndComesNearItsBases) {
    setBand(1);
    for (int i = 0; i < 50; ++i) writeAs(writer, true);
    const auto all = songs();
    ASSERT_EQ(all.size(), 50u);
    for (const SongRecord& s : all) {
        EXPECT_EQ(s.writerId, writer);
        EXPECT_EQ(s.text1.str(), "Ada");
        EXPECT_EQ(s.text2.str(), "Vale");
        EXPECT_EQ(s.bandId, bandId);
        EXPECT_EQ(s.discId, kSongAvailable);
        EXPECT_EQ(s.styleId, rock);
        EXPECT_EQ(s.writtenDate, g().gameDate);
        EXPECT_EQ(s.title.str(), "Harbour Lights");  // the player's band draws from the pool
        EXPECT_GE(s.quality, 72);                      // 80 give or take a tenth
        EXPECT_LE(s.quality, 88);
        EXPECT_GE(s.commerciality, 54);
        EXPECT_LE(s.commerciality, 66);
    }
    EXPECT_EQ(band(bandId).albumProgress, 50);
}

TEST_F(SongwritingTest, OutsideMaterialByBudget) {
    struct Case {
        Byte budget;
        int low, high;  // quality range
        std::int64_t cost;
    };
    const Case cases[] = {{0, 81, 99, 50000}, {1, 71, 89, 20000}, {2, 56, 74, 5000},
                          {3, 41, 59, 2500},  {4, 31, 49, 500},   {7, 0, 9, 0}};
    for (const Case& c : cases) {
        setBand(1, 0, c.budget);
        const Currency paidBefore = band(bandId).advancesPaid;
        const Currency cashBefore = get<LabelRecord>(g().player.labelId).cash;
        writeAs(player, false);
        const SongRecord s = g().buf.song;
        EXPECT_EQ(s.writerId, 0);
        EXPECT_EQ(s.text1.str(), "Unknown");
        EXPECT_EQ(s.text2.str(), "");
        EXPECT_GE(s.quality, c.low) << int(c.budget);
        EXPECT_LE(s.quality, c.high) << int(c.budget);
        // Commerciality: the style's world bonus (50) + 0..9 - 0..(budget x 10 + 9).
        EXPECT_LE(s.commerciality, 59);
        EXPECT_EQ((band(bandId).advancesPaid - paidBefore).raw, Currency::fromUnits(c.cost).raw);
        EXPECT_EQ((cashBefore - get<LabelRecord>(g().player.labelId).cash).raw, Currency::fromUnits(c.cost).raw);
    }
}

TEST_F(SongwritingTest, WhoWritesOnMonday) {
    // Writing for an album: the songwriter writes by chance, the first member
    // (skill 0) buys a song every week.
    setBand(1);
    int own = 0, bought = 0;
    for (int week = 0; week < 40; ++week) {
        const std::size_t before = songs().size();
        updateSongs(g());
        const auto all = songs();
        for (std::size_t i = before; i < all.size(); ++i) (all[i].writerId == writer ? own : bought) += 1;
    }
    EXPECT_GE(bought, 36);  // a draw of 0 is no more than its skill of 0
    EXPECT_GT(own, 20);

    // Recording or waiting for release: nothing, own or bought.
    for (Byte state : {2, 3}) {
        setBand(state);
        const std::size_t before = songs().size();
        for (int week = 0; week < 20; ++week) updateSongs(g());
        EXPECT_EQ(songs().size(), before) << int(state);
    }
    // Idle: the songwriter writes (by its own creativity) but nothing is bought.
    setBand(0);
    {
        const std::size_t before = songs().size();
        for (int week = 0; week < 20; ++week) updateSongs(g());
        for (std::size_t i = before; i < songs().size(); ++i) EXPECT_EQ(songs()[i].writerId, writer);
        EXPECT_GT(songs().size(), before);
    }
    // A band with its retirement planned writes nothing.
    BandRecord b = setBand(1);
    b.retirementDate = dateSerial(2006, 1, 1);
    put(b);
    const std::size_t before = songs().size();
    for (int week = 0; week < 20; ++week) updateSongs(g());
    EXPECT_EQ(songs().size(), before);
}

TEST_F(SongwritingTest, AFirstMemberWhoWritesBuysNothing) {
    // The songwriter is the first member: having qualified to write, it never
    // buys material, whatever its weekly chance gave.
    BandRecord b = setBand(1);
    b.memberIds = {writer, player};
    put(b);
    ArtistRecord w = artist(writer);
    w.songwritingSkill = 0;  // never writes
    put(w);
    for (int week = 0; week < 30; ++week) updateSongs(g());
    EXPECT_TRUE(songs().empty());
}

TEST_F(SongwritingTest, ProgressNewsAtSetCountsForThePlayerOnly) {
    struct Case {
        Long before;
        bool news;
    };
    for (const Case c : {Case{9, true}, Case{44, false}, Case{49, true}, Case{50, false}, Case{34, true}}) {
        setBand(1, c.before);
        const std::size_t newsBefore = headlines().size();
        writeAs(writer, true);
        const auto h = headlines();
        EXPECT_EQ(h.size() - newsBefore, c.news ? 1u : 0u) << c.before;
        if (c.news) {
            EXPECT_EQ(h.back(), "Night Owls album update.");
        }
    }
    const NewsItem n = newsHeadlined("Night Owls album update.");
    EXPECT_EQ(n.text.str(),
              "In a progress meeting today Night Owls informed you that they have now written 10 tracks for their "
              "forthcoming album.");
    // Not writing for an album: the songs wait for a future one.
    setBand(0, 14);
    writeAs(writer, true);
    EXPECT_EQ(g().buf.news.text.str(),
              "In a progress meeting today Night Owls informed you that they have now written 15 tracks ready to "
              "appear on a future album.");

    // A rival's band: untitled songs and no news.
    BandRecord b = setBand(1, 9);
    b.labelId = 0;
    put(b);
    const std::size_t newsBefore = headlines().size();
    writeAs(writer, true);
    EXPECT_EQ(g().buf.song.title.str(), "Untitled");
    EXPECT_EQ(headlines().size(), newsBefore);
}

TEST_F(SongwritingTest, FirstSongAfterSigningPaysTheFirstInstallment) {
    BandRecord b = setBand(1);
    b.firstInstallmentDue = 1;
    b.contractAdvance = Currency::fromUnits(90000);
    put(b);
    writeAs(player, false);  // outside material pays too
    EXPECT_EQ(band(bandId).firstInstallmentDue, 0);
    const NewsItem n = newsHeadlined("Night Owls paid the first installment of their advance.");
    EXPECT_EQ(n.text.str(), "The first installment of Night Owls' advance (\xa3" "30,000) has been paid from your accounts.");

    // A simulated song clears the due without paying or telling anyone.
    b = band(bandId);
    b.firstInstallmentDue = 1;
    put(b);
    const std::size_t newsBefore = headlines().size();
    g().buf.artist = artist(writer);
    writeSong(g(), true, true);
    EXPECT_EQ(band(bandId).firstInstallmentDue, 0);
    EXPECT_EQ(headlines().size(), newsBefore);
}

}  // namespace
}  // namespace vm
