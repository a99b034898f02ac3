#pragma once
// The resource folder (data/Resources by default) and the scenes folder (data/Scenes). Paths are
// written without extension: "Prefabs/Player" is data/Resources/Prefabs/Player.json, "cfg/json/x" is
// data/Resources/cfg/json/x.json. Loaded files are cached for the application's life.
//
// Object JSON (scenes, templates):
//   { "name": "Counter", "tag": "Untagged", "layer": 0, "active": true,
//     "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [1, 1, 1],
//     "components": [ { "type": "BoxCollider", "size": [1, 1, 1] } ],
//     "children": [ ... ] }
// A template instance names the template and carries only its changes:
//   { "template": "Prefabs/Table", "name": "Table1161", "position": [...],
//     "overrides": { "Chair1": { "active": false, "components": { "Chair": { "seatIndex": 2 } } } },
//     "components": [ extra components ], "children": [ extra children ] }
// References inside a template, and in an instance's overrides, resolve from the template's root
// ("." is the root itself); references elsewhere in a scene start at a root object's name
// ("UIRoot/Canvas/Normal"). null or "" is no reference.
// A scene file: { "objects": [ ...objects... ] }.
//
// A data folder may lay itself over another: its "Overlay.json", { "base": "../data" } (relative to
// the folder), makes every resource and scene file it does not hold come from the base folder, which
// may itself be an overlay. A game variant ships only the files that differ.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Reflection.h"

namespace engine {

class Scene;
class SceneObject;
class Application;

struct Template {
    std::string path;
    std::string file;
    std::string name;  // every copy carries this name, so pools can sort copies by template
    std::shared_ptr<const Json> root;  // the parsed file, shared with the JSON cache and never copied
};

class Resources {
public:
    explicit Resources(std::filesystem::path dataRoot = DefaultDataRoot());

    // The data folder holding Resources/ and Scenes/: $RESTAURANT_DATA_DIR, else the source tree's data/.
    static std::filesystem::path DefaultDataRoot();
    // A resource or scene name stays inside its folder: relative, with no ".." part.
    static bool StaysInside(const std::string& name);
    // The current application's resources, created on first use.
    static Resources& Current();
    // Makes `app` load scenes from the scenes folder.
    static void InstallSceneBuilder(Application& app);

    const std::filesystem::path& DataRoot() const { return dataRoot_; }
    // The data folder and the folders below it, top first; files come from the first that holds them.
    const std::vector<std::filesystem::path>& Layers() const { return layers_; }
    std::filesystem::path ResourceFile(const std::string& path) const;
    std::filesystem::path SceneFile(const std::string& name) const;
    bool Exists(const std::string& path) const;

    // [SECTION] raw files
    std::optional<std::string> TryLoadText(const std::string& path);
    // Parsed JSON; a file that is not valid JSON is a DataError naming the file.
    std::shared_ptr<const Json> TryLoadJson(const std::string& path);

    // [SECTION] typed designer assets (types with a Reflect)
    template <class T>
    std::shared_ptr<const T> TryLoad(const std::string& path) {
        auto key = path + "#" + typeid(T).name();
        if (auto it = assets_.find(key); it != assets_.end()) return std::static_pointer_cast<const T>(it->second);
        auto json = TryLoadJson(path);
        if (!json) return nullptr;
        auto asset = std::make_shared<T>();
        ReadContext ctx(ResourceFile(path).string());
        FieldCodec<T>::Read(*json, *asset, ctx, "");
        assets_[key] = asset;
        return asset;
    }
    template <class T>
    std::shared_ptr<const T> Load(const std::string& path) {
        if (auto a = TryLoad<T>(path)) return a;
        throw MissingResourceError(path);
    }

    // [SECTION] templates and instances
    std::shared_ptr<const Template> TryLoadTemplate(const std::string& path);
    // A new copy of the template under `parent` (or at the root of the active scene), woken as a whole.
    // Returns null when the template does not exist; a bad template is a DataError.
    SceneObject* TryInstantiate(const std::string& path, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const std::string& path, SceneObject* parent = nullptr);

    // Builds one object tree from JSON (no lifecycle hooks run; the caller activates it).
    std::unique_ptr<SceneObject> BuildObject(const Json& j, ReadContext& ctx);
    // Fills a scene from its file; throws MissingResourceError or DataError.
    void BuildScene(Scene& scene);

private:
    // `name`, when given, replaces the entry's own "name" (a template's copies carry the template's name).
    std::unique_ptr<SceneObject> BuildObject(const Json& j, ReadContext& ctx, const std::string* name);
    std::unique_ptr<SceneObject> BuildTemplateInstance(const Json& j, ReadContext& ctx, const std::string* name = nullptr);
    void ApplyObjectProperties(const Json& j, SceneObject& o, ReadContext& ctx, bool isInstance,
                               const std::string* name = nullptr);
    void AddComponents(const Json& list, SceneObject& o, ReadContext& ctx);
    void ApplyOverrides(const Json& overrides, SceneObject& root, ReadContext& ctx);

    // The file `relative` in the first layer holding it, else in the top layer (named by errors).
    std::filesystem::path LayeredFile(const std::filesystem::path& relative) const;

    std::filesystem::path dataRoot_;
    std::vector<std::filesystem::path> layers_;
    std::unordered_map<std::string, std::shared_ptr<const Json>> json_;
    std::unordered_map<std::string, std::shared_ptr<const Template>> templates_;
    std::unordered_map<std::string, std::shared_ptr<const void>> assets_;
    int instanceDepth_ = 0;
};

}  // namespace engine
