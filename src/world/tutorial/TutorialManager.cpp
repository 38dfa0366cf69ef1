/*
 * Keeps one index into the list of objectives and polls the current one from Update, once
 * initialised. When it is done, UpdateCurrentObjective finishes it, tells the listeners, moves the
 * index on, clears the objectives behind it and starts the next. The index is also what is saved,
 * so a loaded game resumes by the same two calls that move the tutorial on.
 */
#include "world/tutorial/TutorialManager.h"

#include "core/saves/GameSerializationSystem.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr std::string_view TutorialStateKey = "TUT_STATE";
/// Long enough for the panel to show its check mark.
constexpr float FinishedObjectiveLifetime = 1;

} // namespace

void TutorialManager::Describe(Fields& fields) { fields.Required("tutorialObjectives", _tutorialObjectives); }

Task<> TutorialManager::Initialize() {
    // Loading comes first, since the calls below act on the index: a loaded 3 destroys objectives
    // 0 to 2 and starts 3.
    LoadAndRegister(*this);
    if (!Instance()) ProvidePort<ITutorialProgress>(this);
    co_await InitializableSingleton::Initialize();
    ChangeCurrentObjectiveId(_currentObjectiveId);
    HandleNextObjective();
}

void TutorialManager::SaveData(GameSerializationData& data) { data.AddData(TutorialStateKey, _currentObjectiveId); }

void TutorialManager::LoadData(const GameSerializationData& data) {
    // Without a saved value the index stays as it was. A negative one becomes 0, as
    // GetCurrentObjective checks only the upper end before it indexes the list.
    _currentObjectiveId = std::max(data.TryGetData<int>(TutorialStateKey).value_or(_currentObjectiveId), 0);
}

Ref<BaseTutorialObjective> TutorialManager::GetCurrentObjective() const {
    return IsTutorialFinished() ? nullptr : _tutorialObjectives[static_cast<std::size_t>(_currentObjectiveId)];
}

Ref<BaseTutorialObjective> TutorialManager::GetTutorialObjectiveWithId(int id) const {
    for (const Ref<BaseTutorialObjective>& objective : _tutorialObjectives) {
        if (objective && objective->GetObjectiveId() == id) return objective;
    }
    return nullptr;
}

void TutorialManager::UpdateCurrentObjective() {
    const Ref<BaseTutorialObjective> objective = GetCurrentObjective();
    if (!objective || !objective->IsObjectiveDone()) return;
    objective->OnObjectiveFinished();
    e_OnTutorialObjectiveStateChanged.Raise(objective, false);
    // After the last of three objectives the index becomes 3: listeners get an absent objective,
    // and HandleNextObjective starts nothing.
    ChangeCurrentObjectiveId(_currentObjectiveId + 1);
    HandleNextObjective();
}

void TutorialManager::ChangeCurrentObjectiveId(int newId) {
    if (newId < 0) return;
    _currentObjectiveId = newId;
    ClearPreviousObjectives();
    e_OnTutorialObjectiveStateChanged.Raise(GetCurrentObjective(), true);
}

void TutorialManager::ClearPreviousObjectives() const {
    for (const Ref<BaseTutorialObjective>& objective : _tutorialObjectives) {
        // Compares the objective's own id with a list position, so ids have to follow the order of
        // the list.
        if (objective && objective->GetObjectiveId() < _currentObjectiveId)
            objective->GetNode().Destroy(FinishedObjectiveLifetime);
    }
}

void TutorialManager::HandleNextObjective() const {
    if (const Ref<BaseTutorialObjective> objective = GetCurrentObjective()) objective->OnObjectiveStarted();
}

void TutorialManager::Update() {
    if (IsInitialized()) UpdateCurrentObjective();
}

} // namespace underbunk
