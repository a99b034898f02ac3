/*
 * Drives a small scene through whole frames and checks which enter, stay and exit messages its
 * trigger colliders send, in what order, and how many contacts the physics world counts. Recorder
 * components append each hook call to one shared log, which most tests compare with an expected
 * list. A test moves or changes objects first and ticks the application afterwards, because
 * contacts begin and persist at fixed steps. The tests of exact shapes and of the walking player
 * read the contact count instead of the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Writes one line per hook call, such as Zone.Enter(Player): the hearer, the hook, then the other
// collider's name. The recorders of a scene share one log, so its lines show the order of calls
// across objects.
class TriggerRecorder : public Component {
public:
    explicit TriggerRecorder(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void OnTriggerEnter(Collider& other) override { Add("Enter", other); }
    void OnTriggerStay(Collider& other) override { Add("Stay", other); }
    void OnTriggerExit(Collider& other) override { Add("Exit", other); }
    std::function<void(Collider&)> onEnter;

private:
    void Add(const char* hook, Collider& other) {
        log_->push_back(Name() + "." + hook + "(" + other.Name() + ")");
        // The line is logged before the callback runs, so messages the callback itself causes land
        // after the enter that set it off.
        if (onEnter && std::string(hook) == "Enter") onEnter(other);
    }
    // Shared ownership keeps the log alive for messages sent while the application is torn down,
    // since Stage releases its own pointer before app is destroyed.
    std::shared_ptr<Log> log_;
};

// A trigger zone (a 2×2×2 box at the origin) and a player sphere waiting outside it.
struct Stage {
    // Members are initialised in this order, and it counts: app comes before the objects created
    // in it, and zoneBox is made before playerBall, which is why the zone hears first in kEnter
    // and kStay.
    Application app;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    SceneObject& zone = SceneObject::Create("Zone");
    BoxCollider& zoneBox = zone.AddComponent<BoxCollider>();
    TriggerRecorder& zoneRec = zone.AddComponent<TriggerRecorder>(log);
    SceneObject& player = SceneObject::Create("Player");
    SphereCollider& playerBall = player.AddComponent<SphereCollider>();
    TriggerRecorder& playerRec = player.AddComponent<TriggerRecorder>(log);

    Stage() {
        zoneBox.SetSize({2, 2, 2});
        zoneBox.SetTrigger(true);
        player.GetTransform().SetPosition({5, 0, 0});
    }
    void In() { player.GetTransform().SetPosition({0.5f, 0, 0}); }
    void Out() { player.GetTransform().SetPosition({5, 0, 0}); }
    // One frame of one fixed step.
    void Step(int frames = 1) {
        // At time scale 1 a tick of 0.02 seconds makes one fixed step, as 0.06 makes three, so
        // frames and fixed steps are the same number here.
        for (int i = 0; i < frames; ++i) app.Tick(0.02f);
    }
};

const Log kEnter = {"Zone.Enter(Player)", "Player.Enter(Zone)"};
const Log kStay = {"Zone.Stay(Player)", "Player.Stay(Zone)"};
const Log kExit = {"Zone.Exit(Player)", "Player.Exit(Zone)"};

Log Join(std::initializer_list<Log> parts) {
    Log out;
    for (const Log& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct TriggerCase {
    const char* name;
    std::function<void(Stage&)> script;
    Log expected;
};

}  // namespace

TEST(Triggers, EnterStayExitAcrossFixedSteps) {
    // In the first case three steps inside give an enter and two stays, the first step outside
    // gives the exit and the second gives nothing. Who hears an exit depends on how the contact
    // ends: a deactivated or destroyed player is silent, while losing just a collider leaves both
    // objects able to hear. Destruction waits for the end of the frame, so that frame's step still
    // sends a stay; deactivating and disabling act at once.
    const std::vector<TriggerCase> cases = {
        {"enter on the first step, stay on later ones, exit on the first step apart",
         [](Stage& s) { s.In(); s.Step(3); s.Out(); s.Step(2); },
         Join({kEnter, kStay, kStay, kExit})},
        {"one frame of three fixed steps sends an enter and two stays",
         [](Stage& s) { s.In(); s.app.Tick(0.06f); },
         Join({kEnter, kStay, kStay})},
        {"no fixed step at time scale 0, so no message until time runs again",
         [](Stage& s) { Time::SetTimeScale(0); s.In(); s.Step(5); s.Out(); s.Step(2); s.In(); Time::SetTimeScale(1); s.Step(); },
         kEnter},
        {"deactivating the player tells the zone at once and the player nothing",
         [](Stage& s) { s.In(); s.Step(); s.player.SetActive(false); s.Step(2); },
         Join({kEnter, {"Zone.Exit(Player)"}})},
        {"reactivating inside enters again",
         [](Stage& s) { s.In(); s.Step(); s.player.SetActive(false); s.player.SetActive(true); s.Step(); },
         Join({kEnter, {"Zone.Exit(Player)"}, kEnter})},
        {"a destroyed player still stays during its frame and exits at the teardown",
         [](Stage& s) { s.In(); s.Step(); SceneObject::Destroy(&s.player); s.Step(2); },
         Join({kEnter, kStay, {"Zone.Exit(Player)"}})},
        {"disabling the zone's collider tells both sides, the other first",
         [](Stage& s) { s.In(); s.Step(); s.zoneBox.SetEnabled(false); s.Step(); s.zoneBox.SetEnabled(true); s.Step(); },
         Join({kEnter, {"Player.Exit(Zone)", "Zone.Exit(Player)"}, kEnter})},
        {"destroying only the zone's collider tells both sides at the teardown",
         [](Stage& s) { s.In(); s.Step(); SceneObject::Destroy(&s.zoneBox); s.Step(2); },
         Join({kEnter, kStay, {"Player.Exit(Zone)", "Zone.Exit(Player)"}})},
        {"two solid colliders never pair",
         [](Stage& s) { s.zoneBox.SetTrigger(false); s.In(); s.Step(2); },
         {}},
        {"an inactive object takes no part",
         [](Stage& s) { s.player.SetActive(false); s.In(); s.Step(2); },
         {}},
        {"a disabled component hears nothing while its object still pairs",
         [](Stage& s) { s.playerRec.SetEnabled(false); s.In(); s.Step(); },
         {"Zone.Enter(Player)"}},
        {"a zone that deactivates the player on enter ends the contact before the player hears it",
         [](Stage& s) {
             // Runs between the zone's enter and the player's. The deactivation sends the zone its
             // exit on the spot, and the player's enter is dropped.
             s.zoneRec.onEnter = [&s](Collider&) { s.player.SetActive(false); };
             s.In();
             s.Step(2);
         },
         {"Zone.Enter(Player)", "Zone.Exit(Player)"}},
    };
    for (const auto& c : cases) {
        Stage s;
        c.script(s);
        EXPECT_EQ(*s.log, c.expected) << c.name;
        // The time scale is set through Time and not on the Stage, so it is put back before the
        // next case starts.
        Time::SetTimeScale(1);
    }
}

TEST(Triggers, LeavingOneZoneForAnotherInOneStepExitsFirst) {
    Stage s;
    // Made after the Stage, so its collider is younger than the player's ball and the player hears
    // first in this pair, the reverse of the pair with Zone.
    SceneObject& next = SceneObject::Create("Next");
    next.GetTransform().SetPosition({4, 0, 0});
    next.AddComponent<BoxCollider>().SetTrigger(true);
    next.AddComponent<TriggerRecorder>(s.log);
    s.In();
    s.Step();
    s.log->clear();
    s.player.GetTransform().SetPosition({4, 0, 0});
    s.Step();
    // Within a pair, the collider made first hears first.
    EXPECT_EQ(*s.log, (Log{"Zone.Exit(Player)", "Player.Exit(Zone)", "Player.Enter(Next)", "Next.Enter(Player)"}));
}

TEST(Triggers, FiltersByTagNameAndLayer) {
    struct Case {
        const char* name;
        TriggerFilter filter;
        std::string tag;
        int layer;
        bool pairs;
    };
    // The mask is read by bit: layer 8 needs 1 << 8. The mask 1 << 3 has the value 8, so a filter
    // that compared the layer number with the mask's value would wrongly pair the fourth case.
    const std::vector<Case> cases = {
        {"tag matches", {"Player", "", ~0u}, "Player", 0, true},
        {"tag differs", {"Player", "", ~0u}, "Untagged", 0, false},
        {"name matches whatever the tag", {"", "Player", ~0u}, "Untagged", 0, true},
        {"layer outside the mask", {"", "", 1u << 3}, "Player", 8, false},
        {"layer inside the mask", {"", "", 1u << 8}, "Player", 8, true},
    };
    for (const auto& c : cases) {
        Stage s;
        s.zoneBox.SetFilter(c.filter);
        s.player.SetTag(c.tag);
        s.player.SetLayer(c.layer);
        s.In();
        s.Step();
        EXPECT_EQ(*s.log, c.pairs ? kEnter : Log{}) << c.name;
    }
}

TEST(Triggers, ColliderAddedAtRunTimeJoinsAtTheNextStep) {
    Stage s;
    SceneObject& late = SceneObject::Create("Late");
    late.AddComponent<TriggerRecorder>(s.log);
    // Late has a recorder but no collider yet, so this step has nothing to pair. Adding the
    // capsule sends nothing by itself either; the enter waits for the next step.
    s.Step();
    late.AddComponent<CapsuleCollider>();
    EXPECT_TRUE(s.log->empty());
    s.Step();
    EXPECT_EQ(*s.log, (Log{"Zone.Enter(Late)", "Late.Enter(Zone)"}));
}

TEST(Triggers, TwoVolumesOfOneObjectEnterSeparately) {
    Stage s;
    // A contact belongs to a pair of colliders, not of objects, so the ball and this box each
    // enter the zone and count as two. Both are solid, so they make no contact with each other.
    auto& second = s.player.AddComponent<BoxCollider>();
    second.SetCenter({0, 0, 0.2f});
    s.In();
    s.Step();
    EXPECT_EQ(*s.log, Join({kEnter, kEnter}));
    EXPECT_EQ(s.app.GetService<PhysicsWorld>().ContactCount(), 2u);
}

TEST(Triggers, ShapesOverlapExactlyNotByTheirBounds) {
    // Each case: a shape on "A" (made a trigger) and on "B", then whether one fixed step pairs them.
    struct Case {
        const char* name;
        std::function<void(SceneObject& a, SceneObject& b)> build;
        bool overlap;
    };
    auto box = [](SceneObject& o, Vec3 size) -> Collider& {
        auto& c = o.AddComponent<BoxCollider>();
        c.SetSize(size);
        return c;
    };
    auto ball = [](SceneObject& o, float r) -> Collider& {
        auto& c = o.AddComponent<SphereCollider>();
        c.SetRadius(r);
        return c;
    };
    auto capsule = [](SceneObject& o, float r, float h) -> Collider& {
        auto& c = o.AddComponent<CapsuleCollider>();
        c.SetRadius(r);
        c.SetHeight(h);
        return c;
    };
    auto at = [](SceneObject& o, Vec3 p, float yaw = 0) {
        o.GetTransform().SetPosition(p);
        o.GetTransform().SetEulerAngles({0, yaw, 0});
    };
    // Touching counts as overlap: radii 1 and 1 at distance 2 pair. Off the box corner, the ball's
    // centre is 0.4 past it on x and z, so 0.57 away and beyond its radius 0.5, though its bounds
    // start at 0.9, inside the box's 1. The turned box reaches 1.41 along x and meets a box
    // starting at 1.3, but its face lies 1 from the centre along the diagonal, where the other
    // box's corner (0.95, 0.95) is 1.34 out.
    const std::vector<Case> cases = {
        {"spheres touching", [&](auto& a, auto& b) { ball(a, 1); ball(b, 1); at(b, {2, 0, 0}); }, true},
        {"spheres apart", [&](auto& a, auto& b) { ball(a, 1); ball(b, 1); at(b, {2.01f, 0, 0}); }, false},
        {"sphere off a box corner: bounds meet, volumes do not",
         [&](auto& a, auto& b) { box(a, {2, 2, 2}); ball(b, 0.5f); at(b, {1.4f, 0, 1.4f}); }, false},
        {"sphere on a box face", [&](auto& a, auto& b) { box(a, {2, 2, 2}); ball(b, 0.5f); at(b, {1.4f, 0, 0}); }, true},
        {"box turned 45 degrees clears a box its bounds reach",
         [&](auto& a, auto& b) { box(a, {2, 2, 2}); at(a, {0, 0, 0}, 45); box(b, {1, 1, 1}); at(b, {1.45f, 0, 1.45f}); },
         false},
        {"box turned 45 degrees reaches along its diagonal",
         [&](auto& a, auto& b) { box(a, {2, 2, 2}); at(a, {0, 0, 0}, 45); box(b, {1, 1, 1}); at(b, {1.8f, 0, 0}); },
         true},
        {"standing capsule's top reaches a box above",
         [&](auto& a, auto& b) { capsule(a, 0.5f, 2); box(b, {1, 1, 1}); at(b, {0, 1.45f, 0}); }, true},
        {"capsule side clear of a box",
         [&](auto& a, auto& b) { capsule(a, 0.5f, 2); box(b, {1, 1, 1}); at(b, {1.05f, 0, 0}); }, false},
        {"box beside a capsule's rounded top: bounds meet, volumes do not",
         [&](auto& a, auto& b) { capsule(a, 0.5f, 2); box(b, {1, 1, 1}); at(b, {0.9f, 1.4f, 0}); }, false},
        {"capsules side by side", [&](auto& a, auto& b) { capsule(a, 0.5f, 3); capsule(b, 0.5f, 3); at(b, {0.99f, 1, 0}); }, true},
        {"capsule lying on its side reaches a sphere",
         [&](auto& a, auto& b) {
             // Turned on its side, the capsule's core line runs along x to 1.5, half of 4 less the
             // radius 0.5. The ball at (1.9, 0.9) is 0.98 from that end, under the 1.0 of both
             // radii.
             capsule(a, 0.5f, 4);
             a.GetTransform().SetEulerAngles({0, 0, 90});
             ball(b, 0.5f);
             at(b, {1.9f, 0.9f, 0});
         },
         true},
        {"scaled parent grows the child's box",
         [&](auto& a, auto& b) {
             // The child inherits the parent's scale of 3, so its unit box reaches x 1.5 and meets
             // the ball, which starts at 1.35. Unscaled, the box would end at 0.5.
             SceneObject& child = SceneObject::Create("child", &a);
             a.GetTransform().SetLocalScale({3, 3, 3});
             box(child, {1, 1, 1}).SetTrigger(true);
             ball(b, 0.1f);
             at(b, {1.45f, 0, 0});
         },
         true},
    };
    for (const auto& c : cases) {
        Application app;
        SceneObject& a = SceneObject::Create("A");
        SceneObject& b = SceneObject::Create("B");
        c.build(a, b);
        // Two solid colliders make no contact, so one side has to be a trigger before the tick.
        for (Collider* col : a.GetComponents<Collider>()) col->SetTrigger(true);
        app.Tick(0.02f);
        EXPECT_EQ(PhysicsWorld::Current().ContactCount(), c.overlap ? 1u : 0u) << c.name;
    }
}

// Shapes are kept from step to step: every change a shape is built from must reach the next step,
// whether the triggers ask for a tag (tested against objects of that tag only) or not.
TEST(Triggers, KeptShapesFollowEveryChangeTheyAreBuiltFrom) {
    struct Case {
        const char* name;
        std::function<void(Stage&, SceneObject& holder)> change;
    };
    // Each change closes the gap between the zone's edge at x 1 and the ball centred at x 5: size
    // 12 reaches x 6, centre 5 spans 4 to 6, radius 4.5 reaches back to 0.5, and scale 6 stretches
    // the half width of 1 to 6.
    const std::vector<Case> cases = {
        {"the player's parent moved in", [](Stage&, SceneObject& holder) { holder.GetTransform().SetPosition({0.5f, 0, 0}); }},
        {"the zone grown to reach it", [](Stage& s, SceneObject&) { s.zoneBox.SetSize({12, 2, 2}); }},
        {"the zone's centre moved onto it", [](Stage& s, SceneObject&) { s.zoneBox.SetCenter({5, 0, 0}); }},
        {"the player's ball grown", [](Stage& s, SceneObject&) { s.playerBall.SetRadius(4.5f); }},
        {"the zone scaled up", [](Stage& s, SceneObject&) { s.zone.GetTransform().SetLocalScale({6, 1, 1}); }},
    };
    for (bool tagged : {false, true})
        for (const auto& c : cases) {
            Stage s;
            SceneObject& holder = SceneObject::Create("Holder");
            holder.GetTransform().SetPosition({5, 0, 0});
            s.player.SetParent(&holder, false);
            // Puts the ball at the holder's x 5, whatever parenting made of its earlier position,
            // so moving the holder alone moves it.
            s.player.GetTransform().SetLocalPosition({});
            if (tagged) {
                s.zoneBox.SetFilter({"Player", "", ~0u});
                s.player.SetTag("Player");
            }
            // Steps without a contact let the world build shapes it can keep, which the change
            // then has to replace.
            s.Step(2);
            ASSERT_TRUE(s.log->empty()) << c.name;
            c.change(s, holder);
            s.Step();
            EXPECT_EQ(*s.log, kEnter) << c.name << (tagged ? ", tagged" : "");
        }
}

// A pair whose shapes stand still keeps the outcome of its shape test from step to step, but the
// filters read the objects' names and layers, which no shape records: they are asked every step.
TEST(Triggers, AStillPairAsksTheFiltersAgainEachStep) {
    struct Case {
        const char* name;
        std::function<void(Stage&)> leave, come;
        // Given per case because a recorder reads names when the message is sent, so a renamed
        // player signs its exit as Someone.
        Log exit;
    };
    const std::vector<Case> cases = {
        {"the player's layer leaves the mask and comes back",
         [](Stage& s) { s.player.SetLayer(5); }, [](Stage& s) { s.player.SetLayer(0); }, kExit},
        {"the player renamed away from the name asked for and back",
         [](Stage& s) { s.player.SetName("Someone"); }, [](Stage& s) { s.player.SetName("Player"); },
         {"Zone.Exit(Someone)", "Someone.Exit(Zone)"}},
    };
    for (bool tagged : {false, true})
        for (const auto& c : cases) {
            Stage s;
            s.zoneBox.SetFilter({tagged ? "Player" : "", "Player", 1u << 0});
            s.player.SetTag("Player");
            s.In();
            // Each two steps give two outcomes: enter then stay, exit then silence, and enter then
            // stay once the filter matches again.
            s.Step(2);
            c.leave(s);
            s.Step(2);
            c.come(s);
            s.Step(2);
            EXPECT_EQ(*s.log, Join({kEnter, kStay, c.exit, kEnter, kStay})) << c.name << (tagged ? ", tagged" : "");
        }
}

// The messages of a step are listed before any is sent; a hook that ends a contact listed after its
// own (here by disabling the other zone's collider) leaves that contact's messages unsent.
TEST(Triggers, AHookThatEndsALaterContactOfTheStepSkipsItsMessages) {
    for (bool tagged : {false, true}) {
        Stage s;
        // The player, at x 1.2, reaches into the zone (to x 1) and into the next box (from x 1.5),
        // which do not meet.
        SceneObject& next = SceneObject::Create("Next");
        next.GetTransform().SetPosition({2, 0, 0});
        auto& nextBox = next.AddComponent<BoxCollider>();
        nextBox.SetTrigger(true);
        next.AddComponent<TriggerRecorder>(s.log);
        if (tagged) {
            s.zoneBox.SetFilter({"Player", "", ~0u});
            nextBox.SetFilter({"Player", "", ~0u});
            s.player.SetTag("Player");
        }
        auto in = [&s] { s.player.GetTransform().SetPosition({1.2f, 0, 0}); };
        in();
        s.Step();
        EXPECT_EQ(*s.log, (Log{"Zone.Enter(Player)", "Player.Enter(Zone)", "Player.Enter(Next)", "Next.Enter(Player)"}))
            << (tagged ? "tagged" : "");
        s.log->clear();
        s.Out();
        s.Step();
        s.log->clear();
        // Fires while the contact with Next is already listed. Disabling its box sends both exits
        // at once, the other side first, though neither side has heard this enter; the player's
        // enter for Zone still goes out, and those for Next are skipped.
        s.zoneRec.onEnter = [&nextBox](Collider&) { nextBox.SetEnabled(false); };
        in();
        s.Step(2);
        EXPECT_EQ(*s.log, (Log{"Zone.Enter(Player)", "Player.Exit(Next)", "Next.Exit(Player)", "Player.Enter(Zone)",
                               "Zone.Stay(Player)", "Player.Stay(Zone)"}))
            << (tagged ? "tagged" : "");
        EXPECT_EQ(s.app.GetService<PhysicsWorld>().ContactCount(), 1u) << (tagged ? "tagged" : "");
    }
}

// A player walking along a row of zones that ask for its tag, while one zone is moved about: after
// every step the contacts are the zones a fresh overlap query finds around the player.
TEST(Triggers, AWalkingPlayerPairsWithTheZonesItTouchesAsTheyMove) {
    Application app;
    SceneObject& player = SceneObject::Create("Player");
    player.SetTag("Player");
    auto& ball = player.AddComponent<SphereCollider>();
    std::vector<SceneObject*> zones;
    for (int i = 0; i < 6; ++i) {
        SceneObject& zone = SceneObject::Create("Zone");
        // Centres 3 apart and boxes 2 wide leave gaps of 1. The walk runs from x -2, before the
        // first zone, to x 17.5, past the last one, which ends at 16.
        zone.GetTransform().SetPosition({3.0f * static_cast<float>(i), 0, 0});
        auto& box = zone.AddComponent<BoxCollider>();
        box.SetSize({2, 2, 2});
        box.SetTrigger(true);
        box.SetFilter({"Player", "", ~0u});
        zones.push_back(&zone);
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    for (int step = 0; step < 80; ++step) {
        const float x = -2.0f + 0.25f * static_cast<float>(step);
        if (step % 3 == 0) player.GetTransform().SetPosition({x, 0, 0});  // sometimes standing still
        // One zone hops ahead of the player now and then, and back.
        if (step % 7 == 0) zones[3]->GetTransform().SetPosition({step % 14 == 0 ? x + 1.2f : 9.0f, 0, 0});
        app.Tick(0.02f);
        size_t touching = 0;
        // The query uses the positions as they stand after the tick. It can also return the
        // player's own ball, which the owner test leaves out.
        for (Collider* c : world.OverlapSphere(player.GetTransform().Position(), ball.Radius()))
            if (&c->Owner() != &player) ++touching;
        EXPECT_EQ(world.ContactCount(), touching) << "step " << step;
    }
}
