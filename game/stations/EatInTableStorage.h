#pragma once
// The trash pile of an eat-in table: customers leave trash here while they eat; the player or staff
// take it to a sink.
#include <map>
#include <vector>

#include "engine/data/Reflection.h"
#include "game/stations/ItemType.h"
#include "game/stations/Storage.h"

namespace EatInSystem {

class EatInTableStorage : public Storage {
public:
    std::vector<ItemType> trashItemTypes{ItemType::Fork, ItemType::Spoon, ItemType::DirtyDish, ItemType::Goblet};
    std::map<ItemType, int> slotsDic;

    // Makes one trash item of a random type from "Item/<name>" at the base point and stores it.
    void CreateTrashToStore();
    // Scatters the item within 2 units of the base point on the ground plane.
    void Store(engine::SceneObject* itemObj) override;
    engine::SceneObject* Withdraw() override;

    static void Reflect(engine::Fields<EatInTableStorage>& f);
};

}  // namespace EatInSystem
