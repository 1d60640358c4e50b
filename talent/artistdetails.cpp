/*
 * Turns the artist in the artist buffer into the texts of the details screen. artistDetailsView
 * copies the artist and reads its country, city, style, look, job and band through the shared
 * buffers. It formats each figure and writes the copy back to the artist buffer at the end.
 * energyText and royaltyShareText format the two figures that are not plain percentages.
 */
#include "talent/artistdetails.h"

#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"
#include "talent/artistbrowse.h"
#include "talent/requests.h"

namespace vm {

namespace {

// A whole number with a percent sign: 45 gives "45%".
std::string pc(int v) { return std::to_string(v) + "%"; }

}  // namespace

std::string energyText(Integer energy) {
    if (energy >= 0) return pc(energy);
    // Negative energy counts days out of action, and integer division truncates. -10 gives 1
    // week(s), -41 gives 5 week(s) and -45 gives 1 month(s).
    const int days = -energy;
    if (days <= 6) return "Out of action for " + std::to_string(days) + " day(s)";
    if (days <= 41) return "Out of action for " + std::to_string(days / 7) + " week(s)";
    return "Out of action for " + std::to_string(days / 30) + " month(s)";
}

std::string royaltyShareText(Byte share, Byte royalty) {
    // share / 100 x royalty, exactly: at most two decimals.
    const int hundredths = share * royalty;
    // The product counts hundredths of a percent. A 25 share of a 13 royalty is 325, giving "3"
    // with a remainder of 25, so "3.25%".
    std::string text = std::to_string(hundredths / 100);
    const int rest = hundredths % 100;
    if (rest != 0) {
        // A remainder under 10 is padded, so 305 gives "3.05". A remainder that is a multiple of
        // 10 ends in a single zero, which is dropped: 650 gives "6.5%".
        text += "." + std::string(rest < 10 ? "0" : "") + std::to_string(rest);
        if (text.back() == '0') text.pop_back();
    }
    return text + "%";
}

ArtistDetailsView artistDetailsView(Game& g) {
    // The copy is written back before returning, so the artist buffer holds this artist afterwards
    // whatever the calls on the way read.
    const ArtistRecord a = g.buf.artist;
    ArtistDetailsView v;
    v.name = artistFullName(a);
    v.picture = g.folders.shownPicture("images/bandsnartists", a.picture.str());
    v.dob = isDateSet(a.birthDate) ? shortDate(a.birthDate) : "Unknown";
    v.age = std::to_string(a.age) + " years";
    v.gender = a.isMale ? "Male" : "Female";
    // The birthplace stays empty when the country record can't be read; the city is added only
    // when it is non-zero and readable.
    if (g.store.tryRead(kCountryFile, a.birthCountryId, g.buf.country)) {
        const std::string country = shownText(g.buf.country.name);
        v.birthplace = a.birthCityId != 0 && g.store.tryRead(kCityFile, a.birthCityId, g.buf.city)
                           ? shownText(g.buf.city.name) + ", " + country
                           : country;
    }
    // An unreadable style, look or job leaves that text empty.
    if (g.store.tryRead(kStyleFile, a.styleId, g.buf.style)) v.style = shownText(g.buf.style.name);
    if (g.store.tryRead(kLookFile, a.lookId, g.buf.look)) v.look = shownText(g.buf.look.name);
    if (g.store.tryRead(kJobFile, a.jobId, g.buf.job)) v.job = shownText(g.buf.job.title);
    v.ability = pc(a.ability);
    v.visual = pc(a.visual);
    v.charisma = pc(a.charisma);
    v.flair = pc(a.flair);
    v.controversy = pc(a.controversy);
    v.attitude = pc(a.attitude);
    v.angst = pc(a.angst);
    v.live = pc(a.live);
    v.dancing = pc(a.dancing);
    v.energy = energyText(a.energy);
    v.morale = pc(a.morale);
    v.songwriter = a.songwriter != 0 ? "Yes" : "No";
    for (std::size_t t = 0; t < 5; ++t) v.reputation[t] = pc(a.reputation[t]);
    v.earnings = formatMoney(g, static_cast<double>(a.earnings));
    v.royalty = pc(a.royaltyShare);
    v.songwriterRoyalty = a.songwriter != 0 ? "30%" : "N/A";
    // A band id that can't be read counts as no band, and the band shows as "None".
    const bool inBand = a.bandId != 0 && g.store.tryRead(kBandFile, a.bandId, g.buf.band);
    // Options require the player to have a label and the band to be on that label.
    v.options = inBand && g.player.labelId != 0 && g.buf.band.labelId == g.player.labelId;
    if (inBand) {
        v.band = shownText(g.buf.band.name);
        v.share = royaltyShareText(a.royaltyShare, g.buf.band.royalty);
        // The request codes are copied out of the band buffer before requestText, which takes the
        // whole game, runs for each non-zero code.
        const auto requests = g.buf.band.requests;
        for (Byte code : requests)
            if (code != 0) v.feelings.push_back(requestText(g, code));
    } else {
        v.band = "None";
        v.share = "N/A";
    }
    // Without a band, or when a band has no requests, this single line is shown.
    if (v.feelings.empty()) v.feelings.push_back("Happy with conditions.");
    g.buf.artist = a;
    return v;
}

}  // namespace vm
