/*
 * Builds and keeps the pressing order the player edits. proposePressing turns the sales estimate
 * into doubled, rounded proposals and the screen text. chooseQuantity and stepQuantity change one
 * territory at a time. confirmPressing copies the positive quantities into the disc buffer and
 * writes it. Every change passes through keepWithinOrder, so each territory stays within what
 * mostToPress leaves it given the other four.
 */
#include "production/pressorder.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "production/salesestimates.h"
#include "recordstore/fieldranges.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"

namespace vm {

namespace {
constexpr Long kLongMax = std::numeric_limits<Long>::max();

// Territory t's quantity brought within 0..mostToPress.
void keepWithinOrder(PressOrder& o, std::size_t t) {
    clampLong(o.quantities[t], 0, mostToPress(o, static_cast<int>(t)));
}
}  // namespace

Long mostToPress(const PressOrder& o, int t) {
    // Only positive quantities are summed, in 64 bits. Example: if the others hold 10 and 20, the
    // room is the Long maximum less 30, then capped at kMostCopies.
    std::int64_t others = 0;
    for (std::size_t u = 0; u < o.quantities.size(); ++u)
        if (static_cast<int>(u) != t) others += std::max<Long>(o.quantities[u], 0);
    return static_cast<Long>(std::clamp<std::int64_t>(kLongMax - others, 0, kMostCopies));
}

const std::array<const char*, 15> kQuantityLadder = {
    "0",         "1,000",     "5,000",     "10,000",     "25,000",     "50,000",     "100,000",   "250,000",
    "500,000",   "1,000,000", "2,500,000", "5,000,000",  "10,000,000", "15,000,000", "20,000,000"};
const std::array<const char*, 5> kPressTerritoryCaptions = {"UK : ", "North America : ", "Europe : ", "Oceania : ",
                                                            "Other Territories : "};

PressOrder proposePressing(Game& g, const std::array<Byte, 5>& flags) {
    PressOrder o;
    // Flagged territories start at 1 and the rest at 0 before the estimate call. The loop below
    // reads its results from this same array.
    for (std::size_t t = 0; t < 5; ++t) o.quantities[t] = flags[t] == 1 ? 1 : 0;
    prepareDiscForPressing(g, o.quantities);
    for (std::size_t t = 0; t < 5; ++t) {
        Long& q = o.quantities[t];
        if (q < 0) q = 0;
        // Doubling saturates at the Long maximum instead of overflowing. Territories are capped in
        // order, so territory t is measured against the earlier ones already capped and the later
        // ones still undoubled.
        Long doubled = q > kLongMax / 2 ? kLongMax : q * 2;
        q = roundToStep(doubled);
        keepWithinOrder(o, t);
    }
    o.text = "You must now choose how many records to press, your assistants believe " + shownText(g.buf.band.name) +
             " should expect to sell the following quantities :-\n";
    // A flagged territory whose proposal ends at 0 is left out of the list.
    for (std::size_t t = 0; t < 5; ++t)
        if (o.quantities[t] > 0)
            o.text += "\n- " + std::string(kPressTerritoryCaptions[t]) +
                      formatNumber(static_cast<double>(o.quantities[t]), "###,###,###") + " copies";
    o.text += "\n\nYour assistants stress the above figures are inflated slightly to reduce the chance of supply not "
              "meeting demand. Please indicate your desired totals below :-";
    return o;
}

void chooseQuantity(PressOrder& o, int t, const std::string& entry) {
    if (t < 0 || t >= 5) return;
    o.quantities[static_cast<std::size_t>(t)] = digitsOnly(entry);
    keepWithinOrder(o, static_cast<std::size_t>(t));
}

void stepQuantity(PressOrder& o, int t, bool up) {
    if (t < 0 || t >= 5) return;
    stepValue(up, o.quantities[static_cast<std::size_t>(t)]);
    keepWithinOrder(o, static_cast<std::size_t>(t));
}

std::string quantityText(Long q) { return formatNumber(static_cast<double>(q), "###,###,##0"); }

Long confirmPressing(Game& g, const PressOrder& given) {
    PressOrder o = given;
    Long total = 0;
    for (std::size_t t = 0; t < 5; ++t) {
        // Clamped on the copy, in order, so each later territory is measured against the earlier
        // ones as clamped here.
        keepWithinOrder(o, t);
        const Long q = o.quantities[t];
        if (q <= 0) continue;  // no negative copies are ordered
        g.buf.disc.pressQuantity[t] = q;
        total += q;  // within a Long: each territory is kept within what the others leave
    }
    g.store.write(kDiscFile, g.buf.disc.id, g.buf.disc);
    return total;
}

}  // namespace vm
