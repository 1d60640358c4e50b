// The band, artist and staff browsers, their details screens and the band
// filter, driven through the side bar of a game in progress; and the
// support-act chooser with the band details' tour-booking mode.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "game/driver.h"
#include "engine/schedule.h"
#include "ui/sidebar.h"
#include "industry/achievements.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/saveload.h"
#include "support/tempdir.h"
#include "talent/screens/banddetailsscreen.h"
#include "talent/screens/bandfilterscreen.h"
#include "talent/screens/browsescreens.h"
#include "talent/screens/persondetailsscreens.h"
#include "talent/bandfilterform.h"
#include "game/screens/mainwindow.h"
#include "shell_fixture.h"

using namespace vm;
using namespace vm::ui;

namespace {

// Fixture on the shipped world. It retires every shipped band, then adds three bands with distinct
// advances and three members. Screen tests therefore see only these bands, and the player's own
// label appears as a signed band's owner.
class TalentScreens : public ShippedWorldShellTest {
protected:
    Integer signedBand = 0, freeBand = 0, rivalBand = 0, member = 0, rival = 0, rivalMember = 0;

    TalentScreens() {
        // The filter is reset before any screen opens, so every band test starts from the form's
        // first-shown criteria.
        resetFilterCriteria(*g, g->bandFilter);
        // The world's own bands retire: the lists hold only this test's bands.
        for (std::int32_t n = 1; n < nextRecord(*g, kBandFile); ++n) {
            BandRecord b;
            g->store.read(kBandFile, n, b);
            b.retired = true;
            g->store.write(kBandFile, n, b);
        }
        // The rival is stored only as a label number: label 1 is used as the owner of Marrow
        // Fields.
        rival = 1;  // the first label of the shipped world
        // The advances 400000, 90000 and 2500000 sort descending as Marrow Fields, Zed Lanterns,
        // Amber Pilots. That order is the one the first test checks.
        signedBand = addBand("Zed Lanterns", g->player.labelId, 400000);
        freeBand = addBand("Amber Pilots", 0, 90000);
        rivalBand = addBand("Marrow Fields", rival, 2500000);
        member = addMember("Tamsin", "Oake", signedBand);
        addMember("Rafe", "Colley", signedBand);
        rivalMember = addMember("Nell", "Ashby", rivalBand);

        // The shell opens only after the records are written, so each screen reads them on first
        // load. News is a neutral starting screen from which the find menu is used.
        openShell();
        shell().changeTo(ScreenId::frmNews);
    }

    Integer addBand(const char* name, Integer label, std::int64_t advance) {
        BandRecord b;
        b.id = static_cast<Integer>(nextRecord(*g, kBandFile));
        b.name = name;
        b.styleId = 1;
        b.labelId = label;
        b.age = 4;
        // All three bands get the same five reputation values. The support-act test relies on this
        // equal popularity to decide which bands qualify.
        b.reputation = {20, 20, 20, 20, 20};
        b.contractAdvance = Currency::fromUnits(advance);
        b.royalty = 11;
        b.optionMonthsLeft = 100;
        b.picture = "act001.jpg";
        b.retirementDate = notSetDate();
        g->store.write(kBandFile, b.id, b);
        return b.id;
    }
    // Writes an artist, then reads the band back, appends the artist's id at memberCount and
    // writes the band again. This keeps the band's member list matching the artists that point to
    // it.
    Integer addMember(const char* fore, const char* sur, Integer bandNo) {
        ArtistRecord a;
        a.id = static_cast<Integer>(nextRecord(*g, kArtistFile));
        a.forename = fore;
        a.surname = sur;
        a.bandId = bandNo;
        a.age = 27;
        a.jobId = 1;
        a.birthCountryId = 1;
        a.styleId = 1;
        a.lookId = 1;
        // The artist-details test expects this energy of -8 to read as out of action for 1 week.
        a.energy = -8;
        a.birthDate = notSetDate();
        g->store.write(kArtistFile, a.id, a);
        BandRecord b;
        g->store.read(kBandFile, bandNo, b);
        b.memberIds[b.memberCount++] = a.id;
        g->store.write(kBandFile, bandNo, b);
        return a.id;
    }

    SideBar* sideBar() { return ui::sideBar(shell()); }
    // Reloads the find options before each pick, so the menu item indices are rebuilt each time.
    // The tests use 0 for bands, 1 for artists, 2 for staff and 9 for shortlisted bands.
    void findItem(int i) {
        sideBar()->loadFindOptions();
        sideBar()->menu(MenuId::Find)->item(i)->click();
    }
    static std::vector<std::string> column(Grid* grid, int c) {
        std::vector<std::string> out;
        for (int r = 0; r < grid->rowCount(); ++r) out.push_back(grid->cell(r, c));
        return out;
    }
    // Returns the first row whose cell in column c matches exactly, or -1 when none does.
    static int rowOf(Grid* grid, const std::string& name, int c = 0) {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->cell(r, c) == name) return r;
        return -1;
    }
};

TEST_F(TalentScreens, BandSearchSortsFiltersAndOpensABand) {
    findItem(0);
    auto* s = currentAs<BandBrowseScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Band Browse");
    EXPECT_EQ(s->lblTitle()->text(), "Band Search");
    EXPECT_TRUE(s->cmdConfirm()->isHidden());
    Grid* grid = s->flxBands();
    // The advance is shown in a formatted column, while column 3 keeps the raw amount hidden.
    // Sorting on header 2 orders by that raw value, giving 2500000, 400000, 90000 after the second
    // click.
    EXPECT_TRUE(grid->isColumnHidden(3)) << "the raw advance is hidden";
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Amber Pilots", "Marrow Fields", "Zed Lanterns"}));
    Q_EMIT grid->headerClicked(2);  // Advance, on the raw amount
    Q_EMIT grid->headerClicked(2);
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Marrow Fields", "Zed Lanterns", "Amber Pilots"}));

    // The filter: unsigned bands only, then OK lists them again.
    s->cmdFilter()->click();
    auto* f = currentAs<BandFilterScreen>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Band Filter");
    EXPECT_EQ(f->box("Advance", Bound::Max)->currentText(), QString::fromUtf8("\xC2\xA3" "50,000,000"));
    EXPECT_EQ(f->box("Age", Bound::Max)->count(), 6);
    // Unsigned only keeps bands with label 0, which leaves Amber Pilots alone in the list.
    f->chkUnsigned()->click();
    f->cmdOk()->click();
    ASSERT_EQ(current(), ScreenId::frmBandBrowse);
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Amber Pilots"}));

    // Cancel after changes leaves the list as it was; Reset with OK lists every band again.
    s->cmdFilter()->click();
    // Stepping the age maximum down shows 49 years. Cancel must throw that change away, so the
    // list keeps its single row.
    f->step("Age", Bound::Max, false)->click();
    EXPECT_EQ(f->box("Age", Bound::Max)->currentText(), "49 years");
    f->cmdCancel()->click();
    EXPECT_EQ(grid->rowCount(), 1);
    s->cmdFilter()->click();
    // Reset clears the unsigned box and restores the first-shown advance maximum. After OK, all
    // three bands are listed again.
    f->cmdReset()->click();
    EXPECT_FALSE(f->chkUnsigned()->isChecked());
    EXPECT_EQ(f->box("Advance", Bound::Max)->currentText(), QString::fromUtf8("\xC2\xA3" "50,000,000"))
        << "as when the form first opened";
    f->cmdOk()->click();
    EXPECT_EQ(grid->rowCount(), 3);

    const int row = rowOf(grid, "Zed Lanterns");
    Q_EMIT grid->rowClicked(row);
    auto* d = currentAs<BandDetailsScreen>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Band Details");
    EXPECT_EQ(d->lblBandName()->text(), "Zed Lanterns");
    EXPECT_TRUE(sideBar()->extraVisible());
    EXPECT_EQ(sideBar()->cmdExtra()->pictureName(), "bandoptions.jpg");
    EXPECT_FALSE(d->btnOk()->isHidden());
    EXPECT_TRUE(d->cmdBook()->isHidden());
    EXPECT_EQ(d->value("lblAgeR")->text(), "4 years");
    EXPECT_EQ(d->value("lblSignedR")->text(), "Quiet Harbour Records");
    EXPECT_EQ(d->value("lblMonthsRemainingR")->text(), "N/A");
    EXPECT_EQ(d->lstInterested()->item(0)->text(), "None");
    EXPECT_EQ(d->flxArtists()->rowCount(), 2);
    EXPECT_FALSE(d->picBandPic()->pixmap().isNull());
    // The month label starts on the game's current month, and the right arrow advances it by one.
    EXPECT_EQ(d->lblMonth()->text(), "August");
    d->findChild<PictureButton*>("cmdMonthRight")->click();
    EXPECT_EQ(d->lblMonth()->text(), "September");

    // A member's details, and back to the band.
    Q_EMIT d->flxArtists()->rowClicked(rowOf(d->flxArtists(), "Tamsin Oake"));
    auto* a = currentAs<ArtistDetailsScreen>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->lblArtistName()->text(), "Tamsin Oake");
    EXPECT_EQ(a->value("lblEnergyR")->text(), "Out of action for 1 week(s)");
    EXPECT_EQ(a->value("lblBandR")->text(), "Zed Lanterns");
    EXPECT_EQ(sideBar()->cmdExtra()->pictureName(), "artistoptions.jpg");
    a->btnOk()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_EQ(d->lblBandName()->text(), "Zed Lanterns");

    d->btnOk()->click();
    EXPECT_EQ(current(), ScreenId::frmBandBrowse);
    EXPECT_FALSE(sideBar()->extraVisible());
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
}

TEST_F(TalentScreens, ShortlistFromTheFindMenuAndTheBandsMenu) {
    // Nothing has been shortlisted yet, so the shortlist view starts empty.
    findItem(9);
    auto* s = currentAs<BandBrowseScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->lblTitle()->text(), "Shortlisted Bands");
    EXPECT_EQ(s->flxBands()->rowCount(), 0);

    // Shortlisting from the band's own menu refills its interested labels.
    findItem(0);
    Q_EMIT s->flxBands()->rowClicked(rowOf(s->flxBands(), "Amber Pilots"));
    auto* d = currentAs<BandDetailsScreen>();
    ASSERT_NE(d, nullptr);
    sideBar()->cmdExtra()->click();
    // Shortlisting from the unsigned band's menu must refresh the open details screen at once,
    // putting the player's label first in its interested list.
    sideBar()->menu(MenuId::BandUnsigned)->item("lblShortlist")->click();
    EXPECT_EQ(d->lstInterested()->item(0)->text(), "Quiet Harbour Records");
    findItem(9);
    EXPECT_EQ(column(s->flxBands(), 0), (std::vector<std::string>{"Amber Pilots"}));
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
}

TEST_F(TalentScreens, ArtistAndStaffSearches) {
    findItem(1);
    auto* a = currentAs<ArtistBrowseScreen>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->windowTitle(), "Artist Browse");
    EXPECT_EQ(a->lbTitle()->text(), "Artist Search");
    const int row = rowOf(a->flxArtists(), "Rafe Colley");
    ASSERT_GE(row, 0);
    Q_EMIT a->flxArtists()->rowClicked(row);
    auto* ad = currentAs<ArtistDetailsScreen>();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->lstFeelings()->item(0)->text(), "Happy with conditions.");
    ad->btnOk()->click();
    EXPECT_EQ(current(), ScreenId::frmArtistBrowse);

    findItem(2);
    auto* st = currentAs<StaffBrowseScreen>();
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->windowTitle(), "Staff Browse");
    EXPECT_EQ(st->lbTitle()->text(), "Staff Search");
    Grid* grid = st->flxStaff();
    ASSERT_GT(grid->rowCount(), 1);
    // Ages are compared as numbers through stoi, so an age of 9 sorts before 10 instead of after
    // it.
    auto ages = column(grid, 1);
    EXPECT_TRUE(std::is_sorted(ages.begin(), ages.end(), [](const std::string& x, const std::string& y) {
        return std::stoi(x) < std::stoi(y);
    })) << "sorted by age";
    Q_EMIT grid->rowClicked(0);
    auto* sd = currentAs<StaffDetailsScreen>();
    ASSERT_NE(sd, nullptr);
    EXPECT_EQ(sd->windowTitle(), "Staff Details");
    EXPECT_EQ(sd->value("lblWageR")->text().endsWith(" per week"), true);
    EXPECT_TRUE(sideBar()->extraVisible());
    EXPECT_EQ(sideBar()->cmdExtra()->pictureName(), "staffoptions.jpg");
    sd->btnOk()->click();
    EXPECT_EQ(current(), ScreenId::frmStaffBrowse);
    EXPECT_FALSE(sideBar()->extraVisible());
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
}

TEST_F(TalentScreens, LabelDetailsOpensItsBandsAndItsBoss) {
    // The new label's boss is the player's own staff record; its band count
    // takes in the test's band.
    LabelRecord label;
    // The new label's boss must be the player's staff record. bandCount is set to 1 so the label's
    // band grid shows exactly one row, the signed band.
    g->store.read(kLabelFile, g->player.labelId, label);
    ASSERT_EQ(label.bossStaffId, g->player.staffId);
    label.bandCount = 1;
    g->store.write(kLabelFile, label.id, label);

    sideBar()->btnLabelOptions()->click();
    ASSERT_EQ(current(), ScreenId::frmLabelDetails);
    auto* bands = shell().currentForm()->findChild<Grid*>("flxBands");
    ASSERT_EQ(bands->rowCount(), 1);
    Q_EMIT bands->rowClicked(0);
    auto* d = currentAs<BandDetailsScreen>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->lblBandName()->text(), "Zed Lanterns");
    d->btnOk()->click();
    EXPECT_EQ(current(), ScreenId::frmLabelDetails);

    // Clicking the boss opens the player's own staff record, which offers no options menu.
    shell().currentForm()->findChild<ClickLabel*>("lblBossR")->click();
    auto* sd = currentAs<StaffDetailsScreen>();
    ASSERT_NE(sd, nullptr);
    EXPECT_EQ(sd->value("lblJobR")->text(), "Head of Label");
    EXPECT_FALSE(sideBar()->extraVisible()) << "the player's own record has no options";
    sd->btnOk()->click();
    EXPECT_EQ(current(), ScreenId::frmLabelDetails);
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
}

TEST_F(TalentScreens, DetailsShowAchievementsAndTheirOptionsOpenTheContractScreens) {
    // addAchievement is called with the signed band loaded into the buffer. Its artist then shows
    // the same achievement prefixed with the band name.
    g->store.read(kBandFile, signedBand, g->buf.band);
    addAchievement(*g, kAchievementBand, "Sold out the Harbour Hall");
    findItem(0);
    auto* s = currentAs<BandBrowseScreen>();
    ASSERT_NE(s, nullptr);
    Q_EMIT s->flxBands()->rowClicked(rowOf(s->flxBands(), "Zed Lanterns"));
    auto* d = currentAs<BandDetailsScreen>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->flxAchievements()->rowCount(), 1);
    EXPECT_EQ(d->flxAchievements()->cell(0, 1), "Sold out the Harbour Hall");
    Q_EMIT d->flxArtists()->rowClicked(rowOf(d->flxArtists(), "Rafe Colley"));
    auto* a = currentAs<ArtistDetailsScreen>();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->flxAchievements()->rowCount(), 1);
    EXPECT_EQ(a->flxAchievements()->cell(0, 1), "(Zed Lanterns) Sold out the Harbour Hall");

    // An unsigned band's and a free staff member's menus lead to the offers.
    findItem(0);
    Q_EMIT s->flxBands()->rowClicked(rowOf(s->flxBands(), "Amber Pilots"));
    ASSERT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_EQ(d->flxAchievements()->rowCount(), 0);
    sideBar()->cmdExtra()->click();
    // The first item of the unsigned band's menu opens the band contract; the first item of the
    // free staff menu opens the staff contract.
    sideBar()->menu(MenuId::BandUnsigned)->item(0)->click();
    EXPECT_EQ(current(), ScreenId::frmBandContract);

    findItem(2);
    auto* st = currentAs<StaffBrowseScreen>();
    ASSERT_NE(st, nullptr);
    Q_EMIT st->flxStaff()->rowClicked(0);
    ASSERT_EQ(current(), ScreenId::frmStaffDetails);
    ASSERT_EQ(g->buf.staff.labelId, 0) << "the youngest staff member of the new world is free";
    sideBar()->cmdExtra()->click();
    sideBar()->menu(MenuId::StaffUnsigned)->item(0)->click();
    EXPECT_EQ(current(), ScreenId::frmStaffContract);
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
}

TEST_F(TalentScreens, TheBestGigsPlaceReadsWithOneBlankAfterEachComma) {
    GigRecord gig;
    gig.id = static_cast<Long>(nextRecord(*g, kGigFile));
    gig.venueId = 1;
    gig.attendance = 7000;
    g->store.write(kGigFile, gig.id, gig);
    // The gig is made the band's best by its id, with a gig count of 1. The venue is read only to
    // build the expected text.
    g->store.read(kBandFile, signedBand, g->buf.band);
    g->buf.band.gigCount = 1;
    g->buf.band.bestGigId = gig.id;
    g->store.write(kBandFile, signedBand, g->buf.band);
    VenueRecord venue;
    g->store.read(kVenueFile, 1, venue);
    shell().changeTo(ScreenId::frmBandDetails);
    auto* d = currentAs<BandDetailsScreen>();
    ASSERT_NE(d, nullptr);
    // Both tab widgets are switched to their Biography or Stats pages. processEvents then lays the
    // labels out, so their geometry can be measured.
    for (QTabWidget* t : {d->tabBand(), d->tabBiography()})
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == "Biography" || t->tabText(i) == "Stats") t->setCurrentIndex(i);
    QCoreApplication::processEvents();
    auto* where = d->findChild<QLabel*>("lblHighestGigVenue");
    auto* city = d->findChild<QLabel*>("lblHighestGigCity");
    ASSERT_TRUE(where && city && where->isVisible());
    EXPECT_EQ(where->text().toStdString(), venue.name.str() + ",");
    // QRect::right() is left + width - 1, hence the extra 1. The gap between the venue and city
    // labels must equal the width of one space.
    const int gap = city->geometry().left() - where->geometry().right() - 1;
    EXPECT_EQ(gap, where->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
}

TEST_F(TalentScreens, SupportActChooserBooksAndUnbooksABand) {
    // A tour of the player's band with two gigs, being planned.
    TourRecord t;
    t.id = static_cast<Integer>(nextRecord(*g, kTourFile));
    t.headlineBandId = signedBand;
    t.region = "E";
    // Each of the two gigs is written to the store, added to the tour's gig list and given a
    // schedule entry of type 8 on its date.
    for (int day : {10, 12}) {
        GigRecord gig;
        gig.id = nextRecord(*g, kGigFile);
        gig.bandIds[0] = signedBand;
        gig.tourId = t.id;
        gig.date = dateSerial(2004, 9, day);
        g->store.write(kGigFile, static_cast<std::int32_t>(gig.id), gig);
        t.gigIds[t.gigCount++] = gig.id;
        ScheduleEntry e;
        e.entryType = 8;
        e.date = gig.date;
        e.bandId = signedBand;
        e.refId = gig.id;
        addScheduleEntry(*g, e);
    }
    g->store.write(kTourFile, t.id, t);
    g->buf.tour = t;
    g->store.read(kBandFile, signedBand, g->buf.band);
    auto* s = qobject_cast<BandBrowseScreen*>(shell().screen(ScreenId::frmBandBrowse));
    // The browser is primed before it opens. The lambda sets criteria 2 and the tour and headline
    // band as its subject, so it opens as the support-act chooser.
    s->supportChoice = 2;
    // Opened, as the provisions open it, for this tour.
    shell().changeTo(ScreenId::frmBandBrowse, false, [&](Screen* sc) {
        sc->criteria = 2;
        sc->subject.tourId = t.id;
        sc->subject.bandId = signedBand;
    });
    ASSERT_EQ(current(), ScreenId::frmBandBrowse);
    EXPECT_EQ(s->lblTitle()->text(), "Choose Support Acts");
    EXPECT_FALSE(s->cmdConfirm()->isHidden());
    EXPECT_TRUE(s->cmdFilter()->isHidden());
    Grid* grid = s->flxBands();
    // Same popularity: the unsigned band passes; the rival's counts twice and does not.
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"Amber Pilots"}));
    EXPECT_EQ(grid->cell(0, 0), "");

    Q_EMIT grid->rowClicked(0);
    auto* d = currentAs<BandDetailsScreen>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->btnOk()->isHidden());
    EXPECT_FALSE(d->cmdBook()->isHidden());
    EXPECT_EQ(d->cmdBook()->pictureName(), "book.jpg");
    // Booking from the details screen returns to the chooser and raises the tour's act count to 1.
    // Unbooking lowers it to 0 and leaves slot 1 of the tour's second gig empty.
    d->cmdBook()->click();
    ASSERT_EQ(current(), ScreenId::frmBandBrowse);
    EXPECT_EQ(grid->cell(0, 0), "Added");
    EXPECT_EQ(g->buf.tour.actCount, 1);

    Q_EMIT grid->rowClicked(0);
    EXPECT_EQ(d->cmdBook()->pictureName(), "unbook.jpg");
    d->cmdBook()->click();
    EXPECT_EQ(grid->cell(0, 0), "");
    EXPECT_EQ(g->buf.tour.actCount, 0);
    GigRecord gig;
    g->store.read(kGigFile, static_cast<std::int32_t>(t.gigIds[1]), gig);
    EXPECT_EQ(gig.bandIds[1], 0);

    Q_EMIT grid->rowClicked(0);
    // Back from the details screen restores the headline band in the buffer. Cancel on the chooser
    // returns to the provisions screen.
    d->cmdBack()->click();
    EXPECT_EQ(current(), ScreenId::frmBandBrowse);
    EXPECT_EQ(g->buf.band.id, signedBand);
    s->cmdCancel()->click();
    EXPECT_EQ(current(), ScreenId::frmChooseProvisions);
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
}

}  // namespace

namespace {

// After a load the form opens on the criteria in force, OK on what it shows
// keeps them, Reset gives what a new game's form first shows, and a name the
// records cannot hold is refused.
TEST_F(TalentScreens, TheFilterFormShowsTheCriteriaInForceAfterALoad) {
    findItem(0);
    auto* s = currentAs<BandBrowseScreen>();
    ASSERT_NE(s, nullptr);
    s->cmdFilter()->click();
    auto* f = currentAs<BandFilterScreen>();
    ASSERT_NE(f, nullptr);
    const QString firstAdvance = f->box("Advance", Bound::Max)->currentText();
    f->chkUnsigned()->click();
    f->optStyle(1)->click();
    f->cmbStyle()->setCurrentIndex(0);
    // setCurrentIndex does not emit activated in Qt, so the signal is sent by hand for the form to
    // take up style index 0.
    Q_EMIT f->cmbStyle()->activated(0);
    f->cmdOk()->click();
    const BandFilterRecord applied = g->bandFilter;
    ASSERT_EQ(applied.labelId, 0);
    ASSERT_EQ(applied.styleId, 1);

    // The filter in force is saved and loaded again. Reopening the form must show exactly those
    // criteria: unsigned checked, style option 1 with index 0, and the first name option.
    saveCurrentGame(*g, 1, "Filtered");
    loadSavedGame(*g, 1);
    s->cmdFilter()->click();
    EXPECT_TRUE(f->chkUnsigned()->isChecked());
    EXPECT_TRUE(f->optStyle(1)->isChecked());
    EXPECT_TRUE(f->cmbStyle()->isEnabled());
    EXPECT_EQ(f->cmbStyle()->currentIndex(), 0);
    EXPECT_TRUE(f->optName(0)->isChecked());
    EXPECT_FALSE(f->box("Royalty", Bound::Min)->isEditable()) << "values come only from their lists";
    if (!qEnvironmentVariableIsEmpty("VM_SHOTS"))
        f->grab().save(qEnvironmentVariable("VM_SHOTS") + "/bandfilter_after_load.png");
    // OK on an unchanged form must leave the applied label and style criteria as they were.
    f->cmdOk()->click();
    EXPECT_EQ(g->bandFilter.labelId, applied.labelId);
    EXPECT_EQ(g->bandFilter.styleId, applied.styleId);

    s->cmdFilter()->click();
    f->cmdReset()->click();
    EXPECT_FALSE(f->chkUnsigned()->isChecked());
    EXPECT_TRUE(f->optStyle(0)->isChecked());
    EXPECT_EQ(f->box("Advance", Bound::Max)->currentText(), firstAdvance);

    f->optName(1)->click();
    // This name is refused on OK. The form stays open, exactly one error says it cannot be stored,
    // and the filter's name is left unchanged.
    f->txtName()->setText(QString::fromUtf8("\xC5\x81ucja"));
    f->cmdOk()->click();
    EXPECT_EQ(current(), ScreenId::frmBandFilter) << "the name is refused";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("cannot be stored")) << errors[0].toStdString();
    EXPECT_EQ(g->bandFilter.name, "");
}

}  // namespace

namespace {

// Artist Options shows only where it opens a menu: on a member of the
// player's band, not on another label's artist.
TEST_F(TalentScreens, ArtistOptionsShowOnlyForThePlayersArtists) {
    // The player's band member must show the options button and the rival label's member must not.
    // The artist id is printed when an expectation fails.
    for (auto [artistId, shown] : {std::pair<Integer, bool>{member, true}, {rivalMember, false}}) {
        g->store.read(kArtistFile, artistId, g->buf.artist);
        shell().changeTo(ScreenId::frmArtistDetails);
        EXPECT_EQ(sideBar()->extraVisible(), shown) << artistId;
    }
}

}  // namespace
