#pragma once
// What the quest cell and the quest-complete dialog ask of the level's quest chain: pay the active
// quest's reward once, or multiplied after a video, and move on. The chain itself derives from it.
#include "engine/core/Component.h"

namespace VantoQuest {

class QuestManager : public engine::Component {
public:
    // The level's quest chain, or null while the level has none.
    static QuestManager* Instance();

    virtual void GetRewardRegular() = 0;
    virtual void GetRewardByRV(float rewardMultiple) = 0;
};

}  // namespace VantoQuest
