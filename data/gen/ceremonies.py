#!/usr/bin/env python3
"""Writes data/ceremony.tsv and data/award.tsv: the world's award ceremonies,
each a template the game copies into a yearly edition, and their award
categories. Every ceremony is hosted in a country named here, dated by a
week rule (week number and weekday, 0 Sunday) or a day of the year, and
lists its awards from slot 0 on. Award types: 0 albums, 1 artists, 2 bands,
4 singles; criteria: artists 0 ability, 2 charisma, 5 looks; bands 0 ability,
4 newcomers, 6 live; discs 0 quality, 1 sales, 4 newcomers, 6 live.
nationCode: -1 any home, -2 the host country, -3 abroad, -4 the host's
continent. Filters not used stay open (controversy and commerciality 0 to
100). Seeded: run it again and the same files come out."""

import datetime
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contentlib import read_tsv, write_tsv  # noqa: E402

SEED = 4108

# A category: name, type, criterion, and what it changes of the open filters.
ALBUM = dict(awardType=0, criterion=0)
SINGLE = dict(awardType=4, criterion=0)
BAND = dict(awardType=2, criterion=0)
ARTIST = dict(awardType=1, criterion=0)

# name, host country, date rule, nomination weeks, reputation per territory
# (UK, North America, Europe, Oceania, Other), the prestige range of its
# awards, whether the rude speech is allowed, and the categories.
CEREMONIES = [
    {
        "name": "Harbourlight Music Awards", "country": "England", "week": (7, 2), "weeks": 5,
        "reputation": [95, 60, 70, 65, 45], "prestige": (60, 96), "rude": False,
        "awards": [
            ("Album of the Year", dict(ALBUM, weight=60)),
            ("Single of the Year", dict(SINGLE, weight=50)),
            ("Best British Group", dict(BAND, weight=50, nationCode=-2, memberKind=2)),
            ("Best British Male Solo Artist", dict(BAND, weight=50, nationCode=-2, memberKind=1, awardValue1=1)),
            ("Best British Female Solo Artist", dict(BAND, weight=50, nationCode=-2, memberKind=1, awardValue1=2)),
            ("Best International Group", dict(BAND, weight=50, nationCode=-3, memberKind=2)),
            ("Best Newcomer", dict(BAND, criterion=4, weight=60)),
            ("Best Live Act", dict(BAND, criterion=6, weight=70)),
            ("Best Selling Album", dict(ALBUM, criterion=1)),
            ("Best Selling Single", dict(SINGLE, criterion=1)),
            ("Best Rock Album", dict(ALBUM, weight=60, styleId="Rock")),
            ("Best Pop Single", dict(SINGLE, weight=50, styleId="Pop")),
            ("Best Vocalist", dict(ARTIST, weight=70, awardValue2="Vocals")),
            ("Best Guitarist", dict(ARTIST, weight=70, awardValue2="Lead Guitar")),
        ],
    },
    {
        "name": "Silver Meridian Awards", "country": "United States", "week": (9, 0), "weeks": 6,
        "reputation": [55, 95, 50, 60, 50], "prestige": (55, 98), "rude": True,
        "awards": [
            ("Record of the Year", dict(SINGLE, weight=55)),
            ("Album of the Year", dict(ALBUM, weight=65)),
            ("Best New Act", dict(BAND, criterion=4, weight=55)),
            ("Best Group Performance", dict(BAND, criterion=6, weight=60, memberKind=2)),
            ("Best Duo", dict(BAND, weight=50, memberKind=3)),
            ("Best Male Performer", dict(ARTIST, criterion=2, weight=60, awardValue1=1)),
            ("Best Female Performer", dict(ARTIST, criterion=2, weight=60, awardValue1=2)),
            ("Best Hip Hop Album", dict(ALBUM, weight=60, styleId="Hip Hop")),
            ("Best R&B Single", dict(SINGLE, weight=55, styleId="R&B")),
            ("Best Country Album", dict(ALBUM, weight=60, styleId="Country")),
            ("Best Rock Performance", dict(BAND, criterion=6, weight=60, styleId="Rock")),
            ("Top Selling Album", dict(ALBUM, criterion=1)),
            ("Best Rapper", dict(ARTIST, weight=65, awardValue2="Rap")),
            ("Best Drummer", dict(ARTIST, weight=70, awardValue2="Drums")),
            ("Best Bass Player", dict(ARTIST, weight=70, awardValue2="Bass")),
            ("Best Keyboard Player", dict(ARTIST, weight=70, awardValue2="Keyboards")),
            ("Best Home-Grown Group", dict(BAND, weight=45, nationCode=-2, memberKind=2)),
            ("Rebel of the Year", dict(BAND, weight=40, controversyMin=60)),
        ],
    },
    {
        "name": "Kaleidofon Prizes", "country": "Germany", "week": (20, 4), "weeks": 4,
        "reputation": [40, 30, 90, 35, 40], "prestige": (45, 85), "rude": False,
        "awards": [
            ("European Album", dict(ALBUM, weight=60, nationCode=-4)),
            ("European Single", dict(SINGLE, weight=55, nationCode=-4)),
            ("Best European Group", dict(BAND, weight=50, nationCode=-4, memberKind=2)),
            ("Best International Act", dict(BAND, weight=45, nationCode=-3)),
            ("Best Electronic Album", dict(ALBUM, weight=60, styleId="Techno")),
            ("Best Heavy Metal Act", dict(BAND, criterion=6, weight=65, styleId="Heavy Metal")),
            ("Breakthrough Act", dict(BAND, criterion=4, weight=55)),
            ("Most Played Single", dict(SINGLE, criterion=1)),
            ("Best Producer", dict(ARTIST, weight=75, awardValue2="Production")),
            ("Best Commercial Album", dict(ALBUM, weight=50, filterValue1=60)),
        ],
    },
    {
        "name": "Coral Coast Music Awards", "country": "Australia", "week": (44, 3), "weeks": 5,
        "reputation": [45, 40, 35, 95, 40], "prestige": (40, 88), "rude": True,
        "awards": [
            ("Album of the Year", dict(ALBUM, weight=60)),
            ("Single of the Year", dict(SINGLE, weight=55)),
            ("Best Group", dict(BAND, weight=50, memberKind=2)),
            ("Best Local Act", dict(BAND, weight=45, nationCode=-2)),
            ("Best Solo Act", dict(BAND, weight=50, memberKind=1)),
            ("Best Live Performer", dict(BAND, criterion=6, weight=70)),
            ("Best Debut Album", dict(ALBUM, criterion=4, weight=55)),
            ("Best Dance Single", dict(SINGLE, weight=50, styleId="Dance")),
            ("Best Indie Album", dict(ALBUM, weight=60, styleId="Indie")),
            ("Best Looking Artist", dict(ARTIST, criterion=5, weight=70)),
            ("Most Charismatic Artist", dict(ARTIST, criterion=2, weight=65)),
        ],
    },
    {
        "name": "Lantern Global Music Honours", "country": "Japan", "week": (47, 6), "weeks": 6,
        "reputation": [70, 75, 70, 70, 95], "prestige": (65, 100), "rude": False,
        "awards": [
            ("World Album of the Year", dict(ALBUM, weight=55)),
            ("World Single of the Year", dict(SINGLE, weight=50)),
            ("World's Best Group", dict(BAND, weight=50, memberKind=2)),
            ("World's Best Solo Artist", dict(BAND, weight=50, memberKind=1)),
            ("Global Newcomer", dict(BAND, criterion=4, weight=55)),
            ("Global Live Act", dict(BAND, criterion=6, weight=65)),
            ("Best Selling Album Worldwide", dict(ALBUM, criterion=1)),
            ("Best Selling Single Worldwide", dict(SINGLE, criterion=1)),
            ("Best Asian Act", dict(BAND, weight=45, nationCode=-4)),
            ("Best World Music Album", dict(ALBUM, weight=60, styleId="World Music")),
            ("Artist of the Year", dict(ARTIST, weight=55)),
            ("Icon of Style", dict(ARTIST, criterion=5, weight=70)),
        ],
    },
    {
        "name": "Peat Fire Roots Awards", "country": "Scotland", "week": (40, 5), "weeks": 4,
        "reputation": [70, 35, 40, 30, 25], "prestige": (30, 75), "rude": True,
        "awards": [
            ("Roots Album of the Year", dict(ALBUM, weight=70, styleId="Folk")),
            ("Best Folk Group", dict(BAND, weight=60, styleId="Folk", memberKind=2)),
            ("Best Blues Act", dict(BAND, criterion=6, weight=65, styleId="Blues")),
            ("Best Country Single", dict(SINGLE, weight=60, styleId="Country")),
            ("Best Scottish Act", dict(BAND, weight=50, nationCode=-2)),
            ("Best Fiddler", dict(ARTIST, weight=80, awardValue2="Fiddle")),
            ("Best Singer-Songwriter", dict(ARTIST, weight=70, awardValue2="Singer-Songwriter")),
            ("Best Live Roots Act", dict(BAND, criterion=6, weight=70)),
            ("Roots Newcomer", dict(BAND, criterion=4, weight=60)),
        ],
    },
    {
        "name": "First Light Newcomer Awards", "country": "Canada", "day": 290, "weeks": 3,
        "reputation": [30, 80, 30, 35, 25], "prestige": (35, 80), "rude": False,
        "awards": [
            ("Best Debut Album", dict(ALBUM, criterion=4, weight=60)),
            ("Best New Group", dict(BAND, criterion=4, weight=55, memberKind=2)),
            ("Best New Solo Act", dict(BAND, criterion=4, weight=55, memberKind=1)),
            ("Best New Live Act", dict(BAND, criterion=4, weight=50)),
            ("Best Debut Single", dict(SINGLE, weight=50, controversyMax=70)),
            ("Best New Canadian Act", dict(BAND, criterion=4, weight=45, nationCode=-2)),
            ("Rising Star", dict(ARTIST, criterion=2, weight=60)),
            ("Fresh Face", dict(ARTIST, criterion=5, weight=65)),
        ],
    },
    {
        "name": "Floorwave Dance Awards", "country": "Netherlands", "week": (30, 6), "weeks": 4,
        "reputation": [60, 45, 80, 50, 45], "prestige": (40, 92), "rude": True,
        "awards": [
            ("Dance Album of the Year", dict(ALBUM, weight=60, styleId="Dance")),
            ("Club Single of the Year", dict(SINGLE, weight=50, styleId="Dance")),
            ("Best House Single", dict(SINGLE, weight=55, styleId="House")),
            ("Best Trance Album", dict(ALBUM, weight=60, styleId="Trance")),
            ("Best Drum and Bass Act", dict(BAND, criterion=6, weight=65, styleId="Drum and Bass")),
            ("Best DJ", dict(ARTIST, weight=70, awardValue2="Decks")),
            ("Best Live Dance Act", dict(BAND, criterion=6, weight=70)),
            ("Dance Newcomer", dict(BAND, criterion=4, weight=55)),
            ("Best Selling Dance Single", dict(SINGLE, criterion=1)),
            ("Best Dancer", dict(ARTIST, criterion=5, weight=60, awardValue2="Dance")),
        ],
    },
]


def ceremony_date(c, year):
    if "week" in c:
        week, day = c["week"]
        d = datetime.date(year, 1, 1) + datetime.timedelta(days=7 * week)
        w = (d.isoweekday() % 7) + 1  # 1 Sunday .. 7 Saturday
        return d + datetime.timedelta(days=day + 1 - w)
    return datetime.date(year, 1, 1) + datetime.timedelta(days=c["day"] - 1)


def check_dates():
    """No two ceremonies on one day; every invitation and nomination day in
    the ceremony's own year; one show in a new game's first autumn."""
    autumn = False
    for year in range(2004, 2033):
        days = {}
        for c in CEREMONIES:
            d = ceremony_date(c, year)
            if d in days:
                sys.exit(f"{c['name']} and {days[d]} fall on {d}")
            days[d] = c["name"]
            lead = max(21, 7 * c["weeks"])
            if (d - datetime.timedelta(days=lead)).year != year:
                sys.exit(f"{c['name']}: in {year} the invitation or nominations fall in the year before")
            if year == 2004 and d - datetime.timedelta(days=lead) > datetime.date(2004, 8, 5):
                autumn = True
    if not autumn:
        sys.exit("no ceremony of 2004 is invited and nominated after 5 August")


def main():
    rng = random.Random(SEED)
    countries = {r["name"]: r["id"] for r in read_tsv("country")}
    styles = {r["name"]: r["id"] for r in read_tsv("style")}
    jobs = {r["name"]: r["id"] for r in read_tsv("job")}
    check_dates()

    ceremonies, awards = [], []
    for c in CEREMONIES:
        lo, hi = c["prestige"]
        slots = []
        for k, (name, fields) in enumerate(c["awards"]):
            if len(name) > 50:
                sys.exit(f"award name too long: {name}")
            a = {
                "name": name, "awardValue1": 0, "awardValue2": 0, "styleId": 0, "nationCode": -1,
                "weight": 0, "criterion": 0, "memberKind": 0,
                "controversyMin": 0, "controversyMax": 100, "filterValue1": 0, "filterValue2": 100,
            }
            a.update(fields)
            if isinstance(a["styleId"], str):
                a["styleId"] = styles[a["styleId"]]
            if isinstance(a["awardValue2"], str):
                a["awardValue2"] = jobs[a["awardValue2"]]
            # The first award of a ceremony is its headline one: the top of its prestige range.
            a["showValue"] = hi if k == 0 else rng.randint(lo, hi - 4)
            a["nomineeCount"] = rng.choice((3, 4, 5, 5, 6))
            a["awardValue3"] = -1 if c["rude"] and rng.random() < 0.5 else 0
            awards.append(a)
            slots.append(len(awards))
        rule = c.get("week", (0, 0))
        ceremonies.append({
            "name": c["name"], "seriesId": -1, "awardIds": slots, "reputation": c["reputation"],
            "nominationWeeks": c["weeks"], "countryId": countries[c["country"]],
            "weekNumber": rule[0], "weekday": rule[1], "dayNumber": c.get("day", 0), "attending": 0,
        })

    write_tsv("ceremony", ["name", "seriesId", "awardIds", "reputation", "nominationWeeks", "countryId",
                           "weekNumber", "weekday", "dayNumber", "attending"], ceremonies,
              "Award ceremonies: templates the game copies into each year's edition.\n"
              "Generated by data/gen/ceremonies.py; edit the script, not this file.")
    write_tsv("award", ["name", "awardValue1", "awardType", "criterion", "weight", "styleId", "awardValue2",
                        "nationCode", "nomineeCount", "awardValue3", "filterValue1", "filterValue2",
                        "controversyMin", "controversyMax", "showValue", "memberKind"], awards,
              "Award categories of the ceremonies (templates: no nominees, no winner).\n"
              "Generated by data/gen/ceremonies.py; edit the script, not this file.")


if __name__ == "__main__":
    main()
