#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// The game server's clock, on the app root. Until it is synced it counts from 1970-01-01 UTC.
class LocalTimeBehaviour : public engine::Behaviour {
public:
    static LocalTimeBehaviour& GetInstance();

    // `serverTime` is in milliseconds since 1970-01-01 UTC.
    void SetTime(int serverHourOffset, std::uint64_t serverTime);
    bool Ready() const { return ready_; }

    std::uint64_t GetServerMillisecond() const;
    std::uint64_t GetUnixTime() const { return GetServerMillisecond(); }
    // In the device's time zone.
    base::DateTime GetServerTime() const;
    base::DateTime GetTime() const { return GetServerTime(); }
    base::DateTime ServerTimeToLocalTime(base::DateTime time) const;

private:
    std::uint64_t serverTime_ = 0;
    double baseTime_ = 0;
    bool ready_ = false;
    int serverHourOffset_ = 0;
    int localHourOffset_ = 0;
};

}  // namespace Tavrin
