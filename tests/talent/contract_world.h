// A small world for contract tests: one style, a four-piece band and a solo
// singer known in North America and Other Territories (both asking 600,000,
// three further options, 18 months and 12 %), the player's label and rival
// labels whose standing sets the label term of an offer, and the helpers
// that make offers and read what the game wrote.
#pragma once

#include <string>
#include <vector>

#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/text.h"
#include "support/headlessgame.h"
#include "talent/offerterms.h"
#include "talent/shortlist.h"

namespace vm::contracttest {

class ContractWorld : public HeadlessGameTest {
protected:
    // Label reputations (UK, North America) that give an offer of exactly
    // the asked terms a score of 90 (term 5) or 91 (term 6) from these bands.
    static constexpr std::array<Byte, 5> kScores90 = {0, 35, 0, 0, 0};
    static constexpr std::array<Byte, 5> kScores91 = {1, 35, 0, 0, 0};

    void SetUp() override {
        HeadlessGameTest::SetUp();
        StyleRecord s;
        s.id = 1;
        s.name = "Skiffle";
        s.careerLength = 20;
        g().store.write(kStyleFile, 1, s);
        JobRecord j;
        j.id = 1;
        j.name = "Singer";
        j.prominence = 1;
        g().store.write(kJobFile, 1, j);
        player = g().player.labelId;
        setReputation(player, kScores91);
        band = addBand("The Lantern Drift", {"Ann", "Bea", "Cal", "Dan"}, {false, false, true, true});
        solo = addBand("Mara Quill", {"Mara"}, {false});
        rival = addLabel("Northlight Discs", kScores91);
        firstNews = nextRecord(g(), kNewsFile);  // the founding news is not ours
    }

    Integer addBand(const char* name, std::vector<const char*> members, std::vector<bool> male) {
        BandRecord b;
        b.id = static_cast<Integer>(nextRecord(g(), kBandFile));
        b.name = name;
        b.styleId = 1;
        b.retirementDate = notSetDate();
        b.reputation = {0, 50, 0, 0, 50};
        b.optionMonthsLeft = 100;
        b.memberCount = static_cast<Byte>(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            ArtistRecord a;
            a.id = static_cast<Integer>(nextRecord(g(), kArtistFile));
            a.forename = members[i];
            a.surname = "Quill";
            a.isMale = male[i];
            a.bandId = b.id;
            a.jobId = 1;
            g().store.write(kArtistFile, a.id, a);
            b.memberIds[i] = a.id;
        }
        g().buf.band = b;
        setAskedTerms(g());
        g().store.write(kBandFile, b.id, g().buf.band);
        return b.id;
    }
    Integer addLabel(const char* name, std::array<Byte, 5> reputation) {
        LabelRecord l;
        l.id = static_cast<Integer>(nextRecord(g(), kLabelFile));
        l.name = name;
        l.reputation = reputation;
        l.cash = Currency::fromUnits(5000000);
        g().store.write(kLabelFile, l.id, l);
        return l.id;
    }
    void setReputation(Integer label, std::array<Byte, 5> reputation) {
        LabelRecord l = get<LabelRecord>(label);
        l.reputation = reputation;
        g().store.write(kLabelFile, label, l);
    }
    template <class R>
    R get(std::int64_t n) {
        R r;
        g().store.read(R::kFile, n, r);
        return r;
    }

    // An offer of the band's asked terms, changed by `edit`, dated `answer`
    // (a week on by default); the first offer to a band files its answer.
    template <class Edit>
    Long offer(Integer label, Integer bandId, Edit edit, Date answer = Date{}) {
        const BandRecord b = get<BandRecord>(bandId);
        ContractOffer o;
        o.id = nextRecord(g(), kOfferFile);
        o.date = answer.serial != 0 ? answer : addDays(g().gameDate, 7);
        o.labelId = label;
        o.bandId = bandId;
        o.initialAdvance = static_cast<Long>(b.askedInitialAdvance.toDouble());
        o.subsequentAdvance = static_cast<Long>(b.askedSubsequentAdvance.toDouble());
        o.subsequentOptions = b.furtherOptions;
        o.optionMonths = b.optionMonths;
        o.royalty = b.royalty;
        edit(o);
        bool filed = false;
        for (const auto& e : records<ScheduleEntry>(kScheduleFile))
            if (e.entryType == 4 && e.bandId == bandId && e.date == o.date) filed = true;
        g().store.write(kOfferFile, o.id, o);
        if (!filed) {
            ScheduleEntry e;
            e.entryType = 4;
            e.date = o.date;
            e.bandId = bandId;
            e.labelId = label;
            e.offerId = o.id;
            EXPECT_TRUE(addScheduleEntry(g(), e));
        }
        return o.id;
    }
    Long offer(Integer label, Integer bandId) {
        return offer(label, bandId, [](ContractOffer&) {});
    }

    // Runs the daily turns up to and including `day`.
    void runTo(Date day) {
        while (!(day < g().gameDate)) runDays(g(), 1);
    }
    // The news written since the world was set up.
    std::vector<NewsItem> news() {
        auto all = records<NewsItem>(kNewsFile);
        all.erase(all.begin(), all.begin() + (firstNews - 1));
        return all;
    }
    std::vector<std::string> headlines() {
        std::vector<std::string> out;
        for (const auto& n : news()) out.push_back(n.headline.str());
        return out;
    }
    std::vector<ScheduleEntry> entries(Byte type) {
        std::vector<ScheduleEntry> out;
        for (const auto& e : records<ScheduleEntry>(kScheduleFile))
            if (e.entryType == type) out.push_back(e);
        return out;
    }
    void shortlist(Integer label, Integer bandId) {
        g().store.read(kLabelFile, label, g().buf.label);
        g().store.read(kBandFile, bandId, g().buf.band);
        addToShortlist(g());
    }

    Integer player = 0, rival = 0, band = 0, solo = 0;
    std::int32_t firstNews = 1;
};

}  // namespace vm::contracttest
