#!/usr/bin/env python3
"""Writes data/festival.tsv: the yearly festivals, about 35 over the five
territories. Status runs from about 20 to 95, bills from 5 to 30 acts, and
most festivals play one to four days in a row at one site, drawn each year
from the venues of their country that suit their standing (the venue in
list place 0 stands for the festival's place). Three touring festivals play
a fixed list of venues on successive Saturdays: one across a country, one
across Europe and one across continents. Half take acts of any style. First
days fall from March to November, every one at least two months into the
year (so its bill is booked after New Year), and four fall from mid October
to December, so that a new game's first autumn has festivals. Every name is
coined."""

import datetime
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contentlib import World, read_json, read_tsv, round_even, write_tsv  # noqa: E402
from titlewords import coined_place, famous  # noqa: E402
from business import DE_FIRST, DE_LAST, FR_FIRST, FR_LAST, IB_FIRST, IB_LAST, JP  # noqa: E402

SEED = 5113

# Festivals per territory: host countries (weights) and how many there are.
# The first festival is an English summer one.
PLAN = [
    (0, 8, [("England", 6), ("Scotland", 1), ("Wales", 1)]),
    (1, 7, [("United States", 4), ("Canada", 2)]),
    (2, 9, [("Germany", 2), ("France", 2), ("Netherlands", 1), ("Spain", 1), ("Belgium", 1), ("Denmark", 1),
            ("Sweden", 1), ("Italy", 1), ("Ireland", 1)]),
    (3, 4, [("Australia", 3), ("New Zealand", 1)]),
    (4, 4, [("Japan", 2), ("Brazil", 1), ("South Africa", 1), ("South Korea", 1)]),
]
# Festivals whose first day falls from mid October to December (by place in
# the list above).
AUTUMN = {3, 10, 18, 26}
TOURS = [
    ("country", 72, ["United States"]),
    ("Europe", 80, ["Germany", "France", "Netherlands", "Belgium", "Spain", "Italy", "Sweden"]),
    ("world", 90, ["England", "United States", "Germany", "Japan", "Australia", "Canada"]),
]
STYLE_WORDS = {"Rock": "Rock", "Pop": "Pop", "Dance": "Dance", "Hip Hop": "Hip Hop", "Jazz": "Jazz", "Folk": "Folk",
               "Country": "Country", "Blues": "Blues", "Reggae": "Reggae", "World Music": "World", "Indie": "Indie",
               "Heavy Metal": "Metal", "Latin": "Latin", "R&B": "Soul"}
FORMS = ["{x} Fields Festival", "{x} Weekender", "{x} Sound Festival", "{x} Open Air", "{x} Summer Sessions",
         "{x} Meadow Festival", "{x} Riverside Festival", "{x} Harbour Festival", "{x} Lights Festival",
         "{x} Hills Gathering", "{x} Moor Festival", "{x} Green Festival"]
STYLE_FORMS = ["{x} {s} Festival", "{x} {s} Days", "{x} {s} Weekender", "{s} on the {x} Green", "{x} {s} Gathering"]
LANGUAGE = {"Germany": "de", "France": "fr", "Belgium": "fr", "Spain": "es", "Italy": "it", "Brazil": "pt",
            "Japan": "jp"}
AVOID = re.compile(r"\b(glastonbury|reading|leeds|download|coachella|lollapalooza|bonnaroo|roskilde|sziget|primavera|"
                   r"benicassim|pukkelpop|werchter|isle of wight|t in the park|big day out|fuji|summer sonic|"
                   r"rock in rio|montreux|newport|creamfields|ozzfest|lilith|warped|womad|wireless|latitude|"
                   r"bestival|parklife|splendour|homebake|laneway|green man|cambridge|knebworth|woodstock|"
                   r"monterey|hurricane|southside|rock am ring|wacken|lowlands|glade|boomtown|electric picnic|belleville)\b", re.I)


def attendance(status):
    """The festival's crowd estimate (the gig attendance rule at its status)."""
    p = status
    w5 = status
    b = round_even(w5 * w5 / (101 - w5))
    q = round_even(7 * p / 10)
    t1 = (2 * q - 28) * q
    t = p * p if t1 < 0 else t1 + b
    return 2 * (round_even((p / 10 + 1) * t) + 250)


def stage_range(status):
    e = attendance(status)
    return min(round_even(e - e / 4), 50000), round_even(e / 4 + e)


def first_day(year, week, weekday):
    """Day of gig 0: week whole weeks after 1 January, then on to the weekday
    (1 Sunday .. 7 Saturday)."""
    d = datetime.date(year, 1, 1) + datetime.timedelta(days=7 * week)
    vb = (d.isoweekday() % 7) + 1  # Sunday 1
    return d + datetime.timedelta(days=(weekday - vb) % 7)


def coined(rng, language):
    if language == "de":
        return rng.choice(DE_FIRST) + rng.choice(DE_LAST)
    if language == "fr":
        return rng.choice(FR_FIRST) + rng.choice(FR_LAST)
    if language in ("es", "it", "pt"):
        return rng.choice(IB_FIRST) + rng.choice(IB_LAST)
    if language == "jp":
        return rng.choice(JP)
    return coined_place(rng)


def main():
    world = World()
    rng = random.Random(SEED)
    venues = read_tsv("venue")
    for v in venues:
        v["capacity"] = int(v["capacity"])
        v["countryId"] = world.city_by_id(int(v["cityId"]))["countryId"]
        v["extra"] = int(v["extra"] or 0)
    styles = {s["name"]: int(s["id"]) for s in world.styles}
    used = set()
    rows = []

    def name_for(country, style_name):
        language = LANGUAGE.get(country)
        for _ in range(10000):
            x = coined(rng, language) if language and rng.random() < 0.7 else coined_place(rng)
            if style_name:
                n = rng.choice(STYLE_FORMS).format(x=x, s=STYLE_WORDS[style_name])
            elif language in ("fr", "es", "it", "pt") and rng.random() < 0.5:
                n = f"Festival {x}"
            else:
                n = rng.choice(FORMS).format(x=x)
            if len(n) <= 64 and n.lower() not in used and not AVOID.search(n) and not famous(n):
                used.add(n.lower())
                return n
        sys.exit("not enough festival names")

    bands = [b for b in read_json("band") if not b.get("retired")]
    parent = {int(s["id"]): int(s["parentStyleId"] or 0) for s in world.styles}

    def within(ancestor, style):
        for _ in range(10):
            if style == ancestor:
                return True
            style = parent.get(style, 0)
        return False

    def pick_style(territory, status, bill):
        """Half the festivals take one style: one with enough acts popular
        enough in the territory, and no more than the festival's status
        allows, to fill the bill with some to spare."""
        if rng.random() < 0.5:
            return None
        fits = []
        for name in STYLE_WORDS:
            sid = styles[name]
            acts = sum(1 for b in bands if within(sid, b["styleId"])
                       and 1 <= (b["reputation"] + [0] * 5)[territory] <= status)
            if acts >= bill + 5:
                fits.append(name)
        return rng.choice(fits) if fits else None

    place = 0
    for territory, count, homes in PLAN:
        for i in range(count):
            country = homes[0][0] if i == 0 else rng.choices([c for c, _ in homes], [w for _, w in homes])[0]
            cid = world.country(country)["id"]
            status = rng.randint(20, 95)
            # The best festivals of a market stand in its biggest country.
            while True:
                lo, hi = stage_range(status)
                fits = [v for v in venues if v["countryId"] == cid and v["extra"] == 0 and lo <= v["capacity"] <= hi]
                if fits:
                    break
                status -= 1
            gigs = rng.choices([1, 2, 3, 4], [3, 4, 3, 1])[0]
            if place in AUTUMN:
                week = rng.randint(41, 47)
            elif rng.random() < 0.7:
                week = rng.randint(21, 34)  # the summer season
            else:
                week = rng.choice(list(range(9, 21)) + list(range(35, 44)))
            start = rng.choice([6, 7]) if gigs > 1 else rng.choice([6, 7, 7, 1])
            weekdays = [((start - 1 + k) % 7) + 1 for k in range(gigs)]
            value = max(5, min(30, 5 + round((status - 20) * 25 / 75) + rng.randint(-3, 3)))
            style_name = pick_style(territory, status, value)
            rows.append({"status": status, "fixedVenues": 0, "oneVenue": -1, "festivalValue": value,
                         "styleId": styles[style_name] if style_name else 0, "gigCount": gigs,
                         "gigWeekdays": weekdays, "gigWeeks": [week] * gigs, "venueIds": [rng.choice(fits)["id"]],
                         "countryId": cid, "region": "", "name": name_for(country, style_name)})
            place += 1
    # Touring festivals on a fixed list of venues, on successive Saturdays.
    for kind, status, countries in TOURS:
        e = attendance(status)
        ids = [world.country(c)["id"] for c in countries]
        stops = []
        for cid in ids:
            near = sorted((v for v in venues if v["countryId"] == cid), key=lambda v: abs(v["capacity"] - e))
            cities = set()
            for v in near:
                if v["cityId"] not in cities:
                    stops.append(v)
                    cities.add(v["cityId"])
                if len(cities) >= (6 if kind == "country" else 1):
                    break
        week = rng.randint(22, 28)
        gigs = len(stops)
        style_name = "Rock" if kind == "Europe" else None
        single = len(ids) == 1
        rows.append({"status": status, "fixedVenues": -1, "oneVenue": 0,
                     "festivalValue": max(5, min(30, 5 + round((status - 20) * 25 / 75))),
                     "styleId": styles[style_name] if style_name else 0, "gigCount": gigs,
                     "gigWeekdays": [7] * gigs, "gigWeeks": [week + k for k in range(gigs)],
                     "venueIds": [v["id"] for v in stops], "countryId": ids[0] if single else 0,
                     "region": "" if single else world.country(countries[0])["continent"],
                     "name": name_for(countries[0], style_name) if kind != "world"
                     else f"{coined_place(rng)} World Tour Festival"})
    autumn = [r["name"] for r in rows
              if datetime.date(2004, 10, 5) <= first_day(2004, r["gigWeeks"][0], r["gigWeekdays"][0])]
    print(f"  first days from 5 October 2004: {len(autumn)}")
    write_tsv("festival", ["status", "fixedVenues", "oneVenue", "festivalValue", "styleId", "gigCount", "gigWeekdays",
                           "gigWeeks", "venueIds", "countryId", "region", "name"], rows,
              "Festivals. Generated by data/gen/festival.py; edit the script, not this file.\n"
              "gigWeeks: whole weeks after 1 January; gigWeekdays: 1 Sunday .. 7 Saturday; fixedVenues -1: gig k at\n"
              "venueIds k; oneVenue -1: one venue (drawn, or listed) serves every gig, and venueIds 0 marks the place.")


if __name__ == "__main__":
    main()
