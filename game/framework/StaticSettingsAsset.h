#pragma once
// A designer settings asset loaded from "Settings/" + its type's short name on first use; Init runs
// once right after loading. The loaded asset lives with the current application.
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/data/DataError.h"
#include "engine/data/Resources.h"
#include "engine/ecs/ComponentTypeName.h"

template <class T>
class StaticSettingsAsset {
public:
    virtual ~StaticSettingsAsset() = default;

    // Throws engine::MissingResourceError when the asset is missing.
    static T& Instance() {
        auto& slot = engine::Application::Current().GetOrAddService<Slot>();
        if (!slot.asset) {
            std::string path = "Settings/" + engine::ecs::ComponentTypeName<T>();
            auto loaded = engine::Resources::Current().Load<T>(path);
            slot.asset = std::make_shared<T>(*loaded);
            slot.asset->Init();
        }
        return *slot.asset;
    }

    virtual void Init() {}

private:
    struct Slot {
        std::shared_ptr<T> asset;
    };
};
