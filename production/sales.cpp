#include "production/sales.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/labelmodel.h"
#include "industry/achievements.h"
#include "production/business.h"
#include "production/releaseday.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/wording.h"
#include "talent/bandmoney.h"
#include "talent/members.h"
#include "talent/shortlist.h"

namespace vm {

namespace {

// What each territory certifies at (copies sold there), and how the news
// opens and closes. The thresholds of 50,000,000 stand for an award a
// territory does not give in practice.
struct Certification {
    CertificationLevels levels;
    const char* opener;
    const char* closing;
};
constexpr std::array<Certification, 5> kCertifications = {{
    {{60000, 100000, 300000}, "A representative of the Albion Record Trade Council", "in the United Kingdom."},
    {{50000000, 500000, 1000000}, "A representative of the Federal Guild of Sound Recording", "in the United States."},
    {{50000000, 50000000, 1000000}, "One of your employees", "in Europe."},
    {{50000000, 35000, 70000}, "One of your employees", "in Oceania."},
    {{60000, 100000, 300000}, "One of your employees", "worldwide."},
}};

constexpr Integer kSilverPoints = 100;
constexpr Integer kGoldPoints = 250;
constexpr Integer kPlatinumPoints = 500;

// What a copy earns: an album, a single.
constexpr float kAlbumUnitIncome = 7.5f;
constexpr float kSingleUnitIncome = 2.0f;

std::size_t territoryOf(const Game& g, Byte chartNo) {
    const int t = chartNo - 5 * g.buf.disc.discType;
    return static_cast<std::size_t>(std::clamp(t, 0, 4));
}

std::string platinumPhrase(std::int64_t level) {
    if (level == 1) return " platinum certification ";
    return " " + std::to_string(level) + "x platinum certification ";
}

// The awards of one week, in the order given: the news (when reported),
// the achievement, the points.
class Certifier {
public:
    Certifier(Game& g, std::size_t t, Byte chartNo) : g_(g), t_(t), cert_(kCertifications[chartNo % 5]) {}

    void award(const std::string& phrase, Integer points, bool pointsFirst) {
        if (pointsFirst) addDiscPoints(g_, static_cast<Byte>(t_), points);
        if (reported()) postNews(phrase);
        const DiscRecord& d = g_.buf.disc;
        // The phrase brings its own leading blank.
        addAchievement(g_, kAchievementBand,
                       d.title.str() + " (" + discKindWord(d.discType) + ") achieves" + phrase + cert_.closing);
        if (!pointsFirst) addDiscPoints(g_, static_cast<Byte>(t_), points);
    }

private:
    // The player hears of an award when the disc or its band is on the
    // player's label, or the band is on the player's shortlist. Asked once,
    // at the first award (the player's label and the disc's band in their
    // buffers then).
    bool reported() {
        if (!asked_) {
            asked_ = true;
            const Integer player = g_.player.labelId;
            reported_ = g_.buf.disc.labelId == player || g_.buf.band.labelId == player;
            if (!reported_ && g_.store.tryRead(kLabelFile, player, g_.buf.label)) reported_ = isOnShortlist(g_);
        }
        return reported_;
    }

    void postNews(const std::string& phrase) {
        const DiscRecord& d = g_.buf.disc;
        const std::string name = g_.buf.band.name.str();
        const std::string kind = discKindWord(d.discType);
        const std::string preamble = std::string(cert_.opener) + " has informed you that " + possessive(name) + " " + kind +
                                     " " + d.title.str() + " has qualified for";
        addNews(g_, g_.gameDate, possessive(name) + " " + kind + " gets" + phrase, preamble + phrase + cert_.closing,
                kNewsNotice, 0, 0, false, "");
    }

    Game& g_;
    std::size_t t_;
    const Certification& cert_;
    bool asked_ = false;
    bool reported_ = false;
};

}  // namespace

CertificationLevels certificationLevels(Byte territory) {
    return kCertifications[std::min<std::size_t>(territory, 4)].levels;
}

Long computeWeeklySales(Game& g, Long previousSales, Byte& hype, Byte& lastHype) {
    double base = roundHalfEven(previousSales - previousSales / 10.0);
    // A week keeps fewer copies than the last: below five, nine tenths would
    // round back to the same figure, and a disc past its hype would sell the
    // same few copies every week for ever instead of fading out.
    if (previousSales > 0 && base >= static_cast<double>(previousSales)) base = static_cast<double>(previousSales - 1);
    Integer h = hype, last = lastHype;
    hype = static_cast<Byte>(clampInteger(h, 1, 100));
    lastHype = static_cast<Byte>(clampInteger(last, 1, 100));
    const float ratio = static_cast<float>(static_cast<double>(hype) / lastHype - 1.0);
    const double s = roundHalfEven(static_cast<double>(ratio) * base + base);
    const double r1 = g.rng.rnd();
    const double r2 = g.rng.rnd();
    return toLong(s + intPart(s / 10.0 * r1) - intPart(s / 10.0 * r2));
}

void sellChartedDisc(Game& g, Byte chartNo) {
    DiscRecord& d = g.buf.disc;
    const std::size_t t = territoryOf(g, chartNo);
    Long s = computeWeeklySales(g, d.weeklySales[t], d.hype[t], g.buf.chartEntry.hypeAtEntry);
    applyWeeklySales(g, s, chartNo);
}

void sellNewDisc(Game& g, Byte chartNo) {
    Long s = estimateFirstWeekSales(g, static_cast<Byte>(territoryOf(g, chartNo)));
    applyWeeklySales(g, s, chartNo);
}

void applyWeeklySales(Game& g, Long& sales, Byte chartNo) {
    DiscRecord& d = g.buf.disc;
    const std::size_t t = territoryOf(g, chartNo);
    g.store.tryRead(kLabelFile, g.player.labelId, g.buf.label);
    if (!g.store.tryRead(kBandFile, d.bandId, g.buf.band)) g.buf.band = BandRecord{};

    const std::int64_t old = d.totalSales[t];
    // A disc no firm carries in the territory (only a damaged game has one)
    // reaches no shop.
    Long capacity = 0;
    if (d.distributorIds[t] > 0 && g.store.tryRead(kBusinessFile, d.distributorIds[t], g.buf.business))
        capacity = toLong(7.0 * getDistributorCapacity(g));
    sales = std::max<Long>(0, std::min({sales, capacity, d.stock[t]}));
    d.weeklySales[t] = sales;
    d.stock[t] -= sales;

    const std::int64_t now = old + sales;
    const CertificationLevels& c = kCertifications[chartNo % 5].levels;
    Certifier certify(g, t, chartNo);
    if (old < c.silver && c.silver <= now) certify.award(" silver certification ", kSilverPoints, true);
    if (old < c.gold && c.gold <= now) certify.award(" gold certification ", kGoldPoints, true);
    if (now >= c.platinum)
        for (std::int64_t level = old / c.platinum + 1; level <= now / c.platinum; ++level)
            certify.award(platinumPhrase(level), kPlatinumPoints, false);

    // The awards above may have read the band and label afresh; the disc
    // buffer holds the disc throughout.
    g.store.write(kDiscFile, d.id, d);
}

void payRoyalties(Game& g, Byte chartNo) {
    DiscRecord& d = g.buf.disc;
    BandRecord& b = g.buf.band;
    const std::size_t t = territoryOf(g, chartNo);
    const bool hasLabel = g.store.tryRead(kLabelFile, d.labelId, g.buf.label);

    const float unit = d.discType == 0 ? kAlbumUnitIncome : kSingleUnitIncome;
    const std::int64_t income = toInt64(static_cast<double>(unit) * d.weeklySales[t]);
    // The royalty in ten-thousandths: royalty per cent of the whole pounds.
    const Currency royalty = Currency::fromRaw(income * b.royalty * 100);
    const Currency labelShare = Currency::fromUnits(income) - royalty;
    if (hasLabel) addLabelIncome(g, labelShare, kLedgerRecordSales);
    d.income += labelShare;

    const double balance = roundHalfEven((b.grossIncome - b.advancesPaid).toDouble());
    if (balance >= 0) {
        splitDiscIncome(g, royalty);
    } else {
        const Currency owed = Currency::fromDouble(-balance);
        const Currency recouped = std::min(royalty, owed);
        if (hasLabel) addLabelIncome(g, recouped, kLedgerRecoupedAdvances);
        d.income += recouped;
        b.grossIncome += recouped;
        if (royalty > owed) splitDiscIncome(g, royalty - owed);
    }
    g.store.write(kDiscFile, d.id, d);
    if (b.id > 0) g.store.write(kBandFile, b.id, b);
}

void addDiscPoints(Game& g, Byte territory, Integer points) {
    DiscRecord& d = g.buf.disc;
    const bool band = g.store.tryRead(kBandFile, d.bandId, g.buf.band);
    g.store.tryRead(kLabelFile, d.labelId, g.buf.label);
    const std::size_t t = std::min<std::size_t>(territory, 4);
    d.points[t] = addSaturating(d.points[t], points);
    g.store.write(kDiscFile, d.id, d);
    if (band) addBandPoints(g, static_cast<Byte>(t), points);
}

void addDiscPotential(Game& g, Integer uk, Integer us, Integer europe, Integer oceania, Integer other) {
    DiscRecord& d = g.buf.disc;
    const std::array<Integer, 5> change = {uk, us, europe, oceania, other};
    for (std::size_t t = 0; t < change.size(); ++t)
        d.potential[t] = static_cast<Byte>(std::clamp<int>(d.potential[t] + change[t], 0, 100));
    g.store.write(kDiscFile, d.id, d);
}

bool isDiscReleased(const Game& g) {
    return std::any_of(g.buf.disc.releaseDates.begin(), g.buf.disc.releaseDates.end(),
                       [&g](Date d) { return isDateSet(d) && d < g.gameDate; });
}

}  // namespace vm
