#pragma once
// The facade through which code outside the systems (stations, carriers, staff homes, the investor,
// tutorials, dialogs) adds, reads and removes simulation records. Each nested helper serves one
// concern and works on FoodWorld::Instance(); "get" calls throw MissingComponentError when the record
// is missing. EcsComponentHelper is a namespace so that each concern's helper can live in its own
// header.
//
// The Create* helpers take the station class itself and read the fields its scene code keeps
// (`Owner()`, `linePoints`, `shopEntryPoint`, `rotateRoot`, `animator`, `slotsDic`, ...); each is a thin
// template over an explicit form that names the parts, usable on its own.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/simulation/Components.h"
#include "game/simulation/EcsEntityHelper.h"
#include "game/simulation/PathSeeker.h"

namespace Project::Helper::EcsComponentHelper {

// [SECTION] conversions of the scene classes' link fields, whatever handle kind they use

inline GamePlay::Ecs::TransformRef ToTransformRef(const GamePlay::Ecs::TransformRef& t) { return t; }
inline GamePlay::Ecs::TransformRef ToTransformRef(engine::Transform* t) { return t; }
inline GamePlay::Ecs::TransformRef ToTransformRef(engine::Transform& t) { return &t; }
inline GamePlay::Ecs::TransformRef ToTransformRef(engine::SceneObject* o) {
    return o ? &o->GetTransform() : nullptr;
}
inline GamePlay::Ecs::TransformRef ToTransformRef(const engine::Ref<engine::SceneObject>& o) {
    return ToTransformRef(o.Get());
}
template <class P>
auto* RawPointer(const P& p) {
    if constexpr (std::is_pointer_v<P>) return p;
    else return p.Get();
}

// [SECTION] helpers

// The forms taking a world are for systems, which hold theirs already.
struct AnimatorHelper {
    // Sets the bool parameter on the entity's animator (nothing when the record holds none).
    static void SetAnimator(int entityId, int keyHash, bool enable);
    static void SetAnimator(engine::ecs::World& world, int entityId, int keyHash, bool enable);
    static void SetNewAnimator(int entityId, engine::Animator* animator);
    // Only while the animator is active and enabled.
    static void SetLayerWeight(int entityId, int layerIdx, float weight);
    static void SetLayerWeight(engine::ecs::World& world, int entityId, int layerIdx, float weight);
    static float GetLayerWeight(int entityId, int layerIdx);
};

struct CommonHelper {
    // Callers add one only while the entity has none pending.
    static void AddDelayAction(int entityId, float startDelay, std::function<void()> startAction, float endDelay,
                               std::function<void()> callback);
};

struct CanvasHelper {
    static void ShowCanvas(int entityId, bool enable);
};

struct FullHelper {
    // For an entity-driven processing table: stops its work pose and smoke, marks its output full.
    static void AddFullStorage(int entityId);
};

struct StorageHelper {
    // The storage object's entity, linked to the storage.
    template <class TStorage>
    static int CreateStorage(TStorage& storage);
    // CreateStorage, then the shared per-type counts and the carrier tag.
    template <class TCarrier>
    static int CreateCarrier(TCarrier& carrier);

    // The record shares the given map (the carrier's own, not a copy).
    static GamePlay::Ecs::SlotsDic& AddSlotsDicComponent(int entityId, std::shared_ptr<GamePlay::Ecs::SlotCountMap> slotsDic);
    static void AddCarrierComponent(int entityId);
    static void SetCapacity(int entityId, int capacity);
};

struct CounterHelper {
    template <class TCounter>
    static int CreateCounter(TCounter& counter);
    // The explicit form: the counter's object, its line's start (the entry point's world position at
    // this moment) and its standing points, front first; one restock check per second.
    static int CreateCounterEntity(engine::SceneObject& counterObject, engine::Vec3 startPosition,
                                   std::vector<GamePlay::Ecs::TransformRef> linePoints);

    static GamePlay::Ecs::Cahsier& AddCashierComponent(int entityId);
    static void RemoveCashierComponent(int entityId);
};

// The parts every walking character's entity carries: movement, its transform, turning of its
// rotate root, the body and path agent found on its object, and its animator.
struct WalkerHelper {
    static void AddWalkerComponents(int entityId, engine::SceneObject& object, float moveSpeed, float targetDegree,
                                    GamePlay::Ecs::TransformRef rotateRoot, engine::Animator* animator);
};

struct InvestorHelper {
    // Moves at 6 units per second and faces yaw 180; stores the id in investor.entityId.
    template <class TInvestor>
    static int CreateInvestor(TInvestor& investor);
};

struct BonusScoreHelper {
    // Adds to the pending points; does nothing during the bonus phase.
    static void AddBonusScore(int entityId, float bonusScore);
};

struct CleanerHelper {
    // Reads cleaner.Owner(), MoveSpeed(), rotateRoot, animator, cleanType (ChefTableOrder is 1),
    // frontCarrier and backCarrier (each marked `isInitId`); stores the link in cleaner.entity.
    template <class TCleaner>
    static int CreateCleaner(TCleaner& cleaner);
    // The explicit form without the Cleaner link and the carriers: a walker facing yaw 0, with the
    // TableOrder tag for a staff member that takes orders at tables.
    static int CreateCleanerEntity(engine::SceneObject& cleanerObject, float moveSpeed,
                                   GamePlay::Ecs::TransformRef rotateRoot, engine::Animator* animator,
                                   bool chefTableOrder);
    static void SetWork(int entityId, bool isWork);
};

// [SECTION] template definitions

namespace detail {
engine::ecs::World& World();
}

template <class TStorage>
int StorageHelper::CreateStorage(TStorage& storage) {
    const int entity = EcsEntityHelper::CreateEntity(storage.Owner()).entityId;
    detail::World().GetOrAdd<GamePlay::Ecs::StorageComponent>(entity).storage.Reset(&storage);
    return entity;
}

template <class TCarrier>
int StorageHelper::CreateCarrier(TCarrier& carrier) {
    const int entity = CreateStorage(carrier);
    AddSlotsDicComponent(entity, carrier.slotsDic);
    AddCarrierComponent(entity);
    return entity;
}

template <class TCounter>
int CounterHelper::CreateCounter(TCounter& counter) {
    std::vector<GamePlay::Ecs::TransformRef> points;
    for (const auto& point : counter.linePoints) points.push_back(ToTransformRef(point));
    GamePlay::Ecs::TransformRef entry = ToTransformRef(counter.shopEntryPoint);
    const int entity = CreateCounterEntity(counter.Owner(), entry ? entry->Position() : engine::Vec3{},
                                           std::move(points));
    detail::World().Add<GamePlay::Ecs::Counter>(entity).counter.Reset(&counter);
    return entity;
}

template <class TInvestor>
int InvestorHelper::CreateInvestor(TInvestor& investor) {
    const int entity = EcsEntityHelper::CreateEntity(investor.Owner()).entityId;
    investor.entityId = entity;
    WalkerHelper::AddWalkerComponents(entity, investor.Owner(), 6, 180, ToTransformRef(investor.rotateRoot),
                                      RawPointer(investor.animator));
    return entity;
}

template <class TCleaner>
int CleanerHelper::CreateCleaner(TCleaner& cleaner) {
    const int entity = CreateCleanerEntity(cleaner.Owner(), cleaner.MoveSpeed(), ToTransformRef(cleaner.rotateRoot),
                                           RawPointer(cleaner.animator), static_cast<int>(cleaner.cleanType) == 1);
    cleaner.entity.Reset(EcsEntityHelper::GetEntity(cleaner.Owner()));
    detail::World().Add<GamePlay::Ecs::Cleaner>(entity).cleaner.Reset(&cleaner);
    for (auto* carrier : {RawPointer(cleaner.frontCarrier), RawPointer(cleaner.backCarrier)}) {
        if (!carrier) continue;
        StorageHelper::CreateCarrier(*carrier);
        carrier->isInitId = true;
    }
    return entity;
}

}  // namespace Project::Helper::EcsComponentHelper
