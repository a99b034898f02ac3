#pragma once
// Loads scenes by name. A load replaces every loaded scene (persistent objects survive). The
// asynchronous form reports progress; while its activation is held, progress stays at 0.9 and the
// old scenes stay. Building a scene's objects is the data layer's work, installed as the builder.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

struct SceneLoadOperation {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    std::string error;  // non-empty when the scene could not be built
    std::function<void(SceneLoadOperation&)> completed;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;  // fills the scene's roots; throws on failure

    void SetBuilder(Builder builder) { builder_ = std::move(builder); }

    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // Loads at once; throws when the scene cannot be built.
    Scene& LoadScene(const std::string& name);
    // An empty scene that replaces the loaded ones, built without the builder.
    Scene& LoadEmptyScene(const std::string& name);
    bool IsLoading() const { return !pending_.empty(); }

    Scene* ActiveScene() const;
    Scene* FindLoaded(const std::string& name) const;
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return loaded_; }
    Scene& PersistentScene() { return *persistent_; }
    const Scene& PersistentScene() const { return *persistent_; }

    // Called with every scene after it is activated.
    int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    void RemoveSceneLoadedListener(int id);

    // Advances pending loads; the frame loop calls it once per frame.
    void Update();
    // Destroys every scene, the persistent one too (application shutdown).
    void UnloadAll();

    SceneManager();
    ~SceneManager();

private:
    struct Pending {
        std::shared_ptr<SceneLoadOperation> op;
        std::unique_ptr<Scene> staged;
        int framesWaited = 0;
    };
    std::unique_ptr<Scene> Build(const std::string& name);
    void Activate(std::unique_ptr<Scene> scene);

    Builder builder_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Pending> pending_;
    std::vector<std::pair<int, std::function<void(Scene&)>>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
