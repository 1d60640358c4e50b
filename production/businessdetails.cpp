/*
 * Builds the business details screen from the business buffer, and in chooser mode from the disc
 * buffer as well. Cost lines depend on mode and type: the player's own studio or plant is free,
 * other studios are priced by sessions, plants by the copies ordered, firms by the territory's
 * stock. City, country and owner are read into their buffers for display. The business record is
 * copied at the start and written back at the end, so the business buffer ends as it began.
 */
#include "production/businessdetails.h"

#include <algorithm>

#include "production/business.h"
#include "production/businessgrid.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"
#include "recordstore/text.h"

namespace vm {

namespace {

std::string count(double n) { return formatNumber(n); }

std::string typeText(Byte type) {
    switch (type) {
    case kStudio: return "Recording Studio";
    case kManufacturingPlant: return "Manufacturing Plant";
    case kDistributionFirm: return "Distribution Plant";
    default: return {};
    }
}

}  // namespace

BusinessDetailsView businessDetailsView(Game& g, bool chooserMode, Byte territory) {
    BusinessDetailsView v;
    const BusinessRecord b = g.buf.business;
    const DiscRecord& disc = g.buf.disc;
    // An owner of 0 means independent, so such a business is never the player's, even when the
    // player's label id is also 0.
    const bool own = b.ownerLabelId != 0 && b.ownerLabelId == g.player.labelId;
    v.chooser = chooserMode;
    std::int64_t total = 0;
    // Copies ordered are summed across all territories in 64 bits.
    for (Long q : disc.pressQuantity) total += q;

    if (chooserMode && b.businessType == kStudio) {
        v.costCaption = "Estimated Cost : ";
        if (own) {
            v.cost = "Free (Studio owned by your label)";
        } else {
            // Two sessions per track, capped at 255 to fit a Byte: 12 tracks book 24 sessions.
            const int sessions = std::min(2 * static_cast<int>(disc.trackCount), 255);
            v.estimatedCost = getStudioCost(g, static_cast<Byte>(sessions));
            v.cost = formatMoney(g, v.estimatedCost);
        }
    } else if (chooserMode && b.businessType == kManufacturingPlant) {
        v.costCaption = "Estimated Cost : ";
        if (own) {
            v.cost = "Free (Plant owned by your label)";
        } else {
            // The total is clamped to the Long range that getPressingCost takes.
            v.estimatedCost = getPressingCost(static_cast<Long>(std::min<std::int64_t>(total, 2147483647)));
            v.cost = formatMoney(g, v.estimatedCost);
        }
    } else if (!chooserMode) {
        v.costCaption = "Running Costs : ";
        // Outside chooser mode the stored running cost is shown, not one recomputed from quality.
        v.cost = formatMoney(g, Currency::fromUnits(b.runningCost)) + " per month";
    }

    v.name = shownText(b.name);
    if (g.store.tryRead(kCityFile, b.cityId, g.buf.city)) {
        v.city = shownText(g.buf.city.name);
        if (g.store.tryRead(kCountryFile, g.buf.city.countryId, g.buf.country)) {
            v.country = shownText(g.buf.country.name);
            v.continent = std::string(continentName(g.buf.country.continent.str()));
        }
    }
    // When the owner record cannot be read, the independence text stays empty.
    if (b.ownerLabelId == 0) v.independence = "Independent Company";
    else if (g.store.tryRead(kLabelFile, b.ownerLabelId, g.buf.label))
        v.independence = "Owned by " + shownText(g.buf.label.name);
    v.quality = std::to_string(b.quality) + "%";

    v.type = typeText(b.businessType);
    if (b.businessType == kManufacturingPlant) {
        v.showCapacity = true;
        const Long c = getPlantCapacity(g);
        v.capacity = count(static_cast<double>(c)) + " units per day";
        if (chooserMode) {
            // 960,000 copies at 240,000 a day give 4 days; a half day rounds to the even number. A
            // capacity of 0 gives 0 days instead of dividing.
            v.pressingDays = c > 0 ? static_cast<std::int64_t>(roundHalfEven(static_cast<double>(total) / c)) : 0;
            v.capacity += " (Approximately " + std::to_string(v.pressingDays) + " day(s))";
        }
    } else if (b.businessType == kDistributionFirm) {
        v.showCapacity = true;
        v.capacity = count(static_cast<double>(getDistributorCapacity(g))) + " units per day";
        if (chooserMode) {
            // A firm is charged for the stock in the clamped territory, and its caption replaces
            // the estimated-cost one.
            v.estimatedCost = getDistributionCost(g, disc.stock[std::min<std::size_t>(territory, 4)], b.quality);
            v.costCaption = "Cost : ";
            v.cost = formatMoney(g, v.estimatedCost);
        }
    }
    g.buf.business = b;
    return v;
}

}  // namespace vm
