// The world-event engine: the day's roll for new chains, the choice of a
// chain's actors, the planning of its stages and the walk back to its root.
#include "industry/events.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "industry/eventscriteria.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "talent/members.h"
#include "talent/styles.h"

namespace vm {

namespace {

// Stage entries of world events.
constexpr Byte kEventStageEntry = kWorldEventStage;
// No chain is longer than this; a longer walk has met a broken link.
constexpr int kLongestChain = 1000;

bool hasFlag(const ArtistRecord& a, Byte category) {
    return category < a.eventFlags.size() && static_cast<bool>(a.eventFlags[category]);
}

void setFlag(ArtistRecord& a, Byte category) {
    if (category < a.eventFlags.size()) a.eventFlags[category] = true;
}

// Flags the stored actor (read afresh, so that what the stage changed in his
// record stays) and the copy held as an actor.
void flagActor(Game& g, ArtistRecord& held, Byte category) {
    setFlag(held, category);
    ArtistRecord stored;
    if (held.id <= 0 || !g.store.tryRead(kArtistFile, held.id, stored)) return;
    setFlag(stored, category);
    g.store.write(kArtistFile, stored.id, stored);
}

bool anyRoot(Game& g, std::int32_t events) {
    EventRecord ev;
    for (std::int32_t n = 1; n <= events; ++n)
        if (g.store.tryRead(kEventFile, n, ev) && ev.isRoot && ev.probability > 0) return true;
    return false;
}

}  // namespace

void performDaysEvents(Game& g) {
    const std::int32_t events = nextRecord(g, kEventFile) - 1;
    if (events <= 0 || g.eventRolls < 2) return;
    // Without a root that can start, the roll could never end.
    if (!anyRoot(g, events)) return;
    int counter = 1;
    while (counter < g.eventRolls) {
        const std::int32_t n = g.rng.below(events) + 1;
        g.store.read(kEventFile, n, g.buf.event);
        if (!g.buf.event.isRoot) continue;
        ++counter;
        if (g.rng.below(100) < g.buf.event.probability) chooseEventActors(g);
    }
}

void chooseEventActors(Game& g) {
    const std::int32_t artists = nextRecord(g, kArtistFile) - 1;
    if (artists <= 0) return;
    const EventRecord ev = g.buf.event;
    const int slots = std::clamp<int>(ev.eventKind, 1, 2);
    std::array<ArtistRecord, 2> found{};
    const ArtistRecord heldFirst = g.buf.eventActors[0];
    for (int slot = 0; slot < slots; ++slot) {
        bool chosen = false;
        for (int draw = 0; draw < kActorDraws && !chosen; ++draw) {
            g.store.read(kArtistFile, g.rng.below(artists) + 1, g.buf.artist);
            const ArtistRecord& a = g.buf.artist;
            if (a.retired || hasFlag(a, ev.actionKind)) continue;
            if (slot == 1 && a.id == found[0].id) continue;
            if (!actorMeetsCriteria(g, static_cast<Byte>(slot))) continue;
            found[static_cast<std::size_t>(slot)] = g.buf.artist;
            chosen = true;
        }
        if (!chosen) {
            g.buf.eventActors[0] = heldFirst;
            g.buf.event = ev;
            return;
        }
        // The second slot's criteria compare with the first actor.
        if (slot == 0) g.buf.eventActors[0] = found[0];
    }
    g.buf.eventActors[0] = found[0];
    // A chain begun by one actor has no second actor until a replacement is named.
    g.buf.eventActors[1] = slots == 2 ? found[1] : ArtistRecord{};
    g.buf.event = ev;
    scheduleEventStage(g, kStageTomorrow, ev, 0);
}

namespace {

// The world in play as the actor criteria ask it: the artist's band read
// into the band buffer when a criterion first needs it.
struct WorldInPlay {
    Game& g;
    const ArtistRecord& a;
    bool bandRead = false, inBand = false;

    bool band() {
        if (!bandRead) {
            bandRead = true;
            inBand = a.bandId > 0 && g.store.tryRead(kBandFile, a.bandId, g.buf.band);
        }
        return inBand;
    }
    const BandRecord& bandRecord() const { return g.buf.band; }
    // The band's first busy entry today: a gig day (2), a travel day (3), none (4).
    bool bandsDayIs(Integer code) {
        const Long entry = bandEntryOn(g, 1, g.gameDate);
        if (code == 4) return entry == 0;
        ScheduleEntry busy;
        if (entry == 0 || !g.store.tryRead(kScheduleFile, static_cast<std::int32_t>(entry), busy)) return false;
        return busy.entryType == (code == 2 ? kGigDay : kTravelDay);
    }
    bool related(Byte x, Byte y) { return styleWithin(g, x, y) || styleWithin(g, y, x); }
    int fame() {
        g.buf.artist = a;
        return artistFameRating(g);
    }
};

}  // namespace

bool actorMeetsCriteria(Game& g, Byte slot) {
    const EventActorRecord& c = g.buf.event.actors[slot == 0 ? 0 : 1];
    const ArtistRecord a = g.buf.artist;
    WorldInPlay world{g, a};
    const bool met = actorCriteriaMet(c, a, g.buf.eventActors[0], slot == 1, world);
    g.buf.artist = a;
    return met;
}

Long scheduleEventStage(Game& g, Byte delayCode, const EventRecord& delaySource, Long chainLink) {
    const EventRecord ev = g.buf.event;
    int days = 1;
    if (delayCode == kStageAfterTrial) {
        days = g.buf.crime.daysToTrial;
    } else if (delayCode == kStageToday) {
        days = 0;
    } else if (delayCode < 10) {
        const int low = delaySource.delayLow[delayCode];
        const int high = delaySource.delayHigh[delayCode];
        days = low + static_cast<int>(std::max(high - low, 0) * g.rng.rnd());
    }
    ScheduleEntry e;
    e.entryType = kEventStageEntry;
    e.date = addDays(g.gameDate, days);
    e.artistId = g.buf.eventActors[0].id;
    e.replacementArtistId = g.buf.eventActors[1].id;
    e.eventId = ev.id;
    e.chainId = ev.isRoot ? 0 : chainLink;
    // A day that is full puts the stage on the next day with room.
    if (!addScheduleEntryFromDate(g, e)) return 0;
    flagActor(g, g.buf.eventActors[0], ev.actionKind);
    if (ev.eventKind == 2) flagActor(g, g.buf.eventActors[1], ev.actionKind);
    return e.ownId;
}

EventRecord rootEventFrom(Game& g, const EventRecord& stage, Long chainLink) {
    EventRecord ev = stage;
    Long link = chainLink;
    ScheduleEntry entry;
    for (int step = 0; step < kLongestChain; ++step) {
        if (ev.isRoot) return ev;
        if (link <= 0 || !g.store.tryRead(kScheduleFile, static_cast<std::int32_t>(link), entry) ||
            !g.store.tryRead(kEventFile, entry.eventId, ev))
            return EventRecord{};
        link = entry.chainId;
    }
    return EventRecord{};
}

EventRecord rootEventOf(Game& g) { return rootEventFrom(g, g.buf.event, g.buf.schedule.chainId); }

void swapEventActors(Game& g) { std::swap(g.buf.eventActors[0], g.buf.eventActors[1]); }

}  // namespace vm
