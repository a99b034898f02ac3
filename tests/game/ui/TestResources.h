#pragma once
// A throw-away resource folder for a test: files written as JSON text under Resources/, shipped
// files copied in, installed as the application's resources.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/data/Resources.h"

namespace testsupport {

class TestResources {
public:
    explicit TestResources(engine::Application& app) {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("restaurant-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_ / "Resources");
        app.SetService(std::make_shared<engine::Resources>(root_));
    }
    ~TestResources() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TestResources(const TestResources&) = delete;
    TestResources& operator=(const TestResources&) = delete;

    // path without extension, e.g. "UI/PopA".
    void Write(const std::string& path, const std::string& json) {
        auto file = root_ / "Resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    void Remove(const std::string& path) { std::filesystem::remove(root_ / "Resources" / (path + ".json")); }
    // Copies a file of the shipped resource folder.
    void CopyShipped(const std::string& path) {
        auto from = engine::Resources::DefaultDataRoot() / "Resources" / (path + ".json");
        auto to = root_ / "Resources" / (path + ".json");
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::filesystem::path root_;
};

}  // namespace testsupport
