#include "game/simulation/EcsEntityHelper.h"

#include "game/simulation/FoodWorld.h"

namespace Project::Helper {

GamePlay::Entity* EcsEntityHelper::GetEntity(engine::SceneObject& sceneObject) {
    // A removed link answers until the end of its frame; a pooled object handed out again in that
    // frame must not pick up the freed id.
    for (GamePlay::Entity* link : sceneObject.GetComponents<GamePlay::Entity>())
        if (!link->IsDestroying()) return link;
    return nullptr;
}

GamePlay::Entity& EcsEntityHelper::CreateEntity(engine::SceneObject& sceneObject) {
    if (GamePlay::Entity* link = GetEntity(sceneObject)) return *link;
    int id = GamePlay::FoodWorld::Instance().EcsWorld().NewEntity();
    auto& link = sceneObject.AddComponent<GamePlay::Entity>();
    link.Init(id);
    return link;
}

void EcsEntityHelper::RemoveEntity(engine::SceneObject& sceneObject) {
    if (GamePlay::Entity* link = GetEntity(sceneObject)) engine::SceneObject::Destroy(link);
}

}  // namespace Project::Helper
