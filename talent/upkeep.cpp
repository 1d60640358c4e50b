#include "talent/upkeep.h"

#include <algorithm>
#include <cmath>

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"

namespace vm {

namespace {

// A style's career length as a divisor: 0 counts as 1.
int careerLengthOf(Game& g, Byte styleId) {
    int career = 0;
    if (g.store.tryRead(kStyleFile, styleId, g.buf.style)) career = g.buf.style.careerLength;
    return std::max(career, 1);
}

}  // namespace

void increaseArtistEnergy(Game& g) {
    // Most of the world is rested: an artist at full energy who writes no
    // songs, or is as creative as can be, is told from three fields alone.
    static const long kEnergyAt = fieldOffset<ArtistRecord>("energy");
    static const long kCreativityAt = fieldOffset<ArtistRecord>("creativity");
    static const long kSongwriterAt = fieldOffset<ArtistRecord>("songwriter");
    const RecordFile& file = g.store.file(kArtistFile);
    const std::int32_t last = nextRecord(g, kArtistFile);
    ArtistRecord& a = g.buf.artist;
    for (std::int32_t n = 1; n < last; ++n) {
        if (file.readField<decltype(a.energy)>(n, kEnergyAt) == 100 &&
            (file.readField<decltype(a.songwriter)>(n, kSongwriterAt) == 0 ||
             file.readField<decltype(a.creativity)>(n, kCreativityAt) == 100))
            continue;
        g.store.read(kArtistFile, n, a);
        const Integer energy = a.energy;
        const Byte creativity = a.creativity;
        if (a.energy >= 0) {
            a.energy = static_cast<Integer>(std::clamp(roundHalfEven(a.energy + 1 + a.professionalism / 32.0), 0.0, 100.0));
            if (a.songwriter != 0) a.creativity = static_cast<Byte>(std::min(a.creativity + 3, 100));
        } else {
            a.energy = static_cast<Integer>(a.energy + 1);
            if (a.energy == 0) a.energy = 100;
        }
        // Most of the world is rested already: only a change is written.
        if (a.energy != energy || a.creativity != creativity) g.store.write(kArtistFile, n, a);
    }
}

void monthlyArtistDevelopment(Game& g) {
    ArtistRecord& a = g.buf.artist;
    const int career = careerLengthOf(g, a.styleId);
    const double ratio = roundHalfEven(g.buf.band.age * 100.0 / career);
    if (ratio > 50) {
        const double decline = roundHalfEven(roundHalfEven((50 - career) / 2.0) / 12.0);
        // A career longer than 50 years would turn the decline into a rise.
        if (decline > 0) a.hiddenStat2 = static_cast<Byte>(std::clamp(a.hiddenStat2 - static_cast<int>(decline), 20, 100));
    }
    // Hundredths of a point a month, in single precision.
    const float e = static_cast<float>(a.hiddenStat2 - a.ability) / 2.0f * 10.0f / static_cast<float>(career) / 12.0f * 100.0f;
    float f = static_cast<float>(a.developmentPoints) + e;
    const float whole = std::trunc(f / 100.0f);
    if (whole != 0.0f) {
        f -= 100.0f * whole;
        a.ability = static_cast<Byte>(std::clamp(a.ability + static_cast<int>(whole), 0, 100));
    }
    a.developmentPoints = toInteger(f);
    g.store.write(kArtistFile, a.id, a);
}

void bandPotentialCalculations(Game& g) {
    // Bands appended on the way (none today) would wait for next month.
    const std::int32_t last = nextRecord(g, kBandFile);
    for (std::int32_t n = 1; n < last; ++n) {
        g.store.read(kBandFile, n, g.buf.band);
        BandRecord& b = g.buf.band;
        if (b.retired) continue;
        int sum = 0, members = 0;
        const int slots = std::min<int>(b.memberCount, BandRecord::kMaxMembers);
        for (int k = 0; k < slots; ++k) {
            const Integer id = b.memberIds[static_cast<std::size_t>(k)];
            if (!g.store.tryRead(kArtistFile, id, g.buf.artist)) continue;
            // A member who has since moved on develops with the band it is in now.
            if (g.buf.artist.bandId != b.id) continue;
            monthlyArtistDevelopment(g);
            sum += g.buf.artist.ability;
            ++members;
        }
        if (members == 0) continue;  // nothing to average: the ability stays
        b.ability = toByte(static_cast<double>(sum) / members);
        g.store.write(kBandFile, n, b);
    }
}

}  // namespace vm
