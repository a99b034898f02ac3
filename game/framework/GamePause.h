#pragma once
// Who holds the game paused. The time scale is 0 while anyone holds a pause and goes back to 1 only
// when the last holder lets go, so one pauser (the network panel, a rewarded video, the offline-income
// panel, the social client's own screens) can no longer resume the game under another one.
#include <set>
#include <string>

class GamePause {
public:
    // Holding twice under one name counts once.
    static void Hold(const std::string& who);
    // Releasing a name that holds nothing changes nothing.
    static void Release(const std::string& who);
    static bool IsPaused();
    static bool IsHeldBy(const std::string& who);

private:
    struct State {
        std::set<std::string> holders;
    };
    static State& Current();
};
