#include "game/simulation/Customer_EatIn.h"

#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/EcsEntityHelper.h"

namespace EatInSystem {

int Customer_EatIn::TakenCount(ItemType type) const {
    for (const auto& [t, n] : takenDic)
        if (t == type) return n;
    return 0;
}

void Customer_EatIn::AddTaken(ItemType type, int count) {
    for (auto& [t, n] : takenDic)
        if (t == type) {
            n += count;
            return;
        }
    takenDic.emplace_back(type, count);
}

void Customer_EatIn::Init() {
    needDic.clear();
    takenDic.clear();
    HideBubble();
    entity.Reset(Project::Helper::EcsEntityHelper::GetEntity(Owner()));
    if (auto* c = carrier.Get()) c->Clear();
    if (auto* bar = fill.Get()) bar->Show(false);
    if (entity) Project::Helper::EcsComponentHelper::AnimatorHelper::SetNewAnimator(entity->entityId, animator.Get());
}

void Customer_EatIn::Reflect(engine::Fields<Customer_EatIn>& f) {
    f.Field("rotateRoot", &Customer_EatIn::rotateRoot)
        .Field("animator", &Customer_EatIn::animator)
        .Field("carrier", &Customer_EatIn::carrier)
        .Field("eatTime", &Customer_EatIn::eatTime)
        .Field("trashCount", &Customer_EatIn::trashCount)
        .Field("useChairTrashCount", &Customer_EatIn::useChairTrashCount)
        .Field("vfx_MusicParticle", &Customer_EatIn::vfx_MusicParticle)
        .Field("fill", &Customer_EatIn::fill)
        .Field("moneyCreateTrans", &Customer_EatIn::moneyCreateTrans);
}

}  // namespace EatInSystem
