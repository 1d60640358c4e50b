#include "talent/generation.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "talent/looks.h"
#include "talent/offerterms.h"
#include "talent/popularity.h"
#include "talent/birthdays.h"
#include "talent/members.h"
#include "talent/styles.h"

namespace vm {

namespace {

// Int(Rnd x n) for any n, negative or fractional ones included.
int intRnd(Game& g, double n) { return static_cast<int>(intPart(g.rng.rnd() * n)); }

Byte clampByte(int v, int lo, int hi) { return static_cast<Byte>(std::clamp(v, lo, hi)); }

// The weight of a job in royalty shares and member popularity, 1 (least
// prominent) to 5; a job missing from the file counts as the most prominent.
int jobWeight(Game& g, Byte jobId) { return 6 - jobProminence(g, jobId); }

int memberSlots(const BandRecord& b) { return std::min<int>(b.memberCount, BandRecord::kMaxMembers); }

// The line-up position (0-6) of a free artist: 41, 20, 15, 10, 7, 5 and 2 in 100.
int weightedPosition(Game& g) {
    const int r = g.rng.below(100);
    if (r <= 40) return 0;
    if (r <= 60) return 1;
    if (r <= 75) return 2;
    if (r <= 85) return 3;
    if (r <= 92) return 4;
    if (r <= 97) return 5;
    return 6;
}

// A free artist's job: the job of a weighted line-up position that has one.
Byte freeArtistJob(Game& g) {
    const StyleRecord& s = g.buf.style;
    const bool anyJob = std::any_of(s.jobChances.begin(), s.jobChances.end(), [](Byte j) { return j != 0; });
    if (anyJob) {
        for (int draw = 0; draw < kMaxGenerationDraws; ++draw) {
            const Byte job = s.jobChances[static_cast<std::size_t>(weightedPosition(g))];
            if (job != 0) return job;
        }
    }
    return s.genValue1;
}

// The country of a city, 0 when there is no such city.
Byte countryOfCity(Game& g, Integer cityId) {
    return g.store.tryRead(CityRecord::kFile, cityId, g.buf.city) ? g.buf.city.countryId : Byte{0};
}

// Draws an entry from a list by its chance: the position is Int(Rnd x
// (count - 1)), so the last entry of two or more is never drawn, and the
// entry is taken when a draw below 100 falls under its chance. Returns the
// index taken, or the first entry with a chance above 0 when nothing
// drawable ever could be (or the bound runs out), or -1 when none has one.
int drawByChance(Game& g, const std::vector<Byte>& chances) {
    const int c = static_cast<int>(chances.size());
    if (c == 0) return -1;
    const int reach = std::max(c - 1, 1);
    const bool drawable = std::any_of(chances.begin(), chances.begin() + reach, [](Byte ch) { return ch > 0; });
    if (drawable) {
        for (int draw = 0; draw < kMaxGenerationDraws; ++draw) {
            const int i = g.rng.below(c - 1);
            if (g.rng.below(100) < chances[static_cast<std::size_t>(i)]) return i;
        }
    }
    const auto first = std::find_if(chances.begin(), chances.end(), [](Byte ch) { return ch > 0; });
    return first == chances.end() ? -1 : static_cast<int>(first - chances.begin());
}

// Whether a name's nationalities list the nationality.
bool listsNationality(const std::array<Byte, 5>& nations, Integer nationality) {
    return std::find(nations.begin(), nations.end(), nationality) != nations.end();
}

// Whether a forename of that gender and those nationalities fits: the gender
// asked and, unless the nationality is 0 (any), one of its nationalities.
bool nameFits(bool male, const std::array<Byte, 5>& nations, Integer nationality, bool isMale) {
    return male == isMale && (nationality == 0 || listsNationality(nations, nationality));
}

// Record Int((count - 1) x Rnd + 1): 1 to count - 1, so the last record is
// never drawn (record 1 when it is the only one).
std::int32_t drawNameRecord(Game& g, std::int32_t count) { return 1 + g.rng.below(count - 1); }

void drawForename(Game& g, Integer nationality, bool isMale) {
    ForenameRecord& f = g.buf.forename;
    const std::int32_t count = nextRecord(g, ForenameRecord::kFile) - 1;
    if (count < 1) {
        f = ForenameRecord{};
        return;
    }
    // A draw is told by its gender and nationalities, read without the rest
    // of the record; the one taken is read whole.
    static const long kMaleAt = fieldOffset<ForenameRecord>("isMale");
    static const long kNationsAt = fieldOffset<ForenameRecord>("nationalityIds");
    const RecordFile& file = g.store.file(ForenameRecord::kFile);
    for (int draw = 1; draw <= kMaxGenerationDraws; ++draw) {
        const std::int32_t n = drawNameRecord(g, count);
        const bool male = static_cast<bool>(file.readField<Boolean16>(n, kMaleAt));
        const bool fits = nameFits(male, file.readField<std::array<Byte, 5>>(n, kNationsAt), nationality, isMale);
        if (fits || (draw >= 1000 && male == isMale)) {
            g.store.read(ForenameRecord::kFile, n, f);
            return;
        }
    }
    // No drawable forename of the gender: the first of the gender in the
    // file, else the first forename.
    for (std::int32_t n = 1; n <= count; ++n) {
        g.store.read(ForenameRecord::kFile, n, f);
        if (static_cast<bool>(f.isMale) == isMale) return;
    }
    g.store.read(ForenameRecord::kFile, 1, f);
}

void drawSurname(Game& g, Integer nationality) {
    SurnameRecord& s = g.buf.surname;
    const std::int32_t count = nextRecord(g, SurnameRecord::kFile) - 1;
    if (count < 1) {
        s = SurnameRecord{};
        return;
    }
    // As a forename is drawn: the record read whole is the one the draws end on.
    static const long kNationsAt = fieldOffset<SurnameRecord>("nationalityIds");
    const RecordFile& file = g.store.file(SurnameRecord::kFile);
    std::int32_t n = 0;
    for (int draw = 1; draw <= 1000; ++draw) {
        n = drawNameRecord(g, count);
        if (listsNationality(file.readField<std::array<Byte, 5>>(n, kNationsAt), nationality)) break;
    }
    g.store.read(SurnameRecord::kFile, n, s);
}

void writeArtist(Game& g) { g.store.write(ArtistRecord::kFile, g.buf.artist.id, g.buf.artist); }
void writeBand(Game& g) { g.store.write(BandRecord::kFile, g.buf.band.id, g.buf.band); }

// The job of line-up position `position` (from 0) of a band of the style in
// the style buffer: the solo job for a solo act or a position without one.
Byte lineUpJob(const StyleRecord& s, const BandRecord& b, std::size_t position) {
    if (b.memberCount != 1 && position < s.jobChances.size() && s.jobChances[position] != 0) return s.jobChances[position];
    return s.genValue1;
}

// The members of the band in the band buffer (its id, style and member count
// set; the style in the style buffer) taken from the free artists of its
// style, none of whom plans to retire: for each line-up position the first
// free artist of the position's job, else the first left. A style with fewer
// free artists gives a smaller band. False when it has none. The band is
// written; the last member taken stays in the artist buffer.
bool membersFromFreeArtists(Game& g) {
    BandRecord& b = g.buf.band;
    const StyleRecord style = g.buf.style;
    std::vector<std::int32_t> pool;
    const RecordFile& artists = g.store.file(ArtistRecord::kFile);
    ArtistRecord a;
    for (std::int32_t n = 1; n < artists.nextRecord(); ++n) {
        artists.read(n, a);
        if (a.id == n && !a.retired && a.bandId == 0 && a.styleId == b.styleId && !isDateSet(a.retirementDate))
            pool.push_back(n);
    }
    if (pool.empty()) return false;
    b.memberCount = static_cast<Byte>(std::min<std::size_t>(b.memberCount, pool.size()));
    b.memberIds = {};
    for (std::size_t position = 0; position < static_cast<std::size_t>(memberSlots(b)); ++position) {
        const Byte job = lineUpJob(style, b, position);
        auto it = std::find_if(pool.begin(), pool.end(), [&](std::int32_t n) {
            artists.read(n, a);
            return a.jobId == job;
        });
        if (it == pool.end()) it = pool.begin();
        g.store.read(ArtistRecord::kFile, *it, g.buf.artist);
        pool.erase(it);
        g.buf.artist.bandId = b.id;
        b.memberIds[position] = g.buf.artist.id;
        writeArtist(g);
    }
    writeBand(g);
    return true;
}

}  // namespace

// ---- artists ----

Byte spread(Game& g, int v) {
    const int up = intRnd(g, v / 10.0);
    const int down = intRnd(g, v / 10.0);
    return clampByte(v + up - down, 0, 100);
}

void createArtist(Game& g, Integer count, bool forBand, Byte homeStyleId, Byte styleId, bool fileBirthdays) {
    Byte style = 0;
    int potential = 0;
    Byte country = 0;
    Integer homeCity = 0;
    if (forBand) {
        const BandRecord& b = g.buf.band;
        style = b.styleId;
        potential = std::clamp(g.rng.below(120) - 20, 0, 100);
        country = b.homeIsCountry ? static_cast<Byte>(b.homeId) : countryOfCity(g, b.homeId);
    } else {
        style = styleId != 0 ? styleId : pickBandStyle(g);
        if (style == 0) return;
        homeCity = pickHome(g, false, homeStyleId != 0 ? homeStyleId : style);
        country = countryOfCity(g, homeCity);
    }

    int songwriters = 0;
    for (int i = 1; i <= count; ++i) {
        const std::int32_t id = nextRecord(g, ArtistRecord::kFile);
        if (id > kLastActId) break;
        ArtistRecord& a = g.buf.artist;
        a = ArtistRecord{};
        a.id = static_cast<Integer>(id);
        if (forBand) {
            a.birthCountryId = static_cast<Byte>(pickNationality(g, country, g.buf.band.memberCount == 1));
        } else {
            a.birthCountryId = country;
            a.birthCityId = homeCity;
        }
        a.styleId = style;
        if (!g.store.tryRead(StyleRecord::kFile, style, g.buf.style)) g.buf.style = StyleRecord{};
        const StyleRecord& s = g.buf.style;
        switch (s.genValue3) {
        case 0: a.isMale = g.rng.below(100) < 51; break;
        case 1: a.isMale = true; break;
        default: a.isMale = false; break;
        }
        generateName(g, 1);
        a.picture = "none.jpg";
        if (forBand) {
            BandRecord& b = g.buf.band;
            const std::size_t position = static_cast<std::size_t>(i - 1);
            // A line-up position without a job (or beyond the seven) takes the solo job.
            a.jobId = lineUpJob(s, b, position);
            a.bandId = b.id;
            a.hiddenStat1 = static_cast<Byte>(potential);
            if (position < b.memberIds.size()) b.memberIds[position] = a.id;
            writeBand(g);
        } else {
            a.jobId = freeArtistJob(g);
        }
        startingAge(g);
        if (forBand) {
            // Members get their date of birth at once, like free artists: a
            // birth date left unset would put every such birthday on 1 January.
            // A date later in the year than today is a year earlier, so this
            // year's birthday is still to come: it is filed now, unless the
            // world preparation files every artist's birthday itself.
            a.birthDate = randomBirthday(g, a.age);
            if (fileBirthdays) scheduleBirthday(g);
        } else {
            a.birthDate = notSetDate();
            setArtistAge(g);
        }
        randomArtistStats(g);
        if (g.rng.below(i * 100) < s.genValue2) {
            const double base = roundHalfEven(a.ability / 2.0 + 60.0);
            const int up = g.rng.below(10);
            const int down = g.rng.below(10);
            a.songwriter = clampByte(static_cast<int>(base) + up - down, 0, 100);
            a.songwritingSkill = a.professionalism;
            const int up2 = g.rng.below(10);
            const int down2 = g.rng.below(10);
            a.songValue = clampByte(up2 + s.worldBonus - down2, 0, 100);
            a.creativity = 100;
            ++songwriters;
        }
        a.lookId = bestLookForArtist(g);
        a.imageChangeAllowed = true;
        writeArtist(g);
    }

    if (forBand && songwriters > 0) {
        // The band's songwriters share the writing between them.
        const BandRecord& b = g.buf.band;
        for (int k = 0; k < memberSlots(b); ++k) {
            if (!g.store.tryRead(ArtistRecord::kFile, b.memberIds[static_cast<std::size_t>(k)], g.buf.artist)) continue;
            ArtistRecord& a = g.buf.artist;
            if (a.songwriter == 0) continue;
            a.songwritingSkill = toByte(static_cast<double>(a.songwritingSkill) / songwriters);
            writeArtist(g);
        }
    }
}

void startingAge(Game& g) {
    const int a = static_cast<int>(roundHalfEven(g.buf.style.careerLength / 10.0));
    g.buf.artist.age = clampByte((a + 1) * 3 + 10 + g.rng.below(7), 17, 25);
}

void randomArtistStats(Game& g) {
    ArtistRecord& a = g.buf.artist;
    const StyleRecord& st = g.buf.style;
    auto base = [&](std::size_t k) { return static_cast<int>(st.statBases[k]); };
    // Bases: 0 charisma, 1 controversy, 2 flair, 3 dancing, 4 live, 5 attitude, 6 angst, 7 visual.
    {
        const int up = intRnd(g, 100 - base(3));
        const int down = intRnd(g, 100 - base(3));
        a.dancing = clampByte(base(3) + up - down, 0, 100);
    }
    const int q = spread(g, a.hiddenStat1);
    // A career length is a divisor: kept to 1-50.
    const int career = std::clamp<int>(st.careerLength, 1, 50);
    const int k = std::clamp(static_cast<int>(roundHalfEven(career * 4.0 / 5.0)) - 4, 1, 6);
    const int ability = static_cast<int>(
        roundHalfEven(static_cast<double>(q) / career + 8 + a.age + roundHalfEven(static_cast<double>(q) / k)));
    a.ability = clampByte(ability, 0, 100);
    a.visual = static_cast<Byte>(base(7) + intRnd(g, 100 - base(7)));
    a.charisma = static_cast<Byte>(base(0) + intRnd(g, 100 - base(0)));
    a.controversy = spread(g, base(1));
    a.professionalism = static_cast<Byte>(70 + g.rng.below(30));
    a.hiddenStat3 = spread(g, a.professionalism);
    a.flair = static_cast<Byte>(base(2) + intRnd(g, 100 - base(2)));
    a.live = static_cast<Byte>(base(4) + intRnd(g, 100 - base(4)));
    a.angst = spread(g, base(6));
    a.attitude = spread(g, base(5));
    // The potential is never below the ability.
    a.hiddenStat1 = clampByte(std::max(q, ability), 0, 100);
    a.hiddenStat2 = a.hiddenStat1;
    a.energy = 100;
    a.morale = 100;
}

Integer pickNationality(Game& g, Byte countryId, bool soloAct) {
    const bool stays = g.rng.below(100) < 70;
    if (stays || soloAct) return countryId;
    // The country's links, read both ways (at most 100).
    // Each link is told by its two countries; the link buffer is left on the
    // last record the walk reached.
    static const long kCountryAt = fieldOffset<NationLinkRecord>("countryId");
    static const long kLinkedAt = fieldOffset<NationLinkRecord>("linkedCountryId");
    std::vector<NationLinkRecord> links;
    const RecordFile& file = g.store.file(NationLinkRecord::kFile);
    const std::int32_t next = file.nextRecord();
    std::int32_t reached = 0;
    for (std::int32_t n = 1; n < next && links.size() < 100; ++n) {
        reached = n;
        if (file.readField<Byte>(n, kCountryAt) != countryId && file.readField<Byte>(n, kLinkedAt) != countryId) continue;
        file.read(n, links.emplace_back());
    }
    if (reached > 0) file.read(reached, g.buf.nationLink);
    const bool any = std::any_of(links.begin(), links.end(), [](const NationLinkRecord& l) { return l.chance > 0; });
    if (!any) return countryId;
    for (int draw = 0; draw < kMaxGenerationDraws; ++draw) {
        const NationLinkRecord& l = links[static_cast<std::size_t>(g.rng.below(static_cast<int>(links.size())))];
        if (g.rng.below(100) < l.chance) return l.countryId == countryId ? l.linkedCountryId : l.countryId;
    }
    return countryId;
}

bool forenameFits(Game& g, Integer nationalityId, bool isMale) {
    const ForenameRecord& f = g.buf.forename;
    return nameFits(static_cast<bool>(f.isMale), f.nationalityIds, nationalityId, isMale);
}

bool surnameFits(Game& g, Integer nationalityId) { return listsNationality(g.buf.surname.nationalityIds, nationalityId); }

void generateName(Game& g, Byte mode) {
    const bool artist = mode == 1;
    Integer nationality = artist ? static_cast<Integer>(g.buf.artist.birthCountryId) : g.buf.staff.nationalityId;
    const bool isMale = artist ? static_cast<bool>(g.buf.artist.isMale) : static_cast<bool>(g.buf.staff.isMale);
    drawForename(g, nationality, isMale);
    if (nationality == 0 && !artist) {
        g.buf.staff.nationalityId = g.buf.forename.nationalityIds[0];
        nationality = g.buf.staff.nationalityId;
    }
    drawSurname(g, nationality);
    if (artist) {
        g.buf.artist.forename = g.buf.forename.name.str();
        g.buf.artist.surname = g.buf.surname.name.str();
        g.buf.artist.nickname = "";
    } else {
        g.buf.staff.forename = g.buf.forename.name.str();
        g.buf.staff.surname = g.buf.surname.name.str();
    }
}

void setMemberPopularityByJob(Game& g, bool applyShares) {
    if (!applyShares) return;
    const BandRecord band = g.buf.band;
    for (int k = 0; k < memberSlots(band); ++k) {
        if (!g.store.tryRead(ArtistRecord::kFile, band.memberIds[static_cast<std::size_t>(k)], g.buf.artist)) continue;
        ArtistRecord& a = g.buf.artist;
        const int weight = jobWeight(g, a.jobId);
        for (std::size_t t = 0; t < a.reputation.size(); ++t)
            a.reputation[t] = toByte(std::min(100.0, roundHalfEven(band.reputation[t] * weight / 4.0)));
        writeArtist(g);
    }
}

// ---- bands ----

bool createBand(Game& g, bool fileBirthdays) {
    const std::int32_t id = nextRecord(g, BandRecord::kFile);
    if (id > kLastActId) return false;
    const Byte style = pickBandStyle(g);  // left in the style buffer
    if (style == 0) return false;
    const BandRecord before = g.buf.band;
    BandRecord& b = g.buf.band;
    b = BandRecord{};
    b.id = static_cast<Integer>(id);
    // An unsigned band has no option running.
    b.optionMonthsLeft = 100;
    b.styleId = style;
    b.homeIsCountry = g.rng.below(100) < g.buf.style.bandValue;
    b.homeId = pickHome(g, b.homeIsCountry, style);
    b.memberCount = pickMemberCount(g);
    if (nextRecord(g, ArtistRecord::kFile) + b.memberCount - 1 > kLastActId) {
        // No room for new members: the band is formed from free artists of
        // its style, or there is no band.
        if (!membersFromFreeArtists(g)) {
            g.buf.band = before;
            return false;
        }
    } else {
        createArtist(g, b.memberCount, true, 0, 0, fileBirthdays);
    }
    if (b.memberCount == 1) {
        g.store.read(ArtistRecord::kFile, b.memberIds[0], g.buf.artist);
        b.name = g.buf.artist.forename.str() + " " + g.buf.artist.surname.str();
    } else {
        b.name = pickBandName(g);
    }
    b.picture = "none.jpg";
    bandValuesFromMembers(g);
    orderMarketsByHome(g);
    setMemberPopularityByJob(g, true);
    setAskedTerms(g);
    b.contractAdvance = b.askedInitialAdvance;
    writeBand(g);
    return true;
}

Byte pickBandStyle(Game& g) {
    // Styles 1 to count - 1 are drawn (the only style when there is one);
    // "Legend" never is.
    const std::int32_t count = nextRecord(g, StyleRecord::kFile) - 1;
    if (count < 1) return 0;
    const int n = count - 1;
    const int reach = std::max(n, 1);
    Byte first = 0;
    for (int s = 1; s <= reach && first == 0; ++s) {
        g.store.read(StyleRecord::kFile, s, g.buf.style);
        if (g.buf.style.name.str() != "Legend") first = static_cast<Byte>(s);
    }
    if (first == 0) return 0;
    for (int draw = 0; draw < kMaxGenerationDraws; ++draw) {
        const int s = g.rng.below(n) + 1;
        g.store.read(StyleRecord::kFile, s, g.buf.style);
        if (g.buf.style.name.str() == "Legend") continue;
        // Styles far from a world popularity of 25, either side, come up most.
        const int w = styleWorldPopularity(g);
        const int b = g.rng.below(75);
        if (b * b <= (w - 25) * (w - 25)) return static_cast<Byte>(s);
    }
    g.store.read(StyleRecord::kFile, first, g.buf.style);
    return first;
}

Integer pickHome(Game& g, bool isCountry, Byte styleId) {
    std::vector<StyleLinkRecord> links;
    std::vector<Byte> chances;
    const std::int32_t next = nextRecord(g, StyleLinkRecord::kFile);
    for (std::int32_t n = 1; n < next; ++n) {
        g.store.read(StyleLinkRecord::kFile, n, g.buf.styleLink);
        if (g.buf.styleLink.styleId != styleId) continue;
        links.push_back(g.buf.styleLink);
        chances.push_back(g.buf.styleLink.chance);
    }
    const int i = drawByChance(g, chances);
    if (i < 0) return 0;
    g.buf.styleLink = links[static_cast<std::size_t>(i)];
    const Byte country = g.buf.styleLink.countryId;
    return isCountry ? Integer{country} : pickCity(g, country);
}

Integer pickCity(Game& g, Byte countryId) {
    std::vector<Integer> cities;
    std::vector<Byte> chances;
    const std::int32_t next = nextRecord(g, CityRecord::kFile);
    for (std::int32_t n = 1; n < next; ++n) {
        g.store.read(CityRecord::kFile, n, g.buf.city);
        if (g.buf.city.countryId != countryId) continue;
        cities.push_back(static_cast<Integer>(n));
        chances.push_back(g.buf.city.chance);
    }
    const int i = drawByChance(g, chances);
    if (i < 0) return 0;
    const Integer city = cities[static_cast<std::size_t>(i)];
    g.store.read(CityRecord::kFile, city, g.buf.city);
    return city;
}

Byte pickMemberCount(Game& g) {
    const auto& counts = g.buf.style.memberCounts;  // upper reference, usual, minimum
    int m = counts[1];
    if (g.rng.below(100) > 50) {
        const int d = counts[0] - counts[1];
        m = counts[1] + intRnd(g, 2.0 * d) - d;
        if (m < counts[2]) m = counts[2];
    }
    // Seven line-up positions: a band has 1 to 7 members.
    return clampByte(m, 1, 7);
}

std::string pickBandName(Game& g) {
    const BandRecord& band = g.buf.band;
    const std::int32_t count = nextRecord(g, BandNameRecord::kFile) - 1;
    if (count < 1) {
        // No name pool: the band goes by its first member's name.
        if (band.memberCount < 1 || !g.store.tryRead(ArtistRecord::kFile, band.memberIds[0], g.buf.artist)) return {};
        return g.buf.artist.forename.str() + " " + g.buf.artist.surname.str();
    }
    // Whether a name is taken by any band, this band's own included: the
    // names compared trimmed, a draw cut to the width of a band's name. The
    // band's stored record (when it has one) stands for the band as it is in
    // the buffer. The bands' names are counted by the game's index: a long
    // game holds thousands of bands and drains the pool of names.
    static const long nameAt = fieldOffset<BandRecord>("name");
    static constexpr std::size_t nameWidth = decltype(BandRecord::name)::size();
    const auto cut = [](std::string_view n) { return trimmedView(n.substr(0, std::min(n.size(), nameWidth))); };
    const std::string ownName = band.name.str();
    const std::string_view own = cut(ownName);
    const RecordFile& bandFile = g.store.file(BandRecord::kFile);
    std::array<char, nameWidth> stored{};
    const bool hasRecord = band.id >= 1 && band.id < bandFile.nextRecord();
    if (hasRecord) bandFile.readBytes(band.id, static_cast<std::size_t>(nameAt), stored.data(), nameWidth);
    const std::string_view storedName = trimmedView(std::string_view(stored.data(), nameWidth));
    const auto isTaken = [&](std::string_view candidate) {
        const std::string_view name = cut(candidate);
        if (name == own) return true;
        const int holders = g.bandNames.count(g.store, name) - (hasRecord && storedName == name ? 1 : 0);
        return holders > 0;
    };
    BandNameRecord& name = g.buf.bandName;
    for (int tries = 1;; ++tries) {
        g.store.read(BandNameRecord::kFile, 1 + g.rng.below(count - 1), name);
        if (name.styleId == band.styleId && !isTaken(name.name.str())) break;
        if (tries >= 1000) break;  // taken anyway, whatever its style
    }
    return name.name.str();
}

void bandValuesFromMembers(Game& g) {
    BandRecord& b = g.buf.band;
    const int members = memberSlots(b);
    int ability = 0, dancing = 0, professionalism = 0, flair = 0, live = 0, visual = 0;
    Byte charisma = 0, controversy = 0, fame = 0;
    for (int k = 0; k < members; ++k) {
        if (!g.store.tryRead(ArtistRecord::kFile, b.memberIds[static_cast<std::size_t>(k)], g.buf.artist)) continue;
        const ArtistRecord& a = g.buf.artist;
        ability += a.ability;
        dancing += a.dancing;
        professionalism += a.professionalism;
        flair += a.flair;
        live += a.live;
        visual += a.visual;
        charisma = std::max(charisma, a.charisma);
        controversy = std::max(controversy, a.controversy);
        fame = std::max(fame, a.fame);
    }
    if (members > 0) {
        const double n = members;
        b.ability = toByte(ability / n);
        b.dancing = toByte(dancing / n);
        b.professionalism = toByte(professionalism / n);
        b.flair = toByte(flair / n);
        b.live = toByte(live / n);
        b.visual = toByte(visual / n);
    }
    b.charisma = charisma;
    b.controversy = controversy;
    b.fame = fame;
    b.retirementDate = notSetDate();
    b.retired = false;
    writeBand(g);
}

void setMemberShares(Game& g) {
    const BandRecord band = g.buf.band;
    const int members = memberSlots(band);
    std::vector<int> weights;
    int total = 0;
    for (int k = 0; k < members; ++k) {
        const bool found = g.store.tryRead(ArtistRecord::kFile, band.memberIds[static_cast<std::size_t>(k)], g.buf.artist);
        weights.push_back(found ? jobWeight(g, g.buf.artist.jobId) : 0);
        total += weights.back();
    }
    if (total == 0) return;
    for (int k = 0; k < members; ++k) {
        if (!g.store.tryRead(ArtistRecord::kFile, band.memberIds[static_cast<std::size_t>(k)], g.buf.artist)) continue;
        g.buf.artist.royaltyShare = toByte(weights[static_cast<std::size_t>(k)] * 70.0 / total);
        writeArtist(g);
    }
}

void defaultBandPicture(Game& g) {
    if (!g.buf.band.picture.blank()) return;
    g.buf.band.picture = "none.jpg";
    g.store.write(kBandFile, g.buf.band.id, g.buf.band);
}

void defaultStaffPicture(Game& g) {
    StaffRecord& s = g.buf.staff;
    if (!s.picture.blank()) return;
    s.picture = "none.jpg";
    g.store.write(StaffRecord::kFile, s.id, s);
}

void defaultArtistPicture(Game& g) {
    ArtistRecord& a = g.buf.artist;
    if (!a.picture.blank()) return;
    a.picture = "none.jpg";
    g.store.write(ArtistRecord::kFile, a.id, a);
}

}  // namespace vm
