/*
 * Encodes assets into a byte string and decodes them again. Both directions run through EachField,
 * with StoreWriter or StoreReader as the archive, so the two cannot disagree on the order of
 * fields.
 */
#include "services/plover/content/ContentStoreFormat.h"

#include <stdexcept>

namespace underbunk::ContentStoreFormat {
namespace {

constexpr std::string_view Signature = "PloverData 1\n";
constexpr std::size_t NumberSize = 8;

// This order is the file format. Moving, adding or removing a field makes existing stores
// unreadable or misread unless Signature changes too.
void EachField(auto& asset, auto& archive) {
    archive.Field(asset.Id);
    archive.Field(asset.Type);
    archive.Field(asset.FilePath);
    archive.Field(asset.Bytes);
    archive.Field(asset.FileTimestamp);
    archive.Field(asset.MetaTimestamp);
    archive.Field(asset.TargetUrl);
    archive.Field(asset.ShowLimit);
    archive.Field(asset.ValidTo);
}

struct StoreWriter {
    template <class Number>
    void Field(Number number) {
        const auto bits = static_cast<std::uint64_t>(number);
        // The cast to char keeps the lowest eight bits of the shifted value: 258 is written as 2,
        // 1 and six zeros. A negative number is sign-extended to 64 bits, and the reader's cast
        // brings it back.
        for (std::size_t index = 0; index < NumberSize; ++index) bytes += static_cast<char>(bits >> 8 * index);
    }

    void Field(const std::string& text) {
        Field(text.size());
        bytes += text;
    }

    std::string bytes{Signature};
};

struct StoreReader {
    /// Every length passes through here, so none can claim more than the file holds.
    std::string_view Take(std::uint64_t count) {
        if (count > rest.size()) throw std::runtime_error("the store is cut short");
        // The count has been compared at 64 bits, so the cast to size_t loses nothing.
        const std::string_view taken = rest.substr(0, static_cast<std::size_t>(count));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::uint64_t TakeNumber() {
        const std::string_view bytes = Take(NumberSize);
        std::uint64_t bits = 0;
        for (std::size_t index = 0; index < NumberSize; ++index) {
            // Where char is signed, the byte 0xFF would be -1; unsigned char keeps it at 255.
            bits |= std::uint64_t{static_cast<unsigned char>(bytes[index])} << 8 * index;
        }
        return bits;
    }

    template <class Number>
    void Field(Number& number) {
        number = static_cast<Number>(TakeNumber());
    }

    void Field(std::string& text) { text = Take(TakeNumber()); }

    std::string_view rest;
};

} // namespace

std::string Encode(const std::vector<ContentAsset>& assets) {
    StoreWriter writer;
    writer.Field(assets.size());
    for (const ContentAsset& asset : assets) EachField(asset, writer);
    return writer.bytes;
}

std::optional<std::vector<ContentAsset>> Decode(std::string_view bytes) {
    if (!bytes.starts_with(Signature)) return std::nullopt;
    StoreReader reader{bytes.substr(Signature.size())};
    std::vector<ContentAsset> assets;
    // No space is reserved from the stored count, so an absurd one ends in Take's exception once
    // the bytes run out.
    for (std::uint64_t left = reader.TakeNumber(); left > 0; --left) EachField(assets.emplace_back(), reader);
    if (!reader.rest.empty()) throw std::runtime_error("the store holds more than its assets");
    return assets;
}

} // namespace underbunk::ContentStoreFormat
