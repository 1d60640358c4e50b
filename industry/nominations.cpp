// Award nominations: candidates of each kind, their filters and scores, and
// the best-first nominee list.
#include "industry/nominations.h"

#include <map>

#include "production/newgamediscs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "recordstore/territories.h"
#include "talent/styles.h"

namespace vm {

namespace {

// Ids are 1-based positions in the vector, so id 3 gives all[2]. An id of 0, a negative id or one
// past the end gives nullptr.
template <class R>
const R* byId(const std::vector<R>& all, Long id) {
    if (id < 1 || id > static_cast<Long>(all.size())) return nullptr;
    return &all[static_cast<std::size_t>(id - 1)];
}

// The filters and scores shared by the three kinds, for the award in the
// award buffer.
struct AwardTest {
    Game& g;
    NominationPool& pool;
    const AwardRecord& award;
    // The result of styleWithin is cached per candidate style, because many candidates of one
    // award share a style.
    std::map<Byte, bool> styleOk{};

    bool style(Byte s) {
        // An award style of 0 lets every style pass.
        if (award.styleId == 0) return true;
        auto it = styleOk.find(s);
        if (it == styleOk.end()) it = styleOk.emplace(s, styleWithin(g, award.styleId, s)).first;
        return it->second;
    }
    // Both controversy bounds are inclusive.
    bool controversy(Byte c) const { return c >= award.controversyMin && c <= award.controversyMax; }
    // The gender and job filters.
    bool artistPasses(const ArtistRecord& a) const {
        // awardValue1 of 1 admits only males and 2 only females. A non-zero awardValue2 must equal
        // the artist's job id.
        if (award.awardValue1 == 1 && !a.isMale) return false;
        if (award.awardValue1 == 2 && a.isMale) return false;
        if (award.awardValue2 != 0 && award.awardValue2 != a.jobId) return false;
        return true;
    }
    // The act-size filter: 1 solo acts, 2 any act but a solo one, 3 duos.
    bool memberKind(const BandRecord& b) const {
        switch (award.memberKind) {
            case 1: return b.memberCount == 1;
            case 2: return b.memberCount != 1;
            case 3: return b.memberCount == 2;
            default: return true;
        }
    }
    // The nation filter. A band without a home place has no home country and
    // passes only a code that sets no nation test.
    bool nation(const BandRecord& b) {
        const Integer c = award.nationCode;
        // Negative codes other than -2, -3 and -4 set no nation test, so -1 passes every band. A
        // code of 0 or more is a country id.
        if (c < 0 && c != -2 && c != -3 && c != -4) return true;
        long home = 0;
        // The home country is the home id itself, or the country of the home city; the city is
        // read into the city buffer.
        if (b.homeId > 0) {
            if (b.homeIsCountry) {
                home = b.homeId;
            } else if (g.store.tryRead(kCityFile, b.homeId, g.buf.city)) {
                home = g.buf.city.countryId;
            }
        }
        if (home <= 0) return false;
        if (c >= 0) return home == c;
        // -2 admits only the host country and -3 every country but the host.
        if (c == -2) return home == pool.host.id;
        if (c == -3) return home != pool.host.id;
        // -4: the host's continent.
        CountryRecord country;
        if (!g.store.tryRead(kCountryFile, home, country)) return false;
        // Continents are compared by their text.
        return country.continent.str() == pool.host.continent.str();
    }
    Byte bandPopularity(const BandRecord& b) const {
        // Popularity is the band's reputation in the host's territory, and 0 when the host maps to
        // no territory.
        return pool.territory < 0 ? Byte{0} : b.reputation[static_cast<std::size_t>(pool.territory)];
    }
    Byte blend(Byte a, Byte b) const { return blendNomineeScore(award.weight, a, b); }
};

// The list into the award's first nomineeCount places.
void copyNominees(const NomineeList& list, AwardRecord& a) {
    // The count is capped at the list size; award places beyond nomineeCount are left as they are.
    const int count = std::min<int>(a.nomineeCount, AwardRecord::kMaxNominees);
    for (int p = 0; p < count; ++p) {
        const auto& place = list.places[static_cast<std::size_t>(p)];
        a.nomineeIds[static_cast<std::size_t>(p)] = static_cast<Integer>(place.id);
        a.nomineeScores[static_cast<std::size_t>(p)] = static_cast<Byte>(place.score);
        a.nomineeTexts[static_cast<std::size_t>(p)].set(place.caption);
    }
}

Byte placesOf(const AwardRecord& a) { return static_cast<Byte>(std::min<int>(a.nomineeCount, AwardRecord::kMaxNominees)); }

}  // namespace

const std::vector<BandRecord>& NominationPool::allBands(Game& g) {
    // The band file is read once per pool; later calls reuse the vector.
    if (!bands) bands = g.store.readAll<BandRecord>(kBandFile);
    return *bands;
}
const ArtistRecord* NominationPool::artist(Game& g, Long id) {
    // The number must lie below the file's next record. Each artist is read once into the map,
    // whose element addresses stay valid as more artists are added.
    if (id < 1 || id >= nextRecord(g, kArtistFile)) return nullptr;
    auto [it, added] = artists.try_emplace(id);
    if (added) g.store.read(kArtistFile, id, it->second);
    return &it->second;
}
// Looks a band up by its position in the list read, so a band's id must equal its record number.
const BandRecord* NominationPool::band(Game& g, Long id) { return byId(allBands(g), id); }

void resetNominees(NomineeList& list) {
    for (auto& p : list.places) p = NomineeList::Place{};
}

Byte blendNomineeScore(Byte weight, Byte a, Byte b) {
    const long w = weight;
    // For weight 70, a 80 and b 50: 70*80 + 30*50 = 7100, and 7100 / 100 = 71.
    const long numerator = w * a + (100 - w) * b;
    return toByte(static_cast<double>(numerator) / 100.0);
}

void shiftNominees(NomineeList& list, Byte place, Byte count) {
    // Walks upward from the last place to place + 1, each taking the entry above it. With count 5
    // and place 1, places 4, 3 and 2 take 3, 2 and 1; the old last entry is lost, and place 1 is
    // then free.
    for (int p = std::min<int>(count, AwardRecord::kMaxNominees) - 1; p > place; --p)
        list.places[static_cast<std::size_t>(p)] = list.places[static_cast<std::size_t>(p - 1)];
}

bool nomineeEnters(const NomineeList& list, Byte count, Byte score) {
    const int places = std::min<int>(count, AwardRecord::kMaxNominees);
    for (int p = 0; p < places; ++p)
        if (list.places[static_cast<std::size_t>(p)].score < score) return true;
    return false;
}

void insertNominee(NomineeList& list, Byte count, Byte score, Long id, const std::string& caption) {
    const int places = std::min<int>(count, AwardRecord::kMaxNominees);
    // With places 3 and scores 90, 70, 50, a new 70 lands at index 2, after the earlier 70, and
    // the 50 drops out.
    for (int p = 0; p < places; ++p) {
        auto& at = list.places[static_cast<std::size_t>(p)];
        if (at.score < score) {
            shiftNominees(list, static_cast<Byte>(p), static_cast<Byte>(places));
            at = NomineeList::Place{score, id, caption};
            return;
        }
    }
}

void nominateArtists(Game& g, NominationPool& pool, NomineeList& list) {
    AwardRecord& award = g.buf.award;
    AwardTest t{g, pool, award};
    const Byte places = placesOf(award);
    // A retired artist, or one of a retired band, is told by two fields, and
    // one of another style or controversy by two more.
    static const long kRetiredAt = fieldOffset<ArtistRecord>("retired");
    // The offsets are worked out once and reused by every later call.
    static const long kBandAt = fieldOffset<ArtistRecord>("bandId");
    static const long kStyleAt = fieldOffset<ArtistRecord>("styleId");
    static const long kControversyAt = fieldOffset<ArtistRecord>("controversy");
    const RecordFile& artists = g.store.file(kArtistFile);
    const std::int32_t next = artists.nextRecord();
    ArtistRecord a;
    for (std::int32_t n = 1; n < next; ++n) {
        // Retired artists are skipped after reading that one field alone.
        if (artists.readField<Boolean16>(n, kRetiredAt)) continue;
        const Integer bandId = artists.readField<Integer>(n, kBandAt);
        const BandRecord* band = nullptr;
        if (bandId > 0) {
            band = pool.band(g, bandId);
            // An artist of a retired band is skipped. A band id with no band record leaves band
            // null, and the artist goes on.
            if (band && band->retired) continue;
        }
        if (!t.style(artists.readField<Byte>(n, kStyleAt)) || !t.controversy(artists.readField<Byte>(n, kControversyAt)))
            continue;
        artists.read(n, a);
        if (!t.artistPasses(a)) continue;
        Byte attribute = 0;
        // Criterion 0 scores ability, 2 charisma and 5 looks; any other criterion skips every
        // artist.
        switch (award.criterion) {
            case 0: attribute = a.ability; break;
            case 2: attribute = a.charisma; break;
            case 5: attribute = a.lookMatch; break;
            default: continue;  // no rule: scores 0, never enters
        }
        // An artist without a band has only the popularity of his own.
        Byte b = 0;
        // An artist with a readable band takes the band's popularity. One with no band takes his
        // own reputation. One whose band id finds no band scores 0 popularity.
        if (band) b = t.bandPopularity(*band);
        else if (a.bandId <= 0 && pool.territory >= 0) b = a.reputation[static_cast<std::size_t>(pool.territory)];
        const Byte score = t.blend(attribute, b);
        // The caption is made only for an artist who enters the list.
        if (nomineeEnters(list, places, score)) insertNominee(list, places, score, a.id, a.forename.str() + " " + a.surname.str());
    }
    copyNominees(list, award);
}

void nominateBands(Game& g, NominationPool& pool, NomineeList& list) {
    AwardRecord& award = g.buf.award;
    AwardTest t{g, pool, award};
    const Byte places = placesOf(award);
    for (const BandRecord& b : pool.allBands(g)) {
        if (b.retired) continue;
        // A solo act must pass the gender and job filters through its single member. A member who
        // cannot be read excludes the act.
        if (b.memberCount == 1) {
            const ArtistRecord* solo = pool.artist(g, b.memberIds[0]);
            if (!solo || !t.artistPasses(*solo)) continue;
        }
        if (!t.controversy(b.controversy) || !t.style(b.styleId)) continue;
        if (!t.nation(b) || !t.memberKind(b)) continue;
        // Criterion 4 admits only bands of age 0 or 1.
        if (award.criterion == 4 && b.age >= 2) continue;
        Byte attribute = 0;
        switch (award.criterion) {
            case 0:
            case 4: attribute = b.ability; break;
            case 6: attribute = b.live; break;
            default: continue;
        }
        // Unlike the artist walk, the caption is built for every band offered.
        insertNominee(list, places, t.blend(attribute, t.bandPopularity(b)), b.id, b.name.str());
    }
    copyNominees(list, award);
}

void nominateDiscs(Game& g, NominationPool& pool, NomineeList& list, Byte discType) {
    AwardRecord& award = g.buf.award;
    AwardTest t{g, pool, award};
    const Byte places = placesOf(award);
    // With no territory, the list stays as reset and is copied, so the award's places are cleared.
    if (pool.territory < 0) {  // no release dates in the host's territory
        copyNominees(list, award);
        return;
    }
    const Date today = g.gameDate;
    // The same calendar day one year earlier.
    const Date yearAgo = dateSerial(yearOf(today) - 1, monthOf(today), dayOf(today));
    // The tests up to the release date read their fields alone; a disc
    // released within the year is read whole.
    static const long kBandAt = fieldOffset<DiscRecord>("bandId");
    static const long kTypeAt = fieldOffset<DiscRecord>("discType");
    static const long kReleasedAt = fieldOffset<DiscRecord>("releaseDates");
    const RecordFile& discs = g.store.file(kDiscFile);
    const std::int32_t next = discs.nextRecord();
    DiscRecord d;
    for (std::int32_t n = 1; n < next; ++n) {
        const Integer bandId = discs.readField<Integer>(n, kBandAt);
        if (bandId <= 0 || discs.readField<Byte>(n, kTypeAt) != discType) continue;
        const BandRecord* b = pool.band(g, bandId);
        if (!b) continue;
        if (!t.style(b->styleId)) continue;
        // releaseDates holds one date per territory, so territory 2 reads the third date.
        const Date released = discs.readField<Date>(n, kReleasedAt + static_cast<long>(sizeof(Date)) * pool.territory);
        // A disc counts when its release date is set, strictly before today and no earlier than a
        // year ago.
        if (!isDateSet(released) || !(released < today) || released < yearAgo) continue;
        discs.read(n, d);
        if (!t.nation(*b) || !t.controversy(b->controversy)) continue;
        // Commerciality must lie within filterValue1 to filterValue2, both ends inclusive.
        if (d.commerciality < award.filterValue1 || d.commerciality > award.filterValue2) continue;
        if (award.criterion == 4 && b->age >= 2) continue;
        bool members = true;
        // Every member up to memberCount, bounded by the array size, must pass the artist filters;
        // a member who cannot be read fails the disc.
        for (int m = 0; m < b->memberCount && m < static_cast<int>(b->memberIds.size()) && members; ++m) {
            const ArtistRecord* a = pool.artist(g, b->memberIds[static_cast<std::size_t>(m)]);
            members = a && t.artistPasses(*a);
        }
        if (!members || !t.memberKind(*b)) continue;
        Byte score = 0;
        switch (award.criterion) {
            case 0:
            // The mean of quality and commerciality is blended with the band's popularity.
            case 4: score = t.blend(toByte((d.quality + d.commerciality) / 2.0), t.bandPopularity(*b)); break;
            case 1: {
                // The disc goes into the disc buffer for the award figure. The figure is divided
                // by 100000 and clamped to 0 to 100, so 3500000 gives 35.
                g.buf.disc = d;
                Integer s = toInteger(static_cast<double>(getDiscAwardFigure(g, 100)) / 100000.0);
                score = static_cast<Byte>(clampInteger(s, 0, 100));
                break;
            }
            case 6: score = t.blend(b->live, t.bandPopularity(*b)); break;
            default: continue;
        }
        insertNominee(list, places, score, d.id, d.title.str());
    }
    copyNominees(list, award);
}

void makeNominations(Game& g) {
    // Without a readable ceremony for the schedule entry, nothing is nominated.
    if (!g.store.tryRead(kCeremonyFile, g.buf.schedule.ceremonyId, g.buf.ceremony)) return;
    // The edition is copied so that the ceremony buffer can be put back at the end.
    const CeremonyRecord edition = g.buf.ceremony;
    NominationPool pool;
    // When the host country cannot be read, the host stays default and the territory -1: disc
    // awards then get no nominees, and every popularity counts 0.
    if (g.store.tryRead(kCountryFile, edition.countryId, pool.host))
        pool.territory = territoryOfCountry(pool.host.continent.str(), pool.host.name.str());
    g.buf.country = pool.host;
    NomineeList list;
    for (Integer slot : edition.awardIds) {
        // A slot of 0 is empty.
        if (slot == 0 || !g.store.tryRead(kAwardFile, slot, g.buf.award)) continue;
        // The list is cleared for each award, so no nominee carries over from one award to the
        // next.
        resetNominees(list);
        switch (g.buf.award.awardType) {
            case 0: nominateDiscs(g, pool, list, 0); break;
            case 1: nominateArtists(g, pool, list); break;
            case 2: nominateBands(g, pool, list); break;
            case 4: nominateDiscs(g, pool, list, 1); break;
            default: break;  // labels, songs and the second artist type have no nominations
        }
        // Every award that was read is written back; the types without nominations are written
        // unchanged.
        g.store.write(kAwardFile, slot, g.buf.award);
    }
    g.buf.ceremony = edition;
}

}  // namespace vm
