// Building a facility: the player's label orders a studio, manufacturing
// plant or distribution firm of its own. What the building screen offers and
// shows, what its Confirm does (the business is written at once, closed; the
// build cost is paid; the opening is scheduled six calendar months ahead;
// the player is told work begins), and the opening day itself. Texts for the
// screen are UTF-8, money in the display currency.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/screenid.h"
#include "recordstore/codec.h"
#include "recordstore/lists.h"

namespace vm {

class Dispatcher;

struct Game;

// "studio", "manufacturing plant", "distribution firm" by business type.
std::string_view facilityKindWord(Byte type);
// " to record your bands' material." and the like, by business type.
std::string_view facilityPurpose(Byte type);
// "Build New Studio", "Build New Manufacturing Plant", "Build New Distribution Firm".
std::string_view buildFacilityTitle(Byte type);

// A facility's quality is a percentage: 0 to this.
inline constexpr Byte kHighestFacilityQuality = 100;

// The quality list: "0%", "10%", ... "100%".
std::vector<std::string> facilityQualityChoices();
// The quality a list text stands for (its number without the last character),
// kept within 0..100; `current` when the text holds no number.
Byte facilityQualityOf(std::string_view text, Byte current);
// One step up or down, kept within 0..100.
Byte stepFacilityQuality(Byte quality, bool up);

// What the screen shows for a quality: the build cost, the running cost
// ("... per month") and, when the facility may not be built at that quality,
// the one-line reason (empty otherwise).
struct FacilityCosts {
    std::string buildCost;
    std::string runningCost;
    std::string refusal;
};
FacilityCosts facilityCosts(const Game& g, Byte quality, Byte type);

// What the screen starts from on every activation: the name of the label in
// the label buffer, every country with "England" chosen (the first country
// when there is none of that name), quality 50.
struct BuildFacilityForm {
    std::string title;
    std::string name;
    Integer ownerLabelId = 0;
    ItemList countries;  // UTF-8 names with their record numbers
    int country = -1;    // index into countries, -1 when there are none
    Byte quality = 50;
};
BuildFacilityForm buildFacilityForm(Game& g, Byte type);
// The cities of a country (UTF-8 names with their record numbers), in record order.
ItemList facilityCities(Game& g, std::int32_t countryId);

// A facility the player asks for.
struct FacilityOrder {
    Byte type = 0;
    Byte quality = 50;
    std::string name;  // as typed (UTF-8); trimmed and cut to 50 characters when stored
    std::int32_t cityId = 0;
    Integer ownerLabelId = 0;
};
// Why the order cannot be built, one line; empty when it can: a kind a
// label builds, a quality of 0 to 100 (2 or more for a plant or firm), a
// city, an owner and a name the records can hold. Anything the label cannot
// afford may be built.
std::string facilityOrderRefusal(Game& g, const FacilityOrder& order);

struct BuildOutcome {
    std::string refusal;  // set when nothing was done
    NextScreen next;      // the label details screen after a build
};
// Confirm: the closed business is appended (the business buffer holds it),
// its owner (read into the label buffer) pays the build cost as ledger 107
// whatever its cash, the opening is scheduled six calendar months from today
// (a type-24 entry), and a notice dated tomorrow says the plans are final.
BuildOutcome confirmBuildFacility(Game& g, const FacilityOrder& order);
// Cancel: back to the label details screen; nothing is written.
NextScreen cancelBuildFacility();

// The opening day (schedule type 24, the entry in the schedule buffer): the
// business opens for good; the player, when it is theirs, is told.
void completeFacility(Game& g);

// Registers the handlers of the schedule types of this file: a facility opens.
void registerFacilityHandlers(Dispatcher& d);

}  // namespace vm
