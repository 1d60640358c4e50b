// Contracts: the answer day's decision and its news, the signing, the
// extensions at release days and the end-of-option entries.
#include "talent/contracts.h"

#include <gtest/gtest.h>

#include "talent/contract_world.h"

namespace vm {
namespace {

using contracttest::ContractWorld;

class ContractsTest : public ContractWorld {
protected:
    // The answer of the band: its type-4 entry is run through the handler.
    void answer(Integer bandId) {
        for (const auto& e : entries(4))
            if (e.bandId == bandId) g().buf.schedule = e;
        answerOffers(g());
    }
};

enum class Who { None, Player, Rival };
enum class Terms { Asked, Zero, OneOption };

struct Told {
    Byte category;
    std::string headline;
    std::string text;
};

struct AnswerCase {
    const char* what;
    bool soloAct;
    std::array<Byte, 5> playerStanding;  // the rival's gives 91 for the asked terms
    std::vector<std::pair<Who, Terms>> offers;  // in record order
    bool shortlisted;
    Who accepted;
    std::vector<Told> news;
};

const std::string kDrift = "The Lantern Drift";
const std::string kHarbour = "Quiet Harbour Records";
const std::string kNorth = "Northlight Discs";
const std::string kAdvancesClincher =
    "the clincher was the particularly good advances they stand to receive after their initial album is completed.";

std::string agreed(const std::string& band, const std::string& label, const char* deal, const std::string& clincher) {
    return band + " today announed they are delighted to have agreed to " + label +
           "'s contract terms and are due to sign a " + deal + " album deal with them tomorrow morning. They added " +
           clincher;
}

TEST_F(ContractsTest, TheBandTakesTheBestOfferScoringNinetyOneOrMoreAndTellsThePlayer) {
    const auto s90 = kScores90, s91 = kScores91;
    const AnswerCase cases[] = {
        {"the player's asked terms score 91", false, s91, {{Who::Player, Terms::Asked}}, false, Who::Player,
         {{kNewsQuestion, kDrift + " agree terms with " + kHarbour + ".",
           agreed(kDrift, kHarbour, "4", kAdvancesClincher) + " Confirm the deal?"}}},
        {"one further option: one advance", false, s91, {{Who::Player, Terms::OneOption}}, false, Who::Player,
         {{kNewsQuestion, kDrift + " agree terms with " + kHarbour + ".",
           agreed(kDrift, kHarbour, "2",
                  "the clincher was the particularly good advance they stand to receive after their initial album "
                  "is completed.") +
               " Confirm the deal?"}}},
        {"90 falls just short", false, s90, {{Who::Player, Terms::Asked}}, false, Who::None,
         {{kNewsNotice, kDrift + " reject " + kHarbour + " deal.",
           kDrift + " have rejected your contract offer as a little below what they were after but at the same "
                    "time they made it known it would only take a small improvement to clinch the deal. They are "
                    "concerned about under-representation in their main market, however it is believed an improved "
                    "contract would do much to ease the problem."}}},
        {"nothing offered is laughable", false, s91, {{Who::Player, Terms::Zero}}, false, Who::None,
         {{kNewsNotice, kDrift + " reject " + kHarbour + " deal.",
           kDrift + " have rejected your contract offer as laughable.  The royalty rate in particular is way below "
                    "what they were hoping for."}}},
        {"equal scores: the later offer wins (the rival's)", false, s91,
         {{Who::Player, Terms::Asked}, {Who::Rival, Terms::Asked}}, false, Who::Rival,
         {{kNewsNotice, kDrift + " agree terms with " + kNorth + ".", agreed(kDrift, kNorth, "4", kAdvancesClincher)}}},
        {"equal scores: the later offer wins (the player's)", false, s91,
         {{Who::Rival, Terms::Asked}, {Who::Player, Terms::Asked}}, false, Who::Player,
         {{kNewsQuestion, kDrift + " agree terms with " + kHarbour + ".", ""}}},
        {"the rival's 91 beats the player's 90: no rejection", false, s90,
         {{Who::Player, Terms::Asked}, {Who::Rival, Terms::Asked}}, false, Who::Rival,
         {{kNewsNotice, kDrift + " agree terms with " + kNorth + ".", ""}}},
        {"a solo singer on the shortlist signs with a rival", true, s91, {{Who::Rival, Terms::Asked}}, true, Who::Rival,
         {{kNewsNotice, "Mara Quill agrees terms with " + kNorth + ".",
           "Mara Quill today announed she is delighted to have agreed to " + kNorth +
               "'s contract terms and is due to sign a 4 album deal with them tomorrow morning. She added the "
               "clincher was the particularly good advances she stands to receive after her initial album is "
               "completed."}}},
        {"a rival's deal the player does not follow", false, s91, {{Who::Rival, Terms::Asked}}, false, Who::Rival, {}},
        {"a shortlisted band rejects a rival: nobody is told", false, s91, {{Who::Rival, Terms::Zero}}, true,
         Who::None, {}},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        setReputation(player, c.playerStanding);
        const Integer act = c.soloAct ? addBand("Mara Quill", {"Mara"}, {false})
                                      : addBand("The Lantern Drift", {"Ann", "Bea", "Cal", "Dan"}, {false, false, true, true});
        if (c.shortlisted) shortlist(player, act);
        std::vector<Long> made;
        Long playersOffer = 0, rivalsOffer = 0;
        for (auto [who, terms] : c.offers) {
            const Long n = offer(who == Who::Player ? player : rival, act, [terms](ContractOffer& o) {
                if (terms == Terms::Zero) o.initialAdvance = o.subsequentAdvance = o.royalty = 0;
                if (terms == Terms::OneOption) o.subsequentOptions = 1;
            });
            (who == Who::Player ? playersOffer : rivalsOffer) = n;
            made.push_back(n);
        }
        const std::size_t before = news().size();
        const std::size_t signingsBefore = entries(5).size();
        answer(act);

        const auto told = news();
        ASSERT_EQ(told.size() - before, c.news.size());
        for (std::size_t i = 0; i < c.news.size(); ++i) {
            const NewsItem& n = told[before + i];
            EXPECT_EQ(n.category, c.news[i].category);
            EXPECT_EQ(n.headline.str(), c.news[i].headline);
            if (!c.news[i].text.empty()) {
                EXPECT_EQ(n.text.str(), c.news[i].text);
            }
            EXPECT_EQ(n.mustAnswer, n.category == kNewsQuestion);
            EXPECT_EQ(n.date, g().gameDate);
            EXPECT_EQ(n.refId, g().buf.schedule.ownId);  // linked to the answer entry
        }
        const Long accepted = c.accepted == Who::Player ? playersOffer : c.accepted == Who::Rival ? rivalsOffer : 0;
        if (accepted) {
            EXPECT_EQ(get<ScheduleEntry>(g().buf.schedule.ownId).offerId, accepted);  // the question leads to it
        }
        for (Long n : made) EXPECT_EQ(get<ContractOffer>(n).bandId, accepted ? act : -1);
        // A rival's deal is signed tomorrow; the player's waits for the Yes.
        const auto signings = entries(5);
        ASSERT_EQ(signings.size() - signingsBefore, c.accepted == Who::Rival ? 1u : 0u);
        if (c.accepted == Who::Rival) {
            EXPECT_EQ(signings.back().offerId, accepted);
            EXPECT_EQ(signings.back().labelId, rival);
            EXPECT_EQ(signings.back().date, addDays(g().gameDate, 1));
        }
    }
}

TEST_F(ContractsTest, AnAnswerDayWithNothingDueDoesNothing) {
    offer(player, band, [](ContractOffer& o) { o.bandId = -1; });  // withdrawn
    answer(band);
    EXPECT_TRUE(news().empty());
    EXPECT_TRUE(entries(5).empty());
}

// A signed band: four albums owed under three further options.
class ContractLifeTest : public ContractsTest {
protected:
    void SetUp() override {
        ContractsTest::SetUp();
        BandRecord& b = g().buf.band;
        b = get<BandRecord>(band);
        b.labelId = rival;
        b.furtherOptions = 3;
        b.initialOptionAlbums = 1;
        b.albumsOwed = 4;
        b.optionMonthsLeft = 7;
        b.askedSubsequentAdvance = Currency::fromUnits(250000);
        b.albumState = 3;
        b.albumProgress = 12;
        g().store.write(kBandFile, band, b);
    }
};

TEST_F(ContractLifeTest, ThreeFurtherOptionsTakenUpDeliverFiveAlbums) {
    const Date release = dateSerial(2004, 11, 2);
    extendAndSchedule(g(), release);  // the first album: the decision comes three months on
    auto ends = entries(18);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].date, dateSerial(2005, 2, 2));
    EXPECT_EQ(ends[0].bandId, band);
    EXPECT_EQ(ends[0].labelId, rival);
    EXPECT_EQ(get<BandRecord>(band).albumsOwed, 4);
    EXPECT_EQ(get<BandRecord>(band).optionMonthsLeft, 100);  // no breach once the album is out

    extendContract(g());  // the label takes up the options
    int albums = 2;
    for (Byte owed : {3, 2, 1}) {
        BandRecord b = get<BandRecord>(band);
        EXPECT_EQ(b.albumsOwed, owed);
        EXPECT_EQ(b.contractAdvance, Currency::fromUnits(250000));
        EXPECT_EQ(b.firstInstallmentDue, 1);
        EXPECT_EQ(b.albumState, 0);
        EXPECT_EQ(b.albumProgress, 0);
        extendAndSchedule(g(), release);  // another album released: extended at once
        ++albums;
        EXPECT_EQ(entries(18).size(), 1u);
    }
    EXPECT_EQ(get<BandRecord>(band).albumsOwed, 0);
    extendAndSchedule(g(), dateSerial(2006, 11, 30));  // the fifth and last
    ends = entries(18);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1].date, dateSerial(2007, 2, 28));
    EXPECT_EQ(albums, 5);
}

TEST_F(ContractLifeTest, AnExtensionIsNewsOnlyForARivalsBandOnThePlayersShortlist) {
    extendContract(g());
    EXPECT_TRUE(news().empty());
    shortlist(player, band);
    g().buf.band = get<BandRecord>(band);
    extendContract(g());  // 3 owed -> 2
    g().buf.band = get<BandRecord>(band);
    g().buf.band.albumsOwed = 4;  // the first extension names every further option
    extendContract(g());
    const auto told = news();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].headline.str(), kDrift + "'s contract extended by " + kNorth);
    EXPECT_EQ(told[0].text.str(), kNorth + " announced today that they are extending " + kDrift +
                                      "'s contract. As a result they are now committed to producing at least 1 more "
                                      "album with the band.");
    EXPECT_NE(told[1].text.str().find("at least 3 more albums with the band."), std::string::npos);
}

TEST_F(ContractLifeTest, AReleasedBandsAlbumChangesNoContract) {
    g().buf.band.labelId = 0;
    extendAndSchedule(g(), dateSerial(2004, 11, 2));
    EXPECT_TRUE(entries(18).empty());
    EXPECT_EQ(get<BandRecord>(band).albumsOwed, 4);
}

TEST_F(ContractsTest, TheEndOfAnOptionIsFiledADayLateWhenItsDayIsFull) {
    const Date day = dateSerial(2005, 1, 1);
    ScheduleEntry filler;
    filler.entryType = 16;
    filler.date = day;
    for (int i = 0; i < DaySchedule::kSlots; ++i) {
        ScheduleEntry e = filler;
        ASSERT_TRUE(addScheduleEntry(g(), e));
    }
    g().buf.band = get<BandRecord>(band);
    g().buf.band.labelId = rival;
    g().buf.band.albumsOwed = 0;
    extendAndSchedule(g(), dateSerial(2004, 10, 1));
    const auto ends = entries(18);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].date, dateSerial(2005, 1, 2));
}

TEST_F(ContractsTest, SigningsTitleTheBandsUntitledSongs) {
    for (const char* t : {"Low Tide", "Paper Moons"}) {
        SongNameRecord n;
        n.id = nextRecord(g(), kNewSongFile);
        n.title = t;
        n.styleId = 1;
        g().store.write(kNewSongFile, n.id, n);
    }
    for (auto [bandId, title] : {std::pair{band, "Untitled"}, {band, "Kept Title"}, {solo, "Untitled"}}) {
        SongRecord s;
        s.id = nextRecord(g(), kSongFile);
        s.bandId = bandId;
        s.title = title;
        g().store.write(kSongFile, s.id, s);
    }
    g().buf.band = get<BandRecord>(band);
    titleUntitledSongs(g());
    const auto songs = records<SongRecord>(kSongFile);
    const std::string first = songs[0].title.str();
    EXPECT_TRUE(first == "Low Tide" || first == "Paper Moons") << first;
    EXPECT_EQ(songs[1].title.str(), "Kept Title");
    EXPECT_EQ(songs[2].title.str(), "Untitled");  // another band's song
    EXPECT_EQ(g().buf.band.id, band);
}

}  // namespace
}  // namespace vm
