// A small world for the rival labels: a style, the player's label, rival
// labels with room and money to sign, bands asking the terms of their fame
// (a four-piece known in North America and Other Territories at 50 asks
// 600,000, three further options, 18 months and 12 %), studios, songs and
// albums; and seeds that make the game's generator draw a wanted number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/news.h"
#include "support/headlessgame.h"
#include "talent/offerterms.h"
#include "talent/shortlist.h"

namespace vm::rivaltest {

// The first seed from which the generator's first draws below each `n`
// are `want`, in order.
inline std::uint64_t seedDrawing(std::vector<std::pair<int, int>> draws) {
    for (std::uint64_t seed = 1;; ++seed) {
        Random r(seed);
        bool all = true;
        for (const auto& [n, want] : draws) all = all && r.below(n) == want;
        if (all) return seed;
    }
}

class RivalWorld : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        StyleRecord s;
        s.id = 1;
        s.name = "Skiffle";
        s.careerLength = 20;
        g().store.write(kStyleFile, 1, s);
        player = g().player.labelId;
        // The player's label is known where the bands are (its reputation
        // plays no part here).
        LabelRecord p = get<LabelRecord>(player);
        p.reputation = {1, 35, 0, 0, 0};
        g().store.write(kLabelFile, player, p);
        firstNews = nextRecord(g(), kNewsFile);
        // The first Monday of the game.
        while (weekday(g().gameDate) != 2) g().gameDate = addDays(g().gameDate, 1);
        today = g().gameDate;
    }

    // A rival label: reputation 1 in the UK and 35 in North America makes an
    // offer of the asked terms score 91 with the bands below; level 5, no
    // bands, 5,000,000 in cash and 1,000,000 kept back.
    Integer addLabel(const char* name, std::array<Byte, 5> reputation = {1, 35, 0, 0, 0}) {
        LabelRecord l;
        l.id = static_cast<Integer>(nextRecord(g(), kLabelFile));
        l.name = name;
        l.reputation = reputation;
        l.level = 5;
        l.cash = Currency::fromUnits(5000000);
        l.cashReserve = Currency::fromUnits(1000000);
        l.controversyMax = 100;
        g().store.write(kLabelFile, l.id, l);
        return l.id;
    }
    // An unsigned band asking the terms of its fame; `members` artists
    // (one: a woman solo artist). Written at record `at` when given.
    Integer addBand(const char* name, int members = 4, std::int32_t at = 0) {
        BandRecord b;
        b.id = static_cast<Integer>(at > 0 ? at : nextRecord(g(), kBandFile));
        b.name = name;
        b.styleId = 1;
        b.retirementDate = notSetDate();
        b.reputation = {0, 50, 0, 0, 50};
        b.optionMonthsLeft = 100;
        b.memberCount = static_cast<Byte>(members);
        for (int i = 0; i < members; ++i) {
            ArtistRecord a;
            a.id = static_cast<Integer>(nextRecord(g(), kArtistFile));
            a.forename = i == 0 ? "Mara" : "Jonah";
            a.surname = "Quill";
            a.isMale = i != 0;
            a.bandId = b.id;
            a.energy = 100;
            g().store.write(kArtistFile, a.id, a);
            b.memberIds[static_cast<std::size_t>(i)] = a.id;
        }
        g().buf.band = b;
        setAskedTerms(g());
        g().store.write(kBandFile, b.id, g().buf.band);
        return b.id;
    }
    void shortlist(Integer label, Integer band) {
        g().store.read(kLabelFile, label, g().buf.label);
        g().store.read(kBandFile, band, g().buf.band);
        addToShortlist(g());
    }

    template <class R>
    R get(std::int64_t n) {
        R r;
        g().store.read(R::kFile, static_cast<std::int32_t>(n), r);
        return r;
    }
    template <class R>
    void put(const R& r) {
        g().store.write(R::kFile, r.id, r);
    }
    template <class R, class Edit>
    void edit(std::int64_t n, Edit e) {
        R r = get<R>(n);
        e(r);
        g().store.write(R::kFile, static_cast<std::int32_t>(n), r);
    }

    std::vector<ContractOffer> offers() { return records<ContractOffer>(kOfferFile); }
    std::vector<ScheduleEntry> entries(Byte type) {
        std::vector<ScheduleEntry> out;
        for (const auto& e : records<ScheduleEntry>(kScheduleFile))
            if (e.entryType == type) out.push_back(e);
        return out;
    }
    std::vector<NewsItem> news() {
        auto all = records<NewsItem>(kNewsFile);
        all.erase(all.begin(), all.begin() + (firstNews - 1));
        return all;
    }

    Integer player = 0;
    Date today;
    std::int32_t firstNews = 1;
};

}  // namespace vm::rivaltest
