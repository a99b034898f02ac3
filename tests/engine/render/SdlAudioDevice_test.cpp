#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "engine/render/SdlAudioDevice.h"

using namespace engine;
using namespace engine::render;

namespace {

// A 16-bit mono PCM WAV of `frames` silent frames.
void WriteWav(const std::filesystem::path& file, uint32_t rate, uint32_t frames) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i) u16(0);
}

AudioEvent Play(int source, const std::string& clip) {
    AudioEvent e;
    e.kind = AudioEventKind::Play;
    e.sourceId = source;
    e.clip = clip;
    return e;
}

}  // namespace

// Runs on SDL's dummy audio driver, so it needs no sound card.
TEST(SdlAudioDevice, AClipWithNoFilePlaysSilenceAndIsReportedOnce) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto root = std::filesystem::temp_directory_path() / ("restaurant-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Sounds");
    WriteWav(root / "Sounds" / "Pop.wav", 22050, 2205);
    Application app;
    auto log = std::make_shared<MemorySink>();
    Log::AddSink(log);
    {
        std::string whyNot;
        auto device = SdlAudioDevice::TryOpen(root, whyNot);
        ASSERT_NE(device, nullptr) << whyNot;
        device->Submit(Play(1, "Sounds/Pop"));
        device->Submit(Play(2, "Sounds/Missing"));
        device->Submit(Play(3, "Missing"));
        AudioEvent stop = Play(2, "Sounds/Missing");
        stop.kind = AudioEventKind::Stop;
        device->Submit(stop);
        device->Submit(Play(2, "Sounds/Missing"));
    }
    Log::RemoveSink(log);
    std::filesystem::remove_all(root);
    EXPECT_EQ(log->Count(LogLevel::Warning), 2u) << "once per clip name";
    EXPECT_TRUE(log->Contains("Sounds/Missing"));
    EXPECT_FALSE(log->Contains("'Sounds/Pop'")) << "a WAV file loads";
}
