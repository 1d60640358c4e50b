// A shipped label's tours played through the screens and the daily turn: a
// national tour booked by hand from the band's options to the final
// confirmation, a continental tour arranged by the assistant, and both tours'
// gig days played. With VM_SCREENSHOTS set to a folder, each screen is saved
// there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <vector>

#include "game/screens/choosedate.h"
#include "game/screens/confirmscreen.h"
#include "engine/schedule.h"
#include "live/screens/tourscreens.h"
#include "live/tours.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "shell_fixture.h"
#include "talent/popularity.h"
#include "talent/screens/banddetailsscreen.h"
#include "talent/screens/browsescreens.h"

namespace vm::ui {
namespace {

// The shipped label with the highest level: it keeps the most acts.
Integer largestShippedLabel() {
    TempDir scratch;
    auto g = makeHeadlessGame(VM_PROGRAM_DIR, scratch.path());
    openNewGame(*g);
    Integer largest = 0;
    Byte level = 0;
    LabelRecord l;
    for (std::int32_t n = 1; n < nextRecord(*g, kLabelFile); ++n) {
        if (!g->store.tryRead(kLabelFile, n, l) || l.level <= level) continue;
        level = l.level;
        largest = static_cast<Integer>(n);
    }
    g->store.closeAll();
    return largest;
}

HeadlessStart takeOver() {
    HeadlessStart s;
    s.existingLabel = largestShippedLabel();
    return s;
}

class TourFlows : public ShippedWorldShellTest {
protected:
    TourFlows() : ShippedWorldShellTest(takeOver()) {
        openShell();
        shell().changeTo(ScreenId::frmNews);
    }

    SideBar* side() { return sideBar(shell()); }
    bool sidebarEnabled() { return side()->btnContinueGame()->isEnabled(); }
    void shot(const char* name) {
        const QByteArray folder = qgetenv("VM_SCREENSHOTS");
        if (folder.isEmpty()) return;
        QApplication::processEvents();
        w->grab().save(QDir(QString::fromUtf8(folder)).filePath(QString(name) + ".png"));
    }

    // The label's signed bands, the most popular in England first.
    std::vector<Integer> labelBands() {
        std::vector<std::pair<int, Integer>> bands;
        g->store.read(kCountryFile, findCountry("England"), g->buf.country);
        for (std::int32_t n = 1; n < nextRecord(*g, kBandFile); ++n) {
            if (!g->store.tryRead(kBandFile, n, g->buf.band)) continue;
            if (g->buf.band.labelId != g->player.labelId || g->buf.band.retired) continue;
            bands.emplace_back(countryPopularity(*g), static_cast<Integer>(n));
        }
        std::stable_sort(bands.begin(), bands.end(), [](auto& a, auto& b) { return a.first > b.first; });
        std::vector<Integer> out;
        for (auto& [pop, band] : bands) out.push_back(band);
        return out;
    }
    Integer findCountry(const char* name) {
        CountryRecord c;
        for (std::int32_t n = 1; n < nextRecord(*g, kCountryFile); ++n)
            if (g->store.tryRead(kCountryFile, n, c) && c.name.str() == name) return static_cast<Integer>(n);
        return 0;
    }

    // The band's details, then "Arrange a Tour" from its options, as the
    // player clicks them.
    ArrangeTourScreen* arrangeTourFor(Integer band) {
        g->store.read(kBandFile, band, g->buf.band);
        shell().changeTo(ScreenId::frmBandDetails);
        side()->cmdExtra()->click();
        side()->menu(MenuId::BandSigned)->item("lblTour")->click();
        return currentAs<ArrangeTourScreen>();
    }

    // Clicks the first underlined day of the date chooser, moving on a month
    // at a time; false when a year holds none.
    bool chooseFirstSuitableDay(ChooseDateScreen* d) {
        for (int m = 0; m < 12; ++m) {
            for (int i = 0; i < 31; ++i) {
                if (!d->chooser().underlined[static_cast<std::size_t>(i)]) continue;
                d->clickDay(i);
                if (current() == ScreenId::frmConfirm) return true;
            }
            d->moveMonths(1);
        }
        return false;
    }

    // Books the venue of the list's row through its details, the date
    // chooser and the confirmation; back on the list.
    void bookRow(VenueBrowseScreen* v, int row, bool shots = false) {
        Q_EMIT v->flxVenues()->rowClicked(row);
        ASSERT_EQ(current(), ScreenId::frmVenueDetails);
        if (shots) shot("venuedetails_booking");
        currentAs<VenueDetailsScreen>()->cmdBook()->click();
        ASSERT_EQ(current(), ScreenId::frmChooseDate);
        auto* d = currentAs<ChooseDateScreen>();
        EXPECT_EQ(d->criteria, 1);
        // After the first gig only the underlined days are taken, and the line under the calendar says so.
        EXPECT_EQ(d->lblHint()->text().contains("any free day"), g->buf.tour.gigCount == 0);
        if (shots) shot(g->buf.tour.gigCount == 0 ? "choosedate_gig" : "choosedate_nextgig");
        ASSERT_TRUE(chooseFirstSuitableDay(d));
        auto* c = currentAs<ConfirmScreen>();
        EXPECT_EQ(c->lblTitle()->text(), "Confirm Gig Date");
        if (shots) shot("confirm_gigdate");
        c->cmdConfirm()->click();
        ASSERT_EQ(current(), ScreenId::frmVenueBrowse);
    }

    TourRecord tour(std::int32_t n) {
        TourRecord t;
        g->store.read(kTourFile, n, t);
        return t;
    }
    GigRecord gig(Long n) {
        GigRecord r;
        g->store.read(kGigFile, static_cast<std::int32_t>(n), r);
        return r;
    }
    Date lastGigDate(const TourRecord& t) { return gig(t.gigIds[t.gigCount - 1u]).date; }
};

TEST_F(TourFlows, ANationalTourByHandAndAContinentalOneByAutoPlayThroughTheTurn) {
    const std::vector<Integer> bands = labelBands();
    ASSERT_GE(bands.size(), 2u);

    // ---- a national tour of England, booked by hand ----
    ArrangeTourScreen* a = arrangeTourFor(bands[0]);
    ASSERT_NE(a, nullptr);
    a->optAreas(0)->click();
    ASSERT_EQ(a->cmbNation()->currentText(), "England");
    const std::int32_t national = nextRecord(*g, kTourFile);
    a->cmdConfirm()->click();
    EXPECT_FALSE(sidebarEnabled());
    EXPECT_FALSE(side()->extraVisible());
    ASSERT_EQ(current(), ScreenId::frmVenueBrowse);
    auto* v = currentAs<VenueBrowseScreen>();
    ASSERT_GE(v->flxVenues()->rowCount(), 2) << "the band is not popular enough in England";
    bookRow(v, 0, true);
    bookRow(v, 1);
    EXPECT_TRUE(v->cmdFinalise()->isEnabled());
    EXPECT_EQ(tour(national).gigCount, 2);
    v->cmdFinalise()->click();
    auto* c = currentAs<ConfirmScreen>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->lblTitle()->text(), "Finalise Tour");
    c->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmChooseProvisions);
    auto* p = currentAs<ChooseProvisionsScreen>();
    EXPECT_EQ(p->criteria, 0);
    ASSERT_GT(p->flxSponsors()->rowCount(), 0);
    Q_EMIT p->flxSponsors()->rowClicked(0);
    ASSERT_EQ(current(), ScreenId::frmConfirm);
    c->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmChooseProvisions);
    p->cmbContent()->setCurrentIndex(1);
    p->optSupport(2)->click();
    p->cmdConfirm()->click();

    // The support-act chooser for this tour: every interested band.
    ASSERT_EQ(current(), ScreenId::frmBandBrowse);
    auto* chooser = currentAs<BandBrowseScreen>();
    EXPECT_EQ(chooser->criteria, 2);
    EXPECT_EQ(chooser->supportChoice, 2);
    EXPECT_EQ(chooser->lblTitle()->text(), "Choose Support Acts");
    EXPECT_FALSE(chooser->cmdConfirm()->isHidden());
    ASSERT_GT(chooser->flxBands()->rowCount(), 0);
    shot("support_chooser");
    // Whatever another tour left in the buffers, Book acts on this tour.
    const TourRecord other = tour(1);
    ASSERT_NE(other.id, national);
    g->buf.tour = other;
    Q_EMIT chooser->flxBands()->rowClicked(0);
    ASSERT_EQ(current(), ScreenId::frmBandDetails);
    auto* details = currentAs<BandDetailsScreen>();
    EXPECT_FALSE(details->cmdBook()->isHidden());
    const Integer support = g->buf.band.id;
    details->cmdBook()->click();
    ASSERT_EQ(current(), ScreenId::frmBandBrowse);
    {
        // The band booked is marked on the chooser's list.
        const std::string name = details->findChild<QLabel*>("lblBandName")->text().toStdString();
        int added = 0;
        for (int r = 0; r < chooser->flxBands()->rowCount(); ++r)
            if (chooser->flxBands()->cell(r, 0) == "Added") {
                ++added;
                EXPECT_EQ(chooser->flxBands()->cell(r, 1), name);
            }
        EXPECT_EQ(added, 1);
    }
    EXPECT_EQ(tour(1).actCount, other.actCount);
    chooser->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmConfirm);
    EXPECT_EQ(c->lblTitle()->text(), "Finalise Tour");
    c->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_TRUE(sidebarEnabled());
    EXPECT_TRUE(side()->extraVisible());
    {
        const TourRecord t = tour(national);
        EXPECT_EQ(t.headlineBandId, bands[0]);
        EXPECT_EQ(t.actCount, 1);
        EXPECT_GT(t.productId, 0);
        EXPECT_EQ(t.content, 1);
        EXPECT_EQ(t.hospitality, 2);
        EXPECT_EQ(t.accommodation, 3);
        for (int i = 0; i < t.gigCount; ++i) EXPECT_EQ(gig(t.gigIds[static_cast<std::size_t>(i)]).bandIds[1], support);
    }
    // The flow is over: the details' way back leads to none of its screens.
    currentAs<BandDetailsScreen>()->btnOk()->click();
    EXPECT_EQ(current(), ScreenId::frmLabelDetails);

    // ---- a continental tour of Europe, arranged by the assistant ----
    a = arrangeTourFor(bands[1]);
    a->optAreas(1)->click();
    ASSERT_EQ(a->continentCode, "E");
    const std::int32_t continental = nextRecord(*g, kTourFile);
    a->cmdAuto()->click();
    ASSERT_EQ(current(), ScreenId::frmConfirm) << a->lblNotEnoughVenues()->text().toStdString();
    EXPECT_FALSE(sidebarEnabled());
    EXPECT_EQ(c->lblTitle()->text(), "Confirm Tour");
    c->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmChooseProvisions);
    EXPECT_EQ(p->criteria, 1);
    Q_EMIT p->flxSponsors()->rowClicked(0);
    c->cmdConfirm()->click();
    p->optSupport(3)->click();
    p->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmConfirm);
    c->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_TRUE(sidebarEnabled());
    const TourRecord auto_ = tour(continental);
    ASSERT_EQ(auto_.headlineBandId, bands[1]);
    ASSERT_GE(auto_.gigCount, 6);
    EXPECT_EQ(auto_.region.str(), "E");
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();

    // ---- both tours played through the daily turn ----
    const Date end = std::max(lastGigDate(tour(national)), lastGigDate(auto_));
    const int days = daysBetween(g->gameDate, end) + 1;
    ASSERT_LT(days, 400);
    runDays(*g, days);
    for (std::int32_t n : {national, continental}) {
        SCOPED_TRACE(n);
        const TourRecord t = tour(n);
        EXPECT_EQ(t.gigCount, n == national ? 2 : auto_.gigCount);
        for (int i = 0; i < t.gigCount; ++i) {
            const GigRecord played = gig(t.gigIds[static_cast<std::size_t>(i)]);
            EXPECT_GT(played.attendance, 0) << "gig " << i;
            EXPECT_NE(played.profit, 0) << "gig " << i;
            EXPECT_GT(played.rating, 0) << "gig " << i;
            EXPECT_EQ(played.bandIds[0], t.headlineBandId);
            if (n == national) {
                EXPECT_EQ(played.bandIds[1], support);
            }
        }
        EXPECT_GT(t.averageRating, 0.0f);
    }
}

// The side bar is disabled from Confirm or Auto until the flow ends, and
// every way out gives it back, with the band's options.
TEST_F(TourFlows, EveryWayOutOfTheFlowGivesTheSideBarBack) {
    const std::vector<Integer> bands = labelBands();
    ASSERT_GE(bands.size(), 2u);
    const auto expectOut = [&](const char* how, std::int32_t tourNo) {
        SCOPED_TRACE(how);
        EXPECT_EQ(current(), ScreenId::frmArrangeTour);
        EXPECT_TRUE(sidebarEnabled());
        EXPECT_TRUE(side()->extraVisible());
        EXPECT_EQ(tour(tourNo).headlineBandId, 0);
    };
    ArrangeTourScreen* a = arrangeTourFor(bands[1]);
    auto* c = qobject_cast<ConfirmScreen*>(shell().screen(ScreenId::frmConfirm));

    // The venue list's Cancel.
    a->optAreas(0)->click();
    std::int32_t n = nextRecord(*g, kTourFile);
    a->cmdConfirm()->click();
    EXPECT_FALSE(sidebarEnabled());
    currentAs<VenueBrowseScreen>()->cmdCancel()->click();
    expectOut("venue list", n);

    // The suggested tour's Cancel.
    a->optAreas(1)->click();
    n = nextRecord(*g, kTourFile);
    a->cmdAuto()->click();
    ASSERT_EQ(current(), ScreenId::frmConfirm);
    EXPECT_FALSE(sidebarEnabled());
    c->cmdCancel()->click();
    expectOut("suggested tour", n);

    // The provisions' Cancel after Auto; with a sponsor chosen first, which
    // the provisions' Cancel after a hand booking merely drops.
    n = nextRecord(*g, kTourFile);
    a->cmdAuto()->click();
    c->cmdConfirm()->click();
    auto* p = currentAs<ChooseProvisionsScreen>();
    ASSERT_NE(p, nullptr);
    Q_EMIT p->flxSponsors()->rowClicked(0);
    c->cmdConfirm()->click();
    EXPECT_FALSE(sidebarEnabled());
    p->cmdCancel()->click();
    expectOut("provisions", n);

    // Given up after a look at a support act's details: the area screen's
    // Cancel leads to the headliner's details, and their way back to the
    // label, not into the abandoned flow.
    n = nextRecord(*g, kTourFile);
    a->cmdAuto()->click();
    c->cmdConfirm()->click();
    Q_EMIT p->flxSponsors()->rowClicked(0);
    c->cmdConfirm()->click();
    p->optSupport(2)->click();
    p->cmdConfirm()->click();
    auto* chooser = currentAs<BandBrowseScreen>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_GT(chooser->flxBands()->rowCount(), 0);
    Q_EMIT chooser->flxBands()->rowClicked(0);
    currentAs<BandDetailsScreen>()->cmdBack()->click();
    ASSERT_EQ(current(), ScreenId::frmBandBrowse);
    chooser->cmdCancel()->click();
    ASSERT_EQ(current(), ScreenId::frmChooseProvisions);
    p->cmdCancel()->click();
    expectOut("support chooser", n);
    a->cmdCancel()->click();
    ASSERT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_EQ(g->buf.band.id, bands[1]);
    currentAs<BandDetailsScreen>()->btnOk()->click();
    EXPECT_EQ(current(), ScreenId::frmLabelDetails);
    a = arrangeTourFor(bands[1]);

    // An Auto stopped by the band's retirement: the message, and the side
    // bar back.
    BandRecord b;
    g->store.read(kBandFile, bands[1], b);
    b.retirementDate = addDays(g->gameDate, 60);
    g->store.write(kBandFile, b.id, b);
    a = arrangeTourFor(bands[1]);
    a->optAreas(1)->click();
    n = nextRecord(*g, kTourFile);
    a->cmdAuto()->click();
    EXPECT_EQ(current(), ScreenId::frmArrangeTour);
    EXPECT_TRUE(a->lblNotEnoughVenues()->text().endsWith("'s retirement to book a tour."))
        << a->lblNotEnoughVenues()->text().toStdString();
    shot("arrangetour_retirement");
    expectOut("retirement", n);
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
}

// Book on a tour of forty gigs answers "Can't Add Gig", whose OK leads back
// to the venue list with the tour as it was.
TEST_F(TourFlows, AFortyFirstGigCannotBeAdded) {
    const std::vector<Integer> bands = labelBands();
    ArrangeTourScreen* a = arrangeTourFor(bands[0]);
    a->optAreas(0)->click();
    const std::int32_t n = nextRecord(*g, kTourFile);
    a->cmdConfirm()->click();
    auto* v = currentAs<VenueBrowseScreen>();
    ASSERT_GT(v->flxVenues()->rowCount(), 0);
    // Forty gigs, three days apart, at the first venue listed.
    g->store.read(kTourFile, n, g->buf.tour);
    g->store.read(kVenueFile, std::stoi(v->flxVenues()->cell(0, v->flxVenues()->visibleColumns())), g->buf.venue);
    for (int i = 0; i < TourRecord::kMaxGigs; ++i) {
        Byte travel = 0;
        ASSERT_TRUE(bookGig(*g, addDays(g->gameDate, 60 + 3 * i), travel)) << i;
    }
    ASSERT_EQ(tour(n).gigCount, TourRecord::kMaxGigs);
    shell().go(NextScreen::to(ScreenId::frmVenueBrowse));
    Q_EMIT v->flxVenues()->rowClicked(1);
    ASSERT_EQ(current(), ScreenId::frmVenueDetails);
    currentAs<VenueDetailsScreen>()->cmdBook()->click();
    ASSERT_EQ(current(), ScreenId::frmConfirm);
    auto* c = currentAs<ConfirmScreen>();
    EXPECT_EQ(c->lblTitle()->text(), "Can't Add Gig");
    EXPECT_TRUE(c->cmdCancel()->isHidden());
    shot("confirm_cantaddgig");
    c->cmdConfirm()->click();
    EXPECT_EQ(current(), ScreenId::frmVenueBrowse);
    EXPECT_EQ(tour(n).gigCount, TourRecord::kMaxGigs);
    EXPECT_TRUE(v->cmdFinalise()->isEnabled());
    EXPECT_FALSE(sidebarEnabled());
    v->cmdFinalise()->click();
    EXPECT_EQ(c->lblTitle()->text(), "Finalise Tour");
    shot("confirm_finalise");
}

}  // namespace
}  // namespace vm::ui
