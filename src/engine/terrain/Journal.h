#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A file of checksummed entries, made to be appended to. Reading skips whatever is torn or damaged
/// and picks up again at the next sound entry.
namespace underbunk::Journal {

struct Entry {
    std::uint8_t kind = 0;
    std::string_view payload; ///< At most 65,535 bytes.
};

struct Contents {
    std::vector<Entry> entries; ///< They point into the bytes that were read.
    bool isDamaged = false;
};

void Append(std::string& bytes, const Entry& entry);
Contents Read(std::string_view bytes);

} // namespace underbunk::Journal
