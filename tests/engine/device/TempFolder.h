/*
 * Gives each test a directory of its own with a random name and deletes it, contents included, on
 * destruction.
 */
#pragma once
// A fresh folder under the system temp folder, removed with the fixture.
#include <filesystem>
#include <random>
#include <string>

namespace engine::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("restaurant-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code error;
        // With an error code, a failed removal doesn't throw out of the destructor.
        std::filesystem::remove_all(path_, error);
    }
    // A copy would delete the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
