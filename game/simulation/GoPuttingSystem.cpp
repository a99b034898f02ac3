/*
 * Moves staff entities through dropping trash at a sink or serving food at a table, with tag
 * records as the state. A go pass consumes GoPutting, picks a target and starts the walk; the
 * matching put pass then hands items over, asking Busy before and calling Wait after, until its
 * end condition swaps the tags. Trash staff leave towards GoTakeing and waiters towards
 * GoCleaning. Init has to store the filters before Run walks them.
 */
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
#include "game/simulation/Customer_EatIn.h"
#include "game/stations/Designer.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"
#include "game/stations/WashUpSink.h"
#include "game/ui/CollectPop.h"

namespace Project::GamePlay::Ecs {

using H = StaffLoopHelper;

void GoPuttingSystem::Init(engine::ecs::World& world) {
    using engine::ecs::Exc;
    using engine::ecs::Inc;
    // TableOrder splits the staff: excluded in this pair and required in the waiter pair, it keeps
    // an entity from being served by both.
    first_ = &world.Filter<Inc<CleanerWorking, Cleaner, GoPutting>, Exc<TableOrder>>();
    second_ = &world.Filter<Inc<CleanerWorking, Cleaner, PutTrash, TargetTrashCan>, Exc<TableOrder>>();
    waiterGo_ = &world.Filter<Inc<CleanerWorking, Cleaner, GoPutting, TableOrder>>();
    waiterPut_ = &world.Filter<Inc<CleanerWorking, Cleaner, PutFood, TableOrder>>();
    RunsOn(*first_);
    RunsOn(*second_);
    RunsOn(*waiterGo_);
    RunsOn(*waiterPut_);
}

void GoPuttingSystem::Run(engine::ecs::World& world) {
    for (int e : *first_) {
        EatInSystem::Cleaner* staff = H::Staff(world, e);
        if (!staff || !world.Has<GoPutting>(e)) continue;
        // The tag is consumed before the choice, so the entity leaves this step with one next
        // phase: GoTakeing when there is nothing to drop or no sink, PutTrash otherwise.
        world.Delete<GoPutting>(e);
        Carrier* front = staff->FrontCarrier();
        if (!front || front->IsEmpty()) {
            world.GetOrAdd<GoTakeing>(e);
            continue;
        }
        // The cleaner's own sink wins; the nearest available one is searched for only when there
        // is none.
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
        // This is also the normal end of the phase: a load of 3 gives three drops and three
        // payments, then the count is 0 and the cleaner goes back to taking. A sink that has gone
        // ends it the same way, with the rest of the load still carried.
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
    for (int e : *waiterGo_) {
        EatInSystem::Cleaner* staff = H::Staff(world, e);
        if (!staff || !world.Has<GoPutting>(e)) continue;
        world.Delete<GoPutting>(e);
        EatInSystem::EatInTable* table = staff->targetTable.Get();
        if (!table) {
            std::vector<EatInSystem::EatInTable*> own;
            // References that no longer hold a table are left out. While one is left the search
            // stays within the waiter's own tables, even if none of them needs serving; with none
            // left it covers the service area.
            for (const auto& t : staff->servingTables)
                if (t) own.push_back(t.Get());
            table = own.empty() ? CustomerManager::GetNeedServeTable(staff->serviceArea)
                                : CustomerManager::GetNeedServeTable(own);
        }
        // Tested for both sources, since the waiter's targetTable is used above without asking
        // whether it still has a chair to serve.
        if (table && table->HasNeedServeChair()) {
            world.GetOrAdd<TargetTable>(e).targetTable.Reset(table);
            H::Claim(*table, *staff);
            world.GetOrAdd<PutFood>(e);
            H::Walk(world, e, table->cleanerTrans ? *table->cleanerTrans : table->Owner(), false);
        } else {
            H::ShortRetry(world, e);
        }
    }
    for (int e : *waiterPut_) {
        EatInSystem::Cleaner* staff = H::Staff(world, e);
        if (!staff || !world.Has<PutFood>(e)) continue;
        const TargetTable* target = world.TryGet<TargetTable>(e);
        EatInSystem::EatInTable* table = target ? target->targetTable.Get() : nullptr;
        Carrier* front = staff->FrontCarrier();
        // Tested before Busy, so a waiter whose table is served or gone, or whose stack is empty,
        // does not have to finish a walk or wait first. Release is the counterpart of the Claim
        // made when the table was picked.
        if (!table || !table->HasNeedServeChair() || !front || front->IsEmpty()) {
            world.Delete<PutFood>(e);
            H::Release(*staff);
            world.DeleteIfPresent<TargetTable>(e);
            world.GetOrAdd<GoCleaning>(e);
            continue;
        }
        if (H::Busy(world, e)) continue;
        EatInSystem::EatInChair* chair = table->GetNeedServeChair();
        EatInSystem::Customer_EatIn* customer = chair ? chair->CurCustomer() : nullptr;
        if (!customer) continue;
        for (const auto& need : customer->needDic) {
            // The need is checked first, so nothing is stored for one already met, and a tip is
            // paid only for a successful store. Two open needs can both be served in one pass,
            // giving two tips before the single wait.
            if (!chair->FoodIsNotEnough(need) || !chair->StoreCarrierObject(need, *front)) continue;
            const double tips = staff->RecycleTrashMoney() * table->TipsCashBase();
            Data::Currency().AddCash(tips, "Money_Gain", "Tips_Cleaner");
            Data::Currency().Save();
            CollectPop::Create(CollectPopName::MoneyPop, staff->Owner().GetTransform().Position(), tips);
        }
        H::Wait(world, e, Designer::WITHDRAW_INTERVAL, {});
    }
}

}  // namespace Project::GamePlay::Ecs
