/*
 * Implements the ownership tree of scene objects and the delivery of component hooks. An attached
 * object has either parent_ or scene_ set, and moves go through DetachFromOwner followed by
 * AdoptChild or Scene::AddRoot. Those steps run no hooks themselves; RefreshActivation afterwards
 * compares each component's state with its object's activity and runs what is owed. Walks that run
 * hooks hold Ref handles, because a hook may destroy objects further along. Destroy only queues
 * its target, while DestroyNow runs the final hooks and frees the subtree.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Runs one hook and logs a std::exception instead of passing it on, so a failing component does
// not stop the hooks of the others. Failures in Awake and OnEnable are also reported to the
// application when there is one.
template <class Fn>
void Guarded(const Component& c, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        const std::string message = c.Name() + "." + hook + ": " + e.what();
        Log::Error(message);
        const std::string_view name = hook;
        if ((name == "Awake" || name == "OnEnable") && Application::HasCurrent())
            Application::Current().NoteStartFailure(message);
    }
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    // Children and components go first so their handles die before ours.
    children_.clear();
    components_.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject& ref = *object;
    if (parent) {
        parent->AdoptChild(std::move(object), -1);
    } else {
        SceneManager& scenes = Application::Current().Scenes();
        Scene* scene = scenes.ActiveScene();
        if (!scene) scene = &scenes.LoadEmptyScene("Untitled");
        scene->AddRoot(std::move(object));
    }
    // Comes after attaching, since an object without a live scene gets no hooks.
    ref.RefreshActivation();
    return ref;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivation();
}

// Only a root stores its scene, so this climbs to the root first. The result is null for a tree
// that is not attached to a scene.
Scene* SceneObject::GetScene() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

// [SECTION] hierarchy

SceneObject& SceneObject::GetChild(size_t index) const {
    if (index >= children_.size())
        throw std::out_of_range("SceneObject '" + name_ + "' has no child " + std::to_string(index));
    return *children_[index];
}

// Each part of the path is matched against direct children only, and the first match in sibling
// order is final. With two children named A where only the second holds B, "A/B" gives null. An
// empty path gives null too, and "A/" finds A.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& c : current->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

// Hands ownership to the caller, who must keep the result: dropping it deletes this object.
// Returns null when there is no owner.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    std::unique_ptr<SceneObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        transform_.Invalidate();
    } else if (scene_) {
        self = scene_->Detach(*this);
        scene_ = nullptr;
    }
    return self;
}

// Clearing scene_ keeps it set on roots only. A negative or too large index appends. No hooks run
// here, so callers refresh activation once the tree is in order.
void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, int index) {
    child->parent_ = this;
    child->scene_ = nullptr;
    child->transform_.Invalidate();
    if (index < 0 || static_cast<size_t>(index) >= children_.size())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

SceneObject& SceneObject::AttachChild(std::unique_ptr<SceneObject> child) {
    SceneObject& ref = *child;
    AdoptChild(std::move(child), -1);
    ref.RefreshActivation();
    return ref;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Walking up from the new parent finds a cycle before anything is detached, so a throw leaves
    // the tree unchanged.
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) throw std::logic_error("SceneObject '" + name_ + "' cannot become its own descendant");
    // World values and the scene are read before detaching, because both depend on the old parent
    // chain.
    Vec3 position = transform_.Position();
    Quat rotation = transform_.Rotation();
    Vec3 scale = transform_.LossyScale();
    Scene* scene = GetScene();
    std::unique_ptr<SceneObject> self = DetachFromOwner();
    if (parent) {
        parent->AdoptChild(std::move(self), -1);
    } else {
        if (!scene) scene = Application::Current().Scenes().ActiveScene();
        scene->AddRoot(std::move(self));
    }
    if (keepWorld) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        // Local scale is the world scale divided by the new parent's, per axis: world 2 under a
        // parent of 4 gives 0.5. A parent axis within 1e-9 of zero is not divided by, and the
        // world value is used as it is.
        Vec3 ps = parent ? parent->transform_.LossyScale() : Vec3::One();
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        transform_.SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    RefreshActivation();
}

int SceneObject::SiblingIndex() const {
    if (parent_) {
        for (size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this) return static_cast<int>(i);
    } else if (scene_) {
        for (size_t i = 0; i < scene_->roots_.size(); ++i)
            if (scene_->roots_[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    // Needs an owner: without a parent, scene_ is dereferenced.
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = SiblingIndex();
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index counts positions after the object has been taken out. In A, B, C, moving A to 1
    // gives B, A, C, and moving it to 2 appends it.
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        list.push_back(std::move(self));
    else
        list.insert(list.begin() + index, std::move(self));
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive) const {
    // Tests only this object's own flag, so a caller that wants active objects must start at a
    // root or check the ancestors first, as Descendants does.
    if (!includeInactive && !activeSelf_) return;
    out.push_back(const_cast<SceneObject*>(this));
    for (auto& c : children_) c->CollectSubtree(out, includeInactive);
}

std::vector<SceneObject*> SceneObject::Descendants(bool includeInactive) const {
    std::vector<SceneObject*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    for (auto& c : children_) c->CollectSubtree(out, includeInactive);
    return out;
}

// [SECTION] components and activation

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    Scene* scene = GetScene();
    // Under a scene that is not live, or while hooks are suspended, the component just waits; a
    // later RefreshActivation wakes it.
    if (scene && scene->IsLive() && !Application::Current().LifecycleSuspended())
        RefreshComponent(ref, ActiveInHierarchy() && !destroyPending_);
    return ref;
}

// Brings one component in line with its object's activity. Awake runs at most once, while OnEnable
// and OnDisable alternate as live_ flips. A disabled component on an active object still gets
// Awake, but not OnEnable.
void SceneObject::RefreshComponent(Component& c, bool objectActive) {
    if (c.destroyPending_) objectActive = false;
    if (objectActive && !c.awoken_) {
        // Set before the hook, so a refresh started from inside Awake does not run it again; an
        // Awake that throws is not retried either.
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
        // Awake may have deactivated or destroyed its object. Activity is read again so that
        // OnEnable is then skipped.
        objectActive = ActiveInHierarchy() && !destroyPending_;
    }
    bool shouldLive = objectActive && c.enabled_ && c.awoken_ && !c.destroyPending_;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        Application::Current().RegisterLive(c);
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        ++c.disableCount_;
        Application::Current().UnregisterLive(c);
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void SceneObject::RefreshActivation() {
    Scene* scene = GetScene();
    if (!scene || !scene->IsLive() || Application::Current().LifecycleSuspended()) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(subtree, true);
    // The list is fixed before any hook runs, and an object freed by an earlier hook reads as null
    // and is skipped.
    std::vector<Ref<SceneObject>> refs(subtree.begin(), subtree.end());
    for (auto& ref : refs) {
        SceneObject* o = ref.Get();
        if (!o) continue;
        // Hooks may add components; walk by index and re-read the activity for each.
        for (size_t i = 0; i < o->components_.size(); ++i)
            o->RefreshComponent(*o->components_[i], o->ActiveInHierarchy() && !o->destroyPending_);
    }
}

// [SECTION] life

void SceneObject::Destroy(SceneObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    Application::Current().QueueDestroy(*object);
}

void SceneObject::Destroy(Component* component) {
    // The flag is tested but not set here: DestroyNow skips OnDestroy for a component whose flag
    // is already set.
    if (!component || component->destroyPending_) return;
    Application::Current().QueueDestroy(*component);
}

// Works in two passes, so every component of the subtree is disabled before the first OnDestroy
// runs. Parents come before their children in both.
void SceneObject::DestroyNow() {
    std::vector<SceneObject*> subtree;
    CollectSubtree(subtree, true);
    std::vector<Ref<SceneObject>> refs(subtree.begin(), subtree.end());
    for (auto& ref : refs)
        if (SceneObject* o = ref.Get()) {
            // Keeps a refresh triggered by a hook from enabling this object's components again.
            o->destroyPending_ = true;
            for (size_t i = 0; i < o->components_.size(); ++i) o->RefreshComponent(*o->components_[i], false);
        }
    for (auto& ref : refs)
        if (SceneObject* o = ref.Get())
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                // A component that was never awoken gets no OnDestroy. The flag is set before the
                // hook so a nested call cannot repeat it.
                if (c.awoken_ && !c.destroyPending_) {
                    c.destroyPending_ = true;
                    Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
                }
                c.destroyPending_ = true;
            }
    std::unique_ptr<SceneObject> self = DetachFromOwner();
    // Deletes this object and its remaining children, so no member may be touched afterwards.
    self.reset();
}

void SceneObject::DontDestroyOnLoad() {
    // Scenes own whole trees, so calling this on a child moves its root and everything below it.
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    Scene& persistent = Application::Current().Scenes().PersistentScene();
    if (root->scene_ == &persistent) return;
    std::unique_ptr<SceneObject> self = root->DetachFromOwner();
    persistent.AddRoot(std::move(self));
}

void SceneObject::BumpGeneration() {
    BumpOwnGeneration();
    for (auto& c : components_) c->BumpOwnGeneration();
    for (auto& child : children_) child->BumpGeneration();
}

// [SECTION] lookups

std::vector<SceneObject*> SceneObject::AllObjects(bool includeInactive) {
    std::vector<SceneObject*> out;
    SceneManager& scenes = Application::Current().Scenes();
    // Loaded scenes come before the persistent one, so Find and FindWithTag prefer a match in a
    // loaded scene.
    for (auto& scene : scenes.Loaded())
        for (auto& root : scene->roots_) root->CollectSubtree(out, includeInactive);
    for (auto& root : scenes.PersistentScene().roots_) root->CollectSubtree(out, includeInactive);
    return out;
}

SceneObject* SceneObject::Find(std::string_view name) {
    for (SceneObject* o : AllObjects(false))
        if (o->name_ == name) return o;
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    for (SceneObject* o : AllObjects(false))
        if (o->tag_ == tag) return o;
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (SceneObject* o : AllObjects(false))
        if (o->tag_ == tag) out.push_back(o);
    return out;
}

}  // namespace engine
