/*
 * Holds the saved models of the current application in one map keyed by type and instance id.
 * GetModel adds to it through Register before loading the model, and the two bulk methods walk it
 * in no fixed order.
 */
#include "game/framework/ModelManager.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"


std::unordered_map<ModelManager::ModelKey, std::shared_ptr<ModelBase>, ModelManager::KeyHash>& ModelManager::Models() {
    struct State {
        std::unordered_map<ModelKey, std::shared_ptr<ModelBase>, KeyHash> models;
    };
    return engine::Application::Current().GetOrAddService<State>().models;
}

void ModelManager::Register(std::shared_ptr<ModelBase> model, std::type_index type, const std::string& typeName,
                            const std::string& instanceId) {
    auto& models = Models();
    ModelKey key{type, instanceId};
    if (models.count(key)) {
        engine::Log::Error("数据模型重复注册！" + typeName + "_" + instanceId);
        return;
    }
    models.emplace(key, std::move(model));
}

void ModelManager::SaveModelData() {
    // Save must not request a model that is not yet registered: the insertion could rehash the map
    // and invalidate this loop's iterator. The same holds for Load below.
    for (auto& [key, model] : Models()) model->Save();
}

void ModelManager::LoadModelData() {
    for (auto& [key, model] : Models()) model->Load();
}
