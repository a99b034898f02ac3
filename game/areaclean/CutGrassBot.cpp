#include "game/areaclean/CutGrassBot.h"

#include "engine/core/Time.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/ZoneRandom.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/AreaProp.h"
#include "game/stations/EatInTable.h"

void CutGrassBot::Awake() {
    if (!botCollider) botCollider.Reset(Owner().TryGetComponent<engine::BoxCollider>());
    originalPosition_ = Owner().GetTransform().Position();
    originalRotation_ = Owner().GetTransform().Rotation();
    if (cutCollider) cutCollider->SetActive(false);
}

void CutGrassBot::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    InLoopGrassManager* manager = InLoopGrassManager::Instance();
    if (!manager || manager->isManuallyCutGrass) return;
    if (InLoopGrassManager::FirstCutGrassFloor()) {
        if (manager->grassNeedCut) manager->ActiveManually();
        return;
    }
    manager->CheckToOpenCutGrassPanel();
}

void CutGrassBot::ActiveCutBot() {
    if (groundHalo) groundHalo->SetActive(false);
    if (cutCollider) cutCollider->SetActive(true);
    // A start while working replaces the one patrol: the walk in progress is dropped for a new target.
    patrolling_ = true;
    lookAgain_ = 0;
    SetRandomTarget();
    if (cutVfx) cutVfx->Play();
}

void CutGrassBot::SetRandomTarget() {
    SceneVariables* registry = SceneVariables::Instance();
    AreaProp* area = nullptr;
    if (registry) {
        auto it = registry->AreaPropDic().find(Area::Area1);
        if (it != registry->AreaPropDic().end()) area = it->second;
    }
    std::vector<EatInSystem::EatInTable*> tables;
    if (area)
        for (auto* t : area->eatInTables)
            if (t && t->Owner().ActiveInHierarchy()) tables.push_back(t);
    if (tables.empty()) {
        // Nothing to patrol: the bot stays home (walking back when it was out) and looks again later,
        // as the first area's tables may still be built while it works.
        WalkTo(originalPosition_, [this] {
            if (patrolling_) lookAgain_ = kLookAgainSeconds;
        });
        return;
    }
    EatInSystem::EatInTable* table = tables[ZoneRandom::Current().RangeInt(0, static_cast<int>(tables.size()))];
    WalkTo(table->cleanerTrans ? table->cleanerTrans->GetTransform().Position() : table->Owner().GetTransform().Position(), [this] {
        if (patrolling_) SetRandomTarget();
    });
}

void CutGrassBot::WalkTo(engine::Vec3 target, std::function<void()> onArrive) {
    target_ = target;
    walking_ = true;
    onArrive_ = std::move(onArrive);
}

void CutGrassBot::DisactiveCutBot(std::function<void()> onHome) {
    patrolling_ = false;
    lookAgain_ = 0;
    WalkTo(originalPosition_, [this, onHome = std::move(onHome)] {
        Owner().GetTransform().SetRotation(originalRotation_);
        if (groundHalo) groundHalo->SetActive(true);
        if (cutCollider) cutCollider->SetActive(false);
        if (cutVfx) cutVfx->Stop();
        if (onHome) onHome();
    });
}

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

void CutGrassBot::Update() {
    if (!walking_) {
        if (lookAgain_ > 0 && (lookAgain_ -= engine::Time::DeltaTime()) <= 0 && patrolling_) SetRandomTarget();
        return;
    }
    engine::Transform& t = Owner().GetTransform();
    t.SetPosition(engine::Vec3::MoveTowards(t.Position(), target_, kSpeed * engine::Time::DeltaTime()));
    if (engine::Vec3::Distance(t.Position(), target_) > 0.05f) return;
    walking_ = false;
    auto arrive = std::move(onArrive_);
    onArrive_ = nullptr;
    if (arrive) arrive();
}
