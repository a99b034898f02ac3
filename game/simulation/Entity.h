#pragma once
// Links a scene object to its entity of the simulation world. Made by EcsEntityHelper::CreateEntity
// and destroyed by EcsEntityHelper::RemoveEntity when the entity ends.
#include "engine/core/SceneObject.h"

namespace Project::GamePlay {

class Entity : public engine::Component {
public:
    int entityId = 0;

    int EntityID() const { return entityId; }
    void Init(int id) { entityId = id; }
};

}  // namespace Project::GamePlay
