#pragma once
#include <atomic>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "engine/device/LocalClock.h"

namespace engine {

// The operating system's clock and time zone.
class SystemLocalClock final : public LocalClock {
public:
    // Reads the system's wall clock as seconds and nanoseconds since 1970; tests pass their own.
    using Reader = std::function<std::timespec()>;

    explicit SystemLocalClock(Reader read = {});

    // Held at the first or last moment of LocalClock's years when the system clock lies beyond them
    // (logged once): a wrapped reading would put the date centuries away.
    TimePoint Now() const override;
    std::chrono::seconds ZoneOffset(TimePoint at) const override;
    // Empty while the system clock shows a date within LocalClock's years; else why it cannot be used.
    std::optional<std::string> RangeError() const;

private:
    std::timespec Read() const;

    Reader read_;
    mutable std::atomic<bool> warned_{false};
};

}  // namespace engine
