/*
 * Routes objects to pools by their name and decides whether an object is parked or destroyed.
 * Parking and the template overload go through PoolFor, which makes or replaces a pool, while the
 * name overload only looks one up. A null result means nothing was parked, and creating a new
 * object is left to the caller.
 */
#include "game/framework/PoolManager.h"

#include "game/framework/LevelLoading.h"

namespace {

bool LevelIsLoading() {
    LevelLoading* loader = LevelLoading::Instance();
    return loader && loader->State() != LoadState::Null;
}

}  // namespace

void PoolManager::RecycleSceneObject(engine::SceneObject& object) {
    if (LevelIsLoading()) {
        engine::SceneObject::Destroy(&object);
        return;
    }
    PoolFor(object).RecycleObejct(object);
}

engine::SceneObject* PoolManager::GetSceneObject(const engine::SceneObject& templateObject,
                                                 engine::SceneObject* parent) {
    // Called for its effect: the lookup by name below then finds a pool with a live holder, though
    // a new one is empty and yields null.
    PoolFor(templateObject);
    return GetSceneObject(templateObject.Name(), parent);
}

engine::SceneObject* PoolManager::GetSceneObject(const std::string& name, engine::SceneObject* parent) {
    auto it = poolDic.find(name);
    if (it == poolDic.end()) return nullptr;
    return it->second->PreparedObejct(parent);
}

void PoolManager::Clear() {
    for (auto& [name, pool] : poolDic) pool->ClearPool();
    poolDic.clear();
}

const Pool* PoolManager::TryGetPool(const std::string& name) const {
    auto it = poolDic.find(name);
    return it == poolDic.end() ? nullptr : it->second.get();
}

Pool& PoolManager::PoolFor(const engine::SceneObject& object) {
    auto& pool = poolDic[object.Name()];
    // The [] above inserts an empty pointer for a new name, which the first test catches.
    // Replacing a pool also drops its queue.
    if (!pool || !pool->HolderAlive()) pool = std::make_unique<Pool>(object);
    return *pool;
}
