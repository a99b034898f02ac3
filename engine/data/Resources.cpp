/*
 * Turns the JSON files of the data folders into text, parsed documents, templates and live object
 * trees. The constructor fixes the order of the layers once, and file lookups go through
 * LayeredFile to the top layer that holds the file. Parsed documents and templates are kept by
 * path, so later copies are built from the same document. BuildObject and BuildTemplateInstance
 * call each other down the tree, while the ReadContext carries the current file, position and
 * reference scope. TryInstantiate and BuildScene start such a build and resolve its references
 * only once the objects exist.
 */
#include "engine/data/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Nullopt means the file could not be opened; an empty file gives an empty string. Binary mode
// keeps the bytes as they are on disk.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

bool Resources::StaysInside(const std::string& name) {
    const std::filesystem::path p(name);
    // On Windows "C:x" and "/x" are not absolute, yet joining either to a folder would drop part
    // of that folder, so root names and root directories are refused on their own.
    if (name.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole path parts are compared: "a..b/c" passes, while "a/../b" is refused even though it
    // would end up inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

namespace {

std::string JoinPath(const std::string& where, const std::string& name) {
    // The empty case keeps a leading slash out of error positions: "" and "Counter" give
    // "Counter", then "Counter/Leg".
    return where.empty() ? name : where + "/" + name;
}

// Keys an object entry may carry besides its components' data.
bool IsObjectKey(const std::string& key, bool instance) {
    static const char* common[] = {"name", "tag", "layer", "active", "position", "rotation", "scale", "components",
                                   "children", "comment"};
    for (auto* k : common)
        if (key == k) return true;
    return instance && (key == "template" || key == "overrides");
}

// The object's "name": a string when present, `fallback` when absent.
std::string ObjectName(const Json& j, const std::string& fallback, ReadContext& ctx) {
    auto it = j.find("name");
    if (it == j.end()) return fallback;
    // The line after this counts on Fail not returning, as do the other checks in these readers.
    if (!it->is_string()) ctx.Fail("name", "expected a string, not " + it->dump());
    return it->get<std::string>();
}

const Json& Children(const Json& j, ReadContext& ctx) {
    // The callers test for the key first, because operator[] on a const Json cannot add a missing
    // one.
    const Json& children = j["children"];
    if (!children.is_array()) ctx.Fail("children", "expected an array of objects");
    return children;
}

}  // namespace

// Follows Overlay.json from folder to folder until one has none. With a base of "../data", the top
// folder "/g/variant" gives the layers "/g/variant", "/g/data". A wrong base throws here, before
// any resource is asked for.
Resources::Resources(std::filesystem::path dataRoot) : dataRoot_(std::move(dataRoot)) {
    layers_.push_back(dataRoot_);
    // A chain longer than this is refused even without a loop: each layer is looked through per file.
    constexpr size_t kMaxLayers = 8;
    // Each layer's folder as the file system resolves it, to see a loop through links or "..".
    auto sameFolder = [](const std::filesystem::path& folder) {
        std::error_code ec;
        std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
        // When the file system cannot resolve the folder, the path tidied as text is the next best
        // key.
        return ec ? folder.lexically_normal() : canonical;
    };
    std::vector<std::filesystem::path> seen{sameFolder(dataRoot_)};
    for (;;) {
        const std::filesystem::path folder = layers_.back();
        const std::filesystem::path overlay = folder / "Overlay.json";
        if (!std::filesystem::exists(overlay)) break;
        auto text = ReadFile(overlay);
        // An overlay file that exists but cannot be opened is parsed as empty text, so it ends in
        // an error instead of passing for a folder without an overlay.
        Json doc = ParseDocument(text ? *text : std::string(), overlay.string());
        if (!doc.is_object() || !doc.contains("base") || !doc["base"].is_string() || doc["base"].get<std::string>().empty())
            throw DataError(overlay.string() + ": field 'base': expected the path of the data folder below this one");
        const std::string base = doc["base"].get<std::string>();
        // The base is relative to the folder holding this overlay, not to the working directory;
        // an absolute base replaces the folder entirely.
        const std::filesystem::path below = (folder / base).lexically_normal();
        // A data folder holds scenes or resources, or lies over another one; anything else is a wrong path.
        if (!std::filesystem::is_directory(below) ||
            !(std::filesystem::is_directory(below / "Scenes") || std::filesystem::is_directory(below / "Resources") ||
              std::filesystem::exists(below / "Overlay.json")))
            throw DataError(overlay.string() + ": field 'base': the data folder " + folder.string() + " lies over '" + base +
                            "' (" + below.string() + "), which is not a data folder: it holds no Scenes, no Resources " +
                            "and no Overlay.json");
        const std::filesystem::path belowKey = sameFolder(below);
        // seen and layers_ grow together, so an index into one fits the other. If A lies over B, B
        // over C and C over B, the match is at index 1 and the message reads "B -> C -> B",
        // without A.
        if (auto again = std::find(seen.begin(), seen.end(), belowKey); again != seen.end()) {
            std::string loop;
            for (size_t i = static_cast<size_t>(again - seen.begin()); i < layers_.size(); ++i)
                loop += layers_[i].string() + " -> ";
            throw DataError(overlay.string() + ": field 'base': the data folders lie over each other in a loop: " + loop +
                            below.string());
        }
        // Tested before the push, so eight layers are accepted and the ninth is refused.
        if (layers_.size() >= kMaxLayers)
            throw DataError(overlay.string() + ": field 'base': more than " + std::to_string(kMaxLayers) +
                            " data folders lie over each other");
        layers_.push_back(below);
        seen.push_back(belowKey);
    }
}

std::filesystem::path Resources::DefaultDataRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("RESTAURANT_DATA_DIR"); env && *env) return env;
    return std::filesystem::path(RESTAURANT_SOURCE_DIR) / "data";
}

// The instance is a service of the application, so its caches belong to that application and not
// to the process.
Resources& Resources::Current() {
    Application& app = Application::Current();
    if (auto* r = app.TryGetService<Resources>()) return *r;
    app.SetService(std::make_shared<Resources>());
    return app.GetService<Resources>();
}

void Resources::InstallSceneBuilder(Application& app) {
    // The lambda asks for Current() at each scene load instead of holding an instance, so the
    // resources need not exist yet when the builder is installed.
    app.Scenes().SetBuilder([](Scene& scene) { Resources::Current().BuildScene(scene); });
}

// The result may name a file that does not exist; callers learn that when they open or test it.
// With a single layer the disk is not asked at all. A file only in the second layer comes from
// there, and one in neither is named in the top layer.
std::filesystem::path Resources::LayeredFile(const std::filesystem::path& relative) const {
    if (layers_.size() > 1)
        for (const auto& layer : layers_)
            if (std::filesystem::exists(layer / relative)) return layer / relative;
    return layers_.front() / relative;
}

std::filesystem::path Resources::ResourceFile(const std::string& path) const {
    // The extension is appended rather than replaced, so a name with a dot keeps it: "a.b" becomes
    // "a.b.json".
    return LayeredFile(std::filesystem::path("Resources") / (path + ".json"));
}

std::filesystem::path Resources::SceneFile(const std::string& name) const {
    return LayeredFile(std::filesystem::path("Scenes") / (name + ".json"));
}

bool Resources::Exists(const std::string& path) const {
    // The name is checked first, so a refused one never reaches the file system.
    return StaysInside(path) && std::filesystem::exists(ResourceFile(path));
}

std::optional<std::string> Resources::TryLoadText(const std::string& path) {
    if (!StaysInside(path)) {
        Log::Error("Resources: refused the resource path '" + path + "': it leaves the data folder");
        return std::nullopt;
    }
    return ReadFile(ResourceFile(path));
}

std::shared_ptr<const Json> Resources::TryLoadJson(const std::string& path) {
    // Only a successful parse is stored. A missing file is looked for again on the next call,
    // while a loaded one is not read again even if it changes on disk.
    if (auto it = json_.find(path); it != json_.end()) return it->second;
    auto text = TryLoadText(path);
    if (!text) return nullptr;
    auto doc = std::make_shared<Json>(ParseDocument(*text, ResourceFile(path).string()));
    json_[path] = doc;
    return doc;
}

// [SECTION] templates

std::shared_ptr<const Template> Resources::TryLoadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    auto json = TryLoadJson(path);
    if (!json) return nullptr;
    auto t = std::make_shared<Template>();
    t->path = path;
    t->file = ResourceFile(path).string();
    ReadContext ctx(t->file);
    if (!json->is_object()) ctx.Fail("", "a template must be a JSON object");
    t->root = json;
    // Without a "name" the last part of the path serves: "Prefabs/Table" gives "Table".
    t->name = ObjectName(*json, std::filesystem::path(path).filename().string(), ctx);
    // Stored last, after the checks, so a bad template fails on each load instead of leaving a
    // half-filled entry.
    templates_[path] = t;
    return t;
}

// Builds the whole copy while detached, then attaches it and wakes it. If the build throws,
// neither the parent nor the scene has been touched.
SceneObject* Resources::TryInstantiate(const std::string& path, SceneObject* parent) {
    auto t = TryLoadTemplate(path);
    if (!t) return nullptr;
    Application& app = Application::Current();
    ReadContext ctx(t->file);
    // A minimal instance entry sends this call down the same path as a template nested in a scene
    // file.
    Json instance = {{"template", path}};
    // Each suspend needs its resume, so the catch block below resumes before passing the error on.
    app.SuspendLifecycle();
    std::unique_ptr<SceneObject> object;
    try {
        object = BuildTemplateInstance(instance, ctx);
        ctx.ResolveReferences();
    } catch (...) {
        app.ResumeLifecycle();
        throw;
    }
    // Taken before the move: the unique_ptr gives up the object below, but the object stays at its
    // address.
    SceneObject& ref = *object;
    if (parent) {
        parent->AttachChild(std::move(object));
    } else {
        Scene* scene = app.Scenes().ActiveScene();
        if (!scene) scene = &app.Scenes().LoadEmptyScene("Untitled");
        scene->AddRoot(std::move(object));
    }
    app.ResumeLifecycle();
    // Comes after the resume and the attach, so activation sees the complete tree in its final
    // place.
    ref.RefreshActivation();
    return &ref;
}

SceneObject& Resources::Instantiate(const std::string& path, SceneObject* parent) {
    if (SceneObject* o = TryInstantiate(path, parent)) return *o;
    throw MissingResourceError(path);
}

// [SECTION] building objects

std::unique_ptr<SceneObject> Resources::BuildObject(const Json& j, ReadContext& ctx) { return BuildObject(j, ctx, nullptr); }

std::unique_ptr<SceneObject> Resources::BuildObject(const Json& j, ReadContext& ctx, const std::string* givenName) {
    if (!j.is_object()) ctx.Fail("", "an object entry must be a JSON object");
    // The root of a template may itself have a "template" key, so a template can be a changed copy
    // of another; givenName travels along so the outer name wins.
    if (j.contains("template")) return BuildTemplateInstance(j, ctx, givenName);
    std::string previous = ctx.Where();
    const std::string name = givenName ? *givenName : ObjectName(j, "GameObject", ctx);
    ctx.SetWhere(JoinPath(previous, name));
    auto object = std::make_unique<SceneObject>(name);
    // A misspelled key is an error rather than silently ignored. "overrides" is refused here too,
    // as it has a meaning only next to "template".
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!IsObjectKey(it.key(), false)) ctx.Fail(it.key(), "unknown object key");
    // False because the constructor has already set the name.
    ApplyObjectProperties(j, *object, ctx, false);
    if (j.contains("components")) AddComponents(j["components"], *object, ctx);
    if (j.contains("children")) {
        // Children use the public overload, so a name given to the parent does not reach them.
        for (auto& child : Children(j, ctx)) object->AttachChild(BuildObject(child, ctx));
    }
    ctx.SetWhere(previous);
    return object;
}

// Works in two phases: the template's content is built first in the template's own file and scope,
// then the instance's changes are laid on top in the enclosing one. ctx must leave with the file
// and position it came with, since the caller goes on reading with it.
std::unique_ptr<SceneObject> Resources::BuildTemplateInstance(const Json& j, ReadContext& ctx, const std::string* givenName) {
    if (!j.at("template").is_string()) ctx.Fail("template", "expected the resource path of a template");
    std::string path = j.at("template").get<std::string>();
    auto t = TryLoadTemplate(path);
    if (!t) ctx.Fail("template", "missing template '" + path + "'");
    // A template with itself among its children would recurse without end. Thirty-two open levels
    // are allowed and the thirty-third fails.
    if (++instanceDepth_ > 32) {
        instanceDepth_ = 0;
        ctx.Fail("template", "templates nest too deep (a template that contains itself?)");
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!IsObjectKey(it.key(), true)) ctx.Fail(it.key(), "unknown object key");

    // The template's own content, read in its file and resolving references from its root.
    std::string outerFile = ctx.File(), outerWhere = ctx.Where();
    // The root does not exist while its content is being read, so the resolver looks through this
    // shared slot, filled after the build. Sharing it lets the resolver outlive this call.
    auto root = std::make_shared<SceneObject*>(nullptr);
    ctx.SetFile(t->file);
    ctx.SetWhere("");
    ReadContext::Resolver inTemplate = [root](std::string_view p) -> SceneObject* {
        if (!*root) return nullptr;
        if (p == ".") return *root;
        return (*root)->FindChild(p);
    };
    ctx.PushScope(inTemplate);
    // The template's root is read as it stands, named after the template: copying it per instance
    // cost more than building the objects.
    std::unique_ptr<SceneObject> object = BuildObject(*t->root, ctx, &t->name);
    *root = object.get();
    ctx.PopScope();
    ctx.SetFile(outerFile);
    // Set back before the name is read, so a bad "name" is reported at the enclosing position and
    // not inside the template.
    ctx.SetWhere(outerWhere);
    ctx.SetWhere(JoinPath(outerWhere, givenName ? *givenName : ObjectName(j, t->name, ctx)));

    // The instance's changes, read in the enclosing file and scope.
    ApplyObjectProperties(j, *object, ctx, true, givenName);
    // Runs before the extra components and children are attached, so override paths and component
    // lookups reach only what the template brought.
    if (j.contains("overrides")) {
        // Overrides change the template's own objects, so their references start at its root too.
        ctx.PushScope(inTemplate);
        ApplyOverrides(j["overrides"], *object, ctx);
        ctx.PopScope();
    }
    if (j.contains("components")) AddComponents(j["components"], *object, ctx);
    if (j.contains("children"))
        for (auto& child : Children(j, ctx)) object->AttachChild(BuildObject(child, ctx));
    ctx.SetWhere(outerWhere);
    --instanceDepth_;
    return object;
}

void Resources::ApplyObjectProperties(const Json& j, SceneObject& o, ReadContext& ctx, bool isInstance,
                                      const std::string* givenName) {
    // Each property is read by its field codec, so a bad value names its key.
    auto read = [&](const char* key, auto value, auto apply) {
        // An absent key leaves the object as it is; this is what lets an instance or override
        // carry only its changes.
        if (!j.contains(key)) return;
        // The type of the start value picks the codec: 0 reads an int, Vec3{} a vector.
        FieldCodec<decltype(value)>::Read(j[key], value, ctx, key);
        apply(value);
    };
    // A given name beats the entry's own "name". Plain objects take neither branch, as they were
    // named when built.
    if (isInstance && givenName) o.SetName(*givenName);
    else if (isInstance) read("name", std::string(), [&](const std::string& v) { o.SetName(v); });
    read("tag", std::string(), [&](const std::string& v) { o.SetTag(v); });
    read("layer", 0, [&](int v) { o.SetLayer(v); });
    read("active", true, [&](bool v) { o.SetActive(v); });
    read("position", Vec3{}, [&](const Vec3& v) { o.GetTransform().SetLocalPosition(v); });
    read("rotation", Quat{}, [&](const Quat& v) { o.GetTransform().SetLocalRotation(v); });
    read("scale", Vec3{}, [&](const Vec3& v) { o.GetTransform().SetLocalScale(v); });
}

void Resources::AddComponents(const Json& list, SceneObject& o, ReadContext& ctx) {
    if (!list.is_array()) ctx.Fail("components", "expected an array");
    for (auto& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            ctx.Fail("components", "each component needs a \"type\"");
        std::string type = c["type"].get<std::string>();
        const ComponentTypes::Entry* entry = ComponentTypes::TryGet(type);
        if (!entry) ctx.Fail("components", "unknown component type '" + type + "'");
        auto component = entry->create();
        std::string where = ctx.Where();
        // Adds the type to the position while its fields are read, as in "Table/Leg
        // [BoxCollider]".
        ctx.SetWhere(where + " [" + type + "]");
        // The fields are filled before the object receives the component, so a failed read leaves
        // nothing attached.
        entry->read(c, *component, ctx);
        ctx.SetWhere(where);
        o.AttachComponent(std::move(component));
    }
}

void Resources::ApplyOverrides(const Json& overrides, SceneObject& root, ReadContext& ctx) {
    if (!overrides.is_object()) ctx.Fail("overrides", "expected an object of paths");
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        // An empty key means the template's root; other keys are paths below it.
        SceneObject* target = it.key().empty() ? &root : root.FindChild(it.key());
        if (!target) ctx.Fail("overrides", "no object at path '" + it.key() + "' in the template");
        const Json& change = it.value();
        if (!change.is_object()) ctx.Fail("overrides", "the change of '" + it.key() + "' must be an object");
        std::string where = ctx.Where();
        ctx.SetWhere(JoinPath(where, it.key()));
        for (auto k = change.begin(); k != change.end(); ++k)
            if (k.key() != "components" && !IsObjectKey(k.key(), false)) ctx.Fail(k.key(), "unknown override key");
        ApplyObjectProperties(change, *target, ctx, true);
        if (change.contains("components")) {
            // Here "components" is an object keyed by type, unlike the array in AddComponents,
            // because each entry changes a component that is already there.
            if (!change["components"].is_object()) ctx.Fail("components", "expected an object of component types");
            for (auto c = change["components"].begin(); c != change["components"].end(); ++c) {
                const ComponentTypes::Entry* entry = ComponentTypes::TryGet(c.key());
                if (!entry) ctx.Fail("components", "unknown component type '" + c.key() + "'");
                Component* component = entry->find(*target);
                if (!component) ctx.Fail("components", "the object has no " + c.key() + " to override");
                // Reads into the existing component, so pointers to it stay valid.
                entry->read(c.value(), *component, ctx);
            }
        }
        ctx.SetWhere(where);
    }
}

void Resources::BuildScene(Scene& scene) {
    if (!StaysInside(scene.Name()))
        throw DataError("refused the scene name '" + scene.Name() + "': it leaves the scene folder");
    std::filesystem::path file = SceneFile(scene.Name());
    auto text = ReadFile(file);
    if (!text) throw MissingResourceError("Scenes/" + scene.Name());
    Json doc = ParseDocument(*text, file.string());
    ReadContext ctx(file.string());
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        ctx.Fail("objects", "a scene file needs an \"objects\" array");
    // For "UIRoot/Canvas/Normal" the slash is at 6: "UIRoot" picks the root and "Canvas/Normal" is
    // searched below it. Without a slash the whole text is a root's name. Among roots of the same
    // name the first is taken.
    ctx.PushScope([&scene](std::string_view p) -> SceneObject* {
        size_t slash = p.find('/');
        std::string_view first = p.substr(0, slash);
        for (SceneObject* r : scene.Roots())
            if (r->Name() == first) return slash == std::string_view::npos ? r : r->FindChild(p.substr(slash + 1));
        return nullptr;
    });
    for (auto& o : doc["objects"]) scene.AddRoot(BuildObject(o, ctx));
    // Waits until the last root is in the scene, so an object may refer to one that stands later
    // in the file.
    ctx.ResolveReferences();
    ctx.PopScope();
}

}  // namespace engine
