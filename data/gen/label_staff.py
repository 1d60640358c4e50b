#!/usr/bin/env python3
"""Writes data/label.json and data/staff.json: the world's record labels (five
majors, their subsidiaries and independents in every territory) with the
heads of their departments, and a pool of free staff.

Everything a label stores about its departments agrees with the label rules
of the game: each department's rating is (w div 10) x 8 capped at 80, plus the
head's ability / 20 rounded half to even, where w weighs the staff grades
5/4/3/2/1; the weekly wage bill is the sum over departments of the staff
counts times the grade wages (1,500 / 1,350 / 1,200 / 1,100 / 1,000) plus the
head's wage. A head's wage is the asked wage of the staff rules (world
reputation R x 2 x ability x 32 / 52). The boss of each label is the head of
its Artist and Repertoire department (role 0, the "Head of Label" caption).
The level is the reputation score squared / 87,120 and the progress
counters start at minus the reputation, as the new game sets them."""

import datetime
import random
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contentlib import World, read_tsv, ints, boolean, write_json, round_even  # noqa: E402
from titlewords import flavour_of  # noqa: E402

START = datetime.date(2004, 8, 5)
GRADE_COST = (1500, 1350, 1200, 1100, 1000)
GRADE_WEIGHT = (5, 4, 3, 2, 1)
TERRITORY_WEIGHT = (8, 10, 7, 5, 3)
FREE_STAFF = 160

# name, kind, parent (index into this list, majors first), places to try in
# order (country, city), preferred style flavour ("" = any), home territory
# is the place's own.
LABELS = [
    ("Vantleigh Music Group", "major", None, [("England", "London")], ""),
    ("Sorrelwood Records", "major", None, [("United States", "New York")], ""),
    ("Meridane Entertainment", "major", None, [("United States", "Los Angeles")], ""),
    ("Aldenhoff Music", "major", None, [("Germany", "Berlin")], ""),
    ("Kasumiya Music", "major", None, [("Japan", "Tokyo")], ""),
    ("Brassmoor Recordings", "sub", 0, [("England", "Manchester")], "indie"),
    ("Lanternfall Records", "sub", 0, [("Australia", "Sydney")], "rock"),
    ("Nordvale Sound", "sub", 0, [("Sweden", "Stockholm"), ("Norway", "Oslo"), ("Denmark", "Copenhagen")], "pop"),
    ("Tallowmere Records", "sub", 1, [("United States", "Nashville")], "country"),
    ("Quarterlight Music", "sub", 1, [("Canada", "Toronto")], ""),
    ("Greyhaven Records", "sub", 1, [("England", "London")], "pop"),
    ("Blockwise Records", "sub", 2, [("United States", "Atlanta")], "hiphop"),
    ("Velveteen Groove", "sub", 2, [("United States", "Detroit")], "soul"),
    ("Pulsewright", "sub", 2, [("Netherlands", "Amsterdam")], "dance"),
    ("Kellerlicht Records", "sub", 3, [("Germany", "Hamburg")], "dance"),
    ("Cobaltine Records", "sub", 3, [("France", "Paris")], "pop"),
    ("Sunmarrow Records", "sub", 4, [("Brazil", "São Paulo")], "latin"),
    ("Shirasagi Sound", "sub", 4, [("Japan", "Osaka")], "pop"),
    ("Lodestar Classics", "sub", 3, [("Austria", "Vienna"), ("Germany", "Munich")], "classical"),
    ("Gutterglass Records", "indie", None, [("England", "London")], "punk"),
    ("Pebbledash Recordings", "indie", None, [("Scotland", "Glasgow")], "indie"),
    ("Slatehouse Records", "indie", None, [("Wales", "Cardiff")], "rock"),
    ("Quillfeather Music", "indie", None, [("England", "Bristol")], "folk"),
    ("Lowlight Recordings", "indie", None, [("Northern Ireland", "Belfast")], "indie"),
    ("Cinderbox Records", "indie", None, [("England", "Sheffield")], "metal"),
    ("Tidewrack Audio", "indie", None, [("England", "Brighton")], "dance"),
    ("Copperwick Records", "indie", None, [("United States", "Seattle")], "indie"),
    ("Lonestar Grit Records", "indie", None, [("United States", "Austin")], "country"),
    ("Stoopside Records", "indie", None, [("United States", "New York")], "hiphop"),
    ("Riverbend Blues Company", "indie", None, [("United States", "Memphis")], "blues"),
    ("Larchmere Jazz", "indie", None, [("United States", "Chicago")], "jazz"),
    ("Maplecrest Music", "indie", None, [("Canada", "Vancouver")], "folk"),
    ("Northbank Records", "indie", None, [("Canada", "Montreal")], ""),
    ("Ravnholm Records", "indie", None, [("Norway", "Oslo"), ("Sweden", "Gothenburg"), ("Finland", "Helsinki")], "metal"),
    ("Disques Ferrandine", "indie", None, [("France", "Lyon"), ("France", "Paris")], "pop"),
    ("Funkelwerk Records", "indie", None, [("Germany", "Cologne")], "dance"),
    ("Verdemar Discos", "indie", None, [("Spain", "Barcelona")], "latin"),
    ("Orsolina Dischi", "indie", None, [("Italy", "Milan")], "pop"),
    ("Grachtenhuis Records", "indie", None, [("Netherlands", "Rotterdam")], "indie"),
    ("Emerald Rook Records", "indie", None, [("Ireland", "Dublin")], "folk"),
    ("Wattlebird Records", "indie", None, [("Australia", "Melbourne")], "indie"),
    ("Coral Fathom Music", "indie", None, [("Australia", "Brisbane")], "pop"),
    ("Kahikatea Records", "indie", None, [("New Zealand", "Auckland")], "rock"),
    ("Longwhite Sound", "indie", None, [("New Zealand", "Wellington")], "folk"),
    ("Kingstone Yard Records", "indie", None, [("Jamaica", "Kingston")], "reggae"),
    ("Savanna Drum Records", "indie", None, [("South Africa", "Johannesburg")], "world"),
    ("Cielo Rojo Discos", "indie", None, [("Mexico", "Mexico City")], "latin"),
    ("Tenkuu Records", "indie", None, [("Japan", "Tokyo")], "dance"),
    ("Areia Branca Discos", "indie", None, [("Brazil", "Rio de Janeiro")], "latin"),
    # The small independents that came later: a band or a few each, in
    # every territory.
    ("Hollowmere Records", "indie", None, [("England", "Leeds")], "indie"),
    ("Brackenfold Music", "indie", None, [("England", "Newcastle upon Tyne")], "folk"),
    ("Tasman Current Records", "indie", None, [("Australia", "Hobart")], "rock"),
    ("Tollgate Lane Records", "indie", None, [("Scotland", "Edinburgh")], "pop"),
    ("Driftwood Porch Records", "indie", None, [("United States", "Portland")], "folk"),
    ("Garúa Discos", "indie", None, [("Peru", "Lima")], "latin"),
    ("Bayou Lamp Records", "indie", None, [("United States", "New Orleans")], "blues"),
    ("Prairie Lantern Music", "indie", None, [("Canada", "Winnipeg")], "country"),
    ("Nilebank Records", "indie", None, [("Egypt", "Cairo")], "world"),
    ("Sterntaler Platten", "indie", None, [("Germany", "Munich")], "rock"),
    ("Mekong Drift Records", "indie", None, [("Vietnam", "Ho Chi Minh City")], "pop"),
    ("Disques Belvent", "indie", None, [("France", "Marseille")], "pop"),
    ("Kvarnsten Records", "indie", None, [("Sweden", "Malmö")], "pop"),
    ("Kopitiam Sound", "indie", None, [("Malaysia", "Kuala Lumpur")], "pop"),
    ("Trigal Discos", "indie", None, [("Spain", "Madrid")], "latin"),
    ("Atlas Souk Records", "indie", None, [("Morocco", "Casablanca")], "world"),
    ("Ironbark Hollow Sound", "indie", None, [("Australia", "Adelaide")], "rock"),
    ("Gumleaf Radio Records", "indie", None, [("Australia", "Perth")], "pop"),
    ("Southern Kelp Music", "indie", None, [("New Zealand", "Christchurch")], "indie"),
    ("Baobab Lane Records", "indie", None, [("Nigeria", "Lagos")], "world"),
    ("Pampa Eco Discos", "indie", None, [("Argentina", "Buenos Aires")], "latin"),
    ("Monsoon Reel Records", "indie", None, [("India", "Mumbai")], "pop"),
    ("Ginkgo Row Records", "indie", None, [("South Korea", "Seoul")], "pop"),
    ("Cordillera Eco Discos", "indie", None, [("Chile", "Santiago")], "rock"),
    ("Harmattan Wax Records", "indie", None, [("Ghana", "Accra")], "world"),
    ("Jacaranda Pulse Records", "indie", None, [("Kenya", "Nairobi")], "world"),
    ("Selasih Sound", "indie", None, [("Indonesia", "Jakarta")], "pop"),
    ("Sampaguita Street Records", "indie", None, [("Philippines", "Manila")], "pop"),
    ("Cafetal Discos", "indie", None, [("Colombia", "Bogotá")], "latin"),
    ("Lotus Pier Records", "indie", None, [("Thailand", "Bangkok")], "pop"),
    # More small labels far from the big markets, each signing the acts of
    # its own territory.
    ("Reefline Records", "indie", None, [("Fiji", "Suva")], "pop"),
    ("Teranga Groove Records", "indie", None, [("Senegal", "Dakar")], "world"),
    ("Mangrove Tide Records", "indie", None, [("Australia", "Darwin"), ("Australia", "Perth")], "rock"),
    ("Rambla Sur Discos", "indie", None, [("Uruguay", "Montevideo")], "latin"),
    ("Tapa Cloth Records", "indie", None, [("Samoa", "Apia")], "pop"),
    ("Indus Lantern Records", "indie", None, [("Pakistan", "Karachi")], "pop"),
    ("Otago Lantern Music", "indie", None, [("New Zealand", "Dunedin")], "indie"),
    ("Highland Mesob Records", "indie", None, [("Ethiopia", "Addis Ababa")], "world"),
    ("Kumul Sound", "indie", None, [("Papua New Guinea", "Port Moresby")], "rock"),
    ("Caribe Alto Discos", "indie", None, [("Venezuela", "Caracas")], "latin"),
]

MARKETS = ["England", "England", "England", "Scotland", "Wales", "Northern Ireland", "United States", "United States",
           "United States", "Canada", "Germany", "France", "Netherlands", "Sweden", "Ireland", "Spain", "Italy",
           "Australia", "Australia", "New Zealand", "Japan", "Brazil", "Jamaica", "South Africa"]

# Grade counts of a department by kind of label (Excellent .. Poor). A
# sub-label keeps a lean staff and an independent little beyond its three
# heads: a small label's wages are what its few bands can carry.
DEPT_COUNTS = {
    "major": [(3, 4, 4, 3, 2), (2, 4, 5, 3, 2), (3, 3, 4, 4, 2), (2, 3, 4, 4, 3)],
    "sub": [(1, 1, 1, 0, 0), (0, 1, 1, 0, 1), (0, 1, 0, 1, 0), (1, 0, 1, 0, 0)],
    "indie": [(0, 0, 0, 0, 1), (0, 0, 0, 0, 0), (0, 0, 0, 0, 0), (0, 0, 0, 0, 0), (0, 0, 0, 0, 0)],
}
HEADS = {"major": 6, "sub": 5, "indie": 3}
# What a band brings its label in a year before wages, taken low: about half
# the median of the ten-year scenario's small labels. A label's staff cost
# at most its level of bands at this figure a year, so a label half full of
# typical bands pays its staff, and the cash above its reserve pays a year
# of wages; the world checker holds the labels to the same rules.
BAND_YEAR = 320_000
ABILITY = {"major": (72, 96), "sub": (55, 85), "indie": (40, 76)}
# How far a head's standing reaches beyond the label's own, as a share of
# the draw: an independent's heads are known little beyond their own scene,
# and ask the wage of that standing. An independent pays its heads and no
# more staff: a label left without bands lives on its reserve for the years
# of a long game.
HEAD_STANDING = {"major": 1.0, "sub": 1.0, "indie": 0.3}
HOME_REP = {"major": (62, 78), "sub": (40, 62), "indie": (14, 38)}
AWAY_REP = {"major": (34, 56), "sub": (12, 36), "indie": (2, 12)}
# The small labels far from the big markets (Oceania and the Other
# Territories) look for acts at home. A label's scouts consider a band whose
# popularity in its strongest territory lies from half the label's standing
# there up to it, so: elsewhere the least standing there is (no band is that
# small); at home a standing drawn in FAR_HOME, whose half reaches the new
# acts of the territory; and in the other far territory the standing that
# makes the label's level 1, taken up to FAR_NEIGHBOUR, where only acts too
# big for a small label stand.
FAR_AWAY = 2
FAR_HOME = (6, 8)
FAR_NEIGHBOUR = 70
# A small label near the big markets whose draw left its scouts no reach
# beyond home (where only acts of some standing fit it) reaches the small
# acts of the neighbouring market.
NEIGHBOUR_REACH = 6
CASH = {"major": (30_000_000, 60_000_000), "sub": (5_000_000, 14_000_000), "indie": (800_000, 3_000_000)}
# The cash each kind starts with: the draw above, in its place in the
# sequence, taken across to this range.
CASH_RANGE = {"major": (30_000_000, 60_000_000), "sub": (8_000_000, 16_000_000), "indie": (2_000_000, 4_500_000)}
# A small label or a sub-label keeps back at least RESERVE_FLOOR and
# RESERVE_YEARS years of its wages: one left without bands pays its staff out
# of the reserve for the years of a long game. A sub-label has the same room
# above the reserve to sign bands as it would with half its money kept back;
# an independent INDIE_ROOM of its money, room for a band or two: a small
# label that signs well grows from its bands, not from its first money.
RESERVE_FLOOR = 200_000
RESERVE_YEARS = 15
INDIE_ROOM = 0.3
AGE = {"major": (38, 72), "sub": (8, 40), "indie": (2, 24)}
# The skills a head of each department is best at.
ROLE_SKILLS = {0: ("judgingAbility", "judgingPotential"), 1: ("financialSkills",), 2: ("peopleSkills",),
               3: ("motivationalSkills", "judgingPotential"), 4: ("pressSkills", "peopleSkills"), 5: ("pressure", "determination")}
SKILLS = ("determination", "financialSkills", "judgingAbility", "judgingPotential", "loyalty", "motivationalSkills",
          "peopleSkills", "pressSkills", "pressure")


def asked_wage(rep, ability):
    f = sum(w * r for w, r in zip(TERRITORY_WEIGHT, rep))
    r = round_even(f / 33)
    return round_even(r * 2 * ability * 32 / 52)


def department_rating(counts, head_ability):
    w = sum(c * g for c, g in zip(counts, GRADE_WEIGHT))
    base = min((w // 10) * 8, 80)
    return base if head_ability is None else base + round_even(head_ability / 20)


def department_cost(counts, head_wage):
    return sum(c * g for c, g in zip(counts, GRADE_COST)) + (head_wage or 0)


def level_of(rep):
    score = sum(w * r for w, r in zip(TERRITORY_WEIGHT, rep))
    return round_even(score * score / 87120)


def birth_date(rng, age):
    """A birthday that makes the person `age` on the first day of the game."""
    last = datetime.date(START.year - age, START.month, START.day)
    return last - datetime.timedelta(days=rng.randrange(365))


class Names:
    def __init__(self, world):
        self.fore = read_tsv("forename")
        self.sur = read_tsv("surname")
        for r in self.fore:
            r["nats"] = ints(r["nationalityIds"])
            r["male"] = boolean(r["isMale"])
        for r in self.sur:
            r["nats"] = ints(r["nationalityIds"])
        # The game never draws the last name of each file; leave it alone too.
        self.fore = self.fore[:-1]
        self.sur = self.sur[:-1]
        self.world = world

    def person(self, rng, male, country_id):
        fits = [r for r in self.fore if r["male"] == male and country_id in r["nats"]]
        if not fits:
            fits = [r for r in self.fore if r["male"] == male and r["nats"]]
        fore = rng.choice(fits)
        if country_id == 0 or country_id not in fore["nats"]:
            country_id = fore["nats"][0]
        sfits = [r for r in self.sur if country_id in r["nats"]] or self.sur
        return fore["name"], rng.choice(sfits)["name"], country_id


def skills(rng, ability, role=None):
    out = {}
    for s in SKILLS:
        k = rng.randrange(ability)
        out[s] = round_even((k + ability) / 2)
    if role is not None:
        for s in ROLE_SKILLS[role]:
            out[s] = min(100, max(out[s], ability - rng.randrange(6)))
    return out


# The sub-labels, and the independents far from the big markets, sign bands
# of any style (their heads still lean to the flavour given above): a
# sub-label signs what its scouts find within its level, which keeps the
# signed pool broad, and the Oceania and Other Territories charts live on
# the releases of the few labels that sign acts there.
ANY_STYLE = {"Wattlebird Records", "Coral Fathom Music", "Kahikatea Records", "Longwhite Sound",
             "Kingstone Yard Records", "Savanna Drum Records", "Cielo Rojo Discos", "Tenkuu Records",
             "Areia Branca Discos", "Ironbark Hollow Sound", "Gumleaf Radio Records", "Southern Kelp Music",
             "Baobab Lane Records", "Pampa Eco Discos", "Monsoon Reel Records", "Ginkgo Row Records",
             "Cordillera Eco Discos", "Harmattan Wax Records", "Jacaranda Pulse Records", "Selasih Sound",
             "Sampaguita Street Records", "Cafetal Discos", "Lotus Pier Records", "Nilebank Records",
             "Reefline Records", "Teranga Groove Records", "Mangrove Tide Records", "Rambla Sur Discos",
             "Tapa Cloth Records", "Indus Lantern Records", "Otago Lantern Music", "Highland Mesob Records",
             "Kumul Sound", "Caribe Alto Discos",
             "Atlas Souk Records", "Mekong Drift Records", "Garúa Discos", "Kopitiam Sound", "Tasman Current Records"}


# The small labels whose own style has too few acts where they stand sign
# any style as well (their heads still lean to the flavour given above); the
# other independents of a style sign its whole family (the style at its top
# and every style below it), an indie or punk label any rock.
WIDE_STYLE = {"Quillfeather Music", "Lonestar Grit Records", "Riverbend Blues Company", "Larchmere Jazz",
              "Maplecrest Music", "Emerald Rook Records", "Brackenfold Music", "Driftwood Porch Records",
              "Bayou Lamp Records", "Prairie Lantern Music", "Grachtenhuis Records", "Trigal Discos",
              "Copperwick Records", "Gutterglass Records"}


def main():
    world = World()
    names = Names(world)
    rng = random.Random(1504)
    styles = world.styles
    n_styles = len(styles)

    def within(ancestor, style_id):
        seen = set()
        while style_id and style_id not in seen:
            if style_id == ancestor:
                return True
            seen.add(style_id)
            style_id = int(styles[style_id - 1]["parentStyleId"] or 0)
        return False

    def least_controversy(style_id):
        # A band's controversy is its most controversial member's, each drawn
        # within a tenth of the style's base: the least it can be, over the
        # styles at or below the label's own.
        bases = [ints(s["statBases"])[1] for s in styles if s["name"] != "Legend" and within(style_id, s["id"])]
        return min(b - b // 10 for b in bases)

    def style_for(flavour):
        if not flavour:
            return 0
        for s in styles:
            if s["name"] != "Legend" and flavour_of(s["name"]) == flavour:
                return s["id"]
        return 0

    labels, staff = [], []
    picture_no = [0]

    def next_picture():
        picture_no[0] = picture_no[0] % 200 + 1
        return f"staff{picture_no[0]:03d}.jpg"

    def place_of(places):
        for country, city in places:
            if country in world.country_by_name and world.cities_of.get(world.country_by_name[country]["id"]):
                return world.city(city, country), world.country_by_name[country]
        return None, None

    # Labels whose places are all missing from the world are left out, so
    # parents are looked up by name.
    index_of = {}
    for spec in LABELS:
        name, kind, parent, places, flavour = spec
        city, country = place_of(places)
        if city is None:
            print(f"  left out {name}: none of its places is in the world")
            continue
        label_id = len(labels) + 1
        index_of[name] = label_id
        home = world.territory(country)
        rep = [rng.randint(*AWAY_REP[kind]) for _ in range(5)]
        rep[home] = rng.randint(*HOME_REP[kind])
        if kind != "indie":
            # Neighbouring markets hear more of a big label's acts.
            for t in ({0: (2,), 2: (0,), 1: (3,), 3: (1,), 4: ()}[home]):
                rep[t] = max(rep[t], rep[home] - rng.randint(8, 20))
        rep = [max(2, min(100, r)) for r in rep]
        if kind == "indie" and home in (3, 4):
            # The draw stays as it was; the far label's standing is set from it.
            lo, hi = HOME_REP[kind]
            rep[home] = FAR_HOME[0] + (rep[home] - lo) * (FAR_HOME[1] - FAR_HOME[0]) // (hi - lo)
            for t in (0, 1, 2):
                rep[t] = FAR_AWAY
            neighbour = 7 - home
            rep[neighbour] = FAR_NEIGHBOUR
            while level_of(rep) > 1:
                rep[neighbour] -= 1
            while level_of(rep) < 1:
                rep[neighbour] += 1
        if kind == "indie" and home not in (3, 4) and max(r for t, r in enumerate(rep) if t != home) < NEIGHBOUR_REACH:
            rep[{0: 2, 2: 0, 1: 0}[home]] = NEIGHBOUR_REACH
        # A computer-run label holds at most its level of bands: the home
        # market is lifted until the level is at least 1 (no draw is made).
        while level_of(rep) < 1:
            rep[home] += 1
        parent_id = index_of[LABELS[parent][0]] if parent is not None else 0
        lo, hi = CASH[kind]
        a, b = CASH_RANGE[kind]
        cash = int(round(a + (rng.randint(lo, hi) - lo) * (b - a) / (hi - lo), -4))
        heads = HEADS[kind]
        # Which departments have a head: always A&R (the boss); then Finance,
        # Marketing, PR, Hospitality, Security in that order of need.
        with_head = [0, 1, 3, 4, 2, 5][:heads]
        departments = []
        wage_bill = 0
        boss_id = 0
        for d in range(6):
            counts = rng.choice(DEPT_COUNTS[kind])
            head_ability = None
            head_wage = None
            head_id = 0
            if d in with_head:
                male = rng.randrange(100) <= 50
                nat = country["id"] if rng.random() < 0.8 else 0
                fore, sur, nat = names.person(rng, male, nat)
                ability = rng.randint(*ABILITY[kind])
                if d == 0:
                    ability = min(99, ability + 5)
                age = rng.randint(28, 62)
                srep = [max(0, min(100, round_even(r * rng.uniform(0.6, 1.1)) + rng.randrange(6))) for r in rep]
                srep = [round_even(r * HEAD_STANDING[kind]) for r in srep]
                head_wage = asked_wage(srep, ability)
                head_ability = ability
                head_id = len(staff) + 1
                started = START - datetime.timedelta(days=rng.randint(60, 365 * 9))
                expiry = datetime.date(2005 + rng.randrange(5), rng.randint(1, 12), rng.randint(1, 28))
                rec = {"forename": fore, "surname": sur, "birthDate": birth_date(rng, age).isoformat(), "age": age,
                       "isMale": male, "nationalityId": nat, "ability": ability, "picture": next_picture(),
                       "reputation": srep, "labelId": label_id, "role": d, "wage": head_wage,
                       "contractExpiry": expiry.isoformat(),
                       "roleDate": (started - datetime.timedelta(days=1)).isoformat()}
                rec.update(skills(rng, ability, d))
                rec["styleId"] = style_for(flavour) if flavour and rng.random() < 0.6 else 0
                staff.append(rec)
                if d == 0:
                    boss_id = head_id
            departments.append({"gradeCounts": list(counts), "rating": department_rating(counts, head_ability),
                                "headStaffId": head_id})
            wage_bill += department_cost(counts, head_wage)
        # A small label keeps back half the money drawn for it, and at least
        # the floor and RESERVE_YEARS of wages: it stops signing while it
        # still has years of wages in hand. Its room above the reserve is the
        # other half (a sub-label) or INDIE_ROOM of the draw.
        reserve_share = {"major": 0.15, "sub": 0.5, "indie": 0.5}[kind]
        reserve = int(round(cash * reserve_share, -4))
        if kind != "major":
            room = cash - reserve if kind == "sub" else int(round(cash * INDIE_ROOM, -4))
            reserve = max(reserve, int(round(RESERVE_FLOOR + RESERVE_YEARS * wage_bill * 52, -4)))
            cash = reserve + room
        if wage_bill * 52 > level_of(rep) * BAND_YEAR or cash - reserve < wage_bill * 52:
            sys.exit(f"{name}: a year's wages of {wage_bill * 52} are more than its level of bands brings in "
                     f"or than its cash above the reserve")
        style_id = 0 if kind == "sub" or name in ANY_STYLE or name in WIDE_STYLE else style_for(flavour)
        while kind == "indie" and style_id and int(styles[style_id - 1]["parentStyleId"] or 0):
            style_id = int(styles[style_id - 1]["parentStyleId"])
        cmin, cmax = (0, 100) if kind == "major" else (rng.randint(0, 25), rng.randint(70, 100))
        if flavour in ("punk", "metal", "hiphop"):
            cmin, cmax = rng.randint(20, 40), 100
        elif flavour in ("classical", "gospel", "jazz"):
            cmin, cmax = 0, rng.randint(45, 65)
        # A label with a style of its own must be able to sign its bands.
        if style_id:
            cmin = min(cmin, least_controversy(style_id))
        labels.append({
            "name": name, "bossStaffId": boss_id, "age": rng.randint(*AGE[kind]), "cityId": city["id"],
            "logo": f"logo{label_id:03d}.jpg", "parentLabelId": parent_id, "level": level_of(rep),
            "cash": cash, "wageBill": wage_bill, "cashReserve": reserve,
            "departments": departments, "controversyMin": cmin, "controversyMax": cmax, "styleId": style_id,
            "reputation": rep, "reputationProgress": [-r for r in rep],
        })

    # Free staff, made as the game makes new staff, most of them from the
    # big music markets.
    markets = [world.country_by_name[c]["id"] for c in MARKETS if c in world.country_by_name]
    for _ in range(FREE_STAFF):
        male = rng.randrange(100) <= 50
        nat = rng.choice(markets) if markets and rng.random() < 0.7 else 0
        fore, sur, nat = names.person(rng, male, nat)
        age = rng.randrange(18) + 22
        ability = rng.randrange(65) + 35
        rep = [max(0, min(100, rng.randrange(ability) + 5)) for _ in range(5)]
        rec = {"forename": fore, "surname": sur, "birthDate": birth_date(rng, age).isoformat(), "age": age,
               "isMale": male, "nationalityId": nat, "ability": ability, "picture": next_picture(),
               "reputation": rep, "labelId": 0, "role": 0, "wage": asked_wage(rep, ability)}
        rec.update(skills(rng, ability))
        rec["styleId"] = rng.randrange(1, n_styles) if rng.randrange(100) >= 51 and n_styles > 1 else 0
        staff.append(rec)

    if len(labels) < 40:
        sys.exit(f"only {len(labels)} labels: the world lacks the places they are set in")
    write_json("label", labels)
    write_json("staff", staff)


if __name__ == "__main__":
    main()
