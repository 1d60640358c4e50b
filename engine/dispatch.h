// Runs the schedule entries of a day, each through the handler of its type.
#pragma once

#include <array>
#include <functional>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Schedule event types.
enum ScheduleEntryType : Byte {
    kStaffAnswersOffer = 1,
    kStaffStartsRole = 2,
    kStaffContractEnds = 3,
    kBandAnswersOffers = 4,
    kSigningCompletes = 5,
    kScoutingReport = 6,
    kRecordingSession = 7,
    kGigDay = 8,
    kImageReport = 9,
    kTravelDay = 10,
    kRestDay = 11,
    kWorldEventStage = 12,
    kAwardCeremony = 13,
    kAwardNominations = 14,
    kReleaseDay = 15,
    kArtistBirthday = 16,
    kMediaAppearance = 17,
    kOptionEnds = 18,
    kTourSupportInvitation = 19,
    kRivalReleasePlanning = 20,
    kCeremonyInvitation = 21,
    kFestivalBooking = 22,
    kFestivalLineupQuestion = 23,
    kFacilityOpens = 24,
    kPressingProgress = 25,
    kDistributorRequired = 26,
    kBandPlansRetirement = 27,
    kBandRetires = 28,
    kArtistPlansRetirement = 29,
    kArtistRetires = 30,
    kArtistLeavesBand = 31,
    kCancelledEntry = 255,
};

// The handler of each event type, registered by the subsystem that owns the
// type. A handler finds its entry in the schedule buffer; for types 4, 5, 7
// and 17 the entry's band is in the band buffer as well.
class Dispatcher {
public:
    using Handler = std::function<void(Game&)>;
    using Check = std::function<bool(Game&)>;

    Dispatcher();

    // Sets the handler of a type (replacing an earlier one).
    void on(Byte type, Handler h);
    bool has(Byte type) const { return static_cast<bool>(handlers_[type]); }
    // Runs the handler of a type; a type without one runs nothing.
    void run(Game& g, Byte type) const;

    // What a type does instead of its handler when its entry is skipped
    // because a member of its band is out of action (the band has not
    // retired); a type without one does nothing then.
    void onSkipped(Byte type, Handler h);
    void runSkipped(Game& g, Byte type) const;

    // The rule applied after every entry, whatever its type (the energy rule).
    void afterEntry(Handler h) { after_ = std::move(h); }
    void runAfterEntry(Game& g) const {
        if (after_) after_(g);
    }

    // Whether every member of the band in the band buffer can work: every
    // band can unless the owner of the members' rules sets the test.
    Check membersAvailable;

private:
    std::array<Handler, 256> handlers_{};
    std::array<Handler, 256> skipped_{};
    Handler after_;
};

// Runs every entry listed for the game date through `d`.
void checkDaysSchedule(Game& g, const Dispatcher& d);

// Whether the gig-day entry in the schedule buffer goes ahead.
bool gigDayCheck(Game& g, const Dispatcher& d);

}  // namespace vm
