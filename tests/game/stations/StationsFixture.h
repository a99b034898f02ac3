#pragma once
// The simulation world with the stations' types registered, carriers with entities, and item
// objects made from the shipped item templates through the pool.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/framework/GameTypes.h"
#include "game/framework/Managers.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/stations/Carrier.h"
#include "game/stations/Item.h"
#include "game/stations/StationsTypes.h"
#include "tests/game/simulation/SimulationFixture.h"

class StationsTest : public SimulationTest {
protected:
    void SetUp() override {
        SimulationTest::SetUp();
        engine::RegisterPhysicsTypes();
        RegisterGameTypes();
        RegisterStationsTypes();
    }

    // A carrier of the given kind on its own object, its stack hanging under a "Base" child.
    template <class TCarrier = Carrier>
    TCarrier& MakeCarrier(const std::string& name, int capacity) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        engine::SceneObject& base = engine::SceneObject::Create("Base", &object);
        auto& carrier = object.AddComponent<TCarrier>();
        carrier.storageBasePoint.Reset(&base);
        carrier.maxCapacity = capacity;
        Project::Helper::EcsComponentHelper::StorageHelper::CreateCarrier(carrier);
        return carrier;
    }
    static engine::SceneObject& NewItem(ItemType type) {
        return Managers::Resource().Create("Item/" + ItemTypeName(type));
    }
    static ItemType TypeAt(const Storage& storage, size_t index) {
        return storage.Slots().at(index)->item->itemType;
    }
    int EntityOf(Storage& storage) { return storage.Entity()->entityId; }
};
