#include "game/simulation/GoPuttingSystem.h"

#include "engine/ecs/World.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/StaffLoopHelper.h"
#include "game/simulation/StationComponents.h"
#include "game/simulation/TagComponents.h"
#include "game/stations/Cleaner.h"
#include "game/stations/Designer.h"
#include "game/stations/WashUpSink.h"
#include "game/ui/CollectPop.h"

namespace Project::GamePlay::Ecs {

using H = StaffLoopHelper;

void GoPuttingSystem::Init(engine::ecs::World& world) {
    using engine::ecs::Exc;
    using engine::ecs::Inc;
    first_ = &world.Filter<Inc<CleanerWorking, Cleaner, GoPutting>, Exc<TableOrder>>();
    second_ = &world.Filter<Inc<CleanerWorking, Cleaner, PutTrash, TargetTrashCan>, Exc<TableOrder>>();
}

void GoPuttingSystem::Run(engine::ecs::World& world) {
    for (int e : *first_) {
        EatInSystem::Cleaner* staff = H::Staff(world, e);
        if (!staff || !world.Has<GoPutting>(e)) continue;
        world.Delete<GoPutting>(e);
        Carrier* front = staff->FrontCarrier();
        if (!front || front->IsEmpty()) {
            world.GetOrAdd<GoTakeing>(e);
            continue;
        }
        EatInSystem::WashUpSink* sink = staff->specifiedSink.Get();
        if (!sink) sink = CustomerManager::GetAvaliableNearestSink(staff->Owner().GetTransform());
        if (!sink) {
            world.GetOrAdd<GoTakeing>(e);
            continue;
        }
        world.GetOrAdd<PutTrash>(e);
        world.GetOrAdd<TargetTrashCan>(e).targetTrashCan.Reset(sink);
        H::Walk(world, e, sink->cleanerPoint ? *sink->cleanerPoint : sink->Owner(), false);
    }
    for (int e : *second_) {
        EatInSystem::Cleaner* staff = H::Staff(world, e);
        const TargetTrashCan* target = world.TryGet<TargetTrashCan>(e);
        if (!staff || !target || H::Busy(world, e)) continue;
        Carrier* front = staff->FrontCarrier();
        EatInSystem::WashUpSink* sink = target->targetTrashCan.Get();
        if (!front || front->Count() < 1 || !sink) {
            world.Delete<PutTrash>(e);
            world.Delete<TargetTrashCan>(e);
            world.DeleteIfPresent<MoveToTarget>(e);
            world.GetOrAdd<GoTakeing>(e);
            continue;
        }
        front->RecycleWithdrawToTransform(sink->recyclePoint ? sink->recyclePoint->GetTransform() : sink->GetTransform(), {});
        // Unlike the behaviour trees' drop, this loop pays for every item.
        const double amount = staff->RecycleTrashMoney();
        Data::Currency().AddCash(amount, "Money_Gain", "WashUpSink_Cleaner");
        Data::Currency().Save();
        CollectPop::Create(CollectPopName::MoneyPop, staff->Owner().GetTransform().Position(), amount);
        H::Wait(world, e, Designer::WITHDRAW_INTERVAL, {});
    }
}

}  // namespace Project::GamePlay::Ecs
