// A band's contract from the answer day to its end: the band answers the
// offers due that day (accepting the best when it scores 91 or more), the
// signing moves it to the label on the agreed terms, the initial option runs
// down month by month to its warning and, when no album came in time, the
// breach; after the first album the label decides on the further options,
// later albums extend the contract by themselves, and every end of a
// contract frees the band to ask for new terms.
//
// The current band, label, offer and schedule entry are the record store's
// buffers; each routine says which it reads and leaves.
#pragma once

#include <string>

#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

class Dispatcher;

// The months left of an initial option that runs no countdown (its first
// disc is out).
inline constexpr Byte kNoCountdown = 100;

struct Game;

// The lowest offer score a band accepts.
inline constexpr Integer kAcceptedOfferScore = 91;

// How a contract ends (releaseFromLabel): the label lets the band go, or the
// band walks out (a breach of contract).
enum ReleaseKind : Byte {
    kLabelReleasesBand = 1,
    kBandLeavesLabel = 2,
};

// ---- answers and signing ----

// The answer day (schedule type 4, the entry in the schedule buffer): every
// offer to the entry's band dated that day is scored; the best, when it
// scores 91 or more, is accepted (the player is asked "Confirm the deal?",
// a rival's deal goes straight to the signing), otherwise every offer to the
// band is voided and the player, when one of them was the player's, is told
// how far short it fell. The player hears of a rival's deal only for a band
// on the player's shortlist.
void answerOffers(Game& g);
// Files the signing (schedule type 5) of the band buffer with the offer in
// the offer buffer: today for the player's label (its Yes comes after the
// day's turn), tomorrow for a rival; on the first later day with room when
// that day is full.
void scheduleSigning(Game& g);
// Voids every offer to the band (its band becomes -1).
void cancelBandOffers(Game& g, Integer bandId);
// The signing (schedule type 5, the entry in the schedule buffer): the band
// of the entry's offer moves to the offering label on the offered terms,
// owing an album for the initial option and one for each further option,
// the initial option's countdown running; the news tells of it when the
// band is famous, the player's or followed by the player; the band's
// achievement is noted, every offer to it voided and the rivals' shortlist
// entries cleared. An offer voided in the meantime signs nothing.
void signingCompletes(Game& g);
// Gives every song of the band buffer's band still titled "Untitled" a title
// from the song-title pool and writes it. The band buffer is left holding
// the band; the song buffer the last song read.
void titleUntitledSongs(Game& g);

// ---- the life of a contract ----

// The monthly countdown of the initial option (the 25th): every signed band
// still owing its first album counts a month down; at six months left the
// player is warned of the player's own bands, at none the band sues its
// label for three quarters of its initial advance, which the label pays
// (whatever its cash) and the members share, and leaves the label.
void updateMonthsRemainingOnOption(Game& g);
// The end of an option (schedule type 18, the entry in the schedule buffer):
// after the first album the label decides on the further options (the
// player through a notice that opens the decision screen, a rival by its own
// rule); after the last album the band has fulfilled its contract and is
// free again, which the news announces.
void optionFinished(Game& g);
// Ends the band buffer's contract (a band without a label is left alone):
// the band is free, its album work starts again, its label counts a band
// fewer and the band asks new terms from its fame. Unless the band has
// retired, its achievement notes it, and the news tells of it when the band
// is famous or followed by the player. Writes the band and the label.
void releaseFromLabel(Game& g, Byte kind);

// Extends the band buffer's contract by one option: the option's advance
// becomes the agreed subsequent advance, one album fewer is owed, the first
// third of the advance comes with the next song and the album work starts
// again. Writes the band. A rival's band on the player's shortlist makes news.
void extendContract(Game& g);
// What the release day of the band buffer's album does to its contract: an
// album owed under a further option extends the contract at once; the first
// album, and the last one owed, file the end of the option (schedule type 18)
// three calendar months after `date` and stop the initial option's countdown.
void extendAndSchedule(Game& g, Date date);

// ---- the option decision screen ----

struct OptionDecisionView {
    std::string title;    // "<band> Option Decision"
    std::string details;  // the albums the extension commits to and what the band is paid
};
// What the decision screen shows for the end-of-option entry `entryNo`
// (its band is read into the band buffer). Texts are UTF-8, money in the
// display currency.
OptionDecisionView optionDecisionView(Game& g, Long entryNo);
// Yes (extend) or No: the player's decision on the further options of the
// entry's band, taken once (a decision already taken, or a band no longer
// the player's, changes nothing); the news inbox comes next.
NextScreen decideOption(Game& g, Long entryNo, bool extend);

// Registers the handlers of the schedule types of this file: a band answers offers, a signing completes, an option ends.
void registerContractHandlers(Dispatcher& d);

}  // namespace vm
