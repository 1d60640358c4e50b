// The promotion campaign's screens over the shipped world, with outlets of
// their own: the promotion choices, the outlet list, an outlet's details and
// a booking through the date chooser and the confirmation, back to the list.
// With VM_SCREENSHOT_DIR set, each screen is saved there as a picture.
#include <QComboBox>
#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "game/driver.h"
#include "game/newgame.h"
#include "game/newlabel.h"
#include "game/screens/news.h"
#include "game/screens/newsfull.h"
#include "game/screens/choosedate.h"
#include "game/screens/confirmscreen.h"
#include "live/media.h"
#include "live/screens/mediascreens.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/news.h"
#include "recordstore/saveload.h"
#include "recordstore/text.h"
#include "talent/discdates.h"
#include "screens/shell_fixture.h"

namespace vm::ui {

namespace {

// Builds, over the shipped world, a band signed to the player's label together with a disc and
// four outlets in England. The band is left in g->buf.band so that the promotion screens act on
// it.
class MediaScreensTest : public ShippedWorldShellTest {
protected:
    MediaScreensTest() {
        openShell();
        BandRecord b;
        // The id goes both to the record and to the bandId field that the tests match schedule
        // entries against.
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
        // Every release date is 30 days back, so the disc is already out. The booking test later
        // expects the interview to promote an album.
        for (Date& r : d.releaseDates) r = addDays(g->gameDate, -30);
        g->store.write(kDiscFile, d.id, d);
        g->buf.band = b;
        // Weekday index 3 is expected to read "Every Thursday" on the outlet's details screen.
        outlet("Morning Lantern", kRadioShow, kNational, 0, 3);
        outlet("The Harbour Weekly", kMagazine, kNational, 0, 0);
        outlet("Continental Sound", kTvShow, kInternational, 0, 0);
        // This outlet's interview minimum is 61. The details test expects only Live Performance to
        // be offered for it.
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
        // The first byte is the interview minimum. A zero falls back to 20, so every outlet but
        // Midnight Session uses 20.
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
    // rfind at position 0 only matches a name that starts with "England". If no country matches,
    // record 1 is used.
    Byte englandId() {
        CountryRecord c;
        for (std::int32_t r = 1; r < nextRecord(*g, kCountryFile); ++r) {
            g->store.read(kCountryFile, r, c);
            if (c.name.str().rfind("England", 0) == 0) return static_cast<Byte>(r);
        }
        return 1;
    }
    // The directory is created if it is missing. Pending events run before the grab so that the
    // picture shows the finished screen.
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

// Aim 1 is greyed out and aim 2 starts checked. The test checks the first three types and the
// first area, then chooses aim 0.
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
    // Clicking the first header re-sorts the list by name. The expected order is a
    // case-insensitive sort of the same names.
    list->headerClicked(0);
    QStringList sorted = names(list);
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    EXPECT_EQ(names(list), sorted);

    // The row is looked up after the re-sort, because the sort changes where Morning Lantern sits.
    const int row = static_cast<int>(names(list).indexOf("Morning Lantern"));
    list->rowClicked(row);
    auto* details = currentAs<MediaDetailsScreen>();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->lblName()->text(), "Morning Lantern");
    EXPECT_EQ(details->value("lblTypeR")->text(), "Radio Show");
    EXPECT_EQ(details->value("lblFrequencyR")->text(), "Every Thursday");
    EXPECT_EQ(details->cmbPromotions()->count(), 3);
    shot("3-media-details");
    // Cancel goes back to the list. Clicking the row again reopens the same details object, so
    // details stays valid for Book.
    details->cmdCancel()->click();
    EXPECT_EQ(current(), ScreenId::frmMediaBrowse);
    list->rowClicked(row);
    details->cmdBook()->click();

    auto* chooser = currentAs<ChooseDateScreen>();
    ASSERT_TRUE(chooser);
    // Takes the first underlined day of the month shown, which is the first day offered for
    // booking.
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
    // The day index is an offset in days from the first day of the month shown.
    const Date booked = addDays(chooser->chooser().shownMonth, day);
    readDaySchedule(*g, booked);
    const DaySchedule daylist = g->buf.daySchedule;
    int found = 0;
    // Looks among that day's schedule entries for the band's media appearance. Exactly one must be
    // there, an interview promoting the album.
    for (int i = 0; i < dayEntryCount(daylist); ++i) {
        ScheduleEntry e;
        g->store.read(kScheduleFile, daylist.entryIds[static_cast<std::size_t>(i)], e);
        if (e.entryType != kMediaAppearance || e.bandId != bandId) continue;
        ++found;
        EXPECT_EQ(e.appearanceKind, kInterview);
        EXPECT_EQ(e.appearanceKind2, kPromoteAlbum);
    }
    EXPECT_EQ(found, 1);

    // Finalise ends the campaign on the band's details screen.
    list->cmdFinalise()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_TRUE(errors.empty());
}

// The chooser goes no further ahead than the last day the schedule plans:
// there the arrows on are greyed and say why, and so does a line under the
// calendar; an appearance on that month's last edition is booked.
TEST_F(MediaScreensTest, TheChooserStopsAtTheLastPlannedDayAndSaysWhy) {
    shell().changeTo(ScreenId::frmPromotion);
    auto* p = currentAs<PromotionScreen>();
    ASSERT_TRUE(p);
    for (int i = 0; i < 3; ++i) p->chkPromotionType(i)->setChecked(true);
    p->chkPromotionArea(0)->setChecked(true);
    p->cmdConfirm()->click();
    auto* list = currentAs<MediaBrowseScreen>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(names(list).contains("Morning Lantern"));
    list->rowClicked(static_cast<int>(names(list).indexOf("Morning Lantern")));
    auto* details = currentAs<MediaDetailsScreen>();
    ASSERT_TRUE(details);
    details->cmdBook()->click();
    auto* chooser = currentAs<ChooseDateScreen>();
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->cmdYearRight()->isEnabled());
    EXPECT_TRUE(chooser->lblLimit()->isHidden());

    // The cap of 40 clicks stops the loop even if the arrow never greys out.
    for (int click = 0; click < 40 && chooser->cmdYearRight()->isEnabled(); ++click) chooser->cmdYearRight()->click();
    const Date last = lastPlannedDay(*g);
    EXPECT_EQ(chooser->lblMonth()->text(), "December");
    EXPECT_EQ(chooser->lblYear()->text(), QString::number(yearOf(last)));
    EXPECT_FALSE(chooser->cmdYearRight()->isEnabled());
    EXPECT_FALSE(chooser->cmdMonthRight()->isEnabled());
    const QString why = QString::fromStdString("Nothing can be booked after " + formatDate(last, "d mmmm yyyy") +
                                               ", so the calendar goes no further ahead.");
    EXPECT_EQ(chooser->lblLimit()->text(), why);
    EXPECT_FALSE(chooser->lblLimit()->isHidden());
    EXPECT_EQ(chooser->cmdYearRight()->toolTip(), why);
    EXPECT_EQ(chooser->cmdMonthRight()->toolTip(), why);
    shot("6-choose-date-limit");

    int day = -1;
    // With no early exit, the last underlined day of the final month is taken.
    for (int i = 0; i < 31; ++i)
        if (chooser->chooser().underlined[static_cast<std::size_t>(i)]) day = i;
    ASSERT_GE(day, 0);
    const Date booked = addDays(chooser->chooser().shownMonth, day);
    chooser->clickDay(day);
    auto* confirm = currentAs<ConfirmScreen>();
    ASSERT_TRUE(confirm);
    confirm->cmdConfirm()->click();
    EXPECT_EQ(current(), ScreenId::frmMediaBrowse);
    readDaySchedule(*g, booked);
    // The new booking is the only entry on that far-off day.
    EXPECT_EQ(dayEntryCount(g->buf.daySchedule), 1);

    // Back a month: the arrows on are live again and the line goes.
    list->rowClicked(static_cast<int>(names(list).indexOf("Morning Lantern")));
    details->cmdBook()->click();
    for (int click = 0; click < 40 && chooser->cmdYearRight()->isEnabled(); ++click) chooser->cmdYearRight()->click();
    chooser->moveMonths(-1);
    EXPECT_TRUE(chooser->cmdMonthRight()->isEnabled());
    EXPECT_TRUE(chooser->cmdYearRight()->isEnabled());
    EXPECT_TRUE(chooser->lblLimit()->isHidden());
    EXPECT_TRUE(errors.empty());
}

// Only the second type and the fifth area are checked. The message below names that area Other
// Territories, where the international outlet is listed and the English radio show is not.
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
    // Opens Midnight Session directly through the media buffer. It is not reached from the list.
    g->store.read(kMediaFile, midnight, g->buf.media);
    shell().go(NextScreen::to(ScreenId::frmMediaDetails));
    auto* details = currentAs<MediaDetailsScreen>();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->cmbPromotions()->count(), 1) << "only the live performance is open";
    EXPECT_EQ(details->cmbPromotions()->itemText(0), "Live Performance");
    // With no type left checked, the list comes back empty and its empty-list label shows.
    shell().changeTo(ScreenId::frmPromotion);
    p->chkPromotionType(1)->setChecked(false);
    p->cmdConfirm()->click();
    EXPECT_EQ(list->flxMedias()->rowCount(), 0);
    EXPECT_TRUE(list->lblEmpty()->isVisible());
}


// A new game taking over a shipped label: a signed band's "Promotion" leads
// to the shipped outlets, an outlet's details, the chooser in its promotion
// mode, the confirmation and back to the list; the appearance runs on its
// day and its review reaches the news.
class MediaWalkTest : public ::testing::Test {
protected:
    // Starts a headless game in a temporary directory, then takes over the shipped label whose
    // signed, unretired band with a latest disc has the highest sum of its first three reputation
    // values. Ties keep the earliest band. startGameWithExistingLabel must return an empty
    // message. The game-time timer is stopped, so days only pass through advanceDay.
    MediaWalkTest() {
        g = makeHeadlessGame(VM_PROGRAM_DIR, dir.path());
        loadPreferences(*g);
        openNewGame(*g);
        const PlayerDetails player = HeadlessStart::defaultPlayer();
        acceptPlayerDetails(*g, player);
        // The shipped label whose signed act is the most popular and has an album.
        Integer bestLabel = 0, bestBand = 0;
        int bestFame = -1;
        for (std::int32_t n = 1; n < nextRecord(*g, kBandFile); ++n) {
            g->store.read(kBandFile, n, g->buf.band);
            const BandRecord& b = g->buf.band;
            if (b.labelId < 1 || b.retired || latestDisc(*g, 0) == 0) continue;
            g->store.read(kBandFile, n, g->buf.band);
            const int fame = b.reputation[0] + b.reputation[1] + b.reputation[2];
            if (fame > bestFame) {
                bestFame = fame;
                bestLabel = b.labelId;
                bestBand = static_cast<Integer>(n);
            }
        }
        EXPECT_EQ(startGameWithExistingLabel(*g, player, bestLabel), "");
        updateWageBill(*g);
        bandId = bestBand;
        w = std::make_unique<MainWindow>(*g);
        w->tmrGameTime()->stop();
        shell().errorSink = [this](const QString& t) { errors.push_back(t); };
        w->show();
        shell().loadShell();
        shell().changeTo(ScreenId::frmLabelDetails);
    }
    // Members are destroyed in reverse order of declaration. After this body runs, errors goes
    // first and then g, and the temporary directory dir goes last.
    ~MediaWalkTest() override {
        w.reset();
        g->store.closeAll();
    }
    Shell& shell() { return w->shell(); }
    // Gives ScreenId::None when no form is showing.
    ScreenId current() { return shell().currentForm() ? shell().currentForm()->id() : ScreenId::None; }
    template <class T> T* currentAs() { return qobject_cast<T*>(shell().currentForm()); }
    SideBar* side() { return shell().screenAs<SideBar>(ScreenId::frmSideBar); }
    void shot(const char* name) {
        const char* d = std::getenv("VM_SCREENSHOT_DIR");
        if (!d) return;
        QCoreApplication::processEvents();
        QDir().mkpath(d);
        w->grab().save(QString(d) + "/" + name + ".png");
    }

    TempDir dir;
    std::unique_ptr<Game> g;
    std::unique_ptr<MainWindow> w;
    std::vector<QString> errors;
    Integer bandId = 0;
};

// Reaches the promotion screen through the signed band's extra menu and checks every type and
// area.
TEST_F(MediaWalkTest, ASignedBandsPromotionOnTheShippedWorld) {
    ASSERT_GT(nextRecord(*g, kMediaFile), 1) << "the shipped world has media outlets";
    g->store.read(kBandFile, bandId, g->buf.band);
    const BandRecord before = g->buf.band;
    shell().go(NextScreen::to(ScreenId::frmBandDetails));
    ASSERT_EQ(current(), ScreenId::frmBandDetails);
    side()->cmdExtra()->click();
    side()->menu(MenuId::BandSigned)->item("lblPromote")->click();
    auto* p = currentAs<PromotionScreen>();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->optAim(0)->isEnabled());
    for (int i = 0; i < 3; ++i) p->chkPromotionType(i)->setChecked(true);
    for (int i = 0; i < 5; ++i) p->chkPromotionArea(i)->setChecked(true);
    p->optAim(0)->setChecked(true);
    shot("walk-1-promotion");
    p->cmdConfirm()->click();
    auto* list = currentAs<MediaBrowseScreen>();
    ASSERT_TRUE(list);
    ASSERT_GT(list->flxMedias()->rowCount(), 0);
    shot("walk-2-media-search");

    // The first outlet that offers the band something and reaches well
    // beyond its popularity there, so that the appearance shows.
    MediaDetailsScreen* details = nullptr;
    // Each outlet is opened in turn. The first one is kept if it offers something whose reach for
    // the first offered kind is at least 1.5 times the band's popularity there; every other outlet
    // is cancelled back to the list.
    for (int r = 0; r < list->flxMedias()->rowCount(); ++r) {
        list->rowClicked(r);
        details = currentAs<MediaDetailsScreen>();
        ASSERT_TRUE(details);
        if (details->cmbPromotions()->count() > 0 &&
            kindReach(g->buf.media, static_cast<Byte>(details->cmbPromotions()->itemData(0).toInt())) >=
                1.5 * popularityAtOutlet(*g))
            break;
        details->cmdCancel()->click();
        details = nullptr;
    }
    ASSERT_TRUE(details);
    const std::string outletName = details->lblName()->text().toStdString();
    shot("walk-3-media-details");
    details->cmdBook()->click();
    auto* chooser = currentAs<ChooseDateScreen>();
    ASSERT_TRUE(chooser);
    int day = -1;
    // Searches at most 13 months ahead for an underlined day whose calendar entry is "None",
    // moving one month on whenever the shown month has no such day.
    for (int months = 0; months < 13 && day < 0; ++months) {
        for (int i = 0; i < 31 && day < 0; ++i)
            if (chooser->chooser().underlined[static_cast<std::size_t>(i)] &&
                chooser->chooser().calendar.rows[static_cast<std::size_t>(i)].event == "None")
                day = i;
        if (day < 0) chooser->moveMonths(1);
    }
    ASSERT_GE(day, 0);
    shot("walk-4-choose-date");
    const Date booked = addDays(chooser->chooser().shownMonth, day);
    chooser->clickDay(day);
    auto* confirm = currentAs<ConfirmScreen>();
    ASSERT_TRUE(confirm);
    shot("walk-5-confirm");
    confirm->cmdConfirm()->click();
    EXPECT_EQ(current(), ScreenId::frmMediaBrowse);
    list->cmdFinalise()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);

    // The band is read back into the buffer before latestDisc, and the album found is the one
    // whose potential is compared.
    const Integer album = [&] {
        g->store.read(kBandFile, bandId, g->buf.band);
        return latestDisc(*g, 0);
    }();
    DiscRecord albumBefore;
    g->store.read(kDiscFile, album, albumBefore);
    const std::int32_t newsBefore = nextRecord(*g, kNewsFile);
    // A seed whose appearance scores clear of the neutral 65, so that the
    // effect on the album's potential does not round to nothing.
    g->rng.seed(1);
    while (g->gameDate <= booked) advanceDay(*g);
    std::int32_t reviewNo = 0;
    NewsItem n;
    // Only news posted since the booking is searched. The last headline naming the outlet is taken
    // as the review.
    for (std::int32_t r = newsBefore; r < nextRecord(*g, kNewsFile); ++r) {
        g->store.read(kNewsFile, r, n);
        if (shownText(n.headline).find(outletName) != std::string::npos) reviewNo = r;
    }
    ASSERT_GT(reviewNo, 0) << "the review of the appearance on " << outletName;
    g->store.read(kNewsFile, reviewNo, n);
    BandRecord after;
    g->store.read(kBandFile, bandId, after);
    DiscRecord albumAfter;
    g->store.read(kDiscFile, album, albumAfter);
    std::cout << "review: " << shownText(n.headline) << "\n" << shownText(n.text) << "\npopularity:";
    for (int t = 0; t < 5; ++t) std::cout << " " << int(before.reputation[t]) << "->" << int(after.reputation[t]);
    std::cout << "\npotential:";
    for (int t = 0; t < 5; ++t) std::cout << " " << int(albumBefore.potential[t]) << "->" << int(albumAfter.potential[t]);
    std::cout << "\n";
    // The whole potential array is compared, so a change in any one territory passes.
    EXPECT_NE(albumBefore.potential, albumAfter.potential) << "the album's potential moved";
    shell().go(NextScreen::to(ScreenId::frmNews));
    shot("walk-6-news");
    auto* inbox = currentAs<NewsInbox>();
    ASSERT_TRUE(inbox);
    int row = -1;
    // Finds the inbox row whose record is the review. It is then opened in the reader, and its
    // text must match the stored item.
    for (int r = 0; r < inbox->flxNews()->rowCount(); ++r)
        if (inbox->flxNews()->recordAt(r) == reviewNo) row = r;
    ASSERT_GE(row, 0);
    inbox->openRow(row);
    auto* reader = currentAs<NewsReader>();
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->lblText()->text().toStdString(), shownText(n.text));
    shot("walk-7-review");
    EXPECT_TRUE(errors.empty());
}

}  // namespace

}  // namespace vm::ui
