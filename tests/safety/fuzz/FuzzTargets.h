#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// Each hands bytes from outside to the code that reads them, and on to the code that uses what was read.
/// A broken promise throws.
namespace underbunk::FuzzTargets {

/// The input is the document before it is scrambled.
void SaveFile(std::string_view input);
void TerrainStore(std::string_view input);
void PreferenceFile(std::string_view input);
void ContentStore(std::string_view input);
void RemoteConfiguration(std::string_view input);
void TextTable(std::string_view input);
void RichText(std::string_view input);

/// Tells the fuzzer how to change an input so that it still gets past the first checks.
enum class Format : std::uint8_t { Bytes, Json, Journal };

struct Target {
    std::string_view name; ///< Also that of its folder under tests/safety/corpus.
    void (*run)(std::string_view input);
    Format format;
};

inline constexpr std::array All{
    Target{"save", SaveFile, Format::Json},
    Target{"terrain", TerrainStore, Format::Journal},
    Target{"preferences", PreferenceFile, Format::Json},
    Target{"content_store", ContentStore, Format::Bytes},
    Target{"configuration", RemoteConfiguration, Format::Json},
    Target{"csv", TextTable, Format::Bytes},
    Target{"rich_text", RichText, Format::Bytes},
};

} // namespace underbunk::FuzzTargets
