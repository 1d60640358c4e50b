#!/usr/bin/env python3
"""Writes data/product.tsv: the sponsor products a tour can carry. Levels run
from 5 to 95 (the level is both the tour-market popularity a product asks
for and what it pays a gig). Some products are sold everywhere (no country,
no region: all a global tour can take), most by continent, and some only in
named countries of the big markets; those carry the region of their
continent too, since a blank region would match every national tour.
Controversy ranges run from family products (0 to 50) to edgy ones (40 to
100). Every brand name is coined."""

import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contentlib import World, write_tsv  # noqa: E402
from titlewords import famous  # noqa: E402

SEED = 5102

BRAND_HEAD = ("Zel Vor Quin Brax Tam Lum Kest Mav Oro Drel Sima Pax Tor Nuv Ferr Gal Hesk Jov Kal Lir Morv Nox "
              "Pell Rask Sorv Tarn Ulm Vex Wend Yarr Zan Bel Cav Dun Esk Fal Gorm Harl Istr Jenn").split()
BRAND_TAIL = "a ix o ene ly ora ada in ett ova ique um ar ex al is ona ello ast".split()

# Product kinds: (kind, family 0 / either 1 / edgy 2).
KINDS = [("Cola", 0), ("Lemonade", 0), ("Fruit Juice", 0), ("Breakfast Cereal", 0), ("Chocolate Bars", 0),
         ("Crisps", 0), ("Chewing Gum", 0), ("Ice Cream", 0), ("Sports Drink", 1), ("Trainers", 1),
         ("Jeans", 1), ("Mobile Phones", 1), ("Headphones", 1), ("Sunglasses", 1), ("Guitar Strings", 1),
         ("Hair Gel", 1), ("Deodorant", 1), ("Instant Noodles", 0), ("Video Games", 1), ("Motor Scooters", 1),
         ("Energy Drink", 2), ("Lager", 2), ("Cider", 2), ("Skate Wear", 2), ("Leather Jackets", 2),
         ("Dark Rum", 2), ("Body Spray", 2), ("Motorcycles", 2), ("Snowboards", 2), ("Camera Phones", 1),
         ("Digital Music Players", 1), ("Fizzy Water", 0), ("Toothpaste", 0), ("Car Hire", 1), ("Airline", 1),
         ("Pizza Delivery", 1), ("Coffee Bars", 1), ("Sportswear", 1), ("Watches", 1), ("Amplifiers", 2)]

# Named-country products: (countries, region).
NAMED = [(["England", "Scotland", "Wales", "Northern Ireland"], "E"), (["England"], "E"), (["Scotland"], "E"),
         (["Germany", "Austria", "Switzerland"], "E"), (["France", "Belgium"], "E"), (["Netherlands", "Belgium"], "E"),
         (["Sweden", "Norway", "Denmark", "Finland"], "E"), (["United States"], "N"), (["Canada"], "N"),
         (["United States", "Canada"], "N"), (["Australia"], "O"), (["New Zealand"], "O"), (["Japan"], "A"),
         (["Brazil", "Argentina"], "S")]

# Real brands our syllables could spell; refused without case.
AVOID = re.compile(r"^(fanta|tango|vimto|pepsi|tizer|nike|ona|kia|mazda|nokia|sega|aria|zara|lux|axe|lynx|oreo|"
                   r"tesla|sima|galaxy|mars|twix|orion|nova|vega|yamaha|casio|seiko|nixon|jenna|nuva|kally|wendo)$", re.I)


def controversy(rng, kind_class):
    """family, edgy or broad; a range of 0 to 50 or 40 to 100 in most cases."""
    if kind_class == 0:
        return rng.choice([(0, 50), (0, 50), (0, 40), (0, 60), (10, 50)])
    if kind_class == 2:
        return rng.choice([(40, 100), (40, 100), (50, 100), (60, 100), (30, 90)])
    return rng.choice([(0, 100), (0, 80), (20, 100), (0, 50), (40, 100)])


def main():
    world = World()
    rng = random.Random(SEED)
    used = set()

    def brand():
        for _ in range(10000):
            head, tail = rng.choice(BRAND_HEAD), rng.choice(BRAND_TAIL)
            b = head + tail
            if head[-1] in "aeiou" and tail[0] in "aeiou":
                continue
            if b.lower() not in used and not AVOID.match(b) and not famous(b):
                used.add(b.lower())
                return b
        sys.exit("not enough brand names")

    def product(level, region="", countries=(), kind=None, rng_range=None):
        k, cls = kind if kind else rng.choice(KINDS)
        lo, hi = rng_range if rng_range else controversy(rng, cls)
        name = f"{brand()} {k}"
        ids = [world.country(c)["id"] for c in countries]
        for c in countries:
            if world.country(c)["continent"] != region:
                sys.exit(f"{c} is not on continent {region}")
        return {"name": name, "level": level, "countryIds": ids, "region": region,
                "controversyMin": lo, "controversyMax": hi}

    rows = []
    # Sold everywhere: levels spread over the whole range, both ends taking
    # an act of middling controversy.
    for i, level in enumerate([5, 14, 22, 35, 48, 57, 66, 74, 85, 95]):
        pinned = (0, 100) if i in (0, 1, 7, 9) else None
        rows.append(product(level, rng_range=pinned))
    # By continent; Europe, North America and Oceania each with a cheap and a
    # dear product that an act of middling controversy may take.
    counts = {"E": 12, "N": 12, "O": 8, "A": 4, "S": 3, "F": 2}
    for region, n in counts.items():
        step = 90 / (n - 1)
        levels = [min(95, max(5, round(5 + i * step) + rng.randint(-3, 3))) for i in range(n)]
        for i, level in enumerate(levels):
            pinned = (0, 100) if region in "ENO" and i in (0, n - 2) else None
            rows.append(product(level, region=region, rng_range=pinned))
    # Named countries of the big markets.
    for countries, region in NAMED:
        rows.append(product(rng.randint(8, 80), region=region, countries=countries))
    rng.shuffle(rows)
    write_tsv("product", ["name", "level", "countryIds", "region", "controversyMin", "controversyMax"], rows,
              "Sponsor products. Generated by data/gen/product.py; edit the script, not this file.\n"
              "countryIds: up to five countries where the product is sold (then region is their continent);\n"
              "region: continent code; no country and no region: sold everywhere.")


if __name__ == "__main__":
    main()
