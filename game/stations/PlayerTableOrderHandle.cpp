/*
 * Serves seated customers from the player's stacks in one routine that runs until no chair needs
 * serving or the player is gone. isPlayerOrdering is the gate: StartPlayerOrder raises it, and
 * StopPlayerOrder or the routine's own end lowers it, so that a later start is accepted. Chairs
 * and player are kept as refs across the waits and resolved again after each one.
 */
#include "game/stations/PlayerTableOrderHandle.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/Player.h"
#include "game/stations/ChairGroupHandle.h"
#include "game/stations/EatInChair.h"
#include "game/stations/PlayerCarrier.h"
#include "game/ui/CollectPop.h"

namespace EatInSystem {

namespace {

constexpr double ServeInterval = 0.08;  // seconds between two served items

// Leaves out chairs destroyed since the refs were taken; the pointers it returns are meant for use
// before the next wait.
std::vector<EatInChair*> Live(const std::vector<engine::Ref<EatInChair>>& chairs) {
    std::vector<EatInChair*> out;
    for (const auto& ref : chairs)
        if (EatInChair* chair = ref.Get()) out.push_back(chair);
    return out;
}

}  // namespace

void PlayerTableOrderHandle::StartPlayerOrder(const std::vector<EatInChair*>& chairs) {
    if (isPlayerOrdering) return;
    // The routine restarts every physics step while the player stands here; look the player up once.
    if (!player_) player_.Reset(engine::SceneObject::FindObjectOfType<Player>());
    Player* player = player_.Get();
    if (!player) return;
    // Without a customer to serve the routine would end at its first look: skip starting it.
    const EatInChair* first = ChairGroupHandle::GetNeedServeChair(chairs);
    if (!first || !first->CurCustomer()) return;
    isPlayerOrdering = true;
    routine_.Stop();
    // The routine outlives this call, so it gets refs in place of the caller's raw pointers.
    std::vector<engine::Ref<EatInChair>> held(chairs.begin(), chairs.end());
    routine_ = engine::StartRoutine(*this, Serving(engine::Ref<Player>(player), std::move(held)));
}

void PlayerTableOrderHandle::StopPlayerOrder() {
    if (!isPlayerOrdering) return;
    isPlayerOrdering = false;
    routine_.Stop();
}

void PlayerTableOrderHandle::AddTips(Player& player, const std::vector<EatInChair*>& chairs) {
    double tips = 0;
    // An out_of_range from the lookup is logged and costs only the tip; serving goes on. With
    // table tips of 2 and a stat of 1.5 the player gets 3.
    try {
        tips = SundryConfig::GetTableTipsCash(static_cast<int>(chairs.size()));
    } catch (const std::out_of_range& e) {
        engine::Log::Error(e.what());
        return;
    }
    const double amount = tips * player.RecycleTrashMoney();
    Data::Currency().AddCash(amount, "Money_Gain", "Tips_Player");
    Data::Currency().Save();
    CollectPop::Create(CollectPopName::MoneyPop, player.Position(), amount);
}

engine::Task<void> PlayerTableOrderHandle::Serving(engine::Ref<Player> player, std::vector<engine::Ref<EatInChair>> chairs) {
    for (;;) {
        EatInChair* chair = ChairGroupHandle::GetNeedServeChair(Live(chairs));
        Customer_EatIn* customer = chair ? chair->CurCustomer() : nullptr;
        if (!chair || !customer || !player) {
            isPlayerOrdering = false;
            co_return;
        }
        engine::Ref<EatInChair> serving(chair);
        const auto order = customer->needDic;  // the customer may change while the routine waits
        for (const auto& need : order) {
            EatInChair* seat = serving.Get();
            Player* p = player.Get();
            // Leaves only this pass: after the wait below the outer loop picks a chair again, or
            // ends if the player is gone.
            if (!seat || !p) break;
            if (!seat->FoodIsNotEnough(need)) continue;
            bool moved = false;
            // The front stack is tried first, the back one only if nothing moved.
            if (PlayerCarrier* front = p->FrontCarrier.Get()) moved = seat->StoreCarrierObject(need, *front);
            if (!moved)
                if (PlayerCarrier* back = p->backCarrier.Get()) moved = seat->StoreCarrierObject(need, *back);
            if (!moved) continue;
            AddTips(*p, Live(chairs));
            engine::WaitSeconds paced(ServeInterval);
            co_await paced;
        }
        // Without this wait a pass that moves nothing would spin forever within one frame. After a
        // served item it adds to the item's own wait.
        engine::WaitSeconds pass(ServeInterval);
        co_await pass;
    }
}

}  // namespace EatInSystem
