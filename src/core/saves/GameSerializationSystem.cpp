/*
 * Keeps one save document in memory and passes it between the save files and the registered
 * objects. At start-up the newest readable file becomes the document, from which LoadAndRegister
 * feeds each object. SaveData merely counts a request; EndOfFrame later calls SaveNow, which
 * collects the objects' keys, persists the terrain, picks the next slot and hands the document to
 * SaveFolder. Losing focus takes the same path at once, without the queue.
 */
#include "core/saves/GameSerializationSystem.h"

#include "core/saves/SaveFolder.h"
#include "core/startup/GameManager.h"
#include "engine/io/Files.h"
#include "engine/terrain/Terrain.h"

#include <algorithm>

namespace underbunk {

/// Takes a requested save when all have had their say, and before the scene can change. Each
/// request writes a slot of its own; those of one frame are written at the ends of the next ones.
class GameSerializationSystem::EndOfFrame final : public System {
public:
    void Step(Phase phase) override {
        // One request is served per Destruction phase: two calls in one frame leave one for the
        // next.
        if (phase != Phase::Destruction || requests == 0) return;
        // Counted down before the save, so a failing save is not tried again. A store that is gone
        // by now is skipped.
        --requests;
        if (const Ref<GameSerializationSystem> store = requester) LogFailureOf([&] { store->SaveNow(); });
    }

    Ref<GameSerializationSystem> requester;
    int requests = 0;
};

void GameSerializationSystem::Describe(Fields& fields) { fields.Optional("enableDebugMessages", _enableDebugMessages); }

// The document is loaded before the base class's Initialize runs, so what waits for that finds the
// saved data ready.
Task<> GameSerializationSystem::Initialize() {
    LoadNewestSave();
    co_await NextFrame{};
    co_await InitializableSingleton::Initialize();
}

void GameSerializationSystem::RegisterObjectToSerialize(ISerializable& serializableObject) {
    const Ref<ISerializable> object = &serializableObject;
    // A repeated registration is ignored and keeps the object's first place in the order.
    if (std::ranges::count(_serializableObjects, object) == 0) _serializableObjects.push_back(object);
}

void GameSerializationSystem::LoadObjectData(ISerializable& serializableObjectToLoad) const {
    serializableObjectToLoad.LoadData(_gameSerializationData);
}

void GameSerializationSystem::SaveData() {
    if (!IsGameInitialized()) return;
    EndOfFrame& endOfFrame = Engine::State<EndOfFrame>();
    // What a store of an earlier scene still had to write is not this one's to write.
    if (endOfFrame.requester.Get() != this) {
        endOfFrame.requester = this;
        endOfFrame.requests = 0;
    }
    ++endOfFrame.requests;
}

Routine GameSerializationSystem::HandleSaveWithDelay(float delay) {
    co_await Seconds{delay};
    // Whether the game is initialised is checked when the delay is over, not when it starts.
    SaveData();
}

// A request that is already queued still reaches SaveNow, where the flag stops it.
void GameSerializationSystem::ClearSave() {
    SaveFolder().Remove();
    _gameSerializationData = {};
    _wasCleared = true;
}

void GameSerializationSystem::OnApplicationFocus(bool hasFocus) {
    if (hasFocus || !IsGameInitialized()) return;
    // In the background there may never be another frame.
    SaveNow();
    // SaveFolder writes through Files::ReplaceSoon, so the pending replacement has to be finished
    // here.
    Files::FinishReplacing();
}

// Stops at the first slot that can be read. If there is none, the document stays empty with save
// number 0, and the first save goes to slot 1.
void GameSerializationSystem::LoadNewestSave() {
    Report("LOADING DATA STARTED!");
    const SaveFolder folder;
    for (const int slot : folder.SlotsNewestFirst()) {
        if (TryLoad(folder, slot)) break;
    }
    ReportDocument("LOCAL SAVE PREPARED! | SAVE DATE");
    _currentLoadedSaveNumber = _gameSerializationData.SaveNumber();
    ReportDocument("SAVE LOADING DONE! | LAST SAVED");
}

bool GameSerializationSystem::TryLoad(const SaveFolder& folder, int slot) {
    _currentLoadedSaveNumber = slot;
    try {
        // Assigned just when the whole file was read, so a failure leaves the document as it was
        // and the caller goes on to the next older slot.
        _gameSerializationData = folder.Read(slot);
        return true;
    } catch (const std::exception& failure) {
        Report(fmt::format("LOADING ERROR! {}", failure.what()), Log::Error);
        // A failure to move the file is logged as well, and does not keep the older slots from
        // being tried.
        LogFailureOf([&] { folder.MoveAside(_currentLoadedSaveNumber); });
        return false;
    }
}

// When an object throws while collecting, nothing is written and the slot number does not advance,
// so the files on disk stay as they are.
void GameSerializationSystem::SaveNow() {
    if (_wasCleared || !CollectData()) return;
    Terrain::Persist(); // First, so that no save is ever ahead of its tunnel.
    // Slots follow each other as 0, 1, 2, 3, 0: after 3, (3 + 1) % 4 gives 0. The number is set
    // before the write because SaveFolder takes the file's path from the document.
    const int slot = (_gameSerializationData.SaveNumber() + 1) % GameSerializationData::SAVE_FILES_MAX_COUNT;
    _gameSerializationData.SetSaveNumber(slot);
    SaveFolder().Write(_gameSerializationData,
                       WhileAlive(this, [this, slot] { Report(fmt::format("SAVED ON SLOT: {}", slot)); }));
}

bool GameSerializationSystem::CollectData() {
    try {
        // By index: an object may register another while it writes.
        for (std::size_t index = 0; index < _serializableObjects.size(); ++index) {
            // Entries of destroyed objects stay in the list as empty references and are passed
            // over; their keys remain in the document with the last values written.
            if (const Ref<ISerializable> object = _serializableObjects[index]) object->SaveData(_gameSerializationData);
        }
        return true;
    } catch (const std::exception& failure) {
        Report(fmt::format("SAVING ERROR! {}", failure.what()));
        return false;
    }
}

void GameSerializationSystem::Report(std::string_view message, void (*log)(std::string_view)) const {
    if (_enableDebugMessages) log(fmt::format("<color=#FFFFFF>[GAME SERIALIZATION SYSTEM]:</color> {}", message));
}

void GameSerializationSystem::ReportDocument(std::string_view heading) const {
    Report(fmt::format("{}: {} | SAVE NUMBER: {}", heading,
                       _gameSerializationData.LastChangeDate().GetDateTime().ToText(),
                       _gameSerializationData.SaveNumber()));
}

// Loading comes first: if LoadData throws, the object is not registered and cannot write over its
// saved keys.
void LoadAndRegister(ISerializable& object) {
    const Ref<GameSerializationSystem> store = GameSerializationSystem::Instance();
    store->LoadObjectData(object);
    store->RegisterObjectToSerialize(object);
}

} // namespace underbunk
