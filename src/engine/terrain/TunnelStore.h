#pragma once

#include "engine/terrain/DirtField.h"

#include <string>

namespace underbunk {

/// The tunnel on disk: a Journal of the field's changed layers, followed by the carves made since.
/// A failing disk is logged, and what could not be written is tried again the next time.
class TunnelStore {
public:
    /// With this many carves in it, the journal is written anew as layers. That bounds the start-up.
    static constexpr int CarveLimit = 4096;

    static std::string Path();
    static void Delete();

    /// Lays all that is readable over an untouched field.
    void Load(DirtField& field);
    /// Keeps a carve for the next Save.
    void Note(const Carve& carve);
    /// Safe from a kill when it returns, without waiting for the disk.
    void Save(const DirtField& field);
    /// Makes what has been saved safe from a power cut too.
    void Sync();

private:
    std::string _unsaved;
    int _carveCount = 0;
    bool _isSynced = true;
};

} // namespace underbunk
