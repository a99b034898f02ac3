#pragma once
// Serves a table while the player stands at it: moves the items its seated customers still need from
// the player's carriers onto their chairs, one every 0.08 s, with a tip for each.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/simulation/Player.h"

namespace EatInSystem {

// The chair's header reaches the table's, which includes this one.
class EatInChair;

class PlayerTableOrderHandle : public engine::Component {
public:
    bool isPlayerOrdering = false;

    // Starts the serving routine for the scene's player unless one runs.
    void StartPlayerOrder(const std::vector<EatInChair*>& chairs);
    void StopPlayerOrder();
    // The tip for one served item: the table tips for the chair count x the trash-recycling stat.
    static void AddTips(Player& player, const std::vector<EatInChair*>& chairs);

    static void Reflect(engine::Fields<PlayerTableOrderHandle>& /*f*/) {}

private:
    engine::Task<void> Serving(engine::Ref<Player> player, std::vector<engine::Ref<EatInChair>> chairs);

    engine::RoutineHandle routine_;
    engine::Ref<Player> player_;
};

}  // namespace EatInSystem
