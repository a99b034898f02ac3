/*
 * Tests how a dirty zone is wiped by the player or a cleaner, and how zone types display their
 * dirt. A zone holds the dirty and can-clean flags and a progress bar, while its cleaning
 * behaviour advances the wipe as frames tick. The player takes part through PlayerStay, called
 * once per frame while inside, and PlayerExit. Flag changes are caught by listeners, and the bonus
 * is read from the player's entity.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Renderer.h"
#include "engine/data/Resources.h"
#include "game/config/SundryConfig.h"
#include "game/framework/PlayerPrefs.h"
#include "game/simulation/Player.h"
#include "game/stations/CleanZoneCleaning.h"
#include "game/stations/PaintingCleanZone.h"
#include "game/stations/TableCleanZone.h"
#include "game/stations/TrashCleanZone.h"
#include "tests/game/simulation/CustomerFixture.h"

namespace {

namespace Ecs = Project::GamePlay::Ecs;

constexpr float kFrame = 0.02f;

// One zone of the given kind with a bar and the plain wiping behaviour, and the shipped player.
class CleanZoneTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        PlayerPrefs::SetInt("GameLevel", 1);
        player = &engine::Resources::Current().Instantiate("Prefabs/Player").GetComponent<Player>();
        // Bonus() looks up the player by entity id, so the entity must exist before any test reads
        // it.
        player->CreateEntity();
        // The amount one finished player wipe adds, which the tests expect as a difference of 3.
        Config::SundryConfig().playerAddBonusValue = 3;
    }

    template <class TZone = CleanZone>
    TZone& MakeZone() {
        engine::SceneObject& object = engine::SceneObject::Create("Zone");
        auto& zone = object.AddComponent<TZone>();
        engine::SceneObject& barObject = engine::SceneObject::Create("Bar", &object);
        auto& bar = barObject.AddComponent<FillingObject>();
        bar.fill.Reset(&barObject.AddComponent<engine::Image>());
        bar.canvas.Reset(&barObject.AddComponent<engine::Canvas>());
        zone.fill.Reset(&bar);
        auto& cleaning = object.AddComponent<CleanZoneCleaning>();
        cleaning.cleanZone.Reset(&zone);
        // Every zone made in a test reports to the same list, so a test with several zones has to
        // clear it or read it in time.
        zone.AddOnDirtyChanged([this](bool d) { dirtyEvents.push_back(d); });
        return zone;
    }
    static float Bar(CleanZone& zone) { return zone.fill->fill->FillAmount(); }
    static bool BarShown(CleanZone& zone) { return zone.fill->canvas->Enabled(); }
    // Gives 0 while the component is absent, so tests can take the difference between two readings
    // without knowing whether a bonus was ever paid.
    float Bonus() {
        const auto* add = World().TryGet<Ecs::BonusScoreAdd>(player->EntityId());
        return add ? add->addValue : 0;
    }
    // The player standing in the zone for that many frames.
    void Stay(CleanZone& zone, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Reported before each tick, so the wipe started by the first call already advances in
            // that same frame.
            zone.PlayerStay(1.0f);
            Frames(1, kFrame);
        }
    }

    Player* player = nullptr;
    std::vector<bool> dirtyEvents;
};

}  // namespace

TEST_F(CleanZoneTest, FlagsRaiseOnlyOnChangeWhileTheBarFollowsEveryCall) {
    CleanZone& zone = MakeZone();
    std::vector<bool> canCleanEvents;
    zone.AddOnCanCleanChanged([&](bool c) { canCleanEvents.push_back(c); });
    // Filled by hand so that SetDirty(false) on a clean zone has something to empty; the flag does
    // not change, so no event is raised.
    zone.fill->fill->SetFillAmount(0.6f);
    zone.SetDirty(false);
    EXPECT_FLOAT_EQ(Bar(zone), 0.f) << "clean empties the bar even when already clean";
    EXPECT_TRUE(dirtyEvents.empty());

    zone.SetDirty(true);
    zone.SetDirty(true);
    zone.SetCanClean(true);
    EXPECT_TRUE(BarShown(zone));
    zone.SetCanClean(false);
    zone.SetCanClean(false);
    EXPECT_FALSE(BarShown(zone));
    EXPECT_EQ(dirtyEvents, std::vector<bool>{true});
    EXPECT_EQ(canCleanEvents, (std::vector<bool>{true, false}));
}

TEST_F(CleanZoneTest, PlayerStandingInAZoneStartsWipingOnceTheOwnerAllowsIt) {
    CleanZone& zone = MakeZone();
    zone.SetDirty(true);
    Stay(zone, 10);
    EXPECT_FALSE(zone.CharacterCleaning()->IsCleaning()) << "not cleanable yet";

    zone.SetCanClean(true);
    Stay(zone, 1);
    EXPECT_TRUE(zone.CharacterCleaning()->IsCleaning());
    EXPECT_TRUE(zone.isPlayerCleaning);
    const float bonus = Bonus();
    // Together with the first frame this makes 48 frames, or 0.96 s, just short of the one-second
    // wipe; two more reach 1 s and clean the zone.
    Stay(zone, 47);
    EXPECT_TRUE(zone.Dirty());
    Stay(zone, 2);
    EXPECT_FALSE(zone.Dirty());
    EXPECT_FALSE(zone.CanClean());
    EXPECT_FALSE(log->Contains("VFX/CleanComplete")) << "the completion effect is made from its template";
    EXPECT_NE(engine::SceneObject::Find("CleanComplete"), nullptr);
    // The zone turns clean first; the player's wipe and its bonus are checked after these extra
    // frames.
    Stay(zone, 2);
    EXPECT_FALSE(zone.CharacterCleaning()->IsCleaning());
    EXPECT_FALSE(zone.isPlayerCleaning);
    EXPECT_FLOAT_EQ(Bonus() - bonus, 3.f);
}

TEST_F(CleanZoneTest, LeavingMidWipeResetsTheBarAndACleanersWipeIgnoresThePlayer) {
    CleanZone& zone = MakeZone();
    zone.SetDirty(true);
    zone.SetCanClean(true);
    // 35 frames of 0.02 s are 0.7 s of a one-second wipe, hence a bar near 0.7. The five frames
    // after re-entry give 0.1, not 0.8.
    Stay(zone, 35);
    EXPECT_NEAR(Bar(zone), 0.7f, 0.03f);
    zone.PlayerExit();
    EXPECT_FLOAT_EQ(Bar(zone), 0.f);
    EXPECT_TRUE(BarShown(zone)) << "the bar stays up at 0";
    EXPECT_FALSE(zone.CharacterCleaning()->IsCleaning());
    Stay(zone, 5);
    EXPECT_NEAR(Bar(zone), 0.1f, 0.03f) << "re-entering starts from 0";
    zone.PlayerExit();

    const float bonus = Bonus();
    // Started directly, as a cleaner would, so isPlayerCleaning stays false and the player's exit
    // has nothing to stop. The 5 and 25 frames make 0.6 s, longer than the 0.5 passed here.
    zone.CharacterCleaning()->StartCleaning(0.5f);
    Frames(5, kFrame);
    zone.PlayerStay(1.0f);
    EXPECT_FALSE(zone.isPlayerCleaning) << "a zone being wiped takes no second wiper";
    zone.PlayerExit();
    EXPECT_TRUE(zone.CharacterCleaning()->IsCleaning());
    Frames(25, kFrame);
    EXPECT_FALSE(zone.Dirty());
    EXPECT_FLOAT_EQ(Bonus(), bonus) << "a cleaner's wipe pays no bonus";
}

TEST_F(CleanZoneTest, ZoneCleanedByOthersEndsThePlayersWipeWithItsBonus) {
    CleanZone& zone = MakeZone();
    zone.SetDirty(true);
    zone.SetCanClean(true);
    const float bonus = Bonus();
    Stay(zone, 10);
    // Cleaned from outside after 0.2 s of wiping. The next frame must end the player's wipe and
    // still pay the full 3.
    zone.SetDirty(false);
    Frames(1, kFrame);
    EXPECT_FALSE(zone.CharacterCleaning()->IsCleaning());
    EXPECT_FALSE(zone.isPlayerCleaning);
    EXPECT_FLOAT_EQ(Bonus() - bonus, 3.f);
}

TEST_F(CleanZoneTest, DerivedZonesShowTheirDirt) {
    auto& table = MakeZone<TableCleanZone>();
    auto& renderer = engine::SceneObject::Create("Dirt").AddComponent<engine::Renderer>();
    table.dirtyMesdRenderer.Reset(&renderer);
    table.SetDirty(true);
    EXPECT_FLOAT_EQ(renderer.GetMaterial().GetColor("_BaseColor").a, 1.f);
    // Drops the event from the first SetDirty(true), so the list shows that two calls with false
    // raise one event.
    dirtyEvents.clear();
    table.SetDirty(false);
    table.SetDirty(false);
    EXPECT_FLOAT_EQ(renderer.GetMaterial().GetColor("_BaseColor").a, 0.f);
    EXPECT_EQ(dirtyEvents, std::vector<bool>{false});

    auto& bin = MakeZone<TrashCleanZone>();
    bin.emptyTrashModel.Reset(&engine::SceneObject::Create("Empty"));
    bin.fullTrashModel.Reset(&engine::SceneObject::Create("Full"));
    bin.SetDirty(true);
    EXPECT_FALSE(bin.emptyTrashModel->ActiveSelf());
    EXPECT_TRUE(bin.fullTrashModel->ActiveSelf());
    bin.SetDirty(false);
    EXPECT_TRUE(bin.emptyTrashModel->ActiveSelf());
    EXPECT_FALSE(bin.fullTrashModel->ActiveSelf());

    auto& painting = MakeZone<PaintingCleanZone>();
    painting.paintingObj.Reset(&engine::SceneObject::Create("Picture"));
    painting.SetDirty(true);
    // 40 frames, or 0.8 s, let the picture finish turning to its tilt of 20 degrees before the
    // angle is read.
    Frames(40, kFrame);
    EXPECT_NEAR(painting.paintingObj->GetTransform().LocalEulerAngles().z, 20.f, 0.01f);
    painting.SetDirty(false);
    Frames(40, kFrame);
    const float z = painting.paintingObj->GetTransform().LocalEulerAngles().z;
    // An angle just below zero may read as 359.995, so the distance to the nearest full turn is
    // compared: 360 - 359.995 = 0.005 passes.
    EXPECT_NEAR(std::min(z, 360.f - z), 0.f, 0.01f);
}
