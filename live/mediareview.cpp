/*
 * Writes the news story that reviews a player band's media appearance. mediaReviewNews builds the
 * headline and body from the outlet's type, the act's pronoun words, the kind booked and whether
 * quality passed 65. It then adds a closing sentence that closingSentence picks from the outlet's
 * reach and the act's popularity there. featuredMember chooses a member to name in a good
 * interview and leaves that member in the artist buffer. The band, media and schedule buffers must
 * hold the appearance's act, outlet and entry, and the outlet's country is read into the country
 * buffer along the way.
 */
#include "live/mediareview.h"

#include <algorithm>
#include <string>

#include "live/media.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"

namespace vm {

namespace {

// The wording that changes with the outlet: the preposition before it, the word naming its edition
// in the body, its noun, and the verb for how a broadcast's audience took it in (empty for print).
struct OutletWords {
    const char* preposition;
    const char* edition;
    const char* noun;
    const char* audience;
};

OutletWords outletWords(Byte type) {
    switch (type) {
    case kMagazine: return {"in", "issue of ", "magazine", ""};
    case kNewspaper: return {"in", "edition of ", "newspaper", ""};
    case kRadioShow: return {"on", "broadcast of ", "radio show", "heard"};
    // A TV show, and any type not listed, has no edition word, so the body reads "on today's"
    // followed by the outlet's name.
    default: return {"on", "", "TV show", "watched"};
    }
}

// A count above kMaxMembers is capped so the loops never index past memberIds.
int members(const BandRecord& b) { return std::min<int>(b.memberCount, BandRecord::kMaxMembers); }

// The closing sentence by reach row and popularity column; 0 none.
int closingSentence(Byte reach, bool good, Byte popularity) {
    // A reach above 100 gets no closing sentence.
    if (reach > 100) return 0;
    // Reach rows split at 40, 65 and 90, and popularity columns at 50 and 75; every poor
    // appearance falls in column 0. Reach 70, a good appearance and popularity 60 pick row 2,
    // column 2, which is sentence 11. Sentence 10 closes both rows 2 and 3 for a good appearance
    // at popularity up to 50.
    const int row = reach <= 40 ? 0 : reach <= 65 ? 1 : reach <= 90 ? 2 : 3;
    static constexpr int kTable[4][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 10, 14, 15}};
    const int col = !good ? 0 : popularity <= 50 ? 1 : popularity <= 75 ? 2 : 3;
    return kTable[row][col];
}

}  // namespace

bool featuredMember(Game& g) {
    const BandRecord band = g.buf.band;
    const int count = members(band);
    if (count < 1) return false;
    // A member qualifies with charisma of at least nine tenths of the band's: band charisma 80
    // needs 72.
    const double needed = 0.9 * band.charisma;
    int best = -1;
    Byte bestCharisma = 0;
    bool anyQualifies = false;
    for (int i = 0; i < count; ++i) {
        if (!g.store.tryRead(kArtistFile, band.memberIds[static_cast<std::size_t>(i)], g.buf.artist)) continue;
        if (g.buf.artist.charisma >= needed) anyQualifies = true;
        // Alongside, the member with the highest charisma is kept as a fallback, the first one on
        // a tie.
        if (best < 0 || g.buf.artist.charisma > bestCharisma) {
            best = i;
            bestCharisma = g.buf.artist.charisma;
        }
    }
    // When no member could be read, nobody is featured.
    if (best < 0) return false;
    // When none reaches the bar, the most charismatic member is read back, because the loop left
    // the artist buffer on the last member read.
    if (!anyQualifies) {
        g.store.read(kArtistFile, band.memberIds[static_cast<std::size_t>(best)], g.buf.artist);
        return true;
    }
    // Otherwise members are drawn at random until a readable one clears the bar, and the artist
    // buffer ends on that member.
    for (;;) {
        const double x = g.rng.rnd();
        const auto i = static_cast<std::size_t>(toLong((count - 1) * x));
        if (g.store.tryRead(kArtistFile, band.memberIds[i], g.buf.artist) && g.buf.artist.charisma >= needed)
            return true;
    }
}

void mediaReviewNews(Game& g, Byte& interview, Byte& live, Byte& quality) {
    // A one-member act never names a featured member, and its interview praise drops "a member
    // of".
    const bool isBand = members(g.buf.band) > 1;
    std::string featured;
    // featuredMember runs for every review and may draw from the generator, though the name is
    // used only in a good interview of a band.
    if (featuredMember(g))
        featured = shownText(g.buf.artist.forename) + " " + shownText(g.buf.artist.surname);
    const Byte popularity = popularityAtOutlet(g);
    const MediaRecord& media = g.buf.media;
    const ScheduleEntry& entry = g.buf.schedule;
    const Byte kind = entry.appearanceKind;
    const Byte reach = kindReach(media, kind);
    const OutletWords w = outletWords(media.mediaType);
    const std::string noun = w.noun;
    const std::string prep = w.preposition;
    const std::string act = shownText(g.buf.band.name);
    const std::string outlet = shownText(media.name);

    const auto word = [&](Byte code, bool capital = false) { return actWord(g, code, capital); };
    const std::string bandArtist = word(kActBandArtist);
    const std::string theBand = word(kActName);
    const std::string TheBand = word(kActName, true);
    const std::string they = word(kActHeSheThey);
    const std::string They = word(kActHeSheThey, true);
    const std::string their = word(kActHisHerTheir);
    const std::string wasWere = word(kActWasWere);
    const std::string isAre = word(kActIsAre);
    // A quality of exactly 65, which mediaEffect scores as no change, counts as poor here.
    const bool good = quality > 65;

    std::string para;
    switch (kind) {
    case kInterview:
        para = "The " + noun + " featured an interview with the " + bandArtist + " which";
        if (!good) {
            para += " was thoroughly lacking in substance, " + theBand +
                    " seemed completely uninterested throughout and despite the interviewer's best efforts the whole "
                    "thing was a little painful to watch.";
        } else {
            para += " was a huge success.";
            if (isBand && !featured.empty())
                para += " " + featured + " in particular was thoroughly entertaining throughout the course of the interview.";
        }
        break;
    case kLivePerformance:
        para = "The live performance the " + bandArtist + " put in";
        para += good ? " was excellent, leaving everyone present and without doubt all those who " +
                           std::string(w.audience) + " at home thoroughly impressed."
                     : std::string(" was completely lacking in both energy and enthusiasm.");
        break;
    case kInterviewAndLive: {
        // Only a single promotion names the single; an album promotion and a self promotion both
        // speak of an album track.
        const std::string performance = entry.appearanceKind2 == kPromoteSingle
                                            ? their + " latest single."
                                            : "a track from " + their + " latest album.";
        para = "The " + bandArtist + " " + wasWere + " interviewed before performing " + performance;
        // A poor review blames the weaker part and a good one praises the stronger. On a tie, the
        // interview is the part praised and the live performance the part blamed.
        const bool liveStronger = live > interview;
        if (!good) {
            para += std::string(" The appearance, and in particular ") +
                    (liveStronger ? "the interview" : "the live performance") +
                    " was unfortunately a little disappointing.";
        } else {
            const std::string praise =
                liveStronger ? "the live performance which showed just what a great live " + bandArtist + " " + act +
                                   " really " + isAre
                             : "the interview, which was thoroughly interesting and gave a great insight into what it "
                               "is really like to be " +
                                   std::string(isBand ? "a member of " : "") + act;
            para += " " + possessive(TheBand) + " appearance on the show was a complete success, particularly " + praise + ".";
        }
        break;
    }
    case kSmallArticle:
        if (!good)
            para = "The " + noun + " could only allow " + theBand +
                   " a small article, perhaps because of this and despite the best efforts of the writer the article "
                   "came across laboured and will surely leave the vast majority of readers thoroughly uninterested.";
        else
            para = "Although the " + noun + " could only allow " + theBand + " a small article " + they + " " +
                   wasWere +
                   " determined to make the most of the opportunity. The article, despite its size was extremely "
                   "interesting and the " +
                   bandArtist + " came across very well.";
        break;
    case kLargeArticle:
        if (!good)
            para = "Although the " + noun + " made " + theBand + " the subject of one of its main articles " + they +
                   " came across poorly, having little of any real interest to say.";
        else
            para = "The " + noun + " made " + theBand + " the subject of one of its main articles and " + they +
                   " made the best possible use of this. " + They +
                   " came across as having plenty to say and the final result was an excellent article.";
        break;
    default: break;
    }

    std::string closing;
    // Sentence 0 leaves the closing empty. Column 0's sentences 1, 5, 9 and 13 grow harsher as
    // reach rises, and the good cells praise more with wider reach.
    switch (closingSentence(reach, good, popularity)) {
    case 1:
        closing = " " + TheBand + " should just count " + word(kActThemselves) + " lucky that " + they +
                  " reserved such a poor display for a " + noun + " " + prep +
                  " which it is unlikely to do much damage to " + their + " image.";
        break;
    case 2:
        closing = " As a result it is likely the appearance will introduce a lot of new people to the relatively "
                  "unknown " +
                  possessive(bandArtist) + " music.";
        break;
    case 3:
        closing = " Unfortunately due to the limited scope of the " + noun + " the " + possessive(bandArtist) +
                  " image is unlikely to be increased to any great extent, however it is likely today's appearance "
                  "will succeed in introducing at least some new people to " +
                  their + " music.";
        break;
    case 4:
        closing = " Unfortunately even such a positive appearance is unlikely to make much of a difference to the " +
                  possessive(bandArtist) + " popularity. Indeed, one must question why " + possessive(act) +
                  " label booked a " +
                  bandArtist + " like " + word(kActHimHerThem) + " to appear " + prep + " a " + noun +
                  " with such limited scope.";
        break;
    case 5:
        closing = " Consequently it is unlikely the appearance will do much, if anything to raise " + possessive(act) +
                  " profile. The only real positive is that due to the relatively limited scope of the " + noun +
                  " it shouldn't do too much damage either.";
        break;
    case 6:
        closing = " It is a great result for the " + bandArtist + " who must know that such a positive appearance " +
                  prep + " a " + noun + " like this will do a great deal to raise awareness of " + their + " music.";
        break;
    case 7:
        closing = " Because of this it is likely today's appearance will succeed in introducing new people to " +
                  possessive(act) + " music.";
        break;
    case 8:
        closing = " The " + noun + " does not have the sort of wide reaching scope that " + they + " " + isAre +
                  " used to, however it will still help in some small way to keep the well established " + bandArtist +
                  " in the public eye.";
        break;
    case 9:
        closing = " The appearance " + prep + " " + outlet +
                  " was a complete failure and rather than increasing " + their + " popularity " + theBand + " " +
                  word(kActHasHave) + " succeeded in doing the opposite.";
        break;
    case 10:
        closing = " Just getting " + prep + " a " + noun + " like this was a great achievement for the little known " +
                  bandArtist + " but the fact that the promotion was so positive as well will hugely boost " + their +
                  " popularity.";
        break;
    case 11:
        closing = " Because of this it is likely today's appearance will succeed in introducing many new people to " +
                  possessive(act) + " music.";
        break;
    case 12:
        closing = " Consequently the appearance is likely to help keep the " + bandArtist + " in the public eye.";
        break;
    case 13:
        closing = " The appearance " + prep + " " + outlet + " was a complete failure, instead of promoting " +
                  word(kActThemselves) + " " + they + " " + word(kActHasHave) + " done " + their +
                  " public image a huge amount of damage.";
        break;
    case 14:
        closing = " This is fantastic news for the " + bandArtist +
                  " who surely will not need to be told the positive response such a successful promotion " + prep +
                  " a " + noun + " with such a large scope will have.";
        break;
    case 15:
        closing = " As a result the appearance will certainly succeed in its aim to keep the " + bandArtist +
                  " in the public eye.";
        break;
    default: break;
    }

    // The headline's verb takes the act's ending from actWord. The body joins the opening, the
    // kind's paragraph and the closing, each sentence bringing its own leading space.
    const std::string headline = act + " appear" + word(kActVerbEnding) + " " + prep + " " + outlet;
    const std::string body = act + " appeared " + prep + " today's " + w.edition + outlet + ". " + para + closing;
    // The story is dated on the current game day as a notice.
    addNews(g, g.gameDate, headline, body, kNewsNotice, 0, 0, false, "");
}

}  // namespace vm
