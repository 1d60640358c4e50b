#include "recordstore/codec.h"

#include "recordstore/numbers.h"

namespace vm {

Currency Currency::fromDouble(double v) {
    // Nearest ten-thousandth by the one half-even rule, whatever the
    // floating-point rounding mode; beyond the range money is kept to it
    // stops at the limit.
    const std::int64_t r = toInt64(v * 10000.0);
    return fromRaw(r > kMaxRaw ? kMaxRaw : r < kMinRaw ? kMinRaw : r);
}

}  // namespace vm
