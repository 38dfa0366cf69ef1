#pragma once

#include "playthrough/chores/Errands.h"
#include "playthrough/chores/Tunnel.h"

namespace underbunk {

/// A sensible player. He decides each chore from what he sees at that moment, and so carries on from
/// wherever a catch or a restart leaves him.
class Escapee {
public:
    Escapee(Driver& game, Ending ending) : _thumbs(game), _ending(ending) {}

    /// Takes no time when there is only waiting to do. Throws a std::runtime_error when the chore goes wrong.
    void DoNextChore();
    /// Until he is caught.
    void ForgetTheGuard() { _isCareless = true; }

private:
    void AnswerBust();
    void FollowFirstSteps();
    void CourtDisaster();
    void LiveTheDay();
    bool WantsTheGuard() const;
    void Work();

    Thumbs _thumbs;
    Ending _ending;
    bool _isCareless = false;
};

} // namespace underbunk
