/*
 * Moves a grass-cutting bot between the tables of the first area and back to its starting place.
 * ActiveCutBot switches on the brush and movement and starts the Patrol routine, which picks a
 * table, waits for arrived_ and repeats. DisactiveCutBot ends the patrol and sends the bot home.
 * Touching the bot as the player leads to manual cutting or to the offer panel, depending on the
 * grass manager's state.
 */
#include "game/areaclean/CutGrassBot.h"

#include "engine/physics/Rigidbody.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/ZoneRandom.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/AreaProp.h"
#include "game/progression/GlobalValueHandle.h"
#include "game/stations/EatInTable.h"

void CutGrassBot::Awake() {
    if (!botCollider) botCollider.Reset(Owner().TryGetComponent<engine::BoxCollider>());
    unitAgent_.Reset(Owner().TryGetComponent<UnitAgent>());
    unitMove_.Reset(Owner().TryGetComponent<UnitMove>());
    unitRotate_.Reset(Owner().TryGetComponent<UnitRotate>());
    ActiveAgent(false);
    // The pose at wake-up is the home that the bot later returns to.
    originalPosition_ = Owner().GetTransform().Position();
    originalRotation_ = Owner().GetTransform().Rotation();
    if (cutCollider) cutCollider->SetActive(false);
}

void CutGrassBot::SetStat() {
    const GlobalValueHandle* stats = GlobalValueHandle::Instance();
    if (!stats) return;
    if (cutCollider) {
        engine::Transform& brush = cutCollider->GetTransform();
        const engine::Vec3 scale = brush.LocalScale();
        // The range sets the brush's footprint and leaves its height alone: range 3 turns a scale
        // of (1, 0.5, 1) into (3, 0.5, 3).
        brush.SetLocalScale({stats->CleanBotRange(), scale.y, stats->CleanBotRange()});
    }
    if (unitMove_) unitMove_->MoveSpeed = stats->CleanBotSpeed();
}

void CutGrassBot::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    InLoopGrassManager* manager = InLoopGrassManager::Instance();
    if (!manager || manager->isManuallyCutGrass) return;
    // On the first floor the panel is never reached: a touch starts manual cutting if grass needs
    // it and otherwise does nothing.
    if (InLoopGrassManager::FirstCutGrassFloor()) {
        if (manager->grassNeedCut) manager->ActiveManually();
        return;
    }
    manager->CheckToOpenCutGrassPanel();
}

void CutGrassBot::ActiveAgent(bool active) {
    if (unitMove_) unitMove_->EnableMove(active);
    if (unitRotate_) unitRotate_->EnableRotate(active);
    // While inactive the body is kinematic, so forces and collisions do not push the resting bot.
    if (auto* body = Owner().TryGetComponent<engine::Rigidbody>()) body->SetKinematic(!active);
}

void CutGrassBot::ActiveCutBot() {
    if (groundHalo) groundHalo->SetActive(false);
    if (cutCollider) cutCollider->SetActive(true);
    ActiveAgent(true);
    // A start while working replaces the one patrol: the walk in progress is dropped for a new target.
    patrol_.Stop();
    patrol_ = engine::StartRoutine(*this, Patrol());
    if (cutVfx) cutVfx->Play();
}

engine::Task<void> CutGrassBot::Patrol() {
    co_await engine::NextFrame();
    // The loop keeps no locals with destructors across its waits: a stopped routine's frame is
    // destroyed while it waits.
    for (;;) {
        // The flag is set before a target is given, so an arrival reported at once is not lost.
        // Without an agent no arrival would ever be reported, so it starts as true and the wait
        // below passes.
        arrived_ = !unitAgent_;
        const bool toTable = SetRandomTarget(ArrivalCallback());
        // Nothing to patrol: the bot stays home (walking back when it was out) and looks again later,
        // as the first area's tables may still be built while it works.
        if (!toTable && unitAgent_) unitAgent_->SetTarget(originalPosition_, ArrivalCallback());
        co_await engine::WaitUntil([this] { return arrived_; });
        // This pause keeps the loop from spinning when there is no table to visit. After a table
        // visit the next target is chosen without it.
        if (!toTable) co_await engine::WaitSeconds(kLookAgainSeconds);
    }
}

std::function<void()> CutGrassBot::ArrivalCallback() {
    return [self = engine::Ref<CutGrassBot>(this)] {
        if (self) self->arrived_ = true;
    };
}

bool CutGrassBot::SetRandomTarget(std::function<void()> onArrive) {
    SceneVariables* registry = SceneVariables::Instance();
    AreaProp* area = nullptr;
    if (registry) {
        auto it = registry->AreaPropDic().find(Area::Area1);
        if (it != registry->AreaPropDic().end()) area = it->second;
    }
    std::vector<EatInSystem::EatInTable*> tables;
    // Tables that are missing or inactive in the scene are left out of the draw.
    if (area)
        for (auto* t : area->eatInTables)
            if (t && t->Owner().ActiveInHierarchy()) tables.push_back(t);
    if (tables.empty() || !unitAgent_) return false;
    EatInSystem::EatInTable* table = tables[ZoneRandom::Current().RangeInt(0, static_cast<int>(tables.size()))];
    // A table may name its own standing point for the cleaner; otherwise the bot heads for the
    // table's position.
    const engine::Vec3 stand = table->cleanerTrans ? table->cleanerTrans->GetTransform().Position() : table->Owner().GetTransform().Position();
    unitAgent_->SetTarget(stand, std::move(onArrive));
    return true;
}

void CutGrassBot::DisactiveCutBot(std::function<void()> onHome) {
    // The patrol is stopped first, as it could otherwise replace the way home with a new table.
    patrol_.Stop();
    engine::Ref<CutGrassBot> self(this);
    // These steps wait for the arrival, so the brush and effect stay on during the walk back. If
    // the bot is destroyed on the way, onHome is not called.
    auto home = [self, onHome = std::move(onHome)] {
        CutGrassBot* bot = self.Get();
        if (!bot) return;
        if (bot->unitRotate_) bot->unitRotate_->RotateTo(bot->originalRotation_);
        if (bot->groundHalo) bot->groundHalo->SetActive(true);
        if (bot->cutCollider) bot->cutCollider->SetActive(false);
        if (bot->cutVfx) bot->cutVfx->Stop();
        if (onHome) onHome();
    };
    // With no agent to walk it, the bot is treated as already home and the steps run immediately.
    if (unitAgent_)
        unitAgent_->SetTarget(originalPosition_, std::move(home));
    else
        home();
}

// Holding disables the bot's collider and hides the halo while the effect plays; releasing
// reverses all three. Movement and the patrol are not touched here.
void CutGrassBot::SetWaitingForPlayer(bool holding) {
    if (botCollider) botCollider->SetEnabled(!holding);
    if (groundHalo) groundHalo->SetActive(!holding);
    if (cutVfx) {
        if (holding)
            cutVfx->Play();
        else
            cutVfx->Stop();
    }
}
