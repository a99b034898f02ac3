/*
 * Ties an eat-in customer's scene object to its simulation entity. Init resets the pooled object
 * and picks up the entity link, which NeedServe then uses to read the WaitFood record. Whether the
 * customer still waits for food is kept in that record, while the tally of taken items and the
 * bubble text live on this object.
 */
#include "game/simulation/Customer_EatIn.h"

#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/simulation/Components.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/EcsEntityHelper.h"
#include "game/simulation/FoodWorld.h"

namespace EatInSystem {

// Caches the component once found. A failed lookup is not remembered, so the next call searches
// again.
SkinController* Customer_EatIn::Skin() {
    if (!skin) skin.Reset(Owner().TryGetComponent<SkinController>());
    return skin.Get();
}

int Customer_EatIn::TakenCount(ItemType type) const {
    for (const auto& [t, n] : takenDic)
        if (t == type) return n;
    return 0;
}

// Keeps one entry per type, which lets TakenCount stop at the first match: adding 2 and then 3 of
// a new type leaves a single entry of 5.
void Customer_EatIn::AddTaken(ItemType type, int count) {
    for (auto& [t, n] : takenDic)
        if (t == type) {
            n += count;
            return;
        }
    takenDic.emplace_back(type, count);
}

void Customer_EatIn::ShowBubbleText(const std::string& text) {
    bubbleText = text;
    if (NeedBubble_Multiple* bubble = needBubble.Get()) {
        bubble->Init(text);
        bubble->Show();
    }
}

void Customer_EatIn::HideBubble() {
    bubbleText.clear();
    if (NeedBubble_Multiple* bubble = needBubble.Get()) bubble->Hide();
}

bool Customer_EatIn::NeedServe() const {
    if (!entity) return false;
    auto& foodWorld = Project::GamePlay::FoodWorld::Instance();
    // The link on the scene object can still be set when the ECS entity has ended, so the id is
    // checked before any record is read.
    if (!foodWorld.world || !foodWorld.world->IsAlive(entity->entityId)) return false;
    const auto* wait = foodWorld.world->TryGet<Project::GamePlay::Ecs::WaitFood>(entity->entityId);
    return wait && !wait->isFullFillFood;
}

void Customer_EatIn::Init() {
    needDic.clear();
    takenDic.clear();
    // Must come before the animator hand-over at the end, which is skipped while the object has no
    // entity.
    entity.Reset(Project::Helper::EcsEntityHelper::GetEntity(Owner()));
    if (auto* bar = fill.Get()) bar->Show(false);
    if (auto* vfx = vfx_MusicParticle.Get()) vfx->Stop();
    eatTime = Config::SundryConfig().CustomerEatTime();
    trashCount = Config::SundryConfig().CustomerTrashCount();
    useChairTrashCount = true;
    if (auto* c = carrier.Get()) c->Clear();
    HideBubble();
    // The animator field is the fallback. It is replaced only after SwitchSkin, since the model in
    // curSkin is the one that call leaves in place.
    engine::Animator* shown = animator.Get();
    if (SkinController* look = Skin()) {
        look->SwitchSkin();
        // In model mode the look is a new model with an animator of its own.
        if (!look->skinMode && look->curSkin)
            if (auto* modelAnimator = look->curSkin->TryGetComponentInChildren<engine::Animator>(true))
                shown = modelAnimator;
    }
    // The entity must already carry an Animator record, because SetNewAnimator reads it with Get,
    // which throws when it is missing.
    if (entity) Project::Helper::EcsComponentHelper::AnimatorHelper::SetNewAnimator(entity->entityId, shown);
}

void Customer_EatIn::Reflect(engine::Fields<Customer_EatIn>& f) {
    f.Field("diveDepth", &Customer_EatIn::diveDepth)
        .Field("carrier", &Customer_EatIn::carrier)
        .Field("rotateRoot", &Customer_EatIn::rotateRoot)
        .Field("eatTime", &Customer_EatIn::eatTime)
        .Field("trashCount", &Customer_EatIn::trashCount)
        .Field("useChairTrashCount", &Customer_EatIn::useChairTrashCount)
        .Field("vfx_MusicParticle", &Customer_EatIn::vfx_MusicParticle)
        .Field("vfx_SleepParticle", &Customer_EatIn::vfx_SleepParticle)
        .Field("needBubble", &Customer_EatIn::needBubble)
        .Field("cashPopTrans", &Customer_EatIn::cashPopTrans)
        .Field("moneyCreateTrans", &Customer_EatIn::moneyCreateTrans)
        .Field("fill", &Customer_EatIn::fill)
        .Field("skin", &Customer_EatIn::skin)
        .Field("animator", &Customer_EatIn::animator);
}

}  // namespace EatInSystem
