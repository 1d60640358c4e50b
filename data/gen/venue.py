#!/usr/bin/env python3
"""Writes data/venue.tsv: gig venues in every country that has cities, from
bars to stadiums. Each country gets a ladder of capacities (denser and taller
in the big music markets) so that an automatic tour finds six fitting venues
in every area at every popularity, and a festival of any standing finds a
stage of its size in the big markets. A venue's status is the popularity from
which an act's expected crowd no longer rattles around in it."""

import math
import random
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contentlib import World, write_tsv, round_even  # noqa: E402
from titlewords import coined_place  # noqa: E402

# Ladder size and top capacity by market size; countries not named get the
# small ladder.
TIERS = {
    "United States": (96, 130000), "England": (80, 125000), "Germany": (56, 110000),
    "France": (44, 90000), "Australia": (64, 110000), "Japan": (40, 100000), "Canada": (44, 80000),
    "Scotland": (26, 65000), "Wales": (20, 75000), "Northern Ireland": (14, 30000), "Ireland": (24, 80000),
    "Netherlands": (24, 60000), "Sweden": (22, 55000), "Spain": (28, 90000), "Italy": (28, 80000),
    "Belgium": (18, 50000), "Denmark": (16, 45000), "Norway": (16, 40000), "Finland": (14, 40000),
    "Austria": (14, 45000), "Switzerland": (14, 45000), "Portugal": (14, 50000), "Poland": (14, 55000),
    "New Zealand": (36, 55000), "Brazil": (20, 90000), "Mexico": (20, 90000), "Argentina": (14, 70000),
    "South Africa": (14, 70000), "Jamaica": (12, 35000), "South Korea": (16, 60000), "China": (18, 80000),
    "India": (18, 80000), "Russia": (16, 80000), "Greece": (10, 40000), "Turkey": (10, 50000),
    "Czech Republic": (10, 40000), "Hungary": (10, 40000), "Chile": (10, 50000), "Colombia": (10, 50000),
    "Singapore": (10, 50000), "Philippines": (10, 50000), "Nigeria": (10, 50000), "Israel": (10, 40000),
}
SMALL = (5, 15000)

BAR_ADJ = "Rusty Crooked Copper Painted Jolly Golden Drowsy Sleepy Tipsy Wandering Howling Lucky Velvet Old Merry Brass Hollow".split()
BAR_NOUN = "Anchor Kettle Lantern Fiddle Heron Fox Badger Compass Barrel Tankard Mermaid Lamplighter Drum Owl Pelican Magpie Stag Otter".split()
CLUB_WORD = "Basement Vault Cellar Loft Warehouse Boiler Room Engine Room Signal Box Tramshed Foundry Mill Depot Pumphouse Printworks Glasshouse Coal Shed".split("|") if False else [
    "Basement", "Vault", "Cellar", "Loft", "Warehouse", "Boiler Room", "Engine Room", "Signal Box", "Tramshed",
    "Foundry", "Mill", "Depot", "Pumphouse", "Printworks", "Glasshouse", "Coal Shed", "Lamp Works", "Rope Works"]
CLUB_ADJ = "Blue Neon Velvet Underground Electric Copper Midnight Rooftop Crimson Silver Paper Amber Lunar Static".split()
HALL_KIND = ["Hall", "Music Hall", "Concert Hall", "Ballroom", "Corn Exchange", "Assembly Rooms", "Pavilion", "Auditorium",
             "Playhouse", "Civic Hall", "Exchange", "Picture House"]
ARENA_KIND = ["Arena", "Dome", "Coliseum", "Centre", "Events Centre", "Sports Hall", "Velodrome", "Exhibition Hall"]
OUTDOOR_KIND = ["Park Bandstand", "Amphitheatre", "Bowl", "Showground", "Racecourse", "Meadows", "Gardens", "Quarry Stage",
                "Harbour Stage", "Common"]
STADIUM_KIND = ["Stadium", "Park Stadium", "Sports Ground", "Showground", "Racecourse", "Park"]


def gig_attendance(p, w):
    """The plain crowd estimate of an act of popularity p and world figure w."""
    w5 = round_even(w / 5)
    b = round_even(round_even(w5 * w5) / (101 - w5))
    q = round_even(7 * p / 10)
    t1 = (2 * q - 28) * q
    t = p * p if t1 < 0 else t1 + b
    return round_even((p / 10 + 1) * t) + 250


def expected(p):
    w = round_even(33 * p / 7)
    return round_even(0.66 * gig_attendance(p, w))


EXPECTED = [expected(p) for p in range(101)]


def status_for(capacity):
    """The lowest popularity whose expected crowd would at least half fill it."""
    for p in range(101):
        if 2 * EXPECTED[p] > capacity:
            return p
    return 100


def venue_name(cap, city, rng):
    if cap < 450:
        return 4, f"The {rng.choice(BAR_ADJ)} {rng.choice(BAR_NOUN)}"
    if cap < 2500:
        if rng.random() < 0.5:
            return 3, f"The {rng.choice(CLUB_ADJ)} {rng.choice(CLUB_WORD)}"
        return 3, f"{rng.choice(CLUB_ADJ)} {rng.choice(['Room', 'Lounge', 'Club', 'Social'])}"
    if cap < 6000:
        if rng.random() < 0.25:
            return 2, f"{coined_place(rng)} {rng.choice(OUTDOOR_KIND)}"
        return 1, f"{coined_place(rng)} {rng.choice(HALL_KIND)}"
    if cap < 25000:
        if rng.random() < 0.35:
            return 2, f"{coined_place(rng)} {rng.choice(OUTDOOR_KIND)}"
        return 1, f"{coined_place(rng)} {rng.choice(ARENA_KIND)}"
    if rng.random() < 0.7:
        return 0, f"{coined_place(rng)} {rng.choice(STADIUM_KIND)}"
    return 1, f"{coined_place(rng)} {rng.choice(ARENA_KIND)}"


def main():
    world = World()
    rng = random.Random(404)
    rows = []
    used = set()
    for country in world.countries:
        cities = world.cities_of.get(country["id"], [])
        if not cities:
            continue
        n, top = TIERS.get(country["name"], SMALL)
        lo = 120
        ratio = (top / lo) ** (1 / (n - 1))
        ladder = [lo * ratio ** i for i in range(n)]
        by_size = sorted(cities, key=lambda c: -c["chance"])
        for i, base in enumerate(ladder):
            cap = int(base * rng.uniform(0.92, 1.08))
            cap = max(80, int(round(cap, -1 if cap < 5000 else -2)))
            # Big venues stand in the biggest cities, small ones anywhere.
            if cap >= 20000:
                city = by_size[min(len(by_size) - 1, rng.randrange(min(3, len(by_size))))]
            else:
                weights = [max(c["chance"], 1) for c in cities]
                city = rng.choices(cities, weights)[0]
            for _ in range(50):
                vtype, name = venue_name(cap, city, rng)
                if (name, city["id"]) not in used and len(name) <= 32:
                    break
            used.add((name, city["id"]))
            status = max(0, min(100, status_for(cap) - rng.randrange(4)))
            rows.append({"name": name, "capacity": cap, "cityId": city["id"], "status": status,
                         "venueType": vtype, "extra": 0})
    write_tsv("venue", ["name", "capacity", "cityId", "status", "venueType", "extra"], rows,
              "Gig venues. Generated by data/gen/venue.py; edit the script, not this file.\n"
              "venueType: 0 Open Air Arena, 1 Indoor Arena, 2 Outdoor Venue, 3 Nightclub, 4 Bar.")
    report(world, rows)


def report(world, rows):
    """Prints how many venues an automatic tour finds per area and popularity."""
    area_of = {}
    for c in world.cities:
        cont = world.country_by_id[c["countryId"]]["continent"]
        area_of[c["id"]] = {"E": 0, "N": 1, "O": 2}.get(cont, 3)
    worst = {}
    for a in range(3):
        for p in range(0, 101):
            e = EXPECTED[p]
            n = sum(1 for v in rows if area_of[v["cityId"]] == a and v["capacity"] < 2 * e
                    and (v["capacity"] >= e or v["capacity"] >= 25000) and p >= v["status"])
            worst.setdefault(a, []).append(n)
    for a, name in enumerate(("Europe", "North America", "Oceania")):
        print(f"  {name}: fewest fitting venues {min(worst[a])} (by popularity: {worst[a][::10]})")
    # Festival stages: the standing up to which every festival of a country
    # finds a stage of its size (see festival_stage_range).
    best = []
    for c in world.countries:
        caps = [v["capacity"] for v in rows if world.city_by_id(v["cityId"])["countryId"] == c["id"] and v["extra"] == 0]
        top = 0
        for status in range(0, 101, 10):
            lo, hi = festival_stage_range(status)
            if not any(lo <= x <= hi for x in caps):
                break
            top = status
        best.append((top, c["name"]))
    full = [n for t, n in best if t == 100]
    print(f"  countries that can host festivals of every standing: {', '.join(full)}")


def festival_stage_range(status):
    """The capacities a drawn festival stage must lie within (E +- E/4, the
    lower end at most 50,000), E the festival's crowd estimate."""
    p = status
    w5 = round_even(5 * status / 5)
    b = round_even(round_even(w5 * w5) / (101 - w5))
    q = round_even(7 * p / 10)
    t1 = (2 * q - 28) * q
    t = p * p if t1 < 0 else t1 + b
    e = 2 * (round_even((p / 10 + 1) * t) + 250)
    return min(e - e // 4, 50000), e + e // 4


if __name__ == "__main__":
    main()
