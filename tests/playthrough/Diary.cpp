/*
 * Turns frames, log messages and game events into a timed printout and the counts behind the
 * verdict. The engine calls the sink from LogSink, the game's event calls the handler from
 * WatchForCatches, and NoteChanges compares the present state with the one remembered from its
 * last call. Conclude sums it up.
 */
#include "playthrough/Diary.h"

#include "player/PlayerManager.h"
#include "playthrough/chores/Glance.h"
#include "services/plover/PloverSettings.h"

namespace underbunk {

std::string Diary::NameOf(TutorialStep step) { return fmt::format("{} ({})", static_cast<int>(step), EnumName(step)); }

Log::Sink Diary::LogSink() {
    return [this](LogLevel level, std::string_view message) {
        if (!IsFault(level, message)) return;
        ++_faults;
        Note("FAULT IN THE LOG: " + Log::ForTerminal(message, false));
    };
}

bool Diary::IsFault(LogLevel level, std::string_view message) const {
    // A message that starts with "KEY " counts at whatever level, offline too; being offline
    // excuses errors with the service's prefix and no others.
    const bool isMissingKey = message.starts_with("KEY ");
    const bool isExpected = _isOffline && message.starts_with(PloverSettings::LoggerPrefix);
    return isMissingKey || (level == LogLevel::Error && !isExpected);
}

void Diary::WatchForCatches() {
    PlayerManager::e_OnPlayerCatched.Subscribe(PlayerManager::Instance().Get(), [this] {
        ++_catches;
        Note("caught");
    });
}

float Diary::Seconds() const { return static_cast<float>(_frames) * Time::VirtualDeltaTime; }

void Diary::Note(std::string_view event) const {
    // Cut to whole seconds: 754.6 prints as 12:34.
    const int seconds = static_cast<int>(Seconds());
    fmt::print("{:3}:{:02}  {}\n", seconds / 60, seconds % 60, event);
}

void Diary::Note(Mishap mishap) {
    if (mishap != Mishap::Lapse) ++_restarts;
    Note(fmt::format("mishap: {}", EnumName(mishap)));
}

void Diary::NoteChanges() {
    for (const UpgradeType type : Glance::UsefulUpgrades) {
        const int level = Upgrade(type).UpgradeLevel();
        // An upgrade seen for the first time starts from NotOwned, so one he doesn't have yet
        // makes no note.
        if (std::exchange(_levels.try_emplace(type, PlayerUpgrade::NotOwned).first->second, level) == level) continue;
        Note(fmt::format("{} {}, with {} rolls and {} cash left", EnumName(type), level, Glance::Paper(),
                         Glance::Cash()));
    }
    // The old value is tested before the new one, so a bust is noted when it begins and not on
    // later calls.
    if (!std::exchange(_isBusted, Glance::IsBusted()) && _isBusted) Note("busted");
}

bool Diary::Conclude(bool hasEscaped) const {
    fmt::print("{} after {:.1f} minutes of play, with {} restarts, {} catches and {} faults in the log\n",
               hasEscaped ? "Escaped" : "STUCK at objective " + NameOf(Glance::Step()), Seconds() / 60, _restarts,
               _catches, _faults);
    return hasEscaped && _faults == 0;
}

} // namespace underbunk
