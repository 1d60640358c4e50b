#!/usr/bin/env python3
"""Checks the content sources in data/ (title pools, venues, labels and
staff, businesses, speech lines, facts, preferences, events) against the
field widths and the rules the game relies on. Prints every problem and
exits 1 when there is one. The world checker does the same on the built
files; this one runs on the sources, before anything is built."""

import os
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contentlib import DATA, World, read_json, read_tsv, ints, cp1252_ok, round_even  # noqa: E402
import label_staff as ls  # noqa: E402
import venue as vn  # noqa: E402

problems = []


def bad(msg):
    problems.append(msg)


def text(kind, n, field, value, width):
    if len(value) > width:
        bad(f"{kind} {n}: {field} longer than {width}: {value!r}")
    if not cp1252_ok(value):
        bad(f"{kind} {n}: {field} has a character Windows-1252 cannot hold: {value!r}")


def round_to_step(v):
    """A money amount rounded to its step, as the game's money steps do."""
    step = 5
    for start, s in ((100, 50), (1000, 250), (5000, 500), (25000, 1000), (50000, 5000), (100000, 10000),
                     (250000, 25000), (500000, 50000), (1000000, 100000), (5000000, 250000), (10000000, 500000)):
        if v >= start:
            step = s
    return round_even(v / step) * step


def facility_figure(quality, kind):
    """The monthly running cost of a facility, as the new game works it out."""
    if kind == 0:
        return quality * quality * 10
    capacity = round_to_step(quality ** 3) * 2 if kind == 1 else round_to_step(2 * quality ** 3)
    return round_even(capacity * 7.5)


def main():
    world = World()
    style_ids = {s["id"] for s in world.styles}
    city_ids = {c["id"] for c in world.cities}

    for base, field, width, least in (("newband", "name", 32, 80), ("newsong", "title", 50, 300), ("newalbum", "title", 50, 80)):
        rows = read_tsv(base)
        per = Counter()
        for r in rows:
            text(base, r["id"], field, r[field], width)
            sid = int(r["styleId"])
            if sid not in style_ids:
                bad(f"{base} {r['id']}: style {sid} does not exist")
            per[sid] += 1
        for s in world.styles:
            if per[s["id"]] < least:
                bad(f"{base}: style {s['name']} has {per[s['id']]} entries, fewer than {least}")
        names = Counter(r[field].lower() for r in rows)
        if base == "newband":
            for n, k in names.items():
                if k > 1:
                    bad(f"newband: {n!r} appears {k} times")

    venues = read_tsv("venue")
    if len(venues) < 600:
        bad(f"venue: only {len(venues)} venues")
    for v in venues:
        text("venue", v["id"], "name", v["name"], 32)
        if int(v["cityId"]) not in city_ids:
            bad(f"venue {v['id']}: city {v['cityId']} does not exist")
        if int(v["capacity"]) <= 0 or not 0 <= int(v["status"]) <= 100 or not 0 <= int(v["venueType"]) <= 4:
            bad(f"venue {v['id']}: capacity, status or type out of range")
    area_of = {c["id"]: {"E": 0, "N": 1, "O": 2}.get(world.country_by_id[c["countryId"]]["continent"], 3) for c in world.cities}
    for a, name in enumerate(("Europe", "North America", "Oceania")):
        for p in range(101):
            e = vn.EXPECTED[p]
            n = sum(1 for v in venues if area_of[int(v["cityId"])] == a and int(v["capacity"]) < 2 * e
                    and (int(v["capacity"]) >= e or int(v["capacity"]) >= 25000) and p >= int(v["status"]))
            if n < 6:
                bad(f"venue: an act of popularity {p} finds only {n} venues for a tour of {name}")

    labels = read_json("label")
    staff = read_json("staff")
    if len(labels) < 40:
        bad(f"label: only {len(labels)} labels")
    names = Counter(l["name"] for l in labels)
    for n, k in names.items():
        if k > 1:
            bad(f"label: {n!r} appears {k} times")
    heads = {}
    for i, l in enumerate(labels, start=1):
        text("label", i, "name", l["name"], 32)
        text("label", i, "logo", l["logo"], 20)
        if l["cityId"] not in city_ids:
            bad(f"label {i}: city {l['cityId']} does not exist")
        if l["styleId"] and l["styleId"] not in style_ids:
            bad(f"label {i}: style {l['styleId']} does not exist")
        if not (0 <= l["parentLabelId"] <= len(labels)) or l["parentLabelId"] == i:
            bad(f"label {i}: parent {l['parentLabelId']} is wrong")
        if any(not 2 <= r <= 100 for r in l["reputation"]):
            bad(f"label {i}: reputation outside 2..100")
        if l["level"] != ls.level_of(l["reputation"]):
            bad(f"label {i}: level {l['level']} disagrees with its reputation")
        if l["reputationProgress"] != [-r for r in l["reputation"]]:
            bad(f"label {i}: progress counters do not start at minus the reputation")
        if not l["controversyMin"] <= l["controversyMax"] <= 100:
            bad(f"label {i}: controversy range wrong")
        bill = 0
        for d, dep in enumerate(l["departments"]):
            counts = dep["gradeCounts"]
            limits = (21, 24, 27, 29, 32)
            if any(c > m for c, m in zip(counts, limits)):
                bad(f"label {i} department {d}: more staff than the wage sums can hold")
            head = dep["headStaffId"]
            ability = wage = None
            if head:
                if not 1 <= head <= len(staff):
                    bad(f"label {i} department {d}: head {head} does not exist")
                    continue
                s = staff[head - 1]
                if s["labelId"] != i or s["role"] != d:
                    bad(f"label {i} department {d}: head {head} works for label {s['labelId']} role {s['role']}")
                if head in heads:
                    bad(f"staff {head} heads two departments")
                heads[head] = (i, d)
                ability, wage = s["ability"], s["wage"]
            if dep["rating"] != ls.department_rating(counts, ability):
                bad(f"label {i} department {d}: rating {dep['rating']} disagrees with its staff")
            bill += ls.department_cost(counts, wage)
        if l["wageBill"] != bill:
            bad(f"label {i}: wage bill {l['wageBill']} should be {bill}")
        boss = l["bossStaffId"]
        if not boss or boss > len(staff) or staff[boss - 1]["labelId"] != i:
            bad(f"label {i}: boss {boss} does not work for the label")
        if l["cash"] <= l["cashReserve"]:
            bad(f"label {i}: cash does not exceed the reserve")
    free = 0
    country_ids = {c["id"] for c in world.countries}
    for n, s in enumerate(staff, start=1):
        for f in ("forename", "surname", "picture"):
            text("staff", n, f, s[f], 32)
        if s["nationalityId"] not in country_ids:
            bad(f"staff {n}: nationality {s['nationalityId']} does not exist")
        if s.get("styleId") and s["styleId"] not in style_ids:
            bad(f"staff {n}: style {s['styleId']} does not exist")
        if s["labelId"] == 0:
            free += 1
            if s["wage"] != ls.asked_wage(s["reputation"], s["ability"]):
                bad(f"staff {n}: asked wage {s['wage']} disagrees with the wage rule")
        elif n not in heads:
            bad(f"staff {n}: works for label {s['labelId']} but heads no department")
        if s.get("pendingOffer"):
            bad(f"staff {n}: ships with a pending offer")
    if free < 150:
        bad(f"staff: only {free} free staff")

    business = read_tsv("business")
    labels = read_json("label")
    have = Counter()
    big_firm = set()
    upkeep = Counter()
    if len(business) >= 32767:
        bad(f"business: {len(business)} records; ids stop at 32,766")
    for b in business:
        text("business", b["id"], "name", b["name"], 50)
        kind, quality, owner = int(b["businessType"]), int(b["quality"]), int(b["ownerLabelId"] or 0)
        if int(b["cityId"]) not in city_ids:
            bad(f"business {b['id']}: city {b['cityId']} does not exist")
            continue
        city = next(c for c in world.cities if c["id"] == int(b["cityId"]))
        t = world.territory(world.country_by_id[city["countryId"]])
        if int(b["openFlag"]) != -1:
            bad(f"business {b['id']}: a shipped business is open (-1); a closed one would never open")
        have[(t, kind)] += 1
        if kind == 2 and quality >= 60:
            big_firm.add(t)
        if kind in (1, 2) and quality < 2:
            bad(f"business {b['id']}: a plant or firm of quality below 2 has no capacity")
        if owner:
            upkeep[owner] += facility_figure(quality, kind)
    for t in range(5):
        for k, least in ((0, 8), (1, 5), (2, 5)):
            if have[(t, k)] < least:
                bad(f"business: territory {t} has {have[(t, k)]} open businesses of type {k}, fewer than {least}")
        if t not in big_firm:
            bad(f"business: territory {t} has no distribution firm of quality 60 or more")
    for owner, monthly in upkeep.items():
        if owner > len(labels):
            bad(f"business: owner {owner} is no label")
        elif monthly * 20 > float(labels[owner - 1]["cash"]):
            bad(f"business: label {owner}'s facilities cost {monthly} a month, more than a twentieth of its cash")

    thanks = read_tsv("thank")
    kinds = set()
    for r in thanks:
        text("thank", r["id"], "text", r["text"], 256)
        c = ints(r["conditions"])
        kinds.add((c[1], c[4]))
        if "<a" in r["text"] or "<ac" in r["text"]:
            bad(f"thank {r['id']}: uses an event-actor token")
    for t in (0, 1, 2, 4):
        for k in range(6):
            if (t, k) not in kinds:
                bad(f"thank: no line of kind {k} for award type {t}")

    facts = read_tsv("fact")
    if len(facts) < 100:
        bad(f"fact: only {len(facts)} facts")
    for r in facts:
        text("fact", r["id"], "text", r["text"], 1024)

    events = read_json("event")
    if not any(e.get("isRoot") and e.get("probability", 0) > 0 for e in events):
        bad("event: no root event that can start")
    for n, e in enumerate(events, start=1):
        text("event", n, "headline", e["headline"], 256)
        text("event", n, "text", e["text"], 1024)

    prefs = read_json("prefs")
    if len(prefs) != 1 or prefs[0]["currencySymbol"] != "£" or prefs[0]["exchangeRate"] != 1.0:
        bad("prefs: one record with the pound and rate 1.0 expected")
    elif prefs:
        p = prefs[0]
        if p["labelNationality"] not in world.country_by_name:
            bad(f"prefs: country {p['labelNationality']!r} does not exist")
        if p["labelCity"] not in world.city_by_name:
            bad(f"prefs: city {p['labelCity']!r} does not exist")
        if p["nationality"] not in {c["nationality"] for c in world.countries}:
            bad(f"prefs: nationality {p['nationality']!r} does not exist")

    for p in problems:
        print(p)
    print(f"{len(problems)} problem(s)")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
