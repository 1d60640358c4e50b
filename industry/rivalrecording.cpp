/*
 * Drives rival labels' recording: bands of labels the player does not run gather material, plan an
 * album once their progress is enough, book a studio, and plan singles from albums.
 * computerRecordAlbum starts material for bands in album state 0 by setting a budget and state 1.
 * computerCheckAlbumProgress hands bands whose progress reaches a quality-based need to
 * computerPlanAlbum, which builds the disc from the band's free songs and calls
 * computerBookStudio. Singles come through the dispatcher's rival release planning event to
 * computerPlanSingle. The band, disc, song, label, artist and business buffers carry the work
 * between these calls.
 */
#include "industry/rivalrecording.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "production/albums.h"
#include "production/business.h"
#include "production/newgamediscs.h"
#include "production/recording.h"
#include "production/releaseday.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "recordstore/wording.h"
#include "talent/discdates.h"
#include "talent/popularity.h"
#include "talent/shortlist.h"

namespace vm {

namespace {

// A band starts new material only when its latest disc is more than this many days old.
constexpr int kDaysBetweenAlbums = 230;
constexpr int kMostCandidates = 50;
// The number of studio draws made before any studio drawn is accepted, whatever its quality or
// whether it is open.
constexpr std::int64_t kDrawsBeforeAnyStudio = 100;
constexpr Byte kSingleTracks = 3;

// A band of a label the player does not run.
bool rivalLabel(const Game& g, Integer label) { return label != 0 && label != g.player.labelId; }

bool worldHasStudio(Game& g) {
    // Reads only the type field of each business record, so the search stops at the first studio
    // without loading whole records.
    static const long kTypeAt = fieldOffset<BusinessRecord>("businessType");
    const RecordFile& f = g.store.file(kBusinessFile);
    for (std::int32_t n = 1; n < f.nextRecord(); ++n)
        if (f.readField<Byte>(n, kTypeAt) == kStudio) return true;
    return false;
}

// The band buffer's first member in the artist buffer (for the song-title
// pool, which goes by the style of the artist's band).
void readFirstMember(Game& g) {
    // An unreadable member leaves a blank artist tied to this band, so the title pool still
    // follows the band.
    if (!g.store.tryRead(kArtistFile, g.buf.band.memberIds[0], g.buf.artist)) {
        g.buf.artist = ArtistRecord{};
        g.buf.artist.bandId = g.buf.band.id;
    }
}

// "<studio> in <city>, <country>" for the business buffer's studio.
std::string studioPlace(Game& g) {
    std::string place = g.buf.business.name.str();
    // City and country are added only when their records read.
    if (g.store.tryRead(kCityFile, g.buf.business.cityId, g.buf.city)) {
        place += " in " + g.buf.city.name.str();
        if (g.store.tryRead(kCountryFile, g.buf.city.countryId, g.buf.country)) place += ", " + g.buf.country.name.str();
    }
    return place;
}

void announceRecording(Game& g) {
    const DiscRecord& d = g.buf.disc;
    const std::string name = g.buf.band.name.str(), title = d.title.str(), place = studioPlace(g);
    const std::string headline =
        name + " announce" + actWord(g, kActVerbEnding, false) + " new " + discKindWord(d.discType) + ".";
    std::string body;
    if (d.discType == 0)
        body = name + " today announced that " + actWord(g, kActHeSheThey, false) + " " +
               actWord(g, kActHasHave, false) + " finalised the tracklist for " + actWord(g, kActHisHerTheir, false) +
               " forthcoming album entitled " + title + " and will be beginning the recording stage at " + place +
               " in two weeks.";
    else
        body = name + " " + actWord(g, kActIsAre, false) + " reportedly checking into " + place +
               " in two weeks' time to finalise recording for " + actWord(g, kActHisHerTheir, false) +
               " forthcoming single " + title + ".";
    addNews(g, g.gameDate, headline, body, kNewsNotice, 0, 0, false, "");
}

// The rating of the song buffer's song.
Integer rating(const Game& g) { return songQuality(g); }

}  // namespace

bool playerHears(Game& g) {
    // A band rated above 90 for fame is always heard of; otherwise only a band on the player's
    // label's shortlist is, and the label buffer is restored afterwards.
    if (bandFameRating(g) > 90) return true;
    const LabelRecord kept = g.buf.label;
    const bool followed = g.store.tryRead(kLabelFile, g.player.labelId, g.buf.label) && isOnShortlist(g);
    g.buf.label = kept;
    return followed;
}

Integer rivalBandQuality(Game& g) {
    // The higher of the band's popularity in its strongest market and its members' average.
    const Integer market = bandMarketPopularity(g, strongestMarket(g));
    const Integer members = averageMemberHiddenStat2(g);
    return std::max(market, members);
}

void computerRecordAlbum(Game& g) {
    static const long kStateAt = fieldOffset<BandRecord>("albumState");
    static const long kLabelAt = fieldOffset<BandRecord>("labelId");
    const RecordFile& bands = g.store.file(kBandFile);
    const std::int32_t n = bands.nextRecord();
    for (std::int32_t r = 1; r < n; ++r) {
        // Fields are read before the record, so only rival bands not yet working on material are
        // loaded.
        if (bands.readField<Byte>(r, kStateAt) != 0 || !rivalLabel(g, bands.readField<Integer>(r, kLabelAt))) continue;
        g.store.read(kBandFile, r, g.buf.band);
        computerStartMaterial(g);
    }
}

void computerStartMaterial(Game& g) {
    const Date last = latestDiscDate(g, 100, 0);
    // A band without a dated disc starts at once.
    if (isDateSet(last) && daysBetween(dateOnly(last), dateOnly(g.gameDate)) <= kDaysBetweenAlbums) return;
    const Integer q = rivalBandQuality(g);
    BandRecord& b = g.buf.band;
    // Higher quality gives a smaller budget: a quality of 55 gives 2, and above 100 the budget is
    // left as it was.
    if (q <= 29) b.materialBudget = 4;
    else if (q <= 49) b.materialBudget = 3;
    else if (q <= 59) b.materialBudget = 2;
    else if (q <= 79) b.materialBudget = 1;
    else if (q <= 100) b.materialBudget = 0;
    // State 1 keeps the band out of computerRecordAlbum's walk from now on.
    b.albumState = 1;
    g.store.write(kBandFile, b.id, b);
}

void computerCheckAlbumProgress(Game& g) {
    static const long kStateAt = fieldOffset<BandRecord>("albumState");
    static const long kLabelAt = fieldOffset<BandRecord>("labelId");
    static const long kProgressAt = fieldOffset<BandRecord>("albumProgress");
    const RecordFile& bands = g.store.file(kBandFile);
    const std::int32_t n = bands.nextRecord();
    for (std::int32_t r = 1; r < n; ++r) {
        // Only rival bands in state 0 or 1 with a progress of at least 10 are loaded.
        if (bands.readField<Byte>(r, kStateAt) > 1 || !rivalLabel(g, bands.readField<Integer>(r, kLabelAt)) ||
            bands.readField<Long>(r, kProgressAt) < 10)
            continue;
        g.store.read(kBandFile, r, g.buf.band);
        // Example: a quality of 60 needs 15; the need never falls below 10 or rises above 20.
        Integer need = toInteger(rivalBandQuality(g) / 4.0);
        clampInteger(need, 10, 20);
        if (g.buf.band.albumProgress >= need) computerPlanAlbum(g);
    }
}

void computerPlanAlbum(Game& g) {
    // Without any studio no album is planned and the band's record is left untouched.
    if (!worldHasStudio(g)) return;
    static const long kDiscAt = fieldOffset<SongRecord>("discId");
    const Integer bandId = g.buf.band.id;

    struct Candidate {
        std::int32_t song;
        Integer rating;
    };
    std::vector<Candidate> candidates;
    const RecordFile& songs = g.store.file(kSongFile);
    const std::vector<std::int32_t> own = g.byBand.songs.records(g.store, bandId);
    for (std::size_t k = 0; k < own.size() && static_cast<int>(candidates.size()) < kMostCandidates; ++k) {
        const std::int32_t n = own[k];
        // Only songs not yet on a disc count, and at most 50 are rated.
        if (songs.readField<Integer>(n, kDiscAt) != kSongAvailable) continue;
        g.store.read(kSongFile, n, g.buf.song);
        candidates.push_back({n, rating(g)});
    }
    if (candidates.empty()) return;

    // Best first, equal ratings in song order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.rating > b.rating; });
    // The album takes the songs rated above four fifths of the best, 10 to 20 of them, and never
    // more than were rated. Example: a best rating of 80 sets 64; seven songs above it still give
    // 10 tracks when at least 10 were rated.
    const Integer threshold = toInteger(candidates.front().rating * 100.0 / 125.0);
    Integer k = static_cast<Integer>(std::count_if(candidates.begin(), candidates.end(),
                                                   [&](const Candidate& c) { return c.rating > threshold; }));
    clampInteger(k, 10, 20);
    k = std::min<Integer>(k, static_cast<Integer>(candidates.size()));
    candidates.resize(static_cast<std::size_t>(k));
    // The tracks then run in song record order, not by rating.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.song < b.song; });

    DiscRecord& album = g.buf.disc;
    album = DiscRecord{};
    album.id = static_cast<Integer>(nextRecord(g, kDiscFile));
    album.picture = "none.jpg";
    album.discType = 0;
    album.bandId = bandId;
    album.labelId = g.buf.band.labelId;
    for (Date& d : album.releaseDates) d = notSetDate();
    album.trackCount = static_cast<Byte>(k);
    for (std::size_t i = 0; i < candidates.size(); ++i) album.songIds[i] = candidates[i].song;

    readFirstMember(g);
    for (const Candidate& c : candidates) {
        g.store.read(kSongFile, c.song, g.buf.song);
        g.buf.song.discId = album.id;
        // An untitled song gets a title from the pool; the song buffer is kept around
        // pickSongTitle and the title is set on the kept copy.
        if (g.buf.song.title.str() == "Untitled") {
            const SongRecord song = g.buf.song;
            const std::string title = pickSongTitle(g);
            g.buf.song = song;
            g.buf.song.title = title;
        }
        g.store.write(kSongFile, c.song, g.buf.song);
    }
    // The band buffer is reloaded from file before the disc's quality is worked out.
    g.store.read(kBandFile, bandId, g.buf.band);

    calculateDiscQuality(g);
    g.store.write(kDiscFile, album.id, album);
    album.title = generateAlbumName(g);
    g.store.write(kDiscFile, album.id, album);
    markBandSongsUsed(g);
    computerBookStudio(g);
}

bool computerBookStudio(Game& g) {
    if (!worldHasStudio(g)) return false;
    const double q = rivalBandQuality(g);
    // A quality window of a tenth either side: a quality of 60 accepts studios of 54 to 66.
    const Byte lower = toByte(q - q / 10.0), upper = toByte(q + q / 10.0);
    const int last = nextRecord(g, kBusinessFile) - 1;
    BusinessRecord& b = g.buf.business;
    for (std::int64_t draws = 1;; ++draws) {
        g.store.read(kBusinessFile, g.rng.below(last) + 1, b);
        // Draws that land on other businesses still count, so from the hundredth draw on, the next
        // studio drawn is taken; the loop ends because worldHasStudio found one.
        if (b.businessType != kStudio) continue;
        if (draws >= kDrawsBeforeAnyStudio) break;
        if (b.openFlag != 0 && lower <= b.quality && b.quality <= upper) break;
    }
    const BandRecord band = g.buf.band;
    g.buf.disc.studioId = b.id;
    g.store.write(kDiscFile, g.buf.disc.id, g.buf.disc);
    bookStudio(g);
    // The band is read back from file by its kept id before deciding on the announcement.
    g.store.read(kBandFile, band.id, g.buf.band);
    // Only news the player would hear of is posted.
    if (playerHears(g)) announceRecording(g);
    return true;
}

void computerPlanSingle(Game& g) {
    const ScheduleEntry entry = g.buf.schedule;
    if (!g.store.tryRead(kBandFile, entry.bandId, g.buf.band)) return;
    if (g.buf.band.labelId <= 0 || g.buf.band.labelId == g.player.labelId) return;
    if (!g.store.tryRead(kDiscFile, entry.discId, g.buf.disc)) return;
    const Byte released = countReleasedSongs(g);
    // Five singles is enough; an album with every song out has none left.
    if (released >= 5 || released >= std::min<int>(g.buf.disc.trackCount, DiscRecord::kMaxTracks)) return;
    if (!g.store.tryRead(kSongFile, pickSongForRelease(g), g.buf.song)) return;
    // best is the rating of the song pickSongForRelease returns, and candidate is that of
    // pickSongForSingle; a single is made when candidate reaches five sixths of best.
    const Integer best = rating(g);
    if (!g.store.tryRead(kSongFile, pickSongForSingle(g), g.buf.song)) return;
    // Example: a best of 60 and a candidate of 50 give 600 against 600, so a single is made.
    const Integer candidate = rating(g);
    // candidate x 1.2 >= best, in whole numbers.
    if (candidate * 12 >= best * 10) computerCreateSingle(g);
}

void computerCreateSingle(Game& g) {
    if (!worldHasStudio(g)) return;
    // The A-side is picked again here, and the single takes its title.
    const Long aSide = pickSongForSingle(g);
    if (!g.store.tryRead(kSongFile, aSide, g.buf.song)) return;
    const BandRecord& band = g.buf.band;
    DiscRecord& single = g.buf.disc;
    single = DiscRecord{};
    single.trackCount = kSingleTracks;
    single.title = g.buf.song.title.str();
    single.songIds[0] = aSide;
    single.bandId = band.id;
    single.labelId = band.labelId;
    single.picture = "none.jpg";
    single.discType = 1;
    // The disc is written with only its A-side before pickSingleSongs fills the other tracks.
    single.id = static_cast<Integer>(nextRecord(g, kDiscFile));
    g.store.write(kDiscFile, single.id, single);
    pickSingleSongs(g);
    calculateDiscQuality(g);
    computerBookStudio(g);
}

void pickSingleSongs(Game& g) {
    readFirstMember(g);
    Byte count = 0;
    pickSongsForDisc(g, count);
    // A B-side is chosen when fewer than two songs were picked.
    if (count < 2) chooseBSide(g, count);
}

// Planned singles arrive through the rival release planning event.
void registerRivalRecordingHandlers(Dispatcher& d) { d.on(kRivalReleasePlanning, computerPlanSingle); }

}  // namespace vm
