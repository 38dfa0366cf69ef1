#pragma once

#include "core/ports/ITutorialProgress.h"
#include "core/saves/ISerializable.h"
#include "core/startup/InitializableSingleton.h"
#include "world/tutorial/BaseTutorialObjective.h"

#include <vector>

namespace underbunk {

/// Leads the player through the objectives, at most one a frame, and remembers how far he has come.
class TutorialManager final : public InitializableSingleton<TutorialManager>,
                              public ISerializable,
                              public ITutorialProgress {
public:
    /// With false when an objective has finished, and with true when the next becomes current. That
    /// one is absent after the last.
    static inline const StaticEvent<Ref<BaseTutorialObjective>, bool> e_OnTutorialObjectiveStateChanged;

    void Describe(Fields& fields) override;
    Task<> Initialize() override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    int GetCurrentObjectiveId() const override { return _currentObjectiveId; }
    /// Absent once the tutorial is over.
    Ref<BaseTutorialObjective> GetCurrentObjective() const;
    Ref<BaseTutorialObjective> GetTutorialObjectiveWithId(int id) const;
    bool IsTutorialFinished() const { return _currentObjectiveId >= std::ssize(_tutorialObjectives); }

    /// Moves on when the current objective is done.
    void UpdateCurrentObjective();
    /// Makes an objective current without starting it. A negative id is ignored.
    void ChangeCurrentObjectiveId(int newId);
    void ClearPreviousObjectives() const;
    /// Starts the current objective.
    void HandleNextObjective() const;

private:
    void Update() override;

    std::vector<Ref<BaseTutorialObjective>> _tutorialObjectives;
    int _currentObjectiveId = 0;
};

} // namespace underbunk
