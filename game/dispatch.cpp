/*
 * Maps each event type byte to a handler. standardDispatcher has each game area register its
 * handlers in turn, so a later registration for a type replaces an earlier one.
 */
#include "game/dispatch.h"

#include "industry/services.h"
#include "live/services.h"
#include "production/services.h"
#include "recordstore/game.h"
#include "talent/services.h"

namespace vm {

Dispatcher::Dispatcher() : membersAvailable([](Game& g) { return allMembersAvailable(g); }) {}

void Dispatcher::on(Byte type, Handler h) { handlers_[type] = std::move(h); }

void Dispatcher::run(Game& g, Byte type) const {
    // A type with no registered handler does nothing.
    if (handlers_[type]) handlers_[type](g);
}

Dispatcher standardDispatcher() {
    Dispatcher d;
    registerTalentHandlers(d);
    registerProductionHandlers(d);
    registerLiveHandlers(d);
    registerIndustryHandlers(d);
    return d;
}

}  // namespace vm
