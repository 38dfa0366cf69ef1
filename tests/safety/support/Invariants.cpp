/*
 * Reads the state of the running game and throws where a promise is broken. LowestBalances fixes a
 * floor, against which RequireOfPlayer holds the balances later on. Player and loose bodies are
 * tested against one box, and only while they are active. The questions about windows and
 * helplessness just report, and leave the judgement to the caller.
 */
#include "safety/support/Invariants.h"

#include "engine/base/Screen.h"
#include "engine/gui/pointers/PointerDispatcher.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "player/PlayerManager.h"
#include "player/input/PlayerInputSystem.h"
#include "safety/support/Require.h"

#include <algorithm>

namespace underbunk {
namespace {

// Round the prison, its yard and the drain: see docs/prison.md.
constexpr Vec3 LowestCorner{-11, -14, -18};
constexpr Vec3 HighestCorner{24, 6, 13};

void RequireInsideWorld(const Node& body) {
    const Vec3 place = body.Position();
    // Asks whether the place is inside, not whether it is outside: comparisons with NaN are false,
    // so a broken position is caught too.
    if (glm::all(glm::greaterThan(place, LowestCorner)) && glm::all(glm::lessThan(place, HighestCorner))) return;
    throw BrokenPromise(
        fmt::format("{} stays in the world, not at ({}, {}, {})", body.Path(), place.x, place.y, place.z));
}

Invariants::Balances Current() {
    const PlayerManager& manager = *PlayerManager::Instance();
    return {manager.GetPlayerCurrencyValue(PlayerCurrencyType::ToiletPaper),
            manager.GetPlayerCurrencyValue(PlayerCurrencyType::Premium)};
}

} // namespace

Invariants::Balances Invariants::LowestBalances() {
    const Balances now = Current();
    // A balance of 50 gives a floor of 0, and a debt of -30 a floor of -30.
    return {std::min(now[0], 0.0f), std::min(now[1], 0.0f)};
}

void Invariants::RequireOfPlayer(const Balances& lowest) {
    const Balances now = Current();
    Require(now[0] >= lowest[0] && now[1] >= lowest[1], "no balance falls below zero or the debt it began with");
    if (Player().GetNode().IsActiveInHierarchy()) RequireInsideWorld(Player().GetNode());
}

void Invariants::RequireOfBodies() {
    for (const Ref<Rigidbody>& body : Scenes::MainRoot().GetComponentsInChildren<Rigidbody>()) {
        if (body->IsActiveAndEnabled()) RequireInsideWorld(body->GetNode());
    }
}

bool Invariants::IsWindowOpen() {
    const Ref<Node> touched = PointerDispatcher::NodeAt(Screen::Current().size / 2.0f);
    // The controls of play may lie under the middle of the screen as well, and do not count as a
    // window.
    return touched && !touched->IsUnder(*Scenes::Find("MainCanvas/Controls"));
}

bool Invariants::IsPlayerHelpless() { return !PlayerInputSystem::Instance()->AreInputsEnabled() && !IsWindowOpen(); }

} // namespace underbunk
