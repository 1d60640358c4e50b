// Finding a record of a world kind by its name.
#pragma once

#include <cstdint>
#include <string_view>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// The record number of the first record of file `kind` whose name matches
// `name`, 0 when none does or the kind is not searchable. A stored name
// matches when, with its padding removed from both ends, it equals `name`, or
// when it equals `name` padding included; the comparison is case-sensitive.
// Countries match by name or nationality word; artists and staff by
// forename, one space, surname. The searched file must be open.
//
// The walk reads through the kind's shared buffer, which afterwards holds the
// match (or the file's last record when none matched). Labels and events are
// searched with a private buffer and leave the shared ones as they were.
// Record numbers are returned in full (song files outgrow 16 bits).
std::int32_t findIdByName(Game& g, Byte kind, std::string_view name);

}  // namespace vm
