/*
 * Gives tests a game, a recorder for its log and a player.
 */
#pragma once

#include "engine/Scripting.h"
#include "engine/scene/Scenes.h"
#include "support/LogRecorder.h"
#include "support/driver/GameDriver.h"
#include "support/driver/TestPlayer.h"

#include <gmock/gmock.h>

namespace underbunk {

/// The whole game, ready for `game.Start()`.
class GameTest : public testing::Test {
protected:
    GameTest() { game.options.log = log.Sink(); }

    // Declared before the game, so it is destroyed after it.
    LogRecorder log;
    GameDriver game;
    TestPlayer player{game};
};

} // namespace underbunk
