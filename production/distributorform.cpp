/*
 * Builds the distributor form for the disc buffer's disc and a release day one week after the
 * schedule buffer's date. One row is made per territory released that day, offering the disc's own
 * firm or a newly chosen one. Confirm re-reads the disc, fills only the territories still without
 * a firm, writes the disc, and charges distribution when its band can be read.
 */
#include "production/distributorform.h"

#include "industry/distribution.h"
#include "production/pressing.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/text.h"

namespace vm {

const std::array<const char*, 5> kDistributorTerritoryCaptions = {"UK : ", "North America : ", "Europe : ",
                                                                  "Oceania : ", "Rest Of The World : "};

DistributorForm loadDistributorForm(Game& g) {
    DistributorForm f;
    // The release day is the schedule date plus seven days, with the time of day dropped.
    const Date releaseDay = dateOnly(addDays(g.buf.schedule.date, 7));
    const Integer discId = g.buf.disc.id;
    for (std::size_t t = 0; t < 5; ++t) {
        // Territories released on any other day are skipped, and all are skipped when the release
        // day is not set.
        if (dateOnly(g.buf.disc.releaseDates[t]) != releaseDay || !isDateSet(releaseDay)) continue;
        DistributorRow r;
        r.territory = static_cast<Byte>(t);
        r.caption = kDistributorTerritoryCaptions[t];
        r.firm = g.buf.disc.distributorIds[t] != 0 ? g.buf.disc.distributorIds[t]
                                                   : chooseDistributor(g, static_cast<Byte>(t));
        // The disc is read again from its record, so the next territory's checks use the stored
        // disc.
        g.store.tryRead(kDiscFile, discId, g.buf.disc);
        // The firm name stays blank when its business record cannot be read.
        if (g.store.tryRead(kBusinessFile, r.firm, g.buf.business)) r.firmName = shownText(g.buf.business.name);
        f.proposals[t] = r.firm;
        f.rows.push_back(r);
    }
    return f;
}

void confirmDistributors(Game& g, const DistributorForm& f) {
    // Firms chosen through Change were written to the disc meanwhile.
    if (!g.store.tryRead(kDiscFile, g.buf.disc.id, g.buf.disc)) return;
    // Firms already set are kept; unlisted territories have proposal 0 and so stay without one.
    for (std::size_t t = 0; t < 5; ++t)
        if (g.buf.disc.distributorIds[t] == 0) g.buf.disc.distributorIds[t] = f.proposals[t];
    // The disc is written before the band check, so the firms are stored even when nothing is
    // charged.
    g.store.write(kDiscFile, g.buf.disc.id, g.buf.disc);
    if (!readDiscBand(g)) return;  // a band that left the label pays nothing
    chargeDistribution(g);
}

}  // namespace vm
