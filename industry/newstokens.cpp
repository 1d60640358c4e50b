// News template tokens and their expansion.
#include "industry/newstokens.h"

#include <optional>
#include <string>
#include <string_view>

#include "industry/events.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"

namespace vm {

namespace {

// The actor's band read into the band buffer; false for an actor without
// one (or whose band cannot be read), leaving the buffer as it was.
bool actorBand(Game& g, const ArtistRecord& a) { return a.bandId > 0 && g.store.tryRead(kBandFile, a.bandId, g.buf.band); }

// Gives the empty text when the job record cannot be read; otherwise the job is left in the job
// buffer.
std::string jobTitle(Game& g, const ArtistRecord& a) {
    return g.store.tryRead(kJobFile, a.jobId, g.buf.job) ? g.buf.job.title.str() : std::string();
}

// A label id of 0 or less, or one that cannot be read, gives "unsigned".
std::string labelName(Game& g, Integer labelId) {
    if (labelId <= 0 || !g.store.tryRead(kLabelFile, labelId, g.buf.label)) return "unsigned";
    return g.buf.label.name.str();
}

// The crime of the chain of the entry in the schedule buffer, read into the
// crime buffer; false outside a chain whose root names a crime.
bool chainCrime(Game& g) {
    // The stage is read into a local record so that the event buffer is left untouched.
    EventRecord stage;
    if (!g.store.tryRead(kEventFile, g.buf.schedule.eventId, stage)) return false;
    const EventRecord root = rootEventFrom(g, stage, g.buf.schedule.chainId);
    // A root with id 0 is taken as no chain.
    if (root.id == 0) return false;
    // The crime number comes from the root's action text. Text that names no crime gives no value,
    // and the crime buffer is then not read.
    const std::optional<long> crime = crimeNumberOf(root.action.str());
    return crime && g.store.tryRead(kCrimeFile, static_cast<std::int32_t>(*crime), g.buf.crime);
}

// The text of an actor token (name without its final digit) for the actor.
std::string actorToken(Game& g, std::string_view name, const ArtistRecord& a) {
    // An empty actor slot gives the empty text for every actor token.
    if (a.id == 0) return "";
    const bool male = static_cast<bool>(a.isMale);
    if (name == "afn") return a.forename.str();
    if (name == "asn") return a.surname.str();
    // A nickname, when set, replaces the full name.
    if (name == "an") return a.nickname.blank() ? a.forename.str() + " " + a.surname.str() : a.nickname.str();
    if (name == "ahh") return male ? "him" : "her";
    if (name == "ahha") return male ? "his" : "her";
    if (name == "ahs") return male ? "he" : "she";
    if (name == "aa") return std::to_string(a.age);
    if (name == "aj") return jobTitle(g, a);
    if (name == "as") return g.store.tryRead(kStyleFile, a.styleId, g.buf.style) ? g.buf.style.name.str() : "";
    if (name == "ac") {
        // The birth city takes precedence when it is set. Otherwise the birth country is used, and
        // an unreadable record gives the empty text.
        if (a.birthCityId != 0) return g.store.tryRead(kCityFile, a.birthCityId, g.buf.city) ? g.buf.city.name.str() : "";
        return g.store.tryRead(kCountryFile, a.birthCountryId, g.buf.country) ? g.buf.country.name.str() : "";
    }
    if (name == "ast") return actorBand(g, a) ? "a member of " + g.buf.band.name.str() : "independent";
    if (name == "al") return actorBand(g, a) ? labelName(g, g.buf.band.labelId) : "unsigned";
    if (name == "ab") {
        if (!actorBand(g, a)) return "independent artist";
        // A one-member act gives "soloist"; a member of the three-piece band "X" gives "X artist".
        return g.buf.band.memberCount == 1 ? "soloist" : g.buf.band.name.str() + " artist";
    }
    if (name == "abr") {
        const std::string title = jobTitle(g, a);
        if (!actorBand(g, a)) return "independent " + title;
        // A singer in the band "X" gives "X singer"; a solo singer gives just "singer".
        return g.buf.band.memberCount == 1 ? title : g.buf.band.name.str() + " " + title;
    }
    if (name == "abn") return actorBand(g, a) ? g.buf.band.name.str() : "";
    return "";
}

}  // namespace

std::string newsTokenText(Game& g, const std::string& token) {
    // The shortest token is one letter between brackets, "<x>". Anything that does not start with
    // "<" and end with ">" gives the empty text.
    if (token.size() < 3 || token.front() != '<' || token.back() != '>') return "";
    // The name is a view into token without its brackets, so it is valid only while token lives.
    const std::string_view name(token.data() + 1, token.size() - 2);
    const BandRecord& b = g.buf.band;
    // The band-voice words follow the band buffer's member count: one member speaks as "I", any
    // other count as "we".
    const bool one = b.memberCount == 1;
    if (name == "pn") return g.player.forename.str() + " " + g.player.surname.str();
    if (name == "pl") return g.player.labelName.str();
    if (name == "phs") {
        // A staff record that cannot be read counts as male.
        const bool male = !g.store.tryRead(kStaffFile, g.player.staffId, g.buf.staff) || g.buf.staff.isMale;
        return male ? "he" : "she";
    }
    if (name == "bn") return b.name.str();
    if (name == "bl") return labelName(g, b.labelId);
    if (name == "biw") return one ? "I" : "we";
    if (name == "baa") return one ? "am" : "are";
    if (name == "bmo") return one ? "my" : "our";
    if (name == "bmu") return one ? "me" : "us";
    if (name == "acn" || name == "acv") {
        if (!chainCrime(g)) return "";
        return name == "acn" ? g.buf.crime.name.str() : std::to_string(g.buf.crime.daysToTrial);
    }
    if (name == "ap1") {
        ScheduleEntry previous;
        EventRecord ev;
        // The chain id is the schedule record number of the previous stage. Local records keep the
        // schedule and event buffers unchanged.
        if (g.buf.schedule.chainId <= 0 ||
            !g.store.tryRead(kScheduleFile, static_cast<std::int32_t>(g.buf.schedule.chainId), previous) ||
            !g.store.tryRead(kEventFile, previous.eventId, ev))
            return "";
        return ev.action.str();
    }
    if (name == "ap2") {
        EventRecord ev;
        return g.store.tryRead(kEventFile, g.buf.schedule.eventId, ev) ? ev.text32.str() : "";
    }
    // The actor tokens end in the slot digit. For "<ahs2>", last is '2', the stem is "ahs", and
    // the second actor's pronoun results.
    const char last = name.back();
    if (last != '1' && last != '2') return "";
    static constexpr std::string_view kActorTokens[] = {"afn", "asn", "an", "ahh", "ahha", "ahs", "aa", "aj",
                                                        "as",  "ac",  "ast", "al", "ab",  "abr", "abn"};
    const std::string_view stem = name.substr(0, name.size() - 1);
    // Only listed stems reach actorToken, so a name such as "x1" gives the empty text.
    for (std::string_view t : kActorTokens)
        if (stem == t) return actorToken(g, stem, g.buf.eventActors[last == '1' ? 0 : 1]);
    return "";
}

std::string expandNewsTemplate(Game& g, const std::string& text) {
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] != '<') {
            out += text[pos++];
            continue;
        }
        // A token runs to the first ">" after "<". In "<a<b>", the whole "<a<b>" is one unknown
        // token and gives the empty text.
        const std::size_t close = text.find('>', pos);
        if (close == std::string::npos) {
            // An unfinished token: the rest stands as it is.
            out.append(text, pos, std::string::npos);
            break;
        }
        // Unknown tokens disappear from the output, since their text is empty.
        out += newsTokenText(g, text.substr(pos, close - pos + 1));
        pos = close + 1;
    }
    return out;
}

}  // namespace vm
