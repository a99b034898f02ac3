#pragma once
// Puts characters into the simulation world: the player's entity once per level (customers join
// with their counters).
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/framework/ProjectSingleton.h"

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

    static void Reflect(engine::Fields<SpawnManager>& f) { f.Field("playerGameobject", &SpawnManager::playerGameobject); }

private:
    engine::Ref<::Player> player_;
};

}  // namespace Project::Manager
