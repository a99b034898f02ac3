#pragma once
// The JSON summary a headless run writes at exit. Systems contribute keys through providers, asked
// once when the report is written.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace engine {

class RunReport {
public:
    static RunReport& Current();

    void Set(const std::string& key, Json value) { fixed_[key] = std::move(value); }
    void AddProvider(std::function<void(Json& report)> provider) { providers_.push_back(std::move(provider)); }
    Json Build() const;
    // Writes the report; returns false (and logs) when the file cannot be written.
    bool Write(const std::filesystem::path& file) const;

private:
    Json fixed_ = Json::object();
    std::vector<std::function<void(Json&)>> providers_;
};

}  // namespace engine
