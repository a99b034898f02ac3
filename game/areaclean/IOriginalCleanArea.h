#pragma once
// An overgrown zone of a level, belonging to one Area: filled with objects (Initialize), started, then
// cleared by the player's machine; "OnGrassAreaClean" announces its Area once when it is cleared.
#include "game/progression/Area.h"

class IOriginalCleanArea {
public:
    virtual ~IOriginalCleanArea() = default;
    virtual Area GetAreaType() const = 0;
    virtual bool IsSubArea() const = 0;
    virtual bool IsInitialize() const = 0;
    virtual bool IsClean() const = 0;
    virtual float ClearPercent() const = 0;
    virtual void CleanArea() = 0;
    virtual void Initialize() = 0;
    virtual void StartArea() = 0;
    // Marks a zone that was cleared before the level loaded: nothing is generated.
    virtual void ResetArea() = 0;
};
