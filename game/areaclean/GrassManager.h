#pragma once
// A decorative field of grass tufts round its object: tufts avoid the exclusion colliders, feed the
// character's position to the grass material's push inputs and disappear under it.
#include <string>
#include <vector>

#include "engine/anim/Renderer.h"
#include "engine/anim/Vec4.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/task/Task.h"

class GrassManager : public engine::Component {
public:
    std::vector<std::string> grassPrefabs;
    int grassCount = 100;
    engine::Vec3 areaSize{10, 0, 10};
    float removeRadius = 2;
    std::string grassEffectPrefab;  // optional
    engine::Ref<engine::SceneObject> player;
    float interactionRadius = 5;
    std::vector<engine::Ref<engine::Collider>> exclusionZones;

    void Start() override;
    void Update() override;

    const std::vector<engine::Ref<engine::SceneObject>>& Tufts() const { return grassList_; }
    // Takes a tuft placed by a designer into the field.
    void Adopt(engine::SceneObject& tuft);

    static void Reflect(engine::Fields<GrassManager>& f) {
        f.Field("grassPrefabs", &GrassManager::grassPrefabs)
            .Field("grassCount", &GrassManager::grassCount)
            .Field("areaSize", &GrassManager::areaSize)
            .Field("removeRadius", &GrassManager::removeRadius)
            .Field("grassEffectPrefab", &GrassManager::grassEffectPrefab)
            .Field("player", &GrassManager::player)
            .Field("interactionRadius", &GrassManager::interactionRadius)
            .Field("exclusionZones", &GrassManager::exclusionZones);
    }

private:
    void Generate();
    engine::Task<void> Interaction();
    std::vector<engine::Ref<engine::SceneObject>> grassList_;
    std::vector<engine::Ref<engine::Renderer>> renderers_;  // beside grassList_, found once per tuft
    bool pushed_ = false;
    engine::Vec4 pushedAt_{};
    float pushedRadius_ = 0;
};
