#pragma once

#include "core/saves/GameSerializationData.h"

#include <string>
#include <vector>

namespace underbunk {

/// The save files in the player's data folder. What fails on the disk throws FileError.
class SaveFolder {
public:
    /// The file of the versions that had no slots. It is read, never written.
    static constexpr int LegacySlot = -1;

    /// Throws ContentError when the setting "save_key" is unusable.
    SaveFolder();

    /// The slots that have a file; of two equally old ones the lower comes first.
    std::vector<int> SlotsNewestFirst() const;
    /// Throws a std::exception for a file that holds no document.
    GameSerializationData Read(int slot) const;
    /// Replaces the slot of the document's SaveNumber, whole or not at all, and makes it the newest.
    /// It may still be under way on return: see Files::ReplaceSoon.
    void Write(const GameSerializationData& document, std::function<void()> whenWritten) const;
    /// Renames an unreadable file, so that it is neither tried again nor overwritten.
    void MoveAside(int slot) const;
    void Remove() const;

private:
    std::string PathOf(int slot) const;

    std::string _folder;
    std::string _key;
};

} // namespace underbunk
