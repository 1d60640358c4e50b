// What the business details screen shows of the business in the business
// buffer, and what its Choose button books. Opened from a search or a
// label's facility list it is a plain view with the monthly running cost;
// opened from the chooser it shows what the disc in hand (the disc buffer's,
// its band in the band buffer) would cost there, and Choose books the studio,
// the pressing run or the distribution of one territory.
#pragma once

#include <cstdint>
#include <string>

#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

struct BusinessDetailsView {
    bool chooser = false;     // Choose and Back shown; otherwise only OK
    std::string name, type, city, country, continent, quality, independence;
    bool showCapacity = false;
    std::string capacity;     // "240,000 units per day (Approximately 4 day(s))"
    std::string costCaption;  // "Estimated Cost : ", "Cost : " or "Running Costs : "
    std::string cost;
    // What Choose books: the estimated cost (0 at the label's own studio or
    // plant) and, for a plant, the days of the pressing run. The days are
    // counted wide: a large order at a small plant runs to hundreds of days.
    Currency estimatedCost;
    std::int64_t pressingDays = 0;
};

// The business buffer's business; in chooser mode with the figures of the
// disc buffer's disc (`territory` 0-4 is the territory a firm would
// distribute). A plant of capacity 0 gives 0 days; an order of no copies
// costs nothing. Reads the business's city, country and owner into their
// buffers; the business buffer is left as it was.
BusinessDetailsView businessDetailsView(Game& g, bool chooserMode, Byte territory);

// The chooser's title and advice by its criteria (0 studio, 1 plant, 2 firm),
// for the disc buffer's disc and the band buffer's band: the copies to press
// (`total`) or the territory to distribute (`territory`, whose expected
// first-week sales size the advised daily capacity: two sevenths of them,
// rounded to their money step).
struct ChooserText {
    std::string title, text;
};
ChooserText chooserText(Game& g, Byte criteria, Long total, Byte territory);
// The daily capacity advised for `expected` first-week copies: two sevenths
// of them to the nearest whole number, then to its money step.
Long advisedFirmCapacity(Long expected);

// Choose: books the business buffer's business for the disc buffer's disc.
// A studio becomes the disc's studio (a single takes the band buffer's band,
// the cover "none.jpg" and its quality from its first track) and the
// recording is booked and paid; a plant gets the pressing run's weekly
// entries, its estimated cost is charged through the disc's band (ledger
// 103), the player hears that pressing begins and the plant's owner is paid
// the cost (111); a firm becomes the disc's distributor in `territory`. The
// way on: the band details after a studio or plant, the distributor chooser
// after a firm.
// A pressing run that finds no day with room is not booked or paid: the way
// on is then the band details and `refusal`, when given, says why.
NextScreen chooseBusiness(Game& g, const BusinessDetailsView& view, Byte territory, std::string* refusal = nullptr);

// Loads what a chooser was opened for into the buffers: the disc into the
// disc buffer and the band (the subject's, else the disc's) into the band
// buffer. False when the disc is gone.
bool loadChooserSubject(Game& g, const FlowSubject& subject);

// Why Choose at `businessType` cannot book the subject's disc; empty when it
// can. Only a disc of the player's label is booked, a studio only for a disc
// without one, a plant only for a disc with copies ordered and no pressing
// run under way, a firm only for a territory of the disc still to be released.
std::string bookingRefusal(Game& g, const FlowSubject& subject, Byte businessType, Byte territory);

// Choose on the business details screen, acting only on the records the
// chooser was opened for: the business `businessId` books the subject's disc
// (see chooseBusiness) unless bookingRefusal refuses, in which case nothing is
// written or paid and the player is told why. Either way the flow is over:
// the screen shown next becomes the remembered one.
struct BookingResult {
    NextScreen next;
    std::string notice;
};
BookingResult bookBusiness(Game& g, const FlowSubject& subject, Integer businessId, Byte territory);

}  // namespace vm
