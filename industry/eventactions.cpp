// World-event stages when they fall due: news, actions, effects, deaths and
// the next stages of the chain.
#include "industry/eventactions.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "industry/events.h"
#include "industry/newstokens.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "talent/bandmoney.h"
#include "talent/members.h"
#include "talent/popularity.h"
#include "talent/retirement.h"
#include "talent/shortlist.h"

namespace vm {

namespace {

// Ledger code of the money an event costs or brings a band.
constexpr Byte kOtherExpenses = 107;
// A stage is news when an actor's (or his band's) world fame is above this.
constexpr int kNewsworthyFame = 90;

bool readArtist(Game& g, Integer id, ArtistRecord& into) { return id > 0 && g.store.tryRead(kArtistFile, id, into); }

bool readBand(Game& g, Integer id, BandRecord& into) { return id > 0 && g.store.tryRead(kBandFile, id, into); }

Byte clampedByte(long long value) { return static_cast<Byte>(std::clamp<long long>(value, 0, 100)); }

// Whether the actor makes the stage news for the player.
bool newsworthy(Game& g, const ArtistRecord& a) {
    g.buf.artist = a;
    if (artistFameRating(g) > kNewsworthyFame) return true;
    if (!readBand(g, a.bandId, g.buf.band)) return false;
    if (bandFameRating(g) > kNewsworthyFame) return true;
    if (g.player.labelId > 0 && g.buf.band.labelId == g.player.labelId) return true;
    g.buf.label.id = g.player.labelId;
    return g.player.labelId > 0 && isOnShortlist(g);
}

// The line-up of a band that has just taken a member, and the member it
// lost: no one of them is taken from it by the hand-down that follows.
std::vector<Integer> keptLineUp(const BandRecord& band, Integer lost) {
    std::vector<Integer> chain{lost};
    for (int k = 0; k < std::min<int>(band.memberCount, BandRecord::kMaxMembers); ++k)
        if (band.memberIds[static_cast<std::size_t>(k)] > 0) chain.push_back(band.memberIds[static_cast<std::size_t>(k)]);
    return chain;
}

// "replace": the second actor takes the first actor's place in his band.
// Without a second actor, or a band for the first, nothing happens; a second
// actor from another band leaves it at once, that band handing his place
// down as it would for a member who dies.
void replaceMember(Game& g, Integer eventId) {
    ArtistRecord first, second;
    BandRecord band;
    if (!readArtist(g, g.buf.schedule.artistId, first) || !readArtist(g, g.buf.schedule.replacementArtistId, second))
        return;
    if (second.retired || !readBand(g, first.bandId, band) || band.retired || second.bandId == band.id) return;
    auto slot = std::find(band.memberIds.begin(), band.memberIds.end(), first.id);
    if (slot == band.memberIds.end()) return;
    *slot = second.id;
    g.store.write(kBandFile, band.id, band);
    const Integer from = std::max<Integer>(second.bandId, 0);
    second.bandId = band.id;
    g.store.write(kArtistFile, second.id, second);
    readArtist(g, first.id, first);
    first.bandId = 0;
    g.store.write(kArtistFile, first.id, first);
    std::vector<Integer> chain = keptLineUp(band, first.id);
    handDownAtOnce(g, second.id, from, chain, eventId);
}

// "retire": the first actor's band retires without news of its own.
void retireActorsBand(Game& g) {
    ArtistRecord first;
    if (!readArtist(g, g.buf.schedule.artistId, first) || !readBand(g, first.bandId, g.buf.band)) return;
    bandRetires(g, 1);
}

// "marriage": a woman takes her partner's surname; otherwise the second actor
// takes the first's. Nothing without a second actor.
void marry(Game& g) {
    ArtistRecord first, second;
    if (!readArtist(g, g.buf.schedule.artistId, first) || !readArtist(g, g.buf.schedule.replacementArtistId, second))
        return;
    if (!first.isMale) {
        first.surname = second.surname;
        g.store.write(kArtistFile, first.id, first);
    } else {
        second.surname = first.surname;
        g.store.write(kArtistFile, second.id, second);
    }
}

// Whether a stage of the event makes a move the stages after it tell of:
// an action on the world's records, or a death.
bool makesMove(const EventRecord& ev) {
    const std::string action = ev.action.str();
    return ev.actionKind == kEventDeath || action == "verdict" || action == "replace" || action == "retire" ||
           action == "marriage";
}

// The stages the entry `chainLink` planned from record `from` on rest on a
// move that was not made.
void markMoveNotMade(Game& g, std::int32_t from, Long chainLink) {
    ScheduleEntry e;
    for (std::int32_t r = from; r < nextRecord(g, kScheduleFile); ++r) {
        g.store.read(kScheduleFile, r, e);
        if (e.entryType != kWorldEventStage || e.chainId != chainLink) continue;
        e.role = kStageOnMoveNotMade;
        g.store.write(kScheduleFile, r, e);
    }
}

// Plans follow-up F (in the event buffer) from slot `slot` of P.
void planFollowUp(Game& g, Byte slot, const EventRecord& p, Long chainLink) {
    scheduleEventStage(g, slot, p, chainLink);
}

// The first actor read afresh into the artist buffer: follow-ups test the
// subject as he is now, also after he has retired or died.
bool freshSubject(Game& g) {
    if (!readArtist(g, g.buf.eventActors[0].id, g.buf.artist)) return false;
    g.buf.eventActors[0] = g.buf.artist;
    return true;
}

// A replacement choice F (in the event buffer): the follow-up of F for a
// replacement found (condition 0), with the replacement as second actor, or
// for none (condition above 50), planned for tomorrow.
void replacementChoice(Game& g, Long chainLink) {
    const EventRecord f = g.buf.event;
    Integer replacement = 0;
    if (freshSubject(g) && readBand(g, g.buf.artist.bandId, g.buf.band) && !g.buf.band.retired)
        replacement = findReplacementArtist(g);
    for (int j = 0; j < std::min<int>(f.stageValue1, 10); ++j) {
        const Byte condition = f.followUpConditions[static_cast<std::size_t>(j)];
        if (replacement == 0 ? condition <= 50 : condition != 0) continue;
        if (!g.store.tryRead(kEventFile, f.followUpIds[static_cast<std::size_t>(j)], g.buf.event)) return;
        if (replacement != 0 && readArtist(g, replacement, g.buf.artist)) g.buf.eventActors[1] = g.buf.artist;
        scheduleEventStage(g, kStageTomorrow, f, chainLink);
        return;
    }
}

}  // namespace

void registerEventHandlers(Dispatcher& d) { d.on(kWorldEventStage, eventStageDue); }

void eventStageDue(Game& g) {
    const ScheduleEntry e = g.buf.schedule;
    if (!g.store.tryRead(kEventFile, e.eventId, g.buf.event)) return;
    if (!readArtist(g, e.artistId, g.buf.eventActors[0])) return;
    // An entry that names no second actor has none: its tokens are empty.
    g.buf.eventActors[1] = ArtistRecord{};
    if (e.replacementArtistId != 0) readArtist(g, e.replacementArtistId, g.buf.eventActors[1]);
    const ArtistRecord& first = g.buf.eventActors[0];
    const ArtistRecord& second = g.buf.eventActors[1];
    if (first.retired) return;
    if (g.buf.event.eventKind == 2 && second.id != 0 && second.retired) return;
    if (g.buf.event.actionKind == kEventBandEvent &&
        (first.bandId <= 0 || (e.replacementArtistId != 0 && second.bandId <= 0)))
        return;
    runEventStage(g);
}

void runEventStage(Game& g) {
    const ScheduleEntry entry = g.buf.schedule;
    const EventRecord ev = g.buf.event;
    // The news shows the world as it was when the stage began.
    const std::string headline = expandNewsTemplate(g, ev.headline.str());
    const std::string text = expandNewsTemplate(g, ev.text.str());
    g.buf.schedule = entry;
    g.buf.event = ev;

    ArtistRecord first;
    if (!readArtist(g, entry.artistId, first)) return;
    bool worthy = false;
    if (entry.replacementArtistId != 0 && readArtist(g, entry.replacementArtistId, g.buf.eventActors[1]))
        worthy = newsworthy(g, g.buf.eventActors[1]);
    worthy = newsworthy(g, first) || worthy;
    g.buf.artist = first;
    // A stage whose story rests on a move an earlier stage did not make
    // tells nothing and changes nothing, however newsworthy it is now.
    const bool moveNotMade = entry.role == kStageOnMoveNotMade;

    if (worthy && !moveNotMade) {
        BandRecord band;
        const bool players = g.player.labelId > 0 && readBand(g, first.bandId, band) && band.labelId == g.player.labelId;
        addNews(g, g.gameDate, headline, text, players ? ev.stageValue2 : Byte{kNewsNotice}, entry.ownId, ev.id, false,
                "");
        const std::string action = ev.action.str();
        if (action == "verdict") crimeVerdict(g);
        else if (action == "replace") replaceMember(g, ev.id);
        else if (action == "retire") retireActorsBand(g);
        else if (action == "marriage") marry(g);
        g.buf.schedule = entry;
        g.buf.event = ev;
        applyEventEffects(g);
        if (ev.actionKind == kEventDeath) eventActorDies(g);
    }
    g.buf.schedule = entry;
    g.buf.event = ev;
    if (ev.stageValue1 == 0) return;
    // The chain goes on as planned; when this stage's move was not made (or
    // it rests itself on one not made), what follows tells nothing of it.
    const std::int32_t firstPlanned = nextRecord(g, kScheduleFile);
    chooseFollowUpEvent(g, entry.ownId);
    if (moveNotMade || (!worthy && makesMove(ev))) markMoveNotMade(g, firstPlanned, entry.ownId);
}

void chooseFollowUpEvent(Game& g, Long chainLink) {
    const int p = g.rng.below(100);
    const EventRecord current = g.buf.event;
    // The actors as the stage left them.
    freshSubject(g);
    if (g.buf.eventActors[1].id != 0) readArtist(g, g.buf.eventActors[1].id, g.buf.eventActors[1]);
    for (int i = 0; i < std::min<int>(current.stageValue1, 10); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (p < current.followUpConditions[k] || p > current.followUpRollMax[k]) continue;
        if (!g.store.tryRead(kEventFile, current.followUpIds[k], g.buf.event)) continue;
        const Byte slot = static_cast<Byte>(i);
        switch (g.buf.event.actionKind) {
            case 0: {
                // The roles swap: the second actor becomes the first.
                if (g.buf.eventActors[1].id == 0) break;
                swapEventActors(g);
                g.buf.artist = g.buf.eventActors[0];
                bool taken = actorMeetsCriteria(g, 0);
                if (taken) {
                    g.buf.artist = g.buf.eventActors[1];
                    taken = actorMeetsCriteria(g, 1);
                }
                if (taken) planFollowUp(g, slot, current, chainLink);
                swapEventActors(g);
                break;
            }
            case 2:
            case 3:
            case 5:
            case 6:
                if (freshSubject(g) && actorMeetsCriteria(g, 0)) planFollowUp(g, slot, current, chainLink);
                break;
            case 9: {
                const bool drawn = g.rng.below(100) < g.buf.event.probability;
                if (drawn && freshSubject(g) && actorMeetsCriteria(g, 0)) planFollowUp(g, slot, current, chainLink);
                break;
            }
            case kEventBandEvent:
                planFollowUp(g, slot, current, chainLink);
                break;
            case kEventReplacementChoice:
                replacementChoice(g, chainLink);
                break;
            default:
                break;
        }
    }
    g.buf.event = current;
}

void applyEventEffects(Game& g) {
    const EventRecord ev = g.buf.event;
    const int slots = std::clamp<int>(ev.eventKind, 1, 2);
    for (int s = 0; s < slots; ++s) {
        const EventActorRecord& slot = ev.actors[static_cast<std::size_t>(s)];
        if (!readArtist(g, g.buf.eventActors[static_cast<std::size_t>(s)].id, g.buf.artist)) continue;
        for (std::size_t e = 0; e < 3; ++e) {
            const long long amount = slot.effectValues[e];
            ArtistRecord& a = g.buf.artist;
            switch (slot.effectKinds[e]) {
                case kEffectMoney:
                    if (readBand(g, a.bandId, g.buf.band)) addBandMoney(g, Currency::fromUnits(amount), kOtherExpenses);
                    break;
                case kEffectPopularity:
                    for (Byte& r : a.reputation) r = clampedByte(r + amount);
                    break;
                case kEffectControversy: a.controversy = clampedByte(a.controversy + amount); break;
                case kEffectEnergy: a.energy = clampedByte(a.energy + amount); break;
                case kEffectSongwriter: a.songwriter = clampedByte(a.songwriter + amount); break;
                case kEffectMorale: a.morale = clampedByte(a.morale + amount); break;
                case kEffectVisual: a.visual = clampedByte(a.visual + amount); break;
                default: break;
            }
        }
        g.store.write(kArtistFile, g.buf.artist.id, g.buf.artist);
    }
}

void crimeVerdict(Game& g) {
    const ScheduleEntry entry = g.buf.schedule;
    const EventRecord root = rootEventOf(g);
    const std::optional<long> crime = crimeNumberOf(root.action.str());
    if (root.id == 0 || !crime || !g.store.tryRead(kCrimeFile, static_cast<std::int32_t>(*crime), g.buf.crime))
        return;
    int lawyers = 0;
    ArtistRecord first;
    BandRecord band;
    if (readArtist(g, entry.artistId, first) && readBand(g, first.bandId, band) && band.labelId > 0 &&
        g.store.tryRead(kLabelFile, band.labelId, g.buf.label))
        lawyers = g.buf.label.departments[static_cast<std::size_t>(kFinanceAndLaw)].rating;
    // The court's base stays within 0 to 100 whatever the severity.
    const int court = std::clamp(100 - static_cast<int>(g.buf.crime.severity), 0, 100);
    const double r1 = g.rng.rnd();
    const double r2 = g.rng.rnd();
    const int lawyerScore = lawyers + static_cast<int>(lawyers / 10.0 * r1);
    const int courtScore = court + static_cast<int>(court / 10.0 * r2);
    const Integer outcome = g.buf.crime.outcomeEventIds[lawyerScore > courtScore ? 0 : 1];
    if (!g.store.tryRead(kEventFile, outcome, g.buf.event)) return;
    scheduleEventStage(g, kStageAfterTrial, g.buf.event, entry.ownId);
}

void eventActorDies(Game& g) {
    const Integer eventId = g.buf.event.id;
    ArtistRecord dead;
    if (!readArtist(g, g.buf.eventActors[0].id, dead)) return;
    memberRetires(g, 2, dead.id);
    BandRecord band;
    if (!readBand(g, dead.bandId, band) || band.retired) return;
    g.buf.band = band;
    if (band.memberCount == 1) {
        bandRetires(g, 1);
        return;
    }
    readArtist(g, dead.id, g.buf.artist);
    const Integer rId = findReplacementArtist(g);
    const std::string deadName = dead.forename.str() + " " + dead.surname.str();
    const std::string bandName = band.name.str();
    if (rId == 0) {
        bandRetires(g, 1);
        addNews(g, g.gameDate, bandName + " announce retirement.",
                "Following the death of " + deadName + " " + bandName +
                    " have announced that they no longer want to continue. Though they announced that they plan to "
                    "stay in the music industry they felt it wasn't right to continue the band without " +
                    dead.forename.str() + ".",
                kNewsNotice, 0, 0, false, "");
        return;
    }
    ArtistRecord r;
    readArtist(g, rId, r);
    auto slot = std::find(band.memberIds.begin(), band.memberIds.end(), dead.id);
    if (slot != band.memberIds.end()) *slot = rId;
    g.store.write(kBandFile, band.id, band);
    addNews(g, g.gameDate, bandName + " announce replacement for " + deadName,
            "Following the recent death of " + deadName + " " + bandName + " announced today that " +
                r.forename.str() + " " + r.surname.str() + " will be joining the band. The " + std::to_string(r.age) +
                " year old announced that " + (r.isMale ? "he" : "she") +
                " realises what a challenge it will be to fill the shoes of such a talented artist but is glad the "
                "band have chosen to continue.",
            kNewsNotice, 0, 0, false, "");
    // He joins at once, and his own band hands his place down in the same
    // turn, taking no one from the band he joined.
    const Integer from = std::max<Integer>(r.bandId, 0);
    readArtist(g, rId, r);
    r.bandId = band.id;
    g.store.write(kArtistFile, r.id, r);
    std::vector<Integer> chain = keptLineUp(band, dead.id);
    handDownAtOnce(g, rId, from, chain, eventId);
    readArtist(g, rId, g.buf.artist);
}

}  // namespace vm
