#pragma once

namespace EatInSystem {

// What a staff member does: take trash and wipe, or also serve table orders.
enum class CleanerType { TrashCleaner = 0, ChefTableOrder = 1, OrderAndCarrier = 2 };

}  // namespace EatInSystem
