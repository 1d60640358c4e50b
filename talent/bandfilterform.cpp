/*
 * Holds the band filter screen's working values between loading them from the shared criteria in
 * g.bandFilter and writing them back on OK. Advances are stored in pounds and shown in the display
 * currency: loading multiplies by the display rate and writing divides by it. The choose and step
 * methods change a single end of a range, picked through `end`. Free functions build the box texts
 * and the fixed value lists that the choose methods read back.
 */
#include "talent/bandfilterform.h"

#include "recordstore/bandfilter.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"

namespace vm {

namespace {

constexpr Byte kPercentTop = 100;
constexpr Byte kAgeTop = 50;

// This returns a reference to one field, so a single choose or step body serves both ends of a
// range.
template <class T>
T& end(T& min, T& max, Bound b) {
    return b == Bound::Min ? min : max;
}

std::string percent(double v) { return formatNumber(v, "0") + "%"; }

// The digits of the text, capped at 255 to fit a Byte: "40%" gives 40. Nothing here caps the value
// at 100.
Byte percentOf(std::string_view text) { return static_cast<Byte>(std::min<Long>(digitsOnly(text), 255)); }

}  // namespace

void BandFilterForm::updateFilter(Game& g) const {
    BandFilterRecord& c = g.bandFilter;
    const double rate = displayRate(g);
    c.styleId = style;
    c.labelId = labelChoice;
    // With a display rate of 2, an advance of 1,000,000 on screen is stored as 500,000.
    c.advanceMin = Currency::fromDouble(advanceMin.toDouble() / rate);
    c.advanceMax = Currency::fromDouble(advanceMax.toDouble() / rate);
    c.royaltyMin = royaltyMin;
    c.royaltyMax = royaltyMax;
    c.gigRatingMin = gigMin;
    c.gigRatingMax = gigMax;
    c.ageMin = ageMin;
    c.ageMax = ageMax;
    c.reputationRanges = reputation;
    // The typed name is trimmed and stored as CP1252. nameRefusal reports a name that cannot be
    // held in that form.
    c.name = utf8ToCp1252(trimmed(name));
}

void BandFilterForm::loadFilter(const Game& g) {
    const BandFilterRecord& c = g.bandFilter;
    const double rate = displayRate(g);
    style = c.styleId;
    labelChoice = c.labelId;
    advanceMin = Currency::fromDouble(c.advanceMin.toDouble() * rate);
    advanceMax = Currency::fromDouble(c.advanceMax.toDouble() * rate);
    royaltyMin = c.royaltyMin;
    royaltyMax = c.royaltyMax;
    gigMin = c.gigRatingMin;
    gigMax = c.gigRatingMax;
    ageMin = c.ageMin;
    ageMax = c.ageMax;
    reputation = c.reputationRanges;
    name = cp1252ToUtf8(c.name);
}

void BandFilterForm::Reset() {
    // The criteria a new game starts with, so that Reset shows what the form
    // first showed: the advance ceiling 50,000,000 in the display currency.
    *this = BandFilterForm{};
    advanceMax = Currency::fromDouble(kFilterAdvanceCeiling);
}

std::string BandFilterForm::nameRefusal() const { return unstorableTextMessage("the band name", name); }

void BandFilterForm::chooseAdvance(Bound b, std::string_view text) {
    // "£250,000" gives 250,000.
    end(advanceMin, advanceMax, b) = Currency::fromUnits(digitsOnly(text));
}

void BandFilterForm::chooseRoyalty(Bound b, std::string_view text) { end(royaltyMin, royaltyMax, b) = percentOf(text); }

void BandFilterForm::chooseGigRating(Bound b, std::string_view text) {
    end(gigMin, gigMax, b) = static_cast<Single>(digitsOnly(text));
}

void BandFilterForm::chooseAge(Bound b, std::string_view text) {
    // Only the first two characters are read, so "20 years" gives 20 and "0 years" gives 0.
    end(ageMin, ageMax, b) = percentOf(text.substr(0, 2));
}

void BandFilterForm::chooseReputation(int territory, Bound b, std::string_view text) {
    // Territories 0 to 4 only; territory t keeps its minimum at entry 2t and its maximum at 2t+1,
    // so territory 3 uses entries 6 and 7.
    if (territory < 0 || territory > 4) return;
    const auto k = static_cast<std::size_t>(2 * territory);
    end(reputation[k], reputation[k + 1], b) = percentOf(text);
}

void BandFilterForm::stepAdvance(Bound b, bool up) {
    Currency& c = end(advanceMin, advanceMax, b);
    // The amount is stepped as a whole number, so any fraction is lost on the first step.
    Long amount = toLong(c.toDouble());
    stepValue(up, amount);
    c = Currency::fromUnits(amount);
}

void BandFilterForm::stepRoyalty(Bound b, bool up) {
    Byte& v = end(royaltyMin, royaltyMax, b);
    if (up && v < kPercentTop) ++v;
    else if (!up && v > 0) --v;
}

void BandFilterForm::stepGigRating(Bound b, bool up) {
    Single& v = end(gigMin, gigMax, b);
    // The rating moves in whole steps, but a fractional value loaded from the criteria keeps its
    // fraction.
    if (up && v < kPercentTop) v += 1.0f;
    else if (!up && v > 0.0f) v -= 1.0f;
}

void BandFilterForm::stepAge(Bound b, bool up) {
    Byte& v = end(ageMin, ageMax, b);
    if (up && v < kAgeTop) ++v;
    else if (!up && v > 0) --v;
}

void BandFilterForm::stepReputation(int territory, Bound b, bool up) {
    if (territory < 0 || territory > 4) return;
    const auto k = static_cast<std::size_t>(2 * territory);
    Byte& v = end(reputation[k], reputation[k + 1], b);
    if (up && v < kPercentTop) ++v;
    else if (!up && v > 0) --v;
}

// Unticking sets "any label" even if a specific label had been chosen.
void BandFilterForm::setUnsignedOnly(bool ticked) { labelChoice = ticked ? 0 : -1; }

void BandFilterForm::chooseNameOption(int index) {
    if (index == 0) name.clear();
}

void BandFilterForm::chooseStyleOption(int index) {
    if (index == 0) style = 0;
}

BandFilterTexts bandFilterTexts(Game& g, const BandFilterForm& f) {
    BandFilterTexts t;
    // With any style (0), or a style that cannot be read, the style text stays empty.
    if (f.style != 0 && g.store.tryRead(kStyleFile, f.style, g.buf.style)) t.style = shownText(g.buf.style.name);
    const std::string symbol = displaySymbol(g);
    t.advanceMin = symbol + formatNumber(f.advanceMin.toDouble(), "###,###,##0");
    t.advanceMax = symbol + formatNumber(f.advanceMax.toDouble(), "###,###,##0");
    t.royaltyMin = percent(f.royaltyMin);
    t.royaltyMax = percent(f.royaltyMax);
    t.gigMin = percent(f.gigMin);
    t.gigMax = percent(f.gigMax);
    t.ageMin = std::to_string(f.ageMin) + " years";
    t.ageMax = std::to_string(f.ageMax) + " years";
    for (std::size_t k = 0; k < 5; ++k) {
        t.reputationMin[k] = percent(f.reputation[2 * k]);
        t.reputationMax[k] = percent(f.reputation[2 * k + 1]);
    }
    t.name = f.name;
    return t;
}

std::vector<std::string> filterAgeLadder() {
    std::vector<std::string> l;
    for (int a = 0; a <= kAgeTop; a += 10) l.push_back(std::to_string(a) + " years");
    return l;
}

std::vector<std::string> filterPercentLadder() {
    std::vector<std::string> l;
    for (int p = 0; p <= kPercentTop; p += 10) l.push_back(std::to_string(p) + "%");
    return l;
}

std::vector<std::string> filterAdvanceLadder(const Game& g) {
    // The same numbers are listed whatever the display currency; choosing one goes through
    // chooseAdvance, which reads its digits.
    static constexpr const char* kAmounts[] = {"0",          "50,000",     "100,000",    "250,000",
                                               "500,000",    "1,000,000",  "2,500,000",  "5,000,000",
                                               "10,000,000", "15,000,000", "20,000,000", "25,000,000"};
    std::vector<std::string> l;
    const std::string symbol = displaySymbol(g);
    for (const char* a : kAmounts) l.push_back(symbol + a);
    return l;
}

}  // namespace vm
