#pragma once
// Timed analytics points: each point of a kind reports the game time since the previous point of the
// same kind ("Timer_Star:Star_4:Star_5:73"). The first point of a kind after start only starts its
// timer; nothing is kept across launches.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"

class GAPointManager : public engine::Component {
public:
    enum class TimerEventType { Build = 0, Tutorial2 = 1, Star = 2, ExpLevel = 3 };

    struct TimerEventData {
        std::optional<std::string> pointName;  // none when empty
        float pointTime = -1;                  // seconds of globalTimer; below 0 when empty

        bool IsNull() const { return !pointName || pointTime < 0; }
        void Reset() {
            pointName.reset();
            pointTime = -1;
        }
    };

    void Update() override;

    void TimerDesignEvent(TimerEventType type, const std::string& pointName);

    static const char* TypeName(TimerEventType type);

    // Game seconds since this object exists; stands still while the game is paused.
    float globalTimer = 0;
    std::map<TimerEventType, TimerEventData> TimerDesignCacheDic;
};
