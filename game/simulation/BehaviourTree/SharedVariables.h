#pragma once
// The shared-variable kinds of the staff task library. Each holds a generation-checked handle, so a
// variable whose object was destroyed reads as unset.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/bt/SharedVariable.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/stations/ItemType.h"

class Carrier;
class CleanZone;
class SingleItemStorage;
class Storage;
namespace EatInSystem {
class EatInTable;
class WashUpSink;
}  // namespace EatInSystem

namespace Project::GamePlay::BehaviourTree {

using SharedCarrier = engine::bt::SharedVariable<engine::Ref<Carrier>>;
using SharedCleanZone = engine::bt::SharedVariable<engine::Ref<CleanZone>>;
using SharedItemType = engine::bt::SharedVariable<ItemType>;
using SharedSingleItemStorage = engine::bt::SharedVariable<engine::Ref<SingleItemStorage>>;
using SharedStorage = engine::bt::SharedVariable<engine::Ref<Storage>>;
using SharedTable = engine::bt::SharedVariable<engine::Ref<EatInSystem::EatInTable>>;
using SharedWashUpSink = engine::bt::SharedVariable<engine::Ref<EatInSystem::WashUpSink>>;
// A point to walk to or show something at: the object whose transform it is.
using SharedTransform = engine::bt::SharedVariable<engine::Ref<engine::SceneObject>>;
using SharedFloat = engine::bt::SharedVariable<float>;
using SharedBool = engine::bt::SharedVariable<bool>;

}  // namespace Project::GamePlay::BehaviourTree

// Item types in tree documents are written by name ("Hamburger").
inline void from_json(const nlohmann::json& j, ItemType& type) {
    const std::optional<ItemType> parsed = j.is_string() ? ParseItemType(j.get<std::string>()) : std::nullopt;
    if (!parsed) throw std::invalid_argument(j.dump() + " is not an item type");
    type = *parsed;
}
