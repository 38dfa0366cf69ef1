/*
 * Plans mishaps by chance for an objective and hands them out when they fall due. PlanFor fills
 * _planned, which is sorted by time, and TakeDue removes at most one entry, so two that are due
 * together come out on successive calls.
 */
#include "playthrough/Mishaps.h"

namespace underbunk {

void Mishaps::PlanFor(TutorialStep step, float now) {
    // For an objective that starts at 100 s, the windows are 100 to 110 and 110 to 1900.
    const float soon = now + 10;
    const float later = now + 30 * 60;
    if (_hasRestarts) {
        PlanByChance(Mishap::Quit, 0.25f, now, soon);
        PlanByChance(Mishap::Kill, 0.15f, now, soon);
        PlanByChance(Mishap::Quit, 0.25f, soon, later);
        PlanByChance(Mishap::Kill, 0.15f, soon, later);
    }
    // Before that, nothing brings the guard.
    if (_hasLapses && step >= TutorialStep::RingForGuard) {
        PlanByChance(Mishap::Lapse, 0.2f, now, soon);
        PlanByChance(Mishap::Lapse, 0.2f, soon, later);
    }
}

std::optional<Mishap> Mishaps::TakeDue(float now) {
    if (_planned.empty() || _planned.begin()->first > now) return std::nullopt;
    return _planned.extract(_planned.begin()).mapped();
}

void Mishaps::PlanByChance(Mishap mishap, float chance, float earliest, float latest) {
    if (_random.Range(0.0f, 1.0f) < chance) _planned.emplace(_random.Range(earliest, latest), mishap);
}

} // namespace underbunk
