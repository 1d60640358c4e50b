// A rival label's decision when the option of one of its bands runs out:
// keep the band for the next option, or let it go.
#pragma once

namespace vm {

struct Game;

// The band in the band buffer, signed to a label the player does not run,
// has finished an option and still owes albums. Its label prices the next
// option as the band would ask it today: when the band scores that renewal
// above 110 the label lets it go. Otherwise a band whose earnings are behind
// its advances is let go when the shortfall is above a tenth of the cash of
// its latest album's label (a label without cash always lets it go), or on a
// draw of 24 in 100; and a band whose latest album has not earned back its
// advance is let go too. Any other band is kept (extendContract). A band
// without an album is measured against its own label and has no album
// income to answer for.
void computerOptionDecision(Game& g);

}  // namespace vm
