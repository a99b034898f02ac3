/*
 * Creates customers in the simulation, sets up their eating records, decides whether they order at
 * the table or at the counter, and takes them out again. CreateCustomer ties the scene object to a
 * new entity, and DisableCustomer unties it and resets the object for reuse. The line functions
 * keep a counter's list and the customers' positions in step: RemoveFromLine closes the gap and
 * SendToLinePoint walks each customer to its place. The functions share the one simulation world
 * and pass entity ids, so the caller must hand in an id that is still alive.
 */
#include "game/simulation/CustomerHelper.h"

#include <algorithm>
#include <limits>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "game/config/Config.h"
#include "game/config/GamePlayConfig.h"
#include "game/progression/GlobalValueHandle.h"
#include "game/simulation/AnimatorParameters.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/EcsEntityHelper.h"
#include "game/simulation/MoveHelper.h"
#include "game/simulation/SleepEventHandle.h"
#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"
#include "game/simulation/SpawnManager.h"
#include "game/simulation/Player.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/PlayerGuide.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/AreaProp.h"
#include "game/progression/BuildableObject.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"

namespace Project::Helper::EcsComponentHelper {

namespace Ecs = GamePlay::Ecs;

namespace {

// Used when no level stats handle is awake (test scenes, tools).
constexpr float kFallbackCustomerSpeed = 3.0f;

// The first chair of the table, other than this one, with a seated customer.
const EatInSystem::Customer_EatIn* FirstPartner(const EatInSystem::EatInChair* own) {
    // Without a chair or a table there is nobody to match, which the caller treats like an empty
    // table.
    const EatInSystem::EatInTable* table = own ? own->GetTable() : nullptr;
    if (!table) return nullptr;
    for (const EatInSystem::EatInChair* chair : table->GetChairs())
        if (chair && chair != own && chair->CurCustomer()) return chair->CurCustomer();
    return nullptr;
}

// Every build spot the area lists for table orders is built; an empty list counts as all built.
bool OrderBuildsDone(::Area area) {
    // Without a registry or an entry for the area there is nothing to wait for, so the answer is
    // true.
    const SceneVariables* registry = SceneVariables::Instance();
    if (!registry) return true;
    const auto& areas = registry->AreaPropDic();
    auto it = areas.find(area);
    if (it == areas.end() || !it->second) return true;
    for (int buildId : it->second->canOrderCustomerBuildIdList) {
        const BuildableObject* build = registry->GetBuild(buildId);
        // An id with no build behind it counts as not built. With ids 3 and 5 listed and 5 still
        // at level 0, the answer is false.
        if (!build || build->buildLevel <= 0) return false;
    }
    return true;
}

}  // namespace

// Builds the entity in steps: the entity itself, the walker components, the link back to the
// customer, the carrier if there is one, and last the state record, which ChangeCustomerState
// needs later.
int CustomerHelper::CreateCustomer(EatInSystem::Customer_EatIn& customer) {
    engine::SceneObject& object = customer.Owner();
    const int entity = EcsEntityHelper::CreateEntity(object).entityId;
    const GlobalValueHandle* stats = GlobalValueHandle::Instance();
    const float speed = stats ? stats->CustomerMoveSpeed() : kFallbackCustomerSpeed;
    WalkerHelper::AddWalkerComponents(entity, object, speed, 180, ToTransformRef(customer.rotateRoot),
                                      customer.animator.Get());
    engine::ecs::World& world = detail::World();
    world.Add<Ecs::Customer>(entity).customer.Reset(&customer);
    if (Carrier* carrier = customer.carrier.Get()) {
        StorageHelper::CreateCarrier(*carrier);
    }
    world.Add<Ecs::CustomerState>(entity).state = EatInSystem::Customer_EatInState::None;
    return entity;
}

// Only the state value changes here. The records that belong to the old and new state are left to
// the caller, and the customer must already have a CustomerState.
void CustomerHelper::ChangeCustomerState(int entityId, EatInSystem::Customer_EatInState state) {
    detail::World().Get<Ecs::CustomerState>(entityId).state = state;
}

Ecs::Eat& CustomerHelper::AddEatComponent(int entityId, float eatTime) {
    engine::ecs::World& world = detail::World();
    // The customer must have its Chair record by now. An empty link inside it is accepted and
    // gives a meal of 0 items.
    const EatInSystem::EatInChair* chair = world.Get<Ecs::Chair>(entityId).chair.Get();
    AnimatorHelper::SetAnimator(entityId, engine::Animator::StringToHash(Project::Constants::GamePlay::Animator::SET_EAT), true);
    Ecs::Eat& eat = world.Add<Ecs::Eat>(entityId);
    eat.eatTimer = 0;
    eat.eatTime = eatTime;
    // Taken once at the start of the meal, so later changes on the chair do not alter it.
    eat.initialCount = chair ? chair->Count() : 0;
    eat.eatComplete = false;
    return eat;
}

Ecs::ProduceTrash& CustomerHelper::AddProduceTrashComponent(int entityId, float eatTime, float trashCount) {
    engine::ecs::World& world = detail::World();
    // The result is not used; the call makes sure that the entity is a customer before the record
    // is added.
    world.Get<Ecs::Customer>(entityId);
    Ecs::ProduceTrash& trash = world.Add<Ecs::ProduceTrash>(entityId);
    trash.nextTrashTime = 0;
    // A meal of 12 seconds with 3 trash items gives an interval of 4. With no trash the interval
    // is infinite, which also avoids dividing by zero.
    trash.trashInterval = trashCount > 0 ? eatTime / trashCount : std::numeric_limits<float>::infinity();
    return trash;
}

void CustomerHelper::AddCustomerTogetherComponent(int entityId) { detail::World().GetOrAdd<Ecs::WaitOtherCustomer>(entityId); }

void CustomerHelper::ChooseCustomerTypeByRandom(int entityId) {
    const float draw = std::uniform_real_distribution<float>(0.0f, 1.0f)(engine::Random::Engine());
    // With a probability of 0.3 a draw of 0.29 makes a table-order customer and a draw of 0.3 does
    // not. A probability of 0 makes none.
    if (draw < Config::GamePlayConfig().NpcConfig().OrderCustomerCreateProb())
        detail::World().GetOrAdd<Ecs::TableOrder>(entityId);
}

// Decides by the first rule that fits: the tutorial's order customer, then a partner already at
// the table, then the tutorial still holding orders back, then the builds of the area, and last
// the random draw. No TableOrder tag at the end means a counter customer.
void CustomerHelper::ChooseCustomerType(int entityId) {
    engine::ecs::World& world = detail::World();
    const EatInSystem::EatInChair* chair = world.Get<Ecs::Chair>(entityId).chair.Get();
    if (Tutorial* tutorial = Tutorial::Instance()) {
        if (Tutorial::IsTutorialOrderBuildCompolete()) {
            // The flag is cleared at once so that only one customer takes this path. The done flag
            // set next lifts the hold on orders further down.
            Tutorial::SetIsTutorialOrderBuildCompolete(false);
            Tutorial::SetCreateTutorialOrderCustomerDone(true);
            world.GetOrAdd<Ecs::TableOrder>(entityId);
            world.GetOrAdd<Ecs::WaitOtherCustomer>(entityId);
            if (const auto* link = world.TryGet<Ecs::Customer>(entityId)) tutorial->SetTutorialOrderCustomer(link->customer.Get());
            return;
        }
    }
    // A table holds either counter customers only or table-order customers only: the first partner
    // already seated decides.
    if (const EatInSystem::Customer_EatIn* partner = FirstPartner(chair)) {
        const Project::GamePlay::Entity* link = partner->entity.Get();
        // A partner without a live entity or without the tag counts as a counter customer, and
        // this customer then stays untagged too.
        if (link && world.IsAlive(link->entityId) && world.Has<Ecs::TableOrder>(link->entityId))
            world.GetOrAdd<Ecs::TableOrder>(entityId);
    } else if (Tutorial::Instance() && !Tutorial::CreateTutorialOrderCustomerDone()) {
        return;
    } else if (const Ecs::AreaCom* area = world.TryGet<Ecs::AreaCom>(entityId)) {
        // In a known area the draw happens only once the listed builds stand; until then the
        // customer goes to the counter.
        if (OrderBuildsDone(area->area)) ChooseCustomerTypeByRandom(entityId);
    } else {
        ChooseCustomerTypeByRandom(entityId);
    }
    // Checked once after all branches, so a table-order customer waits for its companions whether
    // a partner or the draw made it one.
    if (world.Has<Ecs::TableOrder>(entityId)) AddCustomerTogetherComponent(entityId);
}

// Undoes what ties the customer to the world: its place in the line, its sleep event, then its
// scene object. The object goes back to a pool, so what it gathered in this life is wiped here. A
// null customer skips the object's part, but the entity is still marked with Destroy.
void CustomerHelper::DisableCustomer(int entityId, EatInSystem::Customer_EatIn* customer) {
    engine::ecs::World& world = detail::World();
    ChangeCustomerState(entityId, EatInSystem::Customer_EatInState::None);
    if (const Ecs::InLine* inLine = world.TryGet<Ecs::InLine>(entityId)) {
        const int counter = inLine->lineUpId;
        // These two lookups make sure that the counter has both records before the line is
        // changed.
        world.Get<Ecs::Counter>(counter);
        world.Get<Ecs::LineUp>(counter);
        RemoveFromLine(counter, entityId);
    }
    if (Ecs::CustomerSleepEvent* sleep = world.TryGet<Ecs::CustomerSleepEvent>(entityId)) {
        // The wake-up marker must not ride on the pooled customer into its next life. (The sleep
        // event's count of sleepers is kept by its manager, which joins with the emergent events.)
        if (EmergentEvent::SleepEventHandle* handle = sleep->customerSleepHandle.Get()) {
            auto* spawn = Project::Manager::SpawnManager::TryInstance();
            if (::Player* player = spawn ? spawn->GetPlayer() : nullptr; player && player->playerGuide)
                player->playerGuide->RemoveInteractionPoint(&handle->Owner());
            Managers::Resource().Destory(handle->Owner());
        }
        sleep->customerSleepHandle.Reset();
        world.DeleteIfPresent<Ecs::CustomerSleepEvent>(entityId);
    }
    if (customer) {
        // This and the next line only add records to the entity; the customer object is still used
        // below.
        world.GetOrAdd<GamePlay::Ecs::RemoveEntity>(entityId).entityObject.Reset(&customer->Owner());
        world.GetOrAdd<GamePlay::Ecs::DestroySceneObject>(entityId).targetObject.Reset(&customer->Owner());
        customer->useChairTrashCount = true;
        customer->needDic.clear();
        customer->takenDic.clear();
        if (Carrier* carrier = customer->carrier.Get()) carrier->Clear();
        if (auto* vfx = customer->vfx_MusicParticle.Get()) vfx->Stop();
        if (auto* bar = customer->fill.Get()) bar->Show(false);
    }
    world.GetOrAdd<Ecs::Destroy>(entityId);
}

// Takes a customer out of the line and moves the rest up. A customer who is not in this line is
// left untouched, records included.
void CustomerHelper::RemoveFromLine(int counterEntity, int customerEntity) {
    engine::ecs::World& world = detail::World();
    Ecs::LineUp& line = world.Get<Ecs::LineUp>(counterEntity);
    const engine::ecs::EntityHandle handle = world.Handle(customerEntity);
    // Compared by handle and not by bare id, so an entry left by an earlier entity is not mistaken
    // for this customer.
    auto it = std::find(line.CustomerIds.begin(), line.CustomerIds.end(), handle);
    if (it == line.CustomerIds.end()) return;
    world.DeleteIfPresent<Ecs::InLine>(customerEntity);
    world.DeleteIfPresent<Ecs::RemoveInLine>(customerEntity);
    line.CustomerIds.erase(it);
    // Everyone is sent again by the new index: when A leaves A, B, C, then B walks to point 0 and
    // C to point 1. Dead entries are skipped but keep their place in the count.
    for (int i = 0; i < line.LineLength(); ++i) {
        const engine::ecs::EntityHandle behind = line.CustomerIds[i];
        if (world.IsAlive(behind)) SendToLinePoint(counterEntity, behind.id, i, true);
    }
}

void CustomerHelper::SendToLinePoint(int counterEntity, int customerEntity, int index, bool overwrite) {
    engine::ecs::World& world = detail::World();
    const Ecs::LineUp& line = world.Get<Ecs::LineUp>(counterEntity);
    if (line.linePoints.empty()) return;
    // Customers beyond the last point share it: with 4 points, index 6 goes to point 3.
    Ecs::TransformRef point = line.linePoints[std::min<size_t>(index, line.linePoints.size() - 1)];
    const engine::ecs::EntityHandle walker = world.Handle(customerEntity);
    const engine::ecs::EntityHandle counter = world.Handle(counterEntity);
    // Runs at the end of the walk, so it captures handles only and fetches the world again. If the
    // customer or the counter is gone by then, nothing happens.
    auto arrive = [walker, counter]() {
        engine::ecs::World& w = detail::World();
        if (!w.IsAlive(walker) || !w.IsAlive(counter)) return;
        // A customer who only moved up already has the record. Keeping it preserves isDealing, so
        // a call by the cashier is not lost.
        if (w.Has<Ecs::InLine>(walker.id)) return;
        Ecs::InLine& inLine = w.Add<Ecs::InLine>(walker.id);
        inLine.lineUpId = counter.id;
        inLine.isDealing = false;
        inLine.atLineUpFirst = false;
    };
    // Overwriting replaces a walk that may still be under way to the old place, as happens when
    // the line moves up.
    if (overwrite) MoveHelper::OverwriteMoveTo(customerEntity, point, true, arrive);
    else MoveHelper::AddMoveTo(customerEntity, point, true, arrive);
}

}  // namespace Project::Helper::EcsComponentHelper
