// New acts for the world: band members and free artists with their names,
// ages, attributes, jobs, songwriting and looks; new bands with their style,
// home, line-up, name, values and first popularity; and the set-up the new
// game gives every band (members' royalty shares by job).
//
// Every draw is bounded. The shipped world is authored so that each draw
// ends quickly, but a damaged or hand-made world may leave a draw nothing to
// accept: after far more failures than sound data needs, or at once when
// nothing can ever be accepted, the draw takes a fixed fallback (named on
// each routine below) instead of looping for ever.
#pragma once

#include <string>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Draws tried before a repeated draw takes its fallback.
inline constexpr int kMaxGenerationDraws = 10000;
// Artist, band and staff ids are 16-bit: no such record is appended past it.
inline constexpr std::int32_t kLastActId = 32767;

// ---- artists ----

// Appends `count` new artists to the artist file.
// forBand true: the members of the new band in the band buffer (its id,
// style, home and member count set, `count` its member count). Each member
// takes the band's style and shared potential, a nationality drawn from the
// band's country, the solo job (a solo act) or the job of its line-up
// position, and a date of birth at once; its slot in memberIds is filled and
// the band written after each member. Songwriters then share the band's
// songwriting skill.
// forBand false: free artists, in no band, each of the style `styleId`, or
// when it is 0 of a style from pickBandStyle, and born in a home city drawn
// for `homeStyleId` (the style of the band the caller is replacing a member
// of), or for the artist's own style when it is 0; the job comes from a
// weighted line-up position.
// Nothing is appended past the id limit, nor (free artists) without a style
// to give. The last artist made stays in the artist buffer. Every artist's
// birthday of this year still to come is filed; members' only with
// fileBirthdays (the world preparation files every artist's itself).
void createArtist(Game& g, Integer count, bool forBand, Byte homeStyleId = 0, Byte styleId = 0,
                  bool fileBirthdays = true);

// v plus and minus up to a tenth of itself (two draws, the rise first),
// within 0-100: how an artist's values and songs scatter around their base.
Byte spread(Game& g, int v);

// The attributes of the artist in the artist buffer from the style in the
// style buffer and the artist's age and hiddenStat1 (the band potential).
// Ability and the two potentials stop at 100.
void randomArtistStats(Game& g);

// A birth country for a band member from the band's country: the band's
// own country 70 times in 100 and always for a solo act, otherwise a country
// linked to it (nation links, read both ways, weighted by their chance).
// A country whose links all have chance 0 keeps the band's country.
Integer pickNationality(Game& g, Byte countryId, bool soloAct);

// Names the artist in the artist buffer (mode 1, from its birth country and
// gender) or the staff member in the staff buffer (any other mode, from its
// nationality and gender; a staff member without one takes the first country
// of the drawn forename). Forenames are drawn until one of the person's
// gender suits the country (from the 1000th draw any of the gender will do);
// when even that fails, the first forename of the gender (else the first
// forename) is taken. Surnames are drawn until one suits the country, the
// 1000th draw whatever it is.
void generateName(Game& g, Byte mode);
// Whether the forename in the forename buffer suits a person of that gender
// and country (country 0: any).
bool forenameFits(Game& g, Integer nationalityId, bool isMale);
// Whether the surname in the surname buffer lists the country.
bool surnameFits(Game& g, Integer nationalityId);

// The starting age of the artist in the artist buffer, 17 to 25, from the
// career length of the style in the style buffer.
void startingAge(Game& g);

// With applyShares, each member of the band in the band buffer gets the
// band's popularity scaled by the weight of the member's job (6 - prominence,
// over 4), at most 100, and is written.
void setMemberPopularityByJob(Game& g, bool applyShares);

// ---- bands ----

// Appends a new band with its members: style, home, line-up, name, picture,
// values from its members, popularity drawn from its home, the members'
// popularity by job, and the terms it asks. True when a band was appended;
// nothing is appended when no style can be drawn or the band would pass the
// id limit. When its members would pass it, the band is formed from free
// artists of its style (not planning to retire; each line-up position's job
// where one has it), smaller when the style has fewer, and none when it has
// none. fileBirthdays as for createArtist. The new band stays in the band
// buffer.
bool createBand(Game& g, bool fileBirthdays = true);
// A style for a new act, drawn among styles 1 to count - 1 (never "Legend"),
// most readily those whose world popularity lies far from 25. Fallback: the
// first drawable style in file order; 0 when there is none. Leaves the style
// in the style buffer.
Byte pickBandStyle(Game& g);

// A home for a new act of the style: a country (isCountry) or a city of a
// country, drawn from the style's home-country links weighted by their
// chance. Fallback: the first link (and city) with a chance above 0, else 0
// (no home).
Integer pickHome(Game& g, bool isCountry, Byte styleId);
// A city of the country drawn by the cities' chances; fallback the first
// city of the country with a chance above 0, else 0.
Integer pickCity(Game& g, Byte countryId);
// The number of members, 1 to 7, for the style in the style buffer.
Byte pickMemberCount(Game& g);
// A name for the band in the band buffer from the band-name pool: a name of
// the band's style that no band has yet; after 1000 tries the last name
// drawn, whatever it is. An empty pool names the band after its first member.
std::string pickBandName(Game& g);
// The band buffer's values from its members (averages of ability, dancing,
// professionalism, flair, live and visual; the highest charisma, controversy
// and fame); no stop date, not retired; writes the band.
void bandValuesFromMembers(Game& g);
// Each member's royalty share of the band in the band buffer: 70 per cent
// split by the weights of the members' jobs (6 - prominence). Writes the artists.
void setMemberShares(Game& g);

// The band in the band buffer: a blank picture name becomes "none.jpg" and
// the record is written (only then).
void defaultBandPicture(Game& g);
// The staff member in the staff buffer: a blank picture name becomes
// "none.jpg" and the record is written (only then).
void defaultStaffPicture(Game& g);
// The artist in the artist buffer: a blank picture name becomes "none.jpg"
// and the record is written (only then).
void defaultArtistPicture(Game& g);

}  // namespace vm
