// The angle-bracket tokens of news templates: world-event headlines and
// texts, the label's press responses and the acceptance speeches name the
// people and words that change from case to case by tokens such as <an1>
// (the first event actor's name) or <bn> (the band's name); these routines
// turn a template into finished text.
#pragma once

#include <string>

namespace vm {

struct Game;

// The text one token stands for, both brackets included ("<ahs2>"): the two
// event actors (g.buf.eventActors, 1 the first, 2 the second), the band in
// the band buffer, the player, and the chain of the schedule entry in the
// schedule buffer (previous stage, crime). An actor slot that is empty (id 0)
// gives the empty text for every token of that actor; so do the band name of
// an actor without a band, and the crime tokens of a chain that is not about
// a crime. A band without a label is "unsigned". The actor-band tokens leave
// the actor's band in the band buffer (a later <bn> names it), and the label,
// city, country, style, job, staff and crime tokens leave what they read in
// their buffers; the schedule and event buffers are left as they were. Any
// other token gives the empty text.
std::string newsTokenText(Game& g, const std::string& token);

// The template with every token replaced, left to right. A ">" that closes no
// token is kept; a "<" with no ">" after it keeps the rest of the text as it
// stands. Texts are in the records' single-byte form.
std::string expandNewsTemplate(Game& g, const std::string& text);

}  // namespace vm
