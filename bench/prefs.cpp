// The preference store's frame commit: what a frame that changed a key or two costs on the calling
// thread. The whole road commits about twice a second (the play-time counters every second, the cash
// and the build spots between them), so the commit is a share of every steady frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

std::filesystem::path Folder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("restaurant-bench-prefs-" + std::to_string(::getpid()) + name);
    std::filesystem::remove_all(dir);
    return dir;
}

// A store shaped like the game's: a few dozen keys, one of them a JSON record.
void Fill(engine::SqlitePreferenceStore& store) {
    for (int i = 0; i < 40; ++i) store.SetInt("Key" + std::to_string(i), i);
    store.SetString("NULLGameDataKey", std::string(600, 'x'));
    store.Save();
}

// Argument 1: the game's store, whose writer thread does the writing; the game's thread only hands over
// (the CPU column is the benchmark thread's own time).
void BM_CommitOneChangedKey(benchmark::State& state) {
    const auto dir = Folder("one");
    {
        engine::SqlitePreferenceStore store(dir / "prefs.sqlite",
                                            engine::SqlitePreferenceStore::Options{.writeOnOwnThread = state.range(0) == 1});
        Fill(store);
        int n = 0;
        for (auto _ : state) {
            store.SetInt("AppOpenTimeSecond", ++n);
            store.CommitFrame();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CommitOneChangedKey)->Arg(0)->Arg(1);

void BM_CommitThreeChangedKeys(benchmark::State& state) {
    const auto dir = Folder("three");
    {
        engine::SqlitePreferenceStore store(dir / "prefs.sqlite");
        Fill(store);
        int n = 0;
        for (auto _ : state) {
            ++n;
            store.SetInt("AppOpenTimeSecond", n);
            store.SetInt("AppOpenTimeSecondScaled", n);
            store.SetString("CASH_KEY", std::to_string(n * 3));
            store.CommitFrame();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CommitThreeChangedKeys);

// A pause: the game's thread waits until the pause's changes are durable, because the app may be
// suspended and its process ended right after. That wait is the promise's own: one commit and one
// sync of the journal. Argument 0: the store writing on the caller's thread, which also waits for the
// checkpoint (a second sync, of the main file) as the game's pause once did; 1: the game's store,
// whose writer thread runs the checkpoint after the wait. Wall time, as the thread is blocked.
void BM_SaveAtPause(benchmark::State& state) {
    const auto dir = Folder("pause");
    {
        engine::SqlitePreferenceStore store(dir / "prefs.sqlite",
                                            engine::SqlitePreferenceStore::Options{.writeOnOwnThread = state.range(0) == 1});
        Fill(store);
        int n = 0;
        for (auto _ : state) {
            store.SetInt("AppOpenTimeSecond", ++n);
            store.Save();
            // Pauses are seconds apart: the checkpoint a pause left running is done before the next.
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAtPause)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A frame with nothing to write: the check alone.
void BM_CommitUnchangedFrame(benchmark::State& state) {
    const auto dir = Folder("none");
    {
        engine::SqlitePreferenceStore store(dir / "prefs.sqlite");
        Fill(store);
        for (auto _ : state) store.CommitFrame();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CommitUnchangedFrame);

}  // namespace

BENCHMARK_MAIN();
