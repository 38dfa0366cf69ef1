/*
 * Gives a fuzz target a running engine without the game: shipped content, a temporary data folder,
 * a virtual device and no network. Frames advance through StepFrame by the same virtual time each.
 */
#pragma once

#include "app/types/Types.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "engine/io/VirtualDevice.h"
#include "platform/desktop/Process.h"
#include "platform/posix/PosixFileSystem.h"
#include "safety/support/Require.h"
#include "support/TemporaryFolder.h"
#include "support/driver/Driver.h"
#include "support/driver/OfflineHttp.h"

namespace underbunk {

/// A living Engine with the shipped content and an empty scene.
class BareEngine final : public Driver {
public:
    BareEngine() {
        Log::AddSink(errors.Sink());
        Files::Mount(std::make_shared<PosixFileSystem>(), Process::ShippedContentFolder(), dataFolder.Path());
        Engine::Provide<IDevice>(std::make_shared<VirtualDevice>());
        Engine::Provide<IHttp>(std::make_shared<OfflineHttp>());
        AddAllTypes();
    }

    // Stands before _engine, which is therefore destroyed first, while the log sink and the data
    // folder still exist.
    ErrorWatch errors;
    TemporaryFolder dataFolder;

private:
    void StepFrame() override { _engine.Step(Time::VirtualDeltaTime); }

    Engine _engine;
};

} // namespace underbunk
