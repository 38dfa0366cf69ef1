#pragma once

#include "core/saves/ISerializable.h"
#include "core/startup/InitializableSingleton.h"

#include <string_view>
#include <vector>

namespace underbunk {

class SaveFolder;

/// The save store: reads the newest readable save at start-up, and writes four slots in rotation.
class GameSerializationSystem final : public InitializableSingleton<GameSerializationSystem> {
public:
    void Describe(Fields& fields) override;
    Task<> Initialize() override;

    /// Objects write their keys in the order in which they were first registered.
    void RegisterObjectToSerialize(ISerializable& serializableObject);
    void LoadObjectData(ISerializable& serializableObjectToLoad) const;

    /// Saves at the end of this frame, all objects at one moment. Every call writes a slot of its own:
    /// the second of a frame at the end of the next frame, and so on. Ignored during start-up.
    void SaveData();
    Routine HandleSaveWithDelay(float delay);
    /// Deletes all saves. The objects in the scene still hold the old game, so this store writes no
    /// more: reload the scene.
    void ClearSave();

private:
    class EndOfFrame;

    void OnApplicationFocus(bool hasFocus) override;

    void LoadNewestSave();
    /// Moves a file that cannot be read aside.
    bool TryLoad(const SaveFolder& folder, int slot);
    void SaveNow();
    bool CollectData();
    void Report(std::string_view message, void (*log)(std::string_view) = Log::Info) const;
    void ReportDocument(std::string_view heading) const;

    bool _enableDebugMessages = false;
    std::vector<Ref<ISerializable>> _serializableObjects;
    GameSerializationData _gameSerializationData;
    /// The slot of the file being tried at start-up, and afterwards the SaveNumber of the document that was loaded.
    int _currentLoadedSaveNumber = 0;
    bool _wasCleared = false;
};

/// Hands the object what was saved of it, and has it take part in every later save.
void LoadAndRegister(ISerializable& object);

inline void SaveGame() { GameSerializationSystem::Instance()->SaveData(); }

} // namespace underbunk
