// The pressing order the player gives after dating a disc: the assistants'
// proposal per territory just dated, the quantity ladder and its steps, and
// Confirm, which stores the quantities and totals them for the plant.
#pragma once

#include <array>
#include <string>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// The fixed entries of every quantity list, in order.
extern const std::array<const char*, 15> kQuantityLadder;
// "UK : ", "North America : ", ... by territory.
extern const std::array<const char*, 5> kPressTerritoryCaptions;

struct PressOrder {
    std::array<Long, 5> quantities{};  // the proposal, then the player's choice
    std::string text;                  // the assistants' words with the proposals
};

// The most territory t of the order may hold: what a disc keeps to press in
// a territory (kMostCopies), and no more than keeps the order's total within
// a Long.
Long mostToPress(const PressOrder& o, int t);
// The proposal for the territories flagged 1 (the disc in the disc buffer,
// its band and label in their buffers): twice the whole-run estimate, on its
// money step, within mostToPress. The estimate's hype and potential stay in
// the disc buffer until Confirm writes it.
PressOrder proposePressing(Game& g, const std::array<Byte, 5>& flags);
// A ladder entry chosen, or a step up or down: never below 0, and up stops
// at mostToPress.
void chooseQuantity(PressOrder& o, int t, const std::string& entry);
void stepQuantity(PressOrder& o, int t, bool up);
// The combo's text of a quantity ("###,###,##0").
std::string quantityText(Long q);
// Confirm: each territory above 0 stores its quantity, kept within
// mostToPress (one at 0 keeps the disc's stored figure), and the disc is
// written. Returns the total to press.
Long confirmPressing(Game& g, const PressOrder& o);

}  // namespace vm
