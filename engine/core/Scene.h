#pragma once
// A loaded scene: a name and its root objects. The application keeps one extra scene, "DontDestroyOnLoad",
// for objects that persist across loads.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // Live scenes are loaded (or the persistent one); objects of a scene still being built get no hooks.
    bool IsLive() const { return live_; }
    size_t RootCount() const { return roots_.size(); }
    SceneObject& Root(size_t index) const { return *roots_[index]; }
    std::vector<SceneObject*> Roots() const;
    // Adds a root object; lifecycle hooks run when the caller refreshes its activation.
    SceneObject& AddRoot(std::unique_ptr<SceneObject> object, int index = -1);
    // Wakes and enables every root (used once a scene or template is fully built).
    void Activate();

private:
    friend class SceneObject;
    friend class Application;
    friend class SceneManager;
    std::unique_ptr<SceneObject> Detach(SceneObject& root);
    void DestroyAllNow();

    std::string name_;
    bool live_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
