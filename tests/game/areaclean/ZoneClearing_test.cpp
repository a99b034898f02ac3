/*
 * Runs whole grass and trash zones frame by frame and checks what the player's machines, the clean
 * event, the money and the HUD cell do. A typical test makes a zone, runs a frame, calls
 * Initialize to fill the index and StartArea to allow clearing, then moves the player or removes
 * objects directly. Completion is seen through the zone's clean state and through the list of
 * events the fixture collects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/data/DataError.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Resources.h"
#include "engine/ui/Image.h"
#include "game/areaclean/GrassSliderCell.h"
#include "tests/game/areaclean/ZoneFixture.h"

namespace {

using ZoneClearingTest = ZoneTest;

TEST_F(ZoneClearingTest, MowingAStartedGrassZoneClearsItRaisesTheEventOnceAndClosesTheMower) {
    GrassArea& zone = MakeZone<GrassArea, GrassAreaObjGenerator>("Grass", Area::Area1, 0, 0, 10, 60);
    Frames(1);
    zone.Initialize();
    zone.StartArea();
    // Confirms that the index starts full, so finding it empty after the sweep means the mower
    // removed the objects.
    ASSERT_EQ(zone.Container()->Query(zone.Container()->Bounds()).size(), 60u);
    Sweep(zone);
    EXPECT_TRUE(zone.isClean);
    // The fixture's listener appends one entry per event, so comparing the whole list also catches
    // a second event.
    EXPECT_EQ(cleaned, (std::vector<Area>{Area::Area1}));
    EXPECT_GT(zone.clearPercent, zone.cleanAllPercentage);
    EXPECT_TRUE(zone.Container()->Query(zone.Container()->Bounds()).empty());
    EXPECT_FALSE(mower->IsOpen()) << "the completion closes the working machine";
    Frames(2);
    EXPECT_TRUE(zonesRoot()->FindChild("Grass")->Descendants(true).size() == 1) << "only the ground is left";
    zone.CleanArea();
    EXPECT_EQ(cleaned.size(), 1u) << "clearing a clean zone returns at once";
}

TEST_F(ZoneClearingTest, AZoneNotStartedOpensTheMachineButRemovesNothing) {
    GrassArea& zone = MakeZone<GrassArea, GrassAreaObjGenerator>("Grass", Area::Area1, 0, 0, 10, 30);
    Frames(1);
    zone.Initialize();
    // The zone spans -5 to 5 around the origin and the player starts at z = -30, so this jump
    // takes the player into the trigger.
    player->Owner().GetTransform().SetPosition({0, 0, 0});
    Frames(30);
    EXPECT_TRUE(mower->IsOpen());
    // StartArea was not called, so thirty frames with an open mower count nothing as cleared.
    EXPECT_EQ(zone.clearedGrassCount, 0);
    player->Owner().GetTransform().SetPosition({0, 0, -30});
    Frames(3);
    EXPECT_FALSE(mower->IsOpen()) << "leaving an unclean grass zone closes the mower";
}

TEST_F(ZoneClearingTest, ProgressCompletesOnlyStrictlyAboveTheThresholdAndBurstsFollowTheFloatMarker) {
    GrassArea& zone = MakeZone<GrassArea, GrassAreaObjGenerator>("Grass", Area::Area1, 0, 0, 10, 100);
    zone.needFlyMoney = false;
    std::vector<int> bursts;
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < 100; ++i) objects.push_back(&engine::SceneObject::Create("o"));
    for (int i = 0; i < 100; ++i) {
        // A burst shows up as a change of the marker across one RemoveGrass call. No frame runs
        // inside this loop, so nothing else can move it.
        float marker = zone.lastTriggeredPercentage;
        zone.RemoveGrass(*objects[i]);
        if (zone.lastTriggeredPercentage != marker) bursts.push_back(i + 1);
    }
    // The counts fit a marker that jumps to the current progress at each burst and waits for a
    // further 0.1f. After 30, the float difference 0.40 - 0.30 is just under 0.1f, so the burst
    // comes at 41. From there 51 falls short in the same way and 52 bursts. After 93 the next
    // would need more than the 100 objects.
    EXPECT_EQ(bursts, (std::vector<int>{10, 20, 30, 41, 52, 62, 72, 83, 93}));

    // At exactly the threshold nothing completes; the next object does.
    GrassArea& edge = MakeZone<GrassArea, GrassAreaObjGenerator>("Edge", Area::Area2, 30, 0, 10, 4);
    // With four objects, two removals give exactly 2/4 = 0.5, which is not enough, and the third
    // gives 0.75.
    edge.cleanAllPercentage = 0.5f;
    Frames(1);
    edge.Initialize();
    edge.StartArea();
    auto objs = edge.Container()->Query(edge.Container()->Bounds());
    edge.RemoveGrass(*objs[0]);
    edge.RemoveGrass(*objs[1]);
    // The zone covers x from 25 to 35, so a player at 80 mows nothing in it. The progress after
    // the twenty frames comes from the two direct removals alone.
    player->Owner().GetTransform().SetPosition({80, 0, 0});
    switcher->SwitchTools(ClearAreaMachineType::Mower);
    Frames(20);
    EXPECT_FLOAT_EQ(edge.clearPercent, 0.5f);
    EXPECT_FALSE(edge.isClean);
    edge.RemoveGrass(*objs[2]);
    Frames(1);
    EXPECT_TRUE(edge.isClean);
}

TEST_F(ZoneClearingTest, AnUntouchedBurstIsCollectedForThePlayerAfterTheDelay) {
    GrassArea& zone = MakeZone<GrassArea, GrassAreaObjGenerator>("Grass", Area::Area1, 0, 0, 10, 10);
    auto& money = *zone.Owner().TryGetComponent<AreaMoneyCreator>();
    money.flyMoneyValue = 25;
    // The four seconds of frames below outlast this three-second delay by one second.
    money.lateToCollectTime = 3;
    Frames(1);
    zone.Initialize();
    double before = Data::Currency().Cash();
    auto objs = zone.Container()->Query(zone.Container()->Bounds());
    zone.RemoveGrass(*objs[0]);  // 0.1 of progress: one burst at the object, far from the player
    Frames(60 * 4);
    // Compares with the cash read beforehand, so the starting amount does not matter and a burst
    // paid twice would fail.
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before + 25);
}

TEST_F(ZoneClearingTest, WalkingFromATrashZoneIntoAGrassZoneSwapsTheVacuumForTheMower) {
    TrashArea& trash = MakeZone<TrashArea, TrashAreaObjGenerator>("Trash", Area::Area2, 0, 0, 10, 20);
    // This zone covers x from 5 to 15 and the trash zone -5 to 5, so they meet at x = 5.
    GrassArea& grass = MakeZone<GrassArea, GrassAreaObjGenerator>("Grass", Area::Area1, 10, 0, 10, 20);
    Frames(1);
    trash.Initialize();
    grass.Initialize();
    player->Owner().GetTransform().SetPosition({0, 0, 0});
    Frames(5);
    EXPECT_TRUE(vacuum->IsOpen());
    EXPECT_EQ(player->GetCurrentMachine(), vacuum);
    // One jump leaves the trash zone and enters the grass zone. Closing the vacuum must not undo
    // the opening of the mower, whichever is handled first.
    player->Owner().GetTransform().SetPosition({10, 0, 0});
    Frames(5);
    EXPECT_FALSE(vacuum->IsOpen());
    EXPECT_TRUE(mower->IsOpen());
    EXPECT_EQ(player->GetCurrentMachine(), mower);
}

TEST_F(ZoneClearingTest, ATrashZoneIsCleanWhenItsEventGoesOutAndPulledTrashIsGoneWithinAFewFrames) {
    TrashArea& trash = MakeZone<TrashArea, TrashAreaObjGenerator>("Trash", Area::Area2, 0, 0, 8, 30);
    bool cleanAtEvent = false;
    // Reads IsClean inside the callback, so the zone has to be marked clean before it raises the
    // event. The key differs from the fixture's own, and both listeners receive the event.
    EventCenter::AddListener<Area>("OnGrassAreaClean", EventListenerId::Key(&trash),
                                   std::function<void(Area)>([&](Area) { cleanAtEvent = trash.IsClean(); }));
    Frames(1);
    trash.Initialize();
    trash.StartArea();
    Sweep(trash);
    // The callback refers to local variables, so it is taken out before they go out of scope.
    EventCenter::RemoveListener<Area>("OnGrassAreaClean", EventListenerId::Key(&trash));
    EXPECT_TRUE(cleanAtEvent);
    EXPECT_EQ(cleaned, (std::vector<Area>{Area::Area2}));
    Frames(30);
    // The one descendant left is the ground. Pulled trash may outlive its removal from the index
    // for a short while, hence the thirty frames.
    EXPECT_EQ(zonesRoot()->FindChild("Trash")->Descendants(true).size(), 1u);
}

TEST_F(ZoneClearingTest, AResetZoneIsCleanWithoutObjectsAndTheManagerSkipsSubZones) {
    GrassArea& sub = MakeZone<GrassArea, GrassAreaObjGenerator>("Sub", Area::Area1, 0, 0, 10, 10);
    // Both zones have type Area1 and this one is made first, so getting the other back shows that
    // the flag decides and not the order of creation.
    sub.isSubArea = true;
    GrassArea& main = MakeZone<GrassArea, GrassAreaObjGenerator>("Main", Area::Area1, 20, 0, 10, 10);
    engine::SceneObject& mgrObj = engine::SceneObject::Create("Manager");
    // The manager stays inactive until areaRoot is set, so its activation already sees the zones.
    mgrObj.SetActive(false);
    auto& registry = mgrObj.AddComponent<OriginalAreaCleanManager>();
    registry.areaRoot.Reset(zonesRoot());
    mgrObj.SetActive(true);
    ASSERT_EQ(OriginalAreaCleanManager::Instance(), &registry);
    EXPECT_EQ(registry.GetArea(Area::Area1), &main);
    EXPECT_EQ(registry.GetArea(Area::Area3), nullptr);
    // Initialize was not called on this zone: ResetArea alone has to leave it initialised, clean
    // and without a container.
    main.ResetArea();
    EXPECT_TRUE(main.IsInitialize());
    EXPECT_TRUE(main.IsClean());
    EXPECT_EQ(main.Container(), nullptr) << "nothing generated";
}

// The HUD's start-area cell binds the start area's zone when it shows, fills with that zone's clearing
// and hides once that zone, not another, is clear.
TEST_F(ZoneClearingTest, TheStartAreaCellFollowsItsZoneAndHidesOnceItIsClear) {
    GrassArea& start = MakeZone<GrassArea, GrassAreaObjGenerator>("Start", Area::StartArea, 0, 0, 10, 60);
    GrassArea& other = MakeZone<GrassArea, GrassAreaObjGenerator>("Other", Area::Area1, 30, 0, 10, 10);
    engine::SceneObject& mgrObj = engine::SceneObject::Create("Manager");
    mgrObj.SetActive(false);
    mgrObj.AddComponent<OriginalAreaCleanManager>().areaRoot.Reset(zonesRoot());
    // The manager becomes active before the cell is shown, because the cell binds its zone at that
    // moment.
    mgrObj.SetActive(true);
    engine::SceneObject& cellObj = engine::SceneObject::Create("OriginalGrassCell");
    cellObj.SetActive(false);
    auto& fill = engine::SceneObject::Create("Fill", &cellObj).AddComponent<engine::Image>();
    fill.type = engine::ImageType::Filled;
    // A recognisable amount that differs from the zone's 0, so the test can tell an untouched bar
    // from one set to no progress.
    fill.SetFillAmount(0.25f);
    cellObj.AddComponent<GrassSliderCell>().fill.Reset(&fill);
    cellObj.SetActive(true);
    Frames(2);
    EXPECT_EQ(fill.FillAmount(), 0.25f) << "a zone not yet filled leaves the bar alone";

    start.needFlyMoney = other.needFlyMoney = false;
    start.Initialize();
    start.StartArea();
    Frames(1);
    EXPECT_EQ(fill.FillAmount(), 0.0f);
    // A row of this zone takes about 95 frames, so 250 frames cover about two and a half of its
    // five rows and leave the zone partly cleared.
    Sweep(start, 250);
    Frames(1);
    ASSERT_GT(start.ClearPercent(), 0.05f);
    ASSERT_FALSE(start.IsClean());
    EXPECT_FLOAT_EQ(fill.FillAmount(), start.ClearPercent()) << "the bar shows the start area's progress";

    other.Initialize();
    // Completes the zone directly, without starting or mowing it, and so raises the event for
    // Area1 while the cell follows StartArea.
    other.CleanArea();
    Frames(1);
    EXPECT_TRUE(cellObj.ActiveSelf()) << "another zone's completion leaves the cell up";
    Sweep(start);
    ASSERT_TRUE(start.IsClean());
    // No frame runs between the end of the sweep and this check, so the cell must hide within the
    // frame that completes the zone.
    EXPECT_FALSE(cellObj.ActiveSelf()) << "the start area cleared, the cell hides";
}

TEST_F(ZoneClearingTest, GenerationKeepsClearOfObstaclesAndAZoneWithNothingPlacedIsClearOnceStarted) {
    auto& manager = engine::SceneObject::Create("Manager").AddComponent<OriginalAreaCleanManager>();
    // The mask has one bit per layer, and bit 3 matches the layer given to the block and the wall.
    manager.forbiddenLayers = 1 << 3;
    engine::SceneObject& block = engine::SceneObject::Create("Block");
    block.SetLayer(3);
    block.GetTransform().SetPosition({-2.5f, 0, 0});
    // The box reaches from x = -5 to 0 and z = -5 to 5, which is the left half of the zone made
    // below.
    block.AddComponent<engine::BoxCollider>().SetSize({5, 2, 10});
    GrassArea& zone = MakeZone<GrassArea, GrassAreaObjGenerator>("Grass", Area::Area1, 0, 0, 10, 200);
    Frames(1);
    zone.Initialize();
    for (engine::SceneObject* o : zone.Container()->Query(zone.Container()->Bounds())) EXPECT_GE(o->GetTransform().Position().x, 0);
    // All 200 are placed although half the ground is taken, so a blocked spot must not cost the
    // zone an object.
    EXPECT_EQ(zone.Container()->Query(zone.Container()->Bounds()).size(), 200u);

    engine::SceneObject& wall = engine::SceneObject::Create("Wall");
    wall.SetLayer(3);
    wall.GetTransform().SetPosition({40, 0, 0});
    // The wall covers x from 34 to 46 and the zone 35 to 45, so no free spot is left.
    wall.AddComponent<engine::BoxCollider>().SetSize({12, 2, 12});
    GrassArea& covered = MakeZone<GrassArea, GrassAreaObjGenerator>("Covered", Area::Area2, 40, 0, 10, 50);
    Frames(1);
    covered.Initialize();
    EXPECT_TRUE(log->Contains("placed 0 of 50"));
    EXPECT_TRUE(covered.IsInitialize());
    EXPECT_FALSE(covered.IsClean()) << "not started yet";

    // Nothing to clear, whether the ground is all taken or the count is 0: the zone completes once,
    // without a machine, on its first frame after starting.
    GrassArea& none = MakeZone<GrassArea, GrassAreaObjGenerator>("None", Area::Area3, 80, 0, 10, 0);
    TrashArea& yard = MakeZone<TrashArea, TrashAreaObjGenerator>("Yard", Area::Area4, 120, 0, 10, 0);
    Frames(1);
    none.Initialize();
    yard.Initialize();
    // The list type is spelled out because the three pointers have different types and need their
    // common base.
    for (IOriginalCleanArea* zone : std::initializer_list<IOriginalCleanArea*>{&covered, &none, &yard}) zone->StartArea();
    Frames(3);
    EXPECT_TRUE(covered.IsClean());
    EXPECT_TRUE(none.IsClean());
    EXPECT_TRUE(yard.IsClean());
    // The order in which the zones complete is not part of the check, so the events are sorted
    // first. A repeated event would still make the list too long.
    std::sort(cleaned.begin(), cleaned.end());
    EXPECT_EQ(cleaned, (std::vector<Area>{Area::Area2, Area::Area3, Area::Area4})) << "each once";
}

// A generator with nothing to place would leave its zone unclearable: an empty or missing list is
// refused when the level loads, naming the file and the field.
TEST_F(ZoneClearingTest, AGeneratorWithoutTemplatesIsRefusedAtLoad) {
    struct Case {
        const char* type;
        const char* field;
        const char* value;
    };
    // Two cases give an empty list. The third gives a bare string where a list belongs.
    for (const Case& c : {Case{"GrassAreaObjGenerator", "grassPrefabs", "[]"}, Case{"TrashAreaObjGenerator", "itemPrefabs", "[]"},
                          Case{"GrassAreaObjGenerator", "grassPrefabs", "\"Prefabs/Zones/GrassTuft\""}}) {
        // The value is pasted in as raw JSON, so it brings its own brackets or quotes. The first
        // case becomes a component with "grassPrefabs": [].
        const std::string text = std::string(R"({"name": "Zone", "components": [{"type": ")") + c.type + R"(", ")" +
                                 c.field + R"(": )" + c.value + "}]}";
        engine::ReadContext ctx("LEVEL_9.json");
        try {
            engine::Resources::Current().BuildObject(engine::Json::parse(text), ctx);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << c.type << " " << c.value << " was accepted";
        } catch (const engine::DataError& e) {
            // The file name comes from the read context above, so a loader that drops the context
            // fails here.
            EXPECT_NE(std::string(e.what()).find("LEVEL_9.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
