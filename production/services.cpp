#include "production/services.h"

#include "game/dispatch.h"
#include "recordstore/game.h"

namespace vm {

void registerProductionHandlers(Dispatcher& d) {
    d.on(7, progressRecording);
    d.on(15, processReleaseDay);
    d.on(24, completeFacility);
    d.on(25, reportPressingProgress);
    d.on(26, warnDistributorRequired);
}

void bookStudio(Game&) {}
void scheduleNextSession(Game&) {}
void scheduleRelease(Game&) {}
void schedulePressing(Game&) {}

void calculateWeeklySales(Game&) {}

void progressRecording(Game&) {}
void processReleaseDay(Game&) {}
void reportPressingProgress(Game&) {}
void warnDistributorRequired(Game&) {}

void createSingleFromSong(Game&) {}
std::string getReleaseDescription(Game&) { return {}; }
void initialiseCharts(Game&) {}
void initialiseWorldDiscs(Game&) {}
void linkSongsToDisc(Game&) {}
void markSongReleases(Game&) {}
void sendAlbumProgressBriefing(Game&) {}
void simulatePastSongwriting(Game&) {}

}  // namespace vm
