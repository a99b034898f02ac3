/*
 * Covers a stat that runs keyed modifiers over a base value, and the handles that turn skills,
 * upgrades, skins and rewards into such modifiers. Modifiers run in the order First, Normal, Last,
 * each on the result of the one before. Skills, tree skills, skins and upgrades add up on the same
 * stat, while repeating one source replaces its earlier share. The handle tests read the outcome
 * from the stats and from the carriers' maxCapacity, which the handle writes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/config/CleanerStat.h"
#include "game/config/Config.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/AttributeModifier.h"
#include "game/progression/GlobalValueHandle.h"
#include "game/progression/PlayerValueHandle.h"
#include "game/simulation/Player.h"
#include "game/stations/PlayerCarrier.h"

// [SECTION] stat modifiers

TEST(AttributeModifierTest, AStatWithoutModifiersReadsItsBase) {
    EXPECT_EQ(AttributeModifier<int>(7).FinalValue(), 7);
    EXPECT_FLOAT_EQ(AttributeModifier<float>(2.5f).FinalValue(), 2.5f);
    EatInSystem::CleanerStat stat{};
    stat.capacity = 4;
    EXPECT_EQ(AttributeModifier<EatInSystem::CleanerStat>(stat).FinalValue().capacity, 4);
}

TEST(AttributeModifierTest, ModifiersApplyByPriorityWhateverTheOrderTheyWereAdded) {
    using Add = std::function<void(AttributeModifier<float>&)>;
    // The three functions give different results in different orders, so a wrong order shows. By
    // priority 4 becomes 2, 3, then 6; run in the order of the first list it would become 5, 10,
    // then 5.
    const Add plusOne = [](auto& s) { s.AddOrUpdateModifier("plus", PriorityLevel::Normal, [](float x) { return x + 1; }); };
    const Add twice = [](auto& s) { s.AddOrUpdateModifier("twice", PriorityLevel::Last, [](float x) { return x * 2; }); };
    const Add half = [](auto& s) { s.AddOrUpdateModifier("half", PriorityLevel::First, [](float x) { return x / 2; }); };
    for (const std::vector<Add>& order : {std::vector<Add>{plusOne, twice, half}, std::vector<Add>{twice, half, plusOne},
                                          std::vector<Add>{half, plusOne, twice}}) {
        AttributeModifier<float> stat(4);
        for (const Add& add : order) add(stat);
        EXPECT_FLOAT_EQ(stat.FinalValue(), (4 / 2.0f + 1) * 2);
    }
}

TEST(AttributeModifierTest, AKeyIsReplacedWithItsPriorityAndNeverStacks) {
    AttributeModifier<int> stat(10);
    stat.AddOrUpdateModifier("skill", PriorityLevel::Last, [](int x) { return x * 3; });
    stat.AddOrUpdateModifier("upgrade", PriorityLevel::Normal, [](int x) { return x + 2; });
    // Normal runs before Last: (10 + 2) * 3 = 36. Once "skill" has moved to First, the sum becomes
    // 10 * 3 + 2 = 32.
    EXPECT_EQ(stat.FinalValue(), 36);
    // Moved to First: now applied before the upgrade.
    stat.AddOrUpdateModifier("skill", PriorityLevel::First, [](int x) { return x * 3; });
    EXPECT_EQ(stat.FinalValue(), 32);
    stat.AddOrUpdateModifier("skill", PriorityLevel::First, [](int x) { return x + 1; });
    EXPECT_EQ(stat.FinalValue(), 13) << "the earlier function is gone";

    // Removing a key that was not added changes nothing.
    stat.RemoveModifier("absent");
    EXPECT_EQ(stat.FinalValue(), 13);
    stat.RemoveModifier("skill");
    EXPECT_EQ(stat.FinalValue(), 12);
}

TEST(AttributeModifierTest, ModifiersFollowTheBaseAndAConstantOnLastWinsUntilRemoved) {
    AttributeModifier<int> stat(5);
    // The base is read when the function runs, not when it is added, so the share follows
    // SetBaseValue: 5 + 1 = 6, then 10 + 2 = 12. The lambda refers to `stat`, which must stay
    // alive and in place.
    stat.AddOrUpdateModifier("share", PriorityLevel::Normal, [&stat](int x) { return x + stat.BaseValue() / 5; });
    EXPECT_EQ(stat.FinalValue(), 6);
    stat.SetBaseValue(10);
    EXPECT_EQ(stat.FinalValue(), 12);
    // A constant ignores its input, so on Last it hides the other modifiers without removing them.
    // "early", added meanwhile, shows once the constant is gone: 10 + 50 + 2 = 62.
    stat.AddOrUpdateModifier("IncreaseCapRV", PriorityLevel::Last, [](int) { return 100; });
    stat.AddOrUpdateModifier("early", PriorityLevel::First, [](int x) { return x + 50; });
    EXPECT_EQ(stat.FinalValue(), 100);
    stat.RemoveModifier("IncreaseCapRV");
    EXPECT_EQ(stat.FinalValue(), 62);
}

// [SECTION] stat handles

namespace {

class StatHandleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Config::LoadCFG();
        Data::LoadData();
        PlayerPrefs::SetInt("GameLevel", 1);
        engine::SceneObject& object = engine::SceneObject::Create("Player");
        front = &object.AddComponent<PlayerCarrier>();
        back = &engine::SceneObject::Create("BackCarrier", &object).AddComponent<PlayerCarrier>();
        player = &object.AddComponent<Player>();
        player->backCarrier.Reset(back);
        // Added last, when the player and both carriers it works on are in place.
        handle = &object.AddComponent<PlayerValueHandle>();
        // No test expects -1, so any other capacity must have been written by a call on the
        // handle.
        front->maxCapacity = back->maxCapacity = -1;
    }

    // The returned function reads the caller's variable at each call, so that variable must live
    // as long as the handle may use it. Passing a literal would leave a reference to a dead
    // temporary.
    static PlayerValueHandle::SkillValue Value(const double& v) {
        return [&v] { return v; };
    }

    // Constructed with the fixture and so in place before SetUp creates scene objects. The
    // pointers below do not own what they point to.
    engine::Application app;
    PlayerCarrier* front = nullptr;
    PlayerCarrier* back = nullptr;
    Player* player = nullptr;
    PlayerValueHandle* handle = nullptr;
};

}  // namespace

TEST_F(StatHandleTest, CapacitySkillSetsBothCarriersAndTheTreeOnlyTheFront) {
    double skill = 2;  // level-1 capacity 5 + 2 = 7
    handle->SetSkillData(10004, Value(skill));
    EXPECT_EQ(front->maxCapacity, 7);
    // The back carrier gets half the front's capacity, rounded down: 7 / 2 = 3.
    EXPECT_EQ(back->maxCapacity, 3);

    double tree = 3.9;  // truncated to 3
    handle->SetUpgradeTreeSkillData(10004, Value(tree));
    EXPECT_EQ(front->maxCapacity, 10);
    // A tree skill leaves the back carrier as it was, although half of 10 would be 5.
    EXPECT_EQ(back->maxCapacity, 3);

    skill = 4;  // a level-up re-applies under the same key
    handle->SetSkillData(10004, Value(skill));
    EXPECT_EQ(front->maxCapacity, 12);
    // The skill path works from the whole capacity, tree share included: 5 + 4 + 3 = 12, and half
    // of that is 6.
    EXPECT_EQ(back->maxCapacity, 6);
}

TEST_F(StatHandleTest, RewardedCapacityOverridesEverythingUntilItEnds) {
    double skill = 2;
    handle->SetSkillData(10004, Value(skill));
    handle->SetSkinData(3, 0, 0);
    handle->OnUpgrade(101, 1);
    player->playerCapacity.AddOrUpdateModifier(ModifierKeys::IncreaseCapacityRV, PriorityLevel::Last, [](int) { return 100; });
    EXPECT_EQ(player->playerCapacity.FinalValue(), 100);
    player->playerCapacity.RemoveModifier(ModifierKeys::IncreaseCapacityRV);
    EXPECT_EQ(player->playerCapacity.FinalValue(), 5 + 2 + 3 + 1);
}

TEST_F(StatHandleTest, ANewSkinReplacesTheOldSkinsBonuses) {
    handle->SetSkinData(2, 0, 0);
    EXPECT_EQ(front->maxCapacity, 7);
    // The new skin's zero capacity takes the old 2 away. Its speed bonus of 2 counts in multiples
    // of the base speed 3, giving 9.
    handle->SetSkinData(0, 2, 0);
    EXPECT_EQ(front->maxCapacity, 5) << "the previous skin's capacity is removed";
    EXPECT_FLOAT_EQ(player->moveSpeed.FinalValue(), 3 + 3 * 2);
}

TEST_F(StatHandleTest, TrashMoneyTakesSkinAndBonusMultipliersInEitherOrder) {
    double skill = 50;  // +50 % of the base 2
    handle->SetSkillData(10016, Value(skill));
    for (bool skinFirst : {true, false}) {
        SCOPED_TRACE(skinFirst);
        // Both multipliers are cleared so that each pass starts from the skill alone, 2 + 50 % =
        // 3. The skin's 0.5 then makes it 4.5 and the doubling 9, in either order.
        handle->RemoveSkinData();
        handle->SetDoubleRecycleMoney(false);
        if (skinFirst) handle->SetSkinData(0, 0, 0.5f);
        // The doubling is switched on through the event, which also checks that the handle is
        // subscribed to it.
        EventCenter::Invoke("PlayerSetDoubleRecycleMoney", true);
        if (!skinFirst) handle->SetSkinData(0, 0, 0.5f);
        EXPECT_FLOAT_EQ(player->RecycleTrashMoney(), 3 * 1.5f * 2);
    }
    handle->SetDoubleRecycleMoney(false);
    EXPECT_FLOAT_EQ(player->RecycleTrashMoney(), 3 * 1.5f);
}

TEST_F(StatHandleTest, TimeSkillsShortenTheTimesByAShareOfTheBase) {
    double skill = 20;
    handle->SetSkillData(10009, Value(skill));
    handle->SetUpgradeTreeSkillData(10014, Value(skill));
    // A number that matches no skill is ignored and leaves both times alone.
    handle->SetSkillData(99999, Value(skill));
    EXPECT_FLOAT_EQ(player->FillingTime(), 0.25f * 0.8f);
    EXPECT_FLOAT_EQ(player->CleanTime(), 1.5f * 0.8f);
}

TEST_F(StatHandleTest, CashUpgradeAddsItsValueWhileACashSkillAddsAHundredth) {
    engine::SceneObject& object = engine::SceneObject::Create("GlobalValueHandle");
    GlobalValueHandle& global = object.AddComponent<GlobalValueHandle>();
    ASSERT_EQ(GlobalValueHandle::Instance(), &global);
    double value = 10;
    global.OnUpgrade(104, 10);
    EXPECT_FLOAT_EQ(global.GlobalCashMul(), 10);
    // The upgrade counts as 10 and the skill as 10 / 100 = 0.1, which together make 10.1.
    global.SetSkillData(10001, Value(value));
    EXPECT_FLOAT_EQ(global.GlobalCashMul(), 10.1f);
    global.OnUpgrade(102, 50);
    EXPECT_FLOAT_EQ(global.GlobalCashMul(), 10.1f) << "other upgrade types are not the global handle's";

    global.SetUpgradeTreeSkillData(10018, Value(value));
    EXPECT_FLOAT_EQ(global.CustomerMoveSpeed(), 3 * 1.1f);
    double seconds = 30.7;
    global.SetSkillData(10021, Value(seconds));
    EXPECT_EQ(global.CleanBotActiveTime(), 150);
}
