#pragma once
// The designer configuration assets of the current application, each read once from the resource
// folder and shared by every reader. Assets stay writable because the tables build their id indexes
// on first use and keep them with the asset, so every level that links a table shares its index.
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/data/DataError.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"

class ConfigAssets {
public:
    // The asset at `path` (no ".json"), or null when no file lies there. A file that does not match
    // the type's fields is a DataError naming the file and the field.
    template <class T>
    static std::shared_ptr<T> TryLoad(const std::string& path) {
        RegisterEnumNames();
        auto& assets = engine::Application::Current().GetOrAddService<State>().assets;
        std::string key = path + "#" + typeid(T).name();
        if (auto it = assets.find(key); it != assets.end()) return std::static_pointer_cast<T>(it->second);
        auto& resources = engine::Resources::Current();
        auto json = resources.TryLoadJson(path);
        if (!json) return nullptr;
        auto asset = std::make_shared<T>();
        engine::ReadContext ctx(resources.ResourceFile(path).string());
        // Tables keep their file so that a failed lookup can name it.
        if constexpr (requires { asset->assetFile = ctx.File(); }) asset->assetFile = ctx.File();
        engine::FieldCodec<T>::Read(*json, *asset, ctx, "");
        assets[key] = asset;
        return asset;
    }
    // As TryLoad; a missing file throws engine::MissingResourceError.
    template <class T>
    static T& Load(const std::string& path) {
        if (auto a = TryLoad<T>(path)) return *a;
        throw engine::MissingResourceError(path);
    }

    // The enumeration names the assets are written with; done once per process.
    static void RegisterEnumNames();

private:
    struct State {
        std::unordered_map<std::string, std::shared_ptr<void>> assets;
    };
};

// A link from one asset to another, written as the other's resource path ("" or null: no link). The
// linked asset is read on first use; T may be incomplete where the link is declared.
template <class T>
class ConfigAsset {
public:
    ConfigAsset() = default;
    // `origin` names the file and field the link was read from, for the message of a missing asset.
    explicit ConfigAsset(std::string path, std::string origin = "") : path_(std::move(path)), origin_(std::move(origin)) {}

    const std::string& Path() const { return path_; }
    bool IsSet() const { return !path_.empty(); }
    // Throws engine::DataError for an empty link and engine::MissingResourceError for a missing file.
    T& Get() const {
        if (!asset_) {
            if (path_.empty())
                throw engine::DataError((origin_.empty() ? std::string("an asset link") : origin_) +
                                        ": no asset is linked (the key is missing or empty)");
            auto asset = ConfigAssets::TryLoad<T>(path_);
            if (!asset) {
                if (origin_.empty()) throw engine::MissingResourceError(path_);
                throw engine::MissingResourceError(path_, origin_);
            }
            asset_ = asset.get();
        }
        return *asset_;
    }

private:
    std::string path_;
    std::string origin_;
    mutable T* asset_ = nullptr;  // owned by the asset cache, which also owns the asset holding this link
};

namespace engine {
template <class T>
struct FieldCodec<ConfigAsset<T>> {
    static void Read(const Json& j, ConfigAsset<T>& out, ReadContext& ctx, const std::string& field) {
        if (!j.is_null() && !j.is_string()) ctx.Fail(field, "expected the resource path of an asset");
        out = ConfigAsset<T>(j.is_null() ? "" : j.get<std::string>(), Origin(ctx, field));
    }
    // A link left out stays empty; reading it names the file and the key that is missing.
    static void ReadAbsent(ConfigAsset<T>& out, ReadContext& ctx, const std::string& field) {
        if (!out.IsSet()) out = ConfigAsset<T>("", Origin(ctx, field));
    }

private:
    static std::string Origin(const ReadContext& ctx, const std::string& field) {
        return ctx.File() + ": field '" + ctx.FieldPath(field) + "'";
    }
};
}  // namespace engine
