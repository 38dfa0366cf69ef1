/*
 * Frames payloads so that they can be found again in a byte string with damaged stretches. Append
 * writes one entry at the end, and Read tries EntryAtStartOf on what is left, moving on by a whole
 * entry or by a single byte. Both sides share the sizes, the number coding and the checksum, so a
 * change to the layout has to be made in both.
 */
#include "engine/terrain/Journal.h"

#include <optional>

// An entry: the mark, one byte of kind, two of length, the payload, and four of checksum over all before.

namespace underbunk::Journal {
namespace {

constexpr std::string_view Mark = "UB";
constexpr std::size_t LengthSize = 2;
constexpr std::size_t HeadSize = Mark.size() + 1 + LengthSize;
constexpr std::size_t ChecksumSize = 4;

/// FNV-1a.
std::uint32_t Checksum(std::string_view bytes) {
    std::uint32_t hash = 2166136261U;
    // Without the cast, a byte above 127 would spread its sign over the upper bits wherever char
    // is signed.
    for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619U;
    return hash;
}

void AppendNumber(std::string& bytes, std::uint32_t number, std::size_t size) {
    // Lowest byte first: 300 in two bytes becomes 44, 1.
    for (std::size_t index = 0; index < size; ++index) bytes += static_cast<char>(number >> 8 * index);
}

std::uint32_t NumberIn(std::string_view bytes) {
    std::uint32_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << 8 | static_cast<std::uint8_t>(*byte);
    return number;
}

std::optional<Entry> EntryAtStartOf(std::string_view bytes) {
    if (bytes.size() < HeadSize || !bytes.starts_with(Mark)) return std::nullopt;
    const std::size_t length = NumberIn(bytes.substr(HeadSize - LengthSize, LengthSize));
    const std::size_t end = HeadSize + length;
    // Catches an entry torn off at the end, whose length promises more than was written.
    if (bytes.size() < end + ChecksumSize) return std::nullopt;
    if (NumberIn(bytes.substr(end, ChecksumSize)) != Checksum(bytes.substr(0, end))) return std::nullopt;
    return Entry{static_cast<std::uint8_t>(bytes[Mark.size()]), bytes.substr(HeadSize, length)};
}

} // namespace

void Append(std::string& bytes, const Entry& entry) {
    // The checksum covers this entry alone, not what the string held before.
    const std::size_t start = bytes.size();
    bytes += Mark;
    AppendNumber(bytes, entry.kind, 1);
    AppendNumber(bytes, static_cast<std::uint32_t>(entry.payload.size()), LengthSize);
    bytes += entry.payload;
    AppendNumber(bytes, Checksum(std::string_view(bytes).substr(start)), ChecksumSize);
}

Contents Read(std::string_view bytes) {
    Contents contents;
    while (!bytes.empty()) {
        if (const std::optional<Entry> entry = EntryAtStartOf(bytes)) {
            contents.entries.push_back(*entry);
            bytes.remove_prefix(HeadSize + entry->payload.size() + ChecksumSize);
        } else {
            contents.isDamaged = true;
            // A broken entry's length cannot be relied on, so the search for the next mark goes
            // byte by byte.
            bytes.remove_prefix(1);
        }
    }
    return contents;
}

} // namespace underbunk::Journal
