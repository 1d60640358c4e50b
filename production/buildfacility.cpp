/*
 * Lets a label order a studio, manufacturing plant or distribution firm and opens it later. The
 * form comes from buildFacilityForm, cities are listed per country by facilityCities, and
 * facilityCosts is refreshed as the quality changes. confirmBuildFacility re-checks the whole
 * order through facilityOrderRefusal. It then books the opening six months ahead, and only if a
 * day is found does it write the business, charge the owner and post news.
 * registerFacilityHandlers routes the scheduled kFacilityOpens entry to completeFacility, which
 * marks the business open and tells the player when the player's label owns it.
 */
#include "production/buildfacility.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "production/business.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"

namespace vm {

namespace {

// The three text tables are indexed by the facility type code; byType turns any code past their
// end into an empty view.
constexpr std::array<std::string_view, 3> kKindWords = {"studio", "manufacturing plant", "distribution firm"};
constexpr std::array<std::string_view, 3> kPurposes = {" to record your bands' material.",
                                                        " to press your bands' discs.",
                                                        " to distribute your band's records."};
constexpr std::array<std::string_view, 3> kTitles = {"Build New Studio", "Build New Manufacturing Plant",
                                                      "Build New Distribution Firm"};
// Months from the order to the scheduled opening; the news text quotes the same span.
constexpr int kOpeningMonths = 6;
// Business ids are 16-bit record numbers.
constexpr std::int32_t kMostBusinesses = std::numeric_limits<Integer>::max();

template <std::size_t N>
std::string_view byType(const std::array<std::string_view, N>& texts, Byte type) {
    return type < N ? texts[type] : std::string_view{};
}

// The list fillers' item texts are converted from Windows-1252 so the form holds UTF-8.
ItemList inUtf8(ItemList list) {
    for (ListItem& item : list) item.text = cp1252ToUtf8(item.text);
    return list;
}

std::string lowQualityRefusal(Byte type) {
    return type == kManufacturingPlant ? "A plant of quality 0% or 1% could press nothing: choose 2% or more."
                                       : "A firm of quality 0% or 1% could distribute nothing: choose 2% or more.";
}

}  // namespace

std::string_view facilityKindWord(Byte type) { return byType(kKindWords, type); }
std::string_view facilityPurpose(Byte type) { return byType(kPurposes, type); }
std::string_view buildFacilityTitle(Byte type) { return byType(kTitles, type); }

// Produces one choice every ten points from 0% up to kHighestFacilityQuality, the same text that
// facilityQualityOf parses back.
std::vector<std::string> facilityQualityChoices() {
    std::vector<std::string> out;
    for (int q = 0; q <= kHighestFacilityQuality; q += 10) out.push_back(std::to_string(q) + "%");
    return out;
}

// The last character is dropped as the percent sign and the rest must be digits only. "40%" gives
// 40 and "150%" is clamped to the highest quality. An empty text, a lone "%" or "4x%" keeps the
// current value.
Byte facilityQualityOf(std::string_view text, Byte current) {
    if (text.empty()) return current;
    text.remove_suffix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return current;
    return static_cast<Byte>(std::clamp<int>(value, 0, kHighestFacilityQuality));
}

// Done in a signed type so a step down from 0 becomes -1 and clamps back to 0 instead of wrapping.
Byte stepFacilityQuality(Byte quality, bool up) {
    Integer q = static_cast<Integer>(quality + (up ? 1 : -1));
    return static_cast<Byte>(clampInteger(q, 0, kHighestFacilityQuality));
}

// Only a plant or firm below kLowestWorkingQuality gets a refusal; a studio of any quality shows
// its costs alone.
FacilityCosts facilityCosts(const Game& g, Byte quality, Byte type) {
    FacilityCosts c;
    c.buildCost = formatMoney(g, getFacilityBuildCost(quality, type));
    c.runningCost = formatMoney(g, getFacilityFigure(quality, type)) + " per month";
    if (type != kStudio && quality < kLowestWorkingQuality) c.refusal = lowQualityRefusal(type);
    return c;
}

// The country choice defaults to the first entry and moves to "England" when the list holds it.
// With an empty list f.country is left as constructed.
BuildFacilityForm buildFacilityForm(Game& g, Byte type) {
    BuildFacilityForm f;
    f.title = std::string(buildFacilityTitle(type));
    f.name = shownText(g.buf.label.name);
    f.ownerLabelId = g.buf.label.id;
    fillCountryList(g, 2, "", f.countries);
    f.countries = inUtf8(std::move(f.countries));
    if (!f.countries.empty()) f.country = 0;
    for (std::size_t i = 0; i < f.countries.size(); ++i) {
        if (f.countries[i].text == "England") {
            f.country = static_cast<int>(i);
            break;
        }
    }
    return f;
}

// A country id outside 1 to 255 cannot be passed as a Byte, so it yields an empty list.
ItemList facilityCities(Game& g, std::int32_t countryId) {
    ItemList cities;
    if (countryId >= 1 && countryId <= std::numeric_limits<Byte>::max())
        fillCityList(g, 2, static_cast<Byte>(countryId), cities);
    return inUtf8(std::move(cities));
}

// Checks run in order and the first failure is the message; an empty string means the order may be
// built. The city and label must be existing record numbers.
std::string facilityOrderRefusal(Game& g, const FacilityOrder& order) {
    if (order.type > kDistributionFirm) return "That is not a kind of facility a label can build.";
    if (order.quality > kHighestFacilityQuality) return "Please choose a quality from 0% to 100%.";
    if (order.type != kStudio && order.quality < kLowestWorkingQuality) return lowQualityRefusal(order.type);
    if (order.cityId < 1 || order.cityId >= nextRecord(g, kCityFile))
        return "The chosen country has no city to build in: choose another country.";
    if (order.ownerLabelId < 1 || order.ownerLabelId >= nextRecord(g, kLabelFile))
        return "There is no label to build the " + std::string(facilityKindWord(order.type)) + " for.";
    if (const std::string bad = typedNameRefusal("the " + std::string(facilityKindWord(order.type)), "the name", order.name);
        !bad.empty())
        return bad;
    // The next record number becomes the business id, so a file already past the Integer maximum
    // could not take another.
    if (nextRecord(g, kBusinessFile) > kMostBusinesses) return "The world holds as many businesses as it can.";
    return {};
}

// Nothing is written or charged until both the validation and the scheduling succeed, so any
// refusal leaves the world unchanged.
BuildOutcome confirmBuildFacility(Game& g, const FacilityOrder& order) {
    BuildOutcome out;
    out.refusal = facilityOrderRefusal(g, order);
    if (!out.refusal.empty()) return out;

    BusinessRecord b;
    b.id = static_cast<Integer>(nextRecord(g, kBusinessFile));
    setTypedText(b.name, trimmed(order.name));
    b.businessType = order.type;
    b.cityId = static_cast<Integer>(order.cityId);
    b.quality = order.quality;
    b.ownerLabelId = order.ownerLabelId;
    // The business stays closed (0) until completeFacility sets the flag when the opening entry
    // runs.
    b.openFlag = 0;
    b.unusedValue = 0;
    b.runningCost = toLong(getFacilityFigure(order.quality, order.type).toDouble());

    // The opening goes on the first day with room; with none, nothing is
    // built or paid.
    ScheduleEntry opening;
    opening.entryType = kFacilityOpens;
    opening.date = addMonths(g.gameDate, kOpeningMonths);
    opening.labelId = order.ownerLabelId;
    opening.businessId = b.id;
    // Kept before the call, so a full-calendar refusal names the date that was asked for.
    const Date planned = opening.date;
    if (!addScheduleEntryFromDate(g, opening)) {
        out.refusal = fullDayRefusal("The opening of the new " + std::string(facilityKindWord(order.type)), planned);
        return out;
    }
    g.buf.business = b;
    g.store.write(kBusinessFile, b.id, b);

    // The owner is reread into the label buffer so the build cost is charged to that label and not
    // to whatever label the buffer held.
    g.store.read(kLabelFile, order.ownerLabelId, g.buf.label);
    addLabelExpense(g, getFacilityBuildCost(order.quality, order.type), kLedgerOtherExpense);

    const std::string kind(facilityKindWord(order.type));
    addNews(g, g.gameDate, "New " + kind + " plans finalised.",
            "You have been informed that work will shortly begin on the proposed new " + kind +
                ". Initial estimates indicate the work is likely to take around 6 months to complete.",
            0, 0, 0, false, "");
    out.next = NextScreen::to(ScreenId::frmLabelDetails);
    return out;
}

NextScreen cancelBuildFacility() { return NextScreen::to(ScreenId::frmLabelDetails); }

// Runs from the dispatcher with the opening's entry in the schedule buffer and takes the business
// id from it. A missing business does nothing. Any owner's business is opened, but only the
// player's label hears of it.
void completeFacility(Game& g) {
    BusinessRecord& b = g.buf.business;
    if (!g.store.tryRead(kBusinessFile, g.buf.schedule.businessId, b)) return;
    b.openFlag = -1;
    g.store.write(kBusinessFile, g.buf.schedule.businessId, b);
    if (!g.store.tryRead(kLabelFile, b.ownerLabelId, g.buf.label)) return;
    if (b.ownerLabelId != g.player.labelId) return;
    addNews(g, g.gameDate, b.name.str() + " opens for business.",
            "You have been informed that work on your new " + std::string(facilityKindWord(b.businessType)) +
                " is now complete, as a result you will now be able to use it" +
                std::string(facilityPurpose(b.businessType)),
            0, 0, 0, false, "");
}

// Ties the opening entry type written by confirmBuildFacility to completeFacility.
void registerFacilityHandlers(Dispatcher& d) {
    d.on(kFacilityOpens, completeFacility);
}

}  // namespace vm
