/*
 * Turns a reward's double amount into an int count without leaving the 32-bit range.
 */
#include "game/liveops/SingleReward.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace RewardSystem {

int TruncatedCount(double amount) {
    if (std::isnan(amount)) return 0;
    const double t = std::trunc(amount);
    // Range checks come before the cast, which would be undefined outside int; 3e9 gives
    // 2147483647.
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(t);
}

}  // namespace RewardSystem
