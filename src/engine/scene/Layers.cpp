/*
 * Resolves layer names through the setting "layers" and gathers them into masks.
 */
#include "engine/scene/Layers.h"

#include "engine/io/Settings.h"

#include <fmt/format.h>

namespace underbunk {
namespace {

int LookUpLayer(std::string_view name, const ContentValue& askedAt) {
    constexpr int LayerCount = 32;
    const auto entry = Settings::Value("layers").Member(name);
    if (!entry) askedAt.Fail(fmt::format("there is no layer \"{}\"", name));
    const int layer = entry->As<int>();
    // Keeps the shifts in LayerMask within its 32 bits. The failure points at the setting, since
    // the number is wrong there, not the name that was asked for.
    if (layer < 0 || layer >= LayerCount) entry->Fail("expected a number from 0 to 31");
    return layer;
}

} // namespace

int LayerByName(std::string_view name) { return LookUpLayer(name, Settings::Value("layers")); }

int ReadLayer(const ContentValue& source) { return LookUpLayer(source.As<std::string>(), source); }

void Read(const ContentValue& source, LayerMask& mask) {
    // The list replaces the former mask. Layers 0 and 3 give 1 | 8 = 9; a repeated name changes
    // nothing.
    mask = {};
    for (const ContentValue& name : source.Items()) mask.bits |= LayerMask::Only(ReadLayer(name)).bits;
}

} // namespace underbunk
