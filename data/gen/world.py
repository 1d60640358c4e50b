#!/usr/bin/env python3
"""Writes the world's places, people and styles into data/:
country, city, assnation, forename, surname, job, style, assstyle, look and
asslook (.tsv). Run by hand (python3 data/gen/world.py); the output is
committed. Seeded, so a rerun gives the same files."""

import os
import random

from worldnames import GROUPS, split
from worldplaces import countries

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
rng = random.Random(20040805)


def cell(v):
    if isinstance(v, (list, tuple)):
        return ";".join(str(x) for x in v)
    if isinstance(v, bool):
        return "1" if v else "0"
    return str(v)


def write_tsv(base, header, rows, comment):
    path = os.path.join(DATA, base + ".tsv")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for line in comment.strip().split("\n"):
            f.write("# " + line + "\n")
        f.write("\t".join(header) + "\n")
        for r in rows:
            for h in header:
                s = cell(r[h])
                assert "\t" not in s and "\n" not in s, (base, s)
                s.encode("cp1252")  # every text must fit the records' character set
            f.write("\t".join(cell(r[h]) for h in header) + "\n")
    print(f"{base}.tsv: {len(rows)} records")


# ---------------------------------------------------------------- places
PLACES = countries()
country_id = {c[0]: i + 1 for i, c in enumerate(PLACES)}
members = {}  # name group -> country ids in record order
for i, c in enumerate(PLACES):
    for g in c[3]:
        members.setdefault(g, []).append(i + 1)

write_tsv("country", ["name", "nationality", "continent"],
          [{"name": c[0], "nationality": c[1], "continent": c[2]} for c in PLACES],
          """Countries: name, nationality word, continent code (E Europe, N North America,
S South America, F Africa, A Asia, O Oceania). England, Scotland, Wales and
Northern Ireland form the UK territory. Written by data/gen/world.py.""")

cities = []
for i, c in enumerate(PLACES):
    for name, chance in c[4]:
        cities.append({"name": name, "chance": chance, "countryId": i + 1})
write_tsv("city", ["name", "chance", "countryId"], cities,
          """Cities: name, per-cent chance of being taken as a new act's home, country.
Each country's cities run from the most to the least important; the last
city of a country with two or more is never drawn. City 1 is the fallback
of a venue without a city. Written by data/gen/world.py.""")

# ---------------------------------------------------------------- nation links
links = {}
count = {i + 1: 0 for i in range(len(PLACES))}


def link(a, b, chance):
    key = (min(a, b), max(a, b))
    if a == b or key in links or count[a] >= 95 or count[b] >= 95:
        return False
    links[key] = chance
    count[a] += 1
    count[b] += 1
    return True


for g, ids in members.items():
    for x in range(len(ids)):
        for y in range(x + 1, len(ids)):
            link(ids[x], ids[y], rng.randint(10, 60))
GLOBAL_HUBS = ["United States", "England", "France", "Germany", "Spain", "Brazil", "Japan", "Australia"]
for i, c in enumerate(PLACES):
    cid = i + 1
    hubs = [PLACES[members[g][0] - 1][0] for g in c[3]] + GLOBAL_HUBS
    added = 0
    for h in hubs:
        if added >= 4:
            break
        if link(cid, country_id[h], rng.randint(5, 30)):
            added += 1
nation_rows = [{"countryId": a, "linkedCountryId": b, "chance": ch} for (a, b), ch in links.items()]
assert len(nation_rows) >= 1500, len(nation_rows)
write_tsv("assnation", ["countryId", "linkedCountryId", "chance"], nation_rows,
          """Associated countries (read in either direction) with the per-cent chance
that a band member is born in the other one. At most 100 links per country.
Written by data/gen/world.py.""")

# ---------------------------------------------------------------- name pools
forenames, surnames = [], []
for g in GROUPS:
    male, female, sur = (split(x) for x in GROUPS[g])
    ids = members[g]
    chunks = [ids[k:k + 5] for k in range(0, len(ids), 5)]
    for chunk in chunks:
        pad = [0] * (5 - len(chunk))
        for name in male:
            forenames.append({"name": name, "nationalityIds": chunk + pad,
                              "chances": [rng.randint(20, 100) for _ in chunk] + pad, "isMale": True})
        for name in female:
            forenames.append({"name": name, "nationalityIds": chunk + pad,
                              "chances": [rng.randint(20, 100) for _ in chunk] + pad, "isMale": False})
        for name in sur:
            surnames.append({"name": name, "nationalityIds": chunk + pad,
                             "chances": [rng.randint(20, 100) for _ in chunk] + pad})
# The last record of each pool is never drawn: a spare name closes each file.
forenames.append({"name": "Alex", "nationalityIds": [1, 0, 0, 0, 0], "chances": [50, 0, 0, 0, 0], "isMale": True})
surnames.append({"name": "Ashdown", "nationalityIds": [1, 0, 0, 0, 0], "chances": [50, 0, 0, 0, 0]})
assert len(forenames) >= 1500 and len(surnames) >= 1500, (len(forenames), len(surnames))
write_tsv("forename", ["name", "nationalityIds", "chances", "isMale"], forenames,
          """First names: name, up to five countries the name suits (0 = empty), a
per-cent figure for each, male (1) or female (0). Every country has names of
both genders. The last record is never drawn. Written by data/gen/world.py.""")
write_tsv("surname", ["name", "nationalityIds", "chances"], surnames,
          """Surnames: name, up to five countries, a per-cent figure for each. Every
country has surnames. The last record is never drawn. Written by
data/gen/world.py.""")

# ---------------------------------------------------------------- jobs
JOBS = [  # name, title, prominence (1 to 5; the smaller, the bigger the share)
    ("Vocals", "Lead Vocalist", 2),
    ("Lead Guitar", "Lead Guitarist", 3),
    ("Rhythm Guitar", "Rhythm Guitarist", 4),
    ("Bass", "Bass Guitarist", 4),
    ("Drums", "Drummer", 4),
    ("Keyboards", "Keyboard Player", 4),
    ("Backing Vocals", "Backing Vocalist", 5),
    ("Rap", "Rapper", 2),
    ("Decks", "DJ", 3),
    ("Production", "Producer", 3),
    ("Dance", "Dancer", 5),
    ("Singer", "Singer", 2),
    ("Singer-Songwriter", "Singer-Songwriter", 2),
    ("Violin", "Violinist", 4),
    ("Saxophone", "Saxophonist", 3),
    ("Trumpet", "Trumpeter", 4),
    ("Piano", "Pianist", 3),
    ("Percussion", "Percussionist", 5),
    ("MC", "Master of Ceremonies", 3),
    ("Guitar and Vocals", "Singer and Guitarist", 2),
    ("Turntables", "Turntablist", 4),
    ("Banjo", "Banjo Player", 4),
    ("Fiddle", "Fiddler", 4),
    ("Harmonica", "Harmonica Player", 5),
    ("Programming", "Programmer", 4),
    ("Double Bass", "Double Bassist", 4),
]
job = {j[0]: i + 1 for i, j in enumerate(JOBS)}
write_tsv("job", ["name", "title", "prominence"],
          [{"name": n, "title": t, "prominence": p} for n, t, p in JOBS],
          """Band-member jobs: name (artist grid), title (artist screen and news),
prominence 1 to 5 (member weight 6 - prominence). Written by data/gen/world.py.""")

# ---------------------------------------------------------------- styles
J = job
ROCK_LINEUP = [J["Vocals"], J["Lead Guitar"], J["Bass"], J["Drums"], J["Rhythm Guitar"], J["Keyboards"], J["Backing Vocals"]]
POP_LINEUP = [J["Singer"], J["Singer"], J["Backing Vocals"], J["Dance"], J["Backing Vocals"], J["Dance"], J["Dance"]]
DANCE_LINEUP = [J["Production"], J["Decks"], J["Singer"], J["Programming"], J["Dance"], J["Percussion"], J["Dance"]]
RAP_LINEUP = [J["Rap"], J["Rap"], J["Decks"], J["Production"], J["MC"], J["Backing Vocals"], J["Dance"]]
SOUL_LINEUP = [J["Singer"], J["Keyboards"], J["Bass"], J["Drums"], J["Saxophone"], J["Trumpet"], J["Backing Vocals"]]
JAZZ_LINEUP = [J["Saxophone"], J["Piano"], J["Double Bass"], J["Drums"], J["Trumpet"], J["Singer"], J["Percussion"]]
FOLK_LINEUP = [J["Guitar and Vocals"], J["Fiddle"], J["Double Bass"], J["Banjo"], J["Harmonica"], J["Percussion"], J["Backing Vocals"]]
COUNTRY_LINEUP = [J["Guitar and Vocals"], J["Lead Guitar"], J["Bass"], J["Drums"], J["Fiddle"], J["Banjo"], J["Backing Vocals"]]
REGGAE_LINEUP = [J["Vocals"], J["Rhythm Guitar"], J["Bass"], J["Drums"], J["Keyboards"], J["Trumpet"], J["Percussion"]]
LATIN_LINEUP = [J["Singer"], J["Lead Guitar"], J["Percussion"], J["Trumpet"], J["Bass"], J["Piano"], J["Dance"]]
BLUES_LINEUP = [J["Guitar and Vocals"], J["Harmonica"], J["Bass"], J["Drums"], J["Piano"], J["Saxophone"], J["Backing Vocals"]]


def lineup(base, n):
    return base[:n] + [0] * (7 - n)


# name, parent, careerLength, popularity (UK, NA, EU, OC, Other), worldBonus,
# memberCounts (upper, usual, minimum), lineup, solo job, statBases
# (charisma, controversy, flair, dancing, live, attitude, angst, visual),
# bandValue (manufactured %), songwriter %, singing, dancing, gig, quality, gender rule.
# gig is the weight of the stage show, 0 to 25: it picks the show of a tour
# the label arranges (20 and above the most lavish, 15 to 19 elaborate, 9 to
# 14 average, 4 to 8 understated, below 4 basic) and counts the show in a
# gig's rating (above 19 the review rates the show). A club act draws a few
# hundred at a few pounds a ticket and carries no more than an understated
# show, so most styles stay at 8 or below; the dearer shows are for the few
# styles where the show is the point: funk's costumed revue, the one style
# whose show the review rates, then metal, progressive rock and the
# choreographed pop acts. Where a style's show weight came down, its
# singing and dancing weights went up in proportion, so its typical act
# still rates as it did with the dearer show.
STYLES = [
    ("Rock", "", 16, (70, 75, 60, 65, 40), 60, (6, 4, 3), ROCK_LINEUP, J["Guitar and Vocals"], (50, 40, 40, 10, 55, 55, 40, 40), 2, 70, 76, 6, 7, 75, 0),
    ("Pop", "", 9, (80, 80, 75, 75, 60), 70, (4, 1, 1), POP_LINEUP, J["Singer"], (60, 20, 30, 50, 40, 30, 10, 60), 30, 30, 75, 43, 8, 55, 0),
    ("Dance", "", 8, (70, 50, 80, 55, 45), 55, (3, 2, 1), DANCE_LINEUP, J["Production"], (40, 30, 50, 60, 30, 30, 10, 40), 10, 60, 43, 65, 8, 60, 0),
    ("Hip Hop", "", 11, (55, 85, 50, 45, 40), 60, (4, 2, 1), RAP_LINEUP, J["Rap"], (60, 60, 50, 40, 50, 70, 40, 40), 5, 80, 83, 36, 6, 65, 0),
    ("R&B", "", 12, (50, 80, 45, 45, 35), 50, (4, 1, 1), SOUL_LINEUP, J["Singer"], (60, 30, 40, 50, 50, 40, 20, 60), 15, 50, 97, 40, 6, 70, 0),
    ("Country", "", 22, (15, 75, 15, 40, 10), 30, (5, 1, 1), COUNTRY_LINEUP, J["Guitar and Vocals"], (40, 15, 30, 15, 60, 40, 30, 30), 5, 70, 96, 13, 5, 65, 0),
    ("Jazz", "", 30, (20, 25, 30, 15, 15), 15, (5, 4, 1), JAZZ_LINEUP, J["Saxophone"], (40, 10, 70, 10, 70, 40, 30, 20), 0, 60, 44, 7, 3, 90, 0),
    ("Folk", "", 25, (30, 20, 30, 20, 25), 20, (5, 1, 1), FOLK_LINEUP, J["Guitar and Vocals"], (30, 15, 50, 10, 50, 40, 40, 20), 0, 90, 79, 6, 2, 85, 0),
    ("Blues", "", 28, (20, 30, 20, 15, 10), 15, (4, 1, 1), BLUES_LINEUP, J["Guitar and Vocals"], (40, 20, 50, 10, 65, 50, 60, 20), 0, 70, 76, 6, 3, 85, 1),
    ("Reggae", "", 18, (30, 20, 25, 25, 50), 30, (6, 4, 1), REGGAE_LINEUP, J["Vocals"], (50, 40, 50, 30, 60, 40, 30, 30), 5, 60, 71, 24, 5, 70, 0),
    ("World Music", "", 20, (10, 10, 20, 10, 80), 70, (6, 4, 1), LATIN_LINEUP, J["Singer"], (50, 15, 60, 40, 60, 30, 20, 40), 5, 60, 71, 36, 6, 75, 0),
    ("Easy Listening", "", 25, (25, 25, 25, 25, 20), 40, (3, 1, 1), SOUL_LINEUP, J["Singer"], (50, 5, 30, 20, 40, 20, 5, 40), 20, 20, 88, 11, 3, 55, 0),
    ("Indie", "Rock", 12, (75, 40, 50, 45, 20), 40, (5, 4, 3), ROCK_LINEUP, J["Guitar and Vocals"], (40, 30, 60, 10, 45, 60, 60, 40), 0, 80, 75, 7, 3, 80, 0),
    ("Punk", "Rock", 10, (45, 40, 35, 30, 15), 10, (5, 4, 3), ROCK_LINEUP, J["Vocals"], (40, 80, 40, 10, 55, 80, 70, 30), 0, 70, 63, 7, 3, 55, 0),
    ("Heavy Metal", "Rock", 20, (45, 50, 70, 40, 35), 45, (6, 5, 4), ROCK_LINEUP, J["Vocals"], (45, 60, 50, 5, 70, 60, 60, 30), 0, 60, 72, 0, 12, 65, 1),
    ("Alternative", "Rock", 14, (55, 65, 45, 50, 20), 40, (5, 4, 3), ROCK_LINEUP, J["Guitar and Vocals"], (40, 40, 60, 10, 55, 55, 65, 35), 0, 75, 77, 7, 5, 75, 0),
    ("Progressive Rock", "Rock", 24, (20, 20, 25, 15, 10), 10, (6, 5, 4), ROCK_LINEUP, J["Keyboards"], (35, 20, 70, 5, 65, 40, 40, 20), 0, 70, 57, 0, 12, 90, 1),
    ("Rock and Roll", "Rock", 20, (30, 35, 25, 25, 20), 30, (5, 4, 3), ROCK_LINEUP, J["Guitar and Vocals"], (60, 40, 50, 40, 65, 50, 30, 40), 0, 60, 73, 36, 7, 60, 1),
    ("Grunge", "Alternative", 8, (30, 45, 30, 35, 10), 10, (5, 4, 3), ROCK_LINEUP, J["Guitar and Vocals"], (35, 55, 40, 5, 55, 60, 85, 25), 0, 75, 71, 0, 4, 70, 0),
    ("Britpop", "Indie", 9, (85, 20, 35, 40, 15), 35, (6, 5, 4), ROCK_LINEUP, J["Guitar and Vocals"], (60, 55, 50, 15, 50, 70, 40, 50), 0, 70, 74, 12, 6, 70, 1),
    ("Emo", "Punk", 7, (40, 55, 35, 40, 15), 30, (5, 4, 3), ROCK_LINEUP, J["Vocals"], (40, 35, 40, 10, 50, 50, 90, 45), 0, 70, 70, 6, 5, 60, 0),
    ("Death Metal", "Heavy Metal", 15, (10, 15, 30, 10, 10), 5, (5, 4, 3), ROCK_LINEUP, J["Vocals"], (30, 85, 40, 0, 70, 80, 85, 20), 0, 60, 46, 0, 8, 55, 1),
    ("Teen Pop", "Pop", 6, (75, 80, 70, 70, 55), 85, (2, 1, 1), POP_LINEUP, J["Singer"], (65, 10, 25, 60, 35, 20, 10, 70), 60, 10, 70, 50, 13, 40, 0),
    ("Boy Band", "Pop", 6, (80, 60, 75, 70, 55), 80, (6, 5, 4), POP_LINEUP, J["Singer"], (65, 10, 20, 65, 35, 20, 10, 70), 80, 10, 60, 70, 11, 35, 1),
    ("Girl Group", "Pop", 6, (75, 65, 65, 65, 50), 80, (5, 4, 3), POP_LINEUP, J["Singer"], (65, 20, 25, 65, 35, 30, 10, 75), 75, 10, 60, 70, 11, 40, 2),
    ("Synthpop", "Pop", 12, (50, 35, 55, 35, 30), 35, (4, 2, 1), DANCE_LINEUP, J["Singer"], (45, 30, 60, 30, 35, 40, 40, 50), 5, 70, 62, 28, 8, 70, 0),
    ("House", "Dance", 9, (70, 45, 75, 50, 40), 55, (3, 2, 1), DANCE_LINEUP, J["Production"], (40, 25, 50, 65, 30, 30, 10, 45), 10, 60, 49, 70, 8, 60, 0),
    ("Techno", "Dance", 10, (40, 30, 80, 35, 35), 40, (3, 1, 1), DANCE_LINEUP, J["Production"], (30, 30, 60, 50, 30, 30, 20, 30), 5, 70, 11, 69, 8, 65, 0),
    ("Trance", "Dance", 8, (60, 35, 75, 50, 45), 50, (3, 1, 1), DANCE_LINEUP, J["Production"], (35, 20, 50, 55, 30, 25, 15, 40), 5, 70, 24, 72, 8, 60, 0),
    ("Drum and Bass", "Dance", 8, (60, 20, 40, 40, 20), 15, (3, 2, 1), DANCE_LINEUP, J["Production"], (40, 40, 60, 55, 40, 50, 30, 35), 0, 80, 38, 63, 7, 65, 0),
    ("Gangsta Rap", "Hip Hop", 9, (40, 80, 40, 35, 30), 55, (4, 1, 1), RAP_LINEUP, J["Rap"], (65, 90, 50, 30, 50, 85, 50, 45), 5, 80, 83, 24, 7, 55, 1),
    ("Grime", "Hip Hop", 8, (70, 10, 25, 20, 10), 5, (4, 2, 1), RAP_LINEUP, J["MC"], (55, 70, 55, 35, 50, 80, 55, 35), 0, 85, 84, 30, 5, 65, 0),
    ("Soul", "R&B", 20, (40, 45, 35, 30, 25), 35, (5, 1, 1), SOUL_LINEUP, J["Singer"], (60, 15, 50, 40, 65, 30, 40, 40), 5, 60, 102, 34, 4, 80, 0),
    ("Funk", "R&B", 16, (30, 40, 30, 25, 25), 25, (6, 5, 3), SOUL_LINEUP, J["Bass"], (55, 30, 70, 60, 70, 40, 20, 40), 0, 60, 57, 57, 20, 75, 0),
    ("Bluegrass", "Country", 30, (5, 25, 5, 10, 5), 5, (5, 4, 3), FOLK_LINEUP, J["Banjo"], (30, 5, 50, 10, 70, 30, 20, 15), 0, 60, 76, 6, 2, 85, 0),
    ("Ska", "Reggae", 12, (40, 20, 35, 25, 20), 15, (7, 6, 5), REGGAE_LINEUP, J["Vocals"], (50, 40, 50, 50, 70, 50, 30, 35), 0, 60, 61, 54, 6, 60, 0),
    ("Latin", "World Music", 14, (30, 60, 45, 25, 70), 75, (6, 1, 1), LATIN_LINEUP, J["Singer"], (65, 20, 50, 70, 60, 30, 15, 60), 20, 50, 83, 67, 7, 60, 0),
    # Reserved for the great acts of the past; never given to a new act, and
    # the last style record is never drawn in any case.
    ("Legend", "", 40, (50, 50, 50, 50, 50), 50, (5, 4, 1), ROCK_LINEUP, J["Vocals"], (80, 40, 70, 30, 80, 50, 40, 60), 0, 80, 70, 20, 20, 90, 0),
]
style_id = {s[0]: i + 1 for i, s in enumerate(STYLES)}


def largest_count(mc):
    upper, usual, _ = mc
    return max(usual, upper - 1) if upper > usual else usual


style_rows = []
for s in STYLES:
    (name, parent, career, pop, wb, mc, lineup_base, solo, stats, bandv, writer, sing, dance, gig, quality, gender) = s
    style_rows.append({
        "name": name, "careerLength": career, "popularity": list(pop), "worldBonus": wb,
        "memberCounts": list(mc), "jobChances": lineup(lineup_base, largest_count(mc)), "genValue1": solo,
        "statBases": list(stats), "bandValue": bandv, "genValue2": writer, "singingWeight": sing,
        "dancingWeight": dance, "gigValue": gig, "qualityValue": quality,
        "parentStyleId": style_id[parent] if parent else 0, "genValue3": gender})
write_tsv("style", ["name", "careerLength", "popularity", "worldBonus", "memberCounts", "jobChances", "genValue1",
                    "statBases", "bandValue", "genValue2", "singingWeight", "dancingWeight", "gigValue",
                    "qualityValue", "parentStyleId", "genValue3"], style_rows,
          """Music styles. popularity per territory (UK, North America, Europe, Oceania,
Other); memberCounts (upper, usual, minimum); jobChances: job of line-up
positions 1-7; genValue1 solo job; statBases: charisma, controversy, flair,
dancing, live, attitude, angst, visual; bandValue: % manufactured acts;
genValue2: songwriter %; genValue3: 0 mixed, 1 male, 2 female. "Legend" is
last: never drawn. Written by data/gen/world.py.""")

# ---------------------------------------------------------------- style homes
HOMES = {  # style -> [(country, chance)], most likely first; the last one is never drawn
    "Rock": "England 80, United States 80, Scotland 50, Wales 40, Northern Ireland 30, Ireland 50, Canada 60, Australia 80, New Zealand 50, Germany 40, Sweden 40, Netherlands 30, Italy 20, Japan 40, Brazil 35, Argentina 30, Finland 25, South Africa 15, Chile 15, Norway 20",
    "Pop": "United States 90, England 80, Sweden 60, Canada 50, Australia 75, Ireland 40, Scotland 40, Wales 25, Northern Ireland 20, Germany 40, France 35, Italy 30, Spain 30, Netherlands 30, Denmark 30, Norway 30, Japan 50, South Korea 50, Brazil 45, Mexico 30, South Africa 20, New Zealand 45, Fiji 15, Argentina 20, Philippines 25, Belgium 15",
    "Dance": "England 80, Germany 70, Netherlands 70, France 50, Belgium 40, Italy 40, Sweden 35, United States 50, Spain 30, Scotland 30, Australia 50, New Zealand 25, Brazil 30, South Africa 25, Japan 20, Denmark 15",
    "Hip Hop": "United States 95, England 50, France 50, Canada 40, Germany 30, South Africa 35, Nigeria 35, Brazil 30, Japan 30, South Korea 35, Australia 40, New Zealand 30, Senegal 15, Netherlands 10",
    "R&B": "United States 95, England 50, Canada 35, Jamaica 20, Nigeria 35, Ghana 15, France 20, Netherlands 15, Australia 30, New Zealand 20, Wales 10, South Africa 25",
    "Country": "United States 95, Canada 60, Australia 40, Ireland 25, New Zealand 20, England 10, Brazil 20, South Africa 15, Philippines 15, Scotland 10",
    "Jazz": "United States 90, France 40, England 40, Germany 30, Norway 25, Sweden 25, Netherlands 20, Italy 20, Japan 35, Brazil 35, Cuba 30, South Africa 30, Australia 20, Poland 15, Denmark 15",
    "Folk": "Ireland 80, Scotland 70, England 60, Wales 50, Northern Ireland 40, United States 50, Canada 35, Australia 40, New Zealand 30, Norway 20, Sweden 20, Finland 15, Germany 15, Argentina 15, Chile 15, South Africa 15, Hungary 10",
    "Blues": "United States 95, England 40, Canada 20, Mali 20, Ireland 15, Australia 15, South Africa 15, Brazil 10, Scotland 10",
    "Reggae": "Jamaica 95, England 50, United States 30, Trinidad and Tobago 30, Barbados 20, Ghana 25, Nigeria 25, Ivory Coast 20, Germany 10, New Zealand 40, Australia 20, Fiji 25, South Africa 15, Bahamas 10",
    "World Music": "Mali 60, Senegal 60, Nigeria 50, Ghana 40, South Africa 50, Cuba 50, Brazil 50, India 50, Turkey 30, Egypt 30, Morocco 30, Algeria 25, Ireland 20, Portugal 25, Greece 20, Ethiopia 25, Democratic Republic of the Congo 30, Kenya 20, Cape Verde 20, Indonesia 20, Iran 15, Pakistan 20, Madagascar 10",
    "Easy Listening": "United States 60, England 50, Ireland 40, Wales 40, Italy 30, France 25, Germany 25, Canada 25, Australia 35, New Zealand 15, Netherlands 15, Japan 20, Brazil 15, Philippines 20, Scotland 10",
    "Indie": "England 90, Scotland 70, Wales 50, Northern Ireland 40, Ireland 50, United States 60, Canada 45, Australia 60, Sweden 30, Iceland 20, New Zealand 40, Japan 20, South Africa 10, Norway 15",
    "Punk": "England 90, United States 80, Ireland 40, Scotland 40, Northern Ireland 35, Wales 25, Canada 30, Australia 50, New Zealand 20, Germany 25, Sweden 20, Japan 30, Brazil 20, Argentina 15, Finland 10",
    "Heavy Metal": "England 70, United States 70, Germany 70, Sweden 60, Finland 60, Norway 50, Wales 30, Scotland 25, Canada 35, Australia 45, New Zealand 15, Netherlands 30, Brazil 40, Japan 35, Denmark 20, Poland 20, Austria 15",
    "Alternative": "United States 90, England 70, Canada 45, Australia 35, Ireland 30, Scotland 30, Wales 20, Northern Ireland 15, New Zealand 35, Germany 15, Japan 15, Brazil 15, Iceland 15",
    "Progressive Rock": "England 80, United States 50, Canada 30, Germany 30, Italy 30, Sweden 25, Netherlands 20, Australia 15, Scotland 20, Norway 15",
    "Rock and Roll": "United States 90, England 60, Australia 45, Canada 25, Ireland 20, Scotland 20, Wales 15, Germany 15",
    "Grunge": "United States 95, Canada 30, Australia 25, England 20, New Zealand 15, Brazil 15, Japan 10, Ireland 10",
    "Britpop": "England 95, Scotland 60, Wales 50, Northern Ireland 30, Ireland 20",
    "Emo": "United States 90, Canada 40, England 40, Australia 25, Wales 20, Scotland 15, Mexico 15, Japan 20, Brazil 20, Philippines 15, Ireland 10",
    "Death Metal": "Sweden 80, Finland 70, United States 60, Norway 60, England 30, Germany 40, Poland 40, Netherlands 25, Brazil 35, Australia 20, New Zealand 10, Denmark 20, Japan 15, Scotland 10",
    "Teen Pop": "United States 90, England 70, Canada 50, Ireland 40, Scotland 30, Wales 20, Sweden 30, Japan 40, South Korea 50, Germany 25, Mexico 25, Australia 50, New Zealand 25, Philippines 20, Brazil 20",
    "Boy Band": "England 80, Ireland 80, United States 70, Scotland 40, Wales 30, Northern Ireland 30, South Korea 60, Japan 50, Germany 30, Netherlands 20, Sweden 20, Australia 40, New Zealand 20, Denmark 15",
    "Girl Group": "England 80, United States 80, South Korea 60, Japan 50, Ireland 40, Scotland 30, Wales 30, Australia 45, New Zealand 15, Germany 25, Sweden 20, Spain 15, Canada 15",
    "Synthpop": "England 80, Germany 60, Sweden 40, Norway 30, Scotland 30, France 30, United States 30, Belgium 20, Netherlands 20, Japan 30, Australia 15, Brazil 15, Denmark 15",
    "House": "England 80, United States 60, Netherlands 50, France 40, Italy 40, Germany 40, Scotland 30, Belgium 25, Spain 25, South Africa 40, Australia 40, New Zealand 20, Brazil 20, Sweden 15",
    "Techno": "Germany 90, United States 50, Netherlands 50, Belgium 40, England 40, France 30, Scotland 20, Sweden 20, Japan 30, Australia 15, South Africa 15, Austria 10",
    "Trance": "Netherlands 90, Germany 70, England 60, Belgium 40, Sweden 30, Israel 25, Norway 20, Australia 40, New Zealand 15, Scotland 20, Ukraine 15, South Africa 15, Brazil 15, Russia 10",
    "Drum and Bass": "England 95, Scotland 40, Wales 40, Netherlands 30, Belgium 20, Australia 20, New Zealand 25, Brazil 30, South Africa 20, Japan 15, Northern Ireland 10",
    "Gangsta Rap": "United States 95, England 30, France 25, Canada 20, Germany 15, South Africa 25, Brazil 15, Jamaica 10",
    "Grime": "England 95, Scotland 30, Wales 25, Ireland 15, Northern Ireland 10",
    "Soul": "United States 95, England 60, Scotland 30, Wales 25, Ireland 25, Canada 20, Nigeria 30, Ghana 20, Australia 30, New Zealand 15, South Africa 15, Brazil 15, Jamaica 10",
    "Funk": "United States 95, England 40, Brazil 45, Nigeria 25, Ghana 20, France 20, Germany 15, Japan 15, Australia 15, Jamaica 10",
    "Bluegrass": "United States 95, Canada 40, Ireland 25, Australia 15, Czech Republic 15, Scotland 10",
    "Ska": "Jamaica 80, England 80, United States 40, Wales 20, Scotland 20, Mexico 25, Germany 20, Japan 15, Australia 20, New Zealand 15, Spain 15, Brazil 20, Argentina 10",
    "Latin": "Mexico 80, Cuba 80, Colombia 70, Spain 60, Argentina 50, Brazil 60, Venezuela 40, Dominican Republic 50, Peru 35, Chile 30, United States 50, Panama 20, Ecuador 20, Uruguay 20",
    "Legend": "England 60, United States 60, Ireland 30, Scotland 30, Canada 20",
}
# The far territories' acts: the chances above, times these, for the home
# countries in Oceania and the Other Territories (at most 100; the last link
# of a style, never drawn, as it is). The small labels there sign acts of
# their own territory, and their charts live on them.
FAR_HOME_WEIGHT = {"O": 3.0, "S": 2.5, "F": 2.5, "A": 2.5}
continent_of = {c[0]: c[2] for c in PLACES}
assstyle = []
for s in STYLES:
    parts = HOMES[s[0]].split(",")
    for k, part in enumerate(parts):
        cname, chance = part.strip().rsplit(" ", 1)
        chance = int(chance)
        if k < len(parts) - 1:
            chance = min(100, round(chance * FAR_HOME_WEIGHT.get(continent_of[cname], 1)))
        assstyle.append({"styleId": style_id[s[0]], "countryId": country_id[cname], "chance": chance})
write_tsv("assstyle", ["styleId", "countryId", "chance"], assstyle,
          """Home countries of each style with the per-cent chance that a drawn link is
taken. Grouped by style, most likely first; the last link of a style with two
or more is never drawn. Written by data/gen/world.py.""")

# ---------------------------------------------------------------- looks
# profile: 0 visual level; 1-2 controversy range; 3 dancing level; 4-5 attitude
# range; 6-7 angst range; 8 gender (0 any, 1 male, 2 female); 9 charisma level;
# 10-11 flair range; 12-13 age range; 14-20 unused.
# name, gender, visual, controversy, dancing, attitude, angst, charisma, flair, age
LOOKS = [
    ("Leather and Studs", 0, 30, (40, 100), 0, (40, 100), (40, 100), 20, (0, 100), (17, 45)),
    ("Glam", 0, 60, (30, 100), 20, (30, 100), (0, 70), 50, (50, 100), (17, 40)),
    ("Plaid and Denim", 0, 0, (20, 80), 0, (30, 100), (50, 100), 0, (0, 70), (17, 35)),
    ("Spikes and Safety", 0, 20, (60, 100), 0, (60, 100), (40, 100), 20, (30, 100), (16, 35)),
    ("Boy Next Door", 1, 50, (0, 40), 40, (0, 50), (0, 40), 50, (0, 100), (15, 28)),
    ("Pop Princess", 2, 60, (0, 50), 50, (0, 60), (0, 40), 50, (0, 100), (15, 28)),
    ("Diva", 2, 70, (20, 80), 30, (40, 100), (0, 60), 70, (40, 100), (20, 50)),
    ("Bling", 0, 50, (40, 100), 20, (50, 100), (0, 70), 50, (30, 100), (17, 40)),
    ("Streetwear", 0, 20, (30, 100), 30, (40, 100), (20, 100), 30, (0, 100), (16, 35)),
    ("Raver", 0, 20, (20, 90), 60, (0, 80), (0, 60), 20, (30, 100), (17, 32)),
    ("Club Chic", 0, 60, (10, 70), 60, (20, 80), (0, 50), 40, (40, 100), (18, 35)),
    ("Gothic", 0, 30, (30, 100), 0, (20, 80), (60, 100), 20, (30, 100), (16, 40)),
    ("Side Fringe", 0, 30, (10, 70), 0, (0, 60), (60, 100), 10, (0, 80), (15, 28)),
    ("Thrift Shop", 0, 20, (10, 70), 0, (20, 80), (20, 80), 30, (30, 100), (17, 35)),
    ("Sharp Mod", 1, 40, (10, 60), 20, (30, 80), (0, 60), 40, (40, 100), (17, 40)),
    ("Flower Child", 0, 0, (10, 60), 10, (0, 50), (0, 50), 20, (30, 100), (18, 70)),
    ("Cowboy", 1, 20, (0, 60), 0, (10, 70), (0, 60), 30, (0, 80), (18, 70)),
    ("Rhinestone Cowgirl", 2, 40, (0, 60), 10, (10, 70), (0, 50), 40, (0, 80), (18, 60)),
    ("Tailored Suit", 1, 40, (0, 50), 0, (0, 60), (0, 60), 40, (40, 100), (25, 90)),
    ("Evening Gown", 2, 60, (0, 40), 0, (0, 60), (0, 60), 50, (30, 100), (25, 90)),
    ("Rude Boy", 1, 30, (20, 80), 40, (30, 90), (0, 60), 30, (30, 100), (17, 40)),
    ("Dreadlocks", 0, 10, (20, 80), 20, (0, 60), (0, 50), 30, (30, 100), (18, 70)),
    ("Funky Threads", 0, 40, (10, 70), 50, (20, 80), (0, 50), 50, (50, 100), (18, 50)),
    ("Elder Statesman", 0, 0, (0, 100), 0, (0, 100), (0, 100), 40, (0, 100), (45, 255)),
    # Catch-alls last: they score 50 for every artist, so a look above wins a tie.
    ("Casual Guy", 1, 0, (0, 255), 0, (0, 255), (0, 255), 0, (0, 255), (0, 255)),
    ("Casual Girl", 2, 0, (0, 255), 0, (0, 255), (0, 255), 0, (0, 255), (0, 255)),
    ("Plain Clothes", 0, 0, (0, 255), 0, (0, 255), (0, 255), 0, (0, 255), (0, 255)),
]
look_rows = []
for name, gender, vis, contr, dance, att, angst, cha, flair, age in LOOKS:
    p = [0] * 21
    p[0] = vis
    p[1], p[2] = contr
    p[3] = dance
    p[4], p[5] = att
    p[6], p[7] = angst
    p[8] = gender
    p[9] = cha
    p[10], p[11] = flair
    p[12], p[13] = age
    look_rows.append({"name": name, "profile": p})
look_id = {l[0]: i + 1 for i, l in enumerate(LOOKS)}
write_tsv("look", ["name", "profile"], look_rows,
          """Looks (images). profile: 0 visual level; 1-2 controversy range; 3 dancing
level; 4-5 attitude range; 6-7 angst range; 8 gender (0 any, 1 male,
2 female); 9 charisma level; 10-11 flair range; 12-13 age range; 14-20 unused.
The last three fit every artist. Written by data/gen/world.py.""")

LOOK_STYLES = {
    "Leather and Studs": "Heavy Metal 15, Death Metal 20, Rock 5",
    "Glam": "Rock 10, Rock and Roll 5, Synthpop 5",
    "Plaid and Denim": "Grunge 20, Alternative 10",
    "Spikes and Safety": "Punk 20, Emo 5",
    "Boy Next Door": "Boy Band 20, Teen Pop 15, Pop 10",
    "Pop Princess": "Teen Pop 20, Girl Group 15, Pop 10",
    "Diva": "R&B 15, Soul 15, Pop 5",
    "Bling": "Gangsta Rap 20, Hip Hop 15, R&B 10",
    "Streetwear": "Grime 20, Hip Hop 10, Drum and Bass 5",
    "Raver": "Techno 15, Trance 15, Drum and Bass 15, Dance 10",
    "Club Chic": "House 15, Dance 10, Synthpop 10",
    "Gothic": "Synthpop 5, Heavy Metal 5, Alternative 5",
    "Side Fringe": "Emo 20",
    "Thrift Shop": "Indie 15, Britpop 10, Alternative 10",
    "Sharp Mod": "Britpop 20, Ska 10",
    "Flower Child": "Folk 15, Progressive Rock 10, World Music 5",
    "Cowboy": "Country 15, Bluegrass 15",
    "Rhinestone Cowgirl": "Country 15, Bluegrass 10",
    "Tailored Suit": "Jazz 15, Easy Listening 15, Blues 10",
    "Evening Gown": "Jazz 15, Easy Listening 15, Soul 5",
    "Rude Boy": "Ska 20, Reggae 10",
    "Dreadlocks": "Reggae 20, World Music 5",
    "Funky Threads": "Funk 20, Soul 10, Latin 10",
    "Elder Statesman": "Blues 10, Legend 20",
}
asslook = []
for lname, spec in LOOK_STYLES.items():
    for part in spec.split(","):
        sname, bonus = part.strip().rsplit(" ", 1)
        asslook.append({"lookId": look_id[lname], "styleId": style_id[sname], "bonus": int(bonus)})
write_tsv("asslook", ["lookId", "styleId", "bonus"], asslook,
          """Look-style links: the bonus added to the look score of an artist of the
style wearing the look. One link per pair. Written by data/gen/world.py.""")
