/*
 * Decodes PNG or JPEG bytes into four-channel pixels, with null for whatever it refuses.
 */
#include "engine/gui/graphics/Picture.h"

#include <stb/stb_image.h>

#include <climits>

namespace underbunk {

std::shared_ptr<const Picture> Picture::Decode(std::string_view bytes) {
    constexpr int MaxSide = 4096;
    constexpr int Channels = 4;
    // Keeps out the other formats that stb_image can read.
    const bool isKnownFormat = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    if (!isKnownFormat || bytes.size() > INT_MAX) return nullptr;

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // Reads the dimensions first, so the limit applies before pixels are allocated: at most 4096 *
    // 4096 * 4 bytes, or 64 MiB.
    if (!stbi_info_from_memory(data, length, &width, &height, nullptr) || width > MaxSide || height > MaxSide) return nullptr;

    // Asks for four channels whatever the file has, and frees stb's buffer on each way out.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data, length, &width, &height, nullptr, Channels), stbi_image_free);
    if (!pixels) return nullptr;
    const std::size_t byteCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * Channels;
    return std::make_shared<const Picture>(Picture{width, height, {pixels.get(), pixels.get() + byteCount}});
}

} // namespace underbunk
