/*
 * Ties the talent routines to the dispatcher by schedule entry type and gives a band without a
 * picture the default one.
 */
#include "talent/services.h"

#include <algorithm>
#include <cmath>

#include "game/dispatch.h"
#include "game/labelmodel.h"
#include "game/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"

namespace vm {

void registerTalentHandlers(Dispatcher& d) {
    d.on(1, staffAnswersOffer);
    d.on(2, staffStartsRole);
    d.on(3, staffContractTerminated);
    d.on(4, answerOffers);
    d.on(5, signingCompletes);
    d.on(6, anrBandReport);
    d.on(9, imageReport);
    d.on(16, artistBirthday);
    d.on(18, optionFinished);
    // These lambdas fix the routines' second argument. Type 30 also passes the artist id from the
    // schedule buffer.
    d.on(27, [](Game& g) { bandPlansRetirement(g, 0); });
    d.on(28, [](Game& g) { bandRetires(g, 0); });
    d.on(29, memberPlansRetirement);
    d.on(30, [](Game& g) { memberRetires(g, 1, g.buf.schedule.artistId); });
    d.on(31, memberLeaves);
    d.afterEntry(energyCostOfEntry);
}

void defaultBandPicture(Game& g) {
    // Only a blank picture name is replaced, so the band record is written just when it changes.
    if (!g.buf.band.picture.blank()) return;
    g.buf.band.picture = "none.jpg";
    g.store.write(kBandFile, g.buf.band.id, g.buf.band);
}

}  // namespace vm
