#include "recordstore/codec.h"

#include "recordstore/numbers.h"

namespace vm {

Currency Currency::fromDouble(double v) {
    // Nearest ten-thousandth by the one half-even rule, whatever the
    // floating-point rounding mode; beyond the range it stops at the limit.
    return fromRaw(toInt64(v * 10000.0));
}

}  // namespace vm
