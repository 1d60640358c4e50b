#include "talent/retirement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "live/tours.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"
#include "recordstore/wording.h"
#include "talent/contracts.h"
#include "talent/generation.h"
#include "talent/offerterms.h"
#include "talent/popularity.h"

namespace vm {

namespace {

// A band's retirement falls a year after its announcement, whatever the year's length.
constexpr int kRetirementNoticeDays = 365;

int memberSlots(const BandRecord& b) { return std::min<int>(b.memberCount, BandRecord::kMaxMembers); }

bool listsMember(const BandRecord& b, Integer artistId) {
    for (int k = 0; k < memberSlots(b); ++k)
        if (b.memberIds[static_cast<std::size_t>(k)] == artistId) return true;
    return false;
}

// The band's career stage: age x 100 / the career length of its style (a
// career length of 0 counts as 1), to the nearest whole number. Reads the
// style into the style buffer.
int careerStage(Game& g, const BandRecord& b) {
    int career = 0;
    if (g.store.tryRead(kStyleFile, b.styleId, g.buf.style)) career = g.buf.style.careerLength;
    return static_cast<int>(roundHalfEven(b.age * 100.0 / std::max(career, 1)));
}

void writeBand(Game& g) { g.store.write(kBandFile, g.buf.band.id, g.buf.band); }
void writeArtist(Game& g) { g.store.write(kArtistFile, g.buf.artist.id, g.buf.artist); }

// Files the entry on its day or, that day being full, on the next day with
// room; returns the day used, or the not-set date when none had room.
// An entry that names a world event (`eventId`) tells the news of moves that
// event settled when it filed the entry.
Date fileEntry(Game& g, Byte type, Date date, Integer bandId, Integer artistId = 0, Integer replacementId = 0,
               Integer replacementFrom = 0, Integer eventId = 0) {
    ScheduleEntry e;
    e.entryType = type;
    e.date = date;
    e.bandId = bandId;
    e.artistId = artistId;
    e.replacementArtistId = replacementId;
    e.refId = replacementFrom;
    e.eventId = eventId;
    return addScheduleEntryFromDate(g, e) ? e.date : notSetDate();
}

// The band the artist is in now (0 for none): a replacement is taken from it.
Integer currentBand(Game& g, Integer artistId) {
    ArtistRecord a;
    return artistId > 0 && g.store.tryRead(kArtistFile, artistId, a) ? std::max<Integer>(a.bandId, 0) : Integer{0};
}

void notice(Game& g, Date date, const std::string& headline, const std::string& text) {
    addNews(g, date, headline, text, kNewsNotice, 0, 0, false, "");
}

std::string fullName(const ArtistRecord& a) { return a.forename.str() + " " + a.surname.str(); }

// A replacement as the news names it: the band it comes from first, when it
// has one ("Night Owls' Sam Reed"), then its name.
std::string replacementDescription(Game& g, const ArtistRecord& r) {
    BandRecord from;
    if (r.bandId > 0 && g.store.tryRead(kBandFile, r.bandId, from)) return possessive(from.name.str()) + " " + fullName(r);
    return fullName(r);
}

// The news of a member who leaves band `bandName`, replaced by `r` (as he
// was before he joined it).
void leavingNotice(Game& g, const ArtistRecord& leaving, const std::string& bandName, const ArtistRecord& r) {
    const std::string who = fullName(leaving);
    notice(g, g.gameDate, who + " leaves " + bandName + ".",
           bandName + " have confirmed that " + who +
               " has left the band. They added that the departure was very amicable, they praised " +
               possessive(leaving.forename.str()) +
               " decision to give plenty of warning, allowing time to find a suitable replacement. The replacement "
               "was unveiled today as " +
               replacementDescription(g, r) + ". " + r.forename.str() + " announced " + personPronoun(0, r.isMale) +
               " was very much looking forward to being a part of " + bandName + ".");
}

// The news of band `bandName` splitting for want of a replacement for `goes`.
void splitNotice(Game& g, const std::string& bandName, const ArtistRecord& goes) {
    notice(g, g.gameDate, bandName + " call it a day.",
           bandName + " have shocked the music press today by announcing that, due to being unable to find a "
                      "replacement for " +
               fullName(goes) +
               ", they are going to retire, effective immediately. Although the news has come as a huge shock the "
               "band stressed that they have not rushed into the decision and all fully intend to continue working "
               "in the music business for the foreseeable future.");
}

// The news of a hand-down link that a world event settled the day before
// (the entry in the schedule buffer, its leaving member in the artist
// buffer): the member left, replaced by the entry's replacement (taken from
// the band of refId), or the band split for want of one.
void tellSettledLeaving(Game& g) {
    const ScheduleEntry e = g.buf.schedule;
    const ArtistRecord leaving = g.buf.artist;
    BandRecord band;
    if (!g.store.tryRead(kBandFile, e.bandId, band)) return;
    ArtistRecord r;
    if (e.replacementArtistId <= 0 || !g.store.tryRead(kArtistFile, e.replacementArtistId, r)) {
        splitNotice(g, band.name.str(), leaving);
        return;
    }
    r.bandId = static_cast<Integer>(e.refId);  // named by the band he came from
    leavingNotice(g, leaving, band.name.str(), r);
}

// Whether the artist can still join `band` as the replacement taken from
// band `from` (0: taken while free): it has not retired, is not in the band
// already, and is free or still in the band it was taken from. One taken by
// another band since stays there, so that no artist stands in two line-ups.
bool canStillJoin(const ArtistRecord& r, const BandRecord& band, Long from) {
    return !r.retired && r.bandId != band.id && !listsMember(band, r.id) && (r.bandId <= 0 || r.bandId == from);
}

// The news that the band in the band buffer has retired, for a band that
// was unsigned for fewer than 10 months.
void retirementNotice(Game& g) {
    if (g.buf.band.monthsUnsigned >= kMonthsWithoutADeal) return;
    const std::string name = g.buf.band.name.str();
    notice(g, g.gameDate, name + " retire.",
           "Following completion of all agreed commitments " + name + " " + actWord(g, kActHasHave, false) +
               " announced that " + actWord(g, kActHeSheThey, false) + " " + actWord(g, kActHasHave, false) +
               " officially retired.");
}

// The band in the band buffer retires; `fromSchedule` is bandRetires' own
// entry (the only case that may post the retirement news).
void retireBandInBuffer(Game& g, bool fromSchedule) {
    BandRecord& b = g.buf.band;
    if (b.retired) return;
    b.retired = true;
    const BandRecord band = b;
    for (int k = 0; k < memberSlots(band); ++k) {
        if (!g.store.tryRead(kArtistFile, band.memberIds[static_cast<std::size_t>(k)], g.buf.artist)) continue;
        // A member who has joined another band since stays there.
        if (g.buf.artist.bandId != band.id) continue;
        g.buf.artist.bandId = 0;
        writeArtist(g);
    }
    // No offer stays live to a band that is gone.
    cancelBandOffers(g, band.id);
    g.buf.band = band;
    writeBand(g);
    // It plays no more: the bills of the days to come close up without it.
    leaveBillsToCome(g, band.id);
    // The label lets a retired band go without a word of its own.
    if (g.buf.band.labelId > 0) releaseFromLabel(g, kLabelReleasesBand);
    if (fromSchedule) retirementNotice(g);
    createBand(g);
}

}  // namespace

// ---- bands ----

void retirementChance(Game& g) {
    const BandRecord& b = g.buf.band;
    if (b.retired || isDateSet(b.retirementDate)) return;
    const int ratio = careerStage(g, b);
    if (ratio <= 50) return;
    const int chance = std::clamp((ratio - 50) * 2, 0, 100);
    if (g.rng.below(100) >= chance) return;
    fileEntry(g, kBandPlansRetirement, addDays(g.gameDate, 7 + g.rng.below(14)), b.id);
}

void bandPlansRetirement(Game& g, Integer bandLoaded) {
    if (bandLoaded == 0 && !g.store.tryRead(kBandFile, g.buf.schedule.bandId, g.buf.band)) return;
    BandRecord& b = g.buf.band;
    // One announcement per band: a second plan would move the day it stops.
    if (b.retired || isDateSet(b.retirementDate)) return;
    // The day it stops is the day its retirement could be filed on.
    const Date stops = fileEntry(g, kBandRetires, addDays(g.gameDate, kRetirementNoticeDays), b.id);
    if (!isDateSet(stops)) return;
    const std::string name = b.name.str();
    const std::string they = actWord(g, kActHeSheThey, false);
    notice(g, g.gameDate, name + " announce" + actWord(g, kActVerbEnding, false) + " planned retirement.",
           name + " " + actWord(g, kActHasHave, false) + " announced " + they + " " + actWord(g, kActIsAre, false) +
               " planning to retire from the industry in 12 months' time. Although " + they + " confirmed " + they +
               " will continue to honour their commitments up until then all activities after " +
               actWord(g, kActHisHerTheir, false) + " retirement date will be cancelled.");
    b.retirementDate = stops;
    writeBand(g);
}

void bandRetires(Game& g, Integer bandLoaded) {
    if (bandLoaded == 0 && !g.store.tryRead(kBandFile, g.buf.schedule.bandId, g.buf.band)) return;
    retireBandInBuffer(g, bandLoaded == 0);
}

void updateBandTimeWithoutADeal(Game& g) {
    // A band with an offer still live (its answer to come, the player's Yes
    // awaited, or its signing due) waits for the outcome before giving up:
    // it gives up on a later 20th if it is still unsigned then.
    std::vector<bool> awaiting(static_cast<std::size_t>(nextRecord(g, kBandFile)), false);
    {
        const RecordFile& offers = g.store.file(kOfferFile);
        const long bandAt = fieldOffset<ContractOffer>("bandId");
        for (std::int32_t r = 1; r < offers.nextRecord(); ++r) {
            const Integer band = offers.readField<Integer>(r, bandAt);
            if (band > 0 && static_cast<std::size_t>(band) < awaiting.size()) awaiting[static_cast<std::size_t>(band)] = true;
        }
    }
    // Bands made by today's splits come after the bound and count no month.
    const std::int32_t last = nextRecord(g, kBandFile);
    for (std::int32_t n = 1; n < last; ++n) {
        g.store.read(kBandFile, n, g.buf.band);
        BandRecord& b = g.buf.band;
        if (b.retired || b.labelId != 0) continue;
        if (b.monthsUnsigned < 255) {  // the count stops at its limit
            b.monthsUnsigned = static_cast<Byte>(b.monthsUnsigned + 1);
            g.store.write(kBandFile, n, b);
        }
        if (b.monthsUnsigned >= kMonthsWithoutADeal && !awaiting[static_cast<std::size_t>(n)]) retireBandInBuffer(g, true);
    }
}

void increaseBandAges(Game& g) {
    const std::int32_t last = nextRecord(g, kBandFile);
    for (std::int32_t n = 1; n < last; ++n) {
        g.store.read(kBandFile, n, g.buf.band);
        if (g.buf.band.age == 255) continue;
        g.buf.band.age = static_cast<Byte>(g.buf.band.age + 1);
        g.store.write(kBandFile, n, g.buf.band);
    }
}

Integer findReplacementArtist(Game& g, const std::vector<Integer>& passOver) {
    const ArtistRecord leaving = g.buf.artist;
    const BandRecord band = g.buf.band;
    const double bandFame = std::max<int>(bandFameRating(g), 1);
    Byte mainPopularity = 0, market = 1;
    mainMarket(g, mainPopularity, market);
    const std::size_t territory = static_cast<std::size_t>(std::clamp<int>(market, 1, 5) - 1);
    // Divisors of 0 count as 1, for every candidate alike.
    const float popularity = static_cast<float>(std::max<int>(leaving.reputation[territory], 1));
    const float ability = static_cast<float>(std::max<int>(leaving.ability, 1));
    const float fame = static_cast<float>(bandFame);

    Integer best = 0;
    int bestScore = 0;
    const std::int32_t last = nextRecord(g, kArtistFile);
    ArtistRecord c;
    BandRecord other;
    for (std::int32_t n = 1; n < last; ++n) {
        g.store.read(kArtistFile, n, c);
        if (c.retired || c.jobId != leaving.jobId || c.id == leaving.id || c.bandId == band.id ||
            c.styleId != band.styleId)
            continue;
        if (!passOver.empty() && std::find(passOver.begin(), passOver.end(), c.id) != passOver.end()) continue;
        const float p = c.reputation[territory];
        const float f = worldFigure(c.reputation);
        const float a = c.ability;
        const float s = (p / popularity + f / fame + 2.0f * a / ability) * 100.0f / 4.0f;
        const int score = toInteger(s);
        if (score < 70 || score > 130 || score <= bestScore) continue;
        if (c.bandId != 0 && g.store.tryRead(kBandFile, c.bandId, other)) {
            // Someone in another band leaves it for a band at least as famous
            // only when professional enough: 100 x that band's fame / this band's.
            const double otherFame = worldFigure(other.reputation);
            if (100.0 - c.professionalism > 100.0 - 100.0 * otherFame / bandFame) continue;
        }
        best = c.id;
        bestScore = score;
    }
    g.buf.artist = leaving;
    g.buf.band = band;
    return best;
}

bool allMembersAvailable(Game& g) {
    const BandRecord band = g.buf.band;
    for (int i = 0; i < memberSlots(band); ++i) {
        if (!g.store.tryRead(kArtistFile, band.memberIds[static_cast<std::size_t>(i)], g.buf.artist)) continue;
        if (g.buf.artist.energy < 0) return false;  // out of action
    }
    return true;
}

// ---- members ----

void memberPlansRetirement(Game& g) {
    if (!g.store.tryRead(kArtistFile, g.buf.schedule.artistId, g.buf.artist)) return;
    ArtistRecord a = g.buf.artist;
    if (a.retired) return;
    BandRecord band;
    const bool inBand = a.bandId > 0 && g.store.tryRead(kBandFile, a.bandId, band) && !band.retired;
    const bool solo = inBand && band.memberCount == 1;

    Integer replacement = 0;
    if (inBand && !solo) {
        const std::string who = fullName(a);
        const std::string he = personPronoun(0, a.isMale);
        notice(g, g.gameDate, who + " announces forthcoming retirement.",
               who + " has announced " + he + " is planning to retire from the industry in 12 months' time. Although " +
                   he + " will continue to be a member of " + band.name.str() +
                   " up until then the band have confirmed they will spend this time looking for a suitable "
                   "replacement.");
        g.buf.band = band;
        g.buf.artist = a;
        replacement = findReplacementArtist(g);
    }

    // The day the artist stops is the day the retirement could be filed on.
    const Date day = fileEntry(g, kArtistRetires, addDays(g.gameDate, kRetirementNoticeDays),
                               inBand ? a.bandId : Integer{0}, a.id, replacement, currentBand(g, replacement));
    if (!isDateSet(day)) return;
    a.retirementDate = day;
    g.buf.artist = a;
    writeArtist(g);

    if (solo) {
        g.buf.band = band;
        bandPlansRetirement(g, 1);
    }

    // The chain: each replacement leaves its own act on the same day.
    std::vector<Integer> chain{a.id};
    fileReplacementChain(g, replacement, day, chain);
}

void fileReplacementChain(Game& g, Integer replacement, Date day, std::vector<Integer>& chain) {
    int links = 0;
    for (Integer r = replacement; r != 0;) {
        chain.push_back(r);
        ++links;
        if (!g.store.tryRead(kArtistFile, r, g.buf.artist) || g.buf.artist.bandId <= 0) break;
        if (!g.store.tryRead(kBandFile, g.buf.artist.bandId, g.buf.band)) break;
        if (g.buf.band.memberCount == 1) {
            // A solo act taken over retires that day.
            g.buf.band.retirementDate = day;
            writeBand(g);
            fileEntry(g, kBandRetires, day, g.buf.band.id, r);
            break;
        }
        Integer next = findReplacementArtist(g);
        // A chain that comes back on itself, or runs too long, ends here.
        if (links >= kMaxReplacementLinks || std::find(chain.begin(), chain.end(), next) != chain.end()) next = 0;
        const Integer from = g.buf.band.id;
        fileEntry(g, kArtistLeavesBand, day, from, r, next, currentBand(g, next));
        r = next;
    }
}

void handDownAtOnce(Game& g, Integer replacement, Integer from, std::vector<Integer>& chain, Integer eventId) {
    const Date tomorrow = addDays(g.gameDate, 1);
    chain.push_back(replacement);
    int links = 0;
    for (Integer c = replacement; c != 0 && from > 0; ++links) {
        // The band the member has left; one that no longer lists him has
        // nothing to hand down.
        BandRecord left;
        ArtistRecord leaving;
        if (!g.store.tryRead(kBandFile, from, left) || left.retired || !listsMember(left, c) ||
            !g.store.tryRead(kArtistFile, c, leaving))
            return;
        if (left.memberCount == 1) {
            // A solo act taken over retires now.
            g.buf.band = left;
            retireBandInBuffer(g, false);
            fileEntry(g, kBandRetires, tomorrow, left.id, c, 0, 0, eventId);
            return;
        }
        g.buf.artist = leaving;
        g.buf.band = left;
        const Integer next = links + 1 >= kMaxReplacementLinks ? Integer{0} : findReplacementArtist(g, chain);
        if (next == 0) {
            // No one to take the place: the band splits now.
            g.buf.band = left;
            retireBandInBuffer(g, false);
            fileEntry(g, kArtistLeavesBand, tomorrow, left.id, c, 0, 0, eventId);
            return;
        }
        chain.push_back(next);
        const Integer nextFrom = currentBand(g, next);
        for (int k = 0; k < memberSlots(left); ++k)
            if (left.memberIds[static_cast<std::size_t>(k)] == c) left.memberIds[static_cast<std::size_t>(k)] = next;
        g.store.write(kBandFile, left.id, left);
        fileEntry(g, kArtistLeavesBand, tomorrow, left.id, c, next, nextFrom, eventId);
        g.store.read(kArtistFile, next, g.buf.artist);
        g.buf.artist.bandId = left.id;
        writeArtist(g);
        c = next;
        from = nextFrom;
    }
}

void memberRetires(Game& g, Byte mode, Integer artistId) {
    if (!g.store.tryRead(kArtistFile, artistId, g.buf.artist)) return;
    ArtistRecord a = g.buf.artist;
    if (a.retired) return;
    BandRecord own;
    const bool hasBand = a.bandId > 0 && g.store.tryRead(kBandFile, a.bandId, own);
    const bool solo = hasBand && own.memberCount == 1;
    a.retired = true;
    g.buf.artist = a;
    writeArtist(g);

    if (mode == 1 && !solo) {
        // The band the retirement was planned in, as the entry holds it.
        BandRecord& b = g.buf.band;
        const bool stillMember = g.store.tryRead(kBandFile, g.buf.schedule.bandId, b) && !b.retired &&
                                 listsMember(b, a.id);
        if (stillMember) {
            ArtistRecord r;
            const Integer rId = g.buf.schedule.replacementArtistId;
            const bool replaced =
                rId > 0 && g.store.tryRead(kArtistFile, rId, r) && canStillJoin(r, b, g.buf.schedule.refId);
            if (!replaced) {
                bandSplitsNoReplacement(g);
            } else {
                for (int k = 0; k < memberSlots(b); ++k)
                    if (b.memberIds[static_cast<std::size_t>(k)] == a.id) b.memberIds[static_cast<std::size_t>(k)] = r.id;
                writeBand(g);
                const std::string who = fullName(a);
                const std::string he = personPronoun(0, a.isMale);
                const std::string bandName = b.name.str();
                notice(g, g.gameDate, who + " retires.",
                       who + " has announced that as of today " + he + " has officially retired from " + bandName +
                           ". " + "The band revealed to assembled journalists that " + he +
                           " will be replaced immediately by " + replacementDescription(g, r) +
                           ", although the decision was made some time ago " + bandName +
                           " revealed they didn't want to make the announcement until they were certain " +
                           a.forename.str() + " was definitely going to leave the band.");
                r.bandId = b.id;
                g.buf.artist = r;
                writeArtist(g);
            }
        }
    }

    // The world's pool of free artists keeps its size, born where the
    // retiring member's band comes from.
    createArtist(g, 1, false, hasBand ? own.styleId : Byte{0});
}

void memberLeaves(Game& g) {
    if (!g.store.tryRead(kArtistFile, g.buf.schedule.artistId, g.buf.artist)) return;
    if (g.buf.schedule.eventId != 0) {
        tellSettledLeaving(g);
        return;
    }
    const ArtistRecord leaving = g.buf.artist;
    BandRecord& b = g.buf.band;
    if (!g.store.tryRead(kBandFile, g.buf.schedule.bandId, b) || b.retired || !listsMember(b, leaving.id)) return;
    // The link before this one has moved the member to his new band; when it
    // did not (his new band split first, or took another replacement), this
    // link and the chain after it do nothing.
    BandRecord joined;
    if (leaving.bandId <= 0 || leaving.bandId == b.id || !g.store.tryRead(kBandFile, leaving.bandId, joined) ||
        !listsMember(joined, leaving.id))
        return;
    ArtistRecord r;
    const Integer rId = g.buf.schedule.replacementArtistId;
    if (rId <= 0 || !g.store.tryRead(kArtistFile, rId, r) || !canStillJoin(r, b, g.buf.schedule.refId)) {
        bandSplitsNoReplacement(g);
        return;
    }
    for (int k = 0; k < memberSlots(b); ++k) {
        if (b.memberIds[static_cast<std::size_t>(k)] != leaving.id) continue;
        b.memberIds[static_cast<std::size_t>(k)] = r.id;
        break;
    }
    writeBand(g);
    leavingNotice(g, leaving, b.name.str(), r);
    // The leaving member keeps its band: the chain has moved it already.
    r.bandId = b.id;
    g.buf.artist = r;
    writeArtist(g);
}

void bandSplitsNoReplacement(Game& g) {
    if (!g.store.tryRead(kBandFile, g.buf.schedule.bandId, g.buf.band) || g.buf.band.retired) return;
    splitNotice(g, g.buf.band.name.str(), g.buf.artist);
    bandRetires(g, 1);
}

void soloActTakenOverRetires(Game& g) {
    const ScheduleEntry entry = g.buf.schedule;
    if (entry.eventId != 0) {
        // A world event retired the act the day before: its news follows now.
        if (g.store.tryRead(kBandFile, entry.bandId, g.buf.band) && g.buf.band.retired) retirementNotice(g);
        return;
    }
    ArtistRecord member;
    if (entry.artistId > 0 && g.store.tryRead(kArtistFile, entry.artistId, member) && member.bandId == entry.bandId) {
        // The link before this one did not take its member: the act goes on.
        if (g.store.tryRead(kBandFile, entry.bandId, g.buf.band) && !g.buf.band.retired &&
            g.buf.band.retirementDate == entry.date) {
            g.buf.band.retirementDate = notSetDate();
            writeBand(g);
        }
        return;
    }
    bandRetires(g, 0);
}

void registerRetirementHandlers(Dispatcher& d) {
    d.on(kBandPlansRetirement, [](Game& g) { bandPlansRetirement(g, 0); });
    d.on(kBandRetires, soloActTakenOverRetires);
    d.on(kArtistPlansRetirement, memberPlansRetirement);
    d.on(kArtistRetires, [](Game& g) { memberRetires(g, 1, g.buf.schedule.artistId); });
    d.on(kArtistLeavesBand, memberLeaves);
}

}  // namespace vm
