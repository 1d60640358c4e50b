/*
 * Hooks the production routines to the dispatcher by schedule type, with a separate handler for a
 * skipped recording session.
 */
#include "production/services.h"

#include "game/dispatch.h"
#include "recordstore/game.h"

namespace vm {

void registerProductionHandlers(Dispatcher& d) {
    d.on(7, progressRecording);
    d.onSkipped(7, recordingSessionSkipped);
    d.on(15, processReleaseDay);
    d.on(24, completeFacility);
    d.on(25, reportPressingProgress);
    d.on(26, warnDistributorRequired);
}

}  // namespace vm
