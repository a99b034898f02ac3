#pragma once
// The kinds of zone-clearing machine the player carries.
enum class ClearAreaMachineType { Mower = 0, TrashCollector = 1 };

const char* ClearAreaMachineTypeName(ClearAreaMachineType type);
