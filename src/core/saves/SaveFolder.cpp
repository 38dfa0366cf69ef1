/*
 * Maps save slots to files in one folder and reads, writes, sets aside and deletes them. The order
 * of the slots comes from the files' write times, so Write gives each new file a time later than
 * that of every existing slot. Text passes through Scramble with the configured key in both
 * directions, so a file has to be read with the key it was written with.
 */
#include "core/saves/SaveFolder.h"

#include "core/saves/Scramble.h"
#include "engine/io/Files.h"
#include "engine/io/IDevice.h"
#include "engine/io/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace underbunk {
namespace {

constexpr std::string_view SAVE_DATA_FILE_NAME = "SaveDat";
constexpr FileTime NanosecondsPerMillisecond = 1'000'000;
/// Two seconds, which even the coarsest file system tells apart.
constexpr FileTime LeastTimeBetweenSlots = 2'000 * NanosecondsPerMillisecond;

std::string ReadSaveKey() {
    const ContentValue setting = Settings::Value("save_key");
    auto key = setting.As<std::string>();
    const auto isAllowed = [](char each) { return (each >= 'a' && each <= 'z') || (each >= '0' && each <= '9'); };
    // Emptiness is tested separately because all_of is true for an empty string.
    if (key.empty() || !std::ranges::all_of(key, isAllowed)) setting.Fail("expected lower-case letters and digits");
    return key;
}

} // namespace

SaveFolder::SaveFolder() : _folder(Files::DataFolder() + "/Save"), _key(ReadSaveKey()) {}

std::vector<int> SaveFolder::SlotsNewestFirst() const {
    std::vector<int> slots;
    // Starts at LegacySlot so that a file under the old, unnumbered name is found too.
    for (int slot = LegacySlot; slot < GameSerializationData::SAVE_FILES_MAX_COUNT; ++slot) {
        if (Files::Disk().Exists(PathOf(slot))) slots.push_back(slot);
    }
    // On equal write times the lower slot number goes first, since the slot is negated and the
    // order is descending.
    const auto precedence = [this](int slot) { return std::pair(Files::Disk().WriteTime(PathOf(slot)), -slot); };
    std::ranges::sort(slots, std::greater(), precedence);
    return slots;
}

GameSerializationData SaveFolder::Read(int slot) const {
    return GameSerializationData::FromText(Scramble(Files::Disk().Read(PathOf(slot)), _key));
}

// Takes the current time or, if later, the newest slot's time plus two seconds. With the clock at
// 5,000 ms and a slot dated 9,000 ms, the new file is dated 11,000 ms.
void SaveFolder::Write(const GameSerializationData& document, std::function<void()> whenWritten) const {
    // The newest file is the one that gets loaded, so a clock that was set back must not date this one.
    FileTime time = Device().MillisecondsSince1970() * NanosecondsPerMillisecond;
    for (int slot = LegacySlot; slot < GameSerializationData::SAVE_FILES_MAX_COUNT; ++slot) {
        if (const auto written = Files::Disk().WriteTime(PathOf(slot)))
            time = std::max(time, *written + LeastTimeBetweenSlots);
    }
    // The text is built here, so later changes to the document do not reach this file.
    Files::ReplaceSoon(PathOf(document.SaveNumber()), Scramble(document.ToText(), _key), time, std::move(whenWritten));
}

// The new name matches no slot's path, so the file is kept but no longer tried at loading.
void SaveFolder::MoveAside(int slot) const {
    const auto [year, month, day, hour, minute, second] = DateTime::Now().GetParts();
    Files::Disk().Move(PathOf(slot), fmt::format("{}/TRB_SaveData_{}_CORRUPTED_{}_{}_{}_{}_{}_{}", _folder, slot, year,
                                                 month, day, hour, minute, second));
}

// Takes the whole folder, including the files that were moved aside.
void SaveFolder::Remove() const { Files::Disk().Remove(_folder); }

std::string SaveFolder::PathOf(int slot) const {
    return slot == LegacySlot ? fmt::format("{}/{}", _folder, SAVE_DATA_FILE_NAME)
                              : fmt::format("{}/{}_{}", _folder, SAVE_DATA_FILE_NAME, slot);
}

} // namespace underbunk
