#pragma once
// The service hub. The pool registry, the resource loader and the haptics gate are made when the hub
// is first touched; the dialog manager is the one on "UIRoot"; the other services are found by their
// name among the active objects, or made from the template of that name at the top of the resource
// folder, then kept across scene loads. A slot whose object was destroyed is filled again on the next
// access. A template that cannot be read or built is logged once and not tried again: its service is
// then missing for the run, as one without a template is. All of it lives with the current application.
//
// The services of other subsystems are reached through templates so this header needs only their
// names; a caller that uses one includes its header.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "game/framework/PoolManager.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/VibrationManager.h"

class UIManager;
class AudioManager;
class TimeTrigger;
class AdsManager;
class GAPointManager;
class CameraController;
class OfflineIncomeManager;

class Managers {
public:
    static PoolManager& Pool();
    static ResourceManager& Resource();
    static VibrationManager& Vibrate();

    // The dialog manager of the active "UIRoot" (activated and kept across loads); throws
    // std::runtime_error when there is no active "UIRoot" or it has no UIManager.
    static UIManager& UI();
    // As UI, but null instead of throwing.
    static UIManager* TryUI();

    // Found or created by name; null when neither an object nor a template with the component exists.
    static ::AudioManager* Audio();
    static ::TimeTrigger* TimeTrigger();
    static ::AdsManager* AD();

    static GAPointManager* GAPoint();
    template <class T = ::OfflineIncomeManager>
    static T* OfflineIncomeManager() {
        return FoundOrCreated<T, true>("OfflineIncomeManager");
    }
    // The controller on the current main camera's object; fetched again once that camera is gone.
    template <class T = ::CameraController>
    static T* CameraController() {
        auto& slot = Slot("CameraController");
        if (Usable(slot)) return static_cast<T*>(slot.Get());
        engine::Camera* main = engine::Camera::Main();
        T* controller = main ? main->Owner().TryGetComponent<T>() : nullptr;
        slot.Reset(controller);
        return controller;
    }

    // Time scale 0 and back to 1, held under the hub's own name so other pausers are not overruled.
    static void PauseGame();
    static void ResumeGame();

    // Steps 1-5 of finding or creating a service by name; with RunInit the service's Init() runs each
    // time the slot is filled.
    template <class T, bool RunInit = false>
    static T* FoundOrCreated(const std::string& name) {
        auto& slot = Slot(name);
        if (Usable(slot)) return static_cast<T*>(slot.Get());
        engine::SceneObject* object = FindOrInstantiate(name);
        T* service = object ? object->TryGetComponent<T>() : nullptr;
        slot.Reset(service);
        if (!service) return nullptr;
        if constexpr (RunInit) service->Init();
        object->DontDestroyOnLoad();
        return service;
    }

private:
    struct State {
        PoolManager pool;
        ResourceManager resource;
        VibrationManager vibrate;
        std::unordered_map<std::string, engine::Ref<engine::Component>> slots;
        std::unordered_set<std::string> failedTemplates;
    };
    static State& Current();
    static engine::Ref<engine::Component>& Slot(const std::string& name) { return Current().slots[name]; }
    static bool Usable(const engine::Ref<engine::Component>& slot) { return slot && !slot->IsDestroying(); }
    static engine::SceneObject* FindOrInstantiate(const std::string& name);
};
