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
#include "game/stations/Carrier.h"
#include "game/stations/ItemType.h"

namespace EatInSystem {

class Customer_EatIn : public engine::Component, public IPool {
public:
    engine::Ref<engine::SceneObject> rotateRoot;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Carrier> carrier;
    float eatTime = 5;  // seconds for a meal
    int trashCount = 1;
    bool useChairTrashCount = true;  // take the trash count from the chair
    engine::Ref<engine::ParticleSystem> vfx_MusicParticle;
    engine::Ref<FillingObject> fill;
    engine::Ref<engine::SceneObject> moneyCreateTrans;  // where paid bills appear
    engine::Ref<Project::GamePlay::Entity> entity;

    // Set by the spawner for each life.
    engine::Ref<engine::SceneObject> disablePoint;
    std::vector<::Area> canSitAreas;

    // What the customer wants, in the order it was made; a count may be 0.
    std::vector<std::pair<ItemType, int>> needDic;
    // Items taken from a counter this life, counted when taken, so items still flying to the
    // carrier count as held.
    std::vector<std::pair<ItemType, int>> takenDic;
    // The text of the need bubble while one is shown ("No Seat!"), empty when hidden.
    std::string bubbleText;

    int TakenCount(ItemType type) const;
    void AddTaken(ItemType type, int count);
    void ShowBubbleText(const std::string& text) { bubbleText = text; }
    void HideBubble() { bubbleText.clear(); }

    // Empties the carrier, hides the fill bar and points the entity's Animator at this animator.
    void Init();
    int EntityId() const { return entity ? entity->entityId : -1; }

    static void Reflect(engine::Fields<Customer_EatIn>& f);
};

}  // namespace EatInSystem
