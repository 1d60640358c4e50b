// The computer's clock, injectable so tests can fix "today".
#pragma once

#include "recordstore/codec.h"

namespace vm {

class Clock {
public:
    virtual ~Clock() = default;
    // Today's date and time as an OLE Automation date (local time).
    virtual Date now() const = 0;
};

class SystemClock final : public Clock {
public:
    Date now() const override;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(Date d) : d_(d) {}
    Date now() const override { return d_; }
    void set(Date d) { d_ = d; }

private:
    Date d_;
};

}  // namespace vm
