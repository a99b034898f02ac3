#pragma once
// Puts characters into the simulation world: the player's entity once per level and the eat-in
// customers of the counter lines.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/framework/ProjectSingleton.h"
#include "game/progression/Area.h"

class Player;

namespace Project::Manager {

class SpawnManager : public Project::Singleton<SpawnManager> {
public:
    // The player's object in the level scene, set by the level designer.
    engine::Ref<engine::SceneObject> playerGameobject;

    // Called once when the level's registry starts: spawns the player.
    void InitSpawn();
    void SpawnPlayer();
    ::Player* GetPlayer() const { return player_.Get(); }
    // A customer from the customer manager's eat-in template (pool first) at startPosition, with a
    // fresh entity in state None; returns the entity id.
    int SpawnCustomerEatIn(engine::Vec3 startPosition, engine::SceneObject* disablePoint,
                           const std::vector<::Area>& canSitAreas);

    static void Reflect(engine::Fields<SpawnManager>& f) { f.Field("playerGameobject", &SpawnManager::playerGameobject); }

private:
    engine::Ref<::Player> player_;
};

}  // namespace Project::Manager
