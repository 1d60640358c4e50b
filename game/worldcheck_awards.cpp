#include "game/worldcheck_awards.h"
#include "game/worldcheck.h"

#include <map>
#include <set>
#include <string>

#include "industry/ceremonies.h"
#include "recordstore/dates.h"
#include "recordstore/recordfile.h"

namespace vm {

namespace {

namespace fs = std::filesystem;

// Whether an award of this type and criterion can get nominees at all.
bool nominates(Byte type, Byte criterion) {
    switch (type) {
        case 1: return criterion == 0 || criterion == 2 || criterion == 5;
        case 2: return criterion == 0 || criterion == 4 || criterion == 6;
        case 0:
        case 4: return criterion == 0 || criterion == 1 || criterion == 4 || criterion == 6;
        default: return false;
    }
}

// The tokens a speech line may hold: those of the winning act in the band
// buffer and of the player. An event actor's token would name whoever the
// last world event was about and put that act in the band buffer.
std::string badSpeechToken(const std::string& text, bool labelAllowed) {
    static const std::set<std::string> kTokens{"<bn>", "<biw>", "<baa>", "<bmo>", "<bmu>", "<bl>", "<pn>", "<pl>", "<phs>"};
    for (std::size_t i = text.find('<'); i != std::string::npos; i = text.find('<', i + 1)) {
        const auto close = text.find('>', i);
        if (close == std::string::npos) return text.substr(i) + " (never closed)";
        const std::string token = text.substr(i, close - i + 1);
        if (!kTokens.count(token)) return token;
        if (token == "<bl>" && !labelAllowed) return "<bl> (only the label's line, kind 2, may name the label)";
    }
    return "";
}

constexpr int kFirstYear = 2005, kLastYear = 2032;

}  // namespace

void checkAwardWorld(const fs::path& dataDir, std::vector<WorldViolation>& out) {
    const auto ceremonies = loadWorldRecords<CeremonyRecord>(dataDir, "ceremony");
    const auto awards = loadWorldRecords<AwardRecord>(dataDir, "award");
    const auto thanks = loadWorldRecords<ThanksRecord>(dataDir, "thank");
    const auto countries = loadWorldRecords<CountryRecord>(dataDir, "country");
    const std::string cf = "ceremony.gam", af = "award.gam", tf = "thank.gam";
    auto bad = [&out](const std::string& file, long rec, std::string field, std::string msg) {
        out.push_back({file, rec, std::move(field), std::move(msg)});
    };

    // Ceremonies: awards from slot 0 on without gaps, one name each, one a
    // day. A game's working set also holds the editions made from them.
    std::map<std::string, long> names;
    std::set<long> templateAwards;
    for (std::size_t i = 0; i < ceremonies.size(); ++i) {
        const auto& c = ceremonies[i];
        const long n = static_cast<long>(i + 1);
        if (c.seriesId == 0) continue;
        for (Integer id : c.awardIds) templateAwards.insert(id);
        if (c.awardIds[0] == 0) bad(cf, n, "awardIds", "slot 0 must hold an award (the show starts there)");
        for (std::size_t s = 1; s < c.awardIds.size(); ++s)
            if (c.awardIds[s] != 0 && c.awardIds[s - 1] == 0) {
                bad(cf, n, "awardIds", "slot " + std::to_string(s) + " follows an empty slot: awards are packed from slot 0");
                break;
            }
        const std::string name(c.name.bytes.begin(), c.name.bytes.end());
        if (auto [it, fresh] = names.emplace(name, n); !fresh)
            bad(cf, n, "name", "the name of ceremony " + std::to_string(it->second) + " again: editions are found by name");
    }
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        std::map<double, long> days;
        for (std::size_t i = 0; i < ceremonies.size(); ++i) {
            const long n = static_cast<long>(i + 1);
            if (ceremonies[i].seriesId == 0) continue;
            const Date d = ceremonyDate(ceremonies[i], year);
            if (auto [it, fresh] = days.emplace(d.serial, n); !fresh) {
                bad(cf, n, "weekNumber",
                    "falls on " + shortDate(d) + ", the day of ceremony " + std::to_string(it->second));
            }
        }
    }

    // Awards: every shipped one can be nominated and shown.
    std::set<Byte> prestigiousTypes;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        const auto& a = awards[i];
        const long n = static_cast<long>(i + 1);
        if (!nominates(a.awardType, a.criterion))
            bad(af, n, "criterion",
                "type " + std::to_string(a.awardType) + " with criterion " + std::to_string(a.criterion) +
                    " never gets a nominee");
        if (a.nationCode == 0) bad(af, n, "nationCode", "0 matches no home country: the award would stay empty");
        else if (a.nationCode > 0 && a.nationCode > static_cast<long>(countries.size()))
            bad(af, n, "nationCode", std::to_string(a.nationCode) + " names no country");
        if (a.nomineeCount < 1) bad(af, n, "nomineeCount", "an award needs at least one nominee place");
        if (a.showValue > 100) bad(af, n, "showValue", std::to_string(a.showValue) + " is above 100");
        for (Integer id : a.nomineeIds)
            if (id != 0 && templateAwards.count(n)) {
                bad(af, n, "nomineeIds", "a template has no nominees");
                break;
            }
        if (a.showValue > 30) prestigiousTypes.insert(a.awardType);
    }

    // Speech lines: each place in the list of thanks has a line that always
    // fits every award type that gets thank-you lines.
    for (Byte type : prestigiousTypes)
        for (Byte kind = 0; kind <= 5; ++kind) {
            bool found = false;
            for (const auto& t : thanks) {
                const auto& c = t.conditions;
                if (c[4] == kind && c[1] == type && c[0] >= 99 && c[2] == 0 && c[3] == 0) found = true;
            }
            if (!found)
                bad(tf, 0, "conditions",
                    "award type " + std::to_string(type) + " has no line of kind " + std::to_string(kind) +
                        " with chance 99 and no style or job");
        }
    for (std::size_t i = 0; i < thanks.size(); ++i) {
        const std::string b = badSpeechToken(thanks[i].text.str(), thanks[i].conditions[4] == 2);
        if (!b.empty()) bad(tf, static_cast<long>(i + 1), "text", b + " is not a speech token");
        if (thanks[i].conditions[4] > 5) bad(tf, static_cast<long>(i + 1), "conditions", "kind above 5");
    }
}

}  // namespace vm
