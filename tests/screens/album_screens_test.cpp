// A signed band's album from its band menu to the studio: committing it with
// a budget, marking and finalising the tracklist (the side bar off until the
// studio is booked), naming the album, booking the studio and watching the
// recording progress, driven offscreen.
#include <gtest/gtest.h>

#include <array>

#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include "production/business.h"
#include "production/screens/albumscreens.h"
#include "production/screens/businessscreens.h"
#include "production/songs.h"
#include "recordstore/filetable.h"
#include "shell_fixture.h"

namespace vm::ui {
namespace {

// Starts a game and adds one open studio, one suggested album title for style 1, and a signed band
// of four on the player's label. The band has twelve available songs, and the test then opens its
// details screen. Each record takes the next free number that nextRecord gives for its file.
class AlbumScreens : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startGame();
        BusinessRecord studio;
        studio.id = static_cast<Integer>(nextRecord(g(), kBusinessFile));
        studio.name = "Harbour Rooms";
        studio.businessType = kStudio;
        studio.quality = 50;
        studio.cityId = 1;
        // openFlag is set to -1, the same true value the wording tests use for isMale.
        studio.openFlag = -1;
        g().store.write(kBusinessFile, studio.id, studio);
        AlbumNameRecord t;
        t.id = static_cast<Integer>(nextRecord(g(), kNewAlbumFile));
        t.styleId = 1;
        t.title = "Harbour Lights";
        g().store.write(kNewAlbumFile, t.id, t);

        BandRecord b;
        b.id = bandId = static_cast<Integer>(nextRecord(g(), kBandFile));
        b.name = "Signal Harbour";
        b.labelId = g().player.labelId;
        b.styleId = 1;
        b.memberCount = 4;
        b.professionalism = 50;
        for (int k = 0; k < 12; ++k) {
            SongRecord s;
            s.id = nextRecord(g(), kSongFile);
            s.title = "Song " + std::to_string(k + 1);
            s.bandId = b.id;
            // Qualities run from 40 to 51, so songs[11] is the best song, the one the sorted
            // tracklist test expects first, and songs[0] is the worst.
            s.quality = static_cast<Byte>(40 + k);
            s.discId = kSongAvailable;
            g().store.write(kSongFile, s.id, s);
            songs.push_back(s.id);
        }
        // albumProgress is 12 here, one per written song; once the studio is booked it holds the
        // album's disc id instead.
        b.albumProgress = 12;
        g().store.write(kBandFile, b.id, b);
        // The buffer copy is the band the details screen and the band menu act on.
        g().buf.band = b;
        shell().changeTo(ScreenId::frmBandDetails);
    }
    // Reads the band back from the store, so the checks see what the screens saved rather than the
    // buffer.
    BandRecord band() {
        BandRecord b;
        g().store.read(kBandFile, bandId, b);
        return b;
    }
    // The band menu's item, as the player clicks it.
    ClickLabel* bandItem(const char* name) {
        // The menu's items exist only after cmdExtra opens it, so the button is clicked first.
        side()->cmdExtra()->click();
        return side()->menu(MenuId::BandSigned)->item(name);
    }
    void mark(AlbumProgressScreen* s, int rows) {
        // Each emitted click on rows 0 to rows-1 toggles that row's mark, as a player's click
        // would.
        for (int r = 0; r < rows; ++r) Q_EMIT s->flxSongs()->rowClicked(r);
    }
    Integer bandId = 0;
    std::vector<Long> songs;
};

// On Work On Album, No returns to the band with albumState left at 0. Yes reveals the budget
// choices with Average, option 2, checked. Confirm stores albumState 1 and materialBudget 2.
TEST_F(AlbumScreens, TheBandIsCommittedWithTheAverageBudgetOrLeftAlone) {
    bandItem("lblAlbum")->click();
    auto* w = screen<WorkOnAlbumScreen>(ScreenId::frmWorkOnAlbum);
    ASSERT_EQ(current(), ScreenId::frmWorkOnAlbum);
    EXPECT_TRUE(w->lblText()->text().endsWith("they have not been working full-time on material."));
    EXPECT_FALSE(w->cmdConfirm()->isVisible());
    EXPECT_FALSE(w->optBudget(0)->isVisible());
    w->cmdNo()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_EQ(band().albumState, 0);

    bandItem("lblAlbum")->click();
    // Reopening the screen hides the budget again until Yes is clicked a second time.
    EXPECT_FALSE(w->cmdConfirm()->isVisible()) << "the budget waits for Yes again";
    w->cmdYes()->click();
    EXPECT_TRUE(w->optBudget(2)->isChecked());
    EXPECT_EQ(w->optBudget(2)->text(), "Average");
    EXPECT_TRUE(w->lblSetBudget()->text().startsWith("The band may wish"));
    EXPECT_TRUE(w->cmdConfirm()->isVisible());
    w->cmdConfirm()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_EQ(band().albumState, 1);
    EXPECT_EQ(band().materialBudget, 2);
    EXPECT_FALSE(bandItem("lblAlbum")->isEnabled()) << "a band writing for an album is offered no second one";
    EXPECT_TRUE(bandItem("lblAlbumProgress")->isEnabled());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// The band's menu keeps every item where it stood, greyed while the band
// cannot use it: after Work On Album a click where Album Progress stood
// still opens Album Progress.
TEST_F(AlbumScreens, TheBandMenuKeepsEveryItemInItsPlace) {
    PopupMenu* m = side()->menu(MenuId::BandSigned);
    struct Seen {
        QRect where;
        bool shown, live;
    };
    // Opens the menu and processes pending events so that item geometry is laid out before each
    // item's rectangle, visibility and enabled state are recorded.
    const auto look = [&] {
        side()->cmdExtra()->click();
        QCoreApplication::processEvents();
        std::vector<Seen> out;
        for (int i = 0; i < m->count(); ++i)
            out.push_back({m->item(i)->geometry(), m->item(i)->isVisible(), m->item(i)->isEnabled()});
        return out;
    };
    // A left click at a point of the menu, as the mouse gives it to the item there.
    const auto clickAt = [&](QPoint p) {
        QWidget* w = m->childAt(p);
        if (!w) return;
        const QPointF local = w->mapFrom(m, p);
        QMouseEvent press(QEvent::MouseButtonPress, local, w->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, local, w->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QCoreApplication::sendEvent(w, &release);
    };
    const auto shot = [&](const char* name) {
        // Screenshots are saved only when VM_SCREENSHOTS names a folder.
        const QByteArray folder = qgetenv("VM_SCREENSHOTS");
        if (!folder.isEmpty()) win->grab().save(QDir(QString::fromUtf8(folder)).filePath(QString(name) + ".png"));
    };

    const std::vector<Seen> before = look();
    shot("bandmenu_before_album");
    // Every item shown where it stood at first, live or greyed as given.
    const auto expectItems = [&](const std::vector<Seen>& seen, std::array<bool, 6> live) {
        ASSERT_EQ(seen.size(), live.size());
        for (std::size_t i = 0; i < live.size(); ++i) {
            EXPECT_TRUE(seen[i].shown) << i;
            EXPECT_EQ(seen[i].where, before[i].where) << "item " << i << " moved";
            EXPECT_EQ(seen[i].live, live[i]) << i;
        }
    };
    // At first items 0 to 4 are live and item 5 is greyed; item 1 is Work On Album and item 2 is
    // Album Progress.
    expectItems(before, {true, true, true, true, true, false});
    clickAt(before[1].where.center());
    ASSERT_EQ(current(), ScreenId::frmWorkOnAlbum);
    auto* w = screen<WorkOnAlbumScreen>(ScreenId::frmWorkOnAlbum);
    w->cmdYes()->click();
    w->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmBandDetails);
    ASSERT_EQ(band().albumState, 1);

    const std::vector<Seen> after = look();
    shot("bandmenu_writing_album");
    // After committing, only item 1 turns grey; no item moves.
    expectItems(after, {true, false, true, true, true, false});
    EXPECT_FALSE(m->item(1)->toolTip().isEmpty()) << "the greyed item says why";

    // A click on the greyed item does nothing; where Album Progress stood, it opens.
    clickAt(before[1].where.center());
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    clickAt(before[2].where.center());
    EXPECT_EQ(current(), ScreenId::frmAlbumProgress);
    screen<AlbumProgressScreen>(ScreenId::frmAlbumProgress)->cmdCancel()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(AlbumScreens, MarkedSongsBecomeANamedAlbumBookedInAStudio) {
    bandItem("lblAlbumProgress")->click();
    auto* p = screen<AlbumProgressScreen>(ScreenId::frmAlbumProgress);
    ASSERT_EQ(current(), ScreenId::frmAlbumProgress);
    EXPECT_FALSE(side()->btnNews()->isEnabled()) << "the side bar is off";
    EXPECT_EQ(p->lblText()->text(), "Signal Harbour have written the following 12 songs to appear on a future album.");
    ASSERT_EQ(p->flxSongs()->rowCount(), 12);
    // With nine songs marked Finalise stays off, and the tenth mark enables it. The marked row's
    // first cell reads "Added".
    mark(p, 9);
    EXPECT_FALSE(p->cmdFinalise()->isEnabled());
    Q_EMIT p->flxSongs()->rowClicked(9);
    EXPECT_TRUE(p->cmdFinalise()->isEnabled());
    EXPECT_EQ(p->flxSongs()->cell(9, 0), "Added");

    // Leaving clears every mark; the side bar comes back.
    p->cmdCancel()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_TRUE(side()->btnNews()->isEnabled());
    bandItem("lblAlbumProgress")->click();
    // Cancelling cleared every mark, so the reopened screen starts at zero.
    EXPECT_EQ(p->marked(), 0);
    EXPECT_EQ(p->flxSongs()->cell(9, 0), "");

    // Best first, eleven marked: the tracklist follows the sorted rows.
    Q_EMIT p->flxSongs()->headerClicked(3);
    if (p->flxSongs()->cell(0, 3) != "51%") Q_EMIT p->flxSongs()->headerClicked(3);
    ASSERT_EQ(p->flxSongs()->cell(0, 3), "51%");
    // Marking the first eleven sorted rows takes qualities 51 down to 41 and leaves songs[0], at
    // 40, out; finalising sets it aside.
    mark(p, 11);
    p->cmdFinalise()->click();
    ASSERT_EQ(current(), ScreenId::frmFinaliseAlbum);
    EXPECT_FALSE(side()->btnNews()->isEnabled()) << "still off until the studio is booked";
    const Integer album = g().buf.disc.id;
    DiscRecord d;
    g().store.read(kDiscFile, album, d);
    EXPECT_EQ(d.trackCount, 11);
    EXPECT_EQ(d.songIds[0], songs[11]);
    SongRecord left;
    g().store.read(kSongFile, songs[0], left);
    EXPECT_EQ(left.discId, kSongSetAside);

    auto* f = screen<FinaliseAlbumScreen>(ScreenId::frmFinaliseAlbum);
    EXPECT_EQ(f->txtAlbumName()->text(), "Harbour Lights");
    EXPECT_TRUE(f->lblText()->text().endsWith("must be chosen. The band suggest Harbour Lights."));
    // The name is saved without its surrounding blanks, giving "Night Glass".
    f->txtAlbumName()->setText("  Night Glass ");
    f->cmdConfirm()->click();
    g().store.read(kDiscFile, album, d);
    EXPECT_EQ(d.title.str(), "Night Glass");
    ASSERT_EQ(current(), ScreenId::frmChooseStudio);
    EXPECT_EQ(shell().currentForm()->criteria, 0);

    auto* chooser = screen<ChooseStudioScreen>(ScreenId::frmChooseStudio);
    // The fixture's studio is the only business listed, so row 0 is Harbour Rooms.
    ASSERT_EQ(chooser->flxBusinesses()->rowCount(), 1);
    chooser->rowClicked(0);
    screen<BusinessDetailsScreen>(ScreenId::frmBusinessDetails)->cmdChoose()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_TRUE(side()->btnNews()->isEnabled()) << "the booking switches the side bar on";
    // Booking the studio moves the band to albumState 2 and stores the new disc's id in
    // albumProgress.
    EXPECT_EQ(band().albumState, 2);
    EXPECT_EQ(band().albumProgress, album);

    // Recording: the band's menu shows how far it has come.
    bandItem("lblAlbumProgress")->click();
    auto* r = screen<RecordingProgressScreen>(ScreenId::frmRecordingProgress);
    ASSERT_EQ(current(), ScreenId::frmRecordingProgress);
    EXPECT_EQ(r->lblTitle()->text(), "Album Progress");
    // The text counts the 11 tracks on the disc, with none recorded yet, and names the booked
    // studio.
    EXPECT_EQ(r->lblText()->text(),
              "Signal Harbour are currently in Harbour Rooms recording their forthcoming album. So far they have "
              "completed recording on 0 of a total of 11 tracks.");
    r->cmdOk()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

}  // namespace
}  // namespace vm::ui
