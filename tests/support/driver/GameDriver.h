#pragma once

#include "app/game/Game.h"
#include "engine/io/VirtualDevice.h"
#include "support/TemporaryFolder.h"
#include "support/driver/Driver.h"
#include "support/driver/Save.h"

#include <optional>

namespace underbunk {

/// The game as it ships, without a window, in a data folder of its own and with no network. It
/// serves tests, benchmarks and the playthrough, and so knows no test framework.
class GameDriver : public Driver {
public:
    GameDriver();

    /// The consent overlay has been answered beforehand, unless this is called before the first start.
    void ForgetConsent() const;

    /// Starts the game and runs it until it is initialised and the loading overlay is gone.
    void Start();
    /// Starts from the saved game, in place of any earlier one.
    void Start(const Save& save);
    /// Starts the game but runs no frame; for watching it start, or fail to.
    void Launch();
    /// Runs until the game is initialised and no loading overlay shows.
    void RunUntilLoaded();
    /// As a player leaves: focus is lost, then the process ends.
    void Leave();
    /// The process ends without warning.
    void Kill();
    /// Leave, unless it has ended already, then Start.
    void Restart();

    void SetFocus(bool hasFocus) { _game.value().SetFocus(hasFocus); }
    /// In pixels; it holds for later starts too.
    void Resize(Vec2 size);

    /// Adds a content file, or hides the shipped one.
    void WriteContent(const std::string& path, std::string_view text) const { _ownContent.Write(path, text); }
    const TemporaryFolder& DataFolder() const { return _dataFolder; }
    /// What the next start would load.
    Save NewestSave() const { return Save::NewestIn(_dataFolder.Path()); }

    /// Its wall clock runs on across restarts.
    const std::shared_ptr<VirtualDevice> device = std::make_shared<VirtualDevice>();
    /// For the next start: set `settings`, `seed`, `http`, `disk` or `log` here.
    GameOptions options;

private:
    void StepFrame() override;

    TemporaryFolder _dataFolder;
    TemporaryFolder _ownContent;
    std::optional<Game> _game;
};

} // namespace underbunk
