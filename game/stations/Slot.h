#pragma once
// One placement of a storage: a rest pose under the storage's base point and at most one item.
// Storages hold their slots by shared pointer so that a flight landing on a later frame can tell
// whether its slot is still in the storage.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Item;

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;
    friend bool operator==(const Vector3Int&, const Vector3Int&) = default;
};

struct Slot {
    Vector3Int coord;  // y is the index in a stack
    engine::Vec3 initialLocalPos{};
    engine::Quat initialLocalRotation = engine::Quat::Identity();
    engine::Vec3 adjustedLocalPos{};  // the rest position shifted by a carrier's sway
    engine::Quat adjustedLocalRotation = engine::Quat::Identity();
    bool isStill = true;  // true until the item has landed on the slot
    engine::Ref<Item> item;
};
