#!/usr/bin/env python3
"""Writes the cheat bands and their members: data/cb.json (bands, in the band
layout) and data/ca.json (artists, in the artist layout). A player whose full
name is a cheat name gets one of these bands at a new game; the band names
here must match the cheat table in game/cheatband.h. Places, styles, jobs and
looks are looked up by name in the other sources. Run by hand
(python3 data/gen/cheatbands.py); the output is committed."""

import json
import os

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def tsv(base):
    out, hdr = [], None
    with open(os.path.join(DATA, base + ".tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if hdr is None:
                hdr = cells
                continue
            out.append(dict(zip(hdr, cells)))
    return out


COUNTRIES = tsv("country")
CITIES = tsv("city")
STYLES = tsv("style")
JOBS = tsv("job")
LOOKS = tsv("look")
LOOK_LINKS = tsv("asslook")


def look_match(a):
    """The member's look match as the game scores it, stored so the band
    arrives ready to play: 50 less the shortfalls below the look's levels and
    the distances outside its ranges, plus the look's bonus for the style,
    kept within 0 to 100."""
    p = [int(x) for x in LOOKS[a["lookId"] - 1]["profile"].split(";")]
    def short(v, level):
        return max(0, level - v)
    def dist(v, lo, hi):
        return lo - v if v < lo else (v - hi if v > hi else 0)
    score = 50 - short(a["charisma"], p[9]) - short(a["dancing"], p[3]) - short(a["visual"], p[0])
    score -= (dist(a["controversy"], p[1], p[2]) + dist(a["age"], p[12], p[13]) + dist(a["angst"], p[6], p[7])
              + dist(a["attitude"], p[4], p[5]) + dist(a["flair"], p[10], p[11]))
    for link in LOOK_LINKS:
        if int(link["lookId"]) == a["lookId"] and int(link["styleId"]) == a["styleId"]:
            score += int(link["bonus"])
            break
    return max(0, min(100, score))


def record_no(rows, **match):
    for i, r in enumerate(rows):
        if all(r[k] == v for k, v in match.items()):
            return i + 1
    raise SystemExit(f"no record with {match}")


def city(country, name):
    return record_no(CITIES, name=name, countryId=str(record_no(COUNTRIES, name=country)))


# Each band: name, style, home (country, city), years active, ability,
# reputation (UK, North America, Europe, Oceania, Other), contract terms, and
# its members: forename, surname, male, job (one of the style's line-up or its
# solo job: a member who leaves is replaced by style and job), birth date, ability.
BANDS = [
    ("The Lantern Foxes", "Indie", ("England", "London"), 4, 86, [78, 52, 60, 48, 30], 650000, 12, [
        ("Wren", "Adair", False, "Vocals", "1979-04-17", 84),
        ("Tobin", "Ashgrove", True, "Lead Guitar", "1978-11-02", 82),
        ("Cael", "Marrow", True, "Bass", "1980-01-23", 74),
        ("Jory", "Penlow", True, "Drums", "1977-06-09", 77),
    ]),
    ("Copperline Tide", "Rock", ("England", "Manchester"), 6, 84, [74, 58, 55, 50, 35], 600000, 12, [
        ("Dex", "Harwood", True, "Vocals", "1975-02-14", 83),
        ("Milo", "Grennan", True, "Lead Guitar", "1976-09-30", 85),
        ("Sully", "Brack", True, "Rhythm Guitar", "1975-12-12", 72),
        ("Ansel", "Tovey", True, "Bass", "1977-03-03", 70),
        ("Kit", "Ferrand", False, "Drums", "1978-07-21", 76),
    ]),
    ("Gravelwick Saints", "Folk", ("Scotland", "Glasgow"), 8, 82, [62, 40, 48, 35, 28], 350000, 14, [
        ("Fenella", "Cairnie", False, "Guitar and Vocals", "1972-10-05", 86),
        ("Rory", "Drummond-Lisk", True, "Fiddle", "1971-05-18", 80),
        ("Euan", "Macready", True, "Double Bass", "1973-08-27", 71),
    ]),
    ("Hollow Orchard", "Alternative", ("Canada", "Toronto"), 5, 85, [50, 76, 52, 55, 32], 700000, 13, [
        ("Lise", "Ouellard", False, "Vocals", "1980-03-11", 85),
        ("Gareth", "Pyne", True, "Lead Guitar", "1979-01-29", 81),
        ("Noor", "Halvik", False, "Bass", "1981-09-14", 78),
        ("Benedikt", "Sauer", True, "Drums", "1978-12-01", 75),
    ]),
    ("Maren Solwick", "Pop", ("Ireland", "Dublin"), 3, 88, [70, 66, 68, 60, 45], 900000, 15, [
        ("Maren", "Solwick", False, "Singer", "1983-06-22", 88),
    ]),
    ("Static Meridian", "Synthpop", ("Germany", "Berlin"), 4, 83, [55, 42, 74, 40, 38], 500000, 12, [
        ("Jannik", "Vosslund", True, "Singer", "1979-08-08", 79),
        ("Ilse", "Brandauer", False, "Production", "1980-02-26", 84),
        ("Tomas", "Kerrl", True, "Decks", "1977-11-15", 80),
    ]),
    ("Northbound Kites", "Country", ("United States", "Nashville"), 7, 84, [30, 80, 28, 52, 22], 750000, 13, [
        ("Callum", "Ridgeway", True, "Guitar and Vocals", "1974-04-04", 85),
        ("Darla", "Pickens", False, "Guitar and Vocals", "1976-10-19", 73),
        ("Hollis", "Wynant", True, "Lead Guitar", "1973-01-07", 82),
        ("Roscoe", "Tull", True, "Bass", "1975-05-25", 71),
        ("Amos", "Kettering", True, "Drums", "1974-09-13", 74),
    ]),
    ("The Velvet Cartographers", "Soul", ("Australia", "Melbourne"), 6, 86, [58, 60, 56, 78, 40], 800000, 14, [
        ("Odessa", "Vane", False, "Singer", "1978-03-30", 88),
        ("Rufus", "Galloway", True, "Singer", "1976-07-07", 81),
        ("Teodor", "Mikkels", True, "Keyboards", "1977-12-24", 77),
        ("Priya", "Lanford", False, "Bass", "1979-04-12", 75),
        ("Colm", "Ashby", True, "Drums", "1976-02-02", 76),
    ]),
]

bands, artists = [], []
for b_index, (name, style, (country, cityname), years, ability, rep, advance, royalty, members) in enumerate(BANDS):
    band_no = b_index + 1
    style_no = record_no(STYLES, name=style)
    home = city(country, cityname)
    member_ids = []
    for m_index, (fore, sur, male, job, born, skill) in enumerate(members):
        member_ids.append(len(artists) + 1)
        lead = m_index == 0
        year = int(born[:4])
        artists.append({
            "forename": fore, "surname": sur,
            "age": 2004 - year - (1 if born[5:] > "08-05" else 0),
            "birthDate": born,
            "jobId": record_no(JOBS, name=job),
            "ability": skill, "developmentPoints": 0,
            "styleId": style_no,
            "birthCountryId": record_no(COUNTRIES, name=country), "birthCityId": home,
            "isMale": 1 if male else 0,
            "bandId": band_no,
            "reputation": [max(2, r - (0 if lead else 8)) for r in rep],
            "hiddenStat1": min(100, skill + 8), "hiddenStat2": min(100, skill + 6),
            "charisma": min(100, skill + (6 if lead else -4)), "controversy": 20 + 7 * m_index,
            "hiddenStat3": 50, "flair": skill - 2, "dancing": 40 + 5 * (m_index % 3),
            "visual": skill - 4, "live": skill, "professionalism": 70 + 3 * (m_index % 4),
            "fame": 55 if lead else 40, "attitude": 60, "angst": 30 + 5 * m_index,
            "lookMatch": 0,
            "lookId": record_no(LOOKS, name="Casual Guy" if male else "Casual Girl"),
            "imageChangeAllowed": 1,
            "songwriter": 1 if lead or m_index == 1 else 0,
            "songwritingSkill": (skill - 5) if lead or m_index == 1 else 0,
            "songValue": 0, "creativity": skill - 6,
            "energy": 100, "morale": 80, "hiddenStat4": 50,
            "earnings": 40000 + 5000 * years, "royaltyShare": 0,
            "picture": "none.jpg",
        })
        artists[-1]["lookMatch"] = look_match(artists[-1])
    bands.append({
        "name": name, "age": years, "ability": ability, "styleId": style_no,
        "labelId": 0, "homeIsCountry": 0, "homeId": home,
        "memberCount": len(members), "picture": "act%03d.jpg" % (291 + b_index),
        "retired": 0,
        "visual": ability - 6, "live": ability - 2, "flair": ability - 4, "dancing": 45,
        "fame": 55, "charisma": ability - 3, "controversy": 30, "professionalism": 78,
        "albumState": 1,
        "memberIds": member_ids,
        "reputation": rep,
        "askedInitialAdvance": advance, "askedSubsequentAdvance": advance // 2,
        "contractAdvance": advance,
        "initialOptionAlbums": 1, "optionMonths": 12, "albumsOwed": 3,
        "optionMonthsLeft": 100,
        "signingDate": "2004-08-05",
        "furtherOptions": 2, "royalty": royalty,
        "albumProgress": 4, "materialBudget": 2,
        "monthsUnsigned": 0,
    })


def write(base, records):
    path = os.path.join(DATA, base + ".json")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("[\n")
        f.write(",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in records))
        f.write("\n]\n")
    print(f"{base}.json: {len(records)} records")


write("cb", bands)
write("ca", artists)
