// The promotion campaign's screens over the shipped world, with outlets of
// their own: the promotion choices, the outlet list, an outlet's details and
// a booking through the date chooser and the confirmation, back to the list.
// With VM_SCREENSHOT_DIR set, each screen is saved there as a picture.
#include <QComboBox>
#include <QDir>

#include <algorithm>
#include <cstdlib>

#include "engine/schedule.h"
#include "game/screens/choosedate.h"
#include "game/screens/confirmscreen.h"
#include "live/media.h"
#include "live/screens/mediascreens.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "screens/shell_fixture.h"

namespace vm::ui {

namespace {

class MediaScreensTest : public ShippedWorldShellTest {
protected:
    MediaScreensTest() {
        openShell();
        BandRecord b;
        b.id = bandId = static_cast<Integer>(nextRecord(*g, kBandFile));
        b.name = "The Paper Lanterns";
        b.labelId = g->player.labelId;
        b.styleId = 1;
        b.memberCount = 0;
        b.ability = 80;
        b.charisma = 70;
        b.reputation = {60, 60, 60, 60, 60};
        b.retirementDate = notSetDate();
        g->store.write(kBandFile, b.id, b);
        DiscRecord d;
        d.id = static_cast<Integer>(nextRecord(*g, kDiscFile));
        d.title = "Salt Roads";
        d.picture = "none.jpg";
        d.bandId = b.id;
        d.labelId = b.labelId;
        for (Date& r : d.releaseDates) r = addDays(g->gameDate, -30);
        g->store.write(kDiscFile, d.id, d);
        g->buf.band = b;
        outlet("Morning Lantern", kRadioShow, kNational, 0, 3);
        outlet("The Harbour Weekly", kMagazine, kNational, 0, 0);
        outlet("Continental Sound", kTvShow, kInternational, 0, 0);
        midnight = outlet("Midnight Session", kRadioShow, kLocal, 61, 0);  // the band falls short of its interview
    }
    // An outlet in the first English country of the shipped world.
    Integer outlet(const char* name, Byte type, Byte scope, Byte interviewMinimum, Byte weekday) {
        MediaRecord m;
        m.id = static_cast<Integer>(nextRecord(*g, kMediaFile));
        m.name = name;
        m.mediaType = type;
        m.scope = scope;
        m.countryId = englandId();
        m.rating = 72;
        m.controversyMax = 100;
        m.frequency = 1;
        m.weekdays[weekday] = true;
        m.promotionBytes = {interviewMinimum ? interviewMinimum : Byte{20}, 40, 20, 45, 50, 0, 0, 0, 0, 20, 30, 30, 60};
        g->store.write(kMediaFile, m.id, m);
        return m.id;
    }
    // The names in the outlet list, in the order shown.
    static QStringList names(MediaBrowseScreen* list) {
        QStringList out;
        for (int r = 0; r < list->flxMedias()->rowCount(); ++r) out << QString::fromStdString(list->flxMedias()->cell(r, 0));
        return out;
    }
    Byte englandId() {
        CountryRecord c;
        for (std::int32_t r = 1; r < nextRecord(*g, kCountryFile); ++r) {
            g->store.read(kCountryFile, r, c);
            if (c.name.str().rfind("England", 0) == 0) return static_cast<Byte>(r);
        }
        return 1;
    }
    void shot(const char* name) {
        const char* dir = std::getenv("VM_SCREENSHOT_DIR");
        if (!dir) return;
        QCoreApplication::processEvents();
        QDir().mkpath(dir);
        w->grab().save(QString(dir) + "/" + name + ".png");
    }
    Integer bandId = 0;
    Integer midnight = 0;
};

TEST_F(MediaScreensTest, ACampaignBooksAnAppearanceAndReturnsToTheList) {
    shell().changeTo(ScreenId::frmPromotion);
    auto* p = currentAs<PromotionScreen>();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->optAim(0)->isEnabled());
    EXPECT_FALSE(p->optAim(1)->isEnabled());
    EXPECT_TRUE(p->optAim(2)->isChecked());
    p->chkPromotionType(0)->setChecked(true);
    p->chkPromotionType(1)->setChecked(true);
    p->chkPromotionType(2)->setChecked(true);
    p->chkPromotionArea(0)->setChecked(true);
    p->optAim(0)->setChecked(true);
    shot("1-promotion");
    p->cmdConfirm()->click();

    auto* list = currentAs<MediaBrowseScreen>();
    ASSERT_TRUE(list);
    const QStringList listed = names(list);
    for (const char* n : {"Morning Lantern", "The Harbour Weekly", "Continental Sound", "Midnight Session"})
        EXPECT_TRUE(listed.contains(n)) << n;
    EXPECT_EQ(list->flxMedias()->cell(0, 1), "Magazine") << "first by Type, ascending";
    EXPECT_FALSE(list->lblEmpty()->isVisible());
    shot("2-media-search");
    list->headerClicked(0);
    QStringList sorted = names(list);
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    EXPECT_EQ(names(list), sorted);

    const int row = static_cast<int>(names(list).indexOf("Morning Lantern"));
    list->rowClicked(row);
    auto* details = currentAs<MediaDetailsScreen>();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->lblName()->text(), "Morning Lantern");
    EXPECT_EQ(details->value("lblTypeR")->text(), "Radio Show");
    EXPECT_EQ(details->value("lblFrequencyR")->text(), "Every Thursday");
    EXPECT_EQ(details->cmbPromotions()->count(), 3);
    shot("3-media-details");
    details->cmdCancel()->click();
    EXPECT_EQ(current(), ScreenId::frmMediaBrowse);
    list->rowClicked(row);
    details->cmdBook()->click();

    auto* chooser = currentAs<ChooseDateScreen>();
    ASSERT_TRUE(chooser);
    int day = -1;
    for (int i = 0; i < 31 && day < 0; ++i)
        if (chooser->chooser().underlined[static_cast<std::size_t>(i)]) day = i;
    ASSERT_GE(day, 0);
    EXPECT_TRUE(chooser->lblDayOfMonth(day)->underlined());
    shot("4-choose-date");
    chooser->clickDay(day);
    auto* confirm = currentAs<ConfirmScreen>();
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(confirm->lblText()->text().startsWith(
        "You have selected The Paper Lanterns to be the subject of an interview on Morning Lantern on "));
    shot("5-confirm");
    confirm->cmdConfirm()->click();
    EXPECT_EQ(current(), ScreenId::frmMediaBrowse);
    const Date booked = addDays(chooser->chooser().shownMonth, day);
    readDaySchedule(*g, booked);
    const DaySchedule daylist = g->buf.daySchedule;
    int found = 0;
    for (int i = 0; i < dayEntryCount(daylist); ++i) {
        ScheduleEntry e;
        g->store.read(kScheduleFile, daylist.entryIds[static_cast<std::size_t>(i)], e);
        if (e.entryType != kMediaAppearance || e.bandId != bandId) continue;
        ++found;
        EXPECT_EQ(e.appearanceKind, kInterview);
        EXPECT_EQ(e.appearanceKind2, kPromoteAlbum);
    }
    EXPECT_EQ(found, 1);

    list->cmdFinalise()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MediaScreensTest, NothingToBookAndNothingListed) {
    shell().changeTo(ScreenId::frmPromotion);
    auto* p = currentAs<PromotionScreen>();
    ASSERT_TRUE(p);
    p->chkPromotionType(1)->setChecked(true);
    p->chkPromotionArea(4)->setChecked(true);
    p->cmdConfirm()->click();
    auto* list = currentAs<MediaBrowseScreen>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(names(list).contains("Continental Sound"));
    EXPECT_FALSE(names(list).contains("Morning Lantern")) << "an English outlet is not in Other Territories";
    g->store.read(kMediaFile, midnight, g->buf.media);
    shell().go(NextScreen::to(ScreenId::frmMediaDetails));
    auto* details = currentAs<MediaDetailsScreen>();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->cmbPromotions()->count(), 1) << "only the live performance is open";
    EXPECT_EQ(details->cmbPromotions()->itemText(0), "Live Performance");
    shell().changeTo(ScreenId::frmPromotion);
    p->chkPromotionType(1)->setChecked(false);
    p->cmdConfirm()->click();
    EXPECT_EQ(list->flxMedias()->rowCount(), 0);
    EXPECT_TRUE(list->lblEmpty()->isVisible());
}

}  // namespace

}  // namespace vm::ui
