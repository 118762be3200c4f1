#pragma once

#include "base/DateTime.h"

namespace engine {

// The wall clock and the time zone: the machine's, unless a test or a script has set its own.
class Clock {
public:
    static base::DateTime UtcNow();
    static base::DateTime Now();
    static base::DateTime ToLocal(base::DateTime utc);
    static base::DateTime ToUtc(base::DateTime local);

    // Local time minus UTC, now.
    static base::TimeSpan UtcOffset();
    // The same without daylight saving.
    static base::TimeSpan StandardUtcOffset();

    // From now on the clock runs from `local` with the frame clock's real time, in a zone of fixed offset.
    static void Set(base::DateTime local, base::TimeSpan utcOffset = {});
};

}  // namespace engine
