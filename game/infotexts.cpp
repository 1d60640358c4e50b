/*
 * Builds the credits and disclaimer texts as new strings on each call, with no state shared
 * between calls. The credits join a fixed introduction with a constant table of six thanks. The
 * disclaimer joins five paragraphs, the last two built from the maker's e-mail and website
 * constants in the header.
 */
#include "game/infotexts.h"

#include <array>
#include <string_view>

namespace vm {

namespace {

// One thanks entry. Both members view string literals, so the constant table needs no storage of
// its own.
struct Thanks {
    std::string_view who;
    std::string_view why;
};

constexpr std::array<Thanks, 6> kThanks = {{
    {"The Tallowmere Testing Circle", "- for playing season after season and finding every crack in the charts."},
    {"Pim 'Quayside' Arrendel", "- for dreaming up the bands, venues and festivals of Velmora."},
    {"The Copperfinch Art Room", "- for the label logos, the disc covers and the button faces."},
    {"Marguerite 'Ledger' Vantry", "- for checking the wages, the advances and every sum in the books."},
    {"The Night Owls of the Harbour Street Forum", "- for their ideas, their patience and their bug reports."},
    {"Everyone who plays", "- for giving the little labels of Velmora a reason to exist."},
}};

}  // namespace

std::string creditsQuotation() {
    return "'A small studio makes the loudest records when nobody has told it how loud it is allowed to be.'\n"
           "\t- Odile Brannagh, engineer at the Lantern Row rooms";
}

std::string creditsText() {
    std::string text =
        "Velmora 3 was made by a small crew with a great deal of help. Please take a moment to read the "
        "names below: without them there would be no game.";
    // Each entry is preceded by a blank line and is never followed by one, so the text never ends
    // in a separator. Six entries give six who/why pairs, with the reason on the line after the
    // name.
    for (const auto& t : kThanks) {
        text += "\n\n";
        text += t.who;
        text += "\n";
        text += t.why;
    }
    return text;
}

std::string disclaimerText() {
    // The e-mail paragraph keeps its trailing space. Only the last two paragraphs are built at
    // call time from the header's constants.
    const std::array<std::string, 5> paragraphs = {
        "This game is an unofficial simulation of the music industry and as such has no connection with the "
        "featured artists, bands or record labels.",
        "Velmora 3 may be copied and passed on freely, as long as it is passed on whole and unchanged and nobody "
        "is charged for it. It comes as it is, without any promise that it will suit any purpose.",
        "I hope you enjoy playing Velmora 3, I enjoyed making it for you. If you have any problems playing the game "
        "or have any comments, questions or suggestions you can reach me in one of the following ways :- ",
        std::string("Email : ") + kMakerEmail + " ",
        std::string("Website : ") + kMakerWebsite,
    };
    std::string text;
    // The separator goes only between paragraphs: the empty test keeps a blank line from leading
    // the text, so five paragraphs get four separators.
    for (const auto& p : paragraphs) {
        if (!text.empty()) text += "\n\n";
        text += p;
    }
    return text;
}

}  // namespace vm
