#pragma once
// The eat-in customer's scene class: its parts, its meal settings and where it may sit and leave.
// A pooled object: Init puts back what a new life expects.
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/framework/Poolable.h"
#include "game/progression/Area.h"
#include "game/simulation/Entity.h"
#include "game/simulation/FillingObject.h"
#include "game/simulation/SkinController.h"
#include "game/stations/Carrier.h"
#include "game/stations/ItemType.h"
#include "game/stations/NeedBubble_Multiple.h"

namespace EatInSystem {

class Customer_EatIn : public engine::Component, public IPool {
public:
    bool inWater = false;
    float diveDepth = 0.5f;  // metres the body sinks in water
    engine::Ref<Project::GamePlay::Entity> entity;
    engine::Ref<Carrier> carrier;
    engine::Ref<engine::SceneObject> rotateRoot;
    float eatTime = 3;  // seconds for a meal
    int trashCount = 8;  // trash left when the chair does not decide
    bool useChairTrashCount = true;  // take the trash count from the chair
    engine::Ref<engine::ParticleSystem> vfx_MusicParticle;
    engine::Ref<engine::ParticleSystem> vfx_SleepParticle;
    engine::Ref<NeedBubble_Multiple> needBubble;
    engine::Ref<engine::SceneObject> cashPopTrans;
    engine::Ref<engine::SceneObject> moneyCreateTrans;  // where paid bills appear

    // Set by the spawner for each life.
    engine::Ref<engine::SceneObject> disablePoint;
    std::vector<::Area> canSitAreas;

    engine::Ref<FillingObject> fill;
    // What the customer wants, in the order it was made; a count may be 0.
    std::vector<std::pair<ItemType, int>> needDic;
    engine::Ref<SkinController> skin;
    engine::Ref<engine::Animator> animator;

    // Items taken from a counter this life, counted when taken, so items still flying to the
    // carrier count as held.
    std::vector<std::pair<ItemType, int>> takenDic;
    // The text the need bubble shows ("No Seat!"), empty while it is hidden or shows items; kept so
    // the text can be read without a bubble object.
    std::string bubbleText;

    bool InWater() const { return inWater; }
    void SetInWater(bool value) {
        if (inWater != value) inWater = value;
    }
    float DiveDepth() const { return diveDepth; }
    engine::SceneObject* DiveObj() const { return rotateRoot.Get(); }
    engine::Transform& WaterEffectRoot() { return Owner().GetTransform(); }
    FillingObject* Fill() const { return fill.Get(); }
    // The skin controller on this object, looked up the first time.
    SkinController* Skin();

    int TakenCount(ItemType type) const;
    void AddTaken(ItemType type, int count);
    // Shows the text alone in the need bubble.
    void ShowBubbleText(const std::string& text);
    void HideBubble();

    // True while the customer waits for food that has not all arrived (state WaitForFoodEnough).
    bool NeedServe() const;
    bool NeedOrder() const { return NeedServe(); }

    // The meal settings from the level's tuning, an empty carrier, hidden bar and bubble, a new look;
    // points the entity's Animator at the animator of the look.
    void Init();
    int EntityId() const { return entity ? entity->entityId : -1; }

    static void Reflect(engine::Fields<Customer_EatIn>& f);
};

}  // namespace EatInSystem
