#include "talent/bandcontract.h"

#include <algorithm>
#include <cmath>

#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"
#include "talent/offerterms.h"
#include "talent/shortlist.h"

namespace vm {

namespace {

// Days from an offer to the band's answer, when it is the first offer.
constexpr int kDaysToAnswer = 7;

// A stored amount in the display currency, whole and on its money step.
Long shownOnStep(const Game& g, Currency pounds) {
    Long shown = toLong(toDisplay(g, pounds.toDouble()));
    return roundToStep(shown);
}
Long shownOnStep(const Game& g, Long pounds) { return shownOnStep(g, Currency::fromUnits(pounds)); }

// The answer day of the live offers to a band: the date of the first offer
// on file to it. False when it has none.
bool answerDay(Game& g, Integer bandNo, Date& day) {
    const Long n = nextRecord(g, kOfferFile);
    ContractOffer o;
    for (Long r = 1; r < n; ++r) {
        g.store.read(kOfferFile, r, o);
        if (o.bandId == bandNo) {
            day = o.date;
            return true;
        }
    }
    return false;
}

// Whether an answer day has come: the band answers in today's turn, or has answered.
bool answerDayCome(const Game& g, Date day) { return std::floor(day.serial) <= std::floor(g.gameDate.serial); }

// Why no new offer can be made to the band buffer's band while it is
// answering the offers it has (its answer day has come).
std::string answeringReason(Game& g) {
    return shownText(g.buf.band.name) + " " + actWord(g, kActIsAre, false) + " already answering the offers made to " +
           actWord(g, kActHimHerThem, false) + ", so no offer can be made until that is settled.";
}

}  // namespace

Long largestOfferedAmount(const Game& g) {
    // The most advance at the display rate, on its money step; stepped down
    // while OK would store more whole pounds than a contract holds.
    Long most = toLong(std::floor(toDisplay(g, static_cast<double>(kMostContractAdvance))));
    roundToStep(most);
    while (most > 0 && toLong(fromDisplay(g, static_cast<double>(most))) > kMostContractAdvance) stepValue(false, most);
    return most;
}

BandContractForm bandContractForm(Game& g) {
    BandContractForm f;
    const BandRecord band = g.buf.band;
    const std::string name = shownText(band.name);
    f.title = "Offer " + name + " Contract";
    const Long d1 = shownOnStep(g, band.askedInitialAdvance);
    const Long d2 = shownOnStep(g, band.askedSubsequentAdvance);
    f.demands = name + " " + actWord(g, kActIsAre, false) + " demanding " + contractAmountText(g, d1) +
                " as an initial advance with a further " + std::to_string(band.furtherOptions) +
                " options all carrying advances of " + contractAmountText(g, d2) +
                " being negotiable in no more than " + std::to_string(band.optionMonths) + " months' time. " +
                actWord(g, kActHeSheThey, true) + " also expect" + actWord(g, kActVerbEnding, false) +
                " a royalty rate of " + std::to_string(band.royalty) + " percent.";

    BandContractTerms& t = f.terms;
    t.bandId = band.id;
    const Long pending = findOffer(g, g.player.labelId, band.id);
    if (pending != 0) {
        const ContractOffer o = g.buf.offer;
        t.pendingOffer = pending;
        t.initialAdvance = shownOnStep(g, o.initialAdvance);
        t.subsequentAdvance = shownOnStep(g, o.subsequentAdvance);
        t.subsequentOptions = o.subsequentOptions;
        t.optionMonths = o.optionMonths;
        t.royalty = o.royalty;
        f.refusal = lockedOfferReason(g, "changed");
    } else {
        t.initialAdvance = d1;
        t.subsequentAdvance = d2;
        t.subsequentOptions = band.furtherOptions;
        t.optionMonths = band.optionMonths;
        t.royalty = band.royalty;
        Date day;
        if (answerDay(g, band.id, day) && answerDayCome(g, day)) f.refusal = answeringReason(g);
    }
    // An advance beyond the top of the steps (an offer made before they
    // stopped there) starts at the top, and the player is told.
    const Long most = largestOfferedAmount(g);
    if (t.initialAdvance > most || t.subsequentAdvance > most) {
        t.initialAdvance = std::min(t.initialAdvance, most);
        t.subsequentAdvance = std::min(t.subsequentAdvance, most);
        f.note = "Advances stop at " + contractAmountText(g, most) + ", so the offer starts at that amount.";
    }
    g.buf.band = band;
    return f;
}

void stepContractTerm(const Game& g, BandContractTerms& t, ContractTerm term, bool up) {
    switch (term) {
    case ContractTerm::InitialAdvance:
    case ContractTerm::SubsequentAdvances: {
        Long& amount = term == ContractTerm::InitialAdvance ? t.initialAdvance : t.subsequentAdvance;
        stepValue(up, amount);
        amount = std::min(amount, largestOfferedAmount(g));
        break;
    }
    case ContractTerm::OptionLength: t.optionMonths = up ? 18 : 12; break;
    case ContractTerm::SubsequentOptions:
        t.subsequentOptions = static_cast<Byte>(std::clamp(t.subsequentOptions + (up ? 1 : -1), 1, 5));
        break;
    case ContractTerm::Royalty: t.royalty = static_cast<Byte>(std::clamp(t.royalty + (up ? 1 : -1), 5, 30)); break;
    }
}

bool contractTermCanStep(const Game& g, const BandContractTerms& t, ContractTerm term, bool up) {
    BandContractTerms next = t;
    stepContractTerm(g, next, term, up);
    return next != t;
}

std::string contractAmountText(const Game& g, Long shown) {
    return formatMoney(g, fromDisplay(g, static_cast<double>(shown)));
}

std::string optionLengthText(Byte months) { return std::to_string(months) + " months"; }

std::string royaltyText(Byte royalty) { return std::to_string(royalty) + "%"; }

std::string lockedOfferReason(Game& g, const char* action) {
    const Integer bandNo = g.buf.band.id;
    if (findOffer(g, g.player.labelId, bandNo) == 0) return {};
    const Date day = g.buf.offer.date;
    if (!answerDayCome(g, day)) return {};
    const std::string name = shownText(g.buf.band.name);
    if (std::floor(day.serial) == std::floor(g.gameDate.serial))
        return name + " answer" + actWord(g, kActVerbEnding, false) + " your offer today, so it can no longer be " +
               action + ".";
    return name + " " + actWord(g, kActHasHave, false) + " already answered your offer, so it can no longer be " +
           action + ".";
}

BandContractOutcome confirmBandContract(Game& g, const BandContractTerms& t) {
    BandContractOutcome out;
    if (!g.store.tryRead(kBandFile, t.bandId, g.buf.band))
        return {"The band could not be found, so no offer was made.", {}};
    const Integer bandNo = g.buf.band.id;
    const Integer player = g.player.labelId;

    // The offer being changed is the player's live one as it is now on file.
    const Long pending = findOffer(g, player, bandNo);
    Date day;
    const bool answered = answerDay(g, bandNo, day);
    if (answered && answerDayCome(g, day)) {
        out.refusal = pending != 0 ? lockedOfferReason(g, "changed") : answeringReason(g);
        return out;
    }
    if (!answered) day = addDays(g.gameDate, kDaysToAnswer);

    ContractOffer o;
    o.id = pending != 0 ? pending : nextRecord(g, kOfferFile);
    o.date = day;
    o.labelId = player;
    // Only terms the screen can give are stored.
    const Long most = largestOfferedAmount(g);
    o.initialAdvance = toLong(fromDisplay(g, static_cast<double>(std::clamp<Long>(t.initialAdvance, 0, most))));
    o.subsequentAdvance = toLong(fromDisplay(g, static_cast<double>(std::clamp<Long>(t.subsequentAdvance, 0, most))));
    o.subsequentOptions = std::clamp<Byte>(t.subsequentOptions, 1, 5);
    o.optionMonths = t.optionMonths <= 12 ? Byte{12} : Byte{18};
    o.bandId = bandNo;
    o.royalty = std::clamp<Byte>(t.royalty, 5, 30);

    // The band's first offer: its answer is filed first, so that no offer is
    // ever written that the band will not answer.
    if (!answered) {
        ScheduleEntry e;
        e.entryType = kBandAnswersOffers;
        e.date = day;
        e.bandId = bandNo;
        e.labelId = player;
        e.offerId = o.id;
        if (!addScheduleEntry(g, e))
            return {"The band's answer could not be filed for " + shortDate(day) +
                        ", a day already full of events, so no offer was made.",
                    {}};
    }
    g.buf.offer = o;
    g.store.write(kOfferFile, o.id, o);

    if (g.store.tryRead(kLabelFile, player, g.buf.label)) addToShortlist(g);
    out.next = NextScreen::to(ScreenId::frmBandDetails);
    return out;
}

NextScreen cancelBandContract() { return NextScreen::to(ScreenId::frmBandDetails); }

}  // namespace vm
