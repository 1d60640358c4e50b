// Choose on the business details screen: booking a studio, a pressing run or
// a distribution firm for the disc in hand.
#include <algorithm>
#include <limits>

#include "engine/labelmodel.h"
#include "production/business.h"
#include "production/businessdetails.h"
#include "production/pressing.h"
#include "production/recording.h"
#include "production/salesestimates.h"
#include "production/songs.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/dates.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"
#include "talent/bandmoney.h"

namespace vm {

NextScreen chooseBusiness(Game& g, const BusinessDetailsView& view, Byte territory, std::string* refusal) {
    // A copy, so later reads into the business buffer cannot change which business is booked.
    const BusinessRecord business = g.buf.business;
    DiscRecord& disc = g.buf.disc;
    switch (business.businessType) {
    case kStudio:
        disc.studioId = business.id;
        // Only a single is written to the file here; for an album the studio id is set only in the
        // disc buffer before bookStudio.
        if (disc.discType == 1) {
            disc.bandId = g.buf.band.id;
            disc.picture = "none.jpg";
            calculateDiscQuality(g);
            g.store.write(kDiscFile, disc.id, disc);
        }
        bookStudio(g);
        return NextScreen::to(ScreenId::frmBandDetails);
    case kManufacturingPlant: {
        // The run's days are held wide, so they are clamped to the Integer range instead of
        // wrapping.
        const auto days = static_cast<Integer>(
            std::min<std::int64_t>(view.pressingDays, std::numeric_limits<Integer>::max()));
        // A failed schedule returns before any money moves or news is added.
        if (!schedulePressing(g, days)) {
            if (refusal)
                *refusal = "The pressing run could not be arranged: the plant's schedule has no room in the weeks "
                           "ahead. Nothing was booked or paid; please try again on another day.";
            return NextScreen::to(ScreenId::frmBandDetails);
        }
        // The disc's own band is loaded so addBandMoney charges it; if the read fails, the band
        // buffer keeps whatever it held.
        g.store.tryRead(kBandFile, disc.bandId, g.buf.band);
        addBandMoney(g, view.estimatedCost, 103);
        const std::string plant = business.name.str(), title = disc.title.str(), band = g.buf.band.name.str();
        const std::string kind = disc.discType == 0 ? "album" : "single";
        addNews(g, g.gameDate, plant + " to begin pressing " + title,
                "A representative from " + plant + " has informed you that work will commence pressing " +
                    possessive(band) + " " + kind + " within the week.",
                0, 0, 0, false, "");
        // Only a label-owned plant is paid. At the player's own plant the estimated cost stays at
        // its default, so the charge and the payment are both that amount.
        if (business.ownerLabelId > 0 && g.store.tryRead(kLabelFile, business.ownerLabelId, g.buf.label))
            addLabelIncome(g, view.estimatedCost, 111);
        return NextScreen::to(ScreenId::frmBandDetails);
    }
    case kDistributionFirm:
        // The territory is clamped to 4 so the index stays within the disc's five distributor
        // slots.
        disc.distributorIds[std::min<std::size_t>(territory, 4)] = business.id;
        g.store.write(kDiscFile, disc.id, disc);
        // The way on is back to the distributor chooser, so other territories can still be given
        // firms.
        return NextScreen::to(ScreenId::frmChooseDistributor);
    default: return NextScreen::none();
    }
}

bool loadChooserSubject(Game& g, const FlowSubject& subject) {
    if (subject.discId < 1 || !g.store.tryRead(kDiscFile, subject.discId, g.buf.disc)) return false;
    const Integer band = subject.bandId != 0 ? subject.bandId : g.buf.disc.bandId;
    // A missing band leaves a blank band record; the subject still counts as loaded because the
    // disc was found.
    if (!g.store.tryRead(kBandFile, band, g.buf.band)) g.buf.band = BandRecord{};
    return true;
}

std::string bookingRefusal(Game& g, const FlowSubject& subject, Byte businessType, Byte territory) {
    DiscRecord disc;
    // The disc is read into a local record, so checking touches no buffer.
    if (subject.discId < 1 || !g.store.tryRead(kDiscFile, subject.discId, disc))
        return "The disc could not be found, so nothing was booked.";
    if (disc.labelId != g.player.labelId) return "That disc is not your label's, so nothing was booked.";
    const std::string title = shownText(disc.title);
    switch (businessType) {
    case kStudio:
        if (disc.studioId != 0) return title + " already has a studio booked, so nothing more was booked.";
        return {};
    case kManufacturingPlant: {
        if (pressingBooked(g, disc.id)) return title + " is already being pressed, so nothing more was booked.";
        return {};
    }
    case kDistributionFirm: {
        const std::size_t t = std::min<std::size_t>(territory, 4);
        // Refused when the release date is unset, or when today is not earlier than it (the
        // release has already come).
        if (!isDateSet(disc.releaseDates[t]) || !(g.gameDate < disc.releaseDates[t]))
            return title + " has no release to come there, so no distributor was assigned.";
        return {};
    }
    default: return "That business cannot be booked.";
    }
}

BookingResult bookBusiness(Game& g, const FlowSubject& subject, Integer businessId, Byte territory) {
    BookingResult r;
    BusinessRecord business;
    const bool found = businessId > 0 && g.store.tryRead(kBusinessFile, businessId, business);
    // An unknown business falls back to the studio type only to choose the next screen.
    const Byte type = found ? business.businessType : static_cast<Byte>(kStudio);
    r.next = NextScreen::to(type == kDistributionFirm ? ScreenId::frmChooseDistributor : ScreenId::frmBandDetails);
    r.next.endsFlow = true;
    // The lookup failure and any refusal both go into the notice. If there is none, a later
    // pressing refusal can still fill it.
    r.notice = found ? bookingRefusal(g, subject, type, territory) : "The business could not be found, so nothing was booked.";
    // The subject is loaded even after a refusal, so the next screen shows the right disc and
    // band.
    if (!loadChooserSubject(g, subject)) return r;  // the band details show the band in hand
    if (!r.notice.empty()) return r;
    // The business is known by the record number it was read from: what the
    // disc is given to refer to it is that number, whatever its id field holds.
    business.id = businessId;
    g.buf.business = business;
    // The details view reads the business and disc buffers, so both must be loaded before it is
    // built.
    const BusinessDetailsView view = businessDetailsView(g, true, territory);
    // Only the screen is taken from chooseBusiness; endsFlow set above is kept.
    r.next.screen = chooseBusiness(g, view, territory, &r.notice).screen;
    return r;
}

}  // namespace vm

namespace vm {

Long advisedFirmCapacity(Long expected) {
    // Expected sales of 7,000 give 2,000 before the step rounding.
    Long advised = toLong(static_cast<double>(expected) * 2.0 / 7.0);
    return roundToStep(advised);
}

ChooserText chooserText(Game& g, Byte criteria, Long total, Byte territory) {
    const std::string band = shownText(g.buf.band.name);
    const std::string kind = g.buf.disc.discType == 0 ? "album" : "single";
    switch (criteria) {
    case 0: return {"Choose Studio", "Please choose a studio for " + band + " to record the " + kind + " in from the list below."};
    case 1:
        return {"Choose Plant", "Please choose a manufacturing plant to press the " +
                                    formatNumber(static_cast<double>(total)) + " discs from the list below."};
    case 2: {
        // The territory is clamped to 4 before estimating its sales.
        const Long expected = estimateTerritorySales(g, std::min<Byte>(territory, 4));
        const Long advised = advisedFirmCapacity(expected);
        return {"Choose Firm", "Please choose a distribution firm to distribute " + possessive(band) + " " + kind +
                                   ". Your assistants believe any firm which can distribute over " +
                                   formatNumber(static_cast<double>(advised)) +
                                   " units per day should be sufficient."};
    }
    default: return {};
    }
}

}  // namespace vm
