/*
 * Runs the game until the ending is shown or the escapee is stuck, giving him one chore a round.
 * StepFrame counts the frame and throws an Interruption when a mishap is due, which unwinds the
 * chore up to Run, where Suffer deals with it. A chore that goes wrong throws a std::runtime_error
 * instead, which PlayRound catches and counts.
 */
#include "playthrough/Playthrough.h"

#include "engine/io/Files.h"
#include "playthrough/chores/Glance.h"

namespace underbunk {
namespace {

constexpr auto ReactionTime = 0.15s;
constexpr auto ReadingTime = 3s;
constexpr int MostSlipsInARow = 30;
constexpr float LongestObjectiveSeconds = 60 * 60;

/// Unwinds the chore under way. Not a std::exception, for it is no failure.
struct Interruption {
    Mishap mishap;
};

} // namespace

Playthrough::Playthrough(const PlaythroughOptions& options)
    : _options(options), _diary(options.isOffline), _mishaps(options.seed, options.restarts, options.isCareless),
      _escapee(*this, options.ending) {
    _game.options.seed = options.seed;
    _game.options.log = _diary.LogSink();
    // The .invalid domain is reserved and doesn't resolve, so the configuration can't be fetched.
    if (options.isOffline) _game.options.settings = {{"config_server", "https://nowhere.invalid"}};
    _game.ForgetConsent();
}

bool Playthrough::Run() {
    StartGame();
    while (!Glance::IsEndingShown() && !IsStuck()) {
        try {
            PlayRound();
        } catch (const Interruption& interruption) {
            Suffer(interruption.mishap);
        }
    }
    if (!_options.shotsFolder.empty()) _game.Screenshot(_options.shotsFolder + "/end.png");
    return _diary.Conclude(Glance::IsEndingShown());
}

void Playthrough::StartGame() {
    _game.Start();
    _diary.WatchForCatches();
}

void Playthrough::StepFrame() {
    _game.RunFrames(1);
    _diary.CountFrame();
    if (const std::optional<Mishap> mishap = _mishaps.TakeDue(_diary.Seconds())) throw Interruption{*mishap};
}

void Playthrough::PlayRound() {
    // A chore may take no time at all; this wait keeps the game moving, and lets a hopeless
    // objective reach its time limit.
    RunFor(ReactionTime);
    _diary.NoteChanges();
    try {
        if (_objective != Glance::Step() && Glance::IsFreeToAct()) ReadNewObjective();
        _escapee.DoNextChore();
        // Reached when the chore didn't throw, so thirty slips have to follow one another without
        // a success between them before he counts as stuck.
        _slipsInARow = 0;
    } catch (const std::runtime_error& slip) {
        // A person too misses a button when a window opens over it. He looks again and goes on.
        _diary.Note(fmt::format("slipped: {}", slip.what()));
        ++_slipsInARow;
        LiftFingers();
        RunFor(0.5s);
    }
}

void Playthrough::ReadNewObjective() {
    const TutorialStep step = Glance::Step();
    // Stored before the reading time, in which a mishap may break in; otherwise the same objective
    // would be read, and its mishaps planned, a second time.
    _objective = step;
    _objectiveStartTime = _diary.Seconds();
    _diary.Note(fmt::format("objective {}", Diary::NameOf(step)));
    _mishaps.PlanFor(step, _diary.Seconds());
    RunFor(ReadingTime);
    // Keeps the frame count equal with and without pictures, so that mishaps fall on the same
    // frames.
    if (_options.shotsFolder.empty()) return RunFrames(1); // As long as a picture takes.
    Files::Disk().CreateFolders(_options.shotsFolder);
    Screenshot(fmt::format("{}/{:02}-{}.png", _options.shotsFolder, static_cast<int>(step), EnumName(step)));
}

void Playthrough::Suffer(Mishap mishap) {
    _diary.Note(mishap);
    LiftFingers();
    if (mishap == Mishap::Lapse) return _escapee.ForgetTheGuard();
    if (mishap == Mishap::Kill) _game.Kill();
    _game.options.seed += 1000; // Or every sitting would draw the same finds.
    _game.Leave();
    StartGame();
}

bool Playthrough::IsStuck() const {
    return _slipsInARow >= MostSlipsInARow || _diary.Seconds() - _objectiveStartTime > LongestObjectiveSeconds;
}

} // namespace underbunk
