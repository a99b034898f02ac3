/*
 * Walks from the table to a chair needing service, to its customer, then through that customer's
 * needs until the chair accepts something from the back carrier. That one transfer triggers the
 * tips, which are credited, saved and shown at the cleaner's position.
 */
#include "game/simulation/BehaviourTree/GiveOrderFoodToTable.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"
#include "game/ui/CollectPop.h"

namespace Project::GamePlay::BehaviourTree {

namespace {

void PayTips(const EatInSystem::Cleaner& cleaner, const EatInSystem::EatInTable& table) {
    int tips = 0;
    try {
        // The chair count selects the tip. An out_of_range from the lookup is logged and pays
        // nothing, while the serving still succeeds.
        tips = SundryConfig::GetTableTipsCash(static_cast<int>(table.chairs.size()));
    } catch (const std::out_of_range& e) {
        engine::Log::Error(e.what());
        return;
    }
    // Single precision, as the staff's tips have always been computed.
    const float amount = static_cast<float>(tips) * cleaner.RecycleTrashMoney();
    // Base tips of 5 with a factor of 1.5 would credit 7.5.
    Data::Currency().AddCash(amount, "Money_Gain", "Tips_Cleaner");
    Data::Currency().Save();
    CollectPop::Create(CollectPopName::MoneyPop, cleaner.Owner().GetTransform().Position(), amount);
}

}  // namespace

void GiveOrderFoodToTable::OnAwake() { cleaner_ = StaffOwner::Cleaner(*this); }

engine::bt::TaskStatus GiveOrderFoodToTable::OnUpdate() {
    EatInSystem::EatInTable* target = table.Get().Get();
    EatInSystem::EatInChair* chair = target ? target->GetNeedServeChair() : nullptr;
    EatInSystem::Customer_EatIn* customer = chair ? chair->CurCustomer() : nullptr;
    Carrier* back = cleaner_ ? cleaner_->BackCarrier() : nullptr;
    if (!customer || !back) return engine::bt::TaskStatus::Failure;
    for (const auto& need : customer->needDic) {
        // The shortage is tested first, so a need already met takes nothing from the carrier; a
        // refused transfer moves on to the next need.
        if (chair->FoodIsNotEnough(need) && chair->StoreCarrierObject(need, *back)) {
            PayTips(*cleaner_, *target);
            return engine::bt::TaskStatus::Success;
        }
    }
    return engine::bt::TaskStatus::Failure;
}

}  // namespace Project::GamePlay::BehaviourTree
