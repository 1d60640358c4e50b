/*
 * Builds the Marketing department's image reports from shared look scores. deliverMarketingReports
 * reads the looks once and groups bands by label, then loads each label into the label buffer
 * before lookOverLabel weighs every member's best look, after staffInfluence, against the artist's
 * stored lookMatch. A rival label's artists are rewritten with the better look at once, while the
 * player's label gets one notice listing them. imageReport runs for one schedule entry: when a
 * better look is worth proposing, it stores that look in the entry, writes the entry back and
 * posts a question tied to the entry's number.
 */
#include "talent/lookreports.h"

#include <algorithm>
#include <string>
#include <vector>

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/wording.h"
#include "talent/looks.h"
#include "talent/scouting.h"
#include "engine/dispatch.h"

namespace vm {

namespace {

constexpr const char* kLineBreak = "\r\n";

std::string fullName(const ArtistRecord& a) { return a.forename.str() + " " + a.surname.str(); }

// The bands of every label, in record order, by label record number.
std::vector<std::vector<Integer>> bandsByLabel(Game& g, std::int32_t labels) {
    // Indexed by label record number, with entry 0 unused; at least one entry, so an empty label
    // file still gives a valid vector. With labels = 4 (records 1-3), a band of label 3 lands in
    // out[3], while a band with labelId 0 or 4 is dropped.
    std::vector<std::vector<Integer>> out(static_cast<std::size_t>(std::max(labels, 1)));
    const std::int32_t n = nextRecord(g, kBandFile);
    BandRecord b;
    for (std::int32_t r = 1; r < n; ++r) {
        g.store.read(kBandFile, r, b);
        if (b.labelId > 0 && b.labelId < labels) out[static_cast<std::size_t>(b.labelId)].push_back(static_cast<Integer>(r));
    }
    return out;
}

// One label's monthly look at its artists' images (the label buffer).
void lookOverLabel(Game& g, const LookTable& looks, const std::vector<Integer>& bands, bool player) {
    // The cap is tested only before each band, so one band can carry the count past it. A rating
    // of 30 gives a limit of 3: once a fourth artist is flagged, no further band is read.
    const int limit = toInteger(g.buf.label.departments[kMarketing].rating / 10.0);
    int flagged = 0;
    std::string list;
    for (std::size_t k = 0; k < bands.size() && flagged <= limit; ++k) {
        g.store.read(kBandFile, bands[k], g.buf.band);
        // The copy keeps this band's members and name fixed while the artist buffer is reused for
        // each member.
        const BandRecord band = g.buf.band;
        // Capping at kMaxMembers keeps a memberCount that is too large from indexing past
        // memberIds.
        const int slots = std::min<int>(band.memberCount, BandRecord::kMaxMembers);
        for (int i = 0; i < slots; ++i) {
            const Integer member = band.memberIds[static_cast<std::size_t>(i)];
            // A member whose record cannot be read is skipped and is not counted.
            if (!g.store.tryRead(kArtistFile, member, g.buf.artist)) continue;
            ArtistRecord& a = g.buf.artist;
            const Byte best = looks.bestFor(a);
            const Integer score = looks.score(a, best);
            const Integer judged = staffInfluence(g, score, kMarketing);
            // An artist no look suits has nothing better to be shown.
            if (score <= 0 || judged <= a.lookMatch) continue;
            // Rival labels count too, so the limit also caps how many artists a rival switches in
            // one month.
            ++flagged;
            if (player) {
                list += std::string(kLineBreak) + "- " + fullName(a) + " (" + band.name.str() + ")";
            } else {
                // The raw score is stored, not the judged one, so next month the judged score must
                // beat this stored value before the artist is flagged again.
                a.lookId = best;
                a.lookMatch = static_cast<Byte>(score);
                g.store.write(kArtistFile, member, a);
            }
        }
    }
    // Rival labels and a player label with nothing flagged produce no news.
    if (!player || flagged == 0) return;
    const std::string body =
        std::string("In their monthly report your marketing team have expressed concern about the following "
                    "artist(s) images :- ") +
        kLineBreak + list + kLineBreak + kLineBreak +
        "They indicate they would like to be given the time to analyse each of the above artist's images in more "
        "depth in the near future to maximise their sales potential.";
    addNews(g, g.gameDate, "Marketing team file their monthly report", body, kNewsNotice, 0, 0, false, "");
}

// The middle of an image analysis by the stored score m; empty for a
// stored score outside 0-100.
std::string imageFindings(const ArtistRecord& a, bool change, const std::string& current, const std::string& best) {
    const std::string first = a.forename.str();
    const std::string whole = fullName(a);
    const std::string his = a.isMale ? "his" : "her";
    const std::string him = a.isMale ? "him" : "her";
    // Three bands of the stored score, each with a change and a no-change wording: 0-50, 51-80 and
    // 81-100. A score of 65 with a change proposed takes the second band's suggestion.
    const int m = a.lookMatch;
    if (m <= 50) {
        if (change)
            return "they are not impressed with the artist's current image and are pleased to inform you they "
                   "believe significant improvements can be made. They suggest you request " +
                   whole + " changes " + his + " image from " + current + " to " + best + ".";
        return "whilst they do not feel " + possessive(first) + " image is doing " + him +
               " any favours they fail to see how any improvements can be made.";
    }
    if (m <= 80) {
        if (change)
            return "while there is no problem with " + possessive(first) +
                   " image improvements can still be made, they suggest you request the artist changes " + his +
                   " image from " + current + " to " + best + ".";
        return "although their image may not get them on a lot of magazine covers there is no urgency to change it, "
               "they also indicate they feel rather than an improvement any alteration at this stage is likely to "
               "be detramental to " +
               possessive(whole) + " image.";
    }
    if (m <= 100) {
        if (change)
            return "although they are pleased with the way " + possessive(first) +
                   " image is being received by the public improvements can still be made, they suggest a change "
                   "from " +
                   current + " to " + best + " would serve to further improve the artist's image.";
        return "they are very pleased with " + possessive(whole) +
               " image and see no reason to change it at this stage in the artist's career.";
    }
    // The report body then ends right after "indicate that".
    return {};
}

}  // namespace

void deliverMarketingReports(Game& g) {
    // One table serves every label, so the look and link files are read once per pass.
    const LookTable looks(g);
    const std::int32_t labels = nextRecord(g, kLabelFile);
    const auto bands = bandsByLabel(g, labels);
    for (std::int32_t r = 1; r < labels; ++r) {
        // The label must be in the label buffer before lookOverLabel, which reads its Marketing
        // rating from there.
        g.store.read(kLabelFile, r, g.buf.label);
        lookOverLabel(g, looks, bands[static_cast<std::size_t>(r)], r == g.player.labelId);
    }
}

void imageReport(Game& g) {
    // A copy, because the entry is changed and written back only when a change is proposed.
    ScheduleEntry entry = g.buf.schedule;
    // If either the artist or the label cannot be read, no news is posted and nothing is written.
    if (!g.store.tryRead(kArtistFile, entry.artistId, g.buf.artist)) return;
    if (!g.store.tryRead(kLabelFile, entry.labelId, g.buf.label)) return;
    const ArtistRecord a = g.buf.artist;
    const LookTable looks(g);
    const std::string current = looks.name(a.lookId);  // look 0 has no name
    const Byte best = looks.bestFor(a);
    const Integer score = looks.score(a, best);
    const Integer judged = staffInfluence(g, score, kMarketing);
    // The entry must know its own number for the answer to find it.
    const bool change = best != a.lookId && score > 0 && judged > a.lookMatch && entry.ownId > 0;

    std::string body = "Your Marketing Department have presented you with a report outlining their findings during "
                       "their analysis of " +
                       possessive(fullName(a)) + " image. In the report they indicate that " +
                       imageFindings(a, change, current, looks.name(best));
    if (change) {
        body += " Change " + possessive(fullName(a)) + " image?";
        // The proposed look is kept in the entry so the answer to the question can apply it; the
        // buffer is refreshed to match what was written.
        entry.lookId = best;
        g.store.write(kScheduleFile, static_cast<std::int32_t>(entry.ownId), entry);
        g.buf.schedule = entry;
    }
    // A question when a change is proposed, otherwise a notice; the entry's number goes with
    // either.
    addNews(g, g.gameDate, "Marketing Department present " + fullName(a) + " image report", body,
            change ? kNewsQuestion : kNewsNotice, entry.ownId, 0, false, "");
}

void registerLookReportHandlers(Dispatcher& d) {
    d.on(kImageReport, imageReport);
}

}  // namespace vm
