#pragma once

#include "core/records/UpgradeDataSO.h"
#include "engine/base/Log.h"
#include "playthrough/Mishaps.h"

namespace underbunk {

/// Keeps the time of play, prints the game's course, and watches the log.
class Diary {
public:
    explicit Diary(bool isOffline) : _isOffline(isOffline) {}

    static std::string NameOf(TutorialStep step);

    /// For an Engine that this outlives.
    Log::Sink LogSink();
    /// After each start of the game.
    void WatchForCatches();
    void CountFrame() { ++_frames; }
    float Seconds() const;

    void Note(std::string_view event) const;
    void Note(Mishap mishap);
    /// Notes the upgrades that have come or gone, and a bust.
    void NoteChanges();
    /// Prints the verdict, and returns whether it is good.
    bool Conclude(bool hasEscaped) const;

private:
    bool IsFault(LogLevel level, std::string_view message) const;

    bool _isOffline;
    int _frames = 0;
    int _faults = 0;
    int _restarts = 0;
    int _catches = 0;
    bool _isBusted = false;
    std::map<UpgradeType, int> _levels;
};

} // namespace underbunk
