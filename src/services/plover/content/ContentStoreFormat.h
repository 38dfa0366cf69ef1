#pragma once

#include "services/plover/content/ContentAsset.h"

#include <optional>
#include <string_view>

/// The file of downloaded content: a signature, the number of assets, then their fields in order.
/// Numbers are eight bytes, lowest first; a text is its length and its bytes.
namespace underbunk::ContentStoreFormat {

std::string Encode(const std::vector<ContentAsset>& assets);
/// Absent for bytes of another kind. Throws std::runtime_error for a store that is damaged.
std::optional<std::vector<ContentAsset>> Decode(std::string_view bytes);

} // namespace underbunk::ContentStoreFormat
