/*
 * Gives the game one access point to its services, with all state in a single object owned by the
 * current application. Each lookup first tries the cached slot, then searches the scene by name;
 * FoundOrCreated goes through FindOrInstantiate, which falls back to a template, while TryUI
 * accepts only an object already present. Objects marked for destruction count as absent
 * throughout, so a dying service is not handed out.
 */
#include "game/framework/Managers.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GamePause.h"
#include "game/framework/TimeTrigger.h"
#include "game/framework/UIManager.h"
#include "game/services/AdsManager.h"
#include "game/services/GAPointManager.h"

Managers::State& Managers::Current() { return engine::Application::Current().GetOrAddService<State>(); }

PoolManager& Managers::Pool() { return Current().pool; }

ResourceManager& Managers::Resource() { return Current().resource; }

VibrationManager& Managers::Vibrate() { return Current().vibrate; }

UIManager* Managers::TryUI() {
    auto& slot = Slot("UIRoot");
    if (Usable(slot)) return static_cast<UIManager*>(slot.Get());
    engine::SceneObject* root = engine::SceneObject::Find("UIRoot");
    if (root && root->IsDestroying()) root = nullptr;
    UIManager* ui = root ? root->TryGetComponent<UIManager>() : nullptr;
    // Runs for a null result too: the stale reference is dropped and the next call searches again.
    slot.Reset(ui);
    if (!ui) return nullptr;
    root->SetActive(true);
    root->DontDestroyOnLoad();
    return ui;
}

UIManager& Managers::UI() {
    if (UIManager* ui = TryUI()) return *ui;
    throw std::runtime_error("Managers.UI: no active object \"UIRoot\" with a UIManager");
}

AudioManager* Managers::Audio() { return FoundOrCreated<AudioManager, true>("AudioManager"); }

// The leading :: is needed because inside the class the plain name means this method, not the
// type.
TimeTrigger* Managers::TimeTrigger() { return FoundOrCreated<::TimeTrigger>("TimeTrigger"); }

AdsManager* Managers::AD() { return FoundOrCreated<AdsManager>("AdsManager"); }

GAPointManager* Managers::GAPoint() { return FoundOrCreated<GAPointManager>("GAPointManager"); }

void Managers::PauseGame() { GamePause::Hold("Managers"); }

void Managers::ResumeGame() { GamePause::Release("Managers"); }

engine::SceneObject* Managers::FindOrInstantiate(const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Find(name);
    if (object && !object->IsDestroying()) return object;
    // Reading and building a bad template again at every use cost a hundred times the good one's
    // lookup, and logged the same error each time.
    auto& failed = Current().failedTemplates;
    if (failed.count(name)) return nullptr;
    try {
        object = engine::Resources::Current().TryInstantiate(name);
    } catch (const std::exception& e) {
        // Only a throw is remembered. A null from TryInstantiate is not, so a name without a
        // template is looked up again on the next request.
        failed.insert(name);
        engine::Log::Error("Managers: the template of the service " + name + " cannot be used (" + e.what() +
                           "); the game goes on without it");
        return nullptr;
    }
    // The copy must carry the service's name, or a later Find for it would miss this object.
    if (object) object->SetName(name);
    return object;
}
