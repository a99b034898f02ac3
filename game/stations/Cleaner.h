#pragma once
// A hired staff member: takes trash to the sink, wipes tables and serves table orders. Its decisions
// come from the behaviour tree on its object (StaffBehaviour); this class holds its stats, its two
// carriers and the targets its tasks share with the rest of the level.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/config/CleanerStat.h"
#include "game/progression/Area.h"
#include "game/progression/AttributeModifier.h"
#include "game/simulation/Entity.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/Carrier.h"
#include "game/stations/CleanerType.h"
#include "game/stations/ITrashTaker.h"
#include "game/stations/NeedBubble_Multiple.h"

namespace EatInSystem {

class EatInTable;
class WashUpSink;

class Cleaner : public engine::Component, public ITrashTaker {
public:
    using Stat = CleanerStat;

    bool inWater = false;
    float diveDepth = 0.5f;  // metres the body sinks in water
    Area serviceArea = Area::StartArea;
    CleanerType cleanType = CleanerType::TrashCleaner;
    static constexpr float REFRESH_STATE_TIME = 0.5f;
    std::vector<engine::Ref<EatInTable>> servingTables;  // when not empty, the only tables it works
    engine::Ref<WashUpSink> specifiedSink;               // when set, the only sink it uses
    AttributeModifier<Stat> assistantStat;
    bool isProgressing = false;
    engine::Ref<FillingObject> fill;
    engine::Ref<NeedBubble_Multiple> needBubble;
    engine::Ref<Carrier> frontCarrier;
    engine::Ref<Carrier> backCarrier;
    engine::Ref<engine::SceneObject> rotateRoot;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Project::GamePlay::Entity> entity;
    engine::Ref<EatInTable> targetTable;
    engine::Ref<engine::SceneObject> idlePoint;

    bool InWater() const { return inWater; }
    void SetInWater(bool value) { inWater = value; }
    float DiveDepth() const { return diveDepth; }
    engine::SceneObject* DiveObj() const { return rotateRoot.Get(); }
    engine::Transform& waterEffectRoot() const { return Owner().GetTransform(); }
    bool IsProgressing() const { return isProgressing; }
    Carrier* FrontCarrier() const { return frontCarrier.Get(); }
    Carrier* BackCarrier() const { return backCarrier.Get(); }
    engine::SceneObject* IdlePoint() const { return idlePoint.Get(); }
    void SetIdlePoint(engine::SceneObject* point) { idlePoint.Reset(point); }
    // The live simulation entity, or -1 before the home made it.
    int EntityId() const;

    float MoveSpeed() const { return assistantStat.FinalValue().moveSpeed; }
    int CleanerCapacity() const { return assistantStat.FinalValue().capacity; }
    float FillingTime() const { return assistantStat.FinalValue().fillingTime; }
    float CleanTime() const { return assistantStat.FinalValue().cleanTime; }
    float RecycleTrashMoney() const { return assistantStat.FinalValue().recycleTrashMoney; }

    // Replaces the base stats; the skill modifiers stay and apply to the new base.
    void InitStat(const Stat& baseStat);
    void StartWorking();
    // Empties both carriers.
    void StopWorking();
    // The final move speed into the simulation and the final capacity onto both carriers.
    void PushMoveSpeed();
    void PushCapacity();
    // The same as the home's value handle, under the per-restaurant skill key.
    void SetSkillData(int skillName, std::function<double()> value);

    static void Reflect(engine::Fields<Cleaner>& f);
};

}  // namespace EatInSystem
