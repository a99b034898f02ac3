#pragma once
// Headless runs of the shipped first level with lookups of its zones, zone spots and objects.
#include <string>

#include "engine/core/SceneObject.h"
#include "game/areaclean/GrassArea.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/areaclean/PoolTrashArea.h"
#include "game/progression/BuildableObject.h"
#include "tests/support/HeadlessLevel.h"

class ZoneLevel : public HeadlessLevel {
protected:
    using HeadlessLevel::HeadlessLevel;

    // Steps until `done` holds, for at most `seconds` more; false on a timeout.
    template <class F>
    static bool WaitFor(restaurant::Runner& runner, double seconds, F done) {
        return RunUntil(runner, runner.App().GetTime().unscaledTime + seconds, done);
    }
    static BuildableObject* Spot(int id) {
        for (BuildableObject* spot : engine::SceneObject::FindObjectsOfType<BuildableObject>(true))
            if (spot->BuildID == id) return spot;
        return nullptr;
    }
    static GrassArea* Lawn() { return dynamic_cast<GrassArea*>(OriginalAreaCleanManager::Instance()->GetArea(Area::Area1)); }
    static PoolTrashArea* Yard() { return dynamic_cast<PoolTrashArea*>(OriginalAreaCleanManager::Instance()->GetArea(Area::Area2)); }
    // The generated objects still lying in a zone ("Zone_Area1", "Zone_Area2").
    static size_t ObjectsLeft(const char* zone) {
        return engine::SceneObject::Find("Zones")->FindChild(std::string(zone) + "/Objects")->ChildCount();
    }
};
