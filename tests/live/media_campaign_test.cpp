// A promotion campaign: the aims a band can take, the outlets listed for its
// criteria, the kinds offered at an outlet, the publication rule, and a
// booking from the outlet through the date chooser and the confirmation.
#include <gtest/gtest.h>

#include "game/confirm.h"
#include "game/datechooser.h"
#include "live/media_world.h"
#include "live/promotion.h"
#include "live/publication.h"
#include "recordstore/dates.h"
#include "recordstore/text.h"

using namespace vm;

namespace {

// Each test gets a band of the player's label with popularity 50 in all five areas; the helpers
// below load records into the shared buffers of g() before calling the screen functions, which
// read their inputs from there.
class CampaignTest : public MediaWorldTest {
protected:
    void SetUp() override {
        MediaWorldTest::SetUp();
        bandNo = addBand(player, "Glass Orchard");
        setPopularity(bandNo, {50, 50, 50, 50, 50});
    }
    // Starts a campaign of the band with every kind and the given areas.
    void start(std::array<bool, 5> areas, std::array<bool, 3> kinds = {true, true, true}, Byte aim = 2) {
        // The band is loaded into the band buffer first because confirmPromotion takes the
        // campaign's band from it, as the aims test checks through campaignBandId and the schedule
        // buffer.
        g().store.read(kBandFile, bandNo, g().buf.band);
        PromotionChoice c;
        c.kinds = kinds;
        c.areas = areas;
        c.aim = aim;
        // Every confirmed choice leads to the outlet browser, even one with no kind chosen; that
        // case just lists nothing.
        EXPECT_EQ(confirmPromotion(g(), c).screen, ScreenId::frmMediaBrowse);
    }
    // The names listed for the campaign, in record order.
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        // Only the first cell of each row, the outlet's name, is kept, so the comparisons check
        // both which outlets are listed and their order.
        for (const auto& row : fillMediaGrid(g(), g().buf.mediaSearch).rows) names.push_back(row[0]);
        return names;
    }
    std::vector<Byte> offered(Integer outletNo) {
        // kindsOffered works on the outlet in the media buffer, so the record must be read there
        // first.
        g().store.read(kMediaFile, outletNo, g().buf.media);
        return kindsOffered(g());
    }
    Integer bandNo = 0;
};

// With no released disc neither the album nor the single aim is enabled and the default aim is 2.
// A disc released 30 days back enables only the album aim, and loading leaves the band buffer on
// this band.
TEST_F(CampaignTest, AimsFollowTheBandsDiscs) {
    g().store.read(kBandFile, bandNo, g().buf.band);
    PromotionView v = loadPromotion(g());
    EXPECT_FALSE(v.albumEnabled);
    EXPECT_FALSE(v.singleEnabled);
    EXPECT_EQ(v.selectedAim, 2);
    addReleased(0, bandNo, day(-30));
    v = loadPromotion(g());
    EXPECT_TRUE(v.albumEnabled);
    EXPECT_FALSE(v.singleEnabled);
    EXPECT_EQ(g().buf.band.id, bandNo);
    // The campaign keeps its band and aim; an aim with no disc is self-promotion.
    start({true}, {true, true, true}, kPromoteAlbum);
    EXPECT_EQ(g().campaignBandId, bandNo);
    EXPECT_EQ(g().campaignAim, kPromoteAlbum);
    EXPECT_EQ(g().buf.schedule.bandId, bandNo);
    EXPECT_EQ(g().buf.schedule.appearanceKind2, kPromoteAlbum);
    start({true}, {true, true, true}, kPromoteSingle);
    EXPECT_EQ(g().campaignAim, kSelfPromotion);
}

TEST_F(CampaignTest, AreasAndInternationalOutlets) {
    addOutlet(kMagazine, kNational, kEngland, 50, "Albion Weekly");
    addOutlet(kMagazine, kNational, kFrance, 50, "Le Phare");
    addOutlet(kMagazine, kInternational, kCanada, 50, "World Sound");
    addOutlet(kMagazine, kLocal, kBrazil, 50, "Recife Hoje");
    // The first area lists the English national outlet; the international outlet appears under any
    // choice of areas, even none, while the Brazilian local outlet needs the fifth area.
    start({true, false, false, false, false});
    EXPECT_EQ(listed(), (std::vector<std::string>{"Albion Weekly", "World Sound"}));
    start({false, false, true, false, false});
    EXPECT_EQ(listed(), (std::vector<std::string>{"Le Phare", "World Sound"}));
    start({true, false, true, false, true});
    EXPECT_EQ(listed(), (std::vector<std::string>{"Albion Weekly", "Le Phare", "World Sound", "Recife Hoje"}));
    start({false, false, false, false, false});
    EXPECT_EQ(listed(), (std::vector<std::string>{"World Sound"}));
    // No kind chosen: nothing.
    start({true, true, true, true, true}, {false, false, false});
    EXPECT_TRUE(listed().empty());
}

TEST_F(CampaignTest, KindsOpenAbovetheMinimum) {
    // UK 90 and nothing elsewhere: a world figure of 22 (720 / 33).
    setPopularity(bandNo, {90, 0, 0, 0, 0});
    start({true});
    const Integer world = addOutlet(kTvShow, kInternational, kFrance);
    MediaRecord o = outlet(world);
    // The world figure is 22: an interview minimum of 22 hides the interview, while a live minimum
    // of 21 shows the live performance. A kind opens only when its minimum is strictly below the
    // figure.
    o.promotionBytes[kInterviewMinimum] = 22;
    o.promotionBytes[kLiveMinimum] = 21;
    save(o);
    EXPECT_EQ(offered(world), (std::vector<Byte>{kLivePerformance}));
    o.promotionBytes[kInterviewMinimum] = 21;
    save(o);
    // With both minimums at 21, the combined interview-and-live kind is offered as well.
    EXPECT_EQ(offered(world), (std::vector<Byte>{kInterview, kLivePerformance, kInterviewAndLive}));
    // A national outlet at the band's own popularity, and one below it.
    const Integer paper = addOutlet(kNewspaper, kNational, kEngland);
    o = outlet(paper);
    o.promotionBytes[kSmallArticleMinimum] = 89;
    o.promotionBytes[kLargeArticleMinimum] = 90;
    save(o);
    // Against a popularity of 90, a minimum of 89 opens the small article and a minimum of 90
    // keeps the large one closed.
    EXPECT_EQ(offered(paper), (std::vector<Byte>{kSmallArticle}));
    // Not offered at all.
    o.promotionBytes[kSmallArticleMinimum] = 0;
    save(o);
    EXPECT_TRUE(offered(paper).empty());
}

TEST_F(CampaignTest, KindsControversyAndStyleDecideTheList) {
    addOutlet(kRadioShow, kNational, kEngland, 50, "Wavelength");
    const Integer edgy = addOutlet(kMagazine, kNational, kEngland, 50, "Edge");
    MediaRecord o = outlet(edgy);
    o.controversyMin = 20;
    o.controversyMax = 40;
    save(o);
    BandRecord b = band(bandNo);
    b.controversy = 40;
    save(b);
    start({true}, {false, false, true});
    EXPECT_EQ(listed(), (std::vector<std::string>{"Edge"})) << "a radio show is no written article";
    b.controversy = 41;
    save(b);
    // The controversy range is inclusive at both ends: 20 and 40 list the outlet, and 41 drops it.
    EXPECT_TRUE(listed().empty());
    b.controversy = 20;
    save(b);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Edge"}));

    // Style: 0 any, a parent lists its children, a child not its parent.
    o.controversyMin = 0;
    o.styleId = kPop;
    save(o);
    const Integer child = addOutlet(kMagazine, kNational, kEngland, 50, "Synth Monthly");
    o = outlet(child);
    o.styleId = kSynthPop;
    save(o);
    addOutlet(kMagazine, kNational, kEngland, 50, "Anything Goes");
    b.styleId = kSynthPop;
    save(b);
    // A band of the child style sees the parent-style outlet, the child-style outlet and the
    // outlet with style 0.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Edge", "Synth Monthly", "Anything Goes"}));
    b.styleId = kPop;
    save(b);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Edge", "Anything Goes"}));
}

TEST_F(CampaignTest, RowsAndDetails) {
    const Integer m = addOutlet(kTvShow, kLocalToo, kEngland, 50, "Night Owls");
    MediaRecord o = outlet(m);
    o.cityId = 1;
    o.styleId = kPop;
    o.controversyMin = 5;
    o.controversyMax = 60;
    o.frequency = 1;
    o.weekdays[1] = true;
    o.weekdays[4] = true;
    save(o);
    addOutlet(kNewspaper, kNational, kFrance, 50, "Le Phare");
    BandRecord b = band(bandNo);
    b.styleId = kPop;
    b.controversy = 10;
    save(b);
    start({true, true, true, true, true});
    BrowseGrid grid = fillMediaGrid(g(), g().buf.mediaSearch);
    EXPECT_EQ(grid.headers, (std::vector<std::string>{"Name", "Type", "Location", "Scope", "Rating"}));
    ASSERT_EQ(grid.rows.size(), 2u);
    // Each row has six cells against five headers; the extra last cell is the outlet's record
    // number, which later lookups use.
    EXPECT_EQ(grid.rows[0], (std::vector<std::string>{"Night Owls", "TV Show", "Bristol, England", "Local", "64%", "1"}));
    EXPECT_EQ(grid.rows[1], (std::vector<std::string>{"Le Phare", "Newspaper", "France", "National", "64%", "2"}));

    // First shown by Type ascending, then as the header clicks leave it.
    MediaGridSort sort;
    // The first sort is by Type ascending, so "Newspaper" comes before "TV Show".
    applyMediaSort(grid, sort);
    EXPECT_EQ(grid.rows[0][0], "Le Phare");
    g().sortColumn = 1;  // another grid's pair
    g().sortOrder = 2;
    // Clicking the column the grid is already sorted on flips it to descending, whatever
    // sortColumn and sortOrder g() holds. Clicking Name then starts ascending, which puts "Le
    // Phare" first.
    sortMediaGrid(g(), grid, sort, 1);
    EXPECT_EQ(sort.sortOrder, 2) << "the same header again reverses what is shown";
    EXPECT_EQ(grid.rows[0][0], "Night Owls");
    sortMediaGrid(g(), grid, sort, 0);
    EXPECT_EQ(sort.sortColumn, 0);
    EXPECT_EQ(sort.sortOrder, 1);
    EXPECT_EQ(grid.rows[0][0], "Le Phare");

    // A row index past the end of the grid opens nothing; index 1 is "Night Owls" after the name
    // sort.
    EXPECT_EQ(openMediaDetails(g(), grid, 5).screen, ScreenId::None);
    const NextScreen next = openMediaDetails(g(), grid, 1);
    EXPECT_EQ(next.screen, ScreenId::frmMediaDetails);
    EXPECT_EQ(next.parent, ScreenId::frmMediaBrowse);
    const MediaDetailsView v = mediaDetailsView(g());
    EXPECT_EQ(v.name, "Night Owls");
    EXPECT_EQ(v.type, "TV Show");
    EXPECT_EQ(v.scope, "Local");
    EXPECT_EQ(v.based, "Bristol, England");
    EXPECT_EQ(v.rating, "64%");
    EXPECT_EQ(v.style, "Pop");
    EXPECT_EQ(v.controversy, "5% to 60%");
    EXPECT_EQ(v.frequency, "Every Tuesday and Friday");
    EXPECT_EQ(v.kindTexts,
              (std::vector<std::string>{"Interview", "Live Performance", "Interview & Live Performance"}));
    // For the French newspaper, style 0 reads "Any", and a national outlet is placed by country
    // alone.
    g().store.read(kMediaFile, 2, g().buf.media);
    EXPECT_EQ(mediaDetailsView(g()).style, "Any");
    EXPECT_EQ(mediaDetailsView(g()).based, "France");
}

// Frequency 0 is daily, 1 weekly on the flagged weekdays, 2 monthly and 3 yearly; 7 gives no text.
// A nonzero weekday turns a monthly date into "the nearest" weekday to it.
TEST(PublicationRule, Texts) {
    struct Case {
        Byte frequency;
        std::array<bool, 7> days;
        Byte day, month, weekday;
        const char* text;
    } cases[] = {
        {0, {}, 0, 0, 0, "Daily"},
        {1, {true}, 0, 0, 0, "Every Monday"},
        {1, {false, true, false, false, true}, 0, 0, 0, "Every Tuesday and Friday"},
        {1, {true, false, true, false, true}, 0, 0, 0, "Every Monday, Wednesday and Friday"},
        {2, {}, 1, 0, 0, "The 1st of every month."},
        {2, {}, 24, 0, 0, "The 24th of every month."},
        {2, {}, 22, 0, 0, "The 22nd of every month."},
        {2, {}, 23, 0, 0, "The 23rd of every month."},
        {2, {}, 15, 0, 5, "The nearest Friday to the 15th of every month."},
        {3, {}, 24, 6, 0, "The 24th of June."},
        {7, {}, 24, 6, 0, ""},
    };
    for (const Case& c : cases) {
        MediaRecord m;
        m.frequency = c.frequency;
        // The weekdays array starts at Monday, index 0, while editionWeekday counts Monday as 1
        // and uses 0 for the plain date.
        for (std::size_t i = 0; i < 7; ++i) m.weekdays[i] = c.days[i];
        m.editionDay = c.day;
        m.editionMonth = c.month;
        m.editionWeekday = c.weekday;
        EXPECT_EQ(publicationText(m), c.text);
    }
}

TEST(PublicationRule, EditionDays) {
    MediaRecord m;
    m.frequency = 2;
    struct Case {
        Byte day, weekday;
        int year, month, expected;
    } cases[] = {
        {2, 6, 2004, 6, 5},    // the 2nd a Wednesday: that week's Saturday
        {2, 6, 2004, 8, 7},    // the 2nd a Monday
        {1, 1, 2004, 3, 1},    // the 1st a Monday
        {1, 1, 2004, 9, 6},    // the 1st a Wednesday: its Monday is in August, a week later
        {30, 7, 2004, 6, 27},  // the 30th a Wednesday: its Sunday is in July, a week earlier
        {31, 0, 2004, 6, 0},   // June has no 31st
        {31, 0, 2004, 7, 31},
    };
    // The edition falls on the chosen weekday in the Monday-to-Sunday week of editionDay, moved
    // one week if that leaves the month. With weekday 0 it is the day itself, or 0 when the month
    // is too short. For example, 30 June 2004 is a Wednesday; that week's Sunday is 4 July, so the
    // edition falls a week earlier, on 27 June.
    for (const Case& c : cases) {
        m.editionDay = c.day;
        m.editionWeekday = c.weekday;
        EXPECT_EQ(editionDayInMonth(m, c.year, c.month), c.expected) << int(c.day) << " " << c.month;
    }
    m.frequency = 3;
    m.editionDay = 24;
    m.editionWeekday = 0;
    m.editionMonth = 6;
    EXPECT_TRUE(isPublicationDay(m, dateSerial(2005, 6, 24)));
    EXPECT_FALSE(isPublicationDay(m, dateSerial(2005, 7, 24)));
    m.frequency = 1;
    m.weekdays[6] = true;  // Sunday
    // 8 August 2004 is a Sunday, which is index 6 of weekdays; the Monday after it does not match.
    EXPECT_TRUE(isPublicationDay(m, dateSerial(2004, 8, 8)));
    EXPECT_FALSE(isPublicationDay(m, dateSerial(2004, 8, 9)));
}

// The outlet's kind is booked, dated on the chooser and confirmed: the entry
// carries the campaign's band and aim whatever the chooser read meanwhile,
// runs on its day and reaches the news; an unconfirmed booking never runs.
TEST_F(CampaignTest, BookingThroughTheChooserAndConfirmation) {
    const Integer album = addReleased(0, bandNo, day(-20));
    const Integer m = addOutlet(kRadioShow, kNational, kEngland, 60, "Wavelength");
    MediaRecord o = outlet(m);
    o.frequency = 1;
    o.weekdays = {};
    o.weekdays[2] = true;  // Wednesdays
    save(o);
    start({true}, {true, true, true}, kPromoteAlbum);
    BrowseGrid grid = fillMediaGrid(g(), g().buf.mediaSearch);
    ASSERT_EQ(grid.rows.size(), 1u);
    ASSERT_EQ(openMediaDetails(g(), grid, 0).screen, ScreenId::frmMediaDetails);
    // A small article is refused at this radio show with a notice instead of a screen change.
    EXPECT_FALSE(bookMediaAppearance(g(), kSmallArticle).notice.empty());

    // A booking abandoned on the chooser stays unlisted.
    const std::int32_t abandoned = nextRecord(g(), kScheduleFile);
    BookingStep step = bookMediaAppearance(g(), kLivePerformance);
    // The chooser opens with parameter 6, but the entry record has already been written. That is
    // why the next booking's record is one past the abandoned one.
    EXPECT_EQ(step.next, NextScreen::to(ScreenId::frmChooseDate, 6));

    g().buf.schedule = ScheduleEntry{};  // what other screens may leave there
    step = bookMediaAppearance(g(), kInterview);
    const std::int32_t pending = nextRecord(g(), kScheduleFile) - 1;
    EXPECT_EQ(pending, abandoned + 1);
    // The pending entry's band and aim match the campaign even though the schedule buffer was just
    // emptied, and its ownId is its own record number.
    const ScheduleEntry e = stored<ScheduleEntry>(kScheduleFile, pending);
    EXPECT_EQ(e.entryType, kMediaAppearance);
    EXPECT_EQ(e.bandId, bandNo);
    EXPECT_EQ(e.mediaId, m);
    EXPECT_EQ(e.appearanceKind, kInterview);
    EXPECT_EQ(e.appearanceKind2, kPromoteAlbum);
    EXPECT_EQ(e.ownId, pending);

    DateChooser c;
    c.criteria = kChoosePromotionDate;
    setUpDateChooser(g(), c);  // September 2004: Wednesdays 1, 8, 15, 22, 29
    // Index 0 is 1 September and index 7 is 8 September; only the outlet's Wednesdays are
    // underlined.
    EXPECT_TRUE(c.underlined[0]);
    EXPECT_FALSE(c.underlined[1]);
    EXPECT_TRUE(c.underlined[7]);
    const DayChoice choice = chooseDay(g(), c, 7);
    ASSERT_TRUE(choice.accepted);
    ConfirmParams p = choice.confirm;
    EXPECT_EQ(confirmView(g(), p).text,
              "You have selected Glass Orchard to be the subject of an interview on Wavelength on " +
                  shortDate(dateSerial(2004, 9, 8)) + ". Confirm?");
    EXPECT_EQ(confirmAccept(g(), p).next.screen, ScreenId::frmMediaBrowse);
    // Only the confirmed booking is listed on 8 September; the abandoned record is not listed on
    // that day.
    EXPECT_EQ(entriesOn(dateSerial(2004, 9, 8), kMediaAppearance).size(), 1u);

    // Running that day publishes one news item and moves the band's first-area popularity and the
    // album's first potential away from 50.
    runSchedule(dateSerial(2004, 9, 8));
    ASSERT_EQ(news().size(), 1u);
    EXPECT_EQ(shownText(news()[0].headline), "Glass Orchard appear on Wavelength");
    EXPECT_NE(band(bandNo).reputation[0], 50);
    EXPECT_NE(disc(album).potential[0], 50);
    // Finishing the campaign returns to the band details and clears the campaign band from g().
    EXPECT_EQ(finaliseCampaign(g()).screen, ScreenId::frmBandDetails);
    EXPECT_EQ(g().campaignBandId, 0);
}

}  // namespace
