/*
 * Builds one dispatcher by letting each subsystem register its handlers in turn, then puts the two
 * schedule checks on top of it as one-argument wrappers. The members test is set directly on the
 * dispatcher between the energy rule and the recording handlers. No dispatcher is kept between
 * calls: each wrapper call builds a fresh one and passes it to the two-argument overload.
 */
#include "game/handlers.h"

#include "industry/ceremonies.h"
#include "industry/eventactions.h"
#include "industry/rivalrecording.h"
#include "live/festivals.h"
#include "live/media.h"
#include "live/gigday.h"
#include "live/tours.h"
#include "production/buildfacility.h"
#include "production/pressing.h"
#include "production/recording.h"
#include "production/releaseday.h"
#include "talent/birthdays.h"
#include "talent/contracts.h"
#include "talent/energy.h"
#include "talent/lookreports.h"
#include "talent/retirement.h"
#include "talent/scouting.h"
#include "talent/staff.h"

namespace vm {

// Starts from an empty Dispatcher on every call and returns it by value, so nothing registered
// here outlives the caller's copy.
Dispatcher standardDispatcher() {
    Dispatcher d;
    registerStaffHandlers(d);
    registerContractHandlers(d);
    registerScoutingHandlers(d);
    registerLookReportHandlers(d);
    registerBirthdayHandlers(d);
    registerRetirementHandlers(d);
    registerEnergyRule(d);
    // The members test forwards to allMembersAvailable, so gigDayCheck's answer is exactly that
    // routine's answer for the game.
    d.membersAvailable = [](Game& g) { return allMembersAvailable(g); };
    registerRecordingHandlers(d);
    registerReleaseDayHandlers(d);
    registerFacilityHandlers(d);
    registerPressingHandlers(d);
    registerGigDayHandlers(d);
    registerTourHandlers(d);
    registerFestivalHandlers(d);
    registerMediaHandlers(d);
    registerEventHandlers(d);
    registerRivalRecordingHandlers(d);
    registerCeremonyHandlers(d);
    return d;
}

// Builds a whole new standard dispatcher for this one run of the day's entries.
void checkDaysSchedule(Game& g) { checkDaysSchedule(g, standardDispatcher()); }

bool gigDayCheck(Game& g) { return gigDayCheck(g, standardDispatcher()); }

}  // namespace vm
