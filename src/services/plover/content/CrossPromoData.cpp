/*
 * Ties a promotion asset to its persistent show counter and timestamps. The preferences are keyed
 * by asset id, so objects made for the same id share one counter.
 */
#include "services/plover/content/CrossPromoData.h"

#include "engine/io/Preferences.h"
#include "services/plover/NumberText.h"

namespace underbunk {
namespace {

constexpr auto ShowCounterPrefix = "ShowCounter_";
constexpr auto FileTimestampPrefix = "FileTimestamp_";
constexpr auto MetaTimestampPrefix = "MetaTimestamp_";

std::int64_t StoredTimestamp(const std::string& key) {
    return FindNumber<std::int64_t>(Preferences::GetText(key)).value_or(0);
}

// A stored 0 stands for no timestamp. Stored 5 satisfies an offered 5 but not 6, and stored 0 does
// not even satisfy an offered 0.
bool IsUpToDate(std::int64_t stored, std::int64_t offered) { return stored != 0 && stored >= offered; }

} // namespace

// Constructing can write to the preferences: unless both timestamps are up to date, the counter is
// refilled and the new timestamps are stored, so that the next construction leaves the counter
// alone.
CrossPromoData::CrossPromoData(ContentAsset videoAsset) : VideoAsset(std::move(videoAsset)) {
    if (IsUpToDate(FileTimestamp(), VideoAsset.FileTimestamp) &&
        IsUpToDate(MetaTimestamp(), VideoAsset.MetaTimestamp)) {
        return;
    }
    SetShowCounter(VideoAsset.ShowLimit);
    Preferences::SetText(FileTimestampPrefix + PrefId(), std::to_string(VideoAsset.FileTimestamp));
    Preferences::SetText(MetaTimestampPrefix + PrefId(), std::to_string(VideoAsset.MetaTimestamp));
}

int CrossPromoData::ShowCounter() const { return Preferences::GetInt(ShowCounterPrefix + PrefId()); }

void CrossPromoData::SetShowCounter(int count) const { Preferences::SetInt(ShowCounterPrefix + PrefId(), count); }

std::int64_t CrossPromoData::FileTimestamp() const { return StoredTimestamp(FileTimestampPrefix + PrefId()); }

std::int64_t CrossPromoData::MetaTimestamp() const { return StoredTimestamp(MetaTimestampPrefix + PrefId()); }

} // namespace underbunk
