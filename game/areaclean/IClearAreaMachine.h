#pragma once
// A zone-clearing machine carried by the player.
#include "engine/core/Transform.h"
#include "game/areaclean/ClearAreaMachineType.h"

class IClearAreaMachine {
public:
    virtual ~IClearAreaMachine() = default;
    virtual ClearAreaMachineType MachineType() const = 0;
    virtual bool IsOpen() const = 0;
    // Its position is the work point of the zone's removal step; null when the designer set none.
    virtual engine::Transform* WorkRoot() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};
