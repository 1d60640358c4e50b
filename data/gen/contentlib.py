"""Shared helpers of the content generators (titles, venues, labels and staff,
businesses, speech fragments). Run the generators by hand from any folder;
each writes its source file into data/. The world's places, styles and name
pools are read from the sources in data/ so that every record number we
write refers to the record of that name."""

import csv
import json
import os
import sys
from decimal import Decimal, ROUND_HALF_EVEN

DATA = os.environ.get("VM_DATA_DIR") or os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

UK_NAMES = ("England", "Scotland", "Wales", "Northern Ireland")


def read_tsv(base):
    path = os.path.join(DATA, base + ".tsv")
    if not os.path.exists(path):
        sys.exit(f"{path} is missing: the world's places, styles and names must be in data/ first")
    with open(path, encoding="utf-8", newline="") as f:
        lines = [ln for ln in f.read().split("\n") if ln.strip() and not ln.startswith("#")]
    header = lines[0].split("\t")
    rows = []
    for n, ln in enumerate(lines[1:], start=1):
        cells = ln.split("\t")
        row = dict(zip(header, cells + [""] * (len(header) - len(cells))))
        row["id"] = int(row["id"]) if row.get("id") else n
        rows.append(row)
    return rows


def ints(cell):
    return [int(x) for x in cell.split(";") if x.strip() != ""]


def boolean(cell):
    return cell.strip() in ("1", "-1", "true", "True")


class World:
    """The parts of the world other kinds refer to, by name."""

    def __init__(self):
        self.countries = read_tsv("country")
        self.cities = read_tsv("city")
        self.styles = read_tsv("style")
        for c in self.cities:
            c["countryId"] = int(c["countryId"])
            c["chance"] = int(c["chance"] or 0)
        self.country_by_name = {c["name"]: c for c in self.countries}
        self.country_by_id = {c["id"]: c for c in self.countries}
        self.cities_of = {}
        for c in self.cities:
            self.cities_of.setdefault(c["countryId"], []).append(c)
        self.city_by_name = {}
        for c in self.cities:
            self.city_by_name.setdefault(c["name"], c)

    def city_by_id(self, city_id):
        if not hasattr(self, "_city_ids"):
            self._city_ids = {c["id"]: c for c in self.cities}
        return self._city_ids[city_id]

    def territory(self, country):
        if country["continent"] == "E":
            return 0 if country["name"] in UK_NAMES else 2
        return {"N": 1, "O": 3}.get(country["continent"], 4)

    def country(self, name):
        c = self.country_by_name.get(name)
        if c is None:
            sys.exit(f"country {name!r} is not in data/country.tsv")
        return c

    def city(self, name, country_name=None):
        """The city of that name; else the biggest city of the country."""
        c = self.city_by_name.get(name)
        if c is not None and (country_name is None or self.country_by_id[c["countryId"]]["name"] == country_name):
            return c
        if country_name is None:
            sys.exit(f"city {name!r} is not in data/city.tsv")
        cs = self.cities_of.get(self.country(country_name)["id"], [])
        if not cs:
            sys.exit(f"country {country_name!r} has no city in data/city.tsv")
        return max(cs, key=lambda x: x["chance"])

    def drawable_styles(self):
        """Every style record; "Legend" included (its acts need titles too)."""
        return self.styles


def round_even(x):
    """Nearest whole number, halves to the even neighbour (exact for decimals)."""
    return int(Decimal(str(x)).quantize(Decimal(1), rounding=ROUND_HALF_EVEN))


def write_tsv(base, header, rows, comment):
    path = os.path.join(DATA, base + ".tsv")
    with open(path, "w", encoding="utf-8", newline="") as f:
        for ln in comment.strip().split("\n"):
            f.write("# " + ln + "\n")
        f.write("\t".join(header) + "\n")
        for r in rows:
            cells = []
            for h in header:
                v = r.get(h, "")
                if isinstance(v, (list, tuple)):
                    v = ";".join(str(x) for x in v)
                v = str(v)
                if "\t" in v or "\n" in v:
                    sys.exit(f"{base}: tab or line break in {v!r}")
                cells.append(v)
            f.write("\t".join(cells) + "\n")
    print(f"wrote {path}: {len(rows)} records")


def read_json(base):
    with open(os.path.join(DATA, base + ".json"), encoding="utf-8") as f:
        return json.load(f)


def write_json(base, records, compact=False):
    """Writes a source of records, one record a line; `compact` leaves out
    the blanks after commas and colons (the acts' maker's layout)."""
    path = os.path.join(DATA, base + ".json")
    separators = (",", ":") if compact else (", ", ": ")
    with open(path, "w", encoding="utf-8") as f:
        f.write("[\n")
        for i, r in enumerate(records):
            f.write("  " + json.dumps(r, ensure_ascii=False, separators=separators))
            f.write(",\n" if i + 1 < len(records) else "\n")
        f.write("]\n")
    print(f"wrote {path}: {len(records)} records")


def cp1252_ok(text):
    try:
        text.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False
