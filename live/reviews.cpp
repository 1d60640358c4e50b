// The reviews of the player's tour gigs and festivals.
#include "live/reviews.h"

#include <algorithm>
#include <string>

#include "live/scores.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/wording.h"

namespace vm {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// CRLF twice makes a paragraph break between the parts of a review; singleSpaced strips the blanks
// written before each carriage return.
const std::string kBlankLine = "\r\n\r\n";

// One choice between two wordings: a fresh draw of 0 to 99.
int draw(Game& g) { return static_cast<int>(intPart(g.rng.rnd() * 100.0)); }
// The first of two wordings is taken for draws 0 to 50, which is 51 of the 100 values.
bool low(int r) { return r <= 50; }

// Fragments are joined as written; where one ends and the next begins with
// a blank, one blank is kept, and a line ends without one.
std::string singleSpaced(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        // A blank right after a blank is dropped, so "night.  A" becomes "night. A". A single
        // blank at the very start is kept.
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        // Before a carriage return, the blanks already written are removed, so "last night. \r\n"
        // ends as "night.\r\n".
        if (c == '\r')
            while (!out.empty() && out.back() == ' ') out.pop_back();
        out.push_back(c);
    }
    return out;
}

std::string word(Game& g, Byte code) { return actWord(g, code, false); }

// Ratings up to 60 fail, 61 to 80 give a mediocre show, 81 to 94 shine, and 95 up blow the
// audience away; only the first wording leaves out the city. The act's verb ending is appended to
// each verb.
std::string headlineOf(Game& g, Byte rating, const std::string& band, const std::string& city) {
    const std::string s = word(g, kActVerbEnding);
    if (rating <= 60) return band + " fail" + s + " to impress.";
    if (rating <= 80) return band + " put" + s + " on a mediocre show in " + city;
    if (rating <= 94) return band + " shine" + s + " in " + city;
    return band + " blow" + s + " the audience away in " + city;
}

std::string crowdSentence(Game& g, double full, int r, const std::string& band, const std::string& venue,
                          Long capacity, Long attendance) {
    // The bands are the percentage of seats sold: under 34, 34 to under 71, 71 to under 95, and 95
    // up. Within each band, r picks one of two wordings.
    if (full < 34) {
        if (low(r)) return venue + " was looking sparse as " + band + " came to town last night. ";
        return venue + " looked like a ghost town last night as " + band + " managed to sell only a fraction of the " +
               formatNumber(capacity, "###,##0") + " tickets on sale. ";
    }
    if (full < 71) {
        if (low(r)) return "Although some way from a sell-out a reasonable crowd gathered for " + possessive(band) + " gig last night.";
        return "Although " + band + " probably " + word(g, kActIsAre) + "n't up to playing venues this size " +
               word(g, kActHeSheThey) + " will still be pleased with what was at least a reasonable turnout last night.";
    }
    if (full < 95) {
        if (low(r))
            return "A healthy " + formatNumber(attendance, "###,##0") + " people made the trip to " + venue + " to see " +
                   band + " last night.";
        return band + " sold approximately 75% of tickets for " + word(g, kActHisHerTheir) +
               " gig, ensuring a fantastic atmosphere at " + venue + " last night.";
    }
    if (low(r)) return "A capacity crowd packed into " + venue + " to see " + band + " last night.";
    return venue + " was a complete sell-out as " + band + " came to town last night.";
}

// The opening clause follows the crowd verdict (at the caller, good is a turnout of at least 71%).
// The closing clause follows the rating band, with the same cut-offs as the headline.
std::string performanceSentences(Game& g, Byte rating, bool good, int r, const std::string& band) {
    const std::string who = word(g, kActName);
    if (rating <= 60)
        return (good ? " The atmosphere in the audience before the gig was soon extinguished however "
                     : " The few who did make the trip are probably wishing they had stayed at home ") +
               std::string(low(r) ? "after they were subjected to one of the worst live performances in recent memory. "
                                  : "following an extremely disappointing live performance. ");
    if (rating <= 80)
        return (good ? " The atmosphere before " + who +
                           " came on stage was one of anticipation of a great night's entertainment, however this "
                     : std::string(" Whilst those who did make the trip probably won't be disappointed they did this ")) +
               (low(r) ? "was by no means an excellent gig, " + who + " seemed to simply be going through the motions. "
                       : "was, a few highlights aside a sub-standard performance from " + band + ". ");
    if (rating <= 94)
        return (good ? " It was soon clear why there were so few unsold tickets for the gig as " + who + " put in "
                     : " Despite the poor turnout however " + who + " put in ") +
               (low(r) ? std::string("an excellent performance, leaving all who attended thoroughly impressed. ")
                       : "a near-faultless performance delighting the audience with some truly excellent live versions of many of " +
                             word(g, kActHisHerTheir) + " songs. ");
    return (good ? " Perhaps spurred on by the excellent turnout " + who + " played "
                 : " It is a real shame that more tickets weren't sold as " + who + " played ") +
           std::string(low(r) ? "out one of the best live performances in recent memory. "
                              : "a completely flawless performance leaving the audience desperate for more. ");
}

// Judges the dancing score d on the same cut-offs as the rating. Here good is the performance
// verdict, so each band has one wording for a good show let down and one for a poor show helped.
std::string danceSentence(Game& g, Byte d, bool good, int r) {
    const std::string who = word(g, kActName);
    if (d <= 60) {
        if (good)
            return low(r) ? "If the performance can be criticised then the less than inspiring dance routine " + who +
                                " stumbled through would definitely be it, a trip to see a better qualified choreographer may well be on the cards. "
                          : "Although it seems harsh to criticise such a great night's entertainment it perhaps should be mentioned that the dance routine " +
                                who + " worked " + word(g, kActHisHerTheir) + " way through definitely could do with some work. ";
        return low(r) ? "The sub-standard quality of the performance was only emphasised more by a poorly co-ordinated, under-rehearsed attempt at a dance routine. "
                      : "The pathetic attempt at a dance routine did little to improve the situation, instead serving only to make a poor gig even worse. ";
    }
    if (d <= 80) {
        if (good)
            return low(r) ? "A slight disappointment was the uninspiring dance routine " + who +
                                " put on, a little more rehearsal however and this could be remedied. "
                          : "Unfortunately the performance was partially let down by a less than fluid dance routine though a little more rehearsal and this is likely to sort itself out. ";
        return low(r) ? "Whilst by no means awful the show was not improved by the dance routine " + who +
                            " presented to the audience, another area where more attention needs to be spent. "
                      : "The disappointing show was not helped by a distinctly average dance routine, " + who +
                            " did not look as though " + word(g, kActHeSheThey) +
                            " had practised enough and seemed to want to just get through it. ";
    }
    if (d <= 94) {
        if (good)
            return low(r) ? "The show was well complemented by what seemed like a well-rehearsed and well choreographed dance routine. "
                          : "The dance routine which accompanied the performance seemed well thought out and served to add to the quality of the show. ";
        return low(r) ? "The show was at least partially saved however by a well planned and well rehearsed dance routine. "
                      : "An impressive dance routine served to raise the overall standard of the show at least a little. ";
    }
    if (good)
        return low(r) ? "The excellent show was further enhanced by a very professional dance routine which topped off the performance perfectly. "
                      : "A fantastic dance routine served to complement the show perfectly further adding to the entertainment. ";
    return low(r) ? "Although it didn't fully make up for the poor overall performance from " + who +
                        " the dance routine which accompanied the show can only be described as excellent. "
                  : "Although certainly the dance routine didn't justify the entrance fee it does deserve some mention as it was truly a testimony to good choreography. ";
}

// Opens the stage-show paragraph; level 0 is the best stage content and 3 the poorest, as
// showDescription words them. With dancing rated, good is the dancing verdict and the lead links
// back to the dance sentence. Without dancing, good is the performance verdict. In both cases
// goodShow is the performance verdict.
std::string showLead(int level, bool danceRated, bool good, bool goodShow) {
    if (danceRated) {
        switch (level) {
        case 0:
            if (!good)
                return goodShow ? "However, this was more than made up for by "
                                : "Although it certainly didn't save the gig a special mention should go to ";
            return goodShow ? "Another major highlight from the gig was " : "Also, perhaps even better than the dancing was ";
        case 1:
            if (!good)
                return goodShow ? "However, this was made up for by "
                                : "Although it did little to improve the overall quality of the gig it is worth mentioning ";
            return goodShow ? "Another highlight from the gig was " : "Also, another plus point came from ";
        case 2:
            if (!good) return "Also, another slight disappointment for the audience was ";
            return goodShow ? "However, if a criticism can be made it would be " : "However, another disappointing aspect of the gig was ";
        default:
            if (!good) return "Also, further disappointing to the audience was ";
            return goodShow ? "However, a slight criticism would be " : "However, another disappointment came in the form of ";
        }
    }
    switch (level) {
    case 0:
        return good ? "If the performance itself hadn't been so good it would've been in severe danger of being completely overshadowed by "
                    : "One positive point from the gig at least was ";
    case 1:
        return good ? "The on-stage performance was complemented well by "
                    : "Although far from a saving grace for the show it is worth mentioning ";
    case 2:
        return good ? "It seems a little cruel to criticise the gig but it is worth mentioning "
                    : "The show certainly wasn't improved by ";
    default:
        return good ? "Perhaps a slight criticism of the performance would be " : "The show wasn't done any favours by ";
    }
}

// Completes the sentence begun by showLead. Only level 0 changes its wording with goodShow, and r
// is the draw the caller passes in.
std::string showDescription(int level, int r, bool goodShow) {
    switch (level) {
    case 0:
        if (low(r))
            return std::string("the fantastic presentation, from the flawless recreation of the performance offered by the sound system") +
                   (goodShow ? "," : "(though in this case that may not be such a good thing,)") +
                   " to the fantastic stage lighting and in particular the dazzling array of special effects the audience was treated to.";
        return std::string("the amazing sound equipment, lighting and special effects used. The special effects were especially impressive, thoroughly wowing the audience") +
               (goodShow ? "." : ", if only the rest of the gig could've done such a great display justice.");
    case 1:
        return low(r) ? "the very professional sound and lighting equipment used in the show. Similarly though not widely used throughout the special effects were very professional indicating a significant amount of time and money had been spent in these areas."
                      : "the sound and lighting equipment which was very good but particularly the special effects used which, although only used sparingly were excellent.";
    case 2:
        return low(r) ? "the equipment used, particularly the lighting rig which was less than perfect."
                      : "the sound and lighting of the show which could've perhaps benefitted from being better thought out and certainly better funded.";
    default:
        return low(r) ? "the less than impressive lighting and special effects, definitely an area which could've benefitted from a more generous budget. "
                      : "the sub-standard sound and lighting equipment used, which was pushed way beyond its limits.";
    }
}

// A support act meeting its fans; the act is in the band buffer.
std::string supportMeetsFans(Game& g, bool rated, bool goodShow, bool good, const std::string& headliner) {
    // rated means dancing or the stage show was reviewed. The four branches cover unrated or rated
    // against a poor or good show, and good only picks the lead's tone in the rated branches.
    const std::string support = g.buf.band.name.str();
    std::string lead, closing;
    if (!rated && !goodShow) {
        lead = "At least there was one highlight for the audience though, when ";
        closing = " Although it didn't really detract from the sub-standard quality of the gig as a whole at least " +
                  word(g, kActHisHerTheir) + " appearance made the night for the lucky few who got the chance to speak to " +
                  word(g, kActHimHerThem) + ".";
    } else if (!rated) {
        lead = "It is worth mentioning also, a highlight for many in the audience was ";
        closing = " This went down very well with the audience who were delighted to have a chance to speak to " + support + ".";
    } else if (!goodShow) {
        lead = good ? "A further highlight for the audience was, " : "One highlight for the audience though was, ";
        closing = " It is a shame that for many in the audience this will be their biggest highlight of the evening and, given the quality of the main act's performance even " +
                  support + " may wish, with hindsight that " + word(g, kActHeSheThey) + " had stayed backstage.";
    } else {
        lead = good ? "The audience were in for a further treat when, " : "This minor criticism was more than made up for though when, ";
        closing = " This was a fantastic gesture by " + support +
                  " and further added to the quality of the night's entertainment for the audience, it will certainly do their popularity no harm either.";
    }
    return lead + " following " + word(g, kActHisHerTheir) + " earlier support performance " + support +
           " joined the audience to see " + headliner +
           " play, also taking time out to sign autographs and pose for photos with members of the crowd." + closing;
}

// The headliner meeting its fans; the headliner is in the band buffer.
std::string headlinerMeetsFans(Game& g, bool rated, bool goodShow, bool good) {
    // Has the same four cases as supportMeetsFans: unrated with a poor show, unrated, rated with a
    // poor show, and rated with a good show. good picks between two wordings only in the rated
    // cases.
    const std::string band = g.buf.band.name.str();
    if (!rated && !goodShow)
        return "At least the audience had one highlight when, almost as an apology for their poor performance " + band +
               " showed up in the crowd at the end of the gig to talk to fans, pose for photos etc, though it didn't make up for the rest of the gig it was at least a gesture appreciated by the majority of the crowd.";
    if (!rated)
        return "It is worth mentioning that at the end of the gig " + band +
               " hung around for some time chatting to members of the audience, signing autographs and posing for photos with a crowd who were clearly delighted by " +
               possessive(band) + " gesture.";
    if (!goodShow)
        return (good ? "Another highlight was, at the end of the gig, " + band + " stuck around to sign autographs and talk to fans,"
                     : "At least the audience had one highlight when, at the end of the gig " + band +
                           " stayed around to talk to the fans,") +
               " though given " + word(g, kActHisHerTheir) +
               " performance it was unsurprising to see many of the members of audience walk straight past " +
               word(g, kActHimHerThem) + ".";
    return good ? "The audience were in for a further treat when, at the end of the gig " + band +
                      " turned up amongst the audience, signing autographs and chatting to the crowd."
                : "This minor criticism was more than made up for though by " + band +
                      " who delighted the audience by joining them at the end of the gig, talking and posing for photos with the crowd.";
}

}  // namespace

void gigReviewNews(Game& g) {
    // Copies are taken because the support-act loop reads other bands into the band buffer and
    // updates the market. The buffers are put back before the news is added.
    const GigRecord gig = g.buf.gig;
    const TourRecord tour = g.buf.tour;
    const VenueRecord venue = g.buf.venue;
    const BandRecord headliner = g.buf.band;
    g.store.tryRead(kCityFile, venue.cityId, g.buf.city);
    // The style buffer is reset first, so an unreadable style leaves a default record rather than
    // the previous style's weights to decide what is reviewed.
    g.buf.style = StyleRecord{};
    g.store.tryRead(kStyleFile, headliner.styleId, g.buf.style);
    // A weight of 20 or more puts the aspect in the review: 19 leaves it out and 20 includes it.
    const bool danceRated = g.buf.style.dancingWeight > 19;
    const bool showRated = g.buf.style.gigValue > 19;
    // goodShow fixes the performance verdict (rating above 80) for the stage-show and fan
    // paragraphs, while good changes as each paragraph is written.
    const bool goodShow = gig.rating > 80;
    const std::string band = headliner.name.str();

    // The headline reads the city buffer just filled from the venue's city.
    const std::string headline = headlineOf(g, gig.rating, band, g.buf.city.name.str());

    int r = draw(g);
    // A venue without seats counts as empty.
    const double full =
        venue.capacity > 0 ? static_cast<double>(gig.attendance) / static_cast<double>(venue.capacity) * 100.0 : 0.0;
    std::string body = crowdSentence(g, full, r, band, venue.name.str(), venue.capacity, gig.attendance);
    // good carries the verdict of each paragraph into the next. First it is the turnout (600 of
    // 800 seats is 75%, so good), then the rating above 80, then a dancing score above 80, then
    // stage content of 0 or 1.
    bool good = full >= 71;

    r = draw(g);
    body += performanceSentences(g, gig.rating, good, r, band);
    good = gig.rating > 80;
    // Crowd and performance form the first paragraph; dancing and stage show share the second.
    body += kBlankLine;

    if (danceRated) {
        r = draw(g);
        const Byte d = gig.dancingScores[0];
        body += danceSentence(g, d, good, r);
        // This draw picks the stage-show wording. With dancing not rated, showDescription gets the
        // draw already used for the performance sentences.
        r = draw(g);
        good = d > 80;
    }
    if (showRated) {
        // Stage content above 3 is worded as level 3.
        const int level = std::min<int>(tour.content, 3);
        body += showLead(level, danceRated, good, goodShow) + showDescription(level, r, goodShow);
        good = tour.content <= 1;
    }

    // rated is true when the style puts dancing or the stage show in the review, and it chooses
    // between the unrated and rated fan-meeting wordings.
    const bool rated = danceRated || showRated;
    bool met = false;
    // Supports are places 1 up to the act count, with the count capped at kMaxActs - 1.
    const int supports = std::min<int>(tour.actCount, GigRecord::kMaxActs - 1);
    // At most one support meets the fans. The loop stops at the first readable support whose draw
    // is above 90 (91 to 99, 9 of 100 values) and whose charisma is above 80. Each readable
    // support tried costs one draw, because the draw is taken before charisma is tested.
    for (int k = 1; k <= supports && !met; ++k) {
        if (!g.store.tryRead(kBandFile, gig.bandIds[at(k)], g.buf.band)) continue;
        if (draw(g) > 90 && g.buf.band.charisma > 80) {
            met = true;
            body += kBlankLine;
            // The venue buffer is restored before gigMarketUpdate, which runs with this support in
            // the band buffer.
            g.buf.venue = venue;
            gigMarketUpdate(g);
            body += supportMeetsFans(g, rated, goodShow, good, band);
        }
    }
    // Only when no support met the fans does the headliner get the same 9-in-100 chance, with the
    // headliner's copy back in the band buffer.
    if (!met) {
        g.buf.band = headliner;
        if (draw(g) > 90 && headliner.charisma > 80) body += kBlankLine + headlinerMeetsFans(g, rated, goodShow, good);
    }

    // The headliner is read again from the band file rather than restored from the copy. The venue
    // and gig buffers are put back, so the caller finds them as before.
    g.store.tryRead(kBandFile, headliner.id, g.buf.band);
    g.buf.venue = venue;
    g.buf.gig = gig;
    addNews(g, dateOnly(g.gameDate), headline, singleSpaced(body), kNewsNotice, 0, 0, false, "");
}

FestivalScores festivalScoreTable(Game& g) {
    const TourRecord& tour = g.buf.tour;
    // Places run from 0 to the act count inclusive, with the count capped at kMaxActs - 1, so a
    // bill with an act count of 4 averages five places.
    const int places = std::min<int>(tour.actCount, GigRecord::kMaxActs - 1);
    const int gigs = std::min<int>(tour.gigCount, TourRecord::kMaxGigs);
    std::array<long, GigRecord::kMaxActs> sums{};
    for (int i = 0; i < gigs; ++i) {
        if (!g.store.tryRead(kGigFile, tour.gigIds[at(i)], g.buf.gig)) continue;
        for (int k = 0; k <= places; ++k) sums[at(k)] += g.buf.gig.actScores[at(k)];
    }
    FestivalScores scores{};
    if (gigs > 0)
        for (int k = 0; k <= places; ++k) scores[at(k)] = toInteger(static_cast<double>(sums[at(k)]) / gigs);
    // The last gig is left in the gig buffer, whose bandIds the act lookups below use.
    if (gigs > 0) g.store.tryRead(kGigFile, tour.gigIds[at(gigs - 1)], g.buf.gig);
    return scores;
}

namespace {

// The act of places 0 to 2 chosen by `better` (the later place wins a tie
// only at place 2); only filled places take part.
template <class Better>
void loadHeadlineAct(Game& g, const FestivalScores& scores, Better better) {
    // pick stays -1 until a filled place has been seen.
    int pick = -1;
    for (int k = 0; k < 3; ++k) {
        if (g.buf.gig.bandIds[at(k)] == 0) continue;
        // better must be strict, so a tie keeps the earlier place, except at place 2, which also
        // wins on an equal score. For the weakest of 70, 70 and 70, place 0 holds against place 1
        // and then place 2 takes it.
        if (pick < 0 || better(scores[at(k)], scores[at(pick)]) || (k == 2 && scores[at(k)] == scores[at(pick)]))
            pick = k;
    }
    // The buffer is cleared first, so a bill with no filled top place leaves a default band rather
    // than the band the buffer held before.
    g.buf.band = BandRecord{};
    if (pick >= 0) g.store.tryRead(kBandFile, g.buf.gig.bandIds[at(pick)], g.buf.band);
}

std::string actName(Game& g, int place) {
    BandRecord b;
    // The band is read into a local record, so the band buffer, which holds the weakest or star
    // act, is left as it is.
    g.store.tryRead(kBandFile, g.buf.gig.bandIds[at(place)], b);
    return b.name.str();
}

}  // namespace

void loadWeakestAct(Game& g, const FestivalScores& scores) {
    loadHeadlineAct(g, scores, [](Integer a, Integer b) { return a < b; });
}

void loadStarAct(Game& g, const FestivalScores& scores) {
    loadHeadlineAct(g, scores, [](Integer a, Integer b) { return a > b; });
}

std::string bestTwoActs(Game& g, const FestivalScores& scores) {
    // The last place comes from the festival buffer's festivalValue, capped below kMaxActs, and
    // only places from 3 on are searched.
    const int last = std::min<int>(g.buf.festival.festivalValue, GigRecord::kMaxActs) - 1;
    int first = 0;
    Integer best = 0;
    // first starts at place 0 and changes only for a score above the best so far, which starts at
    // 0. The strict comparison keeps the earlier of equal scores.
    for (int k = 3; k <= last; ++k)
        if (scores[at(k)] > best) best = scores[at(first = k)];
    int second = first;
    best = 0;
    // The second pass repeats the search, leaving out the place the first pass chose.
    for (int k = 3; k <= last; ++k)
        if (k != first && scores[at(k)] > best) best = scores[at(second = k)];
    return actName(g, first) + " and " + actName(g, second);
}

std::string worstTwoActs(Game& g, const FestivalScores& scores) {
    // Every act lower on the bill, the last one included.
    const int last = std::min<int>(g.buf.tour.actCount, GigRecord::kMaxActs - 1);
    int first = 0;
    Integer worst = 101;
    // The scan stops at the first empty place. Starting from 101 lets any score up to 100 be
    // taken, and the strict comparison keeps the earlier of equal scores.
    for (int k = 3; k <= last && g.buf.gig.bandIds[at(k)] != 0; ++k)
        if (scores[at(k)] < worst) worst = scores[at(first = k)];
    int second = first;
    worst = 101;
    for (int k = 3; k <= last && g.buf.gig.bandIds[at(k)] != 0; ++k)
        if (k != first && scores[at(k)] < worst) worst = scores[at(second = k)];
    return actName(g, first) + " and " + actName(g, second);
}

void festivalReviewNews(Game& g) {
    const TourRecord tour = g.buf.tour;
    const FestivalRecord festival = g.buf.festival;
    const std::string fest = festival.name.str();
    const double q = tour.averageRating;
    // The festival counts as good from an average rating of 61, the same cut-off as the first
    // headline band.
    const bool goodFestival = q >= 61;

    std::string headline, body;
    // The bands of the average rating are below 61, 61 to below 81, 81 to below 91, 91 to 95, and
    // above 95; a fractional 95.5 falls in the last.
    if (q < 61) {
        headline = fest + " fails to live up to expectations.";
        body = fest + " is over for another year, and that is no bad thing following a festival which let its paying customers down in almost every way. ";
    } else if (q < 81) {
        headline = "Solid performance from " + fest + " organisers.";
        body = "Although this year's " + fest +
               " probably won't live long in the memory it was nonetheless a well organised and presented festival leaving all but the very hardest to please glad that they came. ";
    } else if (q < 91) {
        headline = fest + ", 'Great Success' say organisers.";
        body = "Despite a few minor let downs this year's " + fest + " will be remembered as a huge success by all who attended. ";
    } else if (q <= 95) {
        headline = fest + " proves one of the highlights of the year.";
        body = "Those who attended this year's " + fest +
               " will be extremely glad they did as they had the opportunity to witness what turned out to be one of the finest festivals on this year's calendar. ";
    } else {
        // A festival of every style is a festival of live music.
        std::string style = "live";
        // An unset style id or an unreadable style keeps "live".
        if (festival.styleId != 0 && g.store.tryRead(kStyleFile, festival.styleId, g.buf.style)) style = g.buf.style.name.str();
        headline = fest + ", festival of the year so far?";
        body = "One of the success stories of the year, in fact of any year. Today an army of fans will be waking up to find that, thanks to this year's " +
               fest + ", " + style + " music has marked its place on the musical map more than ever before. ";
    }

    // A draw of 25 or less, 26 of 100 values, adds the queueing sentence, worded by whether the
    // festival was good.
    if (draw(g) <= 25) {
        body += "Doors 'opened' early, though open is a loose term as many festival goers had to queue for up to 6 hours to actually get in, ";
        body += goodFestival ? " still, standing in line so close yet so far from the hallowed territory of " + fest +
                                   " only added to the excitement and after the festival was over this slight glitch was nothing more than a discarded memory. "
                             : std::string(" although no-one seemed to turn away many people no doubt wish they had, this was just a sign of things to come. ");
    }

    // This call must come before the act lookups below, which read band ids from the gig buffer it
    // leaves filled.
    const FestivalScores scores = festivalScoreTable(g);
    // The headliners' mark is the mean of places 0 to 2, where a place beyond the bill scores 0
    // and still counts. For example, 85, 90 and 77 give 252 / 3 = 84.
    const int head = toInteger((scores[0] + scores[1] + scores[2]) / 3.0);
    const int lastPlace = std::min<int>(tour.actCount, GigRecord::kMaxActs - 1);
    body += kBlankLine;

    // A mark up to 60 names the weakest headliner, 61 to 80 names the weakest and the star, and
    // above 80 names the star alone. Each load leaves that act in the band buffer, where its name
    // is read.
    if (head <= 60) {
        loadWeakestAct(g, scores);
        const std::string name = g.buf.band.name.str();
        body += goodFestival
                    ? "Having said that the performance of the headline acts this year can only be described as a let down, " +
                          name + " " + word(g, kActWasWere) +
                          " especially disappointing, despite being in the upper echelons of the bill " +
                          word(g, kActHeSheThey) + " seemed completely disinterested. "
                    : "The main disappointment of this year's festival was the distinctly sub-standard performance from the headliners. In particular " +
                          name + " looked as though " + word(g, kActHeSheThey) + " would rather be anywhere than on-stage. ";
    } else if (head <= 80) {
        loadWeakestAct(g, scores);
        const std::string weakest = g.buf.band.name.str();
        loadStarAct(g, scores);
        body += "The headliners were a bit of a mixed bag really, with a poor performance from " + weakest +
                " being made up for by a strong performance from " + g.buf.band.name.str() +
                ". None of the performances were anything particularly special however. ";
    } else if (head <= 90) {
        loadStarAct(g, scores);
        body += "Strong performances from the headliners, particularly " + g.buf.band.name.str() +
                (goodFestival ? " really helped whip the gathered masses into a frenzy. "
                              : " helped raise the spirits of the crowd, however this could only do so much to take their mind off the overwhelming disappointment of the rest of the festival. ");
    } else {
        loadStarAct(g, scores);
        body += "Each of the headlining acts were breathtaking, however a special mention must go to " + g.buf.band.name.str() +
                " who put in what must be regarded as one of the best performances of " + word(g, kActHisHerTheir) + " career. ";
    }
    // headlinersGood (mark above 80) picks the lower-bill wording together with goodFestival.
    const bool headlinersGood = head > 80;

    // The acts lower on the bill: places 3 on, when the bill reaches them.
    if (lastPlace >= 3) {
        long sum = 0;
        for (int k = 3; k <= lastPlace; ++k) sum += scores[at(k)];
        // The lower bill's mark is the mean of places 3 to lastPlace, which is lastPlace - 2 acts:
        // with lastPlace 5, places 3, 4 and 5 are averaged.
        const int s = toInteger(static_cast<double>(sum) / (lastPlace - 2));
        // Up to 60, poor headliners lead to the two weakest supports being named, while with good
        // headliners no support is named.
        if (s <= 60) {
            if (!headlinersGood)
                body += "Their support, in particular " + worstTwoActs(g, scores) +
                        " were equally disappointing leaving very few positives. We can only hope the organisers get it right next year.";
            else
                body += std::string("Unfortunately, the performances of the acts appearing lower on the bill couldn't match the headliners") +
                        (goodFestival ? "." : " turning what had the potential to be a good festival into a disappointment.");
        } else if (s <= 80) {
            // In the 61 to 80 band, only headliners above 80 add a sentence; otherwise the review
            // ends with the headliners' paragraph.
            if (headlinersGood)
                body += "The headliners were let down a little by a few disappointing performances by the acts appearing further down the bill, " +
                        worstTwoActs(g, scores) + " both put in substandard performances. " + bestTwoActs(g, scores) +
                        ", however both played excellent sets" +
                        (goodFestival ? " ensuring that the crowds left pleased."
                                      : ". Unfortunately, although these performances are likely to gain good press for the bands in question it was not good enough to raise this year's festival above 'disappointment' status.");
        } else if (s <= 90) {
            // From 81 to 90, both the headliners' verdict and goodFestival shape the closing, and
            // bestTwoActs names two places from 3 on.
            body += headlinersGood
                        ? " The headliners were ably backed up by a raft of quality support, notably " + bestTwoActs(g, scores) +
                              " who both delighted the fans by playing sets that defied their position on the bill all adding up to a festival that will live long in the memory of all present."
                        : " Fortunately the support acts fared a lot better than the headliners, with " + bestTwoActs(g, scores) +
                              " in particular putting in strong performances" +
                              (goodFestival ? " serving to rescue the festival and ensure the disappointment from the top acts didn't spoil the fans' enjoyment."
                                            : ", unfortunately not nearly strong enough to rescue the festival however meaning next year's " +
                                                  fest + " will have its work cut out to win back the fans it has lost this year.");
        } else {
            body += headlinersGood
                        ? " Indeed, the headliners will be glad their performances were so strong or they would've been completely overshadowed by the likes of " +
                              bestTwoActs(g, scores) + " who played like their lives depended on it making this year's " + fest +
                              " something really quite special."
                        : " Fortunately there were gems to be found in the lower reaches of the bill in the form of " +
                              bestTwoActs(g, scores) + " who both put in fabulous performances " +
                              (goodFestival ? "saving the festival almost single handedly from being a massive disappointment."
                                            : "which although no matter how hard they tried couldn't make this festival great such performances at least softened the blow for the audience.");
        }
    }
    // The review is single-spaced and filed as a notice dated on the game's current day.
    addNews(g, dateOnly(g.gameDate), headline, singleSpaced(body), kNewsNotice, 0, 0, false, "");
}

}  // namespace vm
