#include "talent/services.h"

#include <cmath>

#include "game/dispatch.h"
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
    d.on(27, [](Game& g) { bandPlansRetirement(g, 0); });
    d.on(28, [](Game& g) { bandRetires(g, 0); });
    d.on(29, memberPlansRetirement);
    d.on(30, [](Game& g) { memberRetires(g, 1, g.buf.schedule.artistId); });
    d.on(31, memberLeaves);
    d.afterEntry(energyCostOfEntry);
}

void addBandMoney(Game&, Currency, Byte) {}
void addBandPoints(Game&, Byte, Integer) {}
void applyActivityResult(Game&, Integer, Integer, Integer, Integer, Integer) {}
void mainMarket(Game&, Byte& popularity, Byte& market) {
    popularity = 0;
    market = 1;
}
Byte labelMarketStrength(Game&, Byte) { return 0; }
Integer marketPopularitySum(Game&) { return 0; }
void negateMarketChanges(Game&) {}

void addToShortlist(Game&) {}
void removeFromShortlist(Game&) {}
bool isOnShortlist(Game&) { return false; }
std::vector<std::string> fillShortlistBox(Game&) { return {"None"}; }
void tidyShortlist(Game&) {}

std::vector<std::string> listOfferingLabels(Game&) { return {}; }
void cancelBandOffers(Game&, Integer) {}
Integer scoreOffer(Game&) { return 0; }

Integer scoreOfferTerm(Integer& asked, Byte& offered, Integer& divisor, Long& value) {
    const int d = asked - offered;
    asked = static_cast<Integer>(d >= 0 ? 2 * d : 0);
    if (divisor == 0) divisor = 1;
    const double scaled = std::nearbyint(static_cast<double>(value) * 100.0 / divisor);  // halves to even
    value = static_cast<Long>(scaled) - asked;
    return static_cast<Integer>(value);
}

void scheduleSigning(Game&) {}
void roundAskedTerms(Game&) {}
void payAdvanceInstallment(Game&) {}
void extendAndSchedule(Game&) {}
void retirementChance(Game&) {}

bool allMembersAvailable(Game&) { return true; }
Byte bestLookForArtist(Game&) { return 0; }
Byte lookMatchScore(Game&) { return 0; }
void createBand(Game&) {}
void defaultBandPicture(Game&) {}
Integer findReplacementArtist(Game&) { return 0; }
Integer latestDisc(Game&, Byte) { return 0; }
Byte pickBandStyle(Game&) { return 0; }
Integer pickHome(Game&, bool) { return 0; }
std::string requestText(Game&, Byte) { return {}; }
void setMemberShares(Game&) {}
bool styleWithin(Game&, Byte, Byte) { return false; }

void dropBandHype(Game&) {}
void checkBandEnergy(Game&) {}
void deliverMarketingReports(Game&) {}
void deliverScoutingReports(Game&) {}
void checkPlayerControlledBands(Game&) {}
void bandPotentialCalculations(Game&) {}
void updateBandTimeWithoutADeal(Game&) {}
void updateMonthsRemainingOnOption(Game&) {}
void increaseBandAges(Game&) {}
void updateSongs(Game&) {}
void addThisYearsBirthdays(Game&) {}
void increaseArtistEnergy(Game&) {}

void staffAnswersOffer(Game&) {}
void staffStartsRole(Game&) {}
void staffContractTerminated(Game&) {}
void answerOffers(Game&) {}
void signingCompletes(Game&) {}
void anrBandReport(Game&) {}
void imageReport(Game&) {}
void artistBirthday(Game&) {}
void optionFinished(Game&) {}
void bandPlansRetirement(Game&, Integer) {}
void bandRetires(Game&, Integer) {}
void memberPlansRetirement(Game&) {}
void memberRetires(Game&, Byte, Integer) {}
void memberLeaves(Game&) {}
void energyCostOfEntry(Game&) {}

}  // namespace vm
