#!/usr/bin/env python3
"""Gives the starting world's artists (data/artist.json) the ages and morale
of working lives: artists of every age the business has, from first-timers to
veterans of forty years and more, and a morale that years of work have worn
down to some degree. The acts themselves are drawn by tools/actmaker; run
this after every new draw of the acts. It sets only `age`, `birthDate` and
`morale`, so running it again writes the same file.

An artist starts out at the age the game gives a new artist of the style
(17 to 25); a member of a band (retired bands included) has been in it for
the band's years active, and some had a career before it; a free artist has
worked for some years on his own. A date of birth keeps its day of the year
and moves to the year that makes the age on the first day of a new game.
Morale starts high and wears down with the years, more for some than others:
the tension and quitting events need members of low morale."""

import datetime
import os
import random
import sys
from decimal import Decimal, ROUND_HALF_EVEN

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contentlib import read_json, read_tsv, write_json  # noqa: E402

FIRST_DAY = datetime.date(2004, 8, 5)
OLDEST = 79
rng = random.Random(19480)


def starting_age(career):
    """The game's starting age of a new artist of a style of this career length."""
    a = int(Decimal(career / 10).quantize(Decimal(1), rounding=ROUND_HALF_EVEN))
    return min(25, max(17, (a + 1) * 3 + 10 + rng.randrange(7)))


def years_before_band():
    u = rng.random()
    if u < 0.50:
        return 0
    if u < 0.75:
        return rng.randint(1, 6)
    if u < 0.88:
        return rng.randint(7, 15)
    if u < 0.96:
        return rng.randint(16, 28)
    return rng.randint(29, 45)


def years_free():
    u = rng.random()
    if u < 0.45:
        return rng.randint(0, 4)
    if u < 0.75:
        return rng.randint(5, 12)
    if u < 0.90:
        return rng.randint(13, 25)
    return rng.randint(26, 45)


def age_on(born, day):
    """As the game counts it: whole years of 365.25 days."""
    return int((day - born).days / 365.25)


def birth_date(old, age):
    """The day of the year of `old` in the year that makes `age` on the first day."""
    month, day = (old.month, old.day) if old else (1 + rng.randrange(12), 1 + rng.randrange(28))
    year = FIRST_DAY.year - age - (1 if (month, day) > (FIRST_DAY.month, FIRST_DAY.day) else 0)
    born = datetime.date(year, month, min(day, 28) if month == 2 and day == 29 else day)
    while age_on(born, FIRST_DAY) > age:
        born += datetime.timedelta(days=1)
    while age_on(born, FIRST_DAY) < age:
        born -= datetime.timedelta(days=1)
    return born


def morale(years):
    """High at the start, worn down by the years and by luck."""
    m = rng.gauss(86 - 0.5 * years, 17)
    return max(10, min(100, int(round(m))))


def main():
    styles = {s["id"]: s for s in read_tsv("style")}
    artists = read_json("artist")
    bands = read_json("band")
    years_in_band = {}
    for b in bands:
        for m in b.get("memberIds", []):
            if m:
                years_in_band[m] = b.get("age", 0)
    for n, a in enumerate(artists, start=1):
        career = int(styles[a["styleId"]]["careerLength"] or 0)
        start = starting_age(career)
        worked = years_in_band[n] + years_before_band() if n in years_in_band else years_free()
        age = min(OLDEST, start + worked)
        old = datetime.date.fromisoformat(a["birthDate"]) if a.get("birthDate") else None
        a["age"] = age
        a["birthDate"] = birth_date(old, age).isoformat()
        a["morale"] = morale(age - start)
    write_json("artist", artists, compact=True)


if __name__ == "__main__":
    main()
