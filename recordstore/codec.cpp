#include "recordstore/codec.h"

#include <cmath>

namespace vm {

Currency Currency::fromDouble(double v) {
    // Nearest ten-thousandth, a half going to the even neighbour.
    return fromRaw(static_cast<std::int64_t>(std::nearbyint(v * 10000.0)));
}

}  // namespace vm
