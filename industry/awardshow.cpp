// The award ceremony show and its acceptance speeches.
#include "industry/awardshow.h"

#include <algorithm>

#include "engine/schedule.h"
#include "industry/ceremonies.h"
#include "industry/newstokens.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/wording.h"
#include "talent/members.h"

namespace vm {

namespace {

// Every line break in the show text is a carriage return plus line feed. closeQuote relies on
// these two characters to find where the spoken words end.
const std::string kBreak = "\r\n";
const std::string kTwoBreaks = "\r\n\r\n";

// The buffers a speech works through, put back afterwards: the show changes
// nothing the rest of the game sees.
class BufferGuard {
public:
    // Snapshots the band, artist, label and day-schedule buffers. The destructor restores them, so
    // every return path through load and presentWinner puts them back.
    explicit BufferGuard(Game& g)
        : g_(g), band_(g.buf.band), artist_(g.buf.artist), label_(g.buf.label), day_(g.buf.daySchedule) {}
    ~BufferGuard() {
        g_.buf.band = band_;
        g_.buf.artist = artist_;
        g_.buf.label = label_;
        g_.buf.daySchedule = day_;
    }
    // Copying is disabled, so exactly one guard restores a given snapshot.
    BufferGuard(const BufferGuard&) = delete;
    BufferGuard& operator=(const BufferGuard&) = delete;

private:
    Game& g_;
    BandRecord band_;
    ArtistRecord artist_;
    LabelRecord label_;
    DaySchedule day_;
};

// Forename and surname are joined by one space, used both for a solo act's name and for the
// speaker.
std::string fullName(const ArtistRecord& a) { return a.forename.str() + " " + a.surname.str(); }

}  // namespace

// Passes false as actWord's third argument for every act word of the show; the words come from the
// act in the band buffer at the time of the call.
std::string AwardShow::word(Game& g, Byte code) const { return actWord(g, code, false); }

// The stored winner number is 1-based, with 0 read as 1: a winner of 3 looks for the nominee at
// place 2.
const AwardShow::Nominee* AwardShow::winner() const {
    const Award& a = current();
    const int place = std::max(1, static_cast<int>(a.record.winner)) - 1;
    for (const Nominee& n : a.nominees)
        if (n.place == place) return &n;
    // If no nominee has that place, because its id was below 1 and it was skipped, the first
    // listed nominee stands in. With no nominees at all, the result is null.
    return a.nominees.empty() ? nullptr : &a.nominees.front();
}

// Resets all show state so one AwardShow can be loaded for several editions in turn. It then
// gathers each award's nominees and accepting act, and ends by announcing the first award.
void AwardShow::load(Game& g, const CeremonyRecord& edition) {
    edition_ = edition;
    title_ = edition.name.str() + " " + std::to_string(yearOf(edition.date));
    acceptancePending = false;
    firstTick = true;
    awardIndex = 0;
    thanksUsed.fill(0);
    text_.clear();
    list_.clear();
    awards_.clear();
    timer_ = false;
    nextEnabled_ = false;
    ended_ = false;

    const auto& slots = edition.awardIds;
    const auto firstEmpty = std::find(slots.begin(), slots.end(), Integer{0});
    // Slots after the first 0 are ignored even if they are filled. An edition whose first slot is
    // 0 ends at once with no text.
    if (firstEmpty == slots.begin()) {
        ended_ = true;  // nothing to show
        return;
    }
    // Example: slots 11, 12, 0 give a first empty slot at 2 and a last index of 1. If no slot is
    // 0, find returns end and every slot is shown.
    lastAwardIndex = static_cast<Byte>((firstEmpty - slots.begin()) - 1);

    CountryRecord country;
    // A missing country gives an empty name, which the welcome line still uses.
    countryName_ = g.store.tryRead(kCountryFile, edition.countryId, country) ? country.name.str() : std::string();
    thanks_.clear();
    ThanksRecord t;
    // All thanks lines are held in memory for thankYouList's random picks; record numbers start at
    // 1.
    for (std::int32_t n = 1; n < nextRecord(g, kThankFile); ++n) {
        g.store.read(kThankFile, n, t);
        thanks_.push_back(t);
    }

    // Finding each speaker loads the accepting act into the band buffer and bestMember's pick into
    // the artist buffer. The guard undoes both when load returns.
    BufferGuard keep(g);
    for (int slot = 0; slot <= lastAwardIndex; ++slot) {
        Award a;
        g.store.tryRead(kAwardFile, slots[static_cast<std::size_t>(slot)], a.record);
        const AwardRecord& r = a.record;
        // The stored count is capped at the array size. Ids below 1 are skipped, but place keeps
        // the slot index, so it still matches the 1-based winner number.
        const int count = std::min<int>(r.nomineeCount, AwardRecord::kMaxNominees);
        for (int p = 0; p < count; ++p) {
            const Integer id = r.nomineeIds[static_cast<std::size_t>(p)];
            if (id < 1) continue;
            Nominee n;
            n.place = static_cast<Byte>(p);
            // A nominee whose caption cannot be built shows an empty line.
            n.caption = nomineeCaption(g, r.awardType, id).value_or(std::string());
            // Award types 0 and 4 name a disc, shortened to its title for the arrogant speech.
            // Type 3 leaves the short caption empty, and every other type reuses the full caption.
            switch (r.awardType) {
                case 0:
                case 4: {
                    DiscRecord d;
                    g.store.tryRead(kDiscFile, id, d);
                    n.shortCaption = d.title.str();
                    break;
                }
                case 3: break;  // a label is never named as the other nominee
                default: n.shortCaption = n.caption; break;
            }
            a.nominees.push_back(n);
        }
        // The accepting act of the winner.
        const int place = std::max(1, static_cast<int>(r.winner)) - 1;
        // A place beyond the nominee array gives id 0, and so no acceptor.
        const Integer id = place < AwardRecord::kMaxNominees ? r.nomineeIds[static_cast<std::size_t>(place)] : 0;
        if (id > 0) {
            // Disc awards (0 and 4) are accepted by the disc's band and type 2 by the band itself.
            // Types 1 and 5 are accepted by the artist's band or, without one, by the artist
            // alone. Any other type leaves the acceptor None.
            switch (r.awardType) {
                case 0:
                case 4: {
                    DiscRecord d;
                    // Both reads must succeed; otherwise the award stays without an acceptor.
                    if (g.store.tryRead(kDiscFile, id, d) && g.store.tryRead(kBandFile, d.bandId, a.act)) {
                        a.acceptor = Acceptor::Band;
                        a.style = a.act.styleId;
                    }
                    break;
                }
                case 2:
                    if (g.store.tryRead(kBandFile, id, a.act)) {
                        a.acceptor = Acceptor::Band;
                        a.style = a.act.styleId;
                    }
                    break;
                case 1:
                case 5: {
                    ArtistRecord artist;
                    if (!g.store.tryRead(kArtistFile, id, artist)) break;
                    a.jobArtist = artist;
                    a.style = artist.styleId;
                    if (artist.bandId > 0 && g.store.tryRead(kBandFile, artist.bandId, a.act)) {
                        a.acceptor = Acceptor::Band;
                    } else {
                        // A solo act for the evening only: his own name, charisma
                        // and style, and no label.
                        a.acceptor = Acceptor::SoloArtist;
                        a.act = BandRecord{};
                        a.act.name.set(fullName(artist));
                        a.act.memberCount = 1;
                        a.act.memberIds[0] = artist.id;
                        a.act.charisma = artist.charisma;
                        a.act.styleId = artist.styleId;
                    }
                    break;
                }
                default: break;  // labels and songs accept nothing
            }
        }
        // The speaker is the artist bestMember leaves in the artist buffer. For types other than 1
        // and 5, that artist is also the one whose job the thanks lines are matched against.
        if (a.acceptor != Acceptor::None) {
            g.buf.band = a.act;
            bestMember(g);
            a.speaker = fullName(g.buf.artist);
            if (r.awardType != 1 && r.awardType != 5) a.jobArtist = g.buf.artist;
        }
        awards_.push_back(std::move(a));
    }
    // awardIndex is 0 here, so the welcome opens the first award.
    nextStep(g);
}

// Next stays disabled until an award without nominees enables it or tick reveals the winner.
void AwardShow::nextStep(Game&) {
    nextEnabled_ = false;
    if (awardIndex == 0) {
        text_ = "Good evening and welcome to the " + edition_.name.str() + " " + std::to_string(yearOf(edition_.date)) +
                " right here in " + countryName_ + ". Without further ado, let's get on with the awards..." +
                kTwoBreaks + announceAward(0);
    } else {
        text_ = announceAward(awardIndex);
    }
}

// Only the first slot is checked: an award whose first id is 0 counts as having none, even if
// later slots are filled.
bool AwardShow::hasNominees() const { return current().record.nomineeIds[0] != 0; }

void AwardShow::fillNominationBox() {
    list_.clear();
    for (const Nominee& n : current().nominees) list_.push_back(n.caption);
}

// Sets awardIndex itself, so current() then refers to the announced award. Without nominees, Next
// is enabled at once and the timer is not started, so no winner is ever added.
std::string AwardShow::announceAward(Byte index) {
    awardIndex = index;
    const std::string name = current().record.name.str();
    if (!hasNominees()) {
        list_.clear();
        nextEnabled_ = true;
        return "Well, the award we normally give out at this point is the " + name +
               ", however the organisers have decided not to award that accolade this year so let's move on...";
    }
    // With a single award, index 0 is also the last, and the first-award wording wins.
    std::string opening = index == 0                ? "The first award of the evening is the "
                          : index == lastAwardIndex ? "Our final award tonight is the "
                                                    : "Our next award is the ";
    std::string s = opening + name + " award. " + kTwoBreaks + "And the nominees are..." + kTwoBreaks;
    fillNominationBox();
    for (const std::string& line : list_) s += "- " + line + kBreak;
    s += kBreak + "And the winner is..." + kTwoBreaks;
    // The winner is not named here; tick adds it.
    timer_ = true;
    return s;
}

// firstTick is set only by load, so just the show's first timed tick is swallowed. Every later
// award reveals its winner on its first tick.
void AwardShow::tick(Game&) {
    if (!timer_ || ended_) return;
    if (firstTick) {
        firstTick = false;
        return;
    }
    const Nominee* w = winner();
    // Even without a winner the exclamation mark is appended.
    text_ += (w ? w->caption : std::string()) + "!";
    acceptancePending = true;
    nextEnabled_ = true;
    timer_ = false;
}

// Within an award, the press after the winner's reveal presents the acceptance. The next press
// moves to the following award, or ends the show after the last one. An award without nominees
// never sets acceptancePending, so it moves straight on.
void AwardShow::next(Game& g) {
    if (!nextEnabled_ || ended_) return;
    if (acceptancePending) {
        presentWinner(g);
        acceptancePending = false;
        return;
    }
    if (awardIndex >= lastAwardIndex) {
        ended_ = true;
        nextEnabled_ = false;
        return;
    }
    ++awardIndex;
    nextStep(g);
}

// Clears the used thanks so each speech can draw any line again, then settles whether the act is
// there in person.
void AwardShow::presentWinner(Game& g) {
    thanksUsed.fill(0);
    const Award& a = current();
    text_.clear();
    nextEnabled_ = true;
    // An award without an accepting act leaves the text empty, with Next enabled.
    if (a.acceptor == Acceptor::None) return;  // labels and songs

    BufferGuard keep(g);
    g.buf.band = a.act;
    std::string message;  // empty: present
    bool present = true;
    if (a.acceptor == Acceptor::Band) {
        // The band's schedule entry on the ceremony date decides presence. Type 7 makes it absent
        // with a studio message, and types 8, 10 and 11 with a touring message; any other type
        // means present. With no entry, a draw above 75 makes it absent.
        const Long entry = bandEntryOn(g, 1, edition_.date);
        ScheduleEntry e;
        if (entry > 0 && g.store.tryRead(kScheduleFile, entry, e)) {
            if (e.entryType == 7) {
                present = false;
                message = " " + word(g, kActIsAre) + " in the studio recording at the moment, but " +
                          word(g, kActHeSheThey) + " found time to record this special message...";
            } else if (e.entryType == 8 || e.entryType == 10 || e.entryType == 11) {
                present = false;
                message = " " + word(g, kActIsAre) + " currently touring so couldn't be here tonight, however " +
                          word(g, kActHeSheThey) + " did record this message...";
            }
        } else if (g.rng.below(100) > 75) {
            present = false;
        }
    } else {
        g.rng.below(100);  // the draw is made; an artist without a band is never there
        present = false;
    }
    // Any absence without its own message falls back to the generic one.
    if (!present && message.empty())
        message = " couldn't make it tonight, however " + word(g, kActHeSheThey) + " recorded this message for us...";

    // An absent act still speaks, as a recorded message: walkToStage with present false skips the
    // walk-up line, and its highest greeting becomes an apology.
    if (!present) {
        text_ = "Unfortunately " + a.act.name.str() + message + kTwoBreaks;
        walkToStage(g, false);
        return;
    }
    // Controversy is added to the draw. With controversy 60, draws of 91 or more exceed 150; at 51
    // or less, a draw below 100 never reaches it.
    const int y = g.rng.below(100) + a.act.controversy;
    if (y > 150) acceptanceSpeech(g);
    else walkToStage(g, true);
}

// Redraws until a nominee other than the winner comes up. The any_of check first makes sure such a
// nominee exists, so the loop ends.
std::string AwardShow::randomOtherNominee(Game& g) {
    const Award& a = current();
    const int winnerPlace = std::max(1, static_cast<int>(a.record.winner)) - 1;
    const bool another = std::any_of(a.nominees.begin(), a.nominees.end(),
                                     [&](const Nominee& n) { return n.place != winnerPlace; });
    if (!another) return {};
    for (;;) {
        const Nominee& n = a.nominees[static_cast<std::size_t>(g.rng.below(static_cast<int>(a.nominees.size())))];
        if (n.place != winnerPlace) return n.shortCaption;
    }
}

// Chooses among a drunk speech (0, always allowed), a rude one (1, only when awardValue3 is
// non-zero), an arrogant one (2, only with another nominee) and a boastful one (3, only when
// showValue is above 90).
void AwardShow::acceptanceSpeech(Game& g) {
    const Award& a = current();
    const bool rudeAllowed = a.record.awardValue3 != 0;
    const bool boastAllowed = a.record.showValue > 90;
    const int winnerPlace = std::max(1, static_cast<int>(a.record.winner)) - 1;
    // With the winner the only nominee there is nobody to look down on.
    const bool arrogantAllowed = std::any_of(a.nominees.begin(), a.nominees.end(),
                                             [&](const Nominee& n) { return n.place != winnerPlace; });
    int personality = 0;
    for (;;) {
        // below(100) / 25 spreads evenly over 0 to 3. A disallowed value is redrawn, and since 0
        // is always allowed the loop ends.
        personality = g.rng.below(100) / 25;
        if (personality == 0 || (personality == 1 && rudeAllowed) || (personality == 2 && arrogantAllowed) ||
            (personality == 3 && boastAllowed))
            break;
    }
    // Only the arrogant speech names another nominee, so the extra draw happens only then.
    const std::string other = personality == 2 ? randomOtherNominee(g) : std::string();
    const std::string act = a.act.name.str();
    const std::string& speaker = a.speaker;
    // These words describe the winner, which presentWinner put in the band buffer under its guard.
    const std::string sSolo = word(g, kActVerbEnding), sGroup = word(g, kActPluralEnding);
    const std::string his = word(g, kActHisHerTheir), he = word(g, kActHeSheThey), I = word(g, kActWeI);
    const std::string seat = " to " + his + " seat" + sGroup;
    std::string s;
    switch (personality) {
        case 0: {
            s = act + " stagger" + sSolo + " up to the stage, " + he + " " + word(g, kActHasHave) +
                " clearly been taking advantage of the free champagne, " + his + " speech should be interesting..." +
                kTwoBreaks + speaker + " slumps over the podium, 'Thanksh very muchh for this award, " + I +
                " just want to say... " + I + " love you all!";
            // The personal mention needs a draw above 80, a winner on the player's label and a
            // label id above 0; otherwise the quote simply closes.
            if (g.rng.below(100) > 80 && a.act.labelId == g.player.labelId && a.act.labelId > 0)
                s += " And " + g.player.forename.str() + " " + g.player.surname.str() + " " + I +
                     " espeshially love you!'";
            else
                s += "'";
            s += kTwoBreaks + "Following " + his + " speech, a decidedly loved up " + act + " return" + seat +
                 " decidedly less dignified than " + he + " " + word(g, kActWasWere) + " 5 minutes ago.";
            break;
        }
        case 1:
            s = act + " walk" + sSolo + " down the aisle and up the steps to the podium..." + kTwoBreaks + speaker +
                " picks up the microphone. 'Yeah, right ok, well basically " + I +
                " just want to say you can go and fu**ing shove this award, " + I +
                " don't care what you industry suits think about " + word(g, kActOurMy) +
                " music. If it isn't voted for by the fans, " + I + " don't want anything to do with it.'" +
                kTwoBreaks + "Scathing remarks there from " + speaker + " clearly upset with the industry. " + act +
                " return" + sSolo + seat + " leaving the award discarded on the stage.";
            break;
        case 2:
            s = act + " step" + sSolo + " up to the podium..." + kTwoBreaks +
                "'Well, thanks for the award and all', remarks " + speaker +
                " 'but really, I mean it's hardly surprising " + I + " won when " + I + " " + word(g, kActAreAm) +
                " up against the likes of " + other + " is it?'" + kTwoBreaks + speaker +
                " clearly not impressed by the opposition there, as members of the audience look on in slight "
                "bemusement " +
                act + " return" + sSolo + seat + ".";
            break;
        default:
            s = act + " arrive" + sSolo + " on stage, accept" + sSolo + " the award and then stoop" + sSolo +
                " to the mic for " + his + " acceptance speech, it looks like " + speaker +
                " has a few words for us..." + kTwoBreaks +
                "'Thank you for this award, though having said that, I don't think anyone can say " + I +
                " don't deserve it, " + I + " " + word(g, kActAreAm) +
                " the best in the business, I'm glad everyone is accepting that. No thank-yous, no suck-ups, this "
                "achievement is thanks to " +
                word(g, kActUsMe) + " and no-one else." + kTwoBreaks + act + ", modest as always pick" + sSolo +
                " up the award and return" + sSolo + seat + ".";
            break;
    }
    // This speech replaces the text outright, and no thanks list follows it.
    text_ = s;
}

// Builds a walk-up line for a present act, then a greeting chosen by charisma and the award's
// showValue, then the thanks. The result goes to text_, and the return value is always empty.
std::string AwardShow::walkToStage(Game& g, bool present) {
    const Award& a = current();
    const std::string act = a.act.name.str();
    const std::string sSolo = word(g, kActVerbEnding), sGroup = word(g, kActPluralEnding);
    const std::string his = word(g, kActHisHerTheir), I = word(g, kActWeI);
    std::string s;
    if (present) {
        const int w = g.rng.below(100);
        if (w < 25)
            s = "Following the announcement " + act + " get" + sSolo + " up from " + his + " seat" + sGroup +
                " and make" + sSolo + " " + his + " way down the aisle and onto the stage...";
        else if (w < 50)
            s = "Upon hearing " + word(g, kActHeSheThey) + " " + word(g, kActHasHave) + " won, " + act + " make" +
                sSolo + " " + his + " way up to the stage for " + his + " acceptance speech...";
        else if (w < 75)
            s = act + " arrive" + sSolo + " at the podium to deliver " + his + " speech...";
        else
            s = act + " climb" + sSolo + " the steps to the stage, walk" + sSolo + " over to the podium and accept" +
                sSolo + " the award...";
        s += kTwoBreaks;
    }
    const int c = a.act.charisma, p = a.record.showValue;
    const std::string award = a.record.name.str();
    // Every opening starts with a quotation mark; charisma or prestige above
    // 100 gives none.
    quoteOpen_ = c <= 80 || (c <= 100 && p <= 100);
    // Example: charisma 90 with showValue 95 gives the 'Whoo!' greeting. Charisma 90 with
    // showValue 120 gives no greeting and leaves no quote open. Charisma 40 with showValue 120
    // opens the quote with only the first sentence.
    if (c <= 50) {
        s += "'This isn't really " + word(g, kActOurMy) + " kind of thing so " + I + "'ll keep it short. ";
        if (p <= 60)
            s += "Basically " + I + " just want to say thanks for this award, I'm sure " + I +
                 "'ll find a place on the mantelpiece for it.";
        else if (p <= 90)
            s += "This award means a lot to " + word(g, kActUsMe) + " so " + I +
                 " want to take this opportunity to say thanks to a few people who have helped make it possible.";
        else if (p <= 100)
            s += award + ", wow, this is a huge award to win and of course there are so many people " + I +
                 " should thank but I said " + I + " would keep this short.";
    } else if (c <= 80) {
        s += "'Hello to everyone! ";
        if (p <= 60) s += "Thanks very much for this " + award + " award.";
        else if (p <= 90) s += "Thank you so much for this fantastic award.";
        else if (p <= 100)
            s += "To start with I just want to say what a huge honour it is to win such a prestigious award, thank "
                 "you so much.";
    } else if (c <= 100) {
        if (p <= 60)
            s += "'Let me start by saying, " + I + " love winning awards! Thank you so much for helping " +
                 word(g, kActOurMy) + " collection.";
        else if (p <= 90)
            s += "'This is a fantastic honour and " + I + " " + word(g, kActAreAm) +
                 " honoured to be this year's winner" + sGroup + ".";
        else if (p <= 100)
            s += "'Whoo! Good evening " + countryName_ + "! " +
                 (present ? std::string("Wow, what a night, thank you so much for this amazing award.")
                          : "I'm so sorry, " + I +
                                " couldn't be there in person tonight to accept such a fantastic award but thank you "
                                "so much.");
    }
    Byte count = 0;
    // Example: a showValue of 75 gives five thanks lines. Anything above 100, or 30 or less, gives
    // none.
    if (p <= 30) count = 0;
    else if (p <= 50) count = 2;
    else if (p <= 70) count = 3;
    else if (p <= 80) count = 5;
    else if (p <= 90) count = 6;
    else if (p <= 100) count = 7;
    text_ += s;
    thanksIntro(g, count, present);
    return {};
}

// Appends one of four thank-you openings and then count lines. Their kinds are 0, 2 (skipped for
// an unsigned act), 3, 1 and then 4, with the last line always kind 5. Example: a count of 3 gives
// kinds 0, 2 and 5.
void AwardShow::thanksIntro(Game& g, Byte count, bool present) {
    const Award& a = current();
    const int t = g.rng.below(100);
    if (t < 25) text_ += " A big thank you...";
    else if (t < 50)
        text_ += " It wouldn't be right for " + word(g, kActUsMe) +
                 " to accept this award without saying a huge thank you...";
    else if (t < 75) text_ += " Right, there are a few people who have helped make this possible, thank you...";
    else text_ += " The credit for this award has to be shared with a few people, a huge thank you...";
    text_ += kTwoBreaks;
    for (int i = 0; i < count; ++i) {
        Byte kind = 4;
        if (i == count - 1) kind = 5;
        else if (i == 0) kind = 0;
        else if (i == 1) {
            if (a.act.labelId <= 0) continue;  // an unsigned act has no label to thank
            kind = 2;
        } else if (i == 2) kind = 3;
        else if (i == 3) kind = 1;
        thankYouList(g, kind);
    }
    // The quote opened by the greeting is closed after the last thanks line, before the line
    // break.
    if (quoteOpen_) closeQuote();
    text_ += kBreak;
    const std::string act = a.act.name.str();
    const std::string sSolo = word(g, kActVerbEnding), sGroup = word(g, kActPluralEnding);
    const std::string his = word(g, kActHisHerTheir), first = word(g, kActName);
    // With no thanks lines the opening is still shown, but there is no closing narration.
    if (count == 0) return;
    if (present) {
        if (count == 1)
            text_ += "After that short but sweet acceptance speech " + first + " return" + sSolo + " to " + his +
                     " seat" + sGroup + ".";
        else if (count <= 4)
            text_ += "With the thank-yous over with " + act + " leave" + sSolo + " the stage and rejoin" + sSolo +
                     " the audience.";
        else
            text_ += "Just when you thought " + word(g, kActHeSheThey) + " would never stop thanking people " + first +
                     " pick" + sSolo + " up " + his + " award and leave" + sSolo + " the stage.";
    } else {
        if (count == 1)
            text_ += "After that short but sweet acceptance speech " + first + " disappear" + sSolo +
                     " from the screen, and we rejoin the show.";
        else if (count <= 4)
            text_ += "With the thank-yous over with the image on the huge screen is replaced by the " +
                     edition_.name.str() + " logo and the ceremony continues.";
        else
            text_ += "With that lengthy acceptance speech over with " + possessive(act) + " face" + sGroup + " disappear" +
                     sSolo + " from the screen and the ceremony continues.";
    }
}

// Puts the closing quote mark before any trailing line breaks so it ends the spoken words:
// "...you\r\n" becomes "...you'\r\n".
void AwardShow::closeQuote() {
    std::size_t end = text_.size();
    while (end > 0 && (text_[end - 1] == '\r' || text_[end - 1] == '\n')) --end;
    text_.insert(end, "'");
    quoteOpen_ = false;
}

// Draws random thanks lines until one fits, records its id as used and appends it.
void AwardShow::thankYouList(Game& g, Byte kind) {
    const int n = static_cast<int>(thanks_.size());
    if (n == 0) return;
    const Award& a = current();
    const Byte type = a.record.awardType;
    const ThanksRecord* line = nullptr;
    for (int draw = 0;; ++draw) {
        line = &thanks_[static_cast<std::size_t>(g.rng.below(n))];
        const int x = g.rng.below(100);
        // Once the draw counter passes 1000, the line just drawn is taken even if its kind, job or
        // style is wrong or it has already been said.
        if (draw > 1000) break;  // taken whatever the tests say
        const auto& c = line->conditions;
        // The kind must always match. Through draw 100, the line must also be for this award type
        // and pass the chance test (x at most conditions[0]); after that, only the kind counts.
        const bool fits = c[4] == kind && (draw > 100 || (x <= c[0] && c[1] == type));
        if (!fits) continue;
        // A job or style of 0 in the line means any. Style is not tested for award type 3.
        if (c[3] != 0 && c[3] != a.jobArtist.jobId) continue;
        if (type != 3 && c[2] != 0 && c[2] != a.style) continue;
        bool used = false;
        // thanksUsed fills from the front, so the first 0 ends the search.
        for (Integer id : thanksUsed) {
            if (id == 0) break;
            if (id == line->id) used = true;
        }
        if (!used) break;
    }
    // The id goes into the first free slot; when every slot is full it is not recorded.
    for (Integer& id : thanksUsed) {
        if (id == 0) {
            id = line->id;
            break;
        }
    }
    // The line's tokens are expanded before it is appended, and each thanks line ends with one
    // break.
    text_ += expandNewsTemplate(g, line->text.str()) + kBreak;
}

}  // namespace vm
