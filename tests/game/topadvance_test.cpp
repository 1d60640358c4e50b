// An act signed at the top of the offer screen's advance steps stays where
// the player finds the label's acts: on the label's Bands tab, in the band
// search under the filter a game starts with and in the own-label
// support-act chooser, in every display currency, after a save and a load;
// and again once an option taken up makes the subsequent advance the deal's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/currency.h"
#include "game/driver.h"
#include "game/labeldetails.h"
#include "game/newsreply.h"
#include "game/turn.h"
#include "recordstore/bandfilter.h"
#include "recordstore/saveload.h"
#include "talent/bandbrowse.h"
#include "talent/bandcontract.h"
#include "talent/contract_world.h"
#include "talent/contracts.h"

namespace vm {
namespace {

using contracttest::ContractWorld;

class TopAdvanceTest : public ContractWorld {
protected:
    void SetUp() override {
        ContractWorld::SetUp();
        // An act for each display currency, and a headliner of the player's
        // own label, more popular than any of them, to choose support acts for.
        acts = {band, solo, addBand("Copper Tide", {"Ed"}, {true})};
        headliner = addBand("Harbour Kings", {"Finn"}, {true});
        BandRecord h = get<BandRecord>(headliner);
        h.labelId = player;
        h.reputation = {50, 50, 50, 50, 50};
        g().store.write(kBandFile, headliner, h);
    }

    // The currency chosen and confirmed: the filter's reset reads it from the
    // preferences on file.
    void useCurrency(int code) {
        chooseDisplayCurrency(g(), code);
        confirmDisplayCurrency(g());
    }
    // "+" pressed until the amount stops moving.
    void pressToTheTop(BandContractTerms& t, ContractTerm term) {
        Long& amount = term == ContractTerm::InitialAdvance ? t.initialAdvance : t.subsequentAdvance;
        for (int press = 0; press < 10000; ++press) {
            const Long before = amount;
            stepContractTerm(g(), t, term, true);
            if (amount == before) return;
        }
        ADD_FAILURE() << "the advance never stopped";
    }
    // Every question of the news answered with its first button; an option
    // decision is taken with Yes (the contract extended).
    void answerEverything() {
        for (int left = 10; left > 0; --left) {
            const Long q = firstUnansweredNews(g());
            if (q == 0) return;
            const ReplyResult r = replyPrimary(g(), q);
            if (r.next.screen == ScreenId::frmBandOptionDecision) decideOption(g(), r.next.criteria, true);
        }
        ADD_FAILURE() << "questions kept coming";
    }
    static bool lists(const BrowseGrid& grid, std::size_t column, const std::string& name) {
        return std::any_of(grid.rows.begin(), grid.rows.end(), [&](const auto& row) { return row[column] == name; });
    }

    // After a save and a load, each act is in each list in each currency.
    void expectListedEverywhere() {
        saveCurrentGame(g(), 0, "Top advances");
        loadSavedGame(g(), 0);
        for (const DisplayCurrency& c : displayCurrencies()) {
            SCOPED_TRACE(std::string(c.caption));
            useCurrency(c.code);
            resetFilterCriteria(g(), g().bandFilter);  // as the game starts
            g().store.read(kLabelFile, player, g().buf.label);
            const BrowseGrid tab = labelBandGrid(g());
            const BrowseGrid search = bandBrowseView(g(), kBandBrowseSearch, 0).grid;
            g().buf.tour = TourRecord{};
            g().buf.tour.headlineBandId = headliner;
            g().buf.band = get<BandRecord>(headliner);
            const BrowseGrid support = bandBrowseView(g(), kBandBrowseSupportActs, kSupportOwnLabel).grid;
            for (const Integer act : acts) {
                const std::string name = get<BandRecord>(act).name.str();
                EXPECT_TRUE(lists(tab, 0, name)) << name << " on the Bands tab";
                EXPECT_TRUE(lists(search, 0, name)) << name << " in the band search";
                EXPECT_TRUE(lists(support, 1, name)) << name << " among the support acts";
            }
        }
    }

    std::vector<Integer> acts;
    Integer headliner = 0;
};

TEST_F(TopAdvanceTest, AnActSignedAtTheTopStaysInEveryBandList) {
    // Each act is offered the top of both advances, each in its own currency.
    for (std::size_t k = 0; k < acts.size(); ++k) {
        useCurrency(static_cast<int>(k));
        g().buf.band = get<BandRecord>(acts[k]);
        BandContractTerms t = bandContractForm(g()).terms;
        pressToTheTop(t, ContractTerm::InitialAdvance);
        pressToTheTop(t, ContractTerm::SubsequentAdvances);
        ASSERT_TRUE(confirmBandContract(g(), t).refusal.empty());
    }
    // The answers come a week on; the player says yes; the signings follow.
    runTo(addDays(g().gameDate, 7));
    answerEverything();
    runDays(g(), 1);
    for (const Integer act : acts) {
        const BandRecord b = get<BandRecord>(act);
        ASSERT_EQ(b.labelId, player) << b.name.str();
        EXPECT_EQ(b.contractAdvance, Currency::fromUnits(kMostContractAdvance)) << b.name.str();
    }
    expectListedEverywhere();

    // The first albums out; three months on the options are taken up.
    Date end;
    for (const Integer act : acts) {
        g().buf.band = get<BandRecord>(act);
        extendAndSchedule(g(), g().gameDate);
        end = entries(18).back().date;
    }
    runTo(end);
    answerEverything();
    for (const Integer act : acts) {
        const BandRecord b = get<BandRecord>(act);
        ASSERT_EQ(b.albumsOwed, b.furtherOptions) << b.name.str() << ": the option was taken up";
        EXPECT_EQ(b.contractAdvance, b.askedSubsequentAdvance) << b.name.str();
    }
    expectListedEverywhere();
}

}  // namespace
}  // namespace vm
