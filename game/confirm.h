// The generic confirmation dialog: by its criteria code, the title and the
// question it asks from the records the opener loaded, and what Confirm and
// Cancel do and where they lead.
#pragma once

#include <string>

#include "engine/confirmcodes.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// The dialog's public fields.
struct ConfirmParams {
    Byte criteria = 0;
    Date datDate;     // the chosen day (1 and 6)
    Byte gap = 0;     // travel days to the chosen venue (1)
    Byte slot = 0;    // the save slot to delete (11)
};

std::string confirmTitle(Byte criteria);

struct ConfirmView {
    std::string title;
    std::string text;
    bool okPicture = false;  // the Confirm button reads OK (code 10)
    bool cancelVisible = true;
};
// Builds the title and text from the shared records (the load step).
ConfirmView confirmView(Game& g, ConfirmParams& p);

// "You have booked <band> to play N gig(s) between <first> and <last>".
std::string bookingSummary(Game& g);
// The sponsor question for a payment of `pricePerGig` (base currency) on every
// gig of the tour buffer's tour: the total is the amount per gig, as shown,
// times the tour's gigs (sponsorOffer).
std::string sponsorText(Game& g, Long pricePerGig);

struct ConfirmResult {
    NextScreen next;
    bool showSaveGame = false;     // back to the save/load screen in the mode it had
    bool enableSidebar = false;
    std::string notice;            // told to the player: the step could not be done
};

ConfirmResult confirmAccept(Game& g, ConfirmParams& p);
ConfirmResult confirmCancel(Game& g, ConfirmParams& p);

}  // namespace vm
