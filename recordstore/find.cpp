/*
 * Looks up a record number by name for one record kind. findIdByName chooses a match test for the
 * kind and hands it to walk. walk reads the kind's file from record 1 through the given buffer and
 * stops at the first record the test accepts. Each kind except labels and events reads through its
 * shared buffer in g.buf, so callers may find the match, or the last record read, still there
 * afterwards.
 */
#include "recordstore/find.h"

#include <string>

#include "recordstore/game.h"

namespace vm {

namespace {

template <std::size_t N>
bool nameMatches(const Text<N>& field, std::string_view name) {
    // Either form of the stored name may match, so a name passed trimmed or with its padding both
    // find the record.
    return field.str() == name || field.raw() == name;
}

// Forename, one space, surname: both padded, or both trimmed.
template <std::size_t A, std::size_t B>
bool fullNameMatches(const Text<A>& forename, const Text<B>& surname, std::string_view name) {
    // Both parts are trimmed or both are padded, so "Ann" and "Lee" match "Ann Lee"; a trimmed
    // forename joined to a padded surname is never tried.
    return forename.raw() + " " + surname.raw() == name || forename.str() + " " + surname.str() == name;
}

template <class R, class Match>
std::int32_t walk(Game& g, R& buffer, Match matches) {
    // The loop reads records 1 to end - 1; when end is 1 or less nothing is read and the result is
    // 0.
    const std::int32_t end = g.store.nextRecord(R::kFile);
    for (std::int32_t n = 1; n < end; ++n) {
        g.store.read(R::kFile, n, buffer);
        // The first match wins, so with duplicate names the lowest record number comes back, and
        // the buffer keeps that record.
        if (matches(buffer)) return n;
    }
    return 0;
}

}  // namespace

std::int32_t findIdByName(Game& g, Byte kind, std::string_view name) {
    switch (kind) {
    // A country is found by its name or by its nationality word, whichever the record's fields
    // hold.
    case CountryRecord::kFile:
        return walk(g, g.buf.country, [&](const CountryRecord& r) {
            return nameMatches(r.name, name) || nameMatches(r.nationality, name);
        });
    case CityRecord::kFile:
        return walk(g, g.buf.city, [&](const CityRecord& r) { return nameMatches(r.name, name); });
    case VenueRecord::kFile:
        return walk(g, g.buf.venue, [&](const VenueRecord& r) { return nameMatches(r.name, name); });
    case JobRecord::kFile:
        return walk(g, g.buf.job, [&](const JobRecord& r) { return nameMatches(r.name, name); });
    case StyleRecord::kFile:
        return walk(g, g.buf.style, [&](const StyleRecord& r) { return nameMatches(r.name, name); });
    case ArtistRecord::kFile:
        return walk(g, g.buf.artist,
                    [&](const ArtistRecord& r) { return fullNameMatches(r.forename, r.surname, name); });
    case BandRecord::kFile:
        return walk(g, g.buf.band, [&](const BandRecord& r) { return nameMatches(r.name, name); });
    // The braces scope the local buffer to this case, so searching labels leaves g.buf.label as it
    // was; events below do the same.
    case LabelRecord::kFile: {
        LabelRecord own;
        return walk(g, own, [&](const LabelRecord& r) { return nameMatches(r.name, name); });
    }
    case StaffRecord::kFile:
        return walk(g, g.buf.staff,
                    [&](const StaffRecord& r) { return fullNameMatches(r.forename, r.surname, name); });
    case LookRecord::kFile:
        return walk(g, g.buf.look, [&](const LookRecord& r) { return nameMatches(r.name, name); });
    case SongRecord::kFile:
        return walk(g, g.buf.song, [&](const SongRecord& r) { return nameMatches(r.title, name); });
    case EventRecord::kFile: {
        EventRecord own;
        return walk(g, own, [&](const EventRecord& r) { return nameMatches(r.headline, name); });
    }
    case AwardRecord::kFile:
        return walk(g, g.buf.award, [&](const AwardRecord& r) { return nameMatches(r.name, name); });
    case CeremonyRecord::kFile:
        return walk(g, g.buf.ceremony, [&](const CeremonyRecord& r) { return nameMatches(r.name, name); });
    case AlbumNameRecord::kFile:
        return walk(g, g.buf.albumName, [&](const AlbumNameRecord& r) { return nameMatches(r.title, name); });
    // Kinds without a case read nothing and report no match.
    default:
        return 0;
    }
}

}  // namespace vm
