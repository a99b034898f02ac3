/*
 * Collects one payment per customer whose Pay component is not yet marked done. The customer's
 * place in line leads to the counter, and the scene type decides whether the cash is stocked there
 * or credited to the wallet. The counter is then told of the payment and its progress bar is
 * emptied and hidden. Without a counter no money moves, but the payment still counts as done.
 */
#include "game/simulation/PaySystem.h"

#include <string>

#include "engine/ecs/World.h"
#include "game/config/Config.h"
#include "game/config/GamePlayConfig.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/GlobalValueHandle.h"
#include "game/simulation/Components.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/stations/Counter_Marvok.h"
#include "game/ui/CollectPop.h"

namespace Project::GamePlay::Ecs {

void PaySystem::Init(engine::ecs::World& world) {
    paying_ = &world.Filter<engine::ecs::Inc<Pay>>();
    RunsOn(*paying_);
}

double PaySystem::PayAmount() {
    // The multiplier is an addition to the base, not a factor: a counter cash of 10 with 0.5 gives
    // 15. Without a stats instance it is 0 and the base is paid unchanged.
    const GlobalValueHandle* stats = GlobalValueHandle::Instance();
    const double multiplier = stats ? static_cast<double>(stats->GlobalCashMul()) : 0.0;
    return static_cast<double>(Config::SundryConfig().CustomerCounterCash()) * (1.0 + multiplier);
}

void PaySystem::Run(engine::ecs::World& world) {
    for (int entity : *paying_) {
        Pay* pay = world.TryGet<Pay>(entity);
        // Pay can stay on the entity after the payment, so this flag is what prevents a second
        // charge on the next run.
        if (!pay || pay->payDone) continue;
        const InLine& inLine = world.Get<InLine>(entity);
        Counter_Marvok* counter = world.Get<Counter>(inLine.lineUpId).counter.Get();
        const auto* customer = world.Get<Customer>(entity).customer.Get();
        const double amount = PayAmount();
        if (counter) {
            if (Config::GamePlayConfig().GlobalGameConfig().sceneType == GlobalGameConfig::SceneType::Hotel) {
                counter->AddMoneyToStock(amount, customer ? customer->moneyCreateTrans.Get() : nullptr);
            } else {
                CurrencyDataModel& wallet = Data::Currency();
                wallet.AddCash(amount, "Money_Gain", "CustomerCash");
                wallet.Save();
                engine::SceneObject* at = counter->cashPopSpawnPoint.Get();
                const engine::Vec3 where = at ? at->GetTransform().Position() : counter->Owner().GetTransform().Position();
                CollectPop::Create(CollectPopName::MoneyPop, where, "+" + VantoUtility::GetCashFormatString(amount));
            }
            counter->RecordPayment(amount);
            counter->InvokeCashDone();
            if (auto* bar = counter->fill.Get()) {
                bar->SetFill(0);
                bar->Show(false);
            }
        }
        // Looked up again rather than written through the earlier pointer, so the write does not
        // rely on that pointer outlasting the counter and wallet calls above.
        world.Get<Pay>(entity).payDone = true;
    }
}

}  // namespace Project::GamePlay::Ecs
