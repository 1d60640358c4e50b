#!/usr/bin/env python3
"""Writes data/business.tsv: the world's recording studios (0), manufacturing
plants (1) and distribution firms (2). Every territory gets eight independent
studios, five plants and five firms in its music cities, with qualities
spread from about 20 to 95 (so each has a firm of 60 or more, whose weekly
capacity carries the biggest first weeks); the five largest labels own a
studio in their home city. Everything ships open: a facility is only ever
closed while a label builds it. Running costs are worked out by the new game;
a label's own studio costs it far less than a twentieth of its cash a month.
All names are our own."""

import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contentlib import DATA, World, read_json, write_tsv  # noqa: E402

SEED = 24130
STUDIOS, PLANTS, FIRMS = 8, 5, 5
LOW, HIGH = 20, 95

# The music cities of each territory: (country, city, weight of the draw).
PLACES = {
    0: [("England", "London", 6), ("England", "Manchester", 2), ("England", "Bristol", 1), ("England", "Leeds", 1),
        ("England", "Liverpool", 1), ("England", "Birmingham", 1), ("Scotland", "Glasgow", 2),
        ("Scotland", "Edinburgh", 1), ("Wales", "Cardiff", 1), ("Northern Ireland", "Belfast", 1)],
    1: [("United States", "Los Angeles", 4), ("United States", "New York", 4), ("United States", "Nashville", 3),
        ("United States", "Chicago", 1), ("United States", "Austin", 1), ("United States", "Seattle", 1),
        ("United States", "Atlanta", 1), ("United States", "Memphis", 1), ("Canada", "Toronto", 2),
        ("Canada", "Montreal", 1), ("Canada", "Vancouver", 1)],
    2: [("Germany", "Berlin", 3), ("Germany", "Hamburg", 2), ("Germany", "Cologne", 1), ("France", "Paris", 3),
        ("Netherlands", "Amsterdam", 2), ("Sweden", "Stockholm", 2), ("Spain", "Madrid", 1),
        ("Spain", "Barcelona", 1), ("Italy", "Milan", 1), ("Ireland", "Dublin", 1), ("Belgium", "Brussels", 1),
        ("Denmark", "Copenhagen", 1)],
    3: [("Australia", "Sydney", 4), ("Australia", "Melbourne", 3), ("Australia", "Brisbane", 1),
        ("Australia", "Perth", 1), ("Australia", "Adelaide", 1), ("New Zealand", "Auckland", 2),
        ("New Zealand", "Wellington", 1), ("New Zealand", "Christchurch", 1)],
    4: [("Japan", "Tokyo", 4), ("Japan", "Osaka", 2), ("Brazil", "São Paulo", 2), ("Brazil", "Rio de Janeiro", 1),
        ("South Africa", "Johannesburg", 2), ("South Africa", "Cape Town", 1), ("Argentina", "Buenos Aires", 1),
        ("South Korea", "Seoul", 1), ("India", "Mumbai", 1)],
}

# The first world's businesses keep their names, places and qualities.
KEPT = {
    0: [("Halfmoon Lane Studios", 0, "London", 72), ("Ridgeford Pressing Works", 1, "London", 55),
        ("Albion Crate Distribution", 2, "London", 70)],
    1: [("Canyon Glass Studios", 0, "Los Angeles", 75), ("Keystone Disc Plant", 1, "Los Angeles", 60),
        ("Coastline Music Distribution", 2, "Los Angeles", 74)],
    2: [("Spreeufer Tonstudio", 0, "Berlin", 68), ("Rheinpresse Manufacturing", 1, "Berlin", 52),
        ("Continental Sound Logistics", 2, "Berlin", 68)],
    3: [("Saltbush Studios", 0, "Sydney", 64), ("Harbourside Disc Company", 1, "Sydney", 48),
        ("Antipodean Music Freight", 2, "Sydney", 62)],
    4: [("Hoshizora Recording", 0, "Tokyo", 66), ("Eastern Pressing Company", 1, "Tokyo", 50),
        ("Farhorizon Distribution", 2, "Tokyo", 64)],
}

# The studios of the largest labels, in their home cities.
OWNED = {"Vantleigh Music Group": "Crowncourt Studios", "Sorrelwood Records": "Lamplight Row Recording",
         "Meridane Entertainment": "Bluewater Sound Rooms", "Aldenhoff Music": "Aldenhoff Klangwerk",
         "Kasumiya Music": "Sorairo Recording House"}

# Word stock for coined names, by language of the place.
EN_FIRST = ("Ash Bram Cal Dun Ell Fen Gar Hal Kel Lind Mar Nor Orr Pen Quil Ros Stan Tal Ver Wick Brack Cor "
            "Dray Hart Lom Mell Pell Rand Selk Thorn Amber Copper Elder Heather Juniper Larch Moss Rowan "
            "Sorrel Teasel Willow").split()
EN_LAST = ("bury combe ford ley more ton wick well by shaw gate field ridge worth den hurst mere stead low "
           "croft bridge haven moor vale holm water brook dale wood").split()
EN_ADJ = ("Amber Blue Bright Cobalt Copper Crooked Distant Golden Green Grey Hollow Iron Long Lucky Marble "
          "North Quiet Red Silver Slow South Still Tall West White Wild Winter").split()
EN_NOUN = ("Anchor Bell Compass Crane Ferry Harbour Heron Kettle Kite Lantern Lark Mill Orchard Otter Pier "
           "Quarry Reed Signal Sparrow Spindle Swallow Thistle Tide Weir Wharf Wren").split()
DE_FIRST = "Alt Berg Birken Brunnen Eichen Falken Grün Hain Linden Mohn Rosen Stein Tannen Wald Weiden Kirsch".split()
DE_LAST = "hof tal bach feld au heim stein brück hain wiese".split()
FR_FIRST = "Belle Clair Mont Val Roche Pont Vert Beau Haut Fleur Bois Sable".split()
FR_LAST = "ville mont rive champ fontaine lac val roc".split()
IB_FIRST = "Alba Sol Luz Mar Monte Vista Oro Plata Flor Cielo Brisa Arena".split()
IB_LAST = "verde alta nueva clara dorada serena viva".split()
JP = "Kazehana Tsukiakari Yamabuki Kawasemi Hotaru Asagiri Minamo Kogarashi Hidamari Yuugure Shiokaze Hanabira".split()
KR = "Hangaram Haneul Byeolbit Mirinae Sopoong Dasom Nuri Saebyeok".split()
IN = "Sargam Taranga Mehfil Raagini Sitara Jharna Madhur Gulmohar".split()

LANGUAGE = {"Germany": "de", "France": "fr", "Belgium": "fr", "Spain": "es", "Argentina": "es", "Italy": "it",
            "Brazil": "pt", "Japan": "jp", "South Korea": "kr", "India": "in"}

# Words of real studios, plants and distributors that a name must not hold.
AVOID = re.compile(r"\b(abbey|electric lady|sunset|olympic|record plant|hit factory|sound city|power station|"
                   r"ocean way|real world|metropolis|trident|strawberry|manor|townhouse|britannia|church|village|"
                   r"capitol|criteria|blackbird|polar|hansa|rockfield|sphere|angel|sarm|konk|rak|avatar|conway|"
                   r"cherokee|westlake|henson|sun|muscle shoals|stax|chess|motown|tuff gong|studio one|"
                   r"compass point|air|sonopress|optimal|pallas|rainbo|proper|cargo|universal|sony|emi|warner|"
                   r"gold star|hitsville|livingston|mayfair|eastcote|morgan|sound techniques|the pool)\b", re.I)


def coined(rng, first, last):
    return rng.choice(first) + rng.choice(last)


def en_name(rng, kind):
    x = coined(rng, EN_FIRST, EN_LAST)
    pair = f"{rng.choice(EN_ADJ)} {rng.choice(EN_NOUN)}"
    forms = {
        0: [f"{x} Studios", f"{x} Recording", f"{x} Sound Rooms", f"The {rng.choice(EN_NOUN)} Rooms",
            f"{pair} Studios", f"{x} Lane Studios", f"{rng.choice(EN_NOUN)} Yard Recording"],
        1: [f"{x} Pressing Works", f"{x} Disc Manufacturing", f"{pair} Pressings", f"{x} Disc Company",
            f"{x} Vinyl and Disc Works"],
        2: [f"{x} Distribution", f"{x} Music Freight", f"{pair} Distribution", f"{x} Sound Logistics",
            f"{x} Record Carriers"],
    }
    return rng.choice(forms[kind])


def local_name(rng, kind, language):
    if language == "de":
        x = coined(rng, DE_FIRST, DE_LAST)
        return rng.choice([[f"{x} Tonstudio", f"Klangraum {x}"], [f"{x} Presswerk"], [f"{x} Musikvertrieb"]][kind])
    if language == "fr":
        x = coined(rng, FR_FIRST, FR_LAST)
        return [f"Studio {x}", f"Pressage {x}", f"{x} Diffusion"][kind]
    if language == "es":
        x = coined(rng, IB_FIRST, IB_LAST)
        return [f"Estudios {x}", f"Prensados {x}", f"Distribuidora {x}"][kind]
    if language == "it":
        x = coined(rng, IB_FIRST, IB_LAST)
        return [f"Studi {x}", f"Stampa Dischi {x}", f"{x} Distribuzione"][kind]
    if language == "pt":
        x = coined(rng, IB_FIRST, IB_LAST)
        return [f"Estúdio {x}", f"Prensagem {x}", f"{x} Distribuidora"][kind]
    words = {"jp": JP, "kr": KR, "in": IN}[language]
    x = rng.choice(words)
    return rng.choice([[f"{x} Recording", f"{x} Sound Studio"], [f"{x} Disc Press", f"{x} Pressing"],
                       [f"{x} Music Distribution", f"{x} Record Logistics"]][kind])


def business_name(rng, kind, country, used):
    for _ in range(10000):
        language = LANGUAGE.get(country)
        # Most businesses of a non-English country carry a name in its language.
        name = local_name(rng, kind, language) if language and rng.random() < 0.6 else en_name(rng, kind)
        if len(name) <= 50 and name.lower() not in used and not AVOID.search(name):
            used.add(name.lower())
            return name
    sys.exit("not enough business names")


def spread(rng, count):
    """count qualities from about LOW to HIGH, evenly spaced with a little
    play, in random order."""
    if count == 1:
        return [rng.randint(LOW, HIGH)]
    step = (HIGH - LOW) / (count - 1)
    out = [min(HIGH, max(LOW, round(LOW + i * step) + rng.randint(-3, 3))) for i in range(count)]
    rng.shuffle(out)
    return out


def main():
    world = World()
    rng = random.Random(SEED)

    def city_of(country, name):
        c = world.country(country)
        for city in world.cities_of.get(c["id"], []):
            if city["name"] == name:
                return city
        sys.exit(f"{name} is not a city of {country} in data/city.tsv")

    labels = read_json("label")
    largest = sorted(range(len(labels)), key=lambda i: -float(labels[i]["cash"]))[:len(OWNED)]
    if sorted(labels[i]["name"] for i in largest) != sorted(OWNED):
        sys.exit("the studios of the largest labels name other labels: " + ", ".join(labels[i]["name"] for i in largest))

    used = set()
    rows = []
    for territory in range(5):
        places = PLACES[territory]
        weights = [w for _, _, w in places]
        kept = KEPT[territory]
        for kind, count in ((0, STUDIOS), (1, PLANTS), (2, FIRMS)):
            own = [k for k in kept if k[1] == kind]
            qualities = spread(rng, count - len(own))
            for name, _, city, quality in own:
                country = next(c for c, n, _ in places if n == city)
                used.add(name.lower())
                rows.append({"name": name, "businessType": kind, "cityId": city_of(country, city)["id"],
                             "quality": quality, "ownerLabelId": 0})
            for quality in qualities:
                country, city, _ = rng.choices(places, weights)[0]
                rows.append({"name": business_name(rng, kind, country, used), "businessType": kind,
                             "cityId": city_of(country, city)["id"], "quality": quality, "ownerLabelId": 0})
    for index in sorted(largest):
        name = OWNED[labels[index]["name"]]
        used.add(name.lower())
        rows.append({"name": name, "businessType": 0, "cityId": labels[index]["cityId"],
                     "quality": rng.randint(84, 94), "ownerLabelId": index + 1})
    for r in rows:
        r.update({"openFlag": -1, "unusedValue": 0, "runningCost": 0})
    write_tsv("business", ["name", "businessType", "cityId", "quality", "ownerLabelId", "openFlag", "unusedValue",
                           "runningCost"], rows,
              "Studios (0), manufacturing plants (1) and distribution firms (2). Generated by data/gen/business.py;\n"
              "edit the script, not this file. runningCost is worked out by the new game.")


if __name__ == "__main__":
    main()
