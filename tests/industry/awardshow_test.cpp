// The award ceremony show: its steps through ticks and Next, and the
// acceptance speeches with seeded draws.
#include "industry/awardshow.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

// Substring test used by the speech checks.
bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
// Counts matches, overlapping ones too, by restarting the search one past each hit.
int occurrences(const std::string& s, const std::string& part) {
    int n = 0;
    for (auto i = s.find(part); i != std::string::npos; i = s.find(part, i + 1)) ++n;
    return n;
}

// A ceremony world: Copper Tide, three members on the player's label; Lone Star, a solo act with
// no label; Gia, an artist with no band; one disc by each act; and the thank-you lines the
// speeches draw from.
class AwardShowTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        day = dateSerial(2004, 10, 8);
        // Copper Tide: three members of the player's label, Mo the most controversial.
        const Integer ann = artist("Ann", "Reed", false, 10);
        const Integer mo = artist("Mo", "Vale", true, 40);
        const Integer lu = artist("Lu", "Park", false, 40);
        tide = band("Copper Tide", {ann, mo, lu}, g().player.labelId, 60);
        // Lone Star: Tom alone, unsigned, full of charm.
        star = band("Lone Star", {artist("Tom", "Star", true, 0)}, 0, 90);
        gia = artist("Gia", "Free", false, 0);  // no band
        lowSun = disc("Low Sun", tide);
        highMoon = disc("High Moon", star);
        LabelRecord l;
        g().store.read(kLabelFile, g().player.labelId, l);
        labelName = l.name.str();

        // Thank-you lines for albums and bands: one of each kind, two of kind
        // 4, and one for the wrong job that never fits.
        // The albums' lines differ from the bands' (a line drawn after the
        // hundredth draw may be of another award type).
        for (Byte type : {Byte{0}, Byte{2}}) {
            // Album lines carry " (album)" so "Zero." and the like only ever match a band's line;
            // an album line reaching a band speech would then fail the checks.
            const std::string t = type == 0 ? " (album)" : "";
            thank(("Zero" + t + ".").c_str(), type, 0);
            thank(("One" + t + ".").c_str(), type, 1);
            thank(("Two, the label" + t + ".").c_str(), type, 2);
            thank(("Three" + t + ".").c_str(), type, 3);
            thank(("Four A" + t + ".").c_str(), type, 4);
            thank(("Four B" + t + ".").c_str(), type, 4);
            thank(("Five" + t + ".").c_str(), type, 5);
            // A line for job 99; the speech tests check it never appears.
            thank("Wrong job.", type, 0, 99);
        }
        // Singles' lines name the act, its label and the player.
        thank("<bn> thank <pn> and everyone at <bl>.", 4, 0);
        thank("Goodnight from <bmu>, <biw> <baa> off!", 4, 5);
    }

    // Every artist gets a charisma of 20; the id returned is the appended record's.
    Integer artist(const char* fore, const char* sur, bool male, Byte controversy) {
        ArtistRecord a;
        a.forename = fore;
        a.surname = sur;
        a.isMale = male;
        a.controversy = controversy;
        a.charisma = 20;
        return appendRecord(g(), kArtistFile, a);
    }
    // Writes the band, then rewrites each member with the new band id, so the artist-to-band and
    // band-to-artist links agree.
    Integer band(const char* name, std::vector<Integer> members, Integer label, Byte charisma) {
        BandRecord b;
        b.name = name;
        b.memberCount = static_cast<Byte>(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) b.memberIds[i] = members[i];
        b.labelId = label;
        b.charisma = charisma;
        const Integer id = appendRecord(g(), kBandFile, b);
        for (Integer m : members) {
            ArtistRecord a;
            g().store.read(kArtistFile, m, a);
            a.bandId = id;
            g().store.write(kArtistFile, m, a);
        }
        return id;
    }
    Integer disc(const char* title, Integer band) {
        DiscRecord d;
        d.title = title;
        d.bandId = band;
        return appendRecord(g(), kDiscFile, d);
    }
    // The fixture varies only the award type, job and kind fields of the conditions; the other two
    // fields stay as given for every line.
    void thank(const char* text, Byte type, Byte kind, Byte job = 0) {
        ThanksRecord t;
        t.text = text;
        t.conditions = {99, type, 0, job, kind};
        appendRecord(g(), kThankFile, t);
    }
    void setBand(Integer id, const std::function<void(BandRecord&)>& f) {
        BandRecord b;
        g().store.read(kBandFile, id, b);
        f(b);
        g().store.write(kBandFile, id, b);
    }
    // The nominee count is always 5 whatever the list holds, so unused slots stay at their
    // defaults. Prestige goes into showValue, awardValue3 is -1 for a rude-allowed award, and
    // winner 1 makes the first nominee win: "Low Sun by Copper Tide" over "High Moon".
    Integer award(const char* name, Byte type, std::vector<Integer> nominees, Byte prestige, bool rude = false) {
        AwardRecord a;
        a.name = name;
        a.awardType = type;
        a.nomineeCount = 5;
        a.showValue = prestige;
        a.awardValue3 = rude ? -1 : 0;
        for (std::size_t i = 0; i < nominees.size(); ++i) a.nomineeIds[i] = nominees[i];
        a.winner = 1;
        return appendRecord(g(), kAwardFile, a);
    }
    // Every edition falls on the fixture's day, which the schedule entries from busy share, and is
    // attended; the id from the append is kept in the returned record.
    CeremonyRecord edition(std::vector<Integer> awards) {
        CeremonyRecord c;
        c.name = "Ember Awards";
        c.countryId = 1;
        c.date = day;
        c.attending = true;
        for (std::size_t i = 0; i < awards.size(); ++i) c.awardIds[i] = awards[i];
        c.id = appendRecord(g(), kCeremonyFile, c);
        return c;
    }
    // An entry of `type` for the band on the ceremony day.
    void busy(Integer band, Byte type) {
        ScheduleEntry e;
        e.entryType = type;
        e.date = day;
        e.bandId = band;
        // ASSERT in a void helper only returns from the helper, so the calling test keeps running
        // after a failure.
        ASSERT_TRUE(addScheduleEntry(g(), e));
    }
    // The acceptance of the single award of an edition, with the draws of `seed`.
    std::string acceptance(Integer awardId, std::uint64_t seed) {
        AwardShow show;
        show.load(g(), edition({awardId}));
        show.tick(g());
        show.tick(g());
        g().rng.seed(seed);
        show.next(g());
        return show.text();
    }

    Date day;
    Integer tide = 0, star = 0, gia = 0, lowSun = 0, highMoon = 0;
    std::string labelName;
};

TEST_F(AwardShowTest, TheEveningStepByStep) {
    const Integer album = award("Album of the Year", 0, {lowSun, highMoon}, 95);
    const Integer none = award("Best Duo", 2, {}, 50);
    const Integer group = award("Best Group", 2, {star, tide}, 20);
    const Integer label = award("Label of the Year", 3, {g().player.labelId}, 50);
    const Integer newcomer = award("Best Newcomer", 1, {gia}, 50);
    const Integer unseen = award("After A Gap", 2, {tide}, 50);
    // The 0 in the sixth slot ends the evening, so lastAwardIndex is 4 and "After A Gap" is never
    // given.
    CeremonyRecord c = edition({album, none, group, label, newcomer, 0, unseen});
    const BandRecord bandBefore = g().buf.band;

    AwardShow show;
    show.load(g(), c);
    EXPECT_EQ(show.title(), "Ember Awards 2004");
    EXPECT_EQ(show.lastAwardIndex, 4);
    EXPECT_EQ(show.text(),
              "Good evening and welcome to the Ember Awards 2004 right here in England. Without further ado, let's "
              "get on with the awards...\r\n\r\nThe first award of the evening is the Album of the Year award. "
              "\r\n\r\nAnd the nominees are...\r\n\r\n- Low Sun by Copper Tide\r\n- High Moon by Lone Star\r\n\r\n"
              "And the winner is...\r\n\r\n");
    EXPECT_EQ(show.nominees(), (std::vector<std::string>{"Low Sun by Copper Tide", "High Moon by Lone Star"}));
    EXPECT_FALSE(show.nextEnabled());
    EXPECT_TRUE(show.timerRunning());
    // Next is ignored while disabled; the award index stays at 0.
    show.next(g());  // disabled: nothing happens
    EXPECT_EQ(show.awardIndex, 0);

    // What is on file no longer changes the evening.
    AwardRecord renamed;
    g().store.read(kAwardFile, group, renamed);
    renamed.name = "Renamed";
    g().store.write(kAwardFile, group, renamed);
    g().buf.ceremony = CeremonyRecord{};

    // The first reveal after a load takes two ticks.
    show.tick(g());
    EXPECT_FALSE(show.nextEnabled());
    show.tick(g());
    EXPECT_TRUE(contains(show.text(), "And the winner is...\r\n\r\nLow Sun by Copper Tide!"));
    EXPECT_TRUE(show.nextEnabled());
    EXPECT_FALSE(show.timerRunning());
    EXPECT_TRUE(show.acceptancePending);
    show.next(g());
    EXPECT_FALSE(show.acceptancePending);
    EXPECT_FALSE(show.text().empty());
    // The speech restores the band buffer it used.
    EXPECT_EQ(g().buf.band.id, bandBefore.id);  // the speech leaves the buffers as they were

    // An award without nominees is passed over without the timer.
    show.next(g());
    EXPECT_EQ(show.text(),
              "Well, the award we normally give out at this point is the Best Duo, however the organisers have "
              "decided not to award that accolade this year so let's move on...");
    EXPECT_TRUE(show.nextEnabled());
    EXPECT_FALSE(show.timerRunning());
    EXPECT_TRUE(show.nominees().empty());

    // Later reveals take one tick.
    show.next(g());
    EXPECT_TRUE(contains(show.text(), "Our next award is the Best Group award. "));
    show.tick(g());
    EXPECT_TRUE(contains(show.text(), "Lone Star!"));
    show.next(g());

    // A label accepts nothing.
    show.next(g());
    show.tick(g());
    EXPECT_TRUE(contains(show.text(), labelName + "!"));
    show.next(g());
    EXPECT_EQ(show.text(), "");
    EXPECT_TRUE(show.nextEnabled());

    // The last award before the first empty slot; an artist without a band
    // is never there and speaks as a solo act under his full name.
    show.next(g());
    EXPECT_TRUE(contains(show.text(), "Our final award tonight is the Best Newcomer award. "));
    show.tick(g());
    show.next(g());
    // rfind from position 0 returning 0 tests that the text starts with the apology.
    EXPECT_EQ(show.text().rfind("Unfortunately Gia Free couldn't make it tonight, however she recorded this message "
                                "for us...\r\n\r\n",
                                0),
              0u)
        << show.text();
    EXPECT_FALSE(show.ended());
    // One Next after the last speech ends the show.
    show.next(g());
    EXPECT_TRUE(show.ended());

    // Loading again restarts from the welcome, and the reveal takes two ticks again.
    show.load(g(), c);
    EXPECT_TRUE(contains(show.text(), "Good evening"));
    show.tick(g());
    EXPECT_FALSE(show.nextEnabled());
    show.tick(g());
    EXPECT_TRUE(show.nextEnabled());
}

// With one award: two ticks, Next for the speech and one more Next end the show. An award with no
// nominees can be passed with one Next straight after the load. An empty first slot ends the show
// at once.
TEST_F(AwardShowTest, EditionsOfOneAwardOrNone) {
    AwardShow show;
    show.load(g(), edition({award("Album of the Year", 0, {lowSun}, 50)}));
    EXPECT_TRUE(contains(show.text(), "The first award of the evening is the Album of the Year award."));
    show.tick(g());
    show.tick(g());
    show.next(g());
    show.next(g());
    EXPECT_TRUE(show.ended());

    show.load(g(), edition({award("Best Duo", 2, {}, 50)}));
    EXPECT_TRUE(show.nextEnabled());
    show.next(g());
    EXPECT_TRUE(show.ended());

    show.load(g(), edition({0, award("Best Duo", 2, {tide}, 50)}));
    EXPECT_TRUE(show.ended());
}

TEST_F(AwardShowTest, WhereTheWinnerIsOnTheNight) {
    const Integer group = award("Best Group", 2, {tide}, 20);
    struct Case {
        Byte type;
        const char* start;
    };
    // Entry type 7 sends a studio message, 8 a touring message, and 17 leaves the act there in
    // person; each case runs 20 seeds so the opening cannot come from a lucky draw.
    const Case cases[] = {
        {7, "Unfortunately Copper Tide are in the studio recording at the moment, but they found time to record this "
            "special message...\r\n\r\n"},
        {8, "Unfortunately Copper Tide are currently touring so couldn't be here tonight, however they did record "
            "this message...\r\n\r\n"},
        {17, ""},  // a media appearance: there in person
    };
    for (const Case& c : cases) {
        busy(tide, c.type);
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const std::string text = acceptance(group, seed);
            if (*c.start) {
                EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
            } else {
                EXPECT_FALSE(contains(text, "Unfortunately")) << text;
            }
        }
        // The entry is cancelled for the next case.
        for (auto e : records<ScheduleEntry>(kScheduleFile)) {
            if (e.bandId != tide || e.entryType == 0) continue;
            e.entryType = 0;
            g().store.write(kScheduleFile, e.ownId, e);
        }
    }
}

TEST_F(AwardShowTest, TheOrdinarySpeechCountsItsThanksByPrestige) {
    // Entries of type 17 keep both acts present, so no apology opens the speeches.
    busy(tide, 17);  // always present
    busy(star, 17);
    struct Case {
        Integer band;
        Byte prestige;
        std::vector<std::string> lines;  // in order
        const char* closing;
    };
    // Prestige sets how many lines are thanked: 20 none, 45 the first and last kinds, 95 every
    // kind. Lone Star's lists never hold the label line. The closing depends on the count and on
    // whether a group or a solo act leaves.
    const Case cases[] = {
        {tide, 20, {}, nullptr},
        {tide, 45, {"Zero.", "Five."}, "With the thank-yous over with Copper Tide leave the stage and rejoin the audience."},
        {tide, 60, {"Zero.", "Two, the label.", "Five."}, "With the thank-yous over with"},
        {star, 60, {"Zero.", "Five."}, "With the thank-yous over with Lone Star leaves the stage and rejoins the audience."},
        {tide, 95, {"Zero.", "Two, the label.", "Three.", "One.", "Four", "Four", "Five."},
         "Just when you thought they would never stop thanking people the band pick up their award and leave the stage."},
        {star, 85, {"Zero.", "Three.", "One.", "Four", "Five."},
         "Just when you thought he would never stop thanking people Tom picks up his award and leaves the stage."},
    };
    for (const Case& c : cases) {
        const Integer a = award("Best Group", 2, {c.band}, c.prestige);
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            const std::string text = acceptance(a, seed);
            std::vector<std::string> lines;
            for (const char* l : {"Zero.", "One.", "Two, the label.", "Three.", "Four A.", "Four B.", "Five."})
                EXPECT_LE(occurrences(text, l), 1) << l;  // no line twice in one speech
            // The search goes on from the last hit, so the lines must appear in the listed order;
            // "Four" matches either Four A or Four B.
            std::size_t at = 0;
            for (const std::string& l : c.lines) {
                at = text.find(l, at);
                ASSERT_NE(at, std::string::npos) << c.prestige << " " << l << "\n" << text;
            }
            EXPECT_FALSE(contains(text, "Wrong job."));
            // The quotation the opening began closes after the last words spoken.
            if (c.lines.empty()) {
                // The introduction, then nothing but the blank line.
                EXPECT_EQ(text.substr(text.size() - 10), "...'\r\n\r\n\r\n") << text;
                EXPECT_FALSE(contains(text, "Five."));
            } else {
                EXPECT_TRUE(contains(text, "Five.'\r\n\r\n" + std::string(c.closing))) << text;
            }
        }
    }
    // A charisma above 100 gives no opening, so no quotation to close.
    setBand(tide, [](BandRecord& b) { b.charisma = 120; });
    const std::string plain = acceptance(award("Best Group", 2, {tide}, 45), 1);
    EXPECT_TRUE(contains(plain, "Five.\r\n\r\n")) << plain;
    EXPECT_FALSE(contains(plain, "Five.'")) << plain;
}

TEST_F(AwardShowTest, OpeningsByCharmAndPrestige) {
    busy(star, 7);  // Tom sends a message from the studio
    const Integer grand = award("Best Solo Act", 2, {star}, 95);
    const std::string text = acceptance(grand, 3);
    // The studio apology uses the singular "is" and "he" for a one-member act.
    EXPECT_TRUE(contains(text, "Unfortunately Lone Star is in the studio recording at the moment, but he found time"));
    EXPECT_TRUE(contains(text, "'Whoo! Good evening England! I'm so sorry, I couldn't be there in person tonight to "
                               "accept such a fantastic award but thank you so much. "))
        << text;
    EXPECT_FALSE(contains(text, "Just when you thought"));
    EXPECT_TRUE(contains(text, "With that lengthy acceptance speech over with Lone Star's face disappears from the "
                               "screen and the ceremony continues."))
        << text;

    busy(tide, 17);
    setBand(tide, [](BandRecord& b) { b.charisma = 30; });
    // A charisma of 30 draws the shy opening, with seed 4.
    const std::string shy = acceptance(award("Best Group", 2, {tide}, 40), 4);
    EXPECT_TRUE(contains(shy, "'This isn't really our kind of thing so we'll keep it short. Basically we just want to "
                              "say thanks for this award, I'm sure we'll find a place on the mantelpiece for it."))
        << shy;
}

// thanksIntro is called directly with a count of 1 and each presence value; it reads the act from
// buf.band, so Lone Star is swapped in and the old buffer put back after each call.
TEST_F(AwardShowTest, CountOneHasOnlyTheLastLineAndItsOwnClosing) {
    const Integer a = award("Best Solo Act", 2, {star}, 50);
    AwardShow show;
    show.load(g(), edition({a}));
    for (bool present : {true, false}) {
        BandRecord keep = g().buf.band;
        g().store.read(kBandFile, star, g().buf.band);
        show.thanksIntro(g(), 1, present);
        g().buf.band = keep;
        const std::string& text = show.text();
        EXPECT_TRUE(contains(text, "Five.\r\n\r\n"));
        EXPECT_FALSE(contains(text, "Zero."));
        EXPECT_TRUE(contains(text, present ? "After that short but sweet acceptance speech Tom returns to his seat."
                                           : "After that short but sweet acceptance speech Tom disappears from the "
                                             "screen, and we rejoin the show."))
            << text;
    }
}

TEST_F(AwardShowTest, SpecialSpeechesOnlyWhereTheAwardAllowsThem) {
    busy(tide, 17);
    busy(star, 17);
    // A controversy of 100 on both acts opens the way to the special speeches across 200 seeds.
    setBand(tide, [](BandRecord& b) { b.controversy = 100; });
    setBand(star, [](BandRecord& b) { b.controversy = 100; });
    const std::string rude = "fu**ing", boast = "the best in the business", arrogant = "up against the likes of",
                      drunk = "Thanksh very muchh";
    auto speeches = [&](Integer a) {
        std::vector<std::string> out;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) out.push_back(acceptance(a, seed));
        return out;
    };
    // Neither rude nor boastful; the arrogant speech names another nominee, the last one too.
    std::set<std::string> named;
    int specials = 0;
    // Tide is nominated twice with Lone Star between. The 9 characters after the arrogant phrase
    // come out as "Lone Star" or "Copper Ti", so both the second nominee and the last one get
    // named. Mo Vale, the most controversial member, is the speaker.
    for (const auto& s : speeches(award("Best Group", 2, {tide, star, tide}, 80))) {
        EXPECT_FALSE(contains(s, rude));
        EXPECT_FALSE(contains(s, boast));
        if (contains(s, drunk) || contains(s, arrogant)) ++specials;
        if (contains(s, arrogant)) {
            EXPECT_TRUE(contains(s, "'Well, thanks for the award and all', remarks Mo Vale 'but really, I mean it's "
                                    "hardly surprising we won when we are up against the likes of "))
                << s;
            named.insert(s.substr(s.find(arrogant) + arrogant.size() + 1, 9));
        }
    }
    EXPECT_GT(specials, 0);
    EXPECT_EQ(named, (std::set<std::string>{"Lone Star", "Copper Ti"}));

    // The only nominee has nobody to look down on; rude and boastful allowed here.
    bool sawRude = false, sawBoast = false;
    // With a single nominee the arrogant speech never comes; with the rude flag set, rude and
    // boastful speeches both turn up.
    for (const auto& s : speeches(award("Best Solo Act", 2, {star}, 95, true))) {
        EXPECT_FALSE(contains(s, arrogant));
        sawRude = sawRude || contains(s, rude);
        sawBoast = sawBoast || contains(s, boast);
    }
    EXPECT_TRUE(sawRude);
    EXPECT_TRUE(sawBoast);
}

TEST_F(AwardShowTest, ThankYouLinesNameTheWinningActItsLabelAndThePlayer) {
    busy(tide, 17);
    busy(star, 17);
    const std::string player = g().player.forename.str() + " " + g().player.surname.str();
    const std::string group = acceptance(award("Single of the Year", 4, {lowSun}, 45), 5);
    // For a group, the placeholders give the band name, the player's full name, the label's name
    // and the plural "us" and "we are".
    EXPECT_TRUE(contains(group, "Copper Tide thank " + player + " and everyone at " + labelName + ".\r\n")) << group;
    EXPECT_TRUE(contains(group, "Goodnight from us, we are off!'\r\n")) << group;
    const std::string solo = acceptance(award("Single of the Year", 4, {highMoon}, 45), 5);
    EXPECT_TRUE(contains(solo, "Lone Star thank " + player + " and everyone at unsigned.")) << solo;
    EXPECT_TRUE(contains(solo, "Goodnight from me, I am off!")) << solo;
    // The speech leaves the buffers as it found them.
    EXPECT_EQ(g().buf.band.id, 0);
}

}  // namespace
}  // namespace vm
