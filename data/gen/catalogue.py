#!/usr/bin/env python3
"""Writes data/disc.json and data/song.json: the signed bands' back catalogue
and the releases they have coming, and sets the album-chart counts, the sales
totals and the sales records of data/band.json and data/label.json that
follow from the discs.
Run it after tools/actmaker has written the bands (it keeps every other field
of the bands and labels as it finds them).

Every signed band gets one or two albums of 10 to 15 tracks and a single or
two of 3 tracks from each album (the A-side an album track, two B-sides of its
own), released in its main markets (the territories where it is popular
enough to chart). A fifth of the bands have an album or a single still to
come within the first three months of the game, always a week or more after
the start; nothing is released on the start date itself. Sales decay by a
fifth a week from the first week (down to a steady trickle), so weekly and
total sales are above 0 wherever a disc is out, and the year's sales are
those since 1 January. Chart positions are each chart's order by last week's
sales; a peak is the better of that and the disc's first-week order. Each
chart holds the minimum the first Sunday needs and at most 300 past releases.
Every title is our own (drawn from the world's title pools)."""

import datetime as dt
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contentlib import DATA, read_json, read_tsv, write_json  # noqa: E402

SEED = 23404
START = dt.date(2004, 8, 5)
YEAR_START = dt.date(2004, 1, 1)
COVERS = 200
TERRITORIES = 5
MIN_ALBUMS = [40, 40, 40, 40, 40]
MIN_SINGLES = [75, 100, 75, 40, 20]
MAX_PAST = 300
CHART_DEPTH = 100
# The positions each chart shows (chart = disc type x 5 + territory): a peak
# is a place within them, 0 for a disc never there.
CHART_TOP = [40, 40, 40, 40, 40, 75, 100, 75, 40, 20]


def monday_on_or_after(d):
    return d + dt.timedelta(days=(7 - d.weekday()) % 7)


def sundays_between(a, b):
    """Sundays after a up to and including b (0 when b is not after a)."""
    if b <= a:
        return 0
    first = a + dt.timedelta(days=(6 - a.weekday()) % 7 or 7)
    return 0 if first > b else (b - first).days // 7 + 1


def fix_date(d):
    """Keeps a release clear of the start: the past ends the day before it,
    the future starts a week after it."""
    if d >= START and d < START + dt.timedelta(days=7):
        return monday_on_or_after(START + dt.timedelta(days=7))
    return d


class Catalogue:
    def __init__(self):
        self.rng = random.Random(SEED)
        self.bands = read_json("band")
        self.labels = read_json("label")
        self.artists = read_json("artist")
        self.album_titles = {}
        for r in read_tsv("newalbum"):
            self.album_titles.setdefault(int(r["styleId"]), []).append(r["title"])
        self.song_titles = {}
        for r in read_tsv("newsong"):
            self.song_titles.setdefault(int(r["styleId"]), []).append(r["title"])
        for pool in list(self.album_titles.values()) + list(self.song_titles.values()):
            self.rng.shuffle(pool)
        self.used_albums = set()
        # A band never has two songs of one title. A repeated draw is drawn
        # again from a generator of its own, so every other draw of the
        # catalogue stays as it was.
        self.title_rng = random.Random(SEED + 1)
        self.band_titles = {}
        self.discs = []
        self.songs = []

    def album_title(self, style):
        pool = self.album_titles.get(style) or [t for p in self.album_titles.values() for t in p]
        for t in pool:
            if t not in self.used_albums:
                self.used_albums.add(t)
                return t
        sys.exit(f"no album title left for style {style}")

    def song_title(self, style, band_id):
        pool = self.song_titles.get(style) or [t for p in self.song_titles.values() for t in p]
        used = self.band_titles.setdefault(band_id, set())
        title = pool[self.rng.randrange(len(pool))]
        free = [t for t in pool if t not in used]
        if title in used and free:
            title = free[self.title_rng.randrange(len(free))]
        used.add(title)
        return title

    def writers(self, band):
        return [m for m in band["memberIds"][: band["memberCount"]] if self.artists[m - 1].get("songwriter", 0) != 0]

    def song(self, band_id, band, written, disc_id):
        writers = self.writers(band)
        q = max(5, min(100, int(self.rng.gauss(band.get("ability", 40) + 10, 12))))
        c = max(5, min(100, int(self.rng.gauss(55, 15))))
        s = {"title": self.song_title(band["styleId"], band_id), "bandId": band_id, "quality": q, "commerciality": c,
             "discId": disc_id, "writtenDate": written.isoformat()}
        if writers:
            w = writers[self.rng.randrange(len(writers))]
            a = self.artists[w - 1]
            s.update({"text1": a["forename"], "text2": a["surname"], "writerId": w, "styleId": a["styleId"]})
        else:
            s.update({"text1": "Unknown", "styleId": band["styleId"]})
        self.songs.append(s)
        return len(self.songs)

    @staticmethod
    def rep(band):
        r = list(band.get("reputation", []))
        return r + [0] * (TERRITORIES - len(r))

    def markets(self, band):
        """The band's main markets: its best territory and those close to it."""
        rep = self.rep(band)
        best = max(rep)
        ts = [t for t in range(TERRITORIES) if rep[t] >= 2 and (rep[t] * 2 >= best or rep[t] >= 20)]
        return ts or [rep.index(best)]

    def disc(self, band_id, band, kind, date, territories, tracks):
        disc_id = len(self.discs) + 1
        dates = {}
        for t in territories:
            d = fix_date(date + dt.timedelta(days=7 * self.rng.choice([0, 0, 0, 1, 2]) if t != territories[0] else 0))
            dates[t] = d
        songs = [self.songs[s - 1] for s in tracks]
        quality = round(sum(s["quality"] for s in songs) / len(songs))
        comm = round(sum(s["commerciality"] for s in songs) / len(songs))
        d = {"title": "", "picture": f"cover{self.rng.randint(1, COVERS):03d}.jpg", "discType": kind,
             "quality": quality, "commerciality": comm, "bandId": band_id, "labelId": band["labelId"],
             "discValue": band["labelId"],
             "songIds": tracks, "trackCount": len(tracks), "tracksRecorded": len(tracks), "_dates": dates}
        self.discs.append(d)
        return disc_id

    def band_catalogue(self, band_id, band):
        rng = self.rng
        markets = self.markets(band)
        age = band.get("age", 0)
        roll = rng.random()
        # When the latest album is (or will be) out.
        if roll < 0.12:
            latest = START + dt.timedelta(days=rng.randint(10, 85))
        elif roll < 0.27:
            latest = START - dt.timedelta(days=rng.randint(8, 58))
        elif roll < 0.62:
            latest = START - dt.timedelta(days=rng.randint(70, 360))
        else:
            latest = START - dt.timedelta(days=rng.randint(380, 900))
        latest = monday_on_or_after(latest)
        albums = [latest]
        if age >= 4 and rng.random() < 0.45:
            albums.insert(0, monday_on_or_after(latest - dt.timedelta(days=rng.randint(540, 900))))
        for album_date in albums:
            album_date = fix_date(album_date)
            n = rng.randint(10, 15)
            written = album_date - dt.timedelta(days=rng.randint(120, 300))
            album_id = len(self.discs) + 1
            tracks = [self.song(band_id, band, written + dt.timedelta(days=rng.randint(0, 90)), album_id)
                      for _ in range(n)]
            self.disc(band_id, band, 0, album_date, markets, tracks)
            self.discs[-1]["title"] = self.album_title(band["styleId"])
            # The lead single a month before, a second one some weeks after.
            singles = [album_date - dt.timedelta(days=rng.randint(21, 42))]
            if rng.random() < 0.6:
                singles.append(album_date + dt.timedelta(days=rng.randint(42, 84)))
            a_sides = rng.sample(tracks, len(singles))
            for single_date, a_side in zip(singles, a_sides):
                single_date = monday_on_or_after(single_date)
                if single_date > START + dt.timedelta(days=90):
                    continue
                b_sides = [self.song(band_id, band, written + dt.timedelta(days=rng.randint(0, 90)), 0)
                           for _ in range(2)]
                sm = [t for t in markets if rng.random() < 0.85] or markets[:1]
                self.disc(band_id, band, 1, single_date, sm, [a_side] + b_sides)
                self.discs[-1]["title"] = self.songs[a_side - 1]["title"]

    def balance(self):
        """Every chart opens full and none holds more than it can carry."""
        mins = {0: MIN_ALBUMS, 1: MIN_SINGLES}
        for kind in (0, 1):
            for t in range(TERRITORIES):
                past = [d for d in self.discs if d["discType"] == kind and t in d["_dates"] and d["_dates"][t] < START]
                spare = [d for d in self.discs if d["discType"] == kind and t not in d["_dates"]
                         and min(d["_dates"].values()) < START
                         and self.rep(self.bands[d["bandId"] - 1])[t] >= 2]
                spare.sort(key=lambda d: -self.rep(self.bands[d["bandId"] - 1])[t])
                while len(past) < mins[kind][t] and spare:
                    d = spare.pop(0)
                    d["_dates"][t] = max(v for v in d["_dates"].values() if v < START)
                    past.append(d)
                if len(past) < mins[kind][t]:
                    sys.exit(f"chart {kind * 5 + t} holds only {len(past)} past releases")
                past.sort(key=lambda d: self.rep(self.bands[d["bandId"] - 1])[t])
                excess = len(past) - MAX_PAST
                for d in past:
                    if excess <= 0:
                        break
                    if len(d["_dates"]) > 1:
                        del d["_dates"][t]
                        excess -= 1
                if excess > 0:
                    sys.exit(f"chart {kind * 5 + t} holds more than {MAX_PAST} past releases")

    def sales(self):
        charts = {}
        for i, d in enumerate(self.discs):
            band = self.bands[d["bandId"] - 1]
            dates = ["1900-01-01"] * TERRITORIES
            total, year, weekly = [0] * TERRITORIES, [0] * TERRITORIES, [0] * TERRITORIES
            hype = [0] * TERRITORIES
            d["_firstWeek"] = [0] * TERRITORIES
            for t, date in d["_dates"].items():
                dates[t] = date.isoformat()
                rep = self.rep(band)[t]
                hype[t] = max(1, min(100, rep))
                if date >= START:
                    continue
                scale = 30 if d["discType"] == 0 else 14
                first = max(200, int(rep * rep * scale * (0.6 + d["quality"] / 100) * self.rng.uniform(0.7, 1.3)))
                weeks = max(1, sundays_between(date, START))
                tail = first * 0.004 + 5
                d["_firstWeek"][t] = int(max(first, tail))
                for k in range(weeks):
                    sold = int(max(first * 0.8 ** k, tail))
                    total[t] += sold
                    if date + dt.timedelta(days=7 * k) >= YEAR_START:
                        year[t] += sold
                    weekly[t] = sold
                charts.setdefault((d["discType"], t), []).append((i, first, weekly[t]))
            d.update({"releaseDates": dates, "totalSales": total, "yearSales": year, "weeklySales": weekly,
                      "hype": hype, "potential": hype, "pressQuantity": [s + s // 10 if s else 0 for s in total]})
        for d in self.discs:
            d["chartPosition"], d["peakPosition"] = [0] * 4, [0] * TERRITORIES
        for (kind, t), entries in charts.items():
            now = sorted(entries, key=lambda e: -e[2])
            ever = sorted(entries, key=lambda e: -e[1])
            first_rank = {e[0]: r + 1 for r, e in enumerate(ever)}
            for r, e in enumerate(now):
                d = self.discs[e[0]]
                pos = r + 1
                if t < 4 and pos <= CHART_DEPTH:
                    d["chartPosition"][t] = pos
                peak = min(pos, first_rank[e[0]])
                d["peakPosition"][t] = peak if peak <= CHART_TOP[kind * 5 + t] else 0

    def chart_counts(self):
        """A band's and a label's count of albums by chart (0 to 3) and class
        of peak: number one, top 10, top 20, top 40."""
        for r in self.bands + self.labels:
            r.pop("albumChartCounts", None)
        counts = {}
        for d in self.discs:
            if d["discType"] != 0:
                continue
            for c in range(4):
                p = d["peakPosition"][c]
                if p < 1 or p > 40:
                    continue
                k = 0 if p == 1 else 1 if p <= 10 else 2 if p <= 20 else 3
                for owner in (("band", d["bandId"]), ("label", d["labelId"])):
                    counts.setdefault(owner, [0] * 16)[c + 4 * k] += 1
        for (kind, n), v in counts.items():
            (self.bands if kind == "band" else self.labels)[n - 1]["albumChartCounts"] = v

    def sales_records(self):
        """A band's and a label's sales by territory (singles 2t, albums
        2t + 1) are its discs' totals; its biggest single and album are those
        of the largest total, its best week the largest first week."""
        for r in self.bands + self.labels:
            for k in ("sales", "bestWeekSingleId", "bestWeekSingleSales", "bestWeekAlbumId", "bestWeekAlbumSales",
                      "biggestSingleId", "biggestAlbumId"):
                r.pop(k, None)
        held = {}
        for n, d in enumerate(self.discs, start=1):
            total = sum(d["totalSales"])
            week = sum(d["_firstWeek"])
            kind = "Album" if d["discType"] == 0 else "Single"
            for owner in (("band", d["bandId"]), ("label", d["labelId"])):
                h = held.setdefault(owner, {"sales": [0] * 10, "biggest": {}, "best": {}})
                for t in range(TERRITORIES):
                    h["sales"][2 * t + d["discType"]] += d["totalSales"][t]
                if total > 0 and total > h["biggest"].get(kind, (0, 0))[1]:
                    h["biggest"][kind] = (n, total)
                if week > 0 and week > h["best"].get(kind, (0, 0))[1]:
                    h["best"][kind] = (n, week)
        for (kind, n), h in held.items():
            r = (self.bands if kind == "band" else self.labels)[n - 1]
            if any(h["sales"]):
                r["sales"] = h["sales"]
            for k in ("Single", "Album"):
                if k in h["biggest"]:
                    r[f"biggest{k}Id"] = h["biggest"][k][0]
                if k in h["best"]:
                    r[f"bestWeek{k}Id"], r[f"bestWeek{k}Sales"] = h["best"][k]

    def run(self):
        for n, band in enumerate(self.bands, start=1):
            if band.get("labelId", 0) > 0 and not band.get("retired"):
                self.band_catalogue(n, band)
        self.balance()
        self.sales()
        self.chart_counts()
        self.sales_records()
        for d in self.discs:
            del d["_dates"]
            del d["_firstWeek"]
        write_json("disc", self.discs)
        write_json("song", self.songs)
        write_json("band", self.bands, compact=True)
        write_json("label", self.labels)


if __name__ == "__main__":
    Catalogue().run()
