// Words of news texts that depend on the act: a band, or a male or female
// solo artist ("is"/"are", "he"/"she"/"they", ...).
#pragma once

#include <string>
#include <string_view>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Codes of actWord.
enum ActWord : Byte {
    kActIsAre = 0,          // are / is
    kActHeSheThey = 1,      // they / he / she (capital form)
    kActVerbEnding = 2,     // "" / "s": a solo artist disappears, a band disappear
    kActWasWere = 3,        // were / was
    kActHimHerThem = 4,     // them / him / her
    kActHisHerTheir = 5,    // their / his / her (capital form)
    kActName = 6,           // "the band" / the solo artist's first name ("The band")
    kActHasHave = 7,        // have / has
    kActDoesDo = 8,         // do / does
    kActActArtist = 9,      // act / artist
    kActBandArtist = 10,    // band / artist
    kActThemselves = 11,    // themselves / himself / herself
    kActWeI = 12,           // we / I
    kActOurMy = 13,         // our / my
    kActAreAm = 14,         // are / am
    kActUsMe = 15,          // us / me
    kActPluralEnding = 16,  // "s" / ""
};

// The word for `code` and the act in the band buffer: the band form when it
// has more than one member, the solo form otherwise (codes 2 and 4 take the
// solo form only for exactly one member). The capital form applies to codes
// 1, 5 and 6. Gendered codes (1, 4, 5, 11) and code 6 read the first member
// into the artist buffer when the solo form applies; an act with no members
// reads nothing and is worded as a band. Any other code gives "".
std::string actWord(Game& g, Byte code, bool capital);

// Pronoun codes of personPronoun: 0 he/she, 1 himself/herself, 2 him/her,
// 3 his/her. Any other code gives "".
std::string personPronoun(Byte code, bool isMale);

// A name in the possessive: "Night Owls'" for a name ending in s, else
// "Mara Quill's".
std::string possessive(std::string_view name);

}  // namespace vm
