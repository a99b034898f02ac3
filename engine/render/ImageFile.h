#pragma once
// PNG files in and out of memory, as 8-bit RGBA with the top row first.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine::render {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width × height × 4, top row first
};

class ImageFile {
public:
    // Empty when the file is missing or not an image.
    static std::optional<Image> Load(const std::filesystem::path& file);
    // False when the file cannot be written.
    static bool WritePng(const std::filesystem::path& file, const Image& image);
};

}  // namespace engine::render
