#pragma once
// Creates, loads and caches exactly one saved model per model type and instance id.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/ecs/ComponentTypeName.h"
#include "game/framework/ModelBase.h"

class ModelManager {
public:
    struct ModelKey {
        std::type_index modelType;
        std::string instanceId;
        bool operator==(const ModelKey& o) const { return modelType == o.modelType && instanceId == o.instanceId; }
    };

    // The model of type T for `instanceId`; created, registered and loaded on first request.
    template <class T>
    static T& GetModel(const std::string& instanceId) {
        auto& models = Models();
        ModelKey key{typeid(T), instanceId};
        if (auto it = models.find(key); it != models.end()) return static_cast<T&>(*it->second);
        auto model = std::make_shared<T>();
        model->Initialize(instanceId);
        Register(model, typeid(T), engine::ecs::ComponentTypeName<T>(), instanceId);
        model->Load();
        return *model;
    }

    // Adds a model; a second model for the same type and id is refused with a logged error.
    static void Register(std::shared_ptr<ModelBase> model, std::type_index type, const std::string& typeName,
                         const std::string& instanceId);
    static void SaveModelData();
    static void LoadModelData();

private:
    struct KeyHash {
        size_t operator()(const ModelKey& k) const {
            return std::hash<std::type_index>()(k.modelType) * 31 + std::hash<std::string>()(k.instanceId);
        }
    };
    static std::unordered_map<ModelKey, std::shared_ptr<ModelBase>, KeyHash>& Models();
};
