#pragma once
// Simulation records that link an entity to scene objects and station classes. Every link is
// non-owning and reads as null once its target is destroyed; the world never destroys what they name.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/progression/Area.h"
#include "game/simulation/PathSeeker.h"
#include "game/simulation/TransformRef.h"

namespace EatInSystem {
class Customer_EatIn;
class Cleaner;
class EatInChair;
}  // namespace EatInSystem
namespace EmergentEvent {
class FattyBoyHandle;
class SleepEventHandle;
}  // namespace EmergentEvent
class Counter_Marvok;
class Storage;
class Investor;
class Item;

namespace Project::GamePlay::Ecs {

struct Transform {
    TransformRef transform;
};

struct Rigidbody {
    engine::Ref<engine::Rigidbody> rigidbody;
};

struct Animator {
    engine::Ref<engine::Animator> animator;
};

struct Seeker {
    engine::Ref<PathSeeker> seeker;
};

struct Canvas {
    engine::Ref<engine::Canvas> canvas;
};

struct Image {
    engine::Ref<engine::Image> image;
};

struct Customer {
    engine::Ref<EatInSystem::Customer_EatIn> customer;
};

struct Cleaner {
    engine::Ref<EatInSystem::Cleaner> cleaner;
};

struct Counter {
    engine::Ref<Counter_Marvok> counter;
};

struct StorageComponent {
    engine::Ref<::Storage> storage;
};

struct Chair {
    engine::Ref<EatInSystem::EatInChair> chair;
};

struct AreaCom {
    ::Area area{};
};

struct FattyBoy {
    engine::Ref<EmergentEvent::FattyBoyHandle> fattyBoyHandle;
};

struct CustomerSleepEvent {
    engine::Ref<EmergentEvent::SleepEventHandle> customerSleepHandle;
};

struct InvestorComponent {
    engine::Ref<::Investor> investor;
};

struct ItemComponent {
    engine::Ref<::Item> item;
};

}  // namespace Project::GamePlay::Ecs
