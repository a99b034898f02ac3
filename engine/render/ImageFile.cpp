/*
 * Decodes PNG files into four-channel images and encodes such images back, with stb doing the work
 * on both sides. The stb code is compiled into this file with static linkage, so its functions
 * stay out of the link with other sources.
 */
#include "engine/render/ImageFile.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <cstdio>
#include <vector>

namespace engine::render {

std::optional<Image> ImageFile::Load(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand whatever the file holds to RGBA, so the copy below counts four
    // bytes per pixel and ignores `channels`.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) return std::nullopt;
    Image image{w, h, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(w) * h * 4)};
    stbi_image_free(pixels);
    return image;
}

bool ImageFile::WritePng(const std::filesystem::path& file, const Image& image) {
    // A 2 × 2 image needs at least 16 bytes; a longer buffer passes and its tail is ignored.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
        return false;
    // Encoded in memory and written here: the library's own file writer ignores a failed write, so a
    // full disk would leave a cut file behind a success.
    std::vector<unsigned char> png;
    auto collect = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        const auto* bytes = static_cast<const unsigned char*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (stbi_write_png_to_func(collect, &png, image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0)
        return false;
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
    const bool flushed = std::fflush(out) == 0;
    // fclose comes first in the condition so that the handle is closed even after a failed write.
    return std::fclose(out) == 0 && written && flushed;
}

}  // namespace engine::render
