// Contracts: the answer day's decision and its news, the signing, the
// extensions at release days and the end-of-option entries.
#include "talent/contracts.h"

#include <gtest/gtest.h>

#include "game/menus.h"
#include "game/newsreply.h"
#include "game/turn.h"
#include "talent/bandcontract.h"
#include "talent/retirement.h"
#include "talent/contract_world.h"

namespace vm {
namespace {

using contracttest::ContractWorld;

// answer copies the band's type-4 entry into g().buf.schedule and runs answerOffers. answerOffers
// reads the entry from that buffer.
class ContractsTest : public ContractWorld {
protected:
    // The answer of the band: its type-4 entry is run through the handler.
    void answer(Integer bandId) {
        // If more than one entry matches, the last one in file order is left in the buffer.
        for (const auto& e : entries(4))
            if (e.bandId == bandId) g().buf.schedule = e;
        answerOffers(g());
    }
};

// Who makes an offer, and how it changes the asked terms. Zero sets both advances and the royalty
// to 0. OneOption cuts the further options to 1.
enum class Who { None, Player, Rival };
enum class Terms { Asked, Zero, OneOption };

// One expected news item. An empty text means only the category and headline are checked.
struct Told {
    Byte category;
    std::string headline;
    std::string text;
};

// The player's standing is set from playerStanding for each case. The rival keeps kScores91 from
// the world's setup.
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

// The deal size is one initial album plus the further options: 3 options give "4" and 1 option
// gives "2". The apostrophe after the label name is part of the expected game text.
std::string agreed(const std::string& band, const std::string& label, const char* deal, const std::string& clincher) {
    return band + " today announced they are delighted to have agreed to " + label +
           "' contract terms and are due to sign a " + deal + " album deal with them tomorrow morning. They added " +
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
           "Mara Quill today announced she is delighted to have agreed to " + kNorth +
               "' contract terms and is due to sign a 4 album deal with them tomorrow morning. She added the "
               "clincher was the particularly good advances she stands to receive after her initial album is "
               "completed."}}},
        {"a rival's deal the player does not follow", false, s91, {{Who::Rival, Terms::Asked}}, false, Who::Rival, {}},
        {"a shortlisted band rejects a rival: nobody is told", false, s91, {{Who::Rival, Terms::Zero}}, true,
         Who::None, {}},
    };
    // Each case adds a new act with the same name, so offers and entries from earlier cases never
    // belong to the act being answered.
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        setReputation(player, c.playerStanding);
        const Integer act = c.soloAct ? addBand("Mara Quill", {"Mara"}, {false})
                                      : addBand("The Lantern Drift", {"Ann", "Bea", "Cal", "Dan"}, {false, false, true, true});
        if (c.shortlisted) shortlist(player, act);
        std::vector<Long> made;
        Long playersOffer = 0, rivalsOffer = 0;
        for (auto [who, terms] : c.offers) {
            // offer starts from the act's asked terms and then applies the edit. Every offer is
            // then dated a week on, so they all share one answer entry.
            const Long n = offer(who == Who::Player ? player : rival, act, [terms](ContractOffer& o) {
                if (terms == Terms::Zero) o.initialAdvance = o.subsequentAdvance = o.royalty = 0;
                if (terms == Terms::OneOption) o.subsequentOptions = 1;
            });
            (who == Who::Player ? playersOffer : rivalsOffer) = n;
            made.push_back(n);
        }
        // Counts are taken before the answer, so only the news and signings written by this answer
        // are compared.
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
            // Only question items, which the player must reply to, are marked as needing an
            // answer.
            EXPECT_EQ(n.mustAnswer, n.category == kNewsQuestion);
            EXPECT_EQ(n.date, g().gameDate);
            // Each news item points back to the answer entry's own id.
            EXPECT_EQ(n.refId, g().buf.schedule.ownId);  // linked to the answer entry
        }
        const Long accepted = c.accepted == Who::Player ? playersOffer : c.accepted == Who::Rival ? rivalsOffer : 0;
        if (accepted) {
            // The answer entry's offerId is rewritten to the winning offer. The player's Yes to
            // the question then follows that offer.
            EXPECT_EQ(get<ScheduleEntry>(g().buf.schedule.ownId).offerId, accepted);  // the question leads to it
        }
        // When an offer is accepted, every offer to the act keeps the act's id, including the
        // losing ones. When none is accepted, all are voided to -1.
        for (Long n : made) EXPECT_EQ(get<ContractOffer>(n).bandId, accepted ? act : -1);
        // A rival's deal is signed tomorrow; the player's waits for the Yes.
        const auto signings = entries(5);
        // Only a rival's acceptance files a type-5 entry, dated the next day, carrying the rival's
        // label and the accepted offer. The player's acceptance waits for the reply.
        ASSERT_EQ(signings.size() - signingsBefore, c.accepted == Who::Rival ? 1u : 0u);
        if (c.accepted == Who::Rival) {
            EXPECT_EQ(signings.back().offerId, accepted);
            EXPECT_EQ(signings.back().labelId, rival);
            EXPECT_EQ(signings.back().date, addDays(g().gameDate, 1));
        }
    }
}

TEST_F(ContractsTest, AnAnswerDayWithNothingDueDoesNothing) {
    // An offer whose bandId is -1 counts as withdrawn. The answer then finds nothing to decide and
    // writes no news and no signing.
    offer(player, band, [](ContractOffer& o) { o.bandId = -1; });  // withdrawn
    answer(band);
    EXPECT_TRUE(news().empty());
    EXPECT_TRUE(entries(5).empty());
}

// A signed band: four albums owed under three further options.
class ContractLifeTest : public ContractsTest {
protected:
    // The band is signed to the rival with 4 albums owed under 3 further options, 7 months left
    // and a 250,000 later advance. It is written to file and left in the band buffer, which
    // extendAndSchedule and extendContract read.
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
    // A release on 2 November 2004 files the decision for three months on, 2 February 2005.
    // albumsOwed stays at 4, and optionMonthsLeft becomes 100, which takes the band out of the
    // countdown.
    extendAndSchedule(g(), release);  // the first album: the decision comes three months on
    auto ends = entries(18);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].date, dateSerial(2005, 2, 2));
    EXPECT_EQ(ends[0].bandId, band);
    EXPECT_EQ(ends[0].labelId, rival);
    EXPECT_EQ(get<BandRecord>(band).albumsOwed, 4);
    EXPECT_EQ(get<BandRecord>(band).optionMonthsLeft, 100);  // no breach once the album is out

    // Taking up the options brings owed down from 4 to 3. It also sets the advance to the 250,000
    // later advance, makes the first installment due, and clears the album state and progress.
    extendContract(g());  // the label takes up the options
    int albums = 2;
    // While albums are still owed, each release extends the contract at once (3, 2, 1 down to 0)
    // and files no further type-18 entry.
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
    // With nothing owed, the last release files the second type-18 entry three months on. Worked
    // example: 30 November 2006 has no 30 February to match, so it lands on 28 February 2007.
    extendAndSchedule(g(), dateSerial(2006, 11, 30));  // the fifth and last
    ends = entries(18);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1].date, dateSerial(2007, 2, 28));
    EXPECT_EQ(albums, 5);
}

TEST_F(ContractLifeTest, AnExtensionIsNewsOnlyForARivalsBandOnThePlayersShortlist) {
    // The band has not been shortlisted yet, so this extension writes no news.
    extendContract(g());
    EXPECT_TRUE(news().empty());
    shortlist(player, band);
    g().buf.band = get<BandRecord>(band);
    // The text's album count follows albumsOwed before the call: 3 owed gives "1 more album", and
    // 4 owed gives "3 more albums". The singular and plural wording both appear.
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
    // Only the buffer's labelId is cleared, while the file still names the rival.
    // extendAndSchedule goes by the buffer, files no type-18 entry and leaves albumsOwed at 4 on
    // file.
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
    // Every slot of 1 January 2005 is filled. The type-18 entry due three months after 1 October
    // 2004 is then pushed to 2 January.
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

// Two new song names are on file. Of three songs, only the buffer band's "Untitled" one may be
// renamed, to either of those names. The band's other title and the other act's song are left as
// they are.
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
    // Renaming songs must not replace the band in g().buf.band.
    EXPECT_EQ(g().buf.band.id, band);
}

// ---- signing, countdown, options and release ----

class ContractEndTest : public ContractsTest {
protected:
    void SetUp() override {
        ContractsTest::SetUp();
        // The symbol is set in prefs, so money in news texts is written with it.
        g().prefs.currencySymbol = "\xa3";  // pounds
    }
    // Lists the texts of the kind-0 achievement records for the given id, in file order.
    std::vector<std::string> achievements(Integer bandId) {
        std::vector<std::string> out;
        for (const auto& a : records<AchievementRecord>(kAchieveFile))
            if (a.subjectKind == 0 && a.subjectId == bandId) out.push_back(a.text.str());
        return out;
    }
    // The band signed to `label` as a signing leaves it.
    void sign(Integer bandId, Integer label, Long advance = 1000000) {
        // sign writes the act as signed, with the initial advance equal to both the asked and the
        // contract advance. It sets 4 albums owed (1 initial plus 3 further) and an 18-month
        // countdown. It also leaves the act in g().buf.band for the functions under test.
        BandRecord b = get<BandRecord>(bandId);
        b.labelId = label;
        b.askedInitialAdvance = b.contractAdvance = Currency::fromUnits(advance);
        b.askedSubsequentAdvance = Currency::fromUnits(250000);
        b.furtherOptions = 3;
        b.initialOptionAlbums = 1;
        b.albumsOwed = 4;
        b.optionMonths = b.optionMonthsLeft = 18;
        g().store.write(kBandFile, bandId, b);
        g().buf.band = b;
    }
    // The id of the newest news item: the next free record minus one.
    Long lastNews() { return nextRecord(g(), kNewsFile) - 1; }
};

// An offer on file beyond the most a contract holds (made before the offer
// steps stopped there) signs at that most, so the act stays in the lists.
TEST_F(ContractEndTest, AnOfferBeyondTheMostAContractHoldsSignsAtTheMost) {
    // Both advances are set above kMostContractAdvance. After the answer week, the Yes and one
    // more turn for the signing, all three advance fields hold that most.
    offer(player, band, [](ContractOffer& o) {
        o.initialAdvance = 1500000000;
        o.subsequentAdvance = 2000000000;
    });
    runTo(addDays(g().gameDate, 7));
    replyPrimary(g(), lastNews());
    runDays(g(), 1);
    const BandRecord b = get<BandRecord>(band);
    ASSERT_EQ(b.labelId, player);
    EXPECT_EQ(b.askedInitialAdvance, Currency::fromUnits(kMostContractAdvance));
    EXPECT_EQ(b.askedSubsequentAdvance, Currency::fromUnits(kMostContractAdvance));
    EXPECT_EQ(b.contractAdvance, Currency::fromUnits(kMostContractAdvance));
}

TEST_F(ContractEndTest, AnOfferAnsweredSignedAndBreachedDayByDay) {
    const Date start = g().gameDate;  // Thursday 5 August 2004
    // The rival's shortlist entry is here so that the check after the signing shows every label's
    // entry for the band is cleared.
    shortlist(rival, band);
    g().buf.band = get<BandRecord>(band);
    // The confirmation files the offer for a week on. An empty refusal means it was filed.
    BandContractTerms terms = bandContractForm(g()).terms;
    terms.initialAdvance = 1000000;
    ASSERT_TRUE(confirmBandContract(g(), terms).refusal.empty());

    // The answer a week on: the player is asked, and the game waits for it.
    runTo(addDays(start, 6));
    EXPECT_TRUE(news().empty());
    runTo(addDays(start, 7));
    ASSERT_EQ(news().size(), 1u);
    const Long question = lastNews();
    EXPECT_EQ(news()[0].headline.str(), kDrift + " agree terms with " + kHarbour + ".");
    // The game now waits on the question until it is answered.
    EXPECT_EQ(firstUnansweredNews(g()), question);

    // Yes: signed in the next turn.
    const Integer bands = get<LabelRecord>(player).bandCount;
    replyPrimary(g(), question);
    EXPECT_EQ(firstUnansweredNews(g()), 0);
    runDays(g(), 1);
    BandRecord b = get<BandRecord>(band);
    EXPECT_EQ(b.labelId, player);
    // Answered on start + 7 and signed in the next turn, so the signing date is start + 8.
    EXPECT_EQ(b.signingDate, addDays(start, 8));
    EXPECT_EQ(b.askedInitialAdvance, Currency::fromUnits(1000000));
    EXPECT_EQ(b.contractAdvance, Currency::fromUnits(1000000));
    EXPECT_EQ(b.albumsOwed, 4);
    EXPECT_EQ(b.optionMonthsLeft, 18);
    EXPECT_EQ(b.firstInstallmentDue, 1);
    EXPECT_EQ(get<LabelRecord>(player).bandCount, bands + 1);
    EXPECT_EQ(headlines().back(), kDrift + " sign for " + kHarbour + ".");
    EXPECT_EQ(achievements(band), std::vector<std::string>{"Signed for " + kHarbour});
    // The player's offer is record 1. Signing voids it.
    EXPECT_EQ(get<ContractOffer>(1).bandId, -1);
    for (const auto& s : records<ShortlistRecord>(kShortlistFile)) EXPECT_NE(s.bandId, band);  // every entry cleared

    // A solo singer offered the asked terms by a label they rate at 90.
    setReputation(player, kScores90);
    g().buf.band = get<BandRecord>(solo);
    ASSERT_TRUE(confirmBandContract(g(), bandContractForm(g()).terms).refusal.empty());
    runTo(addDays(g().gameDate, 7));
    EXPECT_EQ(news().back().text.str(),
              "Mara Quill has rejected your contract offer as a little below what she was after but at the same time "
              "she made it known it would only take a small improvement to clinch the deal. She is concerned about "
              "under-representation in her main market, however it is believed an improved contract would do much "
              "to ease the problem.");

    // No album in eighteen months: warned on the 25th with six months left...
    runTo(dateSerial(2005, 7, 24));
    EXPECT_EQ(get<BandRecord>(band).optionMonthsLeft, 7);
    runTo(dateSerial(2005, 7, 25));
    EXPECT_EQ(get<BandRecord>(band).optionMonthsLeft, 6);
    EXPECT_EQ(news().back().headline.str(), "6 months remain on " + kDrift + "'s option");
    EXPECT_EQ(news().back().date, dateSerial(2005, 7, 25));

    // ... and sued on the 25th with none: 750,000 paid, a quarter to each member.
    runTo(dateSerial(2006, 1, 24));
    const Currency cash = get<LabelRecord>(player).cash;
    runTo(dateSerial(2006, 1, 25));
    EXPECT_EQ(news().back().headline.str(), kHarbour + " sued for breach of contract");
    EXPECT_EQ(news().back().text.str(),
              "Due to your label not fulfilling contract obligations with " + kDrift +
                  " they have successfully sued you for breach of contract. " + kDrift +
                  " are now released from their contract. You have also been forced to pay \xa3" "750,000 in damages.");
    // The label pays 750,000, and each of the four members earns a quarter, 187,500.
    EXPECT_EQ(get<LabelRecord>(player).cash, cash - Currency::fromUnits(750000));
    // The player's cash copy must match the label record after the damages are paid.
    EXPECT_EQ(g().player.cash, get<LabelRecord>(player).cash);
    b = get<BandRecord>(band);
    for (Integer m : {b.memberIds[0], b.memberIds[1], b.memberIds[2], b.memberIds[3]})
        EXPECT_EQ(get<ArtistRecord>(m).earnings, 187500);
    EXPECT_EQ(b.labelId, 0);
    EXPECT_EQ(b.askedInitialAdvance, Currency::fromUnits(600000));  // asking again from its fame
    EXPECT_EQ(get<LabelRecord>(player).bandCount, bands);
    EXPECT_EQ(achievements(band).back(), "Released by " + kHarbour);
    // The breach notice needs no reply.
    EXPECT_EQ(firstUnansweredNews(g()), 0);
}

// A band reaching ten months unsigned on the 20th waits for the answer to
// its offers, and for a signing already agreed, before it gives up: the
// answer due that day is given, and a Yes given the day before completes.
class TwentiethTest : public ContractEndTest {
protected:
    void offerAnsweredOn(int answerDay) {
        BandRecord b = get<BandRecord>(band);
        b.monthsUnsigned = 9;
        g().store.write(kBandFile, band, b);
        // runTo runs through the given day, so the game then stands on answerDay - 7. A week on
        // from there is answerDay. For answerDay 20 that means running to 12 August, making the
        // offer on the 13th and answering on the 20th.
        runTo(dateSerial(2004, 8, answerDay - 8));  // the offer is made on the day a week before
        shortlist(rival, band);
        g().buf.band = get<BandRecord>(band);
        BandContractTerms terms = bandContractForm(g()).terms;
        terms.initialAdvance = 1000000;
        ASSERT_TRUE(confirmBandContract(g(), terms).refusal.empty());
        // The band reaches ten months unsigned on the 20th. It does not retire, because an answer
        // or an agreed signing is still pending.
        runTo(dateSerial(2004, 8, answerDay));
        ASSERT_FALSE(news().empty());
        EXPECT_EQ(news().back().headline.str(), kDrift + " agree terms with " + kHarbour + ".");
        EXPECT_FALSE(get<BandRecord>(band).retired);
        replyPrimary(g(), lastNews());
        // The turn after the Yes completes the signing. For answerDay 19, that turn is the 20th
        // itself.
        runTo(dateSerial(2004, 8, answerDay + 1));  // the signing's turn
        b = get<BandRecord>(band);
        EXPECT_FALSE(b.retired);
        EXPECT_EQ(b.labelId, player);
        EXPECT_EQ(headlines().back(), kDrift + " sign for " + kHarbour + ".");
    }
};

TEST_F(TwentiethTest, AnOfferAnsweredOnTheTwentiethAtNineMonthsIsAnswered) { offerAnsweredOn(20); }
TEST_F(TwentiethTest, ASigningConfirmedForTheTwentiethCompletes) { offerAnsweredOn(19); }

// A band still unsigned once its offers are answered gives up on a later
// 20th; a band that goes leaves no offer live.
TEST_F(ContractEndTest, ARejectedBandGivesUpOnALaterTwentiethAndLeavesNoOfferLive) {
    BandRecord b = get<BandRecord>(band);
    b.monthsUnsigned = 9;
    g().store.write(kBandFile, band, b);
    runTo(dateSerial(2004, 8, 12));
    g().buf.band = get<BandRecord>(band);
    BandContractTerms terms = bandContractForm(g()).terms;
    // An initial advance of 1 is refused on the 20th. All offers are voided, and the band only
    // gives up a month later, on 20 September.
    terms.initialAdvance = 1;  // refused
    ASSERT_TRUE(confirmBandContract(g(), terms).refusal.empty());
    runTo(dateSerial(2004, 8, 20));
    EXPECT_FALSE(get<BandRecord>(band).retired);
    EXPECT_EQ(get<ContractOffer>(1).bandId, -1);
    runTo(dateSerial(2004, 9, 20));
    EXPECT_TRUE(get<BandRecord>(band).retired);

    // A band that retires with an offer live: the offer goes with it.
    const Long live = offer(rival, solo);
    g().store.read(kBandFile, solo, g().buf.band);
    // A band retiring with a live offer voids that offer.
    bandRetires(g(), 1);
    EXPECT_EQ(get<ContractOffer>(live).bandId, -1);
}

TEST_F(ContractEndTest, AWithdrawnFirstOfferLeavesTheRivalsOfferToBeAnswered) {
    const Date day = addDays(g().gameDate, 7);
    g().buf.band = get<BandRecord>(band);
    ASSERT_TRUE(confirmBandContract(g(), bandContractForm(g()).terms).refusal.empty());
    // The rival's offer has the same answer date, so offer finds the player's entry and files no
    // second one.
    const Long rivals = offer(rival, band);  // rides on the player's answer day
    runDays(g(), 2);
    g().buf.band = get<BandRecord>(band);
    // The player's offer is withdrawn before its day. The shared entry still answers the rival's
    // offer, which stays live until the signing the next day.
    ASSERT_TRUE(withdrawBandOffer(g()).done);
    runTo(day);
    EXPECT_EQ(get<ContractOffer>(rivals).bandId, band);  // accepted: live until the signing
    runTo(addDays(day, 1));
    EXPECT_EQ(get<BandRecord>(band).labelId, rival);
    // The player's offer shortlisted the band: the player follows the rival's deal.
    EXPECT_EQ(headlines(), (std::vector<std::string>{kDrift + " agree terms with " + kNorth + ".",
                                                     kDrift + " sign for " + kNorth + "."}));
}

TEST_F(ContractEndTest, OnlyAnInitialOptionStillOwedCountsDownAndOnlyThePlayerIsWarned) {
    struct Case {
        const char* what;
        Byte monthsLeft, owed;
        Byte monthsAfter;
        Integer labelAfter;
    };
    // The fields are months left before the 25th, albums owed, and the expected months left and
    // label afterwards. Only a band still owing all 4 albums counts down. 100 means no countdown.
    const Case cases[] = {
        {"a rival's band at six months: no warning", 7, 4, 6, rival},
        {"a rival's band in breach", 1, 4, 0, 0},
        {"the first album delivered", 1, 3, 1, rival},
        {"no countdown agreed", 100, 4, 100, rival},
    };
    std::vector<Integer> acts;
    for (const Case& c : cases) {
        const Integer act = addBand("Copper Tide", {"Eve", "Fay"}, {false, false});
        // sign leaves the act in g().buf.band, so each case's fields are set there and written
        // back.
        sign(act, rival);
        g().buf.band.optionMonthsLeft = c.monthsLeft;
        g().buf.band.albumsOwed = c.owed;
        g().store.write(kBandFile, act, g().buf.band);
        acts.push_back(act);
    }
    // Damages are owed whatever the label has: its cash goes below zero.
    LabelRecord poor = get<LabelRecord>(rival);
    poor.cash = Currency::fromUnits(100000);
    g().store.write(kLabelFile, rival, poor);
    updateMonthsRemainingOnOption(g());
    for (std::size_t i = 0; i < acts.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(get<BandRecord>(acts[i]).optionMonthsLeft, cases[i].monthsAfter);
        EXPECT_EQ(get<BandRecord>(acts[i]).labelId, cases[i].labelAfter);
    }
    EXPECT_TRUE(news().empty());  // neither famous nor followed, and not the player's
    // A 100,000 balance minus 750,000 damages leaves -650,000. The breaching two-piece's members
    // earn 375,000 each.
    EXPECT_EQ(get<LabelRecord>(rival).cash, Currency::fromUnits(-650000));
    EXPECT_EQ(get<ArtistRecord>(get<BandRecord>(acts[1]).memberIds[1]).earnings, 375000);
}

TEST_F(ContractEndTest, TheOptionsAreDecidedAfterTheFirstAlbumAndTheContractEndsAfterTheLast) {
    sign(band, player);
    // A release on 5 August 2004 files the decision for 5 November 2004.
    extendAndSchedule(g(), g().gameDate);  // the release day of the first album
    const ScheduleEntry end = entries(18).at(0);
    EXPECT_EQ(end.date, dateSerial(2004, 11, 5));
    runTo(end.date);
    const Long notice = lastNews();
    EXPECT_EQ(news().back().headline.str(), kDrift + " request decision on contract.");
    EXPECT_EQ(news().back().text.str(), kDrift + " have finished their option, as a result they request you make a "
                                                 "decision regarding their future options.");
    EXPECT_EQ(firstUnansweredNews(g()), notice);

    // The reply opens the option decision screen. Its criteria is the type-18 entry's own id,
    // which optionDecisionView and decideOption take.
    const ReplyResult r = replyPrimary(g(), notice);
    ASSERT_EQ(r.next.screen, ScreenId::frmBandOptionDecision);
    EXPECT_EQ(r.next.criteria, end.ownId);
    const OptionDecisionView v = optionDecisionView(g(), r.next.criteria);
    EXPECT_EQ(v.title, kDrift + " Option Decision");
    EXPECT_EQ(v.details, "You must choose whether to extend " + kDrift +
                             "'s contract or terminate it. If you choose to extend the contract you will be committed "
                             "to producing 3 further albums. " + kDrift +
                             " will be paid \u00a3" "250,000 for each of these albums. Do you wish to extend the "
                             "contract?");
    EXPECT_EQ(decideOption(g(), end.ownId, true).screen, ScreenId::frmNews);
    EXPECT_EQ(get<BandRecord>(band).albumsOwed, 3);
    // A second decision on the same entry leaves the albums owed at 3.
    decideOption(g(), end.ownId, true);  // decided once
    EXPECT_EQ(get<BandRecord>(band).albumsOwed, 3);

    // Three more releases bring owed from 3 to 0 without filing a new entry. The fifth release
    // files the entry that ends the contract.
    for (int album = 2; album <= 4; ++album) {
        g().buf.band = get<BandRecord>(band);
        extendAndSchedule(g(), g().gameDate);
    }
    EXPECT_EQ(get<BandRecord>(band).albumsOwed, 0);
    EXPECT_EQ(entries(18).size(), 1u);
    g().buf.band = get<BandRecord>(band);
    extendAndSchedule(g(), g().gameDate);  // the fifth
    const ScheduleEntry last = entries(18).at(1);
    runTo(last.date);
    EXPECT_EQ(get<BandRecord>(band).labelId, 0);
    EXPECT_EQ(news().back().headline.str(), kDrift + " complete contractual obligations with " + kHarbour);
    EXPECT_EQ(news().back().text.str(),
              kDrift + " today announced that they have now fulfilled their contractual obligation with label " +
                  kHarbour + ". As a result they are on the lookout for a new deal. Insiders claim the band will hold "
                             "out for a deal carrying advances in the region of \xa3" "600,000");
}

TEST_F(ContractEndTest, OneOptionLeftIsDecidedForThisAlbumAtTheInitialAdvance) {
    sign(solo, player, 400000);
    g().buf.band.furtherOptions = 1;
    // With one further option left, the decision text names 1 album paid at the 400,000 initial
    // advance, not the 250,000 later one.
    g().buf.band.albumsOwed = 3;  // the decision after a further option taken up by other means
    g().store.write(kBandFile, solo, g().buf.band);
    extendAndSchedule(g(), g().gameDate);
    const Long entry = entries(18).at(0).ownId;
    EXPECT_NE(optionDecisionView(g(), entry).details.find("committed to producing 1 further album. Mara Quill will be "
                                                          "paid \u00a3" "400,000 for this album. Do you wish"),
              std::string::npos);
    // No: the band is released at once.
    decideOption(g(), entry, false);
    EXPECT_EQ(get<BandRecord>(solo).labelId, 0);
}

TEST_F(ContractEndTest, ReleasesAreNewsForFamousOrFollowedBandsAndNeverForRetiredOnes) {
    struct Case {
        const char* what;
        std::array<Byte, 5> reputation;
        bool followed, retired;
        Byte kind;
        std::string headline;  // empty: no news
    };
    // Release news needs fame above 50 or a shortlist follow, and a retired band gets neither news
    // nor an achievement. The followed case uses kBandLeavesLabel, which gives the "leave"
    // headline.
    const Case cases[] = {
        {"fame 50", {50, 50, 50, 50, 50}, false, false, kLabelReleasesBand, ""},
        {"fame 51", {51, 51, 51, 51, 51}, false, false, kLabelReleasesBand, "Copper Tide released by Northlight Discs"},
        {"followed", {0, 50, 0, 0, 50}, true, false, kBandLeavesLabel, "Copper Tide leave Northlight Discs"},
        {"retired", {51, 51, 51, 51, 51}, true, true, kLabelReleasesBand, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Integer act = addBand("Copper Tide", {"Eve", "Fay"}, {false, false});
        if (c.followed) shortlist(player, act);
        sign(act, rival);
        g().buf.band.reputation = c.reputation;
        g().buf.band.retired = c.retired;
        g().buf.band.albumState = 2;
        g().buf.band.albumProgress = 7;
        g().store.write(kBandFile, act, g().buf.band);
        const auto before = news().size();
        const Integer count = get<LabelRecord>(rival).bandCount;
        releaseFromLabel(g(), c.kind);
        const BandRecord b = get<BandRecord>(act);
        EXPECT_EQ(b.labelId, 0);
        EXPECT_EQ(b.albumState, 0);
        EXPECT_EQ(b.albumProgress, 0);
        EXPECT_EQ(b.albumsOwed, 4);  // the option fields are kept
        // New asked terms come from fame: a reputation[0] of 50 or more gives a royalty of 17,
        // otherwise 12.
        EXPECT_EQ(b.royalty, c.reputation[0] >= 50 ? 17 : 12);  // new asked terms from its fame
        EXPECT_EQ(b.contractAdvance, b.askedInitialAdvance);
        // The label's band count drops by one but never below zero.
        EXPECT_EQ(get<LabelRecord>(rival).bandCount, std::max(0, count - 1));
        EXPECT_EQ(achievements(act).size(), c.retired ? 0u : 1u);
        ASSERT_EQ(news().size() - before, c.headline.empty() ? 0u : 1u);
        if (!c.headline.empty()) {
            EXPECT_EQ(news().back().headline.str(), c.headline);
        }
        // The band now has no label, so a second release writes no news.
        releaseFromLabel(g(), c.kind);  // a band without a label: nothing more
        EXPECT_EQ(news().size() - before, c.headline.empty() ? 0u : 1u);
    }
}

TEST_F(ContractEndTest, ASoloActLeavingItsLabelIsToldAsOnePerson) {
    shortlist(player, solo);
    sign(solo, rival);
    releaseFromLabel(g(), kBandLeavesLabel);
    // For a one-member act the headline, text and pronouns are singular.
    EXPECT_EQ(news().back().headline.str(), "Mara Quill leaves " + kNorth);
    EXPECT_EQ(news().back().text.str(), "Mara Quill has announced she is leaving " + kNorth +
                                            " after the label failed to deliver on their contractual promises. As a "
                                            "result, Mara Quill will be looking for a new label to represent her.");
}

TEST_F(ContractEndTest, ARivalsSigningIsQuietUnlessFamousOrFollowedAndLeavesThePlayersShortlist) {
    // The rival follows the solo act. Its own shortlist entry must go when it signs the act, while
    // the player's entry stays.
    shortlist(rival, solo);
    for (bool followed : {false, true}) {
        const Integer act = followed ? solo : band;
        if (followed) shortlist(player, act);
        const Long o = offer(rival, act);
        const auto before = news().size();
        // A type-5 entry pointing at the offer is built by hand in the buffer, as the signing turn
        // would find it.
        g().buf.schedule = ScheduleEntry{};
        g().buf.schedule.entryType = 5;
        g().buf.schedule.offerId = o;
        signingCompletes(g());
        EXPECT_EQ(get<BandRecord>(act).labelId, rival);
        EXPECT_EQ(achievements(act), std::vector<std::string>{"Signed for " + kNorth});
        EXPECT_EQ(news().size() - before, followed ? 1u : 0u);
        if (followed) {
            EXPECT_EQ(news().back().text.str(), "Mara Quill completed her move to " + kNorth +
                                                    " today after initially agreeing contracts yesterday.");
            std::vector<Integer> labels;
            for (const auto& s : records<ShortlistRecord>(kShortlistFile))
                if (s.bandId == act) labels.push_back(s.labelId);
            EXPECT_EQ(labels, std::vector<Integer>{player});  // the rival's own entry goes
        }
        // The first completion voided the offer, so a repeat adds no label change, achievement or
        // news.
        signingCompletes(g());  // its offer is void now: nothing more
        EXPECT_EQ(achievements(act).size(), 1u);
    }
}

}  // namespace
}  // namespace vm
