#pragma once

#include "engine/io/Settings.h"
#include "platform/desktop/CurlHttp.h"
#include "services/plover/Plover.h"
#include "services/support/RemoteConfig.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace underbunk {

/// The services library on its own, with its servers on this machine or in the content folder.
class PloverFixture : public EngineTest {
protected:
    PloverFixture() { server.set_mount_point("/", serverFiles.Path()); }

    /// A new run of the process, configured without a network, with its adverts loaded.
    void StartShipped(const RemoteConfig& config) {
        Restart();
        WriteContent("services/game/config.json", config.Text());
        Plover::Initialize("game", false);
        RunFor(1s);
    }

    /// A new run of the process that has asked the server and awaits its answer.
    void Connect() {
        Restart();
        Engine::Provide<IHttp>(std::make_shared<CurlHttp>());
        Settings::Overlay({{"config_server", server.Url("")}, {"content_server", server.Url("/files")}});
        Plover::Initialize("game", false);
    }

    /// A new run of the process, up to the end of all downloads.
    void StartOnline() {
        Connect();
        AwaitDownloads();
    }

    void AwaitDownloads() {
        const Object listener;
        bool isDone = false;
        Plover::OnInitializationCompleted.Subscribe(&listener, [&](bool isConfigured) { isDone |= !isConfigured; });
        Plover::OnContentDownloaded.Subscribe(&listener, [&] { isDone = true; });
        RunUntil([&] { return HasHappenedOnTheNetwork(isDone); }, 600s);
    }

    void Serve(const std::string& configText) const { serverFiles.Write("game/config.json", configText); }

    TemporaryFolder serverFiles;
    LoopbackServer server;

private:
    /// Virtual time would otherwise run out before the server's thread has had its turn.
    static bool HasHappenedOnTheNetwork(bool isDone) {
        if (!isDone) std::this_thread::sleep_for(1ms);
        return isDone;
    }
};

} // namespace underbunk
