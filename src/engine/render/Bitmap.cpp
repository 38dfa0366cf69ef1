/*
 * Converts between encoded pictures and rows of four-byte pixels, with stb doing the coding.
 * Loading by path goes through Decode and turns its empty result into an exception, while callers
 * of Decode itself get the empty optional.
 */
#include "engine/render/Bitmap.h"

#include "engine/io/Content.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>

namespace underbunk {
namespace {

constexpr int Channels = 4;
// At four bytes a pixel this caps a decoded picture at 8192 * 8192 * 4 bytes, which is 256 MiB.
constexpr int LongestSide = 8192;

} // namespace

// The cast comes first so that the whole product is computed as size_t and not as int. The vector
// fills itself with zeros.
Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(width) * height * Channels) {}

Bitmap::Bitmap(const std::string& path) {
    std::optional<Bitmap> decoded = Decode(Content::Read(path));
    if (!decoded) throw ContentError(path + ": this is no PNG or JPEG picture");
    *this = std::move(*decoded);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // The bytes may come from the network, so they reach no decoder but these two.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int columns = 0;
    int rows = 0;
    int channelsInFile = 0;
    // This reads only the header, so an oversized picture is turned away before memory for its
    // pixels is allocated.
    if (!stbi_info_from_memory(data, size, &columns, &rows, &channelsInFile)) return std::nullopt;
    if (std::max(columns, rows) > LongestSide) return std::nullopt;

    // Asking for four channels makes stb convert whatever the file holds, so channelsInFile is not
    // needed afterwards. The pointer frees stb's buffer even if allocating the bitmap throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &columns, &rows, &channelsInFile, Channels), stbi_image_free);
    if (!decoded) return std::nullopt;
    Bitmap bitmap(columns, rows);
    std::copy_n(decoded.get(), bitmap.pixels.size(), bitmap.pixels.begin());
    return bitmap;
}

std::string Bitmap::ToPng() const {
    const auto append = [](void* file, void* bytes, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
    };
    std::string file;
    // The last argument is the length of a row in bytes; rows follow each other without padding.
    if (!stbi_write_png_to_func(append, &file, width, height, Channels, pixels.data(), width * Channels)) {
        throw std::runtime_error("The picture cannot be encoded");
    }
    return file;
}

std::array<std::uint8_t, 4> Bitmap::PixelAt(int x, int y) const {
    // In a picture 10 wide, x = 3 and y = 2 give (2 * 10 + 3) * 4 = 92, the index of the red byte.
    const std::size_t first = (static_cast<std::size_t>(y) * width + x) * Channels;
    return {pixels.at(first), pixels.at(first + 1), pixels.at(first + 2), pixels.at(first + 3)};
}

} // namespace underbunk
