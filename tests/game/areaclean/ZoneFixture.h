/*
 * Gives the zone tests a common base. SetUp builds the player away from the origin and starts
 * recording clean events, and MakeZone assembles a zone but leaves initialising and starting it to
 * the test. Frames advances time, and Sweep walks the player across a zone until it is clean or
 * the walk ends. TearDown takes the listener out before the base class tears down its world.
 */
#pragma once
// A level-1 world with a player carrying a mower and a vacuum, and helpers that make grass and trash
// zones: a trigger volume with a ground on the grass layer, an index, a generator and a money creator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/areaclean/AreaMoneyCreator.h"
#include "game/areaclean/CleaningToolSwitcher.h"
#include "game/areaclean/GrassArea.h"
#include "game/areaclean/GrassAreaObjGenerator.h"
#include "game/areaclean/Mower.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/areaclean/QuadtreeContainer.h"
#include "game/areaclean/TrashArea.h"
#include "game/areaclean/TrashAreaObjGenerator.h"
#include "game/areaclean/TrashCollector.h"
#include "game/areaclean/ZoneLayers.h"
#include "game/framework/EventCenter.h"
#include "game/simulation/Player.h"
#include "tests/game/progression/ProgressionFixture.h"

class ZoneTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        MakePlayer();
        EventCenter::AddListener<Area>("OnGrassAreaClean", EventListenerId::Key(this),
                                       std::function<void(Area)>([this](Area a) { cleaned.push_back(a); }));
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        EventCenter::RemoveListener<Area>("OnGrassAreaClean", EventListenerId::Key(this));
        ProgressionTest::TearDown();
    }

    void MakePlayer() {
        engine::SceneObject& o = engine::SceneObject::Create("Player");
        o.SetTag("Player");
        // At z = -30 the player is clear of a 10-unit zone centred on z = 0, so the machines stay
        // closed until a test moves the player.
        o.GetTransform().SetPosition({0, 0, -30});
        o.AddComponent<engine::CapsuleCollider>();
        engine::SceneObject& mowerObj = engine::SceneObject::Create("Mower", &o);
        auto& mowerModel = engine::SceneObject::Create("Model", &mowerObj);
        mowerModel.SetActive(false);
        auto& mowerWork = engine::SceneObject::Create("Work", &mowerObj);
        mowerWork.GetTransform().SetLocalPosition({0, 0.3f, 0});
        mower = &mowerObj.AddComponent<Mower>();
        mower->visiable.Reset(&mowerModel);
        mower->workRoot.Reset(&mowerWork);
        engine::SceneObject& vacuumObj = engine::SceneObject::Create("Vacuum", &o);
        auto& vacuumWork = engine::SceneObject::Create("Work", &vacuumObj);
        vacuumWork.GetTransform().SetLocalPosition({0, 0.3f, 0});
        vacuum = &vacuumObj.AddComponent<TrashCollector>();
        vacuum->workRoot.Reset(&vacuumWork);
        // Trash is worked on and drawn in at the same object.
        vacuum->recycleRoot.Reset(&vacuumWork);
        switcher = &o.AddComponent<CleaningToolSwitcher>();
        player = &o.AddComponent<Player>();
    }

    // A zone of size × size centred at (cx, 0, cz).
    template <class Zone, class Generator>
    Zone& MakeZone(const std::string& name, Area area, float cx, float cz, float size, int count) {
        engine::SceneObject& o = engine::SceneObject::Create(name, zonesRoot());
        o.GetTransform().SetPosition({cx, 0, cz});
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize({size, 2, size});
        // Raises the two-unit-high box by one, so it stands on the ground from y = 0 to 2.
        box.SetCenter({0, 1, 0});
        box.SetTrigger(true);
        // Names the tag that MakePlayer sets, with every layer bit on. The ground's filter names a
        // tag that no object made here carries.
        box.SetFilter({"Player", "", ~0u});
        engine::SceneObject& ground = engine::SceneObject::Create("Ground", &o);
        ground.SetLayer(kGrassLayer);
        auto& groundBox = ground.AddComponent<engine::BoxCollider>();
        groundBox.SetSize({size, 0.1f, size});
        groundBox.SetTrigger(true);
        groundBox.SetFilter({"Nobody", "", ~0u});
        auto& container = o.AddComponent<QuadtreeContainer>();
        container.boxBounds.Reset(&box);
        auto& generator = o.AddComponent<Generator>();
        // The branch that does not apply is discarded at compile time, so a generator needs just
        // its own list of prefabs.
        if constexpr (std::is_same_v<Generator, GrassAreaObjGenerator>)
            generator.grassPrefabs = {"Prefabs/Zones/GrassTuft"};
        else
            generator.itemPrefabs = {"Prefabs/Zones/TrashBag"};
        o.AddComponent<AreaMoneyCreator>();
        // The zone comes last, when its collider, index, generator and money creator are already
        // on the object.
        auto& zone = o.AddComponent<Zone>();
        // These are set after AddComponent, so they are in place for Initialize but not yet while
        // the component is being added. Tests change further settings on the returned zone in the
        // same way.
        zone.type = area;
        zone.totalGrassCount = count;
        return zone;
    }

    engine::SceneObject* zonesRoot() {
        // Made on first use and then shared, so all zones of one test hang under the same root.
        if (!zones_) zones_ = &engine::SceneObject::Create("Zones");
        return zones_;
    }

    void Frames(int n) {
        // Sixty frames make one second of game time.
        for (int i = 0; i < n; ++i) app.Tick(1.0f / 60);
    }
    // Walks the player over the zone's rectangle row by row, a frame per half unit.
    void Sweep(const MachineClearArea& zone, int maxFrames = 20000) {
        // The zone must have a container here, so call this after Initialize and not on a zone
        // that was just reset.
        ZoneRect r = zone.Container()->Bounds();
        int frames = 0;
        // Rows lie 2 units apart and the player moves 0.1 unit per frame. A 10-unit zone has five
        // rows of about 95 frames. The walk may end with the zone unclean, so callers check the
        // state themselves.
        for (float z = r.yMin + 0.5f; z < r.yMax() && !zone.isClean && frames < maxFrames; z += 2)
            for (float x = r.xMin + 0.5f; x < r.xMax() && !zone.isClean && frames < maxFrames; x += 0.1f, ++frames) {
                player->Owner().GetTransform().SetPosition({x, 0, z});
                app.Tick(1.0f / 60);
            }
    }

    Player* player = nullptr;
    Mower* mower = nullptr;
    TrashCollector* vacuum = nullptr;
    CleaningToolSwitcher* switcher = nullptr;
    std::vector<Area> cleaned;

private:
    engine::SceneObject* zones_ = nullptr;
};
