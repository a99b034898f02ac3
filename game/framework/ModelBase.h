#pragma once
// A saved model: records stored as JSON texts in the preference store under the model's instance id
// followed by the record's key name ("default" + "WorldDataKey", "NULL" + "BuildDataKey" + "12").
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/ecs/ComponentTypeName.h"
#include "engine/log/Log.h"
#include "game/framework/PlayerPrefs.h"

class ModelBase {
public:
    virtual ~ModelBase() = default;
    // Writes every record of the model to the store.
    virtual void Save() = 0;
    // Reads every record from the store.
    virtual void Load() = 0;

    void Initialize(std::string modelId) { modelId_ = std::move(modelId); }
    const std::string& ModelId() const { return modelId_; }
    std::string GetFinalKey(const std::string& key) const { return modelId_ + key; }

    template <class R>
    void DataToJson(const std::string& key, const R& record) {
        nlohmann::json j = record;
        PlayerPrefs::SetString(GetFinalKey(key), j.dump());
    }

    // The record under `key`: a fresh one when absent. A text that decodes to nothing (or is not a
    // valid record) gives a fresh record and logs, the store's file and the key on a line of their
    // own; text that is not JSON at all is also kept under the key + "_Unreadable" so it is not lost
    // when the fresh record is saved.
    template <class R>
    R JsonToData(const std::string& key) {
        std::string finalKey = GetFinalKey(key);
        std::string text = PlayerPrefs::GetString(finalKey, "");
        if (text.empty()) return R{};
        nlohmann::json j;
        try {
            j = engine::ParseDocument(text, "key '" + finalKey + "'");
        } catch (const engine::DataError& e) {
            PlayerPrefs::SetString(finalKey + "_Unreadable", text);
            return Unreadable<R>(finalKey, e.what(), true);
        }
        if (j.is_null()) return Unreadable<R>(finalKey, "key '" + finalKey + "': the record is null", false);
        try {
            return j.get<R>();
        } catch (const std::exception& e) {
            PlayerPrefs::SetString(finalKey + "_Unreadable", text);
            return Unreadable<R>(finalKey, "key '" + finalKey + "': not a valid record (" + e.what() + ")", true);
        }
    }

private:
    template <class R>
    static R Unreadable(const std::string& finalKey, const std::string& why, bool keptAside) {
        engine::Log::Error("Json:" + engine::ecs::ComponentTypeName<R>() + "数据反序列化失败,data置空");
        engine::Log::Error(PlayerPrefs::Location() + ": " + why +
                           (keptAside ? "; the text is kept under " + finalKey + "_Unreadable" : std::string()));
        return R{};
    }

    std::string modelId_;
};
