/*
 * Scores how well a look fits an artist and picks the best look. The base score starts at 50 and
 * loses points for stat shortfalls and out-of-range traits. A style bonus from the look-style
 * links is then added, and the total is clamped to 0-100. lookMatchScore works from the look and
 * artist buffers and walks the link file on every call. LookTable reads the looks and links once
 * into a look-by-style bonus grid, which bestLookForArtist builds afresh on each call.
 */
#include "talent/looks.h"

#include <algorithm>
#include <vector>

#include "recordstore/filetable.h"
#include "recordstore/game.h"

namespace vm {

namespace {

// Profile entries of a look.
enum LookProfile : std::size_t {
    kVisualLevel = 0,
    kControversyLow = 1,
    kControversyHigh = 2,
    kDancingLevel = 3,
    kAttitudeLow = 4,
    kAttitudeHigh = 5,
    kAngstLow = 6,
    kAngstHigh = 7,
    kGender = 8,
    kCharismaLevel = 9,
    kFlairLow = 10,
    kFlairHigh = 11,
    kAgeLow = 12,
    kAgeHigh = 13,
};

// Only falling short costs points: value 30 against level 45 gives 15, while any value at or above
// 45 gives 0.
Integer shortfall(Byte value, Byte level) { return value < level ? static_cast<Integer>(level - value) : Integer{0}; }

// The score before the style bonus and the clamp.
Integer baseScore(const ArtistRecord& a, const LookRecord& l) {
    const auto& p = l.profile;
    const int shortfalls = shortfall(a.charisma, p[kCharismaLevel]) + shortfall(a.dancing, p[kDancingLevel]) +
                           shortfall(a.visual, p[kVisualLevel]);
    const int distances = rangeDistance(a.controversy, p[kControversyLow], p[kControversyHigh]) +
                          rangeDistance(a.age, p[kAgeLow], p[kAgeHigh]) +
                          rangeDistance(a.angst, p[kAngstLow], p[kAngstHigh]) +
                          rangeDistance(a.attitude, p[kAttitudeLow], p[kAttitudeHigh]) +
                          rangeDistance(a.flair, p[kFlairLow], p[kFlairHigh]);
    // Shortfalls of 10 and distances of 15 give 25; large gaps make this negative, and it is left
    // unclamped so that a bonus can still lift it.
    return static_cast<Integer>(50 - shortfalls - distances);
}

Integer clampScore(int score) { return static_cast<Integer>(std::clamp(score, 0, 100)); }

}  // namespace

Integer rangeDistance(Byte value, Byte low, Byte high) {
    if (value < low) return static_cast<Integer>(low - value);
    if (value > high) return static_cast<Integer>(value - high);
    return 0;
}

Integer addLookAssociation(Game& g, Integer score) {
    // A linear walk for each call; the first link matching the buffered look's id and the artist's
    // style decides the bonus.
    const std::int32_t next = nextRecord(g, LookStyleLinkRecord::kFile);
    for (std::int32_t n = 1; n < next; ++n) {
        g.store.read(LookStyleLinkRecord::kFile, n, g.buf.lookStyleLink);
        const LookStyleLinkRecord& link = g.buf.lookStyleLink;
        if (link.lookId == g.buf.look.id && link.styleId == g.buf.artist.styleId)
            return static_cast<Integer>(score + link.bonus);
    }
    return score;
}

Integer lookMatchScore(Game& g) { return clampScore(addLookAssociation(g, baseScore(g.buf.artist, g.buf.look))); }

LookTable::LookTable(Game& g) {
    // Look numbers are bytes: an artist can wear only the first 255 looks.
    const std::int32_t looks = std::min(nextRecord(g, LookRecord::kFile), std::int32_t{256});
    looks_.resize(static_cast<std::size_t>(std::max(looks, 1)));
    for (std::int32_t n = 1; n < looks; ++n) g.store.read(LookRecord::kFile, n, looks_[static_cast<std::size_t>(n)]);
    // The first link of a look and a style gives the bonus; later ones are
    // ignored. The table runs to the highest style any link names.
    std::vector<LookStyleLinkRecord> links(static_cast<std::size_t>(std::max(nextRecord(g, LookStyleLinkRecord::kFile) - 1, 0)));
    styles_ = 1;
    for (std::size_t n = 0; n < links.size(); ++n) {
        g.store.read(LookStyleLinkRecord::kFile, static_cast<std::int32_t>(n + 1), links[n]);
        // styleIds of 2 and 5 give styles_ = 6, so any style named by a link has a column.
        styles_ = std::max<std::size_t>(styles_, std::size_t{links[n].styleId} + 1);
    }
    bonus_.assign(looks_.size() * styles_, kNoLink);
    for (const LookStyleLinkRecord& link : links) {
        // Links to look 0 or to looks past the table, including any beyond 255, are skipped.
        if (link.lookId < 1 || link.lookId >= looks_.size()) continue;
        int& bonus = bonus_[std::size_t{link.lookId} * styles_ + link.styleId];
        // Only an empty cell is filled, so the earliest link in file order wins.
        if (bonus == kNoLink) bonus = link.bonus;
    }
}

Integer LookTable::scoreWithBonus(const ArtistRecord& a, std::size_t look) const {
    // A style no link names gets no bonus rather than reading outside the grid.
    const int bonus = a.styleId < styles_ ? bonus_[look * styles_ + a.styleId] : kNoLink;
    return clampScore(baseScore(a, looks_[look]) + (bonus == kNoLink ? 0 : bonus));
}

Integer LookTable::score(const ArtistRecord& a, Byte lookId) const {
    if (lookId < 1 || lookId >= looks_.size()) return 0;
    return scoreWithBonus(a, lookId);
}

Byte LookTable::bestFor(const ArtistRecord& a) const {
    // A profile gender of 0 suits both sexes; otherwise 1 is male and 2 is female.
    const Byte gender = a.isMale ? 1 : 2;
    Byte best = 0, firstSuiting = 0;
    Integer bestScore = 0;
    for (std::size_t n = 1; n < looks_.size(); ++n) {
        const Byte suits = looks_[n].profile[kGender];
        if (suits != 0 && suits != gender) continue;
        if (firstSuiting == 0) firstSuiting = static_cast<Byte>(n);
        const Integer score = scoreWithBonus(a, n);
        // The strict comparison lets the earlier look win a tie, and because bestScore starts at
        // 0, a look scoring 0 is never chosen here.
        if (score > bestScore) {
            best = static_cast<Byte>(n);
            bestScore = score;
        }
    }
    if (best != 0) return best;
    // Look 0 names no look: an artist nothing suits still wears one.
    if (firstSuiting != 0) return firstSuiting;
    // When no look suits the artist's gender, look 1 is returned; 0 comes back only when the file
    // has no looks.
    return looks_.size() > 1 ? Byte{1} : Byte{0};
}

std::string LookTable::name(Byte lookId) const {
    if (lookId < 1 || lookId >= looks_.size()) return {};
    return looks_[lookId].name.str();
}

// Builds a whole table, reading both files, for a single artist.
Byte bestLookForArtist(Game& g) { return LookTable(g).bestFor(g.buf.artist); }

}  // namespace vm
