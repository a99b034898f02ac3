/*
 * Creates objects from JSON templates through Managers::Resource() and checks when Destory parks
 * them in a pool, when it destroys them, and what a later Create hands back. Each test runs on its
 * own Application, with templates written to a test resource store and an empty scene called
 * Level. Parked objects sit under a holder object in the scene, while the registry that finds them
 * lives outside it, so the two can go out of step when a scene is replaced. The last test covers
 * icon lookup, which shares the resource manager but not the pools.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/log/Sinks.h"
#include "game/framework/FrameworkTypes.h"
#include "game/framework/LevelLoading.h"
#include "game/framework/Managers.h"
#include "game/framework/Poolable.h"
#include "tests/game/ui/TestResources.h"

namespace {

// Inheriting IPool is what makes Destory park the owner instead of destroying it. The class needs
// no body because only its presence on the object is checked here.
class PooledMarker : public engine::Component, public IPool {};

using engine::Ref;
using engine::SceneObject;
using engine::TrackGeneration;

class PoolsTest : public ::testing::Test {
protected:
    PoolsTest() {
        RegisterFrameworkTypes();
        // Templates name their components by string, so the type has to be registered before the
        // first Create reads one.
        engine::ComponentTypes::Register<PooledMarker>("PooledMarker");
        engine::Log::AddSink(log);
        res.Write("Prefabs/Item/Hamburger",
                  R"({ "name": "Burger", "position": [1, 2, 3], "components": [ { "type": "PooledMarker" } ] })");
        // Same last path segment as the template above but another folder, which lets a test show
        // that pools are keyed by that segment alone.
        res.Write("Prefabs/Other/Hamburger", R"({ "components": [ { "type": "PooledMarker" } ] })");
        res.Write("Prefabs/Plain", R"({ "position": [1, 2, 3] })");
        res.Write("Icons/Icon_item_Hamburger", "{}");
        app.Scenes().LoadEmptyScene("Level");
    }
    // The sink was handed to the static Log, so without this it would stay registered after the
    // test and collect the messages of later ones.
    ~PoolsTest() override { engine::Log::RemoveSink(log); }

    SceneObject& Create(const std::string& path, SceneObject* parent = nullptr, bool world = false) {
        return Managers::Resource().Create(path, parent, world);
    }
    // Puts a loader into the LoadingScene state. While it is there, objects are destroyed rather
    // than parked.
    void StartLoading() {
        auto& loader = SceneObject::Create("LevelLoading").AddComponent<LevelLoading>();
        loader.SetState(LoadState::LoadingScene);
    }
    size_t IconErrors() const {
        size_t n = 0;
        // The comparison adds 0 or 1, so only messages that match the whole text are counted.
        for (auto& t : log->Texts()) n += t == "Icon:Icon_item_Cola不存在!!!";
        return n;
    }

    // Declared before res, which is built from it. Members are destroyed in reverse, so the
    // application also outlives the resources.
    engine::Application app;
    testsupport::TestResources res{app};
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

}  // namespace

TEST_F(PoolsTest, ParkedObjectIsReusedAndOldHandlesGoEmpty) {
    SceneObject& a = Create("Item/Hamburger");
    SceneObject& b = Create("Item/Hamburger");
    EXPECT_NE(&a, &b);
    // The template calls itself Burger, yet the object is named after the last part of its path.
    // The pool and its holder take their names from the same part.
    EXPECT_EQ(a.Name(), "Hamburger");
    EXPECT_EQ(b.Name(), "Hamburger");

    // A reused object keeps its address, so a plain pointer cannot tell its first life from its
    // second. These tracking handles stay set while the object is parked and go empty once it is
    // handed out again.
    Ref<SceneObject> oldHandle(&a, TrackGeneration::Yes);
    Ref<PooledMarker> oldComponent(a.TryGetComponent<PooledMarker>(), TrackGeneration::Yes);
    Managers::Resource().Destory(a);
    EXPECT_FALSE(a.ActiveSelf());
    ASSERT_NE(a.Parent(), nullptr);
    EXPECT_EQ(a.Parent()->Name(), "HamburgerPool");
    EXPECT_TRUE(oldHandle) << "parking alone does not invalidate";

    SceneObject& c = Create("Item/Hamburger");
    EXPECT_EQ(&c, &a);
    EXPECT_TRUE(c.ActiveInHierarchy());
    EXPECT_FALSE(oldHandle);
    EXPECT_FALSE(oldComponent);
    // A handle taken after the reuse belongs to the new life, so the same address is valid through
    // it.
    EXPECT_TRUE(Ref<SceneObject>(&c, TrackGeneration::Yes));
}

TEST_F(PoolsTest, ParkedObjectsComeBackInTheOrderTheyWereParked) {
    SceneObject* made[3] = {&Create("Item/Hamburger"), &Create("Item/Hamburger"), &Create("Item/Hamburger")};
    for (SceneObject* o : made) Managers::Pool().RecycleSceneObject(*o);
    // The pool is first in, first out: made[0] comes back first, then made[1], then made[2]. The
    // loop also empties it, which the next check relies on.
    for (SceneObject* o : made) EXPECT_EQ(&Create("Item/Hamburger"), o);
    EXPECT_NE(&Create("Item/Hamburger"), made[0]) << "an empty pool falls back to a new copy";
}

TEST_F(PoolsTest, AnObjectParkedTwiceIsHandedOutOnce) {
    SceneObject& a = Create("Item/Hamburger");
    Managers::Pool().RecycleSceneObject(a);
    // The second park must not add a second entry, or two callers would end up sharing one object.
    Managers::Pool().RecycleSceneObject(a);
    EXPECT_EQ(&Create("Item/Hamburger"), &a);
    EXPECT_NE(&Create("Item/Hamburger"), &a);
}

TEST_F(PoolsTest, PlacementOfNewAndParkedObjects) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});

    // With world false the template position is an offset from the parent: 10 + 1 gives x = 11.
    // With world true it is the final position, so x stays 1.
    EXPECT_EQ(Create("Plain", &parent, false).GetTransform().Position(), (engine::Vec3{11, 2, 3}));
    EXPECT_EQ(Create("Plain", &parent, true).GetTransform().Position(), (engine::Vec3{1, 2, 3}));

    SceneObject& item = Create("Item/Hamburger");
    item.GetTransform().SetPosition({5, 5, 5});
    Managers::Resource().Destory(item);
    // Neither the template's (1, 2, 3) nor the parent's offset of 10 is applied on reuse;
    // otherwise x would be 1, 11 or 15 instead of 5.
    SceneObject& again = Create("Item/Hamburger", &parent, false);
    EXPECT_EQ(again.Parent(), &parent);
    EXPECT_EQ(again.GetTransform().Position(), (engine::Vec3{5, 5, 5})) << "a parked object keeps its world placement";
}

TEST_F(PoolsTest, TemplatesWithTheSameFileNameShareOnePool) {
    SceneObject& item = Create("Item/Hamburger");
    Managers::Resource().Destory(item);
    // The caller asks for the Other template and receives an object built from the Item one, so
    // templates with equal file names need to be interchangeable.
    EXPECT_EQ(&Create("Other/Hamburger"), &item);
}

TEST_F(PoolsTest, DestoryParksOnlyMarkedObjectsWhileNoLevelLoads) {
    Ref<SceneObject> plain(&Create("Plain"));
    Managers::Resource().Destory(*plain);
    // Destruction takes effect during the frame, so the handle can only be checked after a Tick.
    app.Tick(0.02f);
    EXPECT_FALSE(plain) << "no marker: destroyed";

    Ref<SceneObject> item(&Create("Item/Hamburger"));
    StartLoading();
    Managers::Resource().Destory(*item);
    app.Tick(0.02f);
    EXPECT_FALSE(item) << "marker during a load: destroyed";
}

TEST_F(PoolsTest, ObjectParkedDirectlyDuringALoadIsDestroyed) {
    Ref<SceneObject> item(&Create("Item/Hamburger"));
    StartLoading();
    Managers::Pool().RecycleSceneObject(*item);
    app.Tick(0.02f);
    EXPECT_FALSE(item);
    // A refused park must not leave an empty pool entry behind either.
    EXPECT_FALSE(Managers::Pool().HasPool("Hamburger"));
}

TEST_F(PoolsTest, ClearForgetsPoolsAndTheNextParkMakesANewHolder) {
    SceneObject& item = Create("Item/Hamburger");
    Managers::Resource().Destory(item);
    Managers::Pool().Clear();
    // GetSceneObject answers null when it has nothing to give; falling back to a new copy is the
    // work of Create.
    EXPECT_EQ(Managers::Pool().GetSceneObject("Hamburger", nullptr), nullptr);
    EXPECT_NE(&Create("Item/Hamburger"), &item);

    SceneObject& next = Create("Item/Hamburger");
    Managers::Resource().Destory(next);
    ASSERT_NE(next.Parent(), nullptr);
    // item still hangs under the old holder, so comparing the two parents shows that the second
    // park did not pick that holder up again.
    EXPECT_NE(next.Parent(), item.Parent()) << "a fresh holder";
}

TEST_F(PoolsTest, PoolWhoseHolderWentWithItsSceneIsReplaced) {
    SceneObject& first = Create("Item/Hamburger");
    Managers::Resource().Destory(first);
    app.Scenes().LoadEmptyScene("NextLevel");  // holder and parked object go, the registry keeps the pool
    app.Tick(0.02f);

    // The pool entry still exists but its object is gone, so the lookup has to answer null rather
    // than hand out a destroyed object.
    EXPECT_EQ(Managers::Pool().GetSceneObject("Hamburger", nullptr), nullptr);
    SceneObject& second = Create("Item/Hamburger");
    Managers::Resource().Destory(second);
    ASSERT_NE(second.Parent(), nullptr);
    EXPECT_EQ(second.Parent()->Name(), "HamburgerPool");
    EXPECT_EQ(&Create("Item/Hamburger"), &second);
}

TEST_F(PoolsTest, MissingTemplateThrows) { EXPECT_THROW(Create("Item/Nothing"), engine::MissingResourceError); }

TEST_F(PoolsTest, IconsAreCachedOnceFoundAndMissesAreNot) {
    EXPECT_EQ(Managers::Resource().LoadIcon("Icon_item_Hamburger"), "Icons/Icon_item_Hamburger");
    // With the file gone, the next lookup can only succeed from the cache.
    res.Remove("Icons/Icon_item_Hamburger");
    EXPECT_EQ(Managers::Resource().LoadIcon("Icon_item_Hamburger"), "Icons/Icon_item_Hamburger");

    EXPECT_EQ(Managers::Resource().LoadIcon("Icon_item_Cola"), "");
    // Each miss looks again and logs again, hence two errors. If misses were cached, the icon
    // written below would never be found.
    EXPECT_EQ(Managers::Resource().LoadIcon("Icon_item_Cola"), "");
    EXPECT_EQ(IconErrors(), 2u);
    res.Write("Icons/Icon_item_Cola", "{}");
    EXPECT_EQ(Managers::Resource().LoadIcon("Icon_item_Cola"), "Icons/Icon_item_Cola");
}
