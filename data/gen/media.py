#!/usr/bin/env python3
"""Writes data/media.tsv: the media outlets acts appear in. Every territory
has magazines, newspapers, radio shows and TV shows, local ones (based in a
city of their country), national ones, and a few international ones reach
all five territories. Each offered kind (interview, live performance and
both for radio and TV; small and large article for print) has a minimum
popularity and a reach, the reach mostly 5 to 40 above the minimum: local
outlets take acts from popularity 1, national ones ask up to about 70, and
international ones 40 to 90, so that an act of any size finds outlets that
move it. Papers come out daily, shows on one to three weekdays, magazines
monthly, and a few specials once a year. Every name is coined."""

import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contentlib import World, write_tsv  # noqa: E402
from titlewords import coined_place, coined_surname, famous  # noqa: E402
from business import DE_FIRST, DE_LAST, FR_FIRST, FR_LAST, IB_FIRST, IB_LAST, JP  # noqa: E402

SEED = 5106

MAGAZINE, NEWSPAPER, RADIO, TV = 0, 1, 2, 3
LOCAL, NATIONAL, INTERNATIONAL, LOCAL_TOO = 0, 1, 2, 3
DAILY, WEEKLY, MONTHLY, YEARLY = 0, 1, 2, 3

# Outlets per territory and the countries they are based in, with weights.
TERRITORIES = {
    0: (52, [("England", 14), ("Scotland", 3), ("Wales", 2), ("Northern Ireland", 2)]),
    1: (52, [("United States", 14), ("Canada", 5), ("Mexico", 2), ("Jamaica", 1)]),
    2: (58, [("Germany", 5), ("France", 5), ("Netherlands", 3), ("Sweden", 2), ("Spain", 3), ("Italy", 3),
             ("Ireland", 2), ("Belgium", 1), ("Denmark", 1), ("Norway", 1), ("Poland", 1), ("Finland", 1),
             ("Austria", 1), ("Switzerland", 1), ("Portugal", 1)]),
    3: (36, [("Australia", 7), ("New Zealand", 3)]),
    4: (36, [("Japan", 5), ("Brazil", 3), ("South Africa", 2), ("Argentina", 1), ("South Korea", 2), ("India", 2),
             ("Nigeria", 1)]),
}
INTERNATIONAL_COUNT = 14
INTERNATIONAL_HOMES = ["England", "United States", "United States", "Germany", "France", "Japan", "Australia",
                       "Netherlands", "Canada"]

# Word stock.
PAPER_NOUN = ["Courier", "Gazette", "Chronicle", "Dispatch", "Bulletin", "Record", "Observer", "Clarion", "Ledger",
              "Sentinel", "Tidings", "Messenger", "Examiner", "Argus"]
QUIRK = ["Lamplighter", "Magpie", "Nightjar", "Weathervane", "Kestrel", "Tinderbox", "Lantern", "Heron",
         "Spindle", "Kettle", "Bellrope", "Wireless", "Signal Lamp", "Night Owl", "Crow's Nest", "Lighthouse Lamp"]
MAG_HEAD = ("Amp Fret Chord Tempo Riff Drum Reverb Needle Crate Groove Fader Stage Encore Chorus Verse Feedback "
            "Treble Bass Jukebox Turntable Setlist Soundcheck Backbeat Downbeat Offbeat Stylus Spool Cassette").split()
MAG_TAIL = ["Monthly", "Quarterly Review", "Weekly", "Magazine", "Digest", "Almanac", "Journal", "Review", "Compass",
            "Lantern", "Kite", "Post", "Circular"]
STATION = ["{x} FM", "Radio {x}", "{x} Sound Radio", "{x} Community Radio", "{x} Wireless", "Wave {x}"]
SHOW = ["Late Session", "Night Shift", "Sunday Crate Dig", "Saturday Static", "Lantern Sessions", "Loft Sessions",
        "Drive Time Jukebox", "Early Riser", "Midnight Signal", "Backroom Tapes", "Hour of Noise", "Live Lounge Hour",
        "Weekend Warm-Up", "New Sounds Hour", "Kitchen Sessions", "Small Hours", "Open Mic Hour", "Breakfast Club",
        "After Dark", "Bandstand Hour", "Crate Diggers", "Evening Spin"]
TV_SHOW = ["Saturday Spindle", "Studio Kite", "Neon Pavilion", "Rooftop Sessions", "Encore Lane", "Late with {s}",
           "The {s} Hour", "Live at the {p} Rooms", "Loud on Sunday", "Stage Door", "The Music Box", "Friday Amplified",
           "Top Shelf", "Backstage Pass", "Channel {p} Live", "Soundstage {p}", "The Green Room", "Morning Jukebox",
           "Late Late Lounge", "Weekend Sessions"]
INTL = {MAGAZINE: ["Worldwide {h} Review", "Global {h}", "{h} International", "World {h} Monthly"],
        NEWSPAPER: ["The International {x} {n}", "The World {n}", "The Global {x} {n}"],
        RADIO: ["{h} World Service", "International {h} Hour", "{h} Without Borders Radio"],
        TV: ["{h} Planet TV", "{h} Without Borders", "Worldwide {h} Live"]}

LANGUAGE = {"Germany": "de", "Austria": "de", "Switzerland": "de", "France": "fr", "Belgium": "fr",
            "Spain": "es", "Argentina": "es", "Mexico": "es", "Italy": "it", "Brazil": "pt", "Portugal": "pt",
            "Japan": "jp"}

# Titles of real outlets and shows that the word stock could spell.
AVOID = re.compile(r"\b(rolling stone|kerrang|billboard|mixmag|melody maker|smash hits|top of the pops|the face|vibe|"
                   r"uncut|gramophone|the wire|metal hammer|record mirror|the tube|pitchfork|guardian|times|"
                   r"mirror|the sun|daily star|express|telegraph|standard|mail|independent|echo|spin|mojo|"
                   r"later|jukebox jury|soul train|bandstand|american|tonight|green room|music box|stage door|"
                   r"live lounge|breakfast club|late late|top shelf|backstage pass|old grey|whistle test)\b", re.I)


def coined_local(rng, language):
    if language == "de":
        return rng.choice(DE_FIRST) + rng.choice(DE_LAST)
    if language == "fr":
        return rng.choice(FR_FIRST) + rng.choice(FR_LAST)
    if language in ("es", "it", "pt"):
        return rng.choice(IB_FIRST) + rng.choice(IB_LAST)
    if language == "jp":
        return rng.choice(JP)
    return coined_place(rng)


def outlet_name(rng, mtype, scope, country, city):
    language = LANGUAGE.get(country)
    x = coined_local(rng, language) if language and rng.random() < 0.6 else coined_place(rng)
    if scope == INTERNATIONAL:
        return rng.choice(INTL[mtype]).format(h=rng.choice(MAG_HEAD), x=x, n=rng.choice(PAPER_NOUN))
    if mtype == NEWSPAPER:
        if scope != NATIONAL and city and rng.random() < 0.5:
            return f"The {city} {rng.choice(QUIRK)}"
        if language == "de":
            return f"{x} {rng.choice(['Tagesblatt', 'Abendpost', 'Nachrichten'])}"
        if language == "fr":
            return f"Le {rng.choice(['Courrier', 'Journal', 'Petit Echo'])} de {x}"
        if language in ("es", "pt"):
            return f"{rng.choice(['El Diario de', 'La Voz de', 'O Jornal de'] if language == 'es' else ['O Jornal de', 'A Folha de'])} {x}"
        return f"The {x} {rng.choice(PAPER_NOUN)}"
    if mtype == MAGAZINE:
        head = rng.choice(MAG_HEAD)
        other = rng.choice(MAG_HEAD)
        if rng.random() < 0.4 and other != head:
            return f"{head} & {other}"
        return f"{head} {rng.choice(MAG_TAIL)}"
    if mtype == RADIO:
        if city and scope != NATIONAL and rng.random() < 0.4:
            station = f"{city} {rng.choice(QUIRK)} Radio"
        else:
            station = rng.choice(STATION).format(x=x)
        return f"{station}: {rng.choice(SHOW)}"
    template = rng.choice(TV_SHOW)
    show = template.format(s=coined_surname(rng), p=x)
    channel = "" if "{p}" in template else rng.choice(["", "", f" on {x} TV", f" ({x} One)"])
    return show + channel


def offer(rng, lo, hi, reach_lo=5, reach_hi=40):
    """A minimum popularity in lo..hi and a reach above it."""
    m = rng.randint(lo, hi)
    return m, min(100, m + rng.randint(reach_lo, reach_hi))


def promotion(rng, mtype, lo, hi, want=None, top=99):
    """The thirteen promotion bytes; `want` forces kinds: (interview, live) or
    (small, large); no minimum goes above `top`."""
    p = [0] * 13
    if mtype in (RADIO, TV):
        iv, lv = want if want else (rng.random() < 0.85, rng.random() < 0.7)
        if not iv and not lv:
            iv = True
        if iv:
            p[0], p[1] = offer(rng, lo, hi)
        if lv:
            base = max(lo, min(hi, (p[0] or lo) + rng.randint(-3, 8)))
            p[2], p[3] = offer(rng, base, max(base, min(hi + 3, top)))
        if p[0] and p[2]:
            p[4] = min(100, max(p[1], p[3]) + rng.randint(0, 10))
    else:
        small, large = want if want else (rng.random() < 0.9, rng.random() < 0.7)
        if not small and not large:
            small = True
        if small:
            p[9], p[10] = offer(rng, lo, hi)
        if large:
            base = min(top, max(lo, (p[9] or lo) + rng.randint(2, 12)))
            p[11], p[12] = offer(rng, base, max(base, min(hi + 10, top)))
    return p


def controversy(rng):
    r = rng.random()
    if r < 0.6:
        return 0, 100
    return rng.choice([(0, 60), (0, 50), (20, 100), (30, 100), (0, 80), (40, 100), (10, 90), (50, 100), (0, 40)])


def timing(rng, mtype):
    """frequency, weekdays, editionDay, editionMonth, editionWeekday."""
    days = [0] * 7
    if mtype == NEWSPAPER:
        kind = DAILY if rng.random() < 0.75 else WEEKLY
    elif mtype == MAGAZINE:
        kind = rng.choices([MONTHLY, WEEKLY, YEARLY], [70, 22, 8])[0]
    else:
        kind = rng.choices([WEEKLY, DAILY, YEARLY], [78, 14, 8])[0]
    day = month = weekday = 0
    if kind == DAILY:
        days = [1] * 7
    elif kind == WEEKLY:
        for d in rng.sample(range(7), rng.choice([1, 1, 2, 3])):
            days[d] = 1
    else:
        day = rng.randint(1, 28)
        if kind == YEARLY:
            month = rng.randint(1, 12)
        elif rng.random() < 0.25:
            weekday = rng.randint(1, 7)
    return kind, days, day, month, weekday


def main():
    world = World()
    rng = random.Random(SEED)
    styles = [s for s in world.styles if s["name"] != "Legend"]
    top_styles = [s for s in styles if int(s["parentStyleId"] or 0) == 0]
    used = set()
    rows = []

    def name_for(mtype, scope, country, city):
        for _ in range(10000):
            n = outlet_name(rng, mtype, scope, country, city)
            if len(n) <= 50 and n.lower() not in used and not AVOID.search(n) and not famous(n):
                used.add(n.lower())
                return n
        sys.exit("not enough outlet names")

    def outlet(mtype, scope, country_name, lo, hi, want=None, plain=False):
        country = world.country(country_name)
        cities = world.cities_of[country["id"]]
        city = None
        if scope in (LOCAL, LOCAL_TOO):
            city = rng.choices(cities, [max(c["chance"], 1) for c in cities])[0]
        elif scope == NATIONAL and rng.random() < 0.5:
            city = cities[0]
        kind, days, day, month, weekday = timing(rng, mtype)
        cmin, cmax = (0, 100) if plain else controversy(rng)
        style = 0
        if not plain and rng.random() < 0.25:
            style = int(rng.choice(top_styles if rng.random() < 0.7 else styles)["id"])
        p = promotion(rng, mtype, lo, hi, want, top=hi if plain else 90 if scope == INTERNATIONAL else 75)
        mins = [m for m in (p[0], p[2], p[9], p[11]) if m]
        rating = max(5, min(99, round(sum(mins) / len(mins)) + rng.randint(5, 25)))
        rows.append({
            "name": name_for(mtype, scope, country_name, city["name"] if city else None),
            "mediaType": mtype, "scope": scope, "frequency": kind, "weekdays": days, "editionDay": day,
            "editionMonth": month, "editionWeekday": weekday, "rating": rating, "promotionBytes": p,
            "controversyMin": cmin, "controversyMax": cmax, "styleId": style, "countryId": country["id"],
            "cityId": city["id"] if city else 0})

    for t, (count, homes) in TERRITORIES.items():
        names = [c for c, _ in homes]
        weights = [w for _, w in homes]
        main_country = names[0]
        # Every territory: a local radio show, TV show and paper that take
        # acts from the first steps, and national ones that only the biggest
        # acts reach; all open to any style and controversy.
        for mtype in (RADIO, TV):
            outlet(mtype, LOCAL, main_country, 1, 6, want=(True, True), plain=True)
            outlet(mtype, NATIONAL, main_country, 60, 70, want=(True, True), plain=True)
        outlet(NEWSPAPER, LOCAL, main_country, 1, 5, want=(True, True), plain=True)
        outlet(MAGAZINE, NATIONAL, main_country, 60, 68, want=(True, True), plain=True)
        # Mid-table outlets that move an act of about 40.
        outlet(RADIO, NATIONAL, main_country, 22, 32, want=(True, True), plain=True)
        outlet(MAGAZINE, NATIONAL, main_country, 22, 32, want=(True, True), plain=True)
        for _ in range(count - 8):
            country = rng.choices(names, weights)[0]
            mtype = rng.choice([MAGAZINE, NEWSPAPER, RADIO, TV])
            if rng.random() < 0.45:
                scope = LOCAL_TOO if rng.random() < 0.1 else LOCAL
                lo, hi = 1, rng.choice([8, 15, 25, 30])
            else:
                scope = NATIONAL
                lo = rng.randint(8, 50)
                hi = min(72, lo + rng.randint(5, 25))
            outlet(mtype, scope, country, lo, hi)
    for i in range(INTERNATIONAL_COUNT):
        mtype = [MAGAZINE, TV, RADIO, NEWSPAPER][i % 4] if i < 12 else rng.choice([MAGAZINE, TV])
        lo = rng.randint(40, 75)
        outlet(mtype, INTERNATIONAL, INTERNATIONAL_HOMES[i % len(INTERNATIONAL_HOMES)], lo, min(90, lo + 15))
    rng.shuffle(rows)
    write_tsv("media", ["name", "mediaType", "scope", "frequency", "weekdays", "editionDay", "editionMonth",
                        "editionWeekday", "rating", "promotionBytes", "controversyMin", "controversyMax", "styleId",
                        "countryId", "cityId"], rows,
              "Media outlets. Generated by data/gen/media.py; edit the script, not this file.\n"
              "mediaType: 0 Magazine, 1 Newspaper, 2 Radio Show, 3 TV Show; scope: 0 and 3 Local, 1 National,\n"
              "2 International; frequency: 0 daily, 1 weekly, 2 monthly, 3 yearly; weekdays Monday first.\n"
              "promotionBytes: minimum popularity and reach of interview (0, 1), live performance (2, 3),\n"
              "the reach of both (4), small article (9, 10) and large article (11, 12); 0 = not offered.")


if __name__ == "__main__":
    main()
