/*
 * Runs a promotion campaign across three screens: the promotion screen turns the player's ticks
 * into search criteria, the outlet list shows the media records that fit them, and the details
 * screen books an appearance. The campaign's band and aim are kept in the game from
 * confirmPromotion until finaliseCampaign. The list, details, booking and finalise calls first
 * read that band back into the band buffer, since popularity, controversy and style are judged
 * against whichever band the buffer holds. Outlets are judged one at a time through the media
 * buffer, which afterwards holds the last one looked at.
 */
#include "live/promotion.h"

#include "live/media.h"
#include "live/publication.h"
#include "recordstore/dates.h"
#include "live/publication.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/text.h"
#include "recordstore/territories.h"
#include "talent/discdates.h"
#include "talent/styles.h"

namespace vm {

namespace {

// Open when the outlet offers the kind and the band's popularity there is
// above its minimum.
bool open(const MediaRecord& m, int minimumAt, Byte popularity) {
    const Byte minimum = m.promotionBytes[static_cast<std::size_t>(minimumAt)];
    // A zero minimum means the outlet does not offer the kind at all. Otherwise popularity must be
    // strictly above the minimum, so with a minimum of 40 a popularity of 40 is refused and 41
    // accepted.
    return minimum != 0 && popularity > minimum;
}

bool areaChosen(const MediaSearchRecord& c, int territory) {
    switch (territory) {
    case 0: return c.areaUK;
    case 1: return c.areaNorthAmerica;
    case 2: return c.areaEurope;
    case 3: return c.areaOceania;
    case 4: return c.areaOther;
    default: return false;
    }
}

// The campaign's band into the band buffer (the band screen's band when no
// campaign names one).
void readCampaignBand(Game& g) {
    if (g.campaignBandId > 0) g.store.tryRead(kBandFile, g.campaignBandId, g.buf.band);
}

std::string cellFor(Game& g, Byte code) {
    const MediaRecord& m = g.buf.media;
    switch (code) {
    case kMediaName: return shownText(m.name);
    case kMediaLocation: return mediaLocation(g);
    case kMediaScope: return mediaScopeText(m.scope);
    case kMediaRating: return std::to_string(m.rating) + "%";
    case kMediaType: return mediaTypeText(m.mediaType);
    default: return {};
    }
}

constexpr CodedColumn kMediaColumns[] = {
    {kMediaName, "Name", 2500},    {kMediaLocation, "Location", 2500}, {kMediaScope, "Scope", 1500},
    {kMediaRating, "Rating", 750}, {kMediaType, "Type", 1500},
};

}  // namespace

// ---- the promotion screen ----

PromotionView loadPromotion(Game& g) {
    PromotionView v;
    // The band buffer is saved before the two latestDisc lookups (0 album, 1 single) and put back
    // after them, so loading the screen leaves the buffer holding the same band.
    const BandRecord band = g.buf.band;
    v.albumEnabled = latestDisc(g, 0) != 0;
    v.singleEnabled = latestDisc(g, 1) != 0;
    g.buf.band = band;
    v.selectedAim = 2;
    return v;
}

MediaSearchRecord promotionCriteria(const PromotionChoice& c) {
    MediaSearchRecord r;
    r.wantLive = c.kinds[0];
    r.wantInterviews = c.kinds[1];
    r.wantArticles = c.kinds[2];
    r.areaUK = c.areas[0];
    r.areaNorthAmerica = c.areas[1];
    r.areaEurope = c.areas[2];
    r.areaOceania = c.areas[3];
    r.areaOther = c.areas[4];
    return r;
}

NextScreen confirmPromotion(Game& g, const PromotionChoice& c) {
    // Aims are 0 album, 1 single and 2 self-promotion, and anything above 2 becomes 2. An album or
    // single aim with no such disc also drops to 2: aim 1 for a band with no single is stored as
    // 2. The band buffer is restored around that lookup, as in loadPromotion.
    Byte aim = c.aim <= 2 ? c.aim : Byte{2};
    if (aim < 2) {
        const BandRecord band = g.buf.band;
        if (latestDisc(g, aim) == 0) aim = 2;
        g.buf.band = band;
    }
    g.buf.schedule = ScheduleEntry{};
    g.buf.schedule.bandId = g.buf.band.id;
    g.buf.schedule.appearanceKind2 = aim;
    // The criteria stay in the media search buffer, and the band and aim stay in the game, so the
    // later screens can rebuild the list and the booking without this choice.
    g.buf.mediaSearch = promotionCriteria(c);
    g.campaignBandId = g.buf.band.id;
    g.campaignAim = aim;
    return NextScreen::to(ScreenId::frmMediaBrowse);
}

// ---- the outlet list ----

const char* mediaTypeText(Byte type) {
    switch (type) {
    case kMagazine: return "Magazine";
    case kNewspaper: return "Newspaper";
    case kRadioShow: return "Radio Show";
    case kTvShow: return "TV Show";
    default: return "";
    }
}

const char* mediaScopeText(Byte scope) {
    switch (scope) {
    case kLocal:
    case kLocalToo: return "Local";
    case kNational: return "National";
    case kInternational: return "International";
    default: return "";
    }
}

std::string mediaLocation(Game& g) {
    const MediaRecord& m = g.buf.media;
    const std::string country = g.store.tryRead(kCountryFile, m.countryId, g.buf.country) ? shownText(g.buf.country.name)
                                                                                          : std::string();
    if (m.cityId == 0 || !g.store.tryRead(kCityFile, m.cityId, g.buf.city)) return country;
    return shownText(g.buf.city.name) + ", " + country;
}

// Popularity at the outlet is taken once and tested against each kind's minimum. The combined kind
// is added only when both single kinds are open. An outlet that is neither broadcast nor print
// offers nothing.
std::vector<Byte> kindsOffered(Game& g) {
    const Byte pop = popularityAtOutlet(g);
    const MediaRecord& m = g.buf.media;
    std::vector<Byte> kinds;
    if (isBroadcast(m)) {
        const bool interview = open(m, kInterviewMinimum, pop);
        const bool live = open(m, kLiveMinimum, pop);
        if (interview) kinds.push_back(kInterview);
        if (live) kinds.push_back(kLivePerformance);
        if (interview && live) kinds.push_back(kInterviewAndLive);
    } else if (m.mediaType == kMagazine || m.mediaType == kNewspaper) {
        if (open(m, kSmallArticleMinimum, pop)) kinds.push_back(kSmallArticle);
        if (open(m, kLargeArticleMinimum, pop)) kinds.push_back(kLargeArticle);
    }
    return kinds;
}

bool outletMatches(Game& g, const MediaSearchRecord& c) {
    const MediaRecord m = g.buf.media;
    const int territory = outletTerritory(g);
    const Byte pop = popularityAtOutlet(g);
    // An outlet whose territory comes back as -1 skips the area test and is judged on the other
    // tests alone.
    if (territory != -1 && !areaChosen(c, territory)) return false;
    const bool broadcast = isBroadcast(m);
    const bool print = m.mediaType == kMagazine || m.mediaType == kNewspaper;
    // At least one ticked kind must be open here: interviews and live performances only at a
    // broadcast outlet, and articles only in print when either size is open. With no kind ticked,
    // no outlet matches.
    const bool kindFits = (c.wantInterviews && broadcast && open(m, kInterviewMinimum, pop)) ||
                          (c.wantLive && broadcast && open(m, kLiveMinimum, pop)) ||
                          (c.wantArticles && print &&
                           (open(m, kSmallArticleMinimum, pop) || open(m, kLargeArticleMinimum, pop)));
    if (!kindFits) return false;
    const Byte controversy = g.buf.band.controversy;
    // Both bounds are inclusive: with a range of 20 to 60, a band at 60 fits and one at 61 does
    // not. Style 0 accepts any band style.
    if (controversy < m.controversyMin || controversy > m.controversyMax) return false;
    return m.styleId == 0 || styleWithin(g, m.styleId, g.buf.band.styleId);
}

BrowseGrid fillMediaGrid(Game& g, const MediaSearchRecord& criteria, const std::array<Byte, 10>& columns) {
    BrowseGrid grid;
    const auto codes = setGridColumns(grid, columns, [](Byte code) { return columnOf(kMediaColumns, code); });
    readCampaignBand(g);
    const std::int32_t n = nextRecord(g, kMediaFile);
    // Record numbers run from 1 up to, but not including, the next free record number.
    for (std::int32_t r = 1; r < n; ++r) {
        g.store.read(kMediaFile, r, g.buf.media);
        if (!outletMatches(g, criteria)) continue;
        std::vector<std::string> row;
        for (Byte code : codes) row.push_back(cellFor(g, code));
        // The record number is the last cell, so it stays with its row through any sort.
        row.push_back(std::to_string(r));
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

void applyMediaSort(BrowseGrid& grid, MediaGridSort& sort) {
    // Order 0 marks a list never sorted: it gets the second column (Type in kMediaBrowseColumns),
    // ascending. The pair is kept so that later shows sort the same way.
    if (sort.sortOrder == 0) {
        sort.sortColumn = 1;  // Type
        sort.sortOrder = 1;
    }
    sortGridRows(grid, sort.sortColumn, sort.sortOrder);
}

void sortMediaGrid(Game& g, BrowseGrid& grid, MediaGridSort& sort, int column) {
    // The click reverses the order shown here, whatever another grid left in
    // the shared pair.
    if (sort.sortOrder != 0) {
        g.sortColumn = sort.sortColumn;
        g.sortOrder = sort.sortOrder;
    }
    headerClick(g, column);
    applyGridSort(g, grid);
    sort.sortColumn = g.sortColumn;
    sort.sortOrder = g.sortOrder;
}

NextScreen openMediaDetails(Game& g, const BrowseGrid& grid, int row) {
    const std::int32_t n = rowRecord(grid, row);
    if (n < 1 || !g.store.tryRead(kMediaFile, n, g.buf.media)) return NextScreen::none();
    NextScreen next = NextScreen::to(ScreenId::frmMediaDetails);
    next.parent = ScreenId::frmMediaBrowse;
    return next;
}

NextScreen finaliseCampaign(Game& g) {
    // The band is read before the id is cleared, so the band details show the campaign's band. Aim
    // 2 puts self-promotion back as the default.
    readCampaignBand(g);
    g.campaignBandId = 0;
    g.campaignAim = 2;
    return NextScreen::to(ScreenId::frmBandDetails);
}

// ---- the outlet's details ----

MediaDetailsView mediaDetailsView(Game& g) {
    readCampaignBand(g);
    const MediaRecord m = g.buf.media;
    MediaDetailsView v;
    v.name = shownText(m.name);
    v.type = mediaTypeText(m.mediaType);
    v.scope = mediaScopeText(m.scope);
    v.based = mediaLocation(g);
    v.rating = std::to_string(m.rating) + "%";
    v.style = "Any";
    if (m.styleId != 0 && g.store.tryRead(kStyleFile, m.styleId, g.buf.style)) v.style = shownText(g.buf.style.name);
    v.controversy = std::to_string(m.controversyMin) + "% to " + std::to_string(m.controversyMax) + "%";
    v.frequency = publicationText(m);
    v.kinds = kindsOffered(g);
    for (Byte k : v.kinds) v.kindTexts.emplace_back(bookingKindText(k));
    return v;
}

BookingStep bookMediaAppearance(Game& g, Byte kind) {
    BookingStep step;
    readCampaignBand(g);
    bool offered = false;
    for (Byte k : kindsOffered(g)) offered = offered || k == kind;
    if (!offered) {
        step.notice = "That kind of appearance cannot be booked here.";
        return step;
    }
    ScheduleEntry e;
    e.bandId = g.buf.band.id;
    // The campaign aim applies only when the buffer holds the campaign's band; otherwise the
    // appearance counts as self-promotion (2).
    e.appearanceKind2 = g.campaignBandId == g.buf.band.id ? g.campaignAim : Byte{2};
    e.entryType = 17;
    e.mediaId = g.buf.media.id;
    e.appearanceKind = kind;
    e.date = notSetDate();
    // Taking the next free record number appends the entry after every existing schedule record.
    e.ownId = nextRecord(g, kScheduleFile);
    g.store.write(kScheduleFile, e.ownId, e);
    g.buf.schedule = e;
    step.next = NextScreen::to(ScreenId::frmChooseDate, 6);
    return step;
}

}  // namespace vm
