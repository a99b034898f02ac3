#pragma once
// Reads a whole file that a player or a tester may name: only a regular file, never a pipe or a
// device (either can block for ever or never end), and only up to a size.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class FileText {
public:
    static constexpr std::size_t kDefaultLimit = 64u << 20;

    // The file's bytes; nullopt with the reason in why ("not a regular file", "larger than N bytes", ...).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& why,
                                           std::size_t limit = kDefaultLimit);
};

}  // namespace engine
