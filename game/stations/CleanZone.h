#pragma once
// One wipeable spot of a station, usually a table top. Its owner decides when it is dirty and when it
// may be cleaned; the player wipes it by standing in it, cleaners through their task.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/ICharacterCleaning.h"

namespace engine {
class Collider;
}

class CleanZone : public engine::Component {
public:
    bool dirty = false;
    bool canClean = false;
    engine::Ref<FillingObject> fill;
    engine::Ref<engine::SceneObject> cleanerPoint;
    engine::Ref<engine::SceneObject> vfxPoint;
    bool isPlayerCleaning = false;

    bool Dirty() const { return dirty; }
    bool CanClean() const { return canClean; }
    // The cleaning behaviour on the same object, looked up on first use; null without one.
    ICharacterCleaning* CharacterCleaning();

    // Clean always empties the bar; the flag and its callback change only when the value differs.
    virtual void SetDirty(bool isDirty);
    // The bar is shown exactly while cleanable; the callback runs only when the value differs.
    virtual void SetCanClean(bool clean);

    int AddOnDirtyChanged(std::function<void(bool)> listener);
    void RemoveOnDirtyChanged(int id);
    int AddOnCanCleanChanged(std::function<void(bool)> listener);
    void RemoveOnCanCleanChanged(int id);

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // The player's stay and departure as the trigger reports them, with the player's clean time.
    void PlayerStay(float cleanTime);
    void PlayerExit();

    template <class T>
    static void ReflectCleanZone(engine::Fields<T>& f) {
        f.Field("fill", &CleanZone::fill)
            .Field("cleanerPoint", &CleanZone::cleanerPoint)
            .Field("vfxPoint", &CleanZone::vfxPoint);
    }
    static void Reflect(engine::Fields<CleanZone>& f) { ReflectCleanZone(f); }

private:
    ICharacterCleaning* characterCleaning_ = nullptr;
    bool lookedUp_ = false;
    int nextListenerId_ = 1;
    std::vector<std::pair<int, std::function<void(bool)>>> onDirtyChanged_;
    std::vector<std::pair<int, std::function<void(bool)>>> onCanCleanChanged_;
};
