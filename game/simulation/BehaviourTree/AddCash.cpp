/*
 * Credits the amount to the currency model, saves at once, then shows a money pop with the same
 * amount, all in one tick.
 */
#include "game/simulation/BehaviourTree/AddCash.h"

#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/ui/CollectPop.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus AddCash::OnUpdate() {
    const double amount = cashCount.Get();
    Data::Currency().AddCash(amount, addCashMessage1, addCashMessage2);
    Data::Currency().Save();
    engine::SceneObject* at = cashUIPopPoint.Get().Get();
    // Without a pop point the staff object serves instead; with neither, the cash is still paid
    // and no pop appears.
    if (!at) at = StaffOwner::Object(*this);
    if (at) CollectPop::Create(CollectPopName::MoneyPop, at->GetTransform().Position(), amount);
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
