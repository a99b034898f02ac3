#pragma once
// Loads assets and creates scene objects pool-first: an object made from "Prefabs/<path>" is named
// after the last part of the path, which is also its pool's key. Icons are sprites named by their
// resource path ("Icons/<name>"), cached once found.
#include <map>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"

class ResourceManager {
public:
    // "Icons/" + iconPath, cached; "" (no sprite) when missing, which logs every time it is asked.
    std::string LoadIcon(const std::string& iconPath);

    // The asset of type T at the resource path; null when there is none.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& path) {
        return engine::Resources::Current().TryLoad<T>(path);
    }

    // A parked object of the path's last part (activated and moved under `parent` with its world
    // placement kept, nothing else reset), else a new copy of "Prefabs/" + path. inWorldSpace: the copy
    // keeps the template's world placement; otherwise the template's placement is local to `parent`.
    // A missing template throws engine::MissingResourceError.
    engine::SceneObject& Create(const std::string& path, engine::SceneObject* parent = nullptr,
                                bool inWorldSpace = false);
    // As above with the template's own name as the pool key.
    engine::SceneObject& Create(const engine::Template& source, engine::SceneObject* parent = nullptr,
                                bool inWorldSpace = false);
    // Parks an object that carries the poolable marker while no level loads; destroys it otherwise.
    void Destory(engine::SceneObject& object);

private:
    engine::SceneObject& CreateNamed(const std::string& name, const std::string& templatePath,
                                     engine::SceneObject* parent, bool inWorldSpace);

    std::map<std::string, std::string> spriteDic;
};
