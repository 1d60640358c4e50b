// The band grid: the search criteria, the support-act chooser's rules, the
// shortlist view, the bill modes and the band sort pair.
#include <gtest/gtest.h>

#include "recordstore/bandfilter.h"
#include "talent/bandbrowse.h"
#include "talent/shortlist.h"
#include "browse_world.h"

using namespace vm;

namespace {

// Tests the band grid by writing bands, labels, shortlists, schedule entries and tours into a
// BrowseWorld game, then reading back the rows that fillBandGrid, sortBandGrid and bandBrowseView
// build. BandGrid resets the shared filter and offers widest(), a criteria record reset to match
// everything. Each case copies it and narrows one field, so each rule is tested alone. SupportActs
// adds a headliner and a planned tour, since the chooser compares candidates with that band and
// its gig days. The search column set names four columns; its other six slots are zero, and the
// four-header check shows they add no column.
constexpr std::array<Byte, 10> kSearchColumns = {kBandColumnName, kBandColumnLabel, kBandColumnAdvance,
                                                 kBandColumnRawAdvance};

// Every test here starts from the styles of addStyles and one rival label; the player's label
// comes from the game itself.
class BandGrid : public BrowseWorld {
protected:
    void SetUp() override {
        BrowseWorld::SetUp();
        addStyles();
        rival = addLabel("Amber Sound");
        // The game's own filter is the one bandBrowseView reads, so it is reset here as well as in
        // widest().
        resetFilterCriteria(g(), g().bandFilter);
    }
    std::vector<std::string> search(const BandFilterRecord& c) {
        // Only the first column, the band names, is compared, so a case states just which bands
        // pass and in what order.
        return column(fillBandGrid(g(), kBandGridSearch, c, kSearchColumns), 0);
    }
    BandFilterRecord widest() {
        BandFilterRecord c;
        resetFilterCriteria(g(), c);
        return c;
    }
    Integer player() { return g().player.labelId; }
    Integer rival = 0;
};

TEST_F(BandGrid, LabelAndNameCriteria) {
    addBand("Signal Harbour", player());
    addBand("Quiet Engines");
    addBand("Amber Lights", rival);
    // The retired band stays on file with its flag set, so leaving it out is the grid's doing, not
    // a missing record.
    BandRecord old = band(addBand("Old Timers"));
    old.retired = true;
    putBand(old);

    const BrowseGrid all = fillBandGrid(g(), kBandGridSearch, widest(), kSearchColumns);
    EXPECT_EQ(all.headers, (std::vector<std::string>{"Name", "Label", "Advance", ""}));
    ASSERT_EQ(all.rows.size(), 3u) << "a retired band is never listed";
    EXPECT_EQ(all.rows[0][0], "Amber Lights");  // sorted by name (the band sort pair starts at 0, ascending)
    // Sorted by name, row 1 is Quiet Engines (label 0, shown as Unsigned) and row 2 is Signal
    // Harbour, on the player's label, which this world names Quiet Harbour Records.
    EXPECT_EQ(all.rows[1][1], "Unsigned");
    EXPECT_EQ(all.rows[2][1], "Quiet Harbour Records");

    struct Case {
        Integer label;
        std::vector<std::string> names;
    };
    // Label -1 lists every label, 0 only unsigned bands, a label number only its own bands, and a
    // number with no bands gives an empty list.
    for (const Case& k : {Case{-1, {"Amber Lights", "Quiet Engines", "Signal Harbour"}},
                          Case{0, {"Quiet Engines"}}, Case{rival, {"Amber Lights"}}, Case{99, {}}}) {
        BandFilterRecord c = widest();
        c.labelId = k.label;
        EXPECT_EQ(search(c), k.names) << k.label;
    }

    struct NameCase {
        const char* name;
        std::vector<std::string> names;
    };
    // A blank name, or one of spaces only, matches all; surrounding spaces are trimmed, but the
    // match is whole and case-sensitive, so "quiet engines" and the prefix "Quiet" find nothing.
    for (const NameCase& k : {NameCase{"", {"Amber Lights", "Quiet Engines", "Signal Harbour"}},
                              NameCase{"   ", {"Amber Lights", "Quiet Engines", "Signal Harbour"}},
                              NameCase{"Quiet Engines", {"Quiet Engines"}}, NameCase{" Quiet Engines ", {"Quiet Engines"}},
                              NameCase{"quiet engines", {}}, NameCase{"Quiet", {}}}) {
        BandFilterRecord c = widest();
        c.name = k.name;
        EXPECT_EQ(search(c), k.names) << "'" << k.name << "'";
    }
}

TEST_F(BandGrid, RangesStyleAndExclusion) {
    // Cheap Tricks is style 1 with 10 in each popularity field and an advance of 5,000; Dear
    // Friends is style 4 with a first popularity of 90 and an advance of 2,000,000.
    const Integer cheap = addBand("Cheap Tricks", 0, 1, {10, 10, 10, 10, 10}, 5000);
    const Integer dear = addBand("Dear Friends", 0, 4, {90, 10, 10, 10, 10}, 2000000);
    BandRecord b = band(dear);
    b.age = 12;
    b.averageGigRating = 75.5f;
    b.royalty = 20;
    putBand(b);

    struct Case {
        const char* what;
        void (*edit)(BandFilterRecord&);
        std::vector<std::string> names;
    };
    // The advance and gig-rating bounds equal the passing band's own figures (5,000 and 75.5), so
    // these cases show both bounds are inclusive.
    const Case cases[] = {
        {"style", [](BandFilterRecord& c) { c.styleId = 4; }, {"Dear Friends"}},
        {"advance", [](BandFilterRecord& c) { c.advanceMax = Currency::fromUnits(5000); }, {"Cheap Tricks"}},
        {"royalty", [](BandFilterRecord& c) { c.royaltyMin = 13; }, {"Dear Friends"}},
        {"gig rating", [](BandFilterRecord& c) { c.gigRatingMin = 75.5f; }, {"Dear Friends"}},
        {"age", [](BandFilterRecord& c) { c.ageMax = 3; }, {"Cheap Tricks"}},
        {"UK popularity", [](BandFilterRecord& c) { c.reputationRanges[0] = 50; }, {"Dear Friends"}},
        {"min above max", [](BandFilterRecord& c) { c.ageMin = 10, c.ageMax = 5; }, {}},
    };
    for (const Case& k : cases) {
        BandFilterRecord c = widest();
        k.edit(c);
        EXPECT_EQ(search(c), k.names) << k.what;
    }
    BandFilterRecord c = widest();
    // Excluding one band leaves the other; the fill also reads the excluded band into the band
    // buffer, which the next check relies on.
    c.excludeBandId = cheap;
    EXPECT_EQ(search(c), (std::vector<std::string>{"Dear Friends"}));
    EXPECT_EQ(g().buf.band.id, cheap) << "the excluded band is read back into the buffer";
}

TEST_F(BandGrid, AdvanceSortsTheHiddenAmountThenNameSortsNames) {
    addBand("Middle", 0, 1, {}, 250000);
    addBand("Alpha", 0, 1, {}, 9000000);
    addBand("Zulu", 0, 1, {}, 1000);
    const std::array<Byte, 10> codes = {kBandColumnName, kBandColumnStyle, kBandColumnAdvance, kBandColumnRawAdvance};
    BrowseGrid grid = fillBandGrid(g(), kBandGridSearch, widest(), codes);
    // The visible Advance cell is formatted with a pound sign and thousands commas, while the
    // hidden column holds the bare digits.
    EXPECT_EQ(grid.rows[0][2], "\xC2\xA3" "9,000,000");
    EXPECT_EQ(grid.rows[0][3], "9000000");

    sortBandGrid(g(), grid, 2);  // "Advance": the raw amount, ascending
    // Sorting the visible Advance column is redirected to column 3, the raw amount, so the order
    // follows the numbers rather than the formatted text.
    EXPECT_EQ(g().bandSortColumn, 3);
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Zulu", "Middle", "Alpha"}));
    // A second click on the same column turns the order to 2, descending.
    sortBandGrid(g(), grid, 2);
    EXPECT_EQ(g().bandSortOrder, 2);
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Alpha", "Middle", "Zulu"}));
    // A new column starts again at order 1, ascending; by name this is Alpha, Middle, Zulu, the
    // same rows as before.
    sortBandGrid(g(), grid, 0);
    EXPECT_EQ(g().bandSortOrder, 1);
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Alpha", "Middle", "Zulu"}));
    // The pair is remembered: the next fill comes sorted the same way, and the
    // other grids' pair is untouched.
    sortBandGrid(g(), grid, 0);
    EXPECT_EQ(column(fillBandGrid(g(), kBandGridSearch, widest(), codes), 0),
              (std::vector<std::string>{"Zulu", "Middle", "Alpha"}));
    // sortColumn and sortOrder belong to the other grids and keep their starting 0 and 1 after all
    // the band sorting above.
    EXPECT_EQ(g().sortColumn, 0);
    EXPECT_EQ(g().sortOrder, 1);
}

TEST_F(BandGrid, ShortlistViewListsThePlayersShortlistWithinTheSearch) {
    const Integer a = addBand("Shortlisted", 0, 1);
    const Integer b = addBand("Shortlisted Jazz", 0, 4);
    const Integer c = addBand("Someone Elses", 0, 1);
    const Integer d = addBand("Shortlisted But Retired", 0, 1);
    addBand("Not Shortlisted", 0, 1);
    // addToShortlist works from the buffers, so the band and the shortlisting label are read into
    // them first.
    auto shortlist = [&](Integer bandNo, Integer labelNo) {
        g().store.read(kBandFile, bandNo, g().buf.band);
        g().store.read(kLabelFile, labelNo, g().buf.label);
        addToShortlist(g());
    };
    shortlist(a, player());
    shortlist(b, player());
    shortlist(c, rival);
    shortlist(d, player());
    BandRecord r = band(d);
    r.retired = true;
    putBand(r);

    // With style 1 set, Shortlisted Jazz (style 4) drops out, Someone Elses is on the rival's
    // shortlist only, and the retired band is never listed; that leaves just Shortlisted.
    g().bandFilter.styleId = 1;  // the shared search criteria still apply
    const BandBrowseView v = bandBrowseView(g(), kBandBrowseShortlist, 0);
    EXPECT_EQ(v.title, "Shortlisted Bands");
    EXPECT_FALSE(v.chooser);
    EXPECT_EQ(column(v.grid, 0), (std::vector<std::string>{"Shortlisted"}));
    EXPECT_FALSE(g().bandFilter.shortlistedOnly) << "the shared criteria are not changed";
    // The plain search under the same style 1 lists three bands: Shortlisted, Someone Elses and
    // Not Shortlisted.
    EXPECT_EQ(bandBrowseView(g(), kBandBrowseSearch, 0).grid.rows.size(), 3u);
}

TEST_F(BandGrid, OpeningABandFromARow) {
    addBand("Quiet Engines");
    const BrowseGrid grid = fillBandGrid(g(), kBandGridSearch, widest(), kSearchColumns);
    // Row 0 opens the details screen, passes the criteria and parent through, and reads that row's
    // band into the buffer.
    NextScreen n = openBandDetails(g(), grid, 0, ScreenId::frmBandBrowse, 2);
    EXPECT_EQ(n.screen, ScreenId::frmBandDetails);
    EXPECT_EQ(n.criteria, 2);
    EXPECT_EQ(n.parent, ScreenId::frmBandBrowse);
    EXPECT_EQ(g().buf.band.name.str(), "Quiet Engines");
    // The one-row grid has no row 1, and -1 is no row either; both give no next screen.
    EXPECT_EQ(openBandDetails(g(), grid, 1, ScreenId::frmBandBrowse, 1), NextScreen::none());
    EXPECT_EQ(openBandDetails(g(), grid, -1, ScreenId::frmBandBrowse, 1), NextScreen::none());
}

// ---- the support-act chooser ----

class SupportActs : public BandGrid {
protected:
    void SetUp() override {
        BandGrid::SetUp();
        // The headliner: Indie Rock, popularity sum 100, on the player's label.
        headliner = addBand("Headliners", player(), 2, {20, 20, 20, 20, 20});
    }
    std::vector<std::string> chooser(int supportChoice) {
        // The chooser needs a tour in the buffer, two gig days here, before its view is built.
        planTour(headliner, {dateSerial(2004, 9, 1), dateSerial(2004, 9, 3)});
        const BandBrowseView v = bandBrowseView(g(), kBandBrowseSupportActs, supportChoice);
        EXPECT_TRUE(v.chooser);
        EXPECT_EQ(v.grid.headers, (std::vector<std::string>{"Added", "Name", "Style", "Advance", ""}));
        EXPECT_EQ(g().buf.band.id, headliner) << "the headliner is back in the band buffer";
        std::vector<std::string> names = column(v.grid, 1);
        // Names are sorted here because these tests check which bands pass, not the grid's order.
        std::sort(names.begin(), names.end());
        return names;
    }
    Integer headliner = 0;
};

TEST_F(SupportActs, PopularityLabelAndStyleRules) {
    addBand("Equal Unsigned", 0, 2, {20, 20, 20, 20, 20});          // same sum: passes
    addBand("Bigger Unsigned", 0, 2, {21, 20, 20, 20, 20});         // one more: fails
    addBand("Half Rival", rival, 3, {10, 10, 10, 10, 10});          // doubled to 100: passes
    addBand("Over Half Rival", rival, 2, {11, 10, 10, 10, 10});     // doubled to 102: fails
    addBand("Own Label Equal", player(), 2, {20, 20, 20, 20, 20});  // same label: not doubled
    addBand("Parent Style", 0, 1, {5, 5, 5, 5, 5});                 // above the headliner's style: passes
    addBand("Other Style", 0, 4, {5, 5, 5, 5, 5});                  // unrelated: fails

    // All three choices filter the same passing set: label-0, rival and own-label bands within the
    // popularity limit and a related style.
    EXPECT_EQ(chooser(kSupportAll),
              (std::vector<std::string>{"Equal Unsigned", "Half Rival", "Own Label Equal", "Parent Style"}));
    // The unsigned choice keeps only label-0 bands and the own-label choice only the player's; the
    // headliner itself appears in neither.
    EXPECT_EQ(chooser(kSupportUnsigned), (std::vector<std::string>{"Equal Unsigned", "Parent Style"}));
    EXPECT_EQ(chooser(kSupportOwnLabel), (std::vector<std::string>{"Own Label Equal"}));
}

TEST_F(SupportActs, ABandBusyOnTheTourDaysIsLeftOutAndABookedOneIsAdded) {
    const Integer busy = addBand("Busy Band", 0, 2, {5, 5, 5, 5, 5});
    const Integer booked = addBand("Booked Band", 0, 2, {5, 5, 5, 5, 5});
    addBand("Free Band", 0, 2, {5, 5, 5, 5, 5});
    ScheduleEntry e;
    e.entryType = 7;  // recording on the tour's middle day
    e.date = dateSerial(2004, 9, 2);
    e.bandId = busy;
    addScheduleEntry(g(), e);
    planTour(headliner, {dateSerial(2004, 9, 1), dateSerial(2004, 9, 3)});
    // Booked on this very tour: on its bill on every gig day.
    TourRecord& t = g().buf.tour;
    // One support act is set by hand, and each gig's second bill slot is written on file, as a
    // booking would leave them.
    t.actCount = 1;
    for (int i = 0; i < t.gigCount; ++i) {
        GigRecord gig;
        g().store.read(kGigFile, static_cast<std::int32_t>(t.gigIds[static_cast<std::size_t>(i)]), gig);
        gig.bandIds[1] = booked;
        g().store.write(kGigFile, static_cast<std::int32_t>(gig.id), gig);
    }
    const TourRecord planned = t;  // not yet on file with its act

    const BandBrowseView v = bandBrowseView(g(), kBandBrowseSupportActs, kSupportAll);
    ASSERT_EQ(v.grid.rows.size(), 2u);
    // Busy Band is gone, so two rows remain; only the band already on the bill is marked Added in
    // the first column.
    for (const auto& row : v.grid.rows) EXPECT_EQ(row[0], row[1] == "Booked Band" ? "Added" : "") << row[1];
    EXPECT_EQ(g().buf.tour.actCount, planned.actCount) << "the tour being planned is kept in the tour buffer";
    TourRecord onFile;
    g().store.read(kTourFile, planned.id, onFile);
    EXPECT_EQ(onFile.actCount, 1) << "and put on file for the availability test";
}

// ---- line-ups ----

TEST_F(BandGrid, BillModesListTheGigsLineUp) {
    const Integer top = addBand("Top Of The Bill");
    const Integer second = addBand("Zed Second");
    const Integer third = addBand("Able Third");
    GigRecord& gig = g().buf.gig;
    gig.bandIds = {};
    gig.bandIds[0] = top;
    gig.bandIds[1] = second;
    gig.bandIds[2] = third;
    // actCount 3 here gives three rows in bill order, with Pos numbering them from 1.
    g().buf.tour.actCount = 3;
    const std::array<Byte, 10> codes = {kBandColumnPos, kBandColumnName};

    const BrowseGrid all = fillBandGrid(g(), kBandGridLineUp, BandFilterRecord{}, codes);
    EXPECT_EQ(all.headers, (std::vector<std::string>{"Pos", "Name"}));
    EXPECT_EQ(column(all, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column(all, 1), (std::vector<std::string>{"Top Of The Bill", "Zed Second", "Able Third"}));

    g().buf.tour.actCount = 2;
    // Sorting the support-act mode by the name column leaves each band's Pos as its place on the
    // bill, so Able Third stays at 3.
    g().bandSortColumn = 1;
    const BrowseGrid support = fillBandGrid(g(), kBandGridSupportActs, BandFilterRecord{}, codes);
    EXPECT_EQ(column(support, 1), (std::vector<std::string>{"Able Third", "Zed Second"})) << "sorted by name";
    EXPECT_EQ(column(support, 0), (std::vector<std::string>{"3", "2"}));
}

TEST_F(BandGrid, AGridStopsAtTheLargestRowCount) {
    // More bands than a band grid lists: the grid holds 32,767 rows and the
    // rest are left out rather than failing.
    BandRecord b;
    b.name = "Crowd";
    b.styleId = 1;
    b.retirementDate = notSetDate();
    // Two more bands than the grid holds are written straight to file, all sharing one record
    // apart from their ids.
    for (std::int32_t n = 1; n <= kBandGridMaxRows + 2; ++n) {
        b.id = static_cast<Integer>(n);
        g().store.write(kBandFile, n, b);
    }
    const BrowseGrid grid = fillBandGrid(g(), kBandGridSearch, widest(), {kBandColumnName});
    EXPECT_EQ(grid.rows.size(), static_cast<std::size_t>(kBandGridMaxRows));
}

}  // namespace
