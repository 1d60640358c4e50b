/*
 * Scouting of unsigned bands by each label's Artist and Repertoire department. Each month
 * deliverScoutingReports loads every label into the label buffer and anrMonthlySearch draws random
 * unsigned bands into the band buffer. judgeBandRating rates each one by blending its members'
 * potential with its present ability by career stage and adding image, with values blurred by the
 * department ratings through staffInfluence. Computer labels shortlist strong bands at once, while
 * the player's label gets the proposals as one news item. A scheduled report (anrBandReport)
 * writes a three-paragraph assessment of one band, and every helper reads the band and label
 * buffers, so both must be loaded first.
 */
#include "talent/scouting.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/labelmodel.h"
#include "talent/offerterms.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/wording.h"
#include "talent/bandmoney.h"
#include "talent/looks.h"
#include "talent/shortlist.h"
#include "engine/dispatch.h"

namespace vm {

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr const char* kParagraph = "\r\n\r\n";

// Inclusive at both ends, so adjacent ranges below meet without a gap, for example 0 to 40 and 41
// to 70.
bool within(int v, int low, int high) { return low <= v && v <= high; }

// The act words of a scouting report, for the band in the band buffer.
struct ReportWords {
    // Reads the act words for whichever band is in the band buffer, so it must be built only after
    // that band is loaded.
    explicit ReportWords(Game& g)
        : is(actWord(g, kActIsAre, false)),
          he(actWord(g, kActHeSheThey, false)),
          s(actWord(g, kActVerbEnding, false)),
          him(actWord(g, kActHimHerThem, false)),
          his(actWord(g, kActHisHerTheir, false)),
          theBand(actWord(g, kActName, false)),
          has(actWord(g, kActHasHave, false)),
          does(actWord(g, kActDoesDo, false)),
          act(actWord(g, kActActArtist, false)),
          band(actWord(g, kActBandArtist, false)),
          name(g.buf.band.name.str()) {}
    std::string is, he, s, him, his, theBand, has, does, act, band, name;
};

// What the department makes of the band's present ability A, with its
// judged rating R and potential J.
std::string abilityParagraph(const ReportWords& w, int A, int R, int J) {
    // The branch is chosen by A in four ranges, and an A outside 0 to 100 yields an empty
    // paragraph. For example, A 30 with R 80 and J 90 gives "although" followed by no present
    // ability, then enormous potential and destined for stardom.
    std::string t;
    if (within(A, 0, 40)) {
        if (within(R, 71, 100)) t += "although ";
        t += w.he + " " + w.does + " not have the ability to make a serious impact on the charts";
        // A low-ability band whose judged rating is not in 71 to 100 gets no potential sentence,
        // since the department dismisses it outright.
        if (R <= 70 || R > 100) return t + " either now or in the future.";
        t += " " + w.he + " " + w.has;
        if (within(J, 0, 70)) t += " the potential to become a charting " + w.act + " in the future.";
        else if (within(J, 71, 85))
            t += " a great deal of potential and with hard work and good management could become a major " + w.act +
                 " in the future.";
        else if (within(J, 86, 100))
            t += " an enormous amount of potential, the department are unanimous in their belief that " + w.name +
                 " " + w.is + " destined for stardom.";
    } else if (within(A, 41, 70)) {
        // "although" opens the sentence only when the potential points away from the present
        // middling ability, either down (up to 40) or up (71 or more).
        if (J <= 40 || J >= 71) t += "although ";
        t += w.he + " " + w.has + " the ability to be at least a moderately successful " + w.act + " now ";
        if (within(J, 0, 40))
            t += " it is unlikely to stay this way for long. Your department feel that " + w.name + " " + w.is +
                 " on " + w.his + " way out.";
        else if (within(J, 41, 70))
            t += " and although " + w.he + " " + w.is +
                 " unlikely to make a massive impact on the industry with the right management they believe " + w.he +
                 " could be a successful " + w.act + " for a number of years.";
        else if (within(J, 71, 100))
            t += " this is only going to increase with time. Your department believe that this is an " + w.act +
                 " set for the big time.";
    } else if (within(A, 71, 90)) {
        t += w.he + " " + w.has + " the talent to achieve major success ";
        if (within(J, 0, 40))
            t += " in the short term, however it is also believed that " + w.he + " " + w.is +
                 " likely to fade to obscurity not long after.";
        else if (within(J, 41, 70))
            t += " in the short term, after that your department predicts that although " + w.he + " " + w.is +
                 " likely to have a successful career " + w.he + " will not be a major " + w.act + " for long.";
        else if (within(J, 71, 90)) t += " both now and in the future.";
        else if (within(J, 91, 100))
            t += " immediately. They also believe " + w.name + " " + w.is +
                 " destined for bigger and better things in the future.";
    } else if (within(A, 91, 100)) {
        t += w.he + " " + w.is + " currently amongst the most talented " + w.act + "s in the world. ";
        if (within(J, 0, 70))
            t += " However they think that " + w.theBand + " " + w.is +
                 " unlikely to stay in this position for long. It is the opinion of the department that in a couple "
                 "of years " +
                 w.name + " will slip into mediocrity.";
        else if (within(J, 71, 100))
            t += " They add in their report that they see no reason for this to change in the near future.";
    }
    return t;
}

// What Marketing makes of the image: L the judged look, B the image the
// band could reach with each member in the best look.
std::string imageParagraph(const ReportWords& w, int L, int B) {
    // w.s carries the verb ending, so "produce" and "put" agree with a solo artist or a band.
    std::string t = "Given the style of music " + w.theBand + " produce" + w.s +
                    " the department felt it was also important to ensure " + w.he + " " + w.has +
                    " the correct image. They passed their research over to the Marketing Department to see what "
                    "they thought, Marketing report that they ";
    if (within(L, 0, 50)) {
        t += " have major concerns over the image the " + w.band + " put" + w.s + " across. ";
        if (within(B, 0, 50))
            t += "They are particularly concerned as they feel that even if they were allowed to work on the " +
                 w.band +
                 " improvements made would not be sufficient to significantly improve the image. Given how "
                 "important it is to have the correct image with this type of music they suggest that you do not "
                 "make an offer for this " +
                 w.band + ".";
        else if (within(B, 51, 80))
            t += "They add that if they were to work with the " + w.band +
                 " they feel they could make major improvements, however they think that even then " + w.his +
                 " image would be poor enough to damage record sales.";
        else if (within(B, 81, 100))
            t += "However they add that if you were to sign the " + w.band + " and send " + w.him +
                 " to them they could soon have " + w.him +
                 " looking good enough to grace the cover of teen magazines the world over.";
    } else if (within(L, 51, 80)) {
        t += " have no major concerns over the image, ";
        // Improvements are promised only when the reachable image B beats the judged look L.
        if (B > L)
            t += "however they feel that if you decide to sign the " + w.band + " it would be wise to send " + w.him +
                 " over as they are confident improvements can be made.";
        else
            t += "they added that they feel that if you signed " + w.theBand + " and sent " + w.him +
                 " to them they would only be able to make minor improvements. They stress that although " + w.his +
                 " image is fine, the fact that it isn't perfect could adversely affect record sales.";
    } else if (within(L, 81, 100)) {
        t += " are very pleased with the look the " + w.band + " put" + w.s +
             " over, they add that they feel even without any further work " + w.he + " " + w.is +
             " defininte poster material.";
    }
    return t;
}

// What it would take to sign the band, by its interest I in the label.
std::string closingParagraph(const ReportWords& w, int I) {
    // Interest outside -1000 to 10000 matches no range and ends the report with no closing
    // paragraph.
    if (within(I, -1000, 50))
        return "Should you wish to approach the " + w.band + " it is believed it would take an enormous offer to "
               "persuade " +
               w.him + " to represent a label of your size.";
    if (within(I, 51, 99))
        return "If you were to make an offer it is believed you would have to offer slightly more than the going "
               "rate to persuade " +
               w.him + " to represent you.";
    if (within(I, 100, 1000)) return "It is believed you would have no problems attracting " + w.theBand + " to your label.";
    if (within(I, 1001, 10000))
        return "It is believed " + w.theBand + " would be honoured to represent a label of your stature.";
    return {};
}

// The average score of the best look of each member of the band buffer: the
// image the band could reach. A member no look suits counts 0.
int reachableImage(Game& g) {
    const BandRecord& band = g.buf.band;
    // A member that cannot be read adds nothing but still counts in the divisor. For example,
    // scores 60 and 80 with one unreadable member average 140 / 3.
    const int slots = std::min<int>(band.memberCount, BandRecord::kMaxMembers);
    if (slots == 0) return 0;
    const LookTable looks(g);
    ArtistRecord a;
    int sum = 0;
    for (int i = 0; i < slots; ++i)
        if (g.store.tryRead(kArtistFile, band.memberIds[static_cast<std::size_t>(i)], a))
            sum += looks.score(a, looks.bestFor(a));
    return toInteger(static_cast<double>(sum) / slots);
}

}  // namespace

// Two independent draws below the department rating push the value up by a% and down by b%, each
// rounded half to even, and the result is clamped to 0 to 100. For example, value 60 with rating
// 20, a 10 and b 5 gives t = 6, change = round(6 - 3) = 3, judged 63. A higher rating widens the
// possible error both ways, and the label buffer must hold the judging label.
Integer staffInfluence(Game& g, Integer value, Byte department) {
    const int rating = department < g.buf.label.departments.size() ? g.buf.label.departments[department].rating : 0;
    const int a = g.rng.below(rating);
    const double t = roundHalfEven(value * a / 100.0);
    const int b = g.rng.below(rating);
    const double change = roundHalfEven(t - value * b / 100.0);
    Integer judged = toInteger(value + change);
    return clampInteger(judged, 0, 100);
}

Byte judgeBandRating(Game& g, Integer& look, Integer& potential) {
    const BandRecord& band = g.buf.band;
    StyleRecord style;
    g.store.tryRead(kStyleFile, band.styleId, style);
    // A style without a career length is taken as a one-year career.
    const double career = std::max<int>(style.careerLength, 1);
    // Age as a percentage of half the career. For example, a 10-year career at age 3 gives 3 x 100
    // / 5 = 60, so a band past half its career scores above 100.
    const double stage = roundHalfEven(band.age * 100 / (career / 2));

    const int slots = std::min<int>(band.memberCount, BandRecord::kMaxMembers);
    int potentials = 0, looks = 0;
    ArtistRecord a;
    for (int i = 0; i < slots; ++i) {
        // A member that cannot be read is skipped but still counted in slots, which pulls both
        // averages down.
        if (!g.store.tryRead(kArtistFile, band.memberIds[static_cast<std::size_t>(i)], a)) continue;
        potentials += a.hiddenStat2;
        looks += a.lookMatch;
    }
    const int truePotential = slots == 0 ? 0 : toInteger(static_cast<double>(potentials) / slots);
    const int trueLook = slots == 0 ? 0 : toInteger(static_cast<double>(looks) / slots);

    // Potential weighs 90% for a band starting out, down to 10% late in its career.
    const double w = std::clamp(100 - stage, 10.0, 90.0);
    // For example, stage 60 gives a weight of 40, so a potential of 80 and an ability of 50 mix to
    // (3200 + 3000) / 100 = 62.
    const double mix = roundHalfEven((w * truePotential + (100 - w) * band.ability) / 100);
    const int quality = style.qualityValue;
    const Integer music = staffInfluence(g, toInteger(quality * mix / 100), kArtistAndRepertoire);
    potential = staffInfluence(g, static_cast<Integer>(truePotential), kArtistAndRepertoire);
    look = staffInfluence(g, static_cast<Integer>(trueLook), kMarketing);
    // The style's quality value splits the rating between music and look. With quality 70 and a
    // judged look of 50, the look adds round(30 x 50 / 100) = 15 to the judged music, which comes
    // from 70 x 62 / 100 before staff influence.
    return toByte(roundHalfEven((100 - quality) * look / 100.0) + music);
}

void deliverScoutingReports(Game& g) {
    const Integer unsignedBands = countUnsignedBands(g);
    // nextRecord is one past the last label, so every existing label from record 1 is loaded into
    // the label buffer, because anrMonthlySearch and the judging read it there.
    const std::int32_t labels = nextRecord(g, kLabelFile);
    for (std::int32_t r = 1; r < labels; ++r) {
        g.store.read(kLabelFile, r, g.buf.label);
        anrMonthlySearch(g, unsignedBands);
    }
}

Integer anrMonthlySearch(Game& g, Integer maxBands) {
    constexpr std::size_t kMostBands = 25;
    constexpr int kMostDraws = 1000;
    const bool player = g.player.labelId != 0 && g.buf.label.id == g.player.labelId;
    // The department examines a quarter of its rating in bands, at most maxBands. For example,
    // rating 60 examines up to 15.
    const int wanted = std::min<int>(maxBands, toInteger(g.buf.label.departments[kArtistAndRepertoire].rating / 4.0));
    const std::int32_t last = nextRecord(g, kBandFile) - 1;

    std::vector<Integer> examined, proposals;
    // The cap of 1000 draws ends the search when too few distinct unsigned bands exist, since
    // repeats, signed bands and retired bands all use up draws without being counted. When last is
    // 0, the band file is empty and nothing is drawn.
    for (int draws = 0; last > 0 && static_cast<int>(examined.size()) < wanted && draws < kMostDraws; ++draws) {
        const auto r = static_cast<Integer>(1 + g.rng.below(last));
        if (!g.store.tryRead(kBandFile, r, g.buf.band)) continue;
        // Signed and retired bands are rejected before the duplicate check, so they never enter
        // examined or the returned count.
        if (g.buf.band.retired || g.buf.band.labelId != 0) continue;
        if (std::find(examined.begin(), examined.end(), r) != examined.end()) continue;
        examined.push_back(r);
        // A band the label already has its eye on is not judged again.
        if (isOnShortlist(g)) continue;
        Integer look = 0, potential = 0;
        const int rating = judgeBandRating(g, look, potential);
        // The player's label only collects up to 25 proposals rated above 70 for the news item. A
        // computer label shortlists a band rated above 75 directly.
        if (player) {
            if (rating > 70 && proposals.size() < kMostBands) proposals.push_back(r);
        } else if (rating > 75) {
            considerForShortlist(g, true);
        }
    }
    const auto count = static_cast<Integer>(examined.size());
    // The count is the number of distinct unsigned bands examined, whether or not any were
    // proposed or shortlisted.
    if (!player) return count;

    std::string body = "Your Artist and Repertoire department have presented you with their monthly finding this morning, ";
    int listed = 0;
    for (const Integer r : proposals) {
        // Each proposal is read again because later draws have overwritten the band buffer.
        if (!g.store.tryRead(kBandFile, r, g.buf.band)) continue;
        // A proposal outside the label's style or controversy range is left out.
        if (!considerForShortlist(g, true)) continue;
        // The heading is written only before the first band that passes the style and controversy
        // check.
        if (listed++ == 0)
            body += std::string("they have added the following band(s) to your shortlist as they feel they are worth "
                                "investigating further with a view to offering a contract :-") +
                    kLineBreak;
        StyleRecord style;
        g.store.tryRead(kStyleFile, g.buf.band.styleId, style);
        body += std::string(kLineBreak) + "- " + g.buf.band.name.str() + " (" + style.name.str() + ")";
    }
    // The regret sentence appears when no proposal survives, including when proposals were found
    // but all were left out.
    if (listed == 0)
        body += "they regret to inform you that unfortunately they have been unable to find any artists whom they feel "
                "possess the necessary talent to justify a contract offer.";
    addNews(g, g.gameDate, "A&R team file their monthly report", body, kNewsNotice, 0, 0, false, "");
    return count;
}

void anrBandReport(Game& g) {
    const ScheduleEntry entry = g.buf.schedule;
    if (!g.store.tryRead(kBandFile, entry.bandId, g.buf.band)) return;
    if (!g.store.tryRead(kLabelFile, entry.labelId, g.buf.label)) return;
    // The ability paragraph sets the band's actual ability against the department's judged rating
    // and potential, so only R and J carry staff error.
    const int ability = g.buf.band.ability;
    Integer look = 0, potential = 0;
    // Judging needs the label buffer loaded just above, since staffInfluence takes its department
    // ratings from it.
    const int rating = judgeBandRating(g, look, potential);
    StyleRecord style;
    g.store.tryRead(kStyleFile, g.buf.band.styleId, style);
    const ReportWords w(g);

    std::string body = "Your Artist and Repertoire Department have been monitoring " + w.name +
                       " for the last week and have compiled a comprehensive report on " + w.him +
                       ". They feel that " + abilityParagraph(w, ability, rating, potential);
    // Image counts for 30% or more of a band's rating in this style.
    if (style.qualityValue < 70) body += kParagraph + imageParagraph(w, look, reachableImage(g));
    // The closing paragraph is appended in every report, empty when the interest falls outside its
    // ranges.
    body += kParagraph + closingParagraph(w, bandInterestInLabel(g));
    addNews(g, g.gameDate, "Artist and Repertoire Department file their report on " + w.name, body, kNewsNotice, 0,
            0, false, "");
}

void registerScoutingHandlers(Dispatcher& d) {
    // Only the scheduled single-band report is dispatched from here, while the monthly search is
    // called through deliverScoutingReports.
    d.on(kScoutingReport, anrBandReport);
}

}  // namespace vm
