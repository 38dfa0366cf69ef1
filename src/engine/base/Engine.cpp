/*
 * Creates, steps and tears down everything that lives as long as the engine. Each type of state
 * has a slot number for quick lookup, while a second list owns the states in the order of their
 * making.
 */
#include "engine/base/Engine.h"

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <stdexcept>

namespace underbunk {
namespace {

bool MovesTheGame(Phase phase) { return phase >= Phase::Updates && phase <= Phase::Cameras; }

} // namespace

Engine* Engine::_current = nullptr;

Engine::Engine() {
    if (_current) throw std::logic_error("Only one Engine lives at a time");
    _current = this;
}

Engine::~Engine() {
    // By index: shutting one system down may bring another to life.
    for (std::size_t index = 0; index < _systems.size(); ++index) _systems[index]->Shutdown();
    // States die newest first, so one can still reach those made before it. Its slot is emptied
    // before it is destroyed, and any state made meanwhile joins the list and is destroyed too.
    while (!_states.empty()) {
        const std::shared_ptr<void> last = std::move(_states.back());
        _states.pop_back();
        std::ranges::replace(_slots, last.get(), nullptr);
    }
    _current = nullptr;
}

void Engine::Step(float seconds) {
    // Read once, so a change made during the frame counts from the next one.
    const bool isSuspended = Application::Current().isSuspended;
    Time::BeginFrame(seconds);
    for (const Phase phase : {Phase::Input, Phase::Pointers, Phase::Completions}) Run(phase);
    while (Time::TakeFixedStep()) {
        Run(Phase::FixedUpdates);
        Run(Phase::Physics);
    }
    for (int phase = static_cast<int>(Phase::Interpolation); phase <= static_cast<int>(Phase::SceneChanges); ++phase) {
        if (!isSuspended || !MovesTheGame(static_cast<Phase>(phase))) Run(static_cast<Phase>(phase));
    }
}

std::size_t Engine::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void Engine::Adopt(std::size_t slot, std::shared_ptr<void> state) {
    // Slot numbers are shared by the whole process, so a new engine may leave gaps, which stay
    // null.
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = state.get();
    _states.push_back(std::move(state));
}

void Engine::Run(Phase phase) {
    // By index, because a step may create a system and make the list move in memory; the newcomer
    // still gets this phase.
    for (std::size_t index = 0; index < _systems.size(); ++index) {
        LogFailureOf([&] { _systems[index]->Step(phase); });
    }
}

} // namespace underbunk
