#pragma once

#include "core/saves/GameSerializationData.h"

namespace underbunk {

/// An Object that keeps state in the save document.
class ISerializable {
public:
    virtual ~ISerializable() = default;

    /// Writes this object's keys, all before it returns: a save is a snapshot of one moment.
    virtual void SaveData(GameSerializationData& data) = 0;
    /// A missing key leaves the object's default in place.
    virtual void LoadData(const GameSerializationData& data) = 0;
};

} // namespace underbunk
