#pragma once
// A preference store that keeps everything in memory, for tests and tools.
#include <cstddef>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/internal/PreferenceCache.h"

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    void SetInt(std::string_view key, std::int32_t value) override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    void SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    bool DeleteKeyIfPresent(std::string_view key) override;
    void DeleteAll() override;

    void Save() override { ++saveCount_; }
    void CommitFrame() override { ++frameCommitCount_; }

    const PreferenceError& LastError() const override { return lastError_; }
    void ClearLastError() override {}

    // Let tests of the frame loop and of pause handling see that the calls arrive.
    std::size_t SaveCount() const { return saveCount_; }
    std::size_t FrameCommitCount() const { return frameCommitCount_; }

private:
    internal::PreferenceCache cache_;
    PreferenceError lastError_;
    std::size_t saveCount_ = 0;
    std::size_t frameCommitCount_ = 0;
};

}  // namespace engine
