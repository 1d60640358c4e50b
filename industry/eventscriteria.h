// The criteria of a world event's actor slot, decided for one artist: the
// event engine asks them of the world in play, the world checker of the
// shipped acts. Both hand in what lies beyond the artist's own record.
#pragma once

#include "recordstore/records.h"

namespace vm {

// Whether artist `a` meets every criterion of slot `c`, tested in the order
// of the criteria table; the first that fails decides. In the first slot
// (`second` false) the criteria that compare with the first actor count as
// met; in the second they compare with `first`. `World` answers:
//   bool band()                    the artist is in a band (asked when a criterion needs it)
//   const BandRecord& bandRecord() that band, once band() said so
//   bool bandsDayIs(Integer code)  the band's day today meets code 2, 3 or 4 (asked of a member only)
//   bool related(Byte x, Byte y)   one style lies within the other, either way
//   int fame()                     the artist's world fame
template <class World>
bool actorCriteriaMet(const EventActorRecord& c, const ArtistRecord& a, const ArtistRecord& first, bool second,
                      World& w) {
    // A threshold: above 0 at least, below 0 at most its absolute value, 0 none.
    const auto meets = [](Integer threshold, int value) {
        if (threshold > 0) return value >= threshold;
        if (threshold < 0) return value <= -static_cast<int>(threshold);
        return true;
    };

    switch (c.criterion2) {
        case 1: if (!a.isMale) return false; break;
        case 2: if (a.isMale) return false; break;
        case 3: if (second && static_cast<bool>(a.isMale) != static_cast<bool>(first.isMale)) return false; break;
        case 4: if (second && static_cast<bool>(a.isMale) == static_cast<bool>(first.isMale)) return false; break;
        default: break;
    }

    const Integer bandRule = c.criteria2[0];
    if (bandRule == 0) {
        if (!w.band() || w.bandRecord().labelId != 0) return false;
    } else if (bandRule == -2) {
        if (second && (!w.band() || a.bandId == first.bandId)) return false;
    } else if (bandRule == -3) {
        if (!w.band() || w.bandRecord().memberCount <= 2) return false;
        if (second && a.bandId != first.bandId) return false;
    } else if (bandRule > 0) {
        if (!w.band()) return false;
    }

    if (c.criterion == 2 || c.criterion == 3 || c.criterion == 4) {
        if (!w.band() || !w.bandsDayIs(c.criterion)) return false;
    }

    if (!meets(c.criteria2[5], a.ability)) return false;
    if (!meets(c.criteria1[3], a.age)) return false;
    if (!meets(c.criteria2[2], a.charisma)) return false;
    if (!meets(c.criteria1[5], a.controversy)) return false;
    if (!meets(c.criteria2[4], a.dancing)) return false;
    if (!meets(c.criteria2[1], a.flair)) return false;

    const Integer job = c.criteria1[4];
    if (job > 0 && a.jobId != job) return false;
    if (second && job == -1 && a.jobId == first.jobId) return false;
    if (second && job == -2 && a.jobId != first.jobId) return false;

    const Integer label = c.criteria1[2];
    if (label > 0 && (!w.band() || w.bandRecord().labelId != label)) return false;
    if (label == -1 && w.band() && w.bandRecord().labelId == 0) return false;
    if (label == -2 && (!w.band() || w.bandRecord().labelId != 0)) return false;

    if (!meets(c.criteria2[3], a.live)) return false;
    if (!meets(c.criteria2[7], a.morale)) return false;
    if (!meets(c.criteria2[8], a.hiddenStat2)) return false;
    if (!meets(c.criteria2[6], a.visual)) return false;

    const Integer style = c.criteria1[0];
    if (style > 0 && a.styleId != style) return false;
    if (second && (style == -1 || style == -2)) {
        if ((style == -1) == w.related(first.styleId, a.styleId)) return false;
    }

    if (c.criteria1[1] != 0 && !meets(c.criteria1[1], w.fame())) return false;
    return true;
}

}  // namespace vm
