// A rival's release promoted in each territory: which outlets would take
// the band and with which kind, their ranking, how much is booked, and the
// publication days an appearance can fall on.
#include "industry/rivalpromotion.h"

#include <gtest/gtest.h>

#include <set>

#include "live/media.h"
#include "support/discworld.h"

namespace vm {
namespace {

using vm::Byte;

class RivalPromotionTest : public DiscWorldTest {
protected:
    enum Country : Byte { kEngland = 1, kFrance = 2, kCanada = 3, kBrazil = 4, kNowhere = 5, kAustralia = 6 };

    void SetUp() override {
        DiscWorldTest::SetUp();
        addCountry(kEngland, "England", "E");
        addCountry(kFrance, "France", "E");
        addCountry(kCanada, "Canada", "N");
        addCountry(kBrazil, "Brazil", "S");
        addCountry(kNowhere, "Lyonesse", "Z");
        addCountry(kAustralia, "Australia", "O");
        bandNo = addBand(rival);
        BandRecord b = band(bandNo);
        b.reputation = {30, 30, 30, 30, 30};
        b.charisma = 100;
        b.live = b.ability = 100;
        b.controversy = 20;
        save(b);
        discNo = addDisc(0, bandNo);
        DiscRecord d = disc(discNo);
        for (Date& r : d.releaseDates) r = release;
        save(d);
        load();
    }
    void load() {
        g().buf.band = band(bandNo);
        g().buf.disc = disc(discNo);
    }
    void addCountry(Byte id, const char* name, const char* continent) {
        CountryRecord c;
        c.id = id;
        c.name = name;
        c.continent = continent;
        g().store.write(kCountryFile, id, c);
    }
    // A daily outlet offering its kinds from popularity `minimum` with reach
    // `reach`: interviews and live performances on radio and TV, articles in print.
    Integer addOutlet(Byte type, Byte scope, Byte country, Byte reach = 60, Byte minimum = 10) {
        MediaRecord m;
        m.name = "The Evening Lamp";
        m.mediaType = type;
        m.scope = scope;
        m.countryId = country;
        m.controversyMax = 100;
        auto& p = m.promotionBytes;
        if (type >= kRadioShow) {
            p[kInterviewMinimum] = p[kLiveMinimum] = minimum;
            p[kInterviewReach] = p[kLiveReach] = p[kInterviewAndLiveReach] = reach;
        } else {
            p[kSmallArticleMinimum] = p[kLargeArticleMinimum] = minimum;
            p[kSmallArticleReach] = p[kLargeArticleReach] = reach;
        }
        return appendRecord(g(), kMediaFile, m);
    }
    MediaRecord outlet(Integer n) { return stored<MediaRecord>(kMediaFile, n); }
    void save(const MediaRecord& m) { g().store.write(kMediaFile, m.id, m); }
    using DiscWorldTest::save;

    std::vector<Integer> listed(Byte territory) {
        std::vector<Integer> out;
        for (const auto& c : listPromotionOutlets(g(), territory)) out.push_back(c.outlet);
        return out;
    }
    std::vector<ScheduleEntry> appearances() { return entriesOfType(kMediaAppearance); }
    void busy(Date d) {
        ScheduleEntry e;
        e.entryType = 11;
        e.bandId = bandNo;
        e.date = d;
        addScheduleEntry(g(), e);
    }
    // One booking at the outlet for the release's eve.
    Byte slot(Integer outletNo, Byte effect = 40) {
        load();
        g().store.read(kMediaFile, outletNo, g().buf.media);
        return bookPromotionSlot(g(), eve, PromotionCandidate{outletNo, effect, kSmallArticle});
    }

    const Date release = dateSerial(2004, 11, 1);  // a Monday
    const Date eve = dateSerial(2004, 10, 31);
    Integer bandNo = 0, discNo = 0;
};

// An international outlet is a candidate in every territory; the others in
// the territory of their country only; one of no territory nowhere.
TEST_F(RivalPromotionTest, OutletsOfEachTerritory) {
    const Integer world = addOutlet(kTvShow, kInternational, kNowhere);
    const Integer uk = addOutlet(kRadioShow, kNational, kEngland);
    const Integer fr = addOutlet(kMagazine, kNational, kFrance);
    const Integer ca = addOutlet(kNewspaper, kLocal, kCanada);
    const Integer au = addOutlet(kRadioShow, kLocalToo, kAustralia);
    const Integer br = addOutlet(kTvShow, kNational, kBrazil);
    addOutlet(kTvShow, kNational, kNowhere);
    EXPECT_EQ(listed(0), (std::vector<Integer>{world, uk}));
    EXPECT_EQ(listed(1), (std::vector<Integer>{world, ca}));
    EXPECT_EQ(listed(2), (std::vector<Integer>{world, fr}));
    EXPECT_EQ(listed(3), (std::vector<Integer>{world, au}));
    EXPECT_EQ(listed(4), (std::vector<Integer>{world, br}));

    // Every campaign books the international outlet, each on a day of its own.
    computerPromoteRelease(g(), {-1, -1, -1, -1, -1});
    std::set<Date> days;
    int international = 0;
    for (const auto& e : appearances()) {
        EXPECT_EQ(e.bandId, bandNo);
        EXPECT_EQ(e.appearanceKind2, 0);
        EXPECT_LT(e.date, release);
        EXPECT_GT(e.date, addDays(eve, -42));
        if (e.mediaId == world) ++international, days.insert(e.date);
    }
    EXPECT_EQ(international, 5);
    EXPECT_EQ(days.size(), 5u);
}

// Controversy range, style, the popularity a kind asks, print against
// broadcast kinds, and outlets with no day to book.
TEST_F(RivalPromotionTest, WhatAnOutletOffersTheBand) {
    // Interviews from popularity 30 only: at 29 nothing, at 30 the interview.
    const Integer radio = addOutlet(kRadioShow, kNational, kEngland, 60, 30);
    MediaRecord m = outlet(radio);
    m.promotionBytes[kLiveMinimum] = 0;
    save(m);
    auto list = listPromotionOutlets(g(), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, kInterview);
    EXPECT_GT(list[0].effect, 0);
    BandRecord b = band(bandNo);
    b.reputation[0] = 29;
    save(b);
    load();
    EXPECT_TRUE(listPromotionOutlets(g(), 0).empty());
    b.reputation[0] = 30;
    save(b);

    // A magazine with broadcast kinds only, a TV show with articles only.
    const Integer mag = addOutlet(kMagazine, kNational, kFrance);
    m = outlet(mag);
    m.promotionBytes = {};
    m.promotionBytes[kInterviewMinimum] = m.promotionBytes[kLiveMinimum] = 10;
    m.promotionBytes[kInterviewReach] = m.promotionBytes[kLiveReach] = m.promotionBytes[kInterviewAndLiveReach] = 60;
    save(m);
    const Integer tv = addOutlet(kTvShow, kNational, kFrance);
    m = outlet(tv);
    m.promotionBytes = {};
    m.promotionBytes[kSmallArticleMinimum] = m.promotionBytes[kLargeArticleMinimum] = 10;
    m.promotionBytes[kSmallArticleReach] = m.promotionBytes[kLargeArticleReach] = 60;
    save(m);
    load();
    EXPECT_TRUE(listPromotionOutlets(g(), 2).empty());
    const Integer paper = addOutlet(kNewspaper, kNational, kFrance);
    list = listPromotionOutlets(g(), 2);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].outlet, paper);
    EXPECT_TRUE(list[0].kind == kSmallArticle || list[0].kind == kLargeArticle);

    // Out of the band's controversy range, of another style, weekly without
    // a weekday, of an unknown rule: none of them.
    struct Edit {
        void (*apply)(MediaRecord&);
    } edits[] = {
        {[](MediaRecord& r) { r.controversyMin = 21; }},
        {[](MediaRecord& r) { r.controversyMax = 19; }},
        {[](MediaRecord& r) { r.styleId = 9; }},
        {[](MediaRecord& r) { r.frequency = kWeekly; }},
        {[](MediaRecord& r) { r.frequency = 4; }},
    };
    for (const Edit& e : edits) {
        MediaRecord r = outlet(paper);
        e.apply(r);
        save(r);
        EXPECT_TRUE(listPromotionOutlets(g(), 2).empty());
        r = outlet(paper);
        r.controversyMin = 0;
        r.controversyMax = 100;
        r.styleId = 0;
        r.frequency = kDaily;
        save(r);
    }
    EXPECT_EQ(listPromotionOutlets(g(), 2).size(), 1u);
}

TEST_F(RivalPromotionTest, RankingKeepsEqualEffectsInOrder) {
    std::vector<PromotionCandidate> c = {{1, 5, 0}, {2, 9, 0}, {3, 5, 0}, {4, 9, 0}, {5, 200, 0}};
    sortPromotionOutlets(c);
    std::vector<Integer> order;
    for (const auto& x : c) order.push_back(x.outlet);
    EXPECT_EQ(order, (std::vector<Integer>{5, 2, 4, 1, 3}));
}

// Booking from the highest effect while the potential and the effects
// booked total 150 or less: exactly 150 books one more.
TEST_F(RivalPromotionTest, HowMuchIsBooked) {
    std::vector<PromotionCandidate> c;
    for (int i = 0; i < 4; ++i) c.push_back({addOutlet(kNewspaper, kNational, kEngland), 50, kSmallArticle});
    struct Case {
        Byte potential;
        std::size_t booked;
    } cases[] = {{0, 4}, {50, 3}, {51, 2}, {100, 2}, {101, 1}};
    for (const Case& k : cases) {
        for (const auto& e : appearances()) {
            ScheduleEntry gone = e;
            gone.entryType = 255;
            g().store.write(kScheduleFile, static_cast<std::int32_t>(e.ownId), gone);
        }
        DiscRecord d = disc(discNo);
        d.potential[0] = k.potential;
        save(d);
        load();
        bookTerritoryPromotion(g(), 0, c);
        EXPECT_EQ(appearances().size(), k.booked) << int(k.potential);
    }

    // The higher effect first, whatever the record order; a daily outlet
    // steps back a day from the eve when the band is busy.
    const Integer weak = addOutlet(kRadioShow, kNational, kCanada, 40);
    const Integer strong = addOutlet(kRadioShow, kNational, kCanada, 90);
    for (const auto& e : appearances()) {
        ScheduleEntry gone = e;
        gone.entryType = 255;
        g().store.write(kScheduleFile, static_cast<std::int32_t>(e.ownId), gone);
    }
    load();
    promoteInTerritory(g(), 1);
    const auto booked = appearances();
    ASSERT_EQ(booked.size(), 2u);
    EXPECT_EQ(booked[0].mediaId, strong);
    EXPECT_EQ(booked[0].date, eve);
    EXPECT_EQ(booked[1].mediaId, weak);
    EXPECT_EQ(booked[1].date, addDays(eve, -1));
}

// Publication days: a Monday-only weekly outlet steps back week by week
// within 42 days; a monthly edition; a yearly one seven weeks late is tried
// on last year's date; nothing on or after the band's retirement.
TEST_F(RivalPromotionTest, PublicationDaysAndTheWindow) {
    const Integer weekly = addOutlet(kMagazine, kNational, kEngland);
    MediaRecord m = outlet(weekly);
    m.frequency = kWeekly;
    m.weekdays[0] = true;
    save(m);
    EXPECT_EQ(slot(weekly), 40);
    EXPECT_EQ(appearances().back().date, addDays(release, -7));
    for (int w = 2; w <= 5; ++w) busy(addDays(release, -7 * w));
    EXPECT_EQ(slot(weekly), 40);
    EXPECT_EQ(appearances().back().date, addDays(release, -42));
    busy(addDays(release, -42));
    EXPECT_EQ(slot(weekly), 0);

    // Sunday flagged too: the eve itself.
    m.weekdays[6] = true;
    save(m);
    EXPECT_EQ(slot(weekly), 40);
    EXPECT_EQ(appearances().back().date, eve);

    const Integer monthly = addOutlet(kMagazine, kNational, kEngland);
    m = outlet(monthly);
    m.frequency = kMonthly;
    m.editionDay = 12;
    save(m);
    EXPECT_EQ(slot(monthly), 40);
    EXPECT_EQ(appearances().back().date, dateSerial(2004, 10, 12));
    busy(dateSerial(2004, 10, 12));
    EXPECT_EQ(slot(monthly), 0);  // 12 September is 49 days before the eve
    m.editionDay = 22;
    save(m);
    busy(dateSerial(2004, 10, 22));
    EXPECT_EQ(slot(monthly), 40);
    EXPECT_EQ(appearances().back().date, dateSerial(2004, 9, 22));

    const Integer yearly = addOutlet(kMagazine, kNational, kEngland);
    m = outlet(yearly);
    m.frequency = kYearly;
    m.editionMonth = 12;
    m.editionDay = 19;  // seven weeks after the eve
    save(m);
    EXPECT_EQ(slot(yearly), 0);
    m.editionDay = 12;  // six weeks after: booked after the eve
    save(m);
    EXPECT_EQ(slot(yearly), 40);
    EXPECT_EQ(appearances().back().date, dateSerial(2004, 12, 12));

    // A band retiring: booked only before the day.
    const Integer daily = addOutlet(kNewspaper, kNational, kEngland);
    BandRecord b = band(bandNo);
    b.retirementDate = addDays(eve, -3);
    save(b);
    EXPECT_EQ(slot(daily), 40);
    EXPECT_EQ(appearances().back().date, addDays(eve, -4));
    b.retirementDate = addDays(eve, -42);
    save(b);
    EXPECT_EQ(slot(daily), 0);
}

}  // namespace
}  // namespace vm
