#!/usr/bin/env python3
"""Writes data/event.json (the world-event templates) and data/crime.tsv (the
crimes a court event can be about).

A root template can start a chain on any day; the others are stages a chain
leads to. Categories (actionKind): 0 a stage taken with the roles swapped,
1 crimes, 2 everyday life, 3 a death, 4 romance, 5 health and work, 6 a member
quits, 7 good fortune, 8 a replacement choice, 9 a chance follow-up, 10 a band
event. A crime root's action is its crime's number; its verdict stage decides
between the crime's two outcome stages.

Chances are set so that a world of about 4,000 artists (20 rolls a day, 19
root draws) starts a few deaths and some tens of crimes a year; the world
checker prints the figures. Seeded: running it again writes the same files."""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contentlib import write_json, write_tsv  # noqa: E402

rng = random.Random(4031)

EVENTS = []  # (key, record) in record order
KEYS = {}


def actor(gender=0, band=-1, day=0, ability=0, age=0, charisma=0, controversy=0, dancing=0, flair=0, job=0,
          label=0, live=0, morale=0, hidden=0, visual=0, style=0, fame=0, effects=()):
    kinds = [k for k, _ in effects] + [0] * (3 - len(effects))
    values = [v for _, v in effects] + [0] * (3 - len(effects))
    return {
        "criteria1": [style, fame, label, age, job, controversy],
        "criterion": day,
        "criteria2": [band, flair, charisma, live, dancing, ability, visual, morale, hidden],
        "criterion2": gender,
        "effectKinds": kinds,
        "effectValues": values,
    }


ANY = actor()


def event(key, cat, headline, text, actors=1, a0=None, a1=None, root=False, chance=0, action="", text32="",
          follow=(), responses=None):
    """follow: (key, lowest delay, highest delay, lowest draw, highest draw)."""
    rec = {
        "eventKind": actors,
        "actionKind": cat,
        "actors": [a0 or ANY, a1 or actor(band=-1)],
        "headline": headline,
        "text": text,
        "probability": chance,
        "isRoot": root,
        "stageValue1": len(follow),
        "stageValue2": 4 if responses else 0,
        "action": action,
        "text32": text32,
        "_follow": list(follow),
    }
    if responses:
        rec["responses"] = responses
    KEYS[key] = len(EVENTS) + 1
    EVENTS.append((key, rec))


# ---- crimes -------------------------------------------------------------------
# name, days to trial, severity, outcome when cleared, outcome when convicted
CRIMES = [
    ("shoplifting", 7, 20, "cleared", "fined"),
    ("speeding", 7, 10, "cleared", "fined"),
    ("criminal damage", 10, 30, "cleared", "community"),
    ("affray", 14, 45, "cleared", "community"),
    ("possession of drugs", 14, 50, "cleared", "fined"),
    ("drink driving", 10, 40, "cleared", "community"),
    ("assault", 21, 65, "cleared", "jailed"),
    ("tax evasion", 28, 60, "cleared", "fined"),
    ("fraud", 30, 70, "cleared", "jailed"),
    ("smuggling", 21, 75, "cleared", "jailed"),
    ("public disorder", 7, 25, "cleared", "community"),
    ("dangerous driving", 14, 55, "cleared", "jailed"),
]

CHARGE_TEXTS = [
    ("<an1> arrested", "<an1>, <abr1>, was arrested last night and has been charged with <acn>. "
     "Released on bail, <ahs1> is expected to appear in court within days."),
    ("<an1> charged by police", "Police have confirmed that <an1> has been charged with <acn>. "
     "A spokesperson for <al1> said it would be inappropriate to comment while the case is open."),
    ("<an1> in trouble with the law", "The <ab1> <an1> faces a court date after being charged with <acn> "
     "following an incident in <ac1>. Friends say <ahs1> is determined to clear <ahha1> name."),
]

for n, (name, days, severity, cleared, convicted) in enumerate(CRIMES, start=1):
    headline, text = CHARGE_TEXTS[(n - 1) % len(CHARGE_TEXTS)]
    verdict = "verdict press" if severity >= 60 else "verdict"
    event(f"crime {n}", 1, headline, text, root=True, chance=2, action=str(n),
          a0=actor(age=18, controversy=20 if severity < 50 else 35),
          follow=[(verdict, 3, 10, 0, 99)])

event("verdict", 2, "<an1> in court", "The trial of <an1> on a charge of <acn> opened today. Lawyers for the "
      "<as1> star expect the case to last <acv> days, after which the verdict will be given.",
      action="verdict")
event("verdict press", 2, "<an1> goes on trial", "<an1>, <ast1>, went on trial today charged with <acn>. "
      "Reporters crowded the court steps as <ahs1> arrived, and the case is set to run for <acv> days.",
      action="verdict",
      responses=["<pl> stand firmly behind <an1>. <pn> said <ahs1> was innocent until proven guilty and asked "
                 "the press to respect <ahha1> privacy.",
                 "<pn> said <pl> were deeply disappointed and would be reviewing <ahha1> position with the label.",
                 "A spokesperson for <pl> said the label had no comment to make while the trial goes on."])
event("cleared", 2, "<an1> cleared", "<an1> walked free from court today after being found not guilty of "
      "<acn>. Outside the court <ahs1> thanked <ahha1> fans for their support throughout the trial.",
      a0=actor(effects=[(2, 3), (6, 10)]))
event("fined", 2, "<an1> fined", "<an1> was found guilty of <acn> and fined heavily. Outside the court "
      "<ahs1> told reporters <ahs1> just wanted to put it behind <ahh1> and get back to the music.",
      a0=actor(effects=[(1, 5000), (3, 10), (6, -10)]))
event("community", 2, "<an1> sentenced to community service", "After being found guilty of <acn>, <an1> was "
      "ordered to do two hundred hours of community service. Fans gathered outside the court in support.",
      a0=actor(effects=[(3, 10), (4, -20), (6, -15)]),
      follow=[("community done", 40, 60, 0, 99)])
event("community done", 2, "<an1> completes community service", "<an1> has completed <ahha1> community "
      "service and says the experience has given <ahh1> plenty to write about.",
      a0=actor(effects=[(5, 5), (6, 10)]))
event("jailed", 2, "<an1> jailed", "<an1> was found guilty of <acn> and sentenced to prison. Those close to "
      "<ahh1> say <ahs1> will appeal.",
      a0=actor(effects=[(2, -10), (3, 25), (4, -100)]),
      follow=[("released", 60, 120, 0, 99)])
event("released", 2, "<an1> released from prison", "<an1> has been released from prison after serving "
      "<ahha1> sentence. Speaking outside the gates, <ahs1> said <ahs1> was a changed person.",
      a0=actor(effects=[(6, 15), (7, -5)]))

# ---- romance ------------------------------------------------------------------------
event("engaged", 4, "<an1> engaged to <an2>", "<an1>, <abr1>, has announced <ahha1> engagement to <an2>, "
      "<abr2>. The couple met backstage at a festival last summer.",
      actors=2, root=True, chance=3, a0=actor(age=20), a1=actor(age=20, gender=4),
      follow=[("wedding", 60, 150, 0, 69), ("split up", 20, 90, 70, 99)])
event("wedding", 2, "<an1> marries <an2>", "<an1> and <an2> were married today in a small ceremony in <ac1>. "
      "Guests included a host of famous faces from the music business.",
      actors=2, action="marriage", a0=actor(effects=[(2, 2), (6, 20)]), a1=actor(effects=[(2, 2), (6, 20)]),
      follow=[("divorce", 200, 500, 0, 99)])
event("divorce", 9, "<an1> and <an2> divorce", "After a short marriage <an1> and <an2> have announced their "
      "divorce. Both asked for privacy at what they called a difficult time.",
      actors=2, chance=30, a0=actor(effects=[(6, -25), (3, 5)]), a1=actor(effects=[(6, -25)]))
event("split up", 2, "<an1> and <an2> call off engagement", "<an1> and <an2> have called off their engagement. "
      "Friends of the couple say the pressures of touring kept them apart.",
      actors=2, a0=actor(effects=[(6, -15)]), a1=actor(effects=[(6, -15)]))
event("romance", 4, "<an1> seen with <an2>", "Photographers caught <an1> and <an2> leaving a restaurant in <ac2> "
      "together last night, fuelling rumours of a romance between the two <as1> stars.",
      actors=2, root=True, chance=4, a0=actor(age=18), a1=actor(age=18, gender=4, style=-2),
      follow=[("engaged later", 30, 90, 0, 39)])
event("engaged later", 2, "<an1> and <an2> to marry", "Weeks after being photographed together, <an1> and <an2> "
      "have confirmed that they are to marry.",
      actors=2, follow=[("wedding", 60, 120, 0, 99)])

# ---- feuds (the second actor answers with the roles swapped) ------------------------
event("feud", 2, "<an1> attacks <an2>", "<an1> has launched an attack on <an2> in a magazine interview, calling "
      "<ahh2> \"the most overrated <aj2> in the business\".",
      actors=2, root=True, chance=4, a0=actor(controversy=30, effects=[(3, 5)]), a1=actor(fame=40),
      follow=[("feud reply", 3, 10, 0, 59)])
event("feud reply", 0, "<an1> hits back at <an2>", "<an1> has hit back at the comments of <an2>, telling reporters "
      "in <ac1> that <ahs1> would rather let the music do the talking.",
      actors=2, a0=actor(effects=[(3, 5)]), a1=ANY,
      follow=[("feud over", 20, 60, 0, 49)])
event("feud over", 2, "<an1> and <an2> make peace", "<an1> and <an2> have ended their war of words, and were "
      "even seen sharing a drink at an awards party.",
      actors=2, a0=actor(effects=[(6, 5)]), a1=actor(effects=[(6, 5)]))

# ---- health and deaths --------------------------------------------------------------
event("hospital", 5, "<an1> rushed to hospital", "<an1>, <abr1>, was rushed to hospital in <ac1> last night. "
      "A spokesperson asked fans to keep <ahh1> in their thoughts.",
      root=True, chance=2, a0=actor(band=1, age=45, effects=[(4, -60)]),
      follow=[("dies in hospital", 2, 10, 0, 19), ("recovers", 10, 30, 20, 99)])
event("dies in hospital", 3, "<an1> dies", "The music world is in mourning after the death of <an1> in hospital "
      "at the age of <aa1>. Tributes have poured in from fellow artists.")
event("recovers", 5, "<an1> leaves hospital", "<an1> has left hospital and is said to be recovering well. "
      "Friends say <ahs1> hopes to be back on stage soon.",
      a0=actor(effects=[(4, 40), (6, 10)]))
event("sudden death", 3, "<an1> found dead", "<an1> of <abn1> has been found dead at the age of <aa1>. "
      "<an2>, <ahha1> bandmate, said the band were devastated.",
      actors=2, root=True, chance=1, a0=actor(band=-3, age=30), a1=actor(band=-3),
      follow=[("tribute", 7, 20, 0, 99)])
event("tribute", 0, "<an1> pays tribute to <an2>", "<an1> has paid an emotional tribute to <an2>, saying the "
      "band would never be the same without <ahh2>.",
      a0=actor(effects=[(6, -20), (2, 2)]), a1=ANY)

# ---- band events --------------------------------------------------------------------
event("tension", 10, "Tension in <abn1>", "Rumours are growing of a rift in <abn1>, with <an1> said to be "
      "unhappy with the direction of the band's new material.",
      root=True, chance=3, a0=actor(band=-3, morale=-60),
      follow=[("split rumours", 10, 30, 0, 59), ("make up", 10, 30, 60, 99)])
event("split rumours", 10, "<abn1> deny split", "<abn1> have denied that they are about to split, although "
      "<an1> was notably absent from the band's last photo session.",
      follow=[("band split", 20, 60, 0, 69)])
event("band split", 10, "<abn1> split", "<abn1> have announced that they are to split. In a short statement "
      "<an1> thanked the fans for their years of support.",
      action="retire")
event("make up", 10, "<abn1> back on track", "<abn1> say their differences are behind them, and <an1> "
      "described the new songs as the best the band have written.",
      a0=actor(effects=[(6, 15), (5, 5)]))
event("label row", 10, "<abn1> in row with <al1>", "<abn1> are locked in a row with <al1>, with <an1> claiming "
      "the label has ignored the band's wishes.",
      root=True, chance=3, a0=actor(band=1, label=-1, controversy=25, effects=[(3, 5)]),
      follow=[("split rumours", 30, 60, 0, 29)])
# A member quits: a replacement is sought; without one the band splits.
event("quits", 6, "<an1> to leave <abn1>", "<an1> has told <abn1> that <ahs1> intends to leave the band. "
      "The others are said to be looking for a replacement <aj1>.",
      root=True, chance=3, a0=actor(band=-3, morale=-50),
      follow=[("replacement choice", 10, 20, 0, 99)])
event("replacement choice", 8, "<abn1> look for a new <aj1>", "<abn1> are looking for a new <aj1>.",
      follow=[("replaced", 1, 1, 0, 50), ("no replacement", 1, 1, 51, 99)])
event("replaced", 2, "<an2> replaces <an1> in <abn1>", "<abn1> have unveiled <an2> as the replacement for "
      "<an1>, who leaves the band today.", actors=2, action="replace",
      a1=actor(effects=[(6, 20)]),
      follow=[("settles in", 30, 60, 0, 99)])
event("no replacement", 10, "<abn1> call it a day", "Unable to find anyone to replace <an1>, <abn1> have decided "
      "to split.", action="retire")
# Told of the replacement: the roles swap, so that he is the first actor.
event("settles in", 0, "<an1> settles in with <abn1>", "<an1> says <ahs1> has settled in well with <abn1> since "
      "taking over from <an2>, and is already writing songs with the band.",
      actors=2, a0=actor(band=1, effects=[(5, 5), (6, 10)]))

# ---- the press ------------------------------------------------------------------------
PRESS = ["<pn> said <pl> were standing by <an1>, who had done nothing wrong, and that the story was simply untrue.",
         "<pn> said <pl> did not approve of the behaviour of <an1> and would be speaking to <ahh1> about it.",
         "A spokesperson for <pl> said <pn> had no comment to make on the story."]
event("tabloid", 9, "<an1> in tabloid storm", "<an1>, <abr1>, is at the centre of a tabloid storm after "
      "photographs of a wild party in <ac1> were printed this morning.",
      root=True, chance=4, a0=actor(controversy=40, effects=[(3, 10), (2, -1)]), responses=PRESS,
      follow=[("scandal grows", 3, 10, 0, 99)])
event("scandal grows", 9, "<an1> scandal grows", "The storm around <an1> grew today as more photographs from "
      "the party appeared.", chance=40, a0=actor(controversy=40, effects=[(3, 10), (6, -10)]), responses=PRESS)
event("rant", 9, "<an1> rant on stage", "<an1> launched into a foul-mouthed rant on stage last night, leaving "
      "the crowd stunned and the promoter furious.",
      root=True, chance=4, a0=actor(band=1, day=2, controversy=30, effects=[(3, 15), (2, -2)]), responses=PRESS,
      follow=[("apology", 1, 5, 0, 49)])
event("apology", 2, "<an1> apologises", "<an1> has apologised for <ahha1> outburst, blaming exhaustion after "
      "months on the road.", a0=actor(effects=[(3, -5), (6, -5)]))
event("interview walkout", 9, "<an1> walks out of interview", "<an1> walked out of a live radio interview "
      "after being asked about <ahha1> private life.",
      root=True, chance=4, a0=actor(fame=30, effects=[(3, 8)]), responses=PRESS)

# ---- work, health and fortune ---------------------------------------------------------
event("charity", 7, "<an1> turns out for charity football match", "<an1>, <abr1>, swapped the stage for the "
      "football pitch this weekend, playing the full ninety minutes for a charity side in <ac1>. Onlookers said "
      "<ahs1> showed far more enthusiasm than skill, but the match raised a healthy sum for local causes.",
      root=True, chance=20, a0=actor(effects=[(2, 1)]))
event("inheritance", 7, "<an1> comes into money", "<an1> has inherited a fortune from a distant relative and "
      "says <ahs1> will spend it on a new studio for <abn1>.",
      root=True, chance=5, a0=actor(band=1, effects=[(1, -20000), (6, 10)]))
event("fashion", 7, "<an1> lands fashion deal", "<an1> is the new face of a fashion house's spring range, "
      "with posters of the <aj1> due to appear across <ac1>.",
      root=True, chance=6, a0=actor(visual=60, effects=[(7, 5), (2, 2)]))
event("retreat", 5, "<an1> takes songwriting break", "<an1> has retreated to a cottage in the hills to work on "
      "new songs, and has asked not to be disturbed.",
      root=True, chance=8, a0=actor(band=1, day=4, effects=[(5, 5), (4, 10)]),
      follow=[("new songs", 20, 40, 0, 99)])
event("new songs", 5, "<an1> back with new songs", "<an1> is back from <ahha1> retreat with a notebook full of "
      "new songs.", a0=actor(effects=[(5, 3), (6, 5)]))
event("injury", 5, "<an1> injured on stage", "<an1> was injured after falling from the stage during a gig. "
      "Doctors expect <ahh1> to miss several shows.",
      root=True, chance=5, a0=actor(band=1, day=2, effects=[(4, -40)]),
      follow=[("back on stage", 10, 30, 0, 99)])
event("back on stage", 5, "<an1> back on stage", "<an1> has made a full recovery and returned to the stage to "
      "a hero's welcome.", a0=actor(effects=[(4, 30), (6, 10)]))
event("bus breakdown", 10, "<abn1> stranded", "<abn1> were stranded for hours when their tour bus broke down "
      "on the way to the next show. <an1> kept spirits up with an impromptu acoustic set by the roadside.",
      root=True, chance=6, a0=actor(band=1, day=3, effects=[(4, -10), (6, 5)]))
event("lost voice", 5, "<an1> loses voice", "<an1> has been ordered to rest <ahha1> voice after straining it "
      "during a long run of shows.",
      root=True, chance=5, a0=actor(band=1, job=1, effects=[(4, -30)]),
      follow=[("voice back", 7, 21, 0, 99)])
event("voice back", 5, "<an1> recovers voice", "<an1> says <ahha1> voice is back to full strength.",
      a0=actor(effects=[(4, 20)]))
event("image change", 2, "<an1> unveils new look", "<an1> has unveiled a dramatic new look, to mixed reviews from fans.",
      root=True, chance=6, a0=actor(age=18, effects=[(7, 4), (3, 3)]),
      follow=[("look backlash", 5, 15, 0, 29)])
event("look backlash", 9, "Fans hit out at new look of <an1>", "Fans have taken to the letters pages to complain "
      "about the new look of <an1>.", chance=50, a0=actor(effects=[(7, -6), (6, -5)]))
event("award snub", 2, "<an1> snubbed", "<an1> has spoken of <ahha1> anger at being left off the shortlist of "
      "a music prize, calling the judges \"out of touch\".",
      root=True, chance=5, a0=actor(fame=50, controversy=20, effects=[(3, 6), (6, -10)]))
event("masterclass", 7, "<an1> gives masterclass", "<an1> gave a masterclass to music students in <ac1>, and "
      "says teaching has made <ahh1> a better <aj1>.",
      root=True, chance=6, a0=actor(ability=60, effects=[(6, 8), (5, 2)]))
event("duet", 0, "<an1> and <an2> team up", "<an1> and <an2> have been spotted recording together, and a duet "
      "is rumoured to be on the way.",
      actors=2, root=True, chance=4, a0=actor(band=1, fame=30), a1=actor(band=-2, style=-2, fame=30),
      follow=[("duet reply", 10, 20, 0, 49)])
event("duet reply", 0, "<an1> praises <an2>", "<an1> has praised <an2> after their studio session, saying "
      "<ahs2> is the best <aj2> <ahs1> has worked with.", actors=2, a0=actor(effects=[(6, 10)]),
      a1=actor(effects=[(6, 10)]))

# ---- the wear of a working life: what brings a band's members to the tension and
# quitting roots, whose actors must be low in morale ---------------------------------
event("studio row", 2, "<an1> storms out of studio", "<an1> walked out of a recording session with <abn1> after a "
      "heated argument over the band's new songs. Those close to the band say it was not the first time.",
      root=True, chance=5, a0=actor(band=-3, effects=[(6, -20), (3, 3)]))
event("road weary", 2, "Life on the road takes its toll on <an1>", "After weeks of travelling with <abn1>, <an1> "
      "admits that the long days on the road are wearing <ahh1> down.",
      root=True, chance=5, a0=actor(band=1, day=3, effects=[(6, -15), (4, -10)]))

for key, rec in EVENTS:
    follow = rec.pop("_follow")
    ids, lows, highs, conds, maxes = [], [], [], [], []
    for target, low, high, c_low, c_high in follow:
        if target not in KEYS:
            sys.exit(f"{key}: follow-up {target!r} is not defined")
        ids.append(KEYS[target])
        lows.append(low)
        highs.append(high)
        conds.append(c_low)
        maxes.append(c_high)
    if follow:
        rec["followUpIds"] = ids
        rec["delayLow"] = lows
        rec["delayHigh"] = highs
        rec["followUpConditions"] = conds
        rec["followUpRollMax"] = maxes
    # The chance of a root is nudged a little so that no two roots read alike.
    if rec["isRoot"] and rec["probability"] > 2:
        rec["probability"] += rng.choice((-1, 0, 0, 1))

write_json("event", [rec for _, rec in EVENTS])

rows = []
for name, days, severity, cleared, convicted in CRIMES:
    rows.append({"name": name, "outcomeEventIds": [KEYS[cleared], KEYS[convicted]], "daysToTrial": days,
                 "severity": severity})
write_tsv("crime", ["name", "outcomeEventIds", "daysToTrial", "severity"], rows,
          "Crimes of court events: outcome stage when the label's lawyers win, when the court does; days from\n"
          "the verdict stage to the outcome; severity 0-100 (the court starts from 100 less it).\n"
          "Generated by data/gen/events.py; edit the script, not this file.")
