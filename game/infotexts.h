// The texts of the credits and disclaimer screens.
#pragma once

#include <string>

namespace vm {

// The quotation in single quotes, a line break, a tab and its attribution.
std::string creditsQuotation();
// An introduction, then six thanks: a line naming who is thanked, the next
// line the reason starting "- ", a blank line between entries.
std::string creditsText();
// The disclaimer's five paragraphs (the game and the real industry, the
// terms of passing it on, a word from the maker, e-mail, website) joined by
// a blank line.
std::string disclaimerText();

inline constexpr const char* kMakerEmail = "velmora-crew@example.org";
inline constexpr const char* kMakerWebsite = "www.example.org/velmora";

}  // namespace vm
