// tests/data/inputs/clear-zones.txt from an empty save in the first level: the start area is built up to
// four stars, the investor of Area1 pays his gift, the player pays Area1's zone, closes its instant-clear
// offer and mows the lawn by hand while Area2's investor, whose zone opens with Area1's, comes and pays
// his; Area1's tables appear; Area2's yard, filled clear of its boulders and its pool, is vacuumed
// (table 1167's label waits for it) and its pool cleaned by its machine, with their effects; floor grass grows until a customer is refused a seat, and the player mows it with the hand mower the
// bot hands over. A restart on that save keeps everything open without replaying it.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>
#include <string>

#include "engine/anim/PaintLayer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/areaclean/CutGrassBot.h"
#include "game/areaclean/TrashCollector.h"
#include "game/simulation/FillingObject.h"
#include "engine/core/SceneObject.h"
#include "game/areaclean/CleanPoolMachine.h"
#include "game/areaclean/ClearAreaMachineType.h"
#include "game/areaclean/GrassArea.h"
#include "game/areaclean/IClearAreaMachine.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/areaclean/PoolArea.h"
#include "game/areaclean/PoolTrashArea.h"
#include "game/areaclean/TrashArea.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/Investor.h"
#include "game/progression/InvestorZone.h"
#include "game/progression/RVTableBuildLock.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/InvestorPanel.h"
#include "tests/support/HeadlessLevel.h"

namespace {

class ClearZones : public HeadlessLevel {
protected:
    ClearZones() : HeadlessLevel("zones") {}

    // Null for an unknown id. The test dereferences the result directly, so the ids it uses must
    // be present once the level has started.
    static BuildableObject* Spot(int id) {
        for (BuildableObject* spot : engine::SceneObject::FindObjectsOfType<BuildableObject>(true))
            if (spot->BuildID == id) return spot;
        return nullptr;
    }
    static engine::SceneObject* Area1Tables() { return engine::SceneObject::Find("SceneProps")->FindChild("Area1/Area1Tables"); }
    static GrassArea* Lawn() { return dynamic_cast<GrassArea*>(OriginalAreaCleanManager::Instance()->GetArea(Area::Area1)); }
    static PoolTrashArea* Yard() { return dynamic_cast<PoolTrashArea*>(OriginalAreaCleanManager::Instance()->GetArea(Area::Area2)); }
    // A missing yard or pool reads as not clean, so a failed lookup cannot pass for a cleaned
    // pool.
    static bool PoolClean() {
        PoolTrashArea* yard = Yard();
        PoolArea* pool = yard ? yard->poolInteractionArea.Get() : nullptr;
        return pool && pool->IsClean();
    }
    // Returns a reference into the scene: the path must exist under Zones, and the layer must not
    // be used after its runner is gone.
    static engine::PaintLayer& Paint(const char* path) {
        return engine::SceneObject::Find("Zones")->FindChild(path)->GetComponent<engine::PaintLayer>();
    }
    static const std::string& Script() {
        static const std::string path = RESTAURANT_SOURCE_DIR "/tests/data/inputs/clear-zones.txt";
        return path;
    }
};

TEST_F(ClearZones, TheScriptOpensTheLevelAreaByAreaAndARestartKeepsItOpen) {
    {
        auto runner = Start(740, {"--input", Script()});
        ASSERT_TRUE(RunUntil(*runner, 60, [] { return LevelStarted(); }));
        GrassArea* lawn = Lawn();
        PoolTrashArea* yard = Yard();
        ASSERT_NE(lawn, nullptr);
        ASSERT_NE(yard, nullptr);
        engine::SceneObject* tables = Area1Tables();
        ASSERT_NE(tables, nullptr);
        bool tablesShownEarly = false, offerShown = false;
        // Area2's investor row runs its per-area routine: once Area2 is paid, table 1167's label waits
        // for the yard to clear and is then shown by a camera shot.
        engine::SceneObject& label1167 = Spot(1167)->costLabel->Owner();
        // The spot that pays for Area2; a buildLevel above 0 is what the watcher below takes as
        // paid.
        BuildableObject& area2 = *Spot(1182);
        bool label1167HeldBack = false, label1167ShownEarly = false;
        std::set<ClearAreaMachineType> machinesUsed;
        // Area2's investor comes only once Area1's zone is paid.
        InvestorZone& area2Zone = area2.GetComponent<InvestorZone>();
        engine::SceneObject& area2Investor = area2Zone.investor->Owner();
        bool area2InvestorEarly = false, area2InvestorCame = false;
        // The yard's trash is laid clear of the ground under its boulders and its pool.
        std::vector<engine::Bounds> solid;
        // Collected once, so the boxes stand for obstacles that stay where they are. Triggers are
        // left out because they block nothing.
        for (engine::Collider* c : engine::SceneObject::FindObjectsOfType<engine::Collider>())
            if (c->Owner().Layer() == 12 && !c->IsTrigger()) solid.push_back(c->WorldBounds());
        // The count also guards the trash check: with an empty list no bag could be found inside
        // anything and that check would pass untested.
        EXPECT_EQ(solid.size(), 3u) << "two boulders and the pool's rails";
        bool yardChecked = false;
        int trashInSolid = 0;
        // The machines' effects: the vacuum's smoke, the pool machine's bar and bubbles.
        TrashCollector* vacuum = nullptr;
        // The pointer stays null when the scene has no collector, which the assertion after the
        // loop turns into a clear failure.
        for (TrashCollector* t : engine::SceneObject::FindObjectsOfType<TrashCollector>(true)) vacuum = t;
        ASSERT_TRUE(vacuum && vacuum->cleanSmoke_vfx && vacuum->trashCollectorAnimator);
        bool smokeWhileVacuuming = false;
        CleanPoolMachine& poolMachine = *Yard()->poolInteractionArea->cleanPoolMachine;
        ASSERT_TRUE(poolMachine.filling && poolMachine.machineCleanVfx && poolMachine.cleanBotAnimator);
        float poolBarShown = 0;
        bool bubbles = false;
        // The lawn's stripes and the yard's dirt are painted under the working machine, and only there.
        engine::PaintLayer& stripes = Paint("Zone_Area1/Ground");
        engine::PaintLayer& dirt = Paint("Zone_Area2/Dirt");
        // The -1 means not sampled yet. A real ratio is never negative, so the first sample, even
        // one of 0, ends the sampling.
        float stripesAtHalf = -1, dirtWiped = 0;
        bool paintedBeforeMowing = false, dirtShownEarly = false;
        // Runs inside the conditions of both waits below and sees states that are gone by the time
        // a wait ends. The flags are latched with "x = x || seen", so one matching frame is enough
        // to set them for good. Both waits must call it, since Area2's events may begin while the
        // lawn is still being mown.
        auto watch = [&] {
            paintedBeforeMowing = paintedBeforeMowing || (stripes.PaintedRatio() > 0 && !lawn->isAreaStart);
            dirtShownEarly = dirtShownEarly || (dirt.Owner().ActiveSelf() && !yard->IsInitialize());
            // Takes the first frame at or past half. If the cleared share goes from 0.49 to 0.52,
            // the ratio at 0.52 is kept and later frames leave it alone.
            if (stripesAtHalf < 0 && lawn->ClearPercent() >= 0.5f) stripesAtHalf = stripes.PaintedRatio();
            // The peak is kept because the dirt object is switched off once the yard is clean, and
            // a hidden layer is not read here.
            if (dirt.Owner().ActiveSelf()) dirtWiped = std::max(dirtWiped, dirt.ErasedRatio());
            tablesShownEarly = tablesShownEarly || (tables->ActiveSelf() && !lawn->IsClean());
            // The window from Area2's payment until its trash is gone. Two flags are needed: the
            // first proves that the window was seen with the label hidden, the second that the
            // label never showed in it. The second alone would also pass if the window never came.
            if (area2.buildLevel > 0 && !yard->trashInteractionArea->IsClean()) {
                label1167HeldBack = label1167HeldBack || !label1167.ActiveSelf();
                label1167ShownEarly = label1167ShownEarly || label1167.ActiveSelf();
            }
            if (UIManager* ui = Managers::TryUI()) offerShown = offerShown || ui->IsListedOpen("CutCurrentGroundGrassPanel");
            // A machine counts while it is open, so one that the player merely holds closed is not
            // recorded as used.
            if (IClearAreaMachine* machine = ThePlayer().GetCurrentMachine(); machine && machine->IsOpen())
                machinesUsed.insert(machine->MachineType());
            if (area2Investor.ActiveSelf()) {
                area2InvestorCame = true;
                // Spot 1181 pays for Area1, so a level below 1 while the investor is active means
                // that he came too soon.
                area2InvestorEarly = area2InvestorEarly || Spot(1181)->buildLevel < 1;
            }
            // Done once, on the first frame the yard is seen filled, before vacuuming can take
            // away bags that were laid wrongly.
            if (!yardChecked && yard->IsInitialize()) {
                yardChecked = true;
                engine::SceneObject* bags = engine::SceneObject::Find("Zones")->FindChild("Zone_Area2/Objects");
                for (size_t i = 0; i < bags->ChildCount(); ++i) {
                    const engine::Vec3 at = bags->GetChild(i).GetTransform().Position();
                    // A flat test on x and z that ignores height, so a bag buried below a boulder
                    // counts too. For a box centred at x 4 with extent 1, a bag at x 4.9 is inside
                    // if its z fits as well; one at exactly 5 is on the edge and passes.
                    for (const engine::Bounds& b : solid)
                        if (std::abs(at.x - b.center.x) < b.extents.x && std::abs(at.z - b.center.z) < b.extents.z) ++trashInSolid;
                }
            }
            smokeWhileVacuuming = smokeWhileVacuuming || (vacuum->IsOpen() && vacuum->cleanSmoke->ActiveInHierarchy() && vacuum->cleanSmoke_vfx->IsPlaying());
            // The highest fill seen is kept, because the bar is read only while it is visible and
            // may be hidden again when the wait ends.
            if (poolMachine.filling->Owner().ActiveInHierarchy() && poolMachine.filling->fill)
                poolBarShown = std::max(poolBarShown, poolMachine.filling->fill->FillAmount());
            bubbles = bubbles || poolMachine.machineCleanVfx->IsPlaying();
        };
        ASSERT_TRUE(RunUntil(*runner, 200, [&] {
            // Called before the condition is tested, so the frame on which the lawn turns clean is
            // watched as well.
            watch();
            return lawn->IsClean();
        })) << "the lawn is mown";
        EXPECT_FALSE(tablesShownEarly) << "Area1's spots stay hidden until its zone clears";
        EXPECT_GT(lawn->lastTriggeredPercentage, 0.5f) << "the lawn threw its money bursts as it was mown";
        EXPECT_TRUE(offerShown) << "standing in the lawn offered the instant clear";
        EXPECT_FALSE(paintedBeforeMowing);
        EXPECT_GT(stripesAtHalf, 0.05f) << "half the lawn mown leaves stripes";
        // If half had never been sampled, this would hold against -1; the check above it rules
        // that out.
        EXPECT_GT(stripes.PaintedRatio(), stripesAtHalf) << "the stripes grow with the mowing";
        ASSERT_TRUE(RunUntil(*runner, 260, [&] {
            watch();
            return yard->IsClean();
        })) << "the yard is vacuumed and the pool cleaned";
        EXPECT_TRUE(PoolClean());
        EXPECT_FALSE(dirtShownEarly) << "the yard's dirt shows once the yard is filled";
        EXPECT_GT(dirtWiped, 0.05f) << "the vacuum wipes the dirt where it goes";
        EXPECT_FALSE(dirt.Owner().ActiveSelf()) << "a clean yard shows no dirt";
        EXPECT_TRUE(tables->ActiveSelf());
        EXPECT_TRUE(label1167HeldBack);
        EXPECT_FALSE(label1167ShownEarly) << "1167's label waits for the yard";
        EXPECT_TRUE(label1167.ActiveSelf()) << "and comes back with the camera shot";
        // The sets must match exactly: a machine missing from the run fails this, and so does a
        // further kind opened in the player's hands.
        EXPECT_EQ(machinesUsed, (std::set<ClearAreaMachineType>{ClearAreaMachineType::Mower, ClearAreaMachineType::TrashCollector}))
            << "the player switched from the mower to the vacuum";
        EXPECT_TRUE(Spot(1169)->GetComponent<RVTableBuildLock>().IsUnlocked()) << "lock 1102 opened the video table";
        EXPECT_TRUE(area2InvestorCame) << "Area2's investor walked in";
        EXPECT_FALSE(area2InvestorEarly) << "not before Area1's zone was paid";
        // Both halves are needed, since a visit that never began is not pending either.
        EXPECT_TRUE(area2Zone.InvestorVisitBegun() && !area2Zone.InvestorVisitPending()) << "and paid his gift";
        EXPECT_TRUE(yardChecked);
        EXPECT_EQ(trashInSolid, 0) << "no trash under a boulder or in the pool";
        EXPECT_TRUE(smokeWhileVacuuming) << "the vacuum smokes while it works";
        EXPECT_FALSE(vacuum->cleanSmoke->ActiveSelf()) << "and stops when it closes";
        EXPECT_FLOAT_EQ(poolBarShown, 1) << "the pool machine's bar fills while it cleans";
        EXPECT_TRUE(bubbles);
        EXPECT_FALSE(poolMachine.machineCleanVfx->IsPlaying()) << "its bubbles stop with the cleaning";

        // Finish plays the remaining script, so the floor grass is checked after it.
        engine::Json report = Finish(*runner);
        EXPECT_EQ(report["zonesCleared"], 2) << "the lawn and the yard";
        EXPECT_EQ(report["investorGifts"], 2) << "Area1's and Area2's investors";
        InLoopGrassManager& floors = *InLoopGrassManager::Instance();
        ASSERT_TRUE(floors.cleanDoneVfx && floors.cutGrassBot && floors.cutGrassBot->cutVfx);
        // Play counts are compared instead of IsPlaying because nothing watches the frames inside
        // Finish, and an effect may have ended by then.
        EXPECT_GT(floors.cleanDoneVfx->PlayCount(), 0) << "the floors mown by hand end with their effect";
        EXPECT_GT(floors.cutGrassBot->cutVfx->PlayCount(), 0) << "the bot's cutting spray ran while it handed over the mower";
        EXPECT_EQ(report["grassCut"], 1);
        EXPECT_GT(report["muchGrassRefusals"].get<int>(), 0);
        EXPECT_FALSE(InLoopGrassManager::Instance()->grassNeedCut) << "the floors were mown";
    }
    {
        // Started without the script, so whatever is open here was restored from the save.
        auto runner = Start(20);
        Tutorial::SetLevelTutorialEnabled(false);
        ASSERT_TRUE(RunUntil(*runner, 60, [] { return LevelStarted(); }));
        PlayerBot bot(*runner);
        // Leaves three seconds for a wrongly replayed investor, reveal or completion to show
        // itself before the checks.
        bot.Wait(3);
        EXPECT_TRUE(Lawn()->IsClean());
        EXPECT_TRUE(Yard()->IsClean());
        EXPECT_TRUE(PoolClean()) << "the pool's cleaning is remembered";
        EXPECT_FALSE(Paint("Zone_Area2/Dirt").Owner().ActiveSelf()) << "no dirt over a yard cleaned before";
        EXPECT_TRUE(Area1Tables()->ActiveSelf());
        // A reveal still growing the tables would give another scale, so exactly 1 means that they
        // were placed at full size.
        EXPECT_EQ(Area1Tables()->GetTransform().LocalScale().x, 1) << "shown at once, not revealed again";
        EXPECT_TRUE(Spot(1181)->GetComponent<InvestorZone>().IsUnlocked());
        EXPECT_TRUE(Spot(1182)->GetComponent<InvestorZone>().IsUnlocked());
        EXPECT_TRUE(Spot(1169)->GetComponent<RVTableBuildLock>().IsUnlocked());
        for (const char* zone : {"Zone_Area1/Objects", "Zone_Area2/Objects"})
            EXPECT_EQ(engine::SceneObject::Find("Zones")->FindChild(zone)->ChildCount(), 0u) << zone << ": nothing regrown";
        if (UIManager* ui = Managers::TryUI()) {
            EXPECT_FALSE(ui->IsListedOpen("InvestorPanel")) << "no investor replayed";
        }
        engine::Json report = Finish(*runner);
        // The report counts what happened in this run, not a saved total: the first run gave 2
        // gifts and 2 zones, the restart must give 0 of both.
        EXPECT_EQ(report["investorGifts"], 0) << "no gift paid twice";
        EXPECT_EQ(report["zonesCleared"], 0) << "no completion raised again";
    }
}

}  // namespace
