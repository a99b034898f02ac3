/*
 * Gives the device an identifier that lasts between runs, kept as one line in the save folder,
 * next to a model string. The constructor keeps the stored identifier if IsValidIdentifier accepts
 * it; otherwise it makes one with NewIdentifier and writes it back. Both methods must agree on the
 * form, or the identifier would change at every start.
 */
#include "engine/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/Random.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

std::string ReadIdentifier(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    if (in) std::getline(in, text);
    return text;
}

}  // namespace

DeviceInfo::DeviceInfo(std::filesystem::path saveFolder, std::string model) : model_(std::move(model)) {
    // Without a save folder the identifier lives in memory only.
    if (saveFolder.empty()) {
        identifier_ = NewIdentifier();
        return;
    }
    auto file = saveFolder / kIdentifierFileName;
    identifier_ = ReadIdentifier(file);
    if (IsValidIdentifier(identifier_)) return;
    // A first start has no file and passes without a warning.
    if (std::filesystem::exists(file)) Log::Warning("Device identifier file is damaged, a new identifier is made: " + file.string());
    identifier_ = NewIdentifier();
    std::error_code error;
    std::filesystem::create_directories(saveFolder, error);
    std::ofstream out(file, std::ios::trunc);
    out << identifier_ << '\n';
    // A failed write is only logged; the new identifier still serves this run.
    if (!out) Log::Error("Cannot write the device identifier to " + file.string());
}

std::string DeviceInfo::NewIdentifier() {
    // From the one seeded source, the two words in a fixed order, so a seeded run makes the same id.
    const uint64_t first = Random::Engine()();
    const uint64_t second = Random::Engine()();
    std::mt19937_64 random((first << 32) ^ second);
    uint64_t high = random();
    uint64_t low = random();
    high = (high & ~0xF000ull) | 0x4000ull;                   // version 4
    low = (low & ~(0xC0ull << 56)) | (0x80ull << 56);          // RFC variant
    static const char* digits = "0123456789abcdef";
    std::string out;
    auto put = [&](uint64_t value, int from, int count) {
        // Digits are numbered from the low end, so put(high, 15, 8) prints the top 32 bits of
        // high.
        for (int i = 0; i < count; ++i) out += digits[(value >> ((from - i) * 4)) & 0xF];
    };
    put(high, 15, 8);
    out += '-';
    put(high, 7, 4);
    out += '-';
    put(high, 3, 4);
    out += '-';
    put(low, 15, 4);
    out += '-';
    put(low, 11, 12);
    return out;
}

std::string DeviceInfo::DefaultModel() {
    utsname name{};
    if (uname(&name) != 0) return "Desktop";
    return std::string(name.sysname) + " " + name.machine;
}

bool DeviceInfo::IsValidIdentifier(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = text[i];
        // Uppercase digits are refused, since NewIdentifier writes lowercase only.
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace engine
