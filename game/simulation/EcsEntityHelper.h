#pragma once
// Makes, finds and removes the Entity link of a scene object.
#include "engine/core/SceneObject.h"
#include "game/simulation/Entity.h"

namespace Project::Helper {

struct EcsEntityHelper {
    // The object's live link, or a new entity of FoodWorld::Instance() and a new link holding it.
    static GamePlay::Entity& CreateEntity(engine::SceneObject& sceneObject);
    // The object's live link, or null.
    static GamePlay::Entity* GetEntity(engine::SceneObject& sceneObject);
    // Destroys the object's link (the world's entity is left alone), so a pooled object gets a new
    // entity when it is used again.
    static void RemoveEntity(engine::SceneObject& sceneObject);
};

}  // namespace Project::Helper
