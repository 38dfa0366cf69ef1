#pragma once

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/io/IDevice.h"
#include "engine/io/IFileSystem.h"
#include "engine/io/IHttp.h"
#include "engine/io/IWorker.h"
#include "engine/io/Json.h"

#include <memory>

namespace underbunk {

/// All that differs between one run of the game and another.
struct GameOptions {
    std::string contentFolder;
    std::string dataFolder;
    Json settings = Json::object(); ///< Laid over content/settings.json.
    Screen screen;
    std::uint64_t seed = 0;

    std::shared_ptr<IFileSystem> disk;
    std::shared_ptr<IDevice> device;
    std::shared_ptr<IHttp> http;
    std::shared_ptr<IWorker> worker; ///< May be null.
    Log::Sink log;                   ///< May be empty.
};

} // namespace underbunk
