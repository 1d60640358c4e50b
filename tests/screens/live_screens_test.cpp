// The festival search, a festival's details, its editions before and after
// their booking, a band's tour tab, a tour's details and a gig's details,
// driven offscreen. With VM_SHOT_DIR set each screen is saved there as a PNG.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTabWidget>

#include <cstdlib>

#include "live/screens/livescreens.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "shell_fixture.h"
#include "talent/screens/banddetailsscreen.h"

namespace vm::ui {
namespace {

class LiveScreens : public ShellTest {
protected:
    // startGame must run first, because the records below are added to the game it opens. The
    // style is also added before the bands, since band() copies pulse into each band's styleId and
    // would otherwise give them 0.
    void SetUp() override {
        ShellTest::SetUp();
        startGame();
        CountryRecord france;
        france.name = "France";
        france.continent = "E";
        const Integer fr = add(france);
        CityRecord paris;
        paris.name = "Paris";
        paris.countryId = static_cast<Byte>(fr);
        const Integer parisId = add(paris);
        // The bowl's city is record 1 of the started game. The gig test expects that city to read
        // as London, England.
        bowl = venue("Meadow Bowl", 15000, 1);
        salle = venue("Salle Verre", 5000, parisId);
        StyleRecord s;
        s.name = "Pulse";
        s.dancingWeight = 20;
        pulse = static_cast<Byte>(add(s));
        mine = band("Glass Orchard", g().player.labelId);
        tin = band("Tin Kestrel", 0);
        amber = band("Amber Vale", 0);

        FestivalRecord f;
        f.name = "Lowmarsh Weekender";
        // The details screen is expected to show this status as "78%" and gigCount as "2 gigs".
        f.status = 78;
        f.festivalValue = 20;
        f.fixedVenues = -1;
        f.gigCount = 2;
        f.venueIds[0] = bowl;
        f.venueIds[1] = salle;
        lowmarsh = add(f);
        // The second festival reuses f, keeping its status, value and first venue. It takes the
        // Pulse style and a single gig, and its second venue is cleared. The search expects its
        // area to read England, while Lowmarsh, which also has a venue in Paris, reads Europe.
        f.name = "Pulse Days";
        f.styleId = pulse;
        f.gigCount = 1;
        f.venueIds[1] = 0;
        add(f);

        // This past Lowmarsh edition has three bands. It averages (41000+38500)/2 = 39,750 in
        // attendance and (72+64)/2 = 68.00% in rating, and its highest attendance is 41,000 at the
        // bowl.
        played = tour({tin, mine, amber}, {{-400, 41000, 72, 0, bowl}, {-399, 38500, 64, 0, salle}}, lowmarsh);
        // This edition's gigs are 50 and 51 days ahead and it has no bill, so its lineup is "not
        // yet announced" and its attendance and rating read N/A.
        ahead = tour({}, {{50, 0, 0, 0, bowl}, {51, 0, 0, 0, salle}}, lowmarsh);
        // The band's own tour has two played gigs: (12000+4100)/2 = 8,050 attendance and (77+61)/2
        // = 69.00% rating. Its third gig, 9 days ahead, shows N/A. With a bill of two, one act is
        // support.
        own = tour({mine, tin}, {{-6, 12000, 77, 4200, bowl}, {-3, 4100, 61, 950, salle}, {9, 0, 0, 0, bowl}});
    }
    // Takes the next free record number of R's file as the id, writes the record there and returns
    // that id. R must have a static kFile and an id field.
    template <class R>
    Integer add(R r) {
        r.id = static_cast<decltype(r.id)>(nextRecord(g(), R::kFile));
        g().store.write(R::kFile, r.id, r);
        return static_cast<Integer>(r.id);
    }
    Integer venue(const char* name, Long capacity, Integer city) {
        VenueRecord v;
        v.name = name;
        v.capacity = capacity;
        v.cityId = city;
        return add(v);
    }
    Integer band(const char* name, Integer label) {
        BandRecord b;
        b.name = name;
        b.labelId = label;
        b.styleId = pulse;
        return add(b);
    }
    struct Gig {
        int days;
        Long attendance;
        Byte rating;
        Long profit;
        Integer venue;
    };
    // Only a tour outside a festival gets a headline band, a country and content 1. The tests
    // expect content 1 to read Elaborate and the festival edition's 0 to read Extravagant.
    TourRecord tour(std::vector<Integer> bill, std::vector<Gig> gigs, Integer festival = 0) {
        TourRecord t;
        t.festivalId = festival;
        t.headlineBandId = festival == 0 ? bill[0] : 0;
        t.countryId = festival == 0 ? 1 : 0;
        t.content = festival == 0 ? 1 : 0;
        // actCount counts support acts, meaning the bill minus its first band. An empty bill is
        // checked first, because size() - 1 on an unsigned zero would wrap round.
        t.actCount = static_cast<Byte>(bill.empty() ? 0 : bill.size() - 1);
        t.gigCount = static_cast<Byte>(gigs.size());
        // The tour is written once here so that its gigs can carry its id. It is written again at
        // the end, with gigIds and averageRating filled in.
        t.id = add(t);
        double sum = 0;
        int n = 0;
        for (std::size_t k = 0; k < gigs.size(); ++k) {
            GigRecord gig;
            gig.tourId = t.id;
            gig.venueId = gigs[k].venue;
            gig.date = addDays(g().gameDate, gigs[k].days);
            gig.attendance = gigs[k].attendance;
            gig.rating = gigs[k].rating;
            gig.profit = gigs[k].profit;
            gig.singingScores[0] = 70;
            gig.dancingScores[0] = 58;
            for (std::size_t i = 0; i < bill.size(); ++i) gig.bandIds[i] = bill[i];
            t.gigIds[k] = add(gig);
            // Only gigs in the past count towards the average. Future gigs carry a rating of 0 and
            // would pull it down.
            if (gigs[k].days < 0) {
                sum += gigs[k].rating;
                ++n;
            }
        }
        // If no gig has been played, averageRating keeps its default, and the screens show N/A.
        if (n > 0) t.averageRating = static_cast<float>(sum / n);
        g().store.write(kTourFile, t.id, t);
        return t;
    }
    // This does nothing unless VM_SHOT_DIR is set. Pending events are run first so that the window
    // is laid out and painted before it is grabbed.
    void shot(const char* name) {
        const char* dirName = std::getenv("VM_SHOT_DIR");
        if (!dirName) return;
        QCoreApplication::processEvents();
        win->grab().save(QDir(dirName).filePath(QString(name) + ".png"));
    }
    // Gives the short date d days from today, in the same form the screens use for dates.
    std::string day(int d) { return shortDate(addDays(g().gameDate, d)); }
    template <class T>
    T* currentAs() {
        return qobject_cast<T*>(shell().currentForm());
    }

    Byte pulse = 0;
    Integer bowl = 0, salle = 0, mine = 0, tin = 0, amber = 0, lowmarsh = 0;
    TourRecord played, ahead, own;
};

// The band details screen is opened first so that its extra options are showing; going to the
// search must hide them.
TEST_F(LiveScreens, TheFestivalSearchAFestivalAndItsEditions) {
    // Opened from a band's details: the band's options go with them.
    g().store.read(kBandFile, mine, g().buf.band);
    shell().go(NextScreen::to(ScreenId::frmBandDetails));
    ASSERT_TRUE(side()->extraVisible());
    side()->btnFind()->click();
    side()->menu(MenuId::Find)->item(7)->click();  // Festivals
    auto* browse = currentAs<FestivalBrowseScreen>();
    ASSERT_NE(browse, nullptr);
    EXPECT_FALSE(side()->extraVisible());
    ASSERT_EQ(browse->flxFestivals()->rowCount(), 2);
    EXPECT_EQ(browse->flxFestivals()->rows()[0],
              (std::vector<std::string>{"Lowmarsh Weekender", "All", "Europe", std::to_string(lowmarsh)}));
    EXPECT_EQ(browse->flxFestivals()->cell(1, 1), "Pulse");
    EXPECT_EQ(browse->flxFestivals()->cell(1, 2), "England");
    shot("festival_browse");

    Q_EMIT browse->flxFestivals()->rowClicked(0);
    auto* details = currentAs<FestivalDetailsScreen>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->lblTitle()->text(), "Lowmarsh Weekender");
    EXPECT_EQ(details->value("lblAreaR")->text(), "Europe");
    EXPECT_EQ(details->value("lblStatusR")->text(), "78%");
    EXPECT_EQ(details->value("lblStyleR")->text(), "Any");
    EXPECT_EQ(details->value("lblLengthR")->text(), "2 gigs");
    ASSERT_EQ(details->flxTours()->rowCount(), 2);
    // Row 0 is the unbooked edition 50 days ahead, and row 1 is the played one. The upcoming
    // edition is listed first.
    EXPECT_EQ(details->flxTours()->cell(0, 0), "Lowmarsh Weekender 2004");
    EXPECT_EQ(details->flxTours()->cell(0, 1), QString::fromStdString(day(50) + " to " + day(51)).toStdString());
    shot("festival_details");

    // This year's edition is not booked yet.
    Q_EMIT details->flxTours()->rowClicked(0);
    auto* edition = currentAs<HistoricalFestivalDetailsScreen>();
    ASSERT_NE(edition, nullptr);
    EXPECT_EQ(edition->lblTitle()->text(), "Lowmarsh Weekender 2004");
    EXPECT_EQ(edition->lblLineup()->text(), "Lineup :- (not yet announced)");
    EXPECT_FALSE(edition->flxBands()->isVisible());
    EXPECT_EQ(edition->value("lblHighestAttendanceR")->text(), "N/A");
    EXPECT_EQ(edition->value("lblAvgRatingR")->text(), "N/A");
    EXPECT_EQ(edition->value("lblDateR")->text().toStdString(), day(50) + " to " + day(51));
    shot("festival_edition_before");
    edition->btnOk()->click();
    ASSERT_EQ(current(), ScreenId::frmFestivalDetails);

    // Last year's, played, with its whole bill.
    Q_EMIT details->flxTours()->rowClicked(1);
    // The same edition screen object is reused for the second row, so the edition pointer is still
    // valid here.
    ASSERT_EQ(current(), ScreenId::frmHistoricalFestivalDetails);
    EXPECT_EQ(edition->lblLineup()->text(), "Lineup :-");
    EXPECT_TRUE(edition->flxBands()->isVisible());
    // All three bands on the bill are listed, the player's own band included.
    ASSERT_EQ(edition->flxBands()->rowCount(), 3);
    EXPECT_EQ(edition->flxBands()->cell(0, 1), "Tin Kestrel");
    EXPECT_EQ(edition->flxBands()->cell(2, 1), "Amber Vale");
    EXPECT_EQ(edition->value("lblHighestAttendanceR")->text().toStdString(),
              "41,000 at Meadow Bowl (" + day(-400) + ")");
    EXPECT_EQ(edition->value("lblAvgAttendanceR")->text(), "39,750");
    EXPECT_EQ(edition->value("lblAvgRatingR")->text(), "68.00%");
    shot("festival_edition_after");
    edition->btnOk()->click();
    // Each OK goes back one screen: from the edition to the details, then from the details to the
    // search.
    details->btnOk()->click();
    EXPECT_EQ(current(), ScreenId::frmFestivalBrowse);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// Only the two tours with the player's band on the bill are listed. The unbooked edition, which
// has an empty bill, is not.
TEST_F(LiveScreens, ABandsTourTabATourAndAGig) {
    g().store.read(kBandFile, mine, g().buf.band);
    shell().go(NextScreen::to(ScreenId::frmBandDetails));
    auto* band = currentAs<BandDetailsScreen>();
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->flxTours()->rowCount(), 2);
    EXPECT_EQ(band->flxTours()->cell(0, 0), "England");
    EXPECT_EQ(band->flxTours()->cell(0, 2), "Headlining");
    EXPECT_EQ(band->flxTours()->cell(1, 0), "Europe");
    EXPECT_EQ(band->flxTours()->cell(1, 2), "Playing Lowmarsh Weekender");
    // Brings forward whichever tab holds the tour list so that the screenshot shows it. A missing
    // tab widget is skipped by the null check.
    for (QTabWidget* tabs : {band->tabBand(), band->tabBiography()})
        for (int i = 0; tabs && i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(band->flxTours())) tabs->setCurrentIndex(i);
    shot("band_tours");

    Q_EMIT band->flxTours()->rowClicked(0);
    auto* tourScreen = currentAs<TourDetailsScreen>();
    ASSERT_NE(tourScreen, nullptr);
    EXPECT_EQ(tourScreen->value("lblAreaR")->text(), "England");
    EXPECT_EQ(tourScreen->value("lblContentR")->text(), "Elaborate");
    EXPECT_EQ(tourScreen->value("lblSponsorR")->text(), "None");
    EXPECT_EQ(tourScreen->value("lblAvgAttendanceR")->text(), "8,050");
    EXPECT_EQ(tourScreen->value("lblAvgRatingR")->text(), "69.00%");
    ASSERT_EQ(tourScreen->flxGigs()->rowCount(), 3);
    EXPECT_EQ(tourScreen->flxGigs()->cell(0, 2), "12,000");
    EXPECT_EQ(tourScreen->flxGigs()->cell(2, 2), "N/A");
    shot("tour_details");

    Q_EMIT tourScreen->flxGigs()->rowClicked(0);
    auto* gig = currentAs<GigDetailsScreen>();
    ASSERT_NE(gig, nullptr);
    EXPECT_EQ(gig->value("lblVenueR")->text(), "Meadow Bowl, London, England");
    // 12,000 of the bowl's 15,000 places gives 80%.
    EXPECT_EQ(gig->value("lblAttendanceR")->text(), "12,000 (80%)");
    EXPECT_EQ(gig->value("lblQualityR")->text(), "77%");
    EXPECT_EQ(gig->value("lblDancingR")->text(), "58%");
    EXPECT_EQ(gig->value("lblSupportR")->text(), "1");
    EXPECT_TRUE(gig->flxBands()->isVisible());
    ASSERT_EQ(gig->flxBands()->rowCount(), 1);
    // Only the support act is listed here; the headliner, the player's band, is not.
    EXPECT_EQ(gig->flxBands()->cell(0, 0), "Tin Kestrel");
    shot("gig_details");

    gig->btnOk()->click();
    ASSERT_EQ(current(), ScreenId::frmTourDetails);
    tourScreen->btnOk()->click();
    ASSERT_EQ(current(), ScreenId::frmBandDetails);
    // Opening and closing the tour and gig screens leaves the band buffer on the player's band.
    EXPECT_EQ(g().buf.band.id, mine);

    // The festival edition from the band's list.
    Q_EMIT band->flxTours()->rowClicked(1);
    ASSERT_EQ(current(), ScreenId::frmTourDetails);
    EXPECT_EQ(tourScreen->value("lblContentR")->text(), "Extravagant");
    EXPECT_EQ(tourScreen->value("lblTotalIncomeR")->text().isEmpty(), false);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

}  // namespace
}  // namespace vm::ui

namespace vm::ui {
namespace {

// The shipped world's festivals in the search, one of them with its editions.
class ShippedFestivals : public ShippedWorldShellTest {};

TEST_F(ShippedFestivals, EveryFestivalIsListedWithItsEditions) {
    openShell();
    shell().go(NextScreen::to(ScreenId::frmFestivalBrowse));
    auto* browse = currentAs<FestivalBrowseScreen>();
    ASSERT_NE(browse, nullptr);
    // Record numbers start at 1, so the festival count is one less than the next free record.
    const std::int32_t festivals = nextRecord(*g, kFestivalFile) - 1;
    ASSERT_EQ(browse->flxFestivals()->rowCount(), festivals);
    // Column 2 is the area column, and it must be filled for every festival.
    for (int r = 0; r < festivals; ++r) EXPECT_FALSE(browse->flxFestivals()->cell(r, 2).empty()) << r;
    if (const char* dirName = std::getenv("VM_SHOT_DIR"))
        w->grab().save(QDir(dirName).filePath("shipped_festival_browse.png"));
    Q_EMIT browse->flxFestivals()->rowClicked(0);
    auto* details = currentAs<FestivalDetailsScreen>();
    ASSERT_NE(details, nullptr);
    EXPECT_GE(details->flxTours()->rowCount(), 1);
    if (const char* dirName = std::getenv("VM_SHOT_DIR"))
        w->grab().save(QDir(dirName).filePath("shipped_festival_details.png"));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace vm::ui
