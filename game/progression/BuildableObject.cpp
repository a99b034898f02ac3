/*
 * Runs a build spot from its label events to its saved record. Entering the label wakes Update,
 * which calls Build while the finger is up; Build either drains cash through CostBuild or fills a
 * timer for a rewarded video through RvCostBuild, and both end in BuildComplete. LoadData has to
 * run first, since it binds the config rows and sets buildLevel and cost, the two values the rest
 * of the code works from. StoreRecord writes those two on paying frames, while SaveData also
 * reports the cash gathered in curBuildCost and clears it.
 */
#include "game/progression/BuildableObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/device/Joystick.h"
#include "engine/log/Log.h"
#include "engine/sdk/DesignAnalyticsClient.h"
#include "game/config/BuildTable.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/FlyObject.h"
#include "game/framework/PoolManager.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/Sound.h"
#include "game/framework/VibrationManager.h"
#include "game/simulation/Player.h"
#include "game/tutorial/Tutorial.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/BuildDataModel.h"
#include "game/progression/IBuildable.h"
#include "game/progression/StarSystem.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/GAPointManager.h"
#include "game/services/PlayStatistics.h"
#include "game/services/PlayerFacts.h"

namespace {
// Spot 1001 at level 2 gives "Build_1001_2", the text shared by the ad request and the analytics
// events.
std::string BuildLevelText(int id, int level) { return "Build_" + std::to_string(id) + "_" + std::to_string(level); }
}  // namespace

// [SECTION] lifecycle

void BuildableObject::Update() {
    // Nothing to do until the player walks onto the label; OnPlayerEnter wakes the hook.
    if (inert_ || !playerInRange) {
        SleepLoopHook(1);
        return;
    }
    // The player pays only while standing still with the finger lifted.
    if (engine::Application::Current().GetOrAddService<engine::Joystick>().IsTouched()) return;
    Build();
}

// Handlers are registered with this as their key, which is how OnDisable can take off exactly the
// ones added here.
void BuildableObject::OnEnable() {
    if (costLabel) {
        costLabel->onPlayerEnter.Add(this, [this] { OnPlayerEnter(); });
        costLabel->onPlayerExit.Add(this, [this] { OnPlayerExit(); });
        costLabel->onCostLabelShow.Add(this, [this](bool shown) { OnCostLabelShow(shown); });
    }
    StarSystem::onStarChanged().Add(this, [this](int amount) { OnStarChanged(amount); });
    // Stars earned while the spot was hidden (its area not yet open) were not heard: catch up.
    if (bound_) OnStarChanged(0);
}

void BuildableObject::OnDisable() {
    if (costLabel) {
        costLabel->onPlayerEnter.Remove(this);
        costLabel->onPlayerExit.Remove(this);
        costLabel->onCostLabelShow.Remove(this);
    }
    StarSystem::onStarChanged().Remove(this);
}

// [SECTION] operations

void BuildableObject::Build() {
    // IsRvBuild compares rvBuildLevel with buildLevel + 1, so an rvBuildLevel of 3 makes the step
    // from level 2 to level 3 cost a video instead of cash.
    if (IsRvBuild())
        RvCostBuild();
    else
        CostBuild();
}

// With a level cost of 100 and a frame of 0.125 s the raw step is 12.5, which rounds to 12; with
// only 5 cash it becomes 5, and with only 3 left to pay it becomes 3.
double BuildableObject::DrainStep(double levelCost, float deltaTime, double cash, double remaining) {
    // nearbyint follows the default rounding mode: to nearest, halves to the even neighbour.
    // Nothing left (or a bad remainder) takes nothing: a negative step would pay the player.
    if (!(remaining > 0) || !(cash > 0) || !std::isfinite(remaining)) return 0;
    double step = std::nearbyint(levelCost * static_cast<double>(deltaTime));
    // A product that overflows or is NaN falls back to the whole remainder, still capped by the
    // cash below.
    if (!std::isfinite(step)) step = remaining;
    // A cheap level rounds to 0 on short frames (20 × 0.016 = 0.32) and would never finish without
    // this floor. The two caps come after it, so the floor cannot take more than the cash or the
    // remainder.
    step = std::max(step, 1.0);
    step = std::min(step, cash);
    return std::min(step, remaining);
}

void BuildableObject::CostBuild() {
    auto& wallet = Data::Currency();
    // An empty wallet stops here, so neither the flying bills nor the completion check below run.
    if (wallet.Cash() <= 0) return;
    const float dt = engine::Time::DeltaTime();
    // The bills are only for show and have their own timer, at most one per 0.1 s, whatever amount
    // is drained.
    timer += dt;
    if (timer > 0.1f) {
        timer = 0;
        FlyMoneyProp();
    }

    const double step = DrainStep(GetCost(buildLevel), dt, wallet.Cash(), cost);
    // One step leaves cost, joins curBuildCost and leaves the wallet, so the three must keep using
    // the same value.
    cost -= step;
    curBuildCost += step;
    wallet.CostCash(step, "Money_Spend", "Build_" + std::to_string(BuildID), false);
    // StoreRecord rather than SaveData, as this runs on every paying frame and SaveData would send
    // analytics each time. curBuildCost keeps adding up until the player steps off or the level
    // completes.
    StoreRecord();
    UpdateCostLabelCost();
    // The last step equals the remainder, so cost lands on exactly 0.
    if (cost <= 0) BuildComplete();
}

void BuildableObject::FlyMoneyProp() {
    Player* player = engine::SceneObject::FindObjectOfType<Player>();
    if (!player) return;
    engine::Vec3 from = player->Position();
    // Without a moneyPoint the bill starts at the player's own position with no rotation.
    engine::Quat rotation = engine::Quat::Identity();
    if (player->moneyPoint) {
        from = player->moneyPoint->GetTransform().Position();
        rotation = player->moneyPoint->GetTransform().Rotation();
    }
    engine::SceneObject* money = &Managers::Resource().Create("Money");
    {
        money->SetActive(true);
        money->GetTransform().SetPosition(from);
        money->GetTransform().SetRotation(rotation);
        engine::SceneObject& label = costLabel ? costLabel->Owner() : Owner();
        const engine::Quat turned = engine::Quat::AngleAxis(180, engine::Vec3::Up()) * money->GetTransform().Rotation();
        // The callback tests this Ref before recycling, as the prop may be gone by the time the
        // flight ends.
        engine::Ref<engine::SceneObject> prop(money);
        FlyObject::Of(*money).FlyToPosition(label.GetTransform().Position(), turned, 0.5f, 0.6f, [prop] {
            if (prop) Managers::Pool().RecycleSceneObject(*prop);
        });
    }
    if (auto* audio = Managers::Audio()) audio->PlaySfx(Sound::SoundType::Pop, 1, 1);
    Managers::Vibrate().Haptic(engine::HapticPreset::Selection);
}

void BuildableObject::RvCostBuild() {
    // Set once the timer is full, so one fill asks for one video. ResetRvBuild clears it when the
    // player steps off, which is how a video that failed can be tried again.
    if (noncostComplete) return;
    noncostTimer += engine::Time::DeltaTime();
    if (noncostTimer < noncostFillTime) {
        // With a fill time of 2 s, half a second on the label shows a bar of 0.25.
        if (costLabel) costLabel->SetProgress(noncostTimer / noncostFillTime);
        return;
    }
    noncostComplete = true;
    if (costLabel) costLabel->SetProgress(1);
    AdsManager* ads = Managers::AD();
    if (!ads) return;
    // The answer can arrive long after this frame, so the callback checks a Ref to the spot
    // instead of using a bare this.
    engine::Ref<BuildableObject> self(this);
    ads->TryShowRewardedAd("RVBuildableObject", BuildLevelText(BuildID, buildLevel), [self](bool success) {
        if (!success || !self) return;
        GameRecordData::SetGroundRVCount(GameRecordData::GroundRVCount() + 1);
        self->BuildComplete();
    });
}

void BuildableObject::BuildComplete() {
    // Stars and spending are booked while buildLevel still names the finished step; after the
    // increment GetStar, GetCost and IsRvBuild answer for the next one.
    StarSystem::AddStar(GetStar(buildLevel));
    RecordTotalBuildCashSpendData(buildLevel);
    buildLevel += 1;
    if (BuildID == Config::SundryConfig().OrderCustomerTutorialBuildId() && buildLevel == 1 && Tutorial::Instance())
        Tutorial::SetIsTutorialOrderBuildCompolete(true);
    // This also sets cost to the next level's full price, which SaveData below stores together
    // with the new level. Past the last level it returns early and leaves cost as it is.
    SetCostLabelInfo(GetCost(buildLevel), buildLevel, switchPropIndex);
    // The label stays hidden until the record is saved, then comes back only if there is a next
    // level and the player has the stars for it.
    if (costLabel) costLabel->SetActive(false);
    if (IBuildable* owner = GetIBuildable()) owner->OnUpgrade(buildLevel);
    EventCenter::Invoke("OnBuildComplete", BuildID);
    // Paying stops until the next OnPlayerEnter, so the new level does not start draining cash by
    // itself.
    playerInRange = false;
    Data::Currency().Save();
    SaveData();
    if (costLabel) costLabel->SetActive(CheckCondition());
    CheckToPopPanels();
    SetBuildCompleteAnalyticsPoint();
    Managers::Resource().Create("VFX/ConfettiBlastRainbow").GetTransform().SetPosition(Owner().GetTransform().Position() +
                                                                                       engine::Vec3{0, 0.5f, 0});
}

void BuildableObject::OnPlayerEnter() {
    playerInRange = true;
    WakeLoopHook(1);
}

void BuildableObject::OnPlayerExit() {
    // Leaving drops a half-filled video timer, while cash already paid stays paid because cost was
    // stored frame by frame.
    if (IsRvBuild()) ResetRvBuild();
    playerInRange = false;
    Data::Currency().Save();
    SaveData();
}

void BuildableObject::LoadData(int index) {
    // The config rows are looked up on the first call only; a later call rereads the record and
    // applies the new index.
    if (!bound_) {
        bound_ = true;
        buildConfig_ = Config::Build().GetBuildConfig(BuildID);
        buildPopPanelConfig_ = Config::BuildPop().GetBuildPopConfig(BuildID);
        if (!buildPopPanelConfig_) engine::Log::Error("BuildPopConfig:不存在BuildPopConfig_" + std::to_string(BuildID));
        if (!buildConfig_) {
            engine::Log::Error("Config:不存在BuildCofnig_" + std::to_string(BuildID));
            // Without a build row the spot stays switched off: its label is hidden, Update sleeps
            // and star changes are ignored. A missing pop-up row is only logged.
            inert_ = true;
        }
    }
    if (inert_) {
        if (costLabel) costLabel->SetActive(false);
        return;
    }
    switchPropIndex = index;
    BuildData& record = BuildDataModel::Current().GetData(BuildID);
    // A new spot starts at its default level with the full price to pay, and is saved at once so
    // that the next load finds a real level.
    if (record.CurLevel == -1) {
        buildLevel = buildConfig_->defaultLevel;
        cost = GetCost(buildLevel);
        SaveData();
    } else {
        buildLevel = record.CurLevel;
        cost = record.cost;
        // A level outside the table cannot be built on and never ends: the record is damaged.
        const int lowest = std::clamp(buildConfig_->defaultLevel, 0, buildConfig_->MaxLevel());
        // MaxLevel itself passes, as it is the finished state. With a default level of 0 and three
        // levels in the table, 0 to 3 are accepted and 5 is pulled back to 3.
        if (buildLevel < lowest || buildLevel > buildConfig_->MaxLevel()) {
            BuildDataModel& model = BuildDataModel::Current();
            const std::string key = model.GetFinalKey(BuildDataModel::BUILD_DATA_KEY + std::to_string(BuildID));
            // The stored text is set aside, and the message below is built, before SaveData
            // replaces both that text and record.CurLevel; record refers to the cached entry, not
            // to a copy.
            PlayerPrefs::KeepAside(key, PlayerPrefs::GetString(key));
            buildLevel = std::clamp(buildLevel, lowest, buildConfig_->MaxLevel());
            engine::Log::Error("BuildableObject: build spot " + std::to_string(BuildID) + " was saved at build level " +
                               std::to_string(record.CurLevel) + ", outside its table (" + std::to_string(lowest) + " to " +
                               std::to_string(buildConfig_->MaxLevel()) + "); it goes on at level " + std::to_string(buildLevel) +
                               " (" + PlayerPrefs::Location() + ": key '" + key + "', field 'CurLevel'; kept under " + key +
                               "_Unreadable)");
            cost = GetCost(buildLevel);
            SaveData();
        }
        // Read from a save: a remainder above the level's price would charge more than the price.
        const double full = GetCost(buildLevel);
        // NaN would slip through both comparisons, hence the isfinite test. At the last level
        // GetCost gives 9999, so the 0 left by the final payment is accepted.
        if (!std::isfinite(cost) || cost < 0 || cost > full) {
            engine::Log::Error("BuildableObject: the saved remaining cost " + std::to_string(cost) + " of build spot " +
                               std::to_string(BuildID) + " is out of range; it is reset to " + std::to_string(full) + " (" +
                               PlayerPrefs::Location() + ": key '" + BuildDataModel::Current().GetFinalKey(BuildDataModel::BUILD_DATA_KEY + std::to_string(BuildID)) +
                               "', field 'cost')");
            cost = full;
        }
    }
    if (costLabel) costLabel->SetActive(CheckCondition());
    SetCostLabelInfo(cost, buildLevel, switchPropIndex);
}

// GetData returns a reference to the cached record, so only these two fields change and the others
// are written out as they stand.
void BuildableObject::StoreRecord() {
    BuildDataModel& model = BuildDataModel::Current();
    BuildData& record = model.GetData(BuildID);
    record.CurLevel = buildLevel;
    record.cost = cost;
    model.SaveData(BuildID);
}

void BuildableObject::SaveData() {
    StoreRecord();
    // The gathered amount is reported once and then cleared, so a save at completion followed by
    // another when the player steps off does not count it twice.
    if (curBuildCost > 0) {
        if (auto* design = engine::Application::Current().TryGetService<engine::DesignAnalyticsClient>())
            design->AddResourceEvent(engine::ResourceFlow::Sink, "Money", static_cast<float>(curBuildCost), "Build",
                                     "Build" + std::to_string(BuildID));
        // The amount goes into both the event's name and its value, cut to a whole number: 12.7 is
        // sent as 12.
        Project::Analytics::Analytics::DesignEvent("Money_Spend:Level_" + PlayerFacts::ThreeDigits(StarSystem::CurLevel()) +
                                                       ":Money_spend_pool:Build_" + std::to_string(BuildID) +
                                                       ":Money_spend_number" + std::to_string(static_cast<int64_t>(curBuildCost)),
                                                   std::trunc(curBuildCost));
    }
    curBuildCost = 0;
}

double BuildableObject::GetCost(int level) const {
    // A negative level or an unbound spot gets the same 9999, so a level that cannot be built
    // never looks free.
    if (!buildConfig_ || level < 0 || level >= buildConfig_->MaxLevel()) return 9999;
    return buildConfig_->GetBuildLevelConfig(level).cost;
}

int BuildableObject::GetStar(int level) const {
    if (!buildConfig_ || level < 0 || level >= buildConfig_->MaxLevel()) return 0;
    return buildConfig_->GetBuildLevelConfig(level).star;
}

// A spot without a build row counts as finished, which is what lets CheckCondition read
// buildConfig_ with no null test of its own.
bool BuildableObject::IsLevelMax() const { return !buildConfig_ || buildLevel >= buildConfig_->MaxLevel(); }

bool BuildableObject::CheckCondition() const {
    if (IsLevelMax() || buildLevel < 0) return false;
    return StarSystem::StarCount() >= buildConfig_->GetBuildLevelConfig(buildLevel).levelReq;
}

void BuildableObject::UpdateCostLabelCost() {
    if (!costLabel) return;
    costLabel->SetCost(cost);
    const double full = GetCost(buildLevel);
    // With 30 left of 120 the bar stands at 0.75. A free level shows a full bar instead of
    // dividing by zero.
    costLabel->SetProgress(full > 0 ? static_cast<float>(1.0 - cost / full) : 1.0f);
}

// Changes the spot's own cost as well as the label, even when there is no label, so the price
// passed in becomes what is still to be paid.
void BuildableObject::SetCostLabelInfo(double cost_, int level, int index) {
    if (!buildConfig_ || level < 0 || level >= buildConfig_->MaxLevel()) return;
    cost = cost_;
    UpdateCostLabelCost();
    if (!costLabel) return;
    costLabel->SetIsRvCost(IsRvBuild());
    const auto& row = buildConfig_->GetBuildLevelConfig(level);
    // A group too short for the index gives an empty text instead of a read past its end.
    auto at = [index](const std::vector<std::string>& group) {
        return index >= 0 && index < static_cast<int>(group.size()) ? group[index] : std::string();
    };
    costLabel->SetData(GetStar(level), at(row.costLabelTextGroup), at(row.bubbleSpriteGroup), at(row.bubbleLabelTextGroup));
}

void BuildableObject::RecordTotalBuildCashSpendData(int level) {
    // The total grows by the level's full table price, not by the drained steps; a video step
    // costs no cash and is left out.
    if (IsRvBuild()) {
        engine::Log::Info("当前是RV build TotalBuildCashSpend不会进入计算");
        return;
    }
    GameRecordData::SetTotalBuildCashSpend(GameRecordData::TotalBuildCashSpend() + GetCost(level));
    engine::Log::Info("当前TotalBuildCashSpend:" + std::to_string(GameRecordData::TotalBuildCashSpend()));
}

// The rewarded-video offer dialog is not part of the game yet; a configured offer is only logged.
void BuildableObject::CheckToPopPanels() {
    if (!buildPopPanelConfig_) return;
    // buildLevel has already gone up, so the row for the step just finished is one lower: the
    // first completion, 0 to 1, reads row 0.
    const int row = buildLevel - 1;
    if (row < 0 || row >= static_cast<int>(buildPopPanelConfig_->levelConfigs.size())) return;
    const auto& pop = buildPopPanelConfig_->levelConfigs[row];
    if (pop.panelType == BuildPopPanelConfig::PopPanelType::NULL_) return;
    engine::Log::Info("BuildID_" + std::to_string(BuildID) + "_BuildLevel_" + std::to_string(buildLevel) +
                      ": reward offer not shown");
}

void BuildableObject::ResetRvBuild() {
    noncostTimer = 0;
    if (costLabel) costLabel->SetProgress(0);
    noncostComplete = false;
}

// The amount is ignored because CheckCondition reads the star total afresh, which is why OnEnable
// can pass 0.
void BuildableObject::OnStarChanged(int) {
    if (inert_ || !costLabel) return;
    costLabel->SetActive(CheckCondition());
}

void BuildableObject::OnCostLabelShow(bool shown) {
    if (!shown) return;
    const int stars = StarSystem::StarCount();
    Project::Analytics::Analytics::LogEvent("OnCostLabelShow", {{"Level", PlayerFacts::Level()},
                                                                {"Star" + PlayerFacts::ThreeDigits(stars), stars},
                                                                {"ExpLevel", PlayerFacts::ExpLevel()},
                                                                {"BuildID_BuildLevel", BuildLevelText(BuildID, buildLevel)}});
}

void BuildableObject::SetBuildCompleteAnalyticsPoint() {
    const int saved = PlayerPrefs::GetInt(BuildCompleteCountData, 0);
    // A negative stored count is taken as 0, and a count at the int limit stays there, as adding 1
    // would overflow.
    const int count = saved < std::numeric_limits<int>::max() ? std::max(saved, 0) + 1 : saved;
    PlayerPrefs::SetInt(BuildCompleteCountData, count);
    const std::string buildText = BuildLevelText(BuildID, buildLevel);
    Project::Analytics::Analytics::DesignEvent("Build_Complete:" + buildText + ":StarCount_" + PlayerFacts::StarText() +
                                               ":Time_" + std::to_string(PlayerFacts::AppOpenTime()));
    if (auto* points = Managers::GAPoint()) points->TimerDesignEvent(GAPointManager::TimerEventType::Build, buildText);
    std::vector<Project::Analytics::Parameter> parameters{
        {"Level", PlayerFacts::Level()}, {"BuildCount", count}, {"BuildID_BuildLevel", buildText}};
    Project::Analytics::Analytics::LogEvent("Build_Complete", parameters);
    // Appended only after the first event has gone out, so the extra parameters reach
    // Build_Complete_New alone.
    GameRecordData::AppendParameters(parameters);
    Project::Analytics::Analytics::LogEvent("Build_Complete_New", parameters);
}

IBuildable* BuildableObject::GetIBuildable() const { return Owner().TryGetComponent<IBuildable>(); }
