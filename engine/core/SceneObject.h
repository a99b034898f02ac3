#pragma once
// A node of a scene: name, tag, layer, active flag, transform, ordered children and components.
// Objects and their children are owned by their parent (roots by their scene). Destroy() takes
// effect at the end of the frame; until then the object still answers.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class SceneObject : public Object {
public:
    explicit SceneObject(std::string name = "GameObject");
    ~SceneObject() override;

    // A new active root object in the active scene, or a child of `parent` when given.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) {
        tag_ = std::move(tag);
        ++tagEdits_;
    }
    // Counts tag changes of every object, so a cache keyed by tags can tell it is still current.
    static uint64_t TagEdits() { return tagEdits_; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene* GetScene() const;

    // [SECTION] hierarchy
    SceneObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    SceneObject& GetChild(size_t index) const;
    // A descendant by name or '/'-separated path of names, active or not; null when absent.
    SceneObject* FindChild(std::string_view path) const;
    // Moves this object under `parent` (null: to the root of its scene). With keepWorld the world
    // placement is kept, otherwise the local values are.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    // Takes ownership of a new child (last in sibling order) and runs the hooks it owes.
    SceneObject& AttachChild(std::unique_ptr<SceneObject> child);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // Every descendant in depth-first order (children in sibling order), not including this object.
    std::vector<SceneObject*> Descendants(bool includeInactive) const;

    // [SECTION] components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AttachComponent(std::move(c));
        return ref;
    }
    Component& AttachComponent(std::unique_ptr<Component> component);
    size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(size_t index) const { return *components_[index]; }

    template <class T>
    T* TryGetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T& GetComponent() const {
        if (T* t = TryGetComponent<T>()) return *t;
        throw std::logic_error("SceneObject '" + name_ + "' has no component " + typeid(T).name());
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants in order.
    template <class T>
    T* TryGetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || ActiveInHierarchy())
            if (T* t = TryGetComponent<T>()) return t;
        for (SceneObject* d : Descendants(includeInactive))
            if (T* t = d->TryGetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (includeInactive || ActiveInHierarchy())
            for (T* t : GetComponents<T>()) out.push_back(t);
        for (SceneObject* d : Descendants(includeInactive))
            for (T* t : d->GetComponents<T>()) out.push_back(t);
        return out;
    }
    template <class T>
    T* TryGetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->TryGetComponent<T>()) return t;
        return nullptr;
    }

    // [SECTION] life
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);
    bool IsDestroying() const { return destroyPending_; }
    // Keeps this root object (and its children) across scene loads.
    void DontDestroyOnLoad();
    // Marks a pooled object as handed out again: generation-tracking handles to it and its
    // components go empty.
    void BumpGeneration();

    // [SECTION] lookups across the loaded scenes
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (SceneObject* o : AllObjects(includeInactive))
            for (auto& c : o->components_)
                if (auto* t = ComponentCast<T>(c.get()); t && (includeInactive || c->enabled_))
                    return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (SceneObject* o : AllObjects(includeInactive))
            for (auto& c : o->components_)
                if (auto* t = ComponentCast<T>(c.get()); t && (includeInactive || c->enabled_))
                    out.push_back(t);
        return out;
    }
    // Every object of every loaded scene, in scene then depth-first order.
    static std::vector<SceneObject*> AllObjects(bool includeInactive);

    // Runs the wake and enable (or disable) hooks this subtree owes after a change of activity.
    void RefreshActivation();

private:
    friend class Scene;
    friend class Application;
    friend class Component;
    void CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive) const;
    void RefreshComponent(Component& c, bool active);
    void DestroyNow();
    std::unique_ptr<SceneObject> DetachFromOwner();
    void AdoptChild(std::unique_ptr<SceneObject> child, int index);

    std::string name_;
    std::string tag_ = "Untagged";
    inline static uint64_t tagEdits_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::TryGetComponent() const {
    return owner_->TryGetComponent<T>();
}
template <class T>
T& Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
