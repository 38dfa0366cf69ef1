/*
 * Keeps one language's texts in the order they were added, with a map from each key to its first
 * place in that list.
 */
#include "core/localization/LocalizationData.h"

namespace underbunk {

void LocalizationData::AddLocalizedString(const std::string& key, std::optional<std::string> localizedValue) {
    // The size before the push is the new entry's index; emplace leaves a repeated key at its
    // first.
    _firstIndexOfKey.emplace(key, _localizationTextDatas.size());
    _localizationTextDatas.push_back({key, std::move(localizedValue)});
}

std::optional<std::string> LocalizationData::FindText(std::string_view key) const {
    const auto found = _firstIndexOfKey.find(key);
    if (found == _firstIndexOfKey.end()) return std::nullopt;
    return _localizationTextDatas[found->second].LocalizationText;
}

} // namespace underbunk
