#pragma once

#include "playthrough/Diary.h"
#include "playthrough/Escapee.h"
#include "playthrough/Mishaps.h"
#include "support/driver/GameDriver.h"

namespace underbunk {

struct PlaythroughOptions {
    std::uint64_t seed = 0;
    Ending ending = Ending::Truck;
    bool restarts = false;
    bool isCareless = false;
    bool isOffline = false;
    std::string shotsFolder; ///< Empty for no pictures.
};

/// One whole game. It stands between the escapee and the game, so that a mishap can break in on any frame.
class Playthrough final : private Driver {
public:
    explicit Playthrough(const PlaythroughOptions& options);

    /// True when he has escaped and the log is clean. Prints what happens on the way.
    bool Run();

private:
    void StartGame();
    void StepFrame() override;
    void PlayRound();
    void ReadNewObjective();
    void Suffer(Mishap mishap);
    bool IsStuck() const;

    PlaythroughOptions _options;
    Diary _diary;
    Mishaps _mishaps;
    GameDriver _game;
    Escapee _escapee;
    std::optional<TutorialStep> _objective;
    float _objectiveStartTime = 0;
    int _slipsInARow = 0;
};

} // namespace underbunk
