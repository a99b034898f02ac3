/*
 * Sets up the player's stats and references on waking, creates its simulation entity at spawn, and
 * later copies changes from the component into that entity. Awake must come before CreateEntity,
 * which reads the final move speed. The later setters reach the simulation through EntityId and
 * leave that part out while it returns -1. Carriers are optional: a missing one is passed over.
 */
#include "game/simulation/Player.h"

#include "game/tutorial/PlayerGuide.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/Reflection.h"
#include "engine/ecs/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/task/Routines.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/areaclean/CleaningToolSwitcher.h"
#include "game/simulation/BikeContainer.h"
#include "game/simulation/Components.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/EcsEntityHelper.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/MoveHelper.h"
#include "game/stations/PlayerCarrier.h"
#include "game/tutorial/PlayerGuide.h"

namespace {

namespace Ecs = Project::GamePlay::Ecs;
namespace Facade = Project::Helper::EcsComponentHelper;

// Held as an application service, so the flag belongs to the running application and not to a
// Player object; it can be read or set while no player exists.
struct PlayerStatics {
    bool allowInteractive = true;
};

// [SECTION] carriers: every call the player makes on its two stacks

PlayerCarrier* OwnCarrier(engine::SceneObject& object) { return object.TryGetComponent<PlayerCarrier>(); }
void CreateCarrierEntity(PlayerCarrier& carrier) { Facade::StorageHelper::CreateCarrier(carrier); }
void SetCarrierCapacity(PlayerCarrier& carrier, int capacity) { carrier.maxCapacity = capacity; }
// Disabling also empties the stack (a clear request).
void SetCarrierEnabled(PlayerCarrier& carrier, bool enable) { carrier.SetEnable(enable); }

}  // namespace

// Assigns fresh modifiers, so running this again would discard anything applied to the stats
// since. The front carrier and the tool switcher are looked up on the player's own object only
// when the scene left them unset; the back carrier has no such fallback.
void Player::Awake() {
    const SundryConfig& sundry = Config::SundryConfig();
    moveSpeed = AttributeModifier<float>(sundry.PlayerSpeed_Base());
    playerCapacity = AttributeModifier<int>(sundry.PlayerCapacity_Base());
    fillingTime = AttributeModifier<float>(sundry.PlayerFillingTime());
    cleanTime = AttributeModifier<float>(sundry.PlayerCleanTime_Base());
    recycleTrashMoney = AttributeModifier<float>(sundry.PlayerRecycleTrashMoney_Base());
    if (!FrontCarrier) FrontCarrier.Reset(OwnCarrier(Owner()));
    if (!cleanToolSwitcher) cleanToolSwitcher.Reset(Owner().TryGetComponent<CleaningToolSwitcher>());
    if (CleaningToolSwitcher* switcher = cleanToolSwitcher.Get()) switcher->Initialize();
}

bool Player::AllowInteractive() {
    return engine::Application::Current().GetOrAddService<PlayerStatics>().allowInteractive;
}

void Player::SetAllowInteractive(bool allow) {
    engine::Application::Current().GetOrAddService<PlayerStatics>().allowInteractive = allow;
}

engine::Transform& Player::VisibleRoot() const {
    engine::SceneObject* root = visiableRootransform.Get();
    return root ? root->GetTransform() : Owner().GetTransform();
}

// [SECTION] simulation

int Player::CreateEntity() {
    auto& food = Project::GamePlay::FoodWorld::Instance();
    engine::ecs::World& world = food.EcsWorld();
    const int entity = Project::Helper::EcsEntityHelper::CreateEntity(Owner()).entityId;
    // PlayerInputListener finds the entity through this id, so joystick input reaches the player
    // only once it is set.
    food.playerEntityId = entity;

    engine::Transform& root = VisibleRoot();
    world.Add<Ecs::Rigidbody>(entity).rigidbody.Reset(Owner().TryGetComponent<engine::Rigidbody>());
    world.Add<Ecs::Transform>(entity).transform = &root;
    world.Add<Ecs::Animator>(entity).animator.Reset(animator.Get());
    Ecs::Move& move = world.Add<Ecs::Move>(entity);
    move.moveSpeed = moveSpeed.FinalValue();
    Ecs::Rotate& rotate = world.Add<Ecs::Rotate>(entity);
    // Starting the target at the body's present yaw keeps the player from turning as soon as it
    // spawns.
    rotate.targetDegree = root.EulerAngles().y;
    rotate.rotateSpeed = 1080;
    rotate.transform = &root;
    const SundryConfig& sundry = Config::SundryConfig();
    Ecs::BonusScore& bonus = world.Add<Ecs::BonusScore>(entity);
    bonus.isBonusDecrease = sundry.IsBonusDecreasePercent();
    bonus.normalBonusDecrease = sundry.NormalBonusDecreasePercent();
    world.Add<Ecs::PlayerTag>(entity);

    // Done last, because the front carrier keeps its items on the player's own entity, which has
    // to exist by then.
    for (PlayerCarrier* carrier : {FrontCarrier.Get(), backCarrier.Get()})
        if (carrier) CreateCarrierEntity(*carrier);
    return entity;
}

// Goes through TryInstance and checks the world, the link and whether the entity is alive, so
// callers may ask before the spawn or after the entity is gone and need only test for a negative
// result.
int Player::EntityId() const {
    auto* food = Project::GamePlay::FoodWorld::TryInstance();
    auto* link = Project::Helper::EcsEntityHelper::GetEntity(Owner());
    if (!food || !food->world || !link || !food->world->IsAlive(link->entityId)) return -1;
    return link->entityId;
}

void Player::SetBaseMoveSpeed(float baseSpeed) {
    moveSpeed.SetBaseValue(baseSpeed);
    PushMoveSpeed();
}

// The entity's Move component holds its own copy of the speed, so a changed stat does not affect
// walking until it is pushed here.
void Player::PushMoveSpeed() {
    const int entity = EntityId();
    if (entity >= 0) Facade::MoveHelper::SetMoveSpeed(entity, moveSpeed.FinalValue());
}

// A final capacity of 5 gives the front 5 and the back 2; a capacity of 1 leaves the back with 0.
// Without includeBack the back carrier keeps its former limit.
void Player::PushCapacity(bool includeBack) {
    const int capacity = playerCapacity.FinalValue();
    if (PlayerCarrier* front = FrontCarrier.Get()) SetCarrierCapacity(*front, capacity);
    if (PlayerCarrier* back = backCarrier.Get(); back && includeBack) SetCarrierCapacity(*back, capacity / 2);
}

// The carrier is switched even when no entity is live; only the tag needs one. PlayerEquipSystem
// reads that tag to choose the tool pose.
void Player::SetCutMachineEnable(bool enable) {
    if (PlayerCarrier* front = FrontCarrier.Get()) SetCarrierEnabled(*front, !enable);
    const int entity = EntityId();
    if (entity < 0) return;
    engine::ecs::World& world = Project::GamePlay::FoodWorld::Instance().EcsWorld();
    if (enable)
        world.GetOrAdd<Ecs::CutMachine>(entity);
    else
        world.DeleteIfPresent<Ecs::CutMachine>(entity);
}

IClearAreaMachine* Player::GetCurrentMachine() const {
    CleaningToolSwitcher* switcher = cleanToolSwitcher.Get();
    return switcher ? switcher->GetCurrentMachine() : nullptr;
}

void Player::SetFrontCarrierEnable(bool enable) {
    if (PlayerCarrier* front = FrontCarrier.Get()) SetCarrierEnabled(*front, enable);
}

// Each call decides both tags, so passing false removes one set earlier. Repeating a call with the
// same values changes nothing.
void Player::SetMachineTags(bool mower, bool cleanMachine) {
    const int entity = EntityId();
    if (entity < 0) return;
    engine::ecs::World& world = Project::GamePlay::FoodWorld::Instance().EcsWorld();
    if (mower)
        world.GetOrAdd<Ecs::Mower>(entity);
    else
        world.DeleteIfPresent<Ecs::Mower>(entity);
    if (cleanMachine)
        world.GetOrAdd<Ecs::CleanMachine>(entity);
    else
        world.DeleteIfPresent<Ecs::CleanMachine>(entity);
}

// The bar is checked again after each wait, because it can disappear while the coroutine is
// suspended. A time of zero or less skips the loop, and with it the division, and the bar goes
// straight to full.
engine::Task<void> Player::FillingCor(float processingTime) {
    if (!fill) co_return;
    fill->Show(true);
    for (float t = 0; t < processingTime;) {
        t += engine::Time::DeltaTime();
        // With a time of 2 seconds, 0.5 seconds elapsed gives 0.25. The last pass can go above 1,
        // which the fixed value after the loop brings back to exactly full.
        if (fill) fill->SetFill(t / processingTime);
        co_await engine::NextFrame();
    }
    if (fill) fill->SetFill(1);
    co_await engine::NextFrame();
    if (fill) fill->Show(false);
}

// Scene data refers to fields by these strings, so renaming one cuts off the scenes that use it.
// The stats and inWater are not listed, as they are set at run time.
void Player::Reflect(engine::Fields<Player>& f) {
    f.Field("visiableRootransform", &Player::visiableRootransform)
        .Field("animator", &Player::animator)
        .Field("cleanToolSwitcher", &Player::cleanToolSwitcher)
        .Field("skinParent", &Player::skinParent)
        .Field("bikeContainer", &Player::bikeContainer)
        .Field("cutMachineParent", &Player::cutMachineParent)
        .Field("fill", &Player::fill)
        .Field("playerGuide", &Player::playerGuide)
        .Field("moneyPoint", &Player::moneyPoint)
        .Field("diveDepth", &Player::diveDepth);
    f.Field("FrontCarrier", &Player::FrontCarrier).Field("backCarrier", &Player::backCarrier);
}
