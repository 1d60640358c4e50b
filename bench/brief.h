// A brief run of a benchmark program (VM_BENCH_BRIEF set to anything but 0):
// the test command's check that every benchmark runs to its end. Each
// benchmark then runs once, and plays at most one year where a full run
// plays several before what it times, so its figures measure nothing. A
// full run is not changed by this.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace vm::bench {

inline bool briefRun() {
    const char* v = std::getenv("VM_BENCH_BRIEF");
    return v && *v && std::string_view(v) != "0";
}

// The iterations of a benchmark that fixes its own: once in a brief run.
inline int iterations(int full) { return briefRun() ? 1 : full; }

// The years played before what is timed: at most one in a brief run.
inline int yearsToPlay(int full) { return briefRun() ? std::min(full, 1) : full; }

}  // namespace vm::bench
