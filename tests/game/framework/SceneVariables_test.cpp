/*
 * Checks what a SceneVariables component does when it starts: it gathers the AreaProp components
 * below SceneProps into a dictionary keyed by area, and it raises an event the first time a level
 * starts. Start happens in the first Tick after the component is added, so the tests set up the
 * scene and the listeners beforehand and look at the results afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Sinks.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameManager.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/AreaProp.h"

using namespace engine;

namespace {
// Builds one child of props holding an AreaProp. The object is switched off before the component
// is added, so a hidden area is never active, not even for a moment.
AreaProp& AddArea(SceneObject& props, const std::string& name, Area area, bool active = true) {
    SceneObject& o = SceneObject::Create(name, &props);
    o.SetActive(active);
    auto& prop = o.AddComponent<AreaProp>();
    prop.area = area;
    return prop;
}
}  // namespace

TEST(SceneVariables, CollectsActiveAreasAndSkipsADuplicateWithALog) {
    Application app;
    auto log = std::make_shared<MemorySink>();
    Log::AddSink(log);
    SceneObject& props = SceneObject::Create("SceneProps");
    AreaProp& start = AddArea(props, "Start", Area::StartArea);
    // Claims the same area as Start but comes later among the children. The first one keeps the
    // entry and this one is named in the log.
    AddArea(props, "StartAgain", Area::StartArea);
    AddArea(props, "Hidden", Area::Area2, false);
    AreaProp& one = AddArea(props, "One", Area::Area1);
    auto& registry = SceneObject::Create("SceneVariables").AddComponent<SceneVariables>();
    // Assigned after AddComponent yet still in time, because the areas are read in the Tick below
    // and not when the component is added.
    registry.SceneProps = Ref<SceneObject>(&props);
    app.Tick(0.02f);
    Log::RemoveSink(log);

    EXPECT_TRUE(registry.Started()) << "a designer slip does not stop the level's start";
    // Four children give two entries: StartAgain is a duplicate and Hidden is inactive.
    ASSERT_EQ(registry.AreaPropDic().size(), 2u);
    EXPECT_EQ(registry.AreaPropDic().at(Area::StartArea), &start);
    EXPECT_EQ(registry.AreaPropDic().at(Area::Area1), &one);
    EXPECT_EQ(registry.AreaPropDic().count(Area::Area2), 0u) << "inactive areas are not collected";
    EXPECT_TRUE(log->Contains("area StartArea is registered twice; StartAgain is skipped"));
    EXPECT_DOUBLE_EQ(SceneVariables::GetItemPrice(ItemType::Cola), 10);
    EXPECT_DOUBLE_EQ(SceneVariables::GetItemPriceOf(3), 30);
}

TEST(SceneVariables, AnnouncesEnteringTheGameOnlyAtTheFirstLevelStart) {
    Application app;
    auto& manager = SceneObject::Create("GameManager").AddComponent<GameManager>();
    int raised = 0, key = 0;
    // The address of key identifies the listener; its value plays no part.
    EventCenter::AddListener<>("OnLoadingEnterGameEvent", &key, [&] { ++raised; });
    SceneObject& first = SceneObject::Create("Level1");
    first.AddComponent<SceneVariables>();
    app.Tick(0.02f);
    // The first level has to be fully gone before the second one starts, which takes the Tick that
    // follows.
    SceneObject::Destroy(&first);
    app.Tick(0.02f);
    SceneObject::Create("Level2").AddComponent<SceneVariables>();
    app.Tick(0.02f);
    EXPECT_EQ(raised, 1);
    // The manager outlives both levels and holds the flag that keeps the second start silent.
    EXPECT_FALSE(manager.EnterGameToLoadingEvent());
}
