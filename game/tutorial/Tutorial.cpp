/*
 * Starts the level's scripted tutorial, stores two progress flags in PlayerPrefs, and tracks the
 * table-order customer by object and entity together. The named per-area tutorials come from one
 * table and share AreaRoutine, which hides a build spot's cost label until an investor zone is
 * mown. Build spots are looked up through SceneVariables when a routine runs, so the table itself
 * holds only ids and finders.
 */
#include "game/tutorial/Tutorial.h"

#include "engine/core/Application.h"
#include "engine/data/Reflection.h"
#include "engine/log/Log.h"
#include "engine/task/Routines.h"
#include "game/framework/CameraController.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/CostLabel.h"
#include "game/progression/EatInTableBuildLock.h"
#include "game/progression/Investor.h"
#include "game/progression/InvestorZone.h"
#include "game/simulation/FoodWorld.h"
#include "game/stations/Counter_Marvok.h"
#include "game/tutorial/TutorialLevelBase.h"

namespace {
// The flags are saved under these names, so renaming a key makes the flag read as false for
// existing saves.
constexpr const char* kOrderCustomerDoneKey = "CreateTutorialOrderCustomerDone";
constexpr const char* kOrderBuildKey = "TutorialOrderBuild";

// Goes from the id to the registered spot, from there to the Owner component on the same object,
// and returns the spot that component names. A missing link gives null, which AreaRoutine reports.
template <class Owner>
BuildableObject* SpotThrough(int buildId) {
    SceneVariables* registry = SceneVariables::Instance();
    BuildableObject* spot = registry ? registry->GetBuild(buildId) : nullptr;
    Owner* owner = spot ? spot->Owner().TryGetComponent<Owner>() : nullptr;
    return owner ? owner->GetBuild() : nullptr;
}
}  // namespace

bool Tutorial::CreateTutorialOrderCustomerDone() { return PlayerPrefs::GetInt(kOrderCustomerDoneKey, 0) == 1; }
void Tutorial::SetCreateTutorialOrderCustomerDone(bool done) { PlayerPrefs::SetInt(kOrderCustomerDoneKey, done ? 1 : 0); }
bool Tutorial::IsTutorialOrderBuildCompolete() { return PlayerPrefs::GetInt(kOrderBuildKey, 0) == 1; }
void Tutorial::SetIsTutorialOrderBuildCompolete(bool complete) { PlayerPrefs::SetInt(kOrderBuildKey, complete ? 1 : 0); }

namespace {
struct LevelTutorialSwitch {
    bool enabled = true;
};
}  // namespace

bool Tutorial::LevelTutorialEnabled() {
    // Reading does not create the service: until something sets the switch there is none, and that
    // counts as on.
    auto* s = engine::Application::Current().TryGetService<LevelTutorialSwitch>();
    return !s || s->enabled;
}

void Tutorial::SetLevelTutorialEnabled(bool enabled) {
    engine::Application::Current().GetOrAddService<LevelTutorialSwitch>().enabled = enabled;
}

void Tutorial::Start() { engine::StartRoutine(*this, StartCor()); }

engine::Task<void> Tutorial::StartCor() {
    engine::NextFrame frame;
    co_await frame;
    if (!currentTutorial) {
        engine::Log::Error("当前关卡还没有配置引导！");
        co_return;
    }
    if (!LevelTutorialEnabled()) {
        engine::Log::Info("Tutorial: the level tutorial is switched off for this run");
        co_return;
    }
    currentTutorial->StartTutorial();
    currentTutorial->ReportProgress();
}

void Tutorial::SetTutorialOrderCustomer(EatInSystem::Customer_EatIn* customer) {
    tutorialOrderCustomer.Reset(customer, engine::TrackGeneration::Yes);
    // Cleared before the new handle is taken, so a null customer, or one without an entity yet,
    // cannot keep the entity of the customer before it.
    orderCustomerEntity_ = {};
    auto* food = Project::GamePlay::FoodWorld::TryInstance();
    if (customer && food && food->world && customer->EntityId() >= 0)
        orderCustomerEntity_ = food->world->Handle(customer->EntityId());
}

EatInSystem::Customer_EatIn* Tutorial::TutorialOrderCustomer() const {
    EatInSystem::Customer_EatIn* customer = tutorialOrderCustomer.Get();
    if (!customer || customer->IsDestroying()) return nullptr;
    auto* food = Project::GamePlay::FoodWorld::TryInstance();
    // The object alone proves nothing, because a pool may reuse it. If the customer was stored
    // with entity 12 and its object now serves entity 40, the ids differ and the result is null,
    // even while 12 is still alive.
    if (!food || !food->world || !food->world->IsAlive(orderCustomerEntity_)) return nullptr;
    return customer->EntityId() == orderCustomerEntity_.id ? customer : nullptr;
}

// [SECTION] per-area routines

const std::map<std::string, std::function<engine::Task<void>(Tutorial&)>>& Tutorial::Routines() {
    using Routine = std::function<engine::Task<void>(Tutorial&)>;
    // Makes a routine for a table spot: table(1261, 1181) hides the label of the spot behind build
    // 1261 until investor zone 1181 is mown. The finder is passed on uncalled, so the lookup
    // happens inside AreaRoutine.
    auto table = [](int buildId, int investorId) -> Routine {
        return [buildId, investorId](Tutorial& t) {
            return t.AreaRoutine([buildId] { return SpotThrough<EatInTableBuildLock>(buildId); }, investorId);
        };
    };
    // Built on the first call and kept for the whole run, so the entries take the Tutorial as an
    // argument and must not capture one.
    static const std::map<std::string, Routine> routines{
        {"区域2割草引导", table(1261, 1181)},
        {"区域2割草引导_12994", table(1167, 1182)},
        {"区域3割草引导", table(1361, 1281)},
        {"区域3打扫引导",
         [](Tutorial& t) { return t.AreaRoutine([] { return SpotThrough<Counter_Marvok>(1331); }, 1281); }},
        {"区域4打扫引导", table(1466, 1381)},
        {"区域4打扫引导2", table(1461, 1381)},
        {"区域5打扫引导", table(1561, 1481)},
        {"区域2割草引导_搬牛肉", [](Tutorial& t) { return t.CarrierCowPieSingleTutorial(1253, 1181); }},
        {"区域3割草引导_搬牛肉", [](Tutorial& t) { return t.CarrierCowPieSingleTutorial(1353, 1281); }},
    };
    return routines;
}

bool Tutorial::HasSingleTutorial(const std::string& tutorialName) { return Routines().count(tutorialName) > 0; }

void Tutorial::StartSingleTutorial(const std::string& tutorialName) {
    const auto& routines = Routines();
    auto it = routines.find(tutorialName);
    if (it == routines.end()) {
        engine::Log::Error("Tutorial: no per-area tutorial named \"" + tutorialName + "\"");
        return;
    }
    engine::StartRoutine(*this, it->second(*this));
}

engine::Task<void> Tutorial::CarrierCowPieSingleTutorial(int unlockBulidId, int investorId) {
    // Here the id names the build spot itself, so no owning component is asked for it.
    std::function<BuildableObject*()> find = [unlockBulidId] {
        SceneVariables* registry = SceneVariables::Instance();
        return registry ? registry->GetBuild(unlockBulidId) : nullptr;
    };
    engine::Task<void> routine = AreaRoutine(std::move(find), investorId);
    co_await routine;
}

engine::Task<void> Tutorial::AreaRoutine(std::function<BuildableObject*()> findSpot, int investorId) {
    engine::NextFrame frame;
    co_await frame;
    // The search waits for the frame above, so that spots registered during the scene's first
    // frame can be found.
    engine::Ref<BuildableObject> build(findSpot ? findSpot() : nullptr);
    if (!build || !build->costLabel) {
        engine::Log::Error("Tutorial: a per-area tutorial's build spot is missing from the level");
        co_return;
    }
    engine::Ref<CostLabel> label(build->costLabel.Get());
    label->Owner().SetActive(false);
    SceneVariables* registry = SceneVariables::Instance();
    BuildableObject* investorSpot = registry ? registry->GetBuild(investorId) : nullptr;
    engine::Ref<InvestorZone> zone(investorSpot ? investorSpot->Owner().TryGetComponent<InvestorZone>() : nullptr);
    if (!zone) {
        engine::Log::Error("Tutorial: investor zone " + std::to_string(investorId) + " is missing from the level");
        // The label was hidden before the zone was looked up; without a zone nothing would bring
        // it back, so it is shown again here.
        label->Owner().SetActive(true);
        co_return;
    }
    // A zone that is destroyed ends the wait as well, otherwise the label would stay hidden for
    // good.
    engine::WaitUntil cleared([zone] { return !zone || zone->GrassCleanDone(); });
    co_await cleared;
    if (!label) co_return;
    // The camera calls this later in its shot, when the label may be gone, hence the second test.
    // Without a camera it runs at once.
    auto show = [label] {
        if (label) label->Owner().SetActive(true);
    };
    if (CameraController* camera = Managers::CameraController())
        camera->Focus(label->GetTransform().Position(), 1.2f, 11, nullptr, show);
    else
        show();
}

void Tutorial::Reflect(engine::Fields<Tutorial>& f) { f.Field("currentTutorial", &Tutorial::currentTutorial); }
