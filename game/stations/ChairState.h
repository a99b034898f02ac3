#pragma once

namespace EatInSystem {

// A chair is taken, free and clean, or left dirty by its last customer.
enum class ChairState { HasCustomer = 0, Clean = 1, Dirty = 2 };

// The kind of seat a table offers; it chooses the customer's sitting pose.
enum class TableState { Table = 0, DeckChair = 1, PoolTable = 2, InWaterTable = 3 };

}  // namespace EatInSystem
