// The world checker's rules for world-event chains and crimes.
#include "game/worldcheck_events.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "game/worldprep.h"
#include "recordstore/recordfile.h"

namespace vm {

namespace {

const char* const kFile = "event.gam";

bool isNumber(const std::string& s) {
    return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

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
            if (close != std::string::npos && close > i + 2 && t[close - 1] == '2') return true;
        }
        return false;
    };
    if (in(e.headline.str()) || in(e.text.str())) return true;
    for (const auto& r : e.responses)
        if (in(r.str())) return true;
    return false;
}

// Whether the first slot's criteria hold only for a member of a band.
bool firstActorInBand(const EventRecord& root) {
    const EventActorRecord& a = root.actors[0];
    const Integer band = a.criteria2[0], label = a.criteria1[2];
    return band == 0 || band == -3 || band > 0 || label > 0 || label == -2 || (a.criterion >= 2 && a.criterion <= 4);
}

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
        for (int k = 0; k < std::min<int>(e.stageValue1, 10); ++k) {
            const long f = e.followUpIds[static_cast<std::size_t>(k)];
            if (!valid(f)) continue;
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
        if (e.action.str() == "verdict" && crime >= 1 && crime <= static_cast<long>(crimes.size()))
            for (Integer o : crimes[static_cast<std::size_t>(crime - 1)].outcomeEventIds)
                if (valid(o)) v.push_back({o, second});
        return v;
    }

    void stage(long n, bool second) {
        const EventRecord& e = at(n);
        const std::string action = e.action.str();
        const std::string where = " (in the chain of root " + std::to_string(root) + ")";
        if (crime == 0 && action == "verdict") bad(n, "action", "a verdict outside a crime chain" + where);
        if (crime == 0 && (hasToken(e, "<acn>") || hasToken(e, "<acv>")))
            bad(n, "text", "crime tokens outside a crime chain" + where);
        const bool needsBand = action == "replace" || action == "retire" || e.actionKind == 3;
        if (needsBand && !bandRoot) bad(n, "action", "needs a first actor in a band, which its root does not require" + where);
        if (!second) {
            if (action == "replace" || action == "marriage")
                bad(n, "action", "\"" + action + "\" needs a second actor, which the chain does not have" + where);
            if (hasSecondActorToken(e)) bad(n, "text", "names a second actor, which the chain does not have" + where);
            if (e.actionKind == 0 && n != root)
                bad(n, "actionKind", "the roles cannot swap without a second actor" + where);
        }
    }

    void from(long n, bool second) {
        if (!seen.insert({n, second}).second) return;
        stage(n, second);
        for (const auto& [f, s] : next(n, second)) {
            if (valid(f) && at(f).actionKind == 8 && !bandRoot) bad(f, "actionKind", "a replacement choice needs a first actor in a band, which root " + std::to_string(root) + " does not require");
            from(f, s);
        }
    }

    // Depth-first search for a stage that leads back to itself.
    void cycles(long n) {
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
        // Criteria that compare with the first actor mean nothing in his own slot.
        const EventActorRecord& a = e.actors[0];
        if (a.criterion2 == 3 || a.criterion2 == 4) out.push_back({kFile, n, "actors.0.criterion2", "compares with the first actor in the first actor's slot"});
        if (a.criteria2[0] == -2) out.push_back({kFile, n, "actors.0.criteria2", "compares with the first actor's band in the first actor's slot"});
        if (a.criteria1[4] == -1 || a.criteria1[4] == -2) out.push_back({kFile, n, "actors.0.criteria1", "compares with the first actor's job in the first actor's slot"});
        if (a.criteria1[0] == -1 || a.criteria1[0] == -2) out.push_back({kFile, n, "actors.0.criteria1", "compares with the first actor's style in the first actor's slot"});
        if (!e.isRoot) continue;
        const std::string action = e.action.str();
        long crime = 0;
        if (isNumber(action)) {
            crime = std::stol(action);
            if (crime < 1 || crime > static_cast<long>(crimes.size()))
                out.push_back({kFile, n, "action", "crime " + action + " names no record of crime.gam"});
        }
        Walk w{events, crimes, out};
        w.root = n;
        w.crime = crime;
        w.bandRoot = firstActorInBand(e);
        w.colour.assign(static_cast<std::size_t>(count + 1), 0);
        w.from(n, e.eventKind == 2);
        w.cycles(n);
    }
    for (std::size_t c = 0; c < crimes.size(); ++c)
        for (Integer o : crimes[c].outcomeEventIds)
            if (o >= 1 && o <= count && events[static_cast<std::size_t>(o - 1)].isRoot)
                out.push_back({"crime.gam", static_cast<long>(c + 1), "outcomeEventIds",
                               "outcome " + std::to_string(o) + " is a root, not a stage of the chain"});
}

std::vector<std::string> eventChainsAYear(const std::vector<EventRecord>& events, long artists) {
    const int draws = std::max(eventRollsFor(static_cast<std::int32_t>(artists + 1)) - 1, 0);
    long roots = 0;
    for (const auto& e : events)
        if (e.isRoot) ++roots;
    std::map<int, double> perCategory;
    for (const auto& e : events)
        if (e.isRoot && roots > 0) perCategory[e.actionKind] += 365.0 * draws * e.probability / 100.0 / static_cast<double>(roots);
    std::vector<std::string> lines;
    for (const auto& [category, chains] : perCategory) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "category %d: %.1f chains a year", category, chains);
        lines.emplace_back(buf);
    }
    return lines;
}

std::vector<std::string> eventChainsAYear(const std::filesystem::path& dataDir, long artists) {
    std::vector<EventRecord> events;
    try {
        const std::vector<unsigned char> bytes = readWholeFile(dataDir / kFile);
        const std::size_t len = static_cast<std::size_t>(EventRecord::kLength);
        events.resize(bytes.size() / len);
        for (std::size_t i = 0; i < events.size(); ++i) decodeRecord(events[i], bytes.data() + i * len);
    } catch (const std::exception&) {
        return {};
    }
    return eventChainsAYear(events, artists);
}

}  // namespace vm
