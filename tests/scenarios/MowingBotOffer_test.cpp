// The mowing bot's offer in the shipped first level: what it shows by the grass height, what each
// button does, that it stays shut while the bot works, and the bot's stats pushed after a skill.
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/areaclean/CutGrassBot.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/progression/GlobalValueHandle.h"
#include "game/ui/RVItemPanel.h"
#include "tests/support/HeadlessLevel.h"

namespace {

// Boots the level anew for each test and leaves it running with the grass manager at hand, so that
// a test can set the growth value directly instead of waiting for grass to grow.
class MowingBotOffer : public HeadlessLevel {
protected:
    MowingBotOffer() : HeadlessLevel("mowing-bot-offer") {}

    void SetUp() override {
        const std::filesystem::path script = dir_ / "script.txt";
        std::ofstream(script) << "0 call tutorial 0\n";
        runner_ = Start(60, {"--input", script.string()});
        ASSERT_TRUE(RunUntil(*runner_, 10, LevelStarted));
        PlayerBot(*runner_).Wait(0.5);
        // Fetched only after the level has started. A failed assertion in SetUp makes GoogleTest
        // skip the test body, so the tests use grass_ without checking it.
        grass_ = InLoopGrassManager::Instance();
        ASSERT_NE(grass_, nullptr);
        // Past the first cycle, which hands over the hand mower without an offer.
        InLoopGrassManager::SetFirstCutGrassFloor(false);
    }
    // Gives null both when the panel was never loaded and when it is loaded but hidden, so a null
    // result means that no offer is on screen.
    static RVItemPanel* Offer() {
        auto* panel = dynamic_cast<RVItemPanel*>(Managers::UI().TryGetLoaded("CutGrassRVPanel"));
        return panel && panel->IsShow() ? panel : nullptr;
    }
    // Asks for the whole parent chain, so a button under an inactive parent counts as not shown,
    // as does an unset reference.
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->Owner().ActiveInHierarchy(); }

    std::unique_ptr<restaurant::Runner> runner_;
    // Borrowed from the level that runner_ keeps going; not owned here.
    InLoopGrassManager* grass_ = nullptr;
};

TEST_F(MowingBotOffer, NearlyFullGrassNeedsCuttingAtOnceAndOffersTheHandMowerForFree) {
    grass_->grassGrowValue = 0.96f;
    ASSERT_FALSE(grass_->grassNeedCut);
    grass_->CheckToOpenCutGrassPanel();
    // Checked before any frame is stepped: the call itself sets the flag, while the panel gets
    // half a second to appear.
    EXPECT_TRUE(grass_->grassNeedCut) << "customers are refused from now on";
    PlayerBot bot(*runner_);
    bot.Wait(0.5);
    RVItemPanel* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(Shown(offer->btn_rv));
    EXPECT_TRUE(Shown(offer->generalGet_Btn));
    EXPECT_FALSE(Shown(offer->gemGet_Btn));
    EXPECT_EQ(offer->rv_txt->text, "Automatic");
    EXPECT_EQ(offer->general_txt->text, "Use Manually!");
    // Built from the manager's own duration, so a retuned mowing time does not break the check.
    EXPECT_EQ(offer->txt_Effect->text, "+ Fast Grass Cutting\n +" + std::to_string(grass_->aiCleanDuringTime / 60) + " Min");
    bot.Click("generalGet_Btn");
    bot.Wait(1);
    EXPECT_TRUE(grass_->isManuallyCutGrass) << "the free button hands over the hand mower";
    EXPECT_FALSE(grass_->isAICutGrass);
    EXPECT_EQ(Offer(), nullptr);
}

TEST_F(MowingBotOffer, GrowingGrassOffersOnlyTheVideoWhichSetsTheBotMowingAndNoOfferOpensWhileItWorks) {
    // Half-grown grass stays below the point where cutting is needed, unlike the 0.96 of the test
    // above, and that decides whether the free button is there.
    grass_->grassGrowValue = 0.5f;
    grass_->CheckToOpenCutGrassPanel();
    PlayerBot bot(*runner_);
    bot.Wait(0.5);
    RVItemPanel* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(grass_->grassNeedCut);
    EXPECT_TRUE(Shown(offer->btn_rv));
    EXPECT_FALSE(Shown(offer->generalGet_Btn)) << "nothing to mow by hand yet";
    bot.Click("btn_rv");
    // The wait can also run out of time, hence the assertion on the same flag right after it.
    bot.Wait(2, [this] { return grass_->isAICutGrass; });
    ASSERT_TRUE(grass_->isAICutGrass) << "the video sets the bot mowing";
    EXPECT_EQ(InLoopGrassManager::CutMachineTimerData(), grass_->aiCleanDuringTime) << "on a new timer";
    bot.Wait(1);
    // Asks for the offer a second time, now with the bot mowing; the half second is the same time
    // in which the first request brought the panel up.
    grass_->CheckToOpenCutGrassPanel();
    bot.Wait(0.5);
    EXPECT_EQ(Offer(), nullptr) << "the bot is at work";
}

TEST_F(MowingBotOffer, ABotSkillGivesTheBotItsNewStats) {
    GlobalValueHandle& stats = *GlobalValueHandle::Instance();
    CutGrassBot& bot = *grass_->cutGrassBot;
    const int time = grass_->aiCleanDuringTime;
    // Each skill is handed over as a function that yields its value, and the effect is checked
    // with no frame in between, so the new stats must be pushed during the call. Here 30 is added
    // to the mowing time read before.
    stats.SetSkillData(10021, [] { return 30.0; });
    EXPECT_EQ(grass_->aiCleanDuringTime, time + 30);
    stats.SetSkillData(10020, [] { return 1.0; });
    EXPECT_FLOAT_EQ(bot.cutCollider->GetTransform().LocalScale().x, stats.CleanBotRange());
    EXPECT_FLOAT_EQ(bot.cutCollider->GetTransform().LocalScale().z, stats.CleanBotRange());
    stats.SetSkillData(10019, [] { return 50.0; });
    EXPECT_FLOAT_EQ(bot.Owner().GetComponent<UnitMove>().MoveSpeed, stats.CleanBotSpeed());
    // The comparison above would also hold if neither speed had changed; this one proves that the
    // skill raised it.
    EXPECT_GT(stats.CleanBotSpeed(), stats.cleanBotSpeed.BaseValue());
}

}  // namespace
