/*
 * Adds the grass-specific parts to MachineClearArea: the parked mower, the cut effect, the push on
 * the grass and the offer. Initialize fills the zone and shows the mower; after that HandOver
 * deals with a cut object, and AfterRemovalStep moves the push point and ends the zone once
 * clearPercent passes cleanAllPercentage. CleanArea sets isClean, which also silences a pending
 * offer.
 */
#include "game/areaclean/GrassArea.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/task/Routines.h"
#include "game/areaclean/GrassInteraction.h"
#include "game/areaclean/IClearAreaMachine.h"
#include "game/areaclean/Mower.h"
#include "game/areaclean/ZoneStats.h"
#include "game/framework/EventCenter.h"
#include "game/framework/VantoUtility.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/liveops/RvItem_ClearGrassAreaNow.h"
#include "game/simulation/Player.h"
#include "game/ui/RVItemPanel.h"

void GrassArea::Awake() { MowerModelSetAcitve(false); }

void GrassArea::Initialize() {
    grassInteraction_.Reset(Owner().TryGetComponent<GrassInteraction>());
    if (grassInteraction_) grassInteraction_->Initialize();
    GenerateObjects();
    // Set after generation, so code that waits for this flag finds the objects in place.
    isInitialize = true;
    MowerModelSetAcitve(true);
}

void GrassArea::AfterRemovalStep() {
    // The machine is dereferenced without a null check of its own, so this chain depends on
    // CheckMachineIsWork coming first.
    if (grassInteraction_ && CheckMachineIsWork())
        if (engine::Transform* work = FindPlayer()->GetCurrentMachine()->WorkRoot()) grassInteraction_->UpdateGrassInteraction(work->Position());
    if (clearPercent > cleanAllPercentage) CleanArea();
}

void GrassArea::HandOver(IClearAreaMachine& machine, engine::SceneObject& object) {
    PlayCutEffect(object.GetTransform().Position());
    if (auto* mower = dynamic_cast<Mower*>(&machine))
        mower->RemoveClearedItem(object);
    else
        engine::Log::Error("GrassArea " + Owner().Name() + ": the working machine is not a mower; check areaMachineType");
}

void GrassArea::PlayCutEffect(engine::Vec3 position) {
    if (particlePrefab.empty()) return;
    engine::SceneObject* effect = engine::Resources::Current().TryInstantiate(particlePrefab);
    if (!effect) return;
    effect->GetTransform().SetPosition(position);
    effect->GetTransform().SetRotation(engine::Quat::Identity());
    auto* particles = effect->TryGetComponent<engine::ParticleSystem>();
    // Lives until the last particle can have ended: duration 2 and lifetime 0.5 give 2.5 s. An
    // effect without a particle system goes after 5 s, through a Ref because it may be gone by
    // then.
    if (particles)
        particles->DestroyAfter(particles->Duration() + particles->StartLifetime());
    else
        engine::StartRoutine(*this, VantoUtility::DelayCall(5, [e = engine::Ref<engine::SceneObject>(effect)] {
            if (e) engine::SceneObject::Destroy(e.Get());
        }));
}

void GrassArea::CleanArea() {
    if (isClean) return;
    ClearAllAndClose();
    // Set before the event goes out, so a listener that calls CleanArea again returns at the
    // guard.
    isClean = true;
    MowerModelSetAcitve(false);
    ZoneStats::Current().zonesCleared += 1;
    EventCenter::Invoke<Area>("OnGrassAreaClean", type);
}

void GrassArea::MowerModelSetAcitve(bool active) {
    if (mowerVisiable) mowerVisiable->SetActive(active && needMowerModel);
}

void GrassArea::PopClearGrassRV() {
    engine::Ref<GrassArea> self(this);
    // The conditions are tested when the second is over, not when the call is made. Several
    // waiting calls still give one offer, as the first to pass sets isRvPoped.
    engine::StartRoutine(*this, VantoUtility::DelayCall(1, [self] {
        // A zone cleared meanwhile makes no offer.
        if (!self || self->isClean || !self->needPopCleanRv || self->isRvPoped) return;
        self->isRvPoped = true;
        UIManager* ui = Managers::TryUI();
        RVItemPanel* panel = ui ? ui->OpenUI<RVItemPanel>("CutCurrentGroundGrassPanel", false) : nullptr;
        auto* offer = panel ? dynamic_cast<RvItem_ClearGrassAreaNow*>(
                                  panel->GetPopRvItem(RVItemBase::RVItemType::ClearGrassAreaNow))
                            : nullptr;
        if (!offer) {
            engine::Log::Error("GrassArea: the offer dialog has no instant-clear offer");
            return;
        }
        offer->grassArea = self;
        offer->RVSource = AreaName(self->type);
        panel->InitRVItem(*offer, RVItemPanelConfig(RVItemPanelConfig::RV));
    }));
}
