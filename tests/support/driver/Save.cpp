/*
 * Builds the save files that tests start from and reads back those that the game wrote. In memory
 * a save is one Json object by key; on disk it is a list of DataKey and Value pairs, put through
 * Scramble with the shipped key. The same call serves both directions, so reading and writing must
 * use the same key.
 */
#include "support/driver/Save.h"

#include "core/ports/Tutorial.h"
#include "core/saves/GameSerializationData.h"
#include "core/saves/Scramble.h"
#include "platform/desktop/Process.h"
#include "platform/posix/PosixFileSystem.h"

namespace underbunk {
namespace {

std::string SlotPath(const std::string& dataFolder, int slot) {
    return fmt::format("{}/Save/SaveDat_{}", dataFolder, slot);
}

} // namespace

std::string Save::ShippedKey() {
    return ParseJson(PosixFileSystem().Read(Process::ShippedContentFolder() + "/settings.json"))
        .at("save_key")
        .get<std::string>();
}

Save Save::AfterTutorial() { return Save().With("TUT_STATE", EnumCount<TutorialStep>()); }

Save Save::NewestIn(const std::string& dataFolder) {
    PosixFileSystem disk;
    std::string newest = SlotPath(dataFolder, 0);
    for (int slot = 1; slot < GameSerializationData::SAVE_FILES_MAX_COUNT; ++slot) {
        // The comparison is strict, so between equal write times the lower slot stays.
        if (disk.WriteTime(SlotPath(dataFolder, slot)) > disk.WriteTime(newest)) newest = SlotPath(dataFolder, slot);
    }
    Save save;
    if (!disk.Exists(newest)) return save;
    const Json document = ParseJson(Scramble(disk.Read(newest), ShippedKey()));
    // Should a key occur twice in the list, the later entry wins.
    for (const Json& entry : document.at("_gameDataList"))
        save._values[entry.at("DataKey").get<std::string>()] = entry.at("Value");
    return save;
}

void Save::WriteTo(const std::string& dataFolder, int slot) const {
    Json entries = Json::array();
    for (const auto& [key, value] : _values.items()) entries.push_back({{"DataKey", key}, {"Value", value}});
    const Json document{{"_gameDataList", entries}, {"SaveNumber", slot}};

    PosixFileSystem disk;
    disk.CreateFolders(dataFolder + "/Save");
    disk.Write(SlotPath(dataFolder, slot), Scramble(ToJsonText(document), ShippedKey()));
}

} // namespace underbunk
