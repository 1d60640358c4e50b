/*
 * Checks each shipped rival label record against four independent rules and returns one violation
 * for each broken rule. A violation is numbered by the record's position, counting from 1. One
 * label can therefore yield up to four entries.
 */
#include "game/worldcheck_rivals.h"

#include <cmath>

namespace vm {

namespace {

// Rounds to the nearest whole number, with halves going away from zero: 12345.5 gives "12346".
std::string pounds(double v) { return std::to_string(std::llround(v)); }

}  // namespace

std::vector<WorldViolation> checkRivalLabels(const std::string& file, const std::vector<LabelRecord>& labels) {
    std::vector<WorldViolation> out;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const LabelRecord& l = labels[i];
        const long n = static_cast<long>(i) + 1;
        // Written as a negated comparison so that cash exactly equal to the reserve also fails.
        if (!(l.cash > l.cashReserve))
            out.push_back({file, n, "cashReserve", "the cash is not above the reserve: the label would never make an offer"});
        if (l.level < 1)
            out.push_back({file, n, "level", "level 0: the label could never hold a band"});
        // Example: a wage bill of 10,000 a week gives 520,000 a year. That passes at level 2
        // (640,000) but fails at level 1 (320,000).
        const double yearOfWages = 52 * l.wageBill.toDouble();
        if (yearOfWages > l.level * kBandYearForLabel)
            out.push_back({file, n, "wageBill",
                           "a year's wages of " + pounds(yearOfWages) + " are more than the " +
                               pounds(l.level * kBandYearForLabel) + " its level (" + std::to_string(l.level) +
                               ") of bands brings in a typical year"});
        if ((l.cash - l.cashReserve).toDouble() < yearOfWages)
            out.push_back({file, n, "cash",
                           "the cash above the reserve does not pay a year's wages of " + pounds(yearOfWages)});
    }
    return out;
}

}  // namespace vm
