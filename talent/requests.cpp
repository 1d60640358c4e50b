/*
 * Keeps a band's request slots in its record, writing the band on each change, and reports on
 * bands through news items. checkBandEnergy walks every band record and clears a time-off request
 * once the members' average energy reaches 50, thanking the player when the band is the player's.
 * checkPlayerControlledBands builds one report from the player's bands that daysInactive finds
 * idle for more than 60 days.
 */
#include "talent/requests.h"

#include <algorithm>

#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/wording.h"
#include "talent/energy.h"

namespace vm {

namespace {

// News bodies break lines with a carriage return and line feed.
constexpr const char* kLineBreak = "\r\n";

// A buffer with id 0 or less holds no stored band and is not written.
void writeBand(Game& g) {
    if (g.buf.band.id > 0) g.store.write(kBandFile, g.buf.band.id, g.buf.band);
}

// A player without a label owns no band, even though unsigned bands also have labelId 0.
bool isPlayersBand(const Game& g) { return g.player.labelId != 0 && g.buf.band.labelId == g.player.labelId; }

void postThanks(Game& g) {
    const std::string name = g.buf.band.name.str();
    const std::string he = actWord(g, kActHeSheThey, false);
    const std::string headline = name + " say" + actWord(g, kActVerbEnding, false) + " thanks to " +
                                 g.player.forename.str() + " " + g.player.surname.str();
    const std::string body = name + " rang your office today to thank you for the recent break. Although " + he +
                             " " + actWord(g, kActIsAre, false) + " still feeling a little jaded the break that " +
                             he + " " + actWord(g, kActHasHave, false) + " just had has made a huge difference.";
    addNews(g, g.gameDate, headline, body, kNewsNotice, 0, 0, false, "");
}

// Whether any member of the band buffer writes songs.
bool hasSongwriter(Game& g) {
    const BandRecord& band = g.buf.band;
    const int slots = std::min<int>(band.memberCount, BandRecord::kMaxMembers);
    // A local record, so the artist buffer keeps what it held.
    ArtistRecord a;
    for (int i = 0; i < slots; ++i)
        if (g.store.tryRead(kArtistFile, band.memberIds[static_cast<std::size_t>(i)], a) && a.songwriter != 0)
            return true;
    return false;
}

// Who presents the activity report: the head of the player's A&R
// department, or the department's spokesperson when it has none.
std::string activityReporter(Game& g) {
    // Fills the label and staff buffers on the way.
    if (g.store.tryRead(kLabelFile, g.player.labelId, g.buf.label)) {
        const Integer head = g.buf.label.departments[kArtistAndRepertoire].headStaffId;
        if (head != 0 && g.store.tryRead(kStaffFile, head, g.buf.staff))
            return "your head of Artist and Repertoire " + g.buf.staff.forename.str() + " " +
                   g.buf.staff.surname.str();
    }
    return "a spokesperson for your Artist and Repertoire team";
}

}  // namespace

void addRequest(Game& g, Byte code) {
    for (Byte& slot : g.buf.band.requests) {
        if (slot != 0) continue;
        slot = code;
        writeBand(g);
        return;
    }
}

bool removeRequest(Game& g, Byte code) {
    bool removed = false;
    // A write follows each emptied slot, so a code held twice is written twice.
    for (Byte& slot : g.buf.band.requests) {
        if (slot != code) continue;
        slot = 0;
        writeBand(g);
        removed = true;
    }
    return removed;
}

// An empty slot holds 0.
bool hasFreeRequestSlot(Game& g) { return hasRequest(g, 0); }

bool hasRequest(Game& g, Byte code) {
    const auto& slots = g.buf.band.requests;
    return std::find(slots.begin(), slots.end(), code) != slots.end();
}

std::string requestText(Game& g, Byte code) {
    if (code != kRequestTimeOff) return {};
    // The pronoun follows the artist buffer's isMale flag.
    return std::string("Requested time off from ") + (g.buf.artist.isMale ? "his" : "her") + " busy schedule.";
}

void checkBandEnergy(Game& g) {
    const std::int32_t n = nextRecord(g, kBandFile);
    for (std::int32_t r = 1; r < n; ++r) {
        g.store.read(kBandFile, r, g.buf.band);
        // Only a band that asked for time off has anything to clear.
        if (!hasRequest(g, kRequestTimeOff)) continue;
        // Energy below 50 keeps the request for a later Thursday.
        if (bandAverageEnergy(g) < 50) continue;
        if (!removeRequest(g, kRequestTimeOff)) continue;
        // A band that has left the player's label meanwhile is cleared quietly.
        if (isPlayersBand(g)) postThanks(g);
    }
}

Integer daysInactive(Game& g, Integer atMost) {
    // The game's first day is that of its first news item.
    NewsItem first;
    // With no news item on file the game's start date is used.
    const Date firstDay = g.store.tryRead(kNewsFile, 1, first) ? first.date : g.gameStartDate;
    Date day = dateOnly(g.gameDate);
    Integer count = 0;
    // Example: today, three days after the first day, with nothing scheduled, counts today and the
    // two days before it and stops on reaching the first day, giving 3.
    while (dateOnly(firstDay) < day && count < atMost) {
        // A non-zero bandEntryOn for the day ends the run of idle days.
        if (bandEntryOn(g, 1, day) != 0) break;
        ++count;
        day = addDays(day, -1);
    }
    return count;
}

void checkPlayerControlledBands(Game& g) {
    // The reporter is looked up before the scan, reading the label and staff buffers.
    std::string body = "In a meeting today " + activityReporter(g) +
                       " informed you that the following band(s) are concerned that they have been inactive for "
                       "some time :-" +
                       kLineBreak;
    int listed = 0, withoutWriter = 0;
    const std::int32_t n = nextRecord(g, kBandFile);
    for (std::int32_t r = 1; r < n && listed < 10; ++r) {
        g.store.read(kBandFile, r, g.buf.band);
        // A cap of 61 is enough to tell more than 60 idle days without counting further back.
        if (!isPlayersBand(g) || daysInactive(g, 61) <= 60) continue;
        ++listed;
        body += std::string(kLineBreak) + "- " + g.buf.band.name.str();
        // Only bands not working on an album and without a songwriter are noted, and counted for
        // the closing sentence.
        if (g.buf.band.albumState == 0 && !hasSongwriter(g)) {
            body += " (Not currently working on an album)";
            ++withoutWriter;
        }
    }
    if (listed == 0) return;

    body += std::string(kLineBreak) + kLineBreak +
            "The team suggest that in order to prevent the reputation of the above band(s) from slipping you give "
            "them activities that will put them in the public eye. This could include promotion, touring etc.";
    if (withoutWriter > 0) {
        // The wording follows the count: one gives "is 1 band", more give "are N bands".
        const bool one = withoutWriter == 1;
        body += std::string(" The department also report that there ") + (one ? "is" : "are") + " " +
                std::to_string(withoutWriter) + " band" + (one ? "" : "s") +
                " who do not have a songwriter and yet have not been instructed to work on an album, unless you "
                "instruct them to begin work on an album no material will be written for them.";
    }
    addNews(g, g.gameDate, "A&R Department present their band activity report", body, kNewsNotice, 0, 0, false, "");
}

}  // namespace vm
