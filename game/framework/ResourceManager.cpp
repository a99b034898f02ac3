/*
 * Both Create overloads reduce their argument to a pool name and a template path for CreateNamed,
 * which asks the pool first and instantiates only when nothing is parked. Destory is the way back:
 * it chooses between parking and destroying. LoadIcon stands apart, with its own cache of icon
 * paths.
 */
#include "game/framework/ResourceManager.h"

#include "engine/log/Log.h"
#include "game/framework/LevelLoading.h"
#include "game/framework/Managers.h"
#include "game/framework/Poolable.h"

namespace {

bool HasPoolMarker(const engine::SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (dynamic_cast<const IPool*>(&object.ComponentAt(i))) return true;
    return false;
}

}  // namespace

std::string ResourceManager::LoadIcon(const std::string& iconPath) {
    if (auto it = spriteDic.find(iconPath); it != spriteDic.end()) return it->second;
    std::string sprite = "Icons/" + iconPath;
    if (!engine::Resources::Current().Exists(sprite)) {
        engine::Log::Error("Icon:" + iconPath + "不存在!!!");
        return {};
    }
    // Only found icons are cached, so a missing one is looked up again on the next call.
    spriteDic.emplace(iconPath, sprite);
    return sprite;
}

engine::SceneObject& ResourceManager::Create(const std::string& path, engine::SceneObject* parent,
                                             bool inWorldSpace) {
    // "UI/Toast" gives the name "Toast" and the template "Prefabs/UI/Toast". Paths that share
    // their last part therefore share one pool.
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return CreateNamed(name, "Prefabs/" + path, parent, inWorldSpace);
}

engine::SceneObject& ResourceManager::Create(const engine::Template& source, engine::SceneObject* parent,
                                             bool inWorldSpace) {
    return CreateNamed(source.name, source.path, parent, inWorldSpace);
}

engine::SceneObject& ResourceManager::CreateNamed(const std::string& name, const std::string& templatePath,
                                                  engine::SceneObject* parent, bool inWorldSpace) {
    // A parked object returns at once, so inWorldSpace affects new copies only.
    if (engine::SceneObject* parked = Managers::Pool().GetSceneObject(name, parent)) return *parked;
    engine::SceneObject& copy = engine::Resources::Current().Instantiate(templatePath, parent);
    if (inWorldSpace && parent) {
        // The copy was built with the template's placement as local values; make them world values.
        engine::Transform& t = copy.GetTransform();
        engine::Vec3 position = t.LocalPosition();
        engine::Quat rotation = t.LocalRotation();
        engine::Vec3 scale = t.LocalScale();
        engine::Vec3 parentScale = parent->GetTransform().LossyScale();
        t.SetPosition(position);
        t.SetRotation(rotation);
        // Dividing by the parent's scale cancels it: a template scale of 2 under a parent scaled 4
        // becomes 0.5 locally. An axis where the parent's scale is 0 keeps the template's value
        // instead of dividing by zero.
        t.SetLocalScale({parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                         parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                         parentScale.z != 0 ? scale.z / parentScale.z : scale.z});
    }
    // The copy takes the pool name, so that it can be found under the same key once parked.
    copy.SetName(name);
    return copy;
}

void ResourceManager::Destory(engine::SceneObject& object) {
    LevelLoading* loader = LevelLoading::Instance();
    // Without a loader, nothing counts as loading and marked objects are parked.
    bool loading = loader && loader->State() != LoadState::Null;
    if (HasPoolMarker(object) && !loading) {
        Managers::Pool().RecycleSceneObject(object);
        return;
    }
    engine::SceneObject::Destroy(&object);
}
