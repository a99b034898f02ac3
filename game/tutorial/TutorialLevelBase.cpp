/*
 * Runs a level tutorial as a chain. StartStep looks up the routine named by a list entry, the
 * routine waits on world state, and its closing GoNext logs the step, saves the next index and
 * starts the next routine. The index lives in PlayerPrefs with a cached copy in tutorialStep, and
 * GoNext moves both together. Step names have to be registered before StartStep reaches them,
 * since an unknown name is skipped. Waits span many frames, so their predicates hold engine::Ref
 * copies or look the player up afresh instead of keeping raw pointers.
 */
#include "game/tutorial/TutorialLevelBase.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/data/RunReport.h"
#include "engine/log/Log.h"
#include "engine/sdk/EventAnalyticsClient.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CameraController.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/GameManager.h"
#include "game/framework/GlobalDataModel.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/CostLabel.h"
#include "game/progression/StarSystem.h"
#include "game/services/Analytics.h"
#include "game/services/GAPointManager.h"
#include "game/services/PlayStatistics.h"
#include "game/simulation/CombineHelper.h"
#include "game/simulation/CustomerComponents.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/Player.h"
#include "game/simulation/SpawnManager.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"
#include "game/stations/MoneyBurst.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/WashUpSink.h"
#include "game/tutorial/AimArrow.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialHelper.h"

namespace GameTutorial {

namespace {

constexpr float kArrowHeight = 2.2f;
constexpr float kShotSize = 11;

// The last tutorial started in this run, for the run report's "tutorial".
struct TutorialReport {
    int level = 0;
    std::string name;
    int step = 0;
    bool done = false;
};

// Creates the report on first use and keeps it as an application service, so later tutorials
// overwrite the same object and the run report gets its provider just once.
TutorialReport& Report() {
    engine::Application& app = engine::Application::Current();
    if (auto* report = app.TryGetService<TutorialReport>()) return *report;
    auto report = std::make_shared<TutorialReport>();
    TutorialReport* raw = report.get();
    app.SetService(report);
    // The provider holds a plain pointer, which relies on the application service keeping the
    // report alive. While no tutorial has reported, the name is empty and no "tutorial" entry is
    // written.
    engine::RunReport::Current().AddProvider([raw](engine::Json& out) {
        if (raw->name.empty()) return;
        out["tutorial"] = {{"level", raw->level}, {"name", raw->name}, {"step", raw->step}, {"done", raw->done}};
    });
    return *raw;
}

// Asks the spawn manager first and searches the scene only when that has no player. The result can
// be null, so callers check it.
Player* ThePlayer() {
    if (auto* spawn = Project::Manager::SpawnManager::TryInstance())
        if (Player* player = spawn->GetPlayer()) return player;
    return engine::SceneObject::FindObjectOfType<Player>();
}

}  // namespace

// [SECTION] saved step

int TutorialLevelBase::TutorialStep() {
    // Read from PlayerPrefs once and cached. A change made to the saved value elsewhere is not
    // seen after the first call.
    if (!tutorialStep) tutorialStep = PlayerPrefs::GetInt(SaveKey(), 1);
    return *tutorialStep;
}

// The restaurant's number and the tutorial's name are both part of the key, so renumbering the
// enum or renaming a tutorial makes players lose their saved step. HotelLevel1 in restaurant
// number 2 ends in "_2_HotelLevel1".
std::string TutorialLevelBase::SaveKey() const {
    return std::string(Tutorial::TUTORIAL_KEY) + "_" + std::to_string(static_cast<int>(restaurant)) + "_" +
           TutorialName();
}

std::string TutorialLevelBase::CurrentStepName() {
    // With nine entries MaxStep is 8, so the finished index 9 gives an empty name instead of
    // reading past the list.
    const int step = TutorialStep();
    if (step < 0 || step > MaxStep()) return {};
    return StepNames[static_cast<size_t>(step)];
}

// [SECTION] running the steps

void TutorialLevelBase::Awake() {
    // A level that overrides Awake has to call this one, or these two names match no routine and
    // are skipped.
    RegisterStep("开始游戏", [this] { return StartGameStep(); });
    RegisterStep("空步骤", [this] { return EmptyStep(); });
}

engine::Task<void> TutorialLevelBase::StartGameStep() {
    // GoNext runs the next step's first stretch inside the call. Waiting a frame lets StartStep
    // return and store this routine's handle in running_ before that happens.
    engine::NextFrame frame;
    co_await frame;
    GoNext();
}

engine::Task<void> TutorialLevelBase::EmptyStep() {
    engine::NextFrame frame;
    co_await frame;
    GoNext();
}

// Registering a name again replaces its routine, so a level can put its own in place of a built-in
// one.
void TutorialLevelBase::RegisterStep(const std::string& name, StepRoutine routine) { routines_[name] = std::move(routine); }

void TutorialLevelBase::AliasStep(const std::string& name, const std::string& existing) {
    auto it = routines_.find(existing);
    // Copies the routine as it is now: registering `existing` again later leaves the alias
    // unchanged. If `existing` is unknown nothing is added, and the alias shows up in
    // CheckStepNames once a step list uses it.
    if (it != routines_.end()) routines_[name] = it->second;
}

void TutorialLevelBase::CheckStepNames() {
    for (const std::string& name : StepNames)
        if (!routines_.count(name))
            engine::Log::Error(TutorialName() + ": the step list names \"" + name + "\", which is no step of this tutorial");
}

void TutorialLevelBase::StartStep(int step) {
    // Comes before the range check, because a finished tutorial leaves at that check and would
    // otherwise not be reported as done.
    ReportProgress();
    if (step < 0 || step > MaxStep()) return;
    const std::string& name = StepNames[static_cast<size_t>(step)];
    auto it = routines_.find(name);
    if (it == routines_.end()) {
        // A data mistake must not hold a player at a step nobody can finish.
        engine::Log::Error(TutorialName() + ": no step named \"" + name + "\"; it is skipped");
        // GoNext advances the saved index, not the `step` argument, so callers must pass the saved
        // step. Several unknown names in a row are skipped one by one, and the end of the list
        // stops the recursion.
        GoNext();
        return;
    }
    running_ = engine::StartRoutine(*this, it->second());
}

void TutorialLevelBase::GoNext() {
    const int step = TutorialStep();
    // A call after completion does nothing; without this check the StepNames lookup below would
    // read past the list.
    if (step > MaxStep()) return;
    // LogPoint reads the current index itself, so it has to run before the index moves.
    LogPoint();
    engine::Log::Info("[Tutorial] " + TutorialName() + " " + std::to_string(step) + ": " +
                      StepNames[static_cast<size_t>(step)]);
    // With nine entries, ending step 8 saves 9. That is above MaxStep, so IsComplete turns true
    // and StartStep(9) only reports.
    const int next = step + 1;
    if (!tutorialStep || *tutorialStep != next) {
        tutorialStep = next;
        // Saved before the next routine starts, so a player who leaves during that step resumes at
        // it and not at the finished one.
        PlayerPrefs::SetInt(SaveKey(), next);
    }
    StartStep(next);
}

void TutorialLevelBase::ReportProgress() {
    TutorialReport& report = Report();
    report.level = static_cast<int>(restaurant);
    report.name = TutorialName();
    report.step = TutorialStep();
    report.done = IsComplete();
}

void TutorialLevelBase::LogPoint() {
    using Project::Analytics::Analytics;
    using Project::Analytics::Parameter;
    const int64_t level = Data::GlobalData().Level();
    const int64_t step = TutorialStep();
    const std::string name = TutorialName();
    const int64_t real = GameManager::GetAppOpenTime();
    const int64_t scaled = GameManager::GetAppOpenTime_Scaled();
    const std::string stepText = std::to_string(step);
    // For level 1, step 3 of HotelLevel1 and an open time of 120 the event reads
    // "Tutorial_index:World_1:Tutorial_3:HotelLevel1_3:Time_120".
    Analytics::DesignEvent("Tutorial_index:World_" + std::to_string(level) + ":Tutorial_" + stepText + ":" + name + "_" +
                           stepText + ":Time_" + std::to_string(real));
    // The event client is optional; without it the remaining analytics calls still go out.
    if (auto* client = engine::Application::Current().TryGetService<engine::EventAnalyticsClient>()) {
        Analytics::TryRemoteConfigAction(
            [&] {
                client->LogEvent("Tutorial_index", {{"World", level},
                                                    {"Tutorial", step},
                                                    {name, step},
                                                    {"TotalTime", real},
                                                    {"Time_Scaled", scaled}});
            },
            "Event[Tutorial_index]");
    }
    // The tutorial's own name serves as a parameter key with the step as its value, so renaming a
    // tutorial also changes what is logged.
    std::vector<Parameter> parameters{{"World", level},   {"Tutorial", step},          {name, step},
                                      {"TotalTime", real}, {"Time_Scaled", scaled}};
    GameRecordData::AppendParameters(parameters);
    Analytics::LogEvent("Tutorial_Complete_New", parameters);
    if (auto* points = Managers::GAPoint())
        points->TimerDesignEvent(GAPointManager::TimerEventType::Tutorial2, "Tutorial_" + stepText);
}

// [SECTION] waits

engine::Task<void> TutorialLevelBase::Until(std::function<bool()> done) {
    // The frame wait makes even a condition that already holds give up one frame, so steps that
    // are already fulfilled do not all run through in a single call. The predicate outlives the
    // caller's statement and must own what it captures.
    engine::NextFrame frame;
    co_await frame;
    engine::WaitUntil holds(std::move(done));
    co_await holds;
}

engine::Task<void> TutorialLevelBase::Frame() {
    engine::NextFrame frame;
    co_await frame;
}

engine::Task<void> TutorialLevelBase::Seconds(double seconds) {
    engine::WaitSeconds wait(seconds);
    co_await wait;
}

// [SECTION] helpers

int TutorialLevelBase::PlayerEntity() {
    auto* food = Project::GamePlay::FoodWorld::TryInstance();
    return food ? food->playerEntityId : -1;
}

void TutorialLevelBase::EnablePlayerMove(bool enable) {
    auto* food = Project::GamePlay::FoodWorld::TryInstance();
    // The player's entity may not exist yet or any more, in which case the call has no effect.
    if (!food || !food->world || !food->world->IsAlive(food->playerEntityId)) return;
    Project::Helper::EcsComponentHelper::CombineHelper::EnableMove(food->playerEntityId, enable);
}

double TutorialLevelBase::Cash() { return Data::Currency().Cash(); }

void TutorialLevelBase::ShowArrow(engine::SceneObject* target) {
    // A null target leaves the arrow as it was; it does not hide it.
    if (aimArrow && target) aimArrow->ShowAimArrow(*target, kArrowHeight);
}

void TutorialLevelBase::HideArrow() {
    if (aimArrow) aimArrow->HideAimArrow();
}

void TutorialLevelBase::ShowHint(const std::string& line, bool withHand) {
    if (hint) hint->Show(line, withHand);
}

void TutorialLevelBase::HideHint() {
    if (hint) hint->Hide();
}

void TutorialLevelBase::PointAtRemainingGrass(engine::Component& zone) {
    if (!aimArrow) return;
    engine::SceneObject* current = aimArrow->IsShown() ? aimArrow->Target() : nullptr;
    // Meant to be called repeatedly. While the current tuft is still active the arrow stays on it,
    // even if the player walks closer to another one.
    if (current && !current->IsDestroying() && current->ActiveInHierarchy()) return;
    engine::SceneObject* tufts = zone.Owner().FindChild("Objects");
    Player* player = ThePlayer();
    const engine::Vec3 from = player ? player->Position() : zone.GetTransform().Position();
    engine::SceneObject* nearest = nullptr;
    float best = 0;
    for (size_t i = 0; tufts && i < tufts->ChildCount(); ++i) {
        engine::SceneObject& tuft = tufts->GetChild(i);
        if (tuft.IsDestroying() || !tuft.ActiveInHierarchy()) continue;
        const engine::Vec3 d = tuft.GetTransform().Position() - from;
        // Height is ignored and the root is left out, since only the order matters: an offset of x
        // 3, y 5, z 4 gives 25.
        const float distance = d.x * d.x + d.z * d.z;
        if (!nearest || distance < best) {
            nearest = &tuft;
            best = distance;
        }
    }
    if (nearest) ShowArrow(nearest);
    else if (!current) ShowArrow(&zone.Owner());
}

// The label's own switch: its object stays active, and only a shown label takes the player's cash, so a
// step can offer a spot whose stars are not yet there.
void TutorialLevelBase::ShowCostLabel(BuildableObject* spot, bool shown) {
    if (spot && spot->costLabel) spot->costLabel->SetActive(shown);
}

void TutorialLevelBase::PlayMusic(bool on) {
    AudioManager* audio = Managers::Audio();
    if (!audio) return;
    if (on) audio->PlayBGM();
    else audio->StopBGM();
}

EatInSystem::Customer_EatIn* TutorialLevelBase::OrderCustomer() {
    Tutorial* tutorial = Tutorial::Instance();
    return tutorial ? tutorial->TutorialOrderCustomer() : nullptr;
}

int TutorialLevelBase::GetCustomerState(const EatInSystem::Customer_EatIn& customer) {
    auto* food = Project::GamePlay::FoodWorld::TryInstance();
    const int id = customer.EntityId();
    // -1 stands for every case without a readable state: no world, no live entity or no
    // CustomerState component.
    if (!food || !food->world || id < 0 || !food->world->IsAlive(id)) return -1;
    const auto* state = food->world->TryGet<Project::GamePlay::Ecs::CustomerState>(id);
    return state ? static_cast<int>(state->state) : -1;
}

EatInSystem::EatInTable* TutorialLevelBase::GetCustomerTable(const EatInSystem::Customer_EatIn& customer) {
    auto* food = Project::GamePlay::FoodWorld::TryInstance();
    const int id = customer.EntityId();
    if (!food || !food->world || id < 0 || !food->world->IsAlive(id)) return nullptr;
    // The way to the table leads from the customer's entity through its Chair component to the
    // chair object and that object's table; a missing link on the way gives null.
    const auto* chair = food->world->TryGet<Project::GamePlay::Ecs::Chair>(id);
    return chair && chair->chair ? chair->chair->table.Get() : nullptr;
}

// [SECTION] step kinds

engine::Task<void> TutorialLevelBase::PayAndBuildStep(BuildableObject* spot, PayAndBuild options) {
    // A skipped step is saved as finished like any other, so it does not come back on the next
    // load.
    if (!spot) {
        engine::Log::Error(TutorialName() + ": step \"" + CurrentStepName() + "\" has no build spot; it is skipped");
        GoNext();
        co_return;
    }
    engine::Ref<BuildableObject> build(spot);
    if (options.frameWaitFirst) {
        engine::Task<void> awaited = Frame();
        co_await awaited;
    }
    if (options.showLabelFirst) ShowCostLabel(build.Get(), true);
    const BuildCondition condition = options.condition;
    const int target = options.targetLevel;
    // A spot the player built ahead of its step asks no more cash (its cost reads as the maximum level's):
    // the step ends instead of waiting for ever.
    engine::Task<void> awaited1 = Until([build, condition, target] {
        // With target 0 and a cost of 50, a spot at level 0 waits for 50 cash, while one already
        // at level 1 passes at once. The star condition needs at least two stars.
        if (!build || build->buildLevel > target) return true;
        return condition == BuildCondition::MoreThanOneStar ? StarSystem::StarCount() > 1 : Cash() >= build->cost;
    });
    co_await awaited1;
    if (build && build->buildLevel <= target && build->costLabel) ShowArrow(&build->costLabel->Owner());
    // If the spot was already above the target, no arrow was shown and this wait ends after one
    // frame.
    engine::Task<void> awaited2 = Until([build, target] { return !build || build->buildLevel > target; });
    co_await awaited2;
    HideArrow();
    // Runs before GoNext so that its effects are in place when the next step's first stretch
    // starts.
    if (options.extra) options.extra();
    GoNext();
}

engine::Task<void> TutorialLevelBase::FocusedBuildStep(BuildableObject* spot, float holdTime, bool frameWaitFirst,
                                                       std::function<void()> after) {
    if (!spot) {
        engine::Log::Error(TutorialName() + ": step \"" + CurrentStepName() + "\" has no build spot; it is skipped");
        GoNext();
        co_return;
    }
    engine::Ref<BuildableObject> build(spot);
    if (frameWaitFirst) {
        engine::Task<void> awaited = Frame();
        co_await awaited;
    }
    // The camera calls back later, when the tutorial or the spot may be gone, so both are held as
    // Refs and tested there.
    engine::Ref<TutorialLevelBase> self(this);
    auto focused = [self, build] {
        if (!self || !build) return;
        ShowCostLabel(build.Get(), true);
        if (build->costLabel) self->ShowArrow(&build->costLabel->Owner());
    };
    engine::SceneObject& label = build->costLabel ? build->costLabel->Owner() : build->Owner();
    if (CameraController* camera = Managers::CameraController()) {
        EnablePlayerMove(false);
        // The last callback is the only place in this step that gives movement back after the line
        // above took it.
        camera->Focus(label.GetTransform().Position(), holdTime, kShotSize, nullptr, focused, nullptr,
                      [] { EnablePlayerMove(true); });
    } else {
        // Without a camera the label and arrow appear at once and the player is never stopped.
        focused();
    }
    engine::Task<void> awaited4 = Until([build] { return !build || build->buildLevel > 0; });
    co_await awaited4;
    if (after) after();
    HideArrow();
    GoNext();
}

engine::Task<void> TutorialLevelBase::TableTrashStep(EatInSystem::EatInTable* table, engine::SceneObject* arrowTarget) {
    engine::Ref<EatInSystem::EatInTable> t(table);
    engine::Ref<engine::SceneObject> target(arrowTarget);
    // Only the table's first chair counts as occupied here.
    auto seated = [t] {
        EatInSystem::EatInChair* chair = t ? t->GetChair(0) : nullptr;
        return chair && chair->CurCustomer();
    };
    engine::Task<void> awaited5 = Until(seated);
    co_await awaited5;
    // Two waits are needed: testing for an empty chair alone would already hold before the guest
    // sat down.
    engine::Task<void> awaited6 = Until([seated] { return !seated(); });
    co_await awaited6;
    if (t && t->HasTrash()) {
        ShowArrow(target.Get());
        engine::Task<void> awaited7 = Until([t] {
            Player* player = ThePlayer();
            PlayerCarrier* hands = player ? player->FrontCarrier.Get() : nullptr;
            // Full hands end the step even if trash remains, because the player must empty them
            // before taking more.
            return !t || !t->HasTrash() || (hands && hands->IsFull());
        });
        co_await awaited7;
        HideArrow();
    }
    GoNext();
}

engine::Task<void> TutorialLevelBase::SinkDropStep(EatInSystem::WashUpSink* sink) {
    if (sink) ShowArrow(sink->cleanerPoint ? sink->cleanerPoint.Get() : &sink->Owner());
    engine::Task<void> awaited8 = Until([] {
        Player* player = ThePlayer();
        PlayerCarrier* hands = player ? player->FrontCarrier.Get() : nullptr;
        // A missing player or carrier counts as empty hands, so the step ends instead of waiting
        // on them.
        return !hands || hands->IsEmpty();
    });
    co_await awaited8;
    HideArrow();
    GoNext();
}

engine::Task<void> TutorialLevelBase::TableCleaningStep(EatInSystem::EatInTable* table, engine::SceneObject* arrowTarget) {
    if (!table || !table->IsDirty()) {
        GoNext();
        co_return;
    }
    engine::Ref<EatInSystem::EatInTable> t(table);
    engine::Ref<engine::SceneObject> target(arrowTarget);
    // The arrow for wiping appears only once the trash is gone and the table is still dirty.
    engine::Task<void> awaited9 = Until([t] { return !t || (t->IsDirty() && !t->HasTrash()); });
    co_await awaited9;
    ShowArrow(target.Get());
    engine::Task<void> awaited10 = Until([t] { return !t || !t->IsDirty(); });
    co_await awaited10;
    HideArrow();
    GoNext();
}

engine::Task<void> TutorialLevelBase::StartingCashBurst(double amount) {
    // Zero or less would throw bills worth nothing (or take cash away once collected).
    if (amount > 0) {
        Player* player = ThePlayer();
        const engine::Vec3 at = player ? player->Position() : GetTransform().Position();
        MoneyBurst& burst = MoneyBurst::CreateMoneyBurst(at, 2);
        burst.Burst(15, amount, at, 2, 0, 360);
        // Started beside the wait below and not awaited, so only the wallet decides when the step
        // ends.
        engine::StartRoutine(*this, TutorialHelper::LateToCollectMoneyBurst(&burst));
    }
    const double startingCash = Config::SundryConfig().InitialCash();
    // A wallet that already holds the starting cash, as on a resumed game, passes after one frame.
    engine::Task<void> awaited11 = Until([startingCash] { return Cash() >= startingCash; });
    co_await awaited11;
    GoNext();
}

}  // namespace GameTutorial
