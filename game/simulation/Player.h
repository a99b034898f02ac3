#pragma once
// The player character: the worker the user steers. It owns the player's modifiable stats, its two item
// stacks (front, in the hands, on the player's own object; back, on a child object), its ride mounts
// and its progress bar. Its simulation entity (made by CreateEntity when the level spawns the player)
// does the walking and is also the front carrier's storage entity.
#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/task/Task.h"
#include "game/progression/AttributeModifier.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/ITrashTaker.h"

namespace engine {
template <class T>
class Fields;
}
class PlayerCarrier;
class BikeContainer;

class CleaningToolSwitcher;
namespace GameTutorial {
class PlayerGuide;
}
class IClearAreaMachine;

class Player : public engine::Component, public EatInSystem::ITrashTaker {
public:
    // [SECTION] designer fields
    // The visible body: the transform the simulation turns and reads as the player's position, and the
    // object that dives. The body on the player's own object carries the velocity.
    engine::Ref<engine::SceneObject> visiableRootransform;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> skinParent;
    engine::Ref<PlayerCarrier> FrontCarrier;
    engine::Ref<PlayerCarrier> backCarrier;
    engine::Ref<BikeContainer> bikeContainer;
    engine::Ref<engine::SceneObject> cutMachineParent;
    // The zone-clearing machines the player carries; the switcher on the player's own object when not set.
    engine::Ref<CleaningToolSwitcher> cleanToolSwitcher;
    engine::Ref<FillingObject> fill;
    // The arrow that turns toward the first guide point (a sleeping customer's wake-up marker).
    engine::Ref<GameTutorial::PlayerGuide> playerGuide;
    // Where cash flights to and from the player start or end.
    engine::Ref<engine::SceneObject> moneyPoint;
    float diveDepth = 0.5f;  // metres the body sinks in water
    bool inWater = false;

    // [SECTION] stats, made when the player wakes from the current level's row
    AttributeModifier<float> moveSpeed;          // units per second
    AttributeModifier<int> playerCapacity;       // items
    AttributeModifier<float> fillingTime;        // seconds per item taken from a storage
    AttributeModifier<float> cleanTime;          // seconds to wipe a table zone
    AttributeModifier<float> recycleTrashMoney;  // cash per trash item; multiplier of table tips

    void Awake() override;

    // Trigger areas and rewarded pickups react to the player only while this holds; true from start.
    static bool AllowInteractive();
    static void SetAllowInteractive(bool allow);

    float CleanTime() const { return cleanTime.FinalValue(); }
    float FillingTime() const { return fillingTime.FinalValue(); }
    float RecycleTrashMoney() const { return recycleTrashMoney.FinalValue(); }
    engine::Vec3 Position() const { return Owner().GetTransform().Position(); }
    FillingObject* Fill() const { return fill.Get(); }
    // The visible body's transform, or the player's own when none is set.
    engine::Transform& VisibleRoot() const;

    // [SECTION] swimming
    bool InWater() const { return inWater; }
    void SetInWater(bool value) {
        if (inWater != value) inWater = value;
    }
    engine::SceneObject& DiveObj() const { return VisibleRoot().Owner(); }
    float DiveDepth() const { return diveDepth; }
    engine::Transform& waterEffectRoot() const { return Owner().GetTransform(); }

    // [SECTION] simulation
    // The spawn's part of the player: the object's entity (also FoodWorld::playerEntityId) with its body,
    // visible root, animator, speed 3, turning at 1080 degrees per second from the body's current yaw,
    // bonus meter and the player tag, then both carriers' entities. Returns the entity.
    int CreateEntity();
    // The player's live entity, or -1 before it is spawned.
    int EntityId() const;
    // The stat's base, then its final value into the simulation's move speed.
    void SetBaseMoveSpeed(float baseSpeed);
    // The move-speed stat's final value into the simulation (nothing before the player is spawned).
    void PushMoveSpeed();
    // The carriers' capacities from the capacity stat: the front gets the final value and, with
    // includeBack, the back half of it, rounded down.
    void PushCapacity(bool includeBack);
    // On: empties and disables the front carrier and tags the entity CutMachine; off: the reverse.
    void SetCutMachineEnable(bool enable);
    // The switcher's current zone-clearing machine, or null.
    IClearAreaMachine* GetCurrentMachine() const;
    // What a zone-clearing machine does to the player: the front stack off (emptied) or on again, and
    // the tool tags (Mower: the tool pose; CleanMachine: the vacuum's slower turn) on or off.
    void SetFrontCarrierEnable(bool enable);
    void SetMachineTags(bool mower, bool cleanMachine);
    // Shows the progress bar, fills it over the time, then hides it a frame after it is full.
    engine::Task<void> FillingCor(float processingTime);

    static void Reflect(engine::Fields<Player>& f);
};
