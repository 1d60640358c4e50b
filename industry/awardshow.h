// The award ceremony show: the evening of an attended edition told as one
// running text, award by award (the category, its nominees, a pause, the
// winner, and the winner's acceptance: a recorded message or a speech on
// stage). The screen shows the text, the nominee list and the Next button,
// and runs the 3-second timer; this class decides every step.
//
// The show works on its own copy of the edition, its awards, their nominee
// lines and the accepting acts, taken when it loads: a tick, a click, a turn
// run in the middle of the show or another edition read since cannot change
// what it tells. It writes no record, no news and no schedule entry. Texts
// are in the records' single-byte form, lines joined by CR LF.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "recordstore/records.h"

namespace vm {

struct Game;

class AwardShow {
public:
    // The award types that have an accepting act, and who it is.
    enum class Acceptor { None, Band, SoloArtist };

    // Starts the show from the welcome for `edition` (the screen's load,
    // run on every activation). An edition whose first award slot is empty
    // has nothing to show: the show has ended at once.
    void load(Game& g, const CeremonyRecord& edition);
    // The timer's tick: the first after a load only passes; a later one
    // reveals the winner, stops the timer and enables Next.
    void tick(Game& g);
    // Next: the acceptance of a revealed winner, else the next award, or
    // the end after the last one. Nothing while Next is disabled.
    void next(Game& g);

    const std::string& title() const { return title_; }
    const std::string& text() const { return text_; }            // lblText
    const std::vector<std::string>& nominees() const { return list_; }  // lstNominees
    bool nextEnabled() const { return nextEnabled_; }
    bool timerRunning() const { return timer_; }
    // After the last award: the news screen takes over.
    bool ended() const { return ended_; }

    // The state kept between the steps.
    Byte awardIndex = 0;
    Byte lastAwardIndex = 0;
    bool firstTick = false;
    bool acceptancePending = false;
    std::array<Integer, 7> thanksUsed{};

    // The steps, as the screen runs them.
    void nextStep(Game& g);
    std::string announceAward(Byte index);
    void fillNominationBox();
    bool hasNominees() const;
    void presentWinner(Game& g);
    // The speeches of a winner who is present or sends a message.
    void acceptanceSpeech(Game& g);
    std::string randomOtherNominee(Game& g);
    std::string walkToStage(Game& g, bool present);
    void thanksIntro(Game& g, Byte count, bool present);
    void thankYouList(Game& g, Byte kind);

private:
    // Ends the quotation the speech's opening began, after the last words
    // spoken and before the line breaks that follow them.
    void closeQuote();
    struct Nominee {
        Byte place = 0;
        std::string caption;       // as listed and revealed
        std::string shortCaption;  // as another nominee names it (a disc's title alone)
    };
    struct Award {
        AwardRecord record;
        std::vector<Nominee> nominees;  // the filled places, best first
        Acceptor acceptor = Acceptor::None;
        BandRecord act;          // the accepting act (a solo act made up for an artist without a band)
        std::string speaker;     // its member with the highest controversy
        ArtistRecord jobArtist;  // whose job the thank-you lines are tested against
        Byte style = 0;          // the style the thank-you lines are tested against
    };

    const Award& current() const { return awards_[awardIndex]; }
    const Nominee* winner() const;
    std::string word(Game& g, Byte code) const;

    CeremonyRecord edition_;
    std::string countryName_;
    bool quoteOpen_ = false;  // the opening of walkToStage began a quotation
    std::vector<Award> awards_;  // slots 0 to lastAwardIndex
    std::vector<ThanksRecord> thanks_;
    std::string title_;
    std::string text_;
    std::vector<std::string> list_;
    bool nextEnabled_ = false;
    bool timer_ = false;
    bool ended_ = true;
};

}  // namespace vm
