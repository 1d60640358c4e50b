#include "game/worldcheck_rivals.h"

namespace vm {

std::vector<WorldViolation> checkRivalLabels(const std::string& file, const std::vector<LabelRecord>& labels) {
    std::vector<WorldViolation> out;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const LabelRecord& l = labels[i];
        const long n = static_cast<long>(i) + 1;
        if (!(l.cash > l.cashReserve))
            out.push_back({file, n, "cashReserve", "the cash is not above the reserve: the label would never make an offer"});
        if (l.level < 1)
            out.push_back({file, n, "level", "level 0: the label could never hold a band"});
    }
    return out;
}

}  // namespace vm
