/*
 * Picks the words of news texts that depend on an act: actWord chooses a band or solo form from
 * the member count in the game's band buffer and, for gendered words and the name, reads the first
 * member into the artist buffer; personPronoun chooses by a given sex without touching the game;
 * possessive adds an apostrophe. Codes index the tables directly, so row order must match the
 * ActWord numbers.
 */
#include "recordstore/wording.h"

#include "recordstore/game.h"

namespace vm {

namespace {

struct Words {
    const char* band;
    const char* male;
    const char* female;
};

// Indexed by code, each row holding the band form, then the male and female forms.
constexpr Words kActWords[] = {
    {"are", "is", "is"},                       // 0
    {"they", "he", "she"},                     // 1
    {"", "s", "s"},                            // 2
    {"were", "was", "was"},                    // 3
    {"them", "him", "her"},                    // 4
    {"their", "his", "her"},                   // 5
    {"the band", "", ""},                      // 6: the solo form is the first name
    {"have", "has", "has"},                    // 7
    {"do", "does", "does"},                    // 8
    {"act", "artist", "artist"},               // 9
    {"band", "artist", "artist"},              // 10
    {"themselves", "himself", "herself"},      // 11
    {"we", "I", "I"},                          // 12
    {"our", "my", "my"},                       // 13
    {"are", "am", "am"},                       // 14
    {"us", "me", "me"},                        // 15
    {"s", "", ""},                             // 16
};

// Two rows only: actWord picks row 0 for code 1 and row 1 for code 5 by hand, never by indexing
// with the code.
constexpr Words kActCapitals[] = {
    {"They", "He", "She"},     // 1
    {"Their", "His", "Her"},   // 5
};

// Codes whose solo form needs the first member's record: its sex for the pronouns, its forename
// for the name.
bool needsFirstMember(Byte code) {
    return code == kActHeSheThey || code == kActHimHerThem || code == kActHisHerTheir ||
           code == kActThemselves || code == kActName;
}

}  // namespace

std::string actWord(Game& g, Byte code, bool capital) {
    if (code >= std::size(kActWords)) return {};
    const Byte members = g.buf.band.memberCount;
    // Example: with 0 members, code 0 gives the solo "is" (0 <= 1), while codes 2 and 4 give the
    // band forms "" and "them".
    bool solo = (code == kActVerbEnding || code == kActHimHerThem) ? members == 1 : members <= 1;
    // An act without a first member (no members, or a missing member number)
    // has nobody to read: word it as a band rather than read record 0.
    if (solo && needsFirstMember(code) && (members == 0 || g.buf.band.memberIds[0] <= 0)) solo = false;

    if (!solo) {
        if (capital && code == kActHeSheThey) return kActCapitals[0].band;
        if (capital && code == kActHisHerTheir) return kActCapitals[1].band;
        if (capital && code == kActName) return "The band";
        return kActWords[code].band;
    }

    bool male = true;
    if (needsFirstMember(code)) {
        // This overwrites g.buf.artist, so an artist a caller held in that buffer is lost.
        g.store.read(ArtistRecord::kFile, g.buf.band.memberIds[0], g.buf.artist);
        if (code == kActName) return g.buf.artist.forename.str();
        // Only a raw value of -1 counts as male; any other value gives the female form.
        male = g.buf.artist.isMale.raw == -1;
    }
    if (capital && code == kActHeSheThey) return male ? kActCapitals[0].male : kActCapitals[0].female;
    if (capital && code == kActHisHerTheir) return male ? kActCapitals[1].male : kActCapitals[1].female;
    return male ? kActWords[code].male : kActWords[code].female;
}

std::string personPronoun(Byte code, bool isMale) {
    static constexpr Words kPronouns[] = {
        {"", "he", "she"},
        {"", "himself", "herself"},
        {"", "him", "her"},
        {"", "his", "her"},
    };
    // The band column is empty and never read; only male or female is picked.
    if (code >= std::size(kPronouns)) return {};
    return isMale ? kPronouns[code].male : kPronouns[code].female;
}

std::string possessive(std::string_view name) {
    // Only the last character is tested, in either case; an empty name gives "'s".
    const bool endsInS = !name.empty() && (name.back() == 's' || name.back() == 'S');
    return std::string(name) + (endsInS ? "'" : "'s");
}

}  // namespace vm
