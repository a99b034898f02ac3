#include "app/Runner.h"

#include <chrono>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <random>
#include <stdexcept>

#include "app/TypeRegistration.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/data/RunReport.h"
#include "engine/device/HttpClient.h"
#include "engine/device/InputScript.h"
#include "engine/device/RunLocalClock.h"
#include "engine/device/StopSignal.h"
#include "engine/device/SystemLocalClock.h"
#include "engine/device/Joystick.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "engine/prefs/SaveFolder.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/core/FileText.h"
#include "engine/render/DesktopFrontend.h"
#include "engine/render/UiPointer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIScreen.h"
#include "game/framework/BootFlow.h"
#include "game/config/Config.h"
#include "game/config/ExperienceConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/GameClocks.h"
#include "game/framework/TimeCheckDate.h"
#include "game/framework/LevelLoading.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/StarSystem.h"
#include "game/simulation/FoodWorld.h"
#include "game/services/SdkClients.h"
#include "game/tutorial/Tutorial.h"

namespace restaurant {

using namespace engine;

namespace {

// The boot step that loads the first level.
constexpr const char* kLevelStep = "LoadingLevel";
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;

// Hooks an input script may call. "cash N" tops the wallet up to N; "levelup N" raises the star level
// step by step up to N (at most the last level), announcing each step as the HUD's star widget does;
// "tutorial 0" keeps the level tutorial from starting in this run (scripts written for the open level,
// without its guidance); "stars N" adds N stars in the current restaurant; "restaurant N" travels to
// restaurant N when it is unlocked.
void ScriptCall(const std::string& name, double value) {
    if (name == "levelup") {
        const int last = static_cast<int>(Config::EXP().experienceData.size());
        const int target = std::min(static_cast<int>(std::clamp(value, 0.0, 1e6)), last);
        for (int level = StarSystem::CurLevel() + 1; level <= target; ++level) {
            StarSystem::SetCurLevel(level);
            StarSystem::InvokeLevelChanged();
        }
        return;
    }
    if (name == "tutorial") {
        Tutorial::SetLevelTutorialEnabled(value != 0);
        return;
    }
    if (name == "cash") {
        CurrencyDataModel& wallet = Data::Currency();
        if (wallet.Cash() < value) {
            wallet.AddCash(value - wallet.Cash(), "Money_Gain", "StartingCash");
            wallet.Save();
        }
        return;
    }
    if (name == "stars") {
        // The debug cheat: stars earned in the current restaurant, as building would award them.
        if (!(value >= 1 && value <= 1000)) {
            Log::Warning("input script: 'call stars' takes 1 to 1000 stars");
            return;
        }
        StarSystem::AddStar(static_cast<int>(value));
        return;
    }
    if (name == "restaurant") {
        // The world map's travel: only to a restaurant its unlock rule has opened.
        if (!(value >= 1 && value <= 10)) {
            Log::Warning("input script: 'call restaurant' takes a restaurant from 1 to 10");
            return;
        }
        const int number = static_cast<int>(value);
        const auto restaurant = static_cast<RestaurantSystem::Restaurant>(number);
        if (!RestaurantSystem::RestaurantManager::GetRestaurantData(restaurant).isUnlock) {
            Log::Warning("input script: restaurant " + std::to_string(number) + " is locked");
            return;
        }
        if (auto* loader = LevelLoading::Instance()) loader->StartLoadLevel(restaurant);
        return;
    }
    Log::Warning("input script: no hook named '" + name + "'");
}

// "YYYY-MM-DD HH:MM:SS" (or with a 'T' between date and time) as a local date-time.
std::optional<LocalDateTime> DateTimeValue(std::string text) {
    if (text.size() > 10 && text[10] == ' ') text[10] = 'T';
    return TimeCheckDate::Parse(text);
}

// "WIDTHxHEIGHT", each side a plain whole number within the window limits; false for anything else
// (a side too large for an int is refused, not wrapped).
bool WindowSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto side = [](const char* from, const char* to, int& into) {
        auto [end, error] = std::from_chars(from, to, into);
        return error == std::errc() && end == to && from != to && into >= kMinWindowSide && into <= kMaxWindowSide;
    };
    const char* begin = text.data();
    return side(begin, begin + x, width) && side(begin + x + 1, begin + text.size(), height);
}

uint32_t SeedValue(const std::string& option, const std::string& text) {
    uint32_t seed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(option + " needs a whole number from 0 to 4294967295, not '" + text + "'\n" +
                                    RunOptions::Usage());
    return seed;
}

}  // namespace

void RunScriptCall(const std::string& name, double value) { ScriptCall(name, value); }

const char* RunOptions::Usage() {
    return "usage: restaurant [--headless] [--seconds N] [--save-dir DIR] [--input FILE] [--report FILE]\n"
           "                  [--frame-time SECONDS] [--data-dir DIR] [--scene NAME] [--settings FILE]\n"
           "                  [--seed N] [--screenshot FILE] [--probe NAME]... [--window WIDTHxHEIGHT]\n"
           "                  [--now \"YYYY-MM-DD HH:MM:SS\"] [--unpaced]\n"
           "  Without --headless the game opens a window when a display is present (and runs until it is\n"
           "  closed unless --seconds is given); --screenshot writes the last frame as a PNG and --probe\n"
           "  adds where a named object (or a path of names) was drawn in it to the report. Headless and scripted\n"
           "  runs read a device clock that starts at --now (default 2026-01-01 12:00:00) and runs with the\n"
           "  run's real time. A window run keeps game time to the wall clock; --unpaced lets it run as fast as\n"
           "  frames come (for tests and benchmarks: the report is the same).\n";
}

RunOptions RunOptions::Parse(const std::vector<std::string>& args) {
    RunOptions o;
    auto value = [&](size_t& i) -> const std::string& {
        if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value\n" + Usage());
        return args[++i];
    };
    auto number = [&](size_t& i) {
        const std::string& v = value(i);
        // Plain decimals only: a hexadecimal "0x3", "inf" or "nan" is a mistake, not a number of seconds.
        double d = 0;
        auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), d, std::chars_format::general);
        if (error != std::errc() || end != v.data() + v.size() || !std::isfinite(d) || !(d >= 0))
            throw std::invalid_argument(args[i - 1] + " needs a non-negative number, not '" + v + "'\n" + Usage());
        return d;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") o.headless = true;
        else if (a == "--unpaced") o.keepToWallClock = false;
        else if (a == "--seconds") {
            o.seconds = number(i);
            o.secondsGiven = true;
        }
        else if (a == "--frame-time") o.frameTime = static_cast<float>(number(i));
        else if (a == "--save-dir") o.saveDir = value(i);
        else if (a == "--input") o.inputFile = value(i);
        else if (a == "--report") o.reportFile = value(i);
        else if (a == "--data-dir") o.dataRoot = value(i);
        else if (a == "--scene") o.firstScene = value(i);
        else if (a == "--settings") o.settingsFile = value(i);
        else if (a == "--seed") o.seed = SeedValue(args[i], value(i));
        else if (a == "--screenshot") o.screenshotFile = value(i);
        else if (a == "--probe") o.probes.push_back(value(i));
        else if (a == "--now") {
            const std::string& v = value(i);
            const std::optional<LocalDateTime> moment = DateTimeValue(v);
            if (!moment)
                throw std::invalid_argument("--now needs a local date and time as \"YYYY-MM-DD HH:MM:SS\", not '" + v +
                                            "'\n" + Usage());
            if (auto why = LocalClock::RangeError(*moment))
                throw std::invalid_argument("--now '" + v + "' is refused: " + *why + "\n" + Usage());
            o.now = v;
        }
        else if (a == "--window") {
            const std::string& v = value(i);
            if (!WindowSize(v, o.windowWidth, o.windowHeight))
                throw std::invalid_argument("--window needs WIDTHxHEIGHT in pixels from " + std::to_string(kMinWindowSide) +
                                            " to " + std::to_string(kMaxWindowSide) + ", not '" + v + "'\n" + Usage());
        }
        else throw std::invalid_argument("unknown option '" + a + "'\n" + Usage());
    }
    // Below a tenth of a millisecond a run of game minutes takes billions of frames.
    if (!(o.frameTime >= 1e-4f && o.frameTime <= 1.0f))
        throw std::invalid_argument(std::string("--frame-time must be from 0.0001 to 1 second\n") + Usage());
    return o;
}

Runner::Runner(RunOptions options) : options_(std::move(options)) {}

Runner::~Runner() {
    app_.reset();
    frontend_.reset();
    for (auto& s : sinks_) Log::RemoveSink(std::static_pointer_cast<LogSink>(s));
}

std::string Runner::FirstScene() const {
    if (!options_.firstScene.empty()) return options_.firstScene;
    auto& resources = Resources::Current();
    std::filesystem::path list = resources.SceneFile("SceneList");
    std::string why;
    std::optional<std::string> text = FileText::Read(list, why, 1u << 20);
    if (!text) throw std::runtime_error("cannot read " + list.string() + ": " + why);
    Json doc = ParseDocument(*text, list.string());
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array() || doc["scenes"].empty() ||
        !doc["scenes"][0].is_string())
        throw DataError(list.string() + ": field 'scenes': expected a list of scene names");
    std::string first = doc["scenes"][0].get<std::string>();
    if (!Resources::StaysInside(first))
        throw DataError(list.string() + ": field 'scenes[0]': refused the scene name '" + first + "': it leaves the scene folder");
    return first;
}

void Runner::Boot() {
    SaveFolder folder = SaveFolder::Resolve(options_.saveDir);
    folder.EnsureExists();
    saveDir_ = folder.Root();

    auto terminal = std::make_shared<TerminalSink>();
    auto file = std::make_shared<FileSink>(saveDir_ / "restaurant.log");
    Log::AddSink(terminal);
    Log::AddSink(file);
    sinks_ = {terminal, file};

    app_ = std::make_unique<Application>();
    Application& app = *app_;
    // The only place the device's entropy is read: every later draw comes from the seeded source.
    Random::Current().Seed(options_.seed ? *options_.seed : std::random_device{}());
    app.SetService(std::make_shared<Resources>(options_.dataRoot ? *options_.dataRoot : Resources::DefaultDataRoot()));
    Resources::InstallSceneBuilder(app);
    // Images and fonts come from the bottom data folder; overlays change data, not pictures.
    if (frontend_) frontend_->Attach(app, Resources::Current().Layers().back() / "Resources");

    // The disk's cost of a frame's commit stays off the game's thread.
    auto store = std::make_shared<SqlitePreferenceStore>(folder.PreferencesFile(),
                                                         SqlitePreferenceStore::Options{.writeOnOwnThread = true});
    // Playing on from an empty store would show a new game in place of the player's save.
    if (store->LastError().status == PreferenceStatus::Unreadable) throw BootStepError("OpenSave", store->LastError().message);
    std::shared_ptr<PreferenceStore> prefs = store;
    app.SetService<PreferenceStore>(prefs);
    app.AddFrameHook(FramePhase::EndOfFrame, [prefs] { prefs->CommitFrame(); });
    app.AddPauseListener([prefs](bool paused) {
        if (paused) prefs->Save();
    });
    app.AddQuitListener([prefs] { prefs->Save(); });

    // A replayable run reads dates that repeat: the start moment plus the run's own real time.
    if (options_.now || options_.inputFile || !frontend_) {
        const LocalDateTime start = *DateTimeValue(options_.now ? *options_.now : RunOptions::kDefaultNow);
        auto clock = std::make_shared<RunLocalClock>(LocalClock::Join(start, std::chrono::seconds{0}), app.GetTime());
        GameClocks& clocks = app.GetOrAddService<GameClocks>();
        clocks.local = clock;
        clocks.trusted = clock;
    } else if (auto why = SystemLocalClock().RangeError()) {
        // Every date the game stores would be off by centuries.
        throw BootStepError("ReadClock", *why);
    }

    app.GetOrAddService<HttpLockstep>();
    app.GetOrAddService<Joystick>();
    if (options_.inputFile) {
        // A tap presses the UI as a finger would, with or without a window; script points are in the
        // UI's reference units, so a script taps the same buttons at every window size.
        auto pointer = std::make_shared<render::UiPointer>();
        std::function<void(float, float)> onTap = [this, pointer](float x, float y) {
            if (frontend_) frontend_->Tap(*app_, {x, y});
            else pointer->TapAtReference(*app_, {x, y});
        };
        // A click by name goes the way a pointer's click on that button goes, in both kinds of run.
        InputScript::ClickHook onClick = [this](const std::string& name) {
            return app_->GetOrAddService<EventSystem>().ClickButtonNamed(name) != nullptr;
        };
        InputScript::Load(*options_.inputFile).Attach(app, onTap, ScriptCall, onClick);
    }

    // A level object that threw while it woke or started leaves a level that never started: the run
    // ends as a failed start, naming the step and, through the error, the file.
    struct LevelWatch {
        size_t seen = 0;
        bool wasLoading = false;
    };
    auto watch = std::make_shared<LevelWatch>();
    app.AddFrameHook(FramePhase::EndOfFrame, [watch, &app] {
        auto* boot = app.TryGetService<GameBoot::BootOutcome>();
        const bool loading = boot && boot->runningStep == kLevelStep;
        const std::vector<std::string>& failures = app.StartFailures();
        if (failures.size() > watch->seen && (loading || watch->wasLoading) && boot && boot->failedStep.empty()) {
            Log::Error("restaurant: start-up failed at " + std::string(kLevelStep) + ": " + failures[watch->seen]);
            boot->failedStep = kLevelStep;
        }
        watch->seen = failures.size();
        watch->wasLoading = loading;
    });

    RegisterTypes();
    SdkClients::Install(app, saveDir_,
                        options_.settingsFile ? *options_.settingsFile
                                              : Resources::Current().ResourceFile("Settings/SdkSettings"));
    app.Scenes().LoadScene(FirstScene());
}

bool Runner::Step() {
    Application& app = *app_;
    if (frontend_ && !frontend_->PumpEvents(app)) app.RequestQuit();
    const bool untilClosed = frontend_ && !options_.secondsGiven;
    const double endless = std::numeric_limits<double>::infinity();
    const double seconds = untilClosed ? endless : options_.seconds;
    double realLimit = untilClosed                     ? endless
                       : options_.realSecondsLimit > 0 ? options_.realSecondsLimit
                                                       : options_.seconds * 10 + 60;
    const Time& time = app.GetTime();
    if (const int signal = StopSignal::Raised(); signal != 0) {
        Log::Info("restaurant: stopped by signal " + std::to_string(signal) + "; quitting and saving");
        return false;
    }
    if (const auto* boot = app.TryGetService<GameBoot::BootOutcome>(); boot && !boot->failedStep.empty()) return false;
    if (app.QuitRequested() || time.time >= seconds - 1e-9 || time.unscaledTime >= realLimit) return false;
    if (!frontend_) {
        app.Tick(options_.frameTime);
        return true;
    }
    // Each step waits for its turn on the wall clock, so the game runs at real speed whatever the
    // frame rate; the frame's wall time is for the window's overlay alone.
    if (options_.keepToWallClock) frontend_->WaitForStep(options_.frameTime);
    auto start = std::chrono::steady_clock::now();
    app.Tick(options_.frameTime);
    if (options_.keepToWallClock && !frontend_->StepTaken()) return true;
    DrawFrame(false);
    lastFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return true;
}

void Runner::DrawFrame(bool keepPixels) {
    render::DevOverlayStats stats;
    stats.frameMs = lastFrameMs_;
    stats.objectCount = SceneObject::AllObjects(false).size();
    // Looked up, not Instance(): the overlay must never create a simulation world of its own.
    if (auto* food = SceneObject::FindObjectOfType<Project::GamePlay::FoodWorld>(); food && food->world)
        stats.entityCount = static_cast<size_t>(food->world->EntityCount());
    const Time& time = app_->GetTime();
    stats.counters = {{"frame", std::to_string(time.frameCount)}, {"game seconds", std::to_string(time.time)}};
    frontend_->Draw(*app_, stats, keepPixels);
}

void Runner::WriteProbes() {
    Json probes = Json::object();
    for (const std::string& name : options_.probes) {
        // "Root/child/path": the first active object named Root, then the path below it.
        size_t slash = name.find('/');
        SceneObject* object = SceneObject::Find(name.substr(0, slash));
        if (object && slash != std::string::npos) object = object->FindChild(name.substr(slash + 1));
        if (object && !object->ActiveInHierarchy()) object = nullptr;
        auto rect = object ? frontend_->Locate(*object) : std::nullopt;
        probes[name] = rect ? Json::array({rect->x0, rect->y0, rect->x1, rect->y1}) : Json();
    }
    RunReport::Current().Set("probes", probes);
}

void Runner::Finish() {
    if (finished_) return;
    finished_ = true;
    Application& app = *app_;
    if (options_.screenshotFile) {
        if (!frontend_) {
            Log::Warning("no window: no screenshot written");
        } else {
            DrawFrame(true);
            if (!frontend_->WriteScreenshot(*options_.screenshotFile)) screenshotFailed_ = true;
            if (!options_.probes.empty()) WriteProbes();
        }
    }
    app.Quit();
    const Time& time = app.GetTime();
    RunReport& report = RunReport::Current();
    report.Set("frames", time.frameCount);
    report.Set("gameSeconds", time.time);
    report.Set("realSeconds", time.unscaledTime);
    report.Set("seed", Random::Current().SeedValue());
    if (options_.reportFile && !report.Write(*options_.reportFile)) reportFailed_ = true;
}

bool Runner::OpenWindow() {
    std::string whyNot;
    frontend_ = options_.windowWidth > 0
                    ? render::DesktopFrontend::TryOpen(whyNot, options_.windowWidth, options_.windowHeight)
                    : render::DesktopFrontend::TryOpen(whyNot);
    if (!frontend_) std::fprintf(stderr, "restaurant: %s: running headless\n", whyNot.c_str());
    return frontend_ != nullptr;
}

int Runner::Run() {
    // Before the window: opening one takes long enough for a signal to land in between.
    const bool installed = StopSignal::Install();
    struct Restore {
        bool installed;
        ~Restore() {
            if (installed) StopSignal::Uninstall();
            StopSignal::Clear();
        }
    } restore{installed};
    if (!options_.headless) OpenWindow();

    try {
        Boot();
    } catch (const BootStepError& e) {
        Log::Error(std::string("restaurant: start-up failed at ") + e.what());
        return 3;
    } catch (const std::exception& e) {
        // The first scene or the outside-service settings could not be read: nothing started.
        Log::Error(std::string("restaurant: start-up failed before the boot flow: ") + e.what());
        return 3;
    }
    try {
        while (Step()) {
        }
    } catch (const std::exception& e) {
        // A failure that escapes a boot step (a queued callback of it) still stops the start with its name.
        const auto* boot = app_->TryGetService<GameBoot::BootOutcome>();
        if (!boot || boot->runningStep.empty()) throw;
        Log::Error("restaurant: start-up failed at " + boot->runningStep + ": " + e.what());
        return 3;
    }
    Finish();
    if (const auto* boot = app_->TryGetService<GameBoot::BootOutcome>(); boot && !boot->failedStep.empty()) {
        Log::Error("restaurant: start-up failed at " + boot->failedStep + "; the game did not start");
        return 3;
    }
    if (screenshotFailed_) Log::Error("restaurant: the screenshot could not be written to " + options_.screenshotFile->string());
    if (reportFailed_) Log::Error("restaurant: the run report could not be written to " + options_.reportFile->string());
    if (screenshotFailed_ || reportFailed_) return 4;
    return 0;
}

}  // namespace restaurant
