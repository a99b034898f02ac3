#pragma once
// The pools of the run, one per object name (compared exactly). A pool is made when an object of
// its name is first parked; the level loader forgets them all when it unloads a level.
#include <map>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ecs/ComponentTypeName.h"
#include "game/framework/Pool.h"

class PoolManager {
public:
    // Parks the object in the pool of its name, making the pool on first use. While a level loads
    // the object is destroyed instead: the holders of that moment vanish with their scene.
    void RecycleSceneObject(engine::SceneObject& object);
    // A parked object of the template's name under `parent`; makes the pool when missing.
    engine::SceneObject* GetSceneObject(const engine::SceneObject& templateObject, engine::SceneObject* parent);
    // A parked object of that name under `parent`; null when there is no pool or it is empty.
    engine::SceneObject* GetSceneObject(const std::string& name, engine::SceneObject* parent);
    // By the component type's own name; null when nothing is parked or the object lacks it.
    template <class T>
    T* GetSceneObject(engine::SceneObject* parent) {
        engine::SceneObject* o = GetSceneObject(engine::ecs::ComponentTypeName<T>(), parent);
        return o ? o->TryGetComponent<T>() : nullptr;
    }
    // Forgets every pool (their holders and parked objects go with the old scene).
    void Clear();

    bool HasPool(const std::string& name) const { return poolDic.count(name) > 0; }
    const Pool* TryGetPool(const std::string& name) const;

private:
    // The live pool of that name; a pool whose holder is gone is replaced by a fresh one.
    Pool& PoolFor(const engine::SceneObject& object);

    std::map<std::string, std::unique_ptr<Pool>> poolDic;
};
