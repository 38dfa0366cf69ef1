#pragma once

#include "engine/base/Random.h"
#include "safety/support/Invariants.h"
#include "support/driver/GameDriver.h"
#include "support/driver/TestPlayer.h"

#include <map>
#include <optional>

namespace underbunk {

/// Plays at random, and holds the game to its Invariants after every frame. He knows enough to press the
/// buttons that show and to walk up to things; the same seed gives the same play.
class Monkey final : private Driver {
public:
    Monkey(GameDriver& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// Throws BrokenPromise.
    void PlayFor(Duration duration);

    /// How often he has pressed each button and done each thing.
    const std::map<std::string, int>& Deeds() const { return _deeds; }

    /// Whether he may also restart the program and begin a new game.
    bool mayStartOver = true;
    /// Whether they too have to stay inside the world.
    bool mindsLooseThings = true;

private:
    struct Move {
        void (Monkey::*make)();
        int weight;
    };

    void StepFrame() override;
    void MakeMove();
    void AwaitControls();

    void PressButton();
    void Scribble();
    void StrikeKey();
    void SwitchAway();
    void ResizeScreen();
    void QuitAndComeBack();
    void UseSomething();
    void DigAround();
    void ClimbOut();
    void Wander();
    void Wait();

    bool OneIn(int count) { return _random.Range(0, count) == 0; }
    Duration UpTo(Duration longest) { return longest * _random.Range(0.0f, 1.0f); }
    std::optional<Vec3> PlaceBeside(Node& object);
    Vec2 AnyPoint();
    Vec3 AnyDirection();
    template <class List>
    auto AnyOf(const List& list) {
        return list[static_cast<std::size_t>(_random.Range(0, static_cast<int>(list.size())))];
    }

    GameDriver& _game;
    /// Taken on the first frame of the game.
    std::optional<Invariants::Balances> _lowestBalances;
    RandomStream _random;
    TestPlayer _player{*this};
    int _framesLeft = 0;
    std::optional<Ref<Node>> _goal;    ///< What he is on his way to use.
    std::map<std::string, int> _tries; ///< By the name of the object.
    std::map<std::string, int> _deeds;
};

} // namespace underbunk
