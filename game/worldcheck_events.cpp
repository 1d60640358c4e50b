// The world checker's rules for world-event chains and crimes.
#include "game/worldcheck_events.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "game/worldprep.h"
#include "industry/eventscriteria.h"
#include "recordstore/newstext.h"
#include "recordstore/recordfile.h"
#include "recordstore/territories.h"
#include "talent/styles.h"

namespace vm {

namespace {

const char* const kFile = "event.gam";

// Looks for the token in the headline, the text and each of the three responses.
bool hasToken(const EventRecord& e, const std::string& token) {
    if (e.headline.str().find(token) != std::string::npos || e.text.str().find(token) != std::string::npos)
        return true;
    for (const auto& r : e.responses)
        if (r.str().find(token) != std::string::npos) return true;
    return false;
}

// A token of the second actor: "<a...2>".
bool hasSecondActorToken(const EventRecord& e) {
    auto in = [](const std::string& t) {
        for (std::size_t i = t.find("<a"); i != std::string::npos; i = t.find("<a", i + 1)) {
            const auto close = t.find('>', i);
            // The check close > i + 2 needs at least one character between "<a" and '>'. "<asn2>"
            // and "<a2>" both count as second-actor tokens, while "<a>" does not.
            if (close != std::string::npos && close > i + 2 && t[close - 1] == '2') return true;
        }
        return false;
    };
    if (in(e.headline.str()) || in(e.text.str())) return true;
    for (const auto& r : e.responses)
        if (in(r.str())) return true;
    return false;
}

// The tokens whose text can be lower case: pronouns, the band's words, "a
// member of", "independent", "unsigned", "soloist", a crime's name, a free
// phrase of the event file and a surname ("van Dijk").
bool readsLowerCase(const std::string& token) {
    static const std::set<std::string> kLower = {
        "<ahs1>", "<ahs2>", "<ahh1>", "<ahh2>", "<ahha1>", "<ahha2>", "<ast1>", "<ast2>", "<al1>", "<al2>",
        "<ab1>",  "<ab2>",  "<abr1>", "<abr2>", "<asn1>",  "<asn2>",  "<phs>",  "<biw>",  "<baa>", "<bmo>",
        "<bmu>",  "<acn>",  "<ap1>",  "<ap2>"};
    return kLower.count(token) > 0;
}

// The first fault of one template's wording, "" for none.
std::string wordingFault(const std::string& text) {
    // Only a sentence that opens on a token is inspected. A token that is never closed is passed
    // over rather than reported.
    for (std::size_t at : sentenceStarts(text)) {
        if (text[at] != '<') continue;
        const std::size_t close = text.find('>', at);
        if (close == std::string::npos) continue;
        const std::string token = text.substr(at, close - at + 1);
        if (readsLowerCase(token)) return token + " begins a sentence and can read in lower case";
    }
    // In "<bn>'s", the search finds ">'s" and walks back to the '<', so the fault names "<bn>".
    for (std::size_t close = text.find(">'s"); close != std::string::npos; close = text.find(">'s", close + 1)) {
        const std::size_t open = text.rfind('<', close);
        if (open != std::string::npos)
            return text.substr(open, close - open + 1) +
                   " is made possessive by hand: a name ending in s would read \"Owls's\" (reword it)";
    }
    return "";
}

// Whether the first slot's criteria hold only for a member of a band.
bool firstActorInBand(const EventRecord& root) {
    const EventActorRecord& a = root.actors[0];
    const Integer band = a.criteria2[0], label = a.criteria1[2];
    // Any one of these criterion values is taken to mean the first actor must belong to a band. A
    // root that allows other criteria leaves bandRoot false, and band-only actions further down
    // its chain are then faulted.
    return band == 0 || band == -3 || band > 0 || label > 0 || label == -2 || (a.criterion >= 2 && a.criterion <= 4);
}

// Walk holds the state of one root's chain and is built anew for each root. `seen` is keyed by
// stage and by whether a second actor exists, so a stage reachable both ways is checked both ways.
// `colour` is indexed by record number, and `said` drops a repeat of the same fault on the same
// record within this root.
struct Walk {
    Walk(const std::vector<EventRecord>& e, const std::vector<CrimeRecord>& c, std::vector<WorldViolation>& o)
        : ev(e), crimes(c), out(o) {}
    const std::vector<EventRecord>& ev;
    const std::vector<CrimeRecord>& crimes;
    std::vector<WorldViolation>& out;
    long root = 0;
    long crime = 0;  // the root's crime, 0 for a chain of no crime
    bool bandRoot = false;
    std::set<std::pair<long, bool>> seen;
    std::vector<int> colour;  // 0 not yet, 1 on the path, 2 done (for cycles)
    std::set<std::pair<long, std::string>> said;

    bool valid(long n) const { return n >= 1 && n <= static_cast<long>(ev.size()); }
    const EventRecord& at(long n) const { return ev[static_cast<std::size_t>(n - 1)]; }

    void bad(long n, const std::string& field, const std::string& msg) {
        if (said.insert({n, field + msg}).second) out.push_back({kFile, n, field, msg});
    }

    // The stages a stage leads to: (next stage, whether the chain then has a second actor).
    std::vector<std::pair<long, bool>> next(long n, bool second) const {
        std::vector<std::pair<long, bool>> v;
        const EventRecord& e = at(n);
        // stageValue1 is read as the number of follow-ups in use, capped at the ten slots.
        for (int k = 0; k < std::min<int>(e.stageValue1, 10); ++k) {
            const long f = e.followUpIds[static_cast<std::size_t>(k)];
            if (!valid(f)) continue;
            // A replacement choice is not itself followed. Its own follow-ups are taken in its
            // place: condition 0 marks the branch where a replacement was found, so a second actor
            // exists; a condition above 50 keeps the current state; conditions 1 to 50 add no
            // stage.
            if (at(f).actionKind == 8) {
                // A replacement choice plans one of its own follow-ups: with a
                // replacement found as the second actor, or without one.
                const EventRecord& choice = at(f);
                for (int j = 0; j < std::min<int>(choice.stageValue1, 10); ++j) {
                    const long gId = choice.followUpIds[static_cast<std::size_t>(j)];
                    const Byte cond = choice.followUpConditions[static_cast<std::size_t>(j)];
                    if (!valid(gId)) continue;
                    if (cond == 0) v.push_back({gId, true});
                    else if (cond > 50) v.push_back({gId, second});
                }
                continue;
            }
            v.push_back({f, second});
        }
        // A verdict stage also leads to the crime's outcome events, but only when the root's crime
        // number names a record of crime.gam.
        if (e.action.str() == "verdict" && crime >= 1 && crime <= static_cast<long>(crimes.size()))
            for (Integer o : crimes[static_cast<std::size_t>(crime - 1)].outcomeEventIds)
                if (valid(o)) v.push_back({o, second});
        return v;
    }

    void stage(long n, bool second) {
        const EventRecord& e = at(n);
        const std::string action = e.action.str();
        const std::string where = " (in the chain of root " + std::to_string(root) + ")";
        // Inside a crime chain, every money effect of both actor slots must be positive, which is
        // the reverse of the good-fortune rule in checkEventChains.
        if (crime != 0)
            for (std::size_t s = 0; s < 2; ++s)
                for (std::size_t k = 0; k < 3; ++k)
                    if (e.actors[s].effectKinds[k] == kEffectMoney && e.actors[s].effectValues[k] < 0)
                        bad(n, "actors." + std::to_string(s) + ".effectValues",
                            "money in a crime's chain is a cost the act's label pays (fines, lawyers): its amount must be "
                            "above 0");
        if (crime == 0 && action == "verdict") bad(n, "action", "a verdict outside a crime chain" + where);
        if (crime == 0 && (hasToken(e, "<acn>") || hasToken(e, "<acv>")))
            bad(n, "text", "crime tokens outside a crime chain" + where);
        // Replacing, retiring and actionKind 3 all act on the first actor's band, so they need a
        // root whose criteria guarantee one.
        const bool needsBand = action == "replace" || action == "retire" || e.actionKind == 3;
        if (needsBand && !bandRoot) bad(n, "action", "needs a first actor in a band, which its root does not require" + where);
        if (!second) {
            if (action == "replace" || action == "marriage")
                bad(n, "action", "\"" + action + "\" needs a second actor, which the chain does not have" + where);
            if (hasSecondActorToken(e)) bad(n, "text", "names a second actor, which the chain does not have" + where);
            // The root itself may use actionKind 0; only later stages need the second actor to
            // swap roles.
            if (e.actionKind == 0 && n != root)
                bad(n, "actionKind", "the roles cannot swap without a second actor" + where);
        }
    }

    void from(long n, bool second) {
        // The visited set stops endless recursion on a chain that loops. Such loops are reported
        // by cycles instead.
        if (!seen.insert({n, second}).second) return;
        stage(n, second);
        for (const auto& [f, s] : next(n, second)) {
            if (valid(f) && at(f).actionKind == 8 && !bandRoot) bad(f, "actionKind", "a replacement choice needs a first actor in a band, which root " + std::to_string(root) + " does not require");
            from(f, s);
        }
    }

    // Depth-first search for a stage that leads back to itself.
    void cycles(long n) {
        // Colour 1 marks stages on the current path, so an edge to a colour-1 stage closes a
        // cycle. next(n, true) is used because the second-actor flag does not change which stages
        // are reachable.
        colour[static_cast<std::size_t>(n)] = 1;
        for (const auto& [f, s] : next(n, true)) {
            (void)s;
            const int c = colour[static_cast<std::size_t>(f)];
            if (c == 1) bad(f, "followUpIds", "the stage can lead back to itself (from root " + std::to_string(root) + ")");
            else if (c == 0) cycles(f);
        }
        colour[static_cast<std::size_t>(n)] = 2;
    }
};

}  // namespace

void checkEventChains(const std::vector<EventRecord>& events, const std::vector<CrimeRecord>& crimes,
                      std::vector<WorldViolation>& out) {
    const long count = static_cast<long>(events.size());
    for (long n = 1; n <= count; ++n) {
        const EventRecord& e = events[static_cast<std::size_t>(n - 1)];
        const std::vector<std::pair<const char*, std::string>> texts = {
            {"headline", e.headline.str()}, {"text", e.text.str()}, {"responses", e.responses[0].str()},
            {"responses", e.responses[1].str()}, {"responses", e.responses[2].str()}};
        for (const auto& [field, text] : texts)
            if (const std::string fault = wordingFault(text); !fault.empty()) out.push_back({kFile, n, field, fault});
        // Good fortune brings the act money: a money effect below 0 (what the label pays falls).
        if (e.actionKind == 7)
            for (std::size_t s = 0; s < 2; ++s)
                for (std::size_t k = 0; k < 3; ++k)
                    if (e.actors[s].effectKinds[k] == kEffectMoney && e.actors[s].effectValues[k] > 0)
                        out.push_back({kFile, n, "actors." + std::to_string(s) + ".effectValues",
                                       "good fortune brings the act money: the amount of a money effect (what the "
                                       "label pays) must be below 0"});
        // Criteria that compare with the first actor mean nothing in his own slot.
        const EventActorRecord& a = e.actors[0];
        // These four checks run on every event, roots or not, before the walk that only roots
        // start.
        if (a.criterion2 == 3 || a.criterion2 == 4) out.push_back({kFile, n, "actors.0.criterion2", "compares with the first actor in the first actor's slot"});
        if (a.criteria2[0] == -2) out.push_back({kFile, n, "actors.0.criteria2", "compares with the first actor's band in the first actor's slot"});
        if (a.criteria1[4] == -1 || a.criteria1[4] == -2) out.push_back({kFile, n, "actors.0.criteria1", "compares with the first actor's job in the first actor's slot"});
        if (a.criteria1[0] == -1 || a.criteria1[0] == -2) out.push_back({kFile, n, "actors.0.criteria1", "compares with the first actor's style in the first actor's slot"});
        if (!e.isRoot) continue;
        const std::string action = e.action.str();
        long crime = 0;
        // A crime number outside crime.gam is reported, but the walk still runs with it; `next`
        // then adds no outcomes for it.
        if (const std::optional<long> number = crimeNumberOf(action)) {
            crime = *number;
            if (crime < 1 || crime > static_cast<long>(crimes.size()))
                out.push_back({kFile, n, "action", "crime " + action + " names no record of crime.gam"});
        }
        Walk w{events, crimes, out};
        w.root = n;
        w.crime = crime;
        w.bandRoot = firstActorInBand(e);
        w.colour.assign(static_cast<std::size_t>(count + 1), 0);
        // A root of eventKind 2 starts its chain with a second actor, and every other root starts
        // without one.
        w.from(n, e.eventKind == 2);
        // colour was reset just above, so each root searches for cycles among the stages it
        // reaches, from scratch.
        w.cycles(n);
    }
    // An outcome event is entered through a verdict as a stage, so one marked as a root is
    // faulted.
    for (std::size_t c = 0; c < crimes.size(); ++c)
        for (Integer o : crimes[c].outcomeEventIds)
            if (o >= 1 && o <= count && events[static_cast<std::size_t>(o - 1)].isRoot)
                out.push_back({"crime.gam", static_cast<long>(c + 1), "outcomeEventIds",
                               "outcome " + std::to_string(o) + " is a root, not a stage of the chain"});
}

namespace {

// The shipped world as the actor criteria ask it: an artist's band from the
// band file, a band's day met by any member (the calendar brings gig and
// travel days), styles related through the style file's parents.
struct ShippedWorld {
    // This view of the shipped files is what actorCriteriaMet consults. Field `a` must point at
    // the artist being tested before each call, which the `meets` lambda in countRootActors
    // ensures.
    const std::vector<BandRecord>& bands;
    const std::vector<StyleRecord>& styles;
    const ArtistRecord* a = nullptr;

    // Band ids are 1-based; 0, a negative id or an id past band.gam means no band, and bandRecord
    // must only be called after this returns true.
    bool band() const { return a->bandId > 0 && a->bandId <= static_cast<Integer>(bands.size()); }
    const BandRecord& bandRecord() const { return bands[static_cast<std::size_t>(a->bandId - 1)]; }
    // Every day is accepted, since any member's calendar could supply it.
    bool bandsDayIs(Integer) const { return true; }
    bool within(Byte ancestor, Byte style) const {
        // The lookup reports failure for a style id outside style.gam; otherwise it hands back
        // that style's parent for styleWithinBy to follow.
        return styleWithinBy(ancestor, style, [&](Byte st, Byte& parent) {
            if (st < 1 || st > styles.size()) return false;
            parent = styles[static_cast<std::size_t>(st - 1)].parentStyleId;
            return true;
        });
    }
    bool related(Byte x, Byte y) const { return within(x, y) || within(y, x); }
    int fame() const { return worldFigure(a->reputation); }
};

}  // namespace

std::vector<RootActors> countRootActors(const std::vector<EventRecord>& events, const std::vector<ArtistRecord>& artists,
                                        const std::vector<BandRecord>& bands, const std::vector<StyleRecord>& styles) {
    std::vector<RootActors> out;
    ShippedWorld world{bands, styles};
    // The first slot is tested with a default-built artist as the "first actor", since none exists
    // yet.
    const ArtistRecord none;
    const auto meets = [&](const EventActorRecord& slot, const ArtistRecord& a, const ArtistRecord& first, bool second) {
        world.a = &a;
        return actorCriteriaMet(slot, a, first, second, world);
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        const EventRecord& e = events[i];
        if (!e.isRoot) continue;
        RootActors r;
        r.root = static_cast<long>(i + 1);
        std::vector<const ArtistRecord*> firsts;
        for (const ArtistRecord& a : artists)
            if (!a.retired && meets(e.actors[0], a, none, false)) firsts.push_back(&a);
        r.first = static_cast<long>(firsts.size());
        if (e.eventKind != 2) {
            // A root that is not of eventKind 2 needs no second actor, so it takes the first
            // actors' count.
            r.second = r.first;
        } else {
            // The second actors beside the first first actor that has any.
            for (const ArtistRecord* f : firsts) {
                for (const ArtistRecord& a : artists)
                    if (!a.retired && a.id != f->id && meets(e.actors[1], a, *f, true)) ++r.second;
                if (r.second > 0) break;
            }
        }
        out.push_back(r);
    }
    return out;
}

void checkRootActors(const std::vector<RootActors>& counts, std::vector<WorldViolation>& out) {
    for (const RootActors& r : counts) {
        // A root with no first actor is reported once, without its second slot also being checked.
        if (r.first == 0)
            out.push_back({kFile, r.root, "actors.0", "no shipped artist meets the first actor's criteria: the root never starts"});
        else if (r.second == 0)
            out.push_back({kFile, r.root, "actors.1",
                           "no shipped artist meets the second actor's criteria beside a first actor: the root never starts"});
    }
}

std::vector<std::string> eventChainsAYear(const std::vector<EventRecord>& events, long artists,
                                          const std::vector<bool>& canStart) {
    // The draws are the event rolls for one artist more than given, minus one, never below 0.
    const int draws = std::max(eventRollsFor(static_cast<std::int32_t>(artists + 1)) - 1, 0);
    long roots = 0;
    for (const auto& e : events)
        if (e.isRoot) ++roots;
    std::map<int, double> perCategory;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const EventRecord& e = events[i];
        if (!e.isRoot || roots == 0) continue;
        // A root that no one can start is drawn all the same, and starts nothing.
        const bool starts = canStart.empty() || (i < canStart.size() && canStart[i]);
        // Each root gets an equal share of the draws, scaled by its probability and summed by
        // actionKind. For example, with 2 draws, 10 roots and probability 50, a root adds 365 × 2
        // × 50 / 100 / 10 = 36.5 chains a year.
        perCategory[e.actionKind] += starts ? 365.0 * draws * e.probability / 100.0 / static_cast<double>(roots) : 0.0;
    }
    std::vector<std::string> lines;
    for (const auto& [category, chains] : perCategory) {
        char buf[96];
        // snprintf truncates a line longer than the 96-character buffer rather than overrun it.
        std::snprintf(buf, sizeof buf, "category %d: %.1f chains a year", category, chains);
        lines.emplace_back(buf);
    }
    return lines;
}

namespace {

// The four files of the world that countRootActors needs, loaded once for each report.
struct ShippedActs {
    std::vector<EventRecord> events;
    std::vector<ArtistRecord> artists;
    std::vector<BandRecord> bands;
    std::vector<StyleRecord> styles;
    explicit ShippedActs(const std::filesystem::path& dataDir)
        : events(loadWorldRecords<EventRecord>(dataDir, "event")),
          artists(loadWorldRecords<ArtistRecord>(dataDir, "artist")),
          bands(loadWorldRecords<BandRecord>(dataDir, "band")),
          styles(loadWorldRecords<StyleRecord>(dataDir, "style")) {}
    std::vector<RootActors> counts() const { return countRootActors(events, artists, bands, styles); }
};

}  // namespace

std::vector<std::string> eventChainsAYear(const std::filesystem::path& dataDir, long artists) {
    const ShippedActs w(dataDir);
    // Without events there are no roots to report.
    if (w.events.empty()) return {};
    std::vector<bool> canStart(w.events.size(), false);
    // Entries for records that are not roots stay false; each root's entry takes whatever
    // RootActors::canStart reports.
    for (const RootActors& r : w.counts()) canStart[static_cast<std::size_t>(r.root - 1)] = r.canStart();
    return eventChainsAYear(w.events, artists, canStart);
}

std::vector<std::string> rootActorLines(const std::filesystem::path& dataDir) {
    const ShippedActs w(dataDir);
    std::vector<std::string> lines;
    for (const RootActors& r : w.counts()) {
        const EventRecord& e = w.events[static_cast<std::size_t>(r.root - 1)];
        std::string line = "root " + std::to_string(r.root) + " (" + e.headline.str() + "): " + std::to_string(r.first) +
                           " first actors";
        // Only roots of eventKind 2 have their second-actor count shown, since for the others it
        // just repeats the first.
        if (e.eventKind == 2) line += ", " + std::to_string(r.second) + " second actors beside one";
        lines.push_back(line);
    }
    return lines;
}

}  // namespace vm
