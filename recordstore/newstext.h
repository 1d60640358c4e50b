// How a finished news text reads: where its sentences begin, and what reads
// wrong in it (a sentence begun in lower case, a token marker left over, a
// blank doubled). The world checker holds the event templates to the first,
// the long games every news item written to all three.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// Where each sentence of the text begins: the first character that is not a
// blank or an opening quote, at the start and after every ". ", "! " and "? "
// (closing quotes or brackets may stand between the stop and the blank).
std::vector<std::size_t> sentenceStarts(std::string_view text);

// "" when the text reads right; otherwise what is wrong and where: a
// sentence that begins with a lower-case letter, a "<" or ">" left of a
// token, two blanks in a row.
std::string newsTextFault(std::string_view text);

}  // namespace vm
