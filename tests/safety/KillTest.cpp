/*
 * Kills a playing game at random moments and checks that the next start restores its last save. A
 * forked child plays and reports the beginning and completion of its saves through a pipe; the
 * parent collects the reports, sends the kill, starts its own game again from the files on disk
 * and compares. The parent's game takes no part in the child's play, so its state is stale until
 * that restart.
 */
#include "engine/terrain/Terrain.h"
#include "platform/posix/PosixFileSystem.h"
#include "player/PlayerManager.h"
#include "player/energy/EnergyHandler.h"
#include "player/ores/OreEntity.h"
#include "safety/support/Effort.h"
#include "safety/support/Stages.h"
#include "safety/support/WatchedDisk.h"
#include "support/GameTest.h"
#include "support/driver/Wayfinding.h"
#include "world/cell/CarpetObject.h"
#include "world/environment/EnvironmentManager.h"
#include "world/prison/PrisonBuilding.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace underbunk {
namespace {

/// After this many he is through the dirt, and a fresh game begins.
constexpr int KillsPerGame = 10;

/// What the playing process tells of itself. One write to a pipe carries it, whole or not at all.
struct Report {
    enum class Moment : std::uint8_t { SaveBegun, SaveCompleted };

    static Report Now(Moment moment) {
        // The volume is left out here and starts from its default of zero, which the loops below
        // count up.
        Report report{moment, PlayerManager::Instance()->GetPlayerCurrencyValue(PlayerCurrencyType::ToiletPaper),
                      Inventory().ItemsInInventory().size()};
        for (Vec3 point(-3); point.x < 3; point.x += 0.25f) {
            for (point.z = -3; point.z < 3; point.z += 0.25f) {
                // Counts the open points of a grid with a spacing of 0.25, 24 by 24 by 40 samples.
                // It is a measure for comparison, not a volume in units of the game.
                for (point.y = -10; point.y < -0.2f; point.y += 0.25f)
                    report.tunnelVolume += Terrain::SignedDistance(point) > 0;
            }
        }
        return report;
    }

    /// Strokes are stored as they are made, so the tunnel may be ahead of the save.
    bool Restores(const Report& saved) const {
        return rolls == saved.rolls && findCount == saved.findCount && tunnelVolume >= saved.tunnelVolume;
    }

    Moment moment = Moment::SaveCompleted;
    float rolls = 0;
    std::size_t findCount = 0;
    int tunnelVolume = 0;
};

std::ostream& operator<<(std::ostream& stream, const Report& report) {
    return stream << report.rolls << " rolls, " << report.findCount << " finds, tunnel of " << report.tunnelVolume;
}

class Kills : public GameTest {
protected:
    Kills() { game.options.disk = _disk; }

    /// Lets a copy of this process play on, and kills it. Returns all that it reported.
    std::vector<Report> PlayAndKill() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw std::runtime_error("Cannot make a pipe");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("Cannot fork");
        // The child does not return from this call, so what follows runs in the parent alone.
        if (child == 0) PlayForever(ends[1]);
        // While the parent held a writing end of its own, the pipe would not report its end after
        // the child's death, and the last reads would block.
        close(ends[1]);

        std::vector<Report> reports;
        Report report;
        // False at the end of the pipe, on an error, or for anything shorter than a whole report.
        const auto receive = [&] { return read(ends[0], &report, sizeof report) == sizeof report; };
        // Counted from a report, and on a logarithmic scale, the moment falls inside saves as well as between.
        for (int count = _random.Range(1, 12); count > 0 && receive(); --count) reports.push_back(report);
        // The exponent spreads the delay evenly over its orders of magnitude: 0 gives 10
        // microseconds, 0.5 about 0.7 milliseconds and 1 gives 50 milliseconds.
        std::this_thread::sleep_for(10us * std::pow(5000.0f, _random.Range(0.0f, 1.0f)));
        // This signal cannot be caught, so the child gets no chance to finish or tidy up. Reports
        // that it had already written stay in the pipe and are drained next.
        kill(child, SIGKILL);
        while (receive()) reports.push_back(report);
        close(ends[0]);

        int status = 0;
        // Collects the child's exit status, which shows whether the kill ended it or it had
        // stopped earlier over a logged error.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
        return reports;
    }

private:
    // The child must not fall back into the test runner that it was copied with. An exception
    // other than a runtime_error ends the process here, and the parent then sees the wrong signal.
    [[noreturn]] void PlayForever(int pipeEnd) noexcept {
        ReportSaves(pipeEnd);
        while (log.Errors().empty()) {
            try {
                DigAndPickUp();
            } catch (const std::runtime_error&) {
                game.RunFor(0.2s); // Out of reach; he tries elsewhere.
            }
        }
        fmt::print(stderr, "{}\n", log.Errors().front());
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent.
        _exit(1);
    }

    void ReportSaves(int pipeEnd) const {
        _disk->watcher = [pipeEnd, report = Report()](WatchedDisk::Step step, const std::string& path) mutable {
            const bool begins = step == WatchedDisk::Step::CreateFolders;
            if (!path.ends_with("/Save")) return WatchedDisk::Outcome::Done;
            // The state is measured once, when the save begins. The completion sends the same
            // figures again, so both reports describe the same save.
            if (begins) report = Report::Now(Report::Moment::SaveBegun);
            if (!begins) report.moment = Report::Moment::SaveCompleted;
            if (write(pipeEnd, &report, sizeof report) < 0) _exit(1);
            return WatchedDisk::Outcome::Done;
        };
    }

    void DigAndPickUp() {
        // Short cuts keep him going, and the roll tells each save from the one before.
        Prison().UpdateGuardTimeout(100);
        Player().GetEnergyHandler()->ForceEnergy(10);
        PlayerManager::Instance()->AddPlayerCurrency(PlayerCurrencyType::ToiletPaper, 1);
        if (Inventory().IsFull()) Inventory().ClearInventory();
        // Feet this high mean that he is still on the cell floor, so the carpet is opened and he
        // is put at the middle.
        if (TestPlayer::Feet().y > -0.1f) {
            Scenes::FindComponent<CarpetObject>()->HandleCarpet(true);
            player.PlaceAt(Vec3());
        }

        // The target is level with his feet and up to 1 away along each axis, so he digs downwards
        // in varying directions.
        player.LookAt(TestPlayer::Feet() + Vec3{_random.Range(-1.0f, 1.0f), 0, _random.Range(-1.0f, 1.0f)});
        if (!TestPlayer::IsOffered(InteractionActionType::Take)) player.Dig();
        for (const Ref<OreEntity>& find : Scenes::MainRoot().GetComponentsInChildren<OreEntity>()) {
            // Takes one find per call and returns at once, without going on through a list
            // gathered before the find was taken.
            if (Wayfinding::AimPoint(find->GetNode(), Player().GetCameraTransform().Position()))
                return player.Use(find->GetNode(), InteractionActionType::Take);
        }
    }

    std::shared_ptr<WatchedDisk> _disk = std::make_shared<WatchedDisk>(game.options.disk);
    // The child draws from a copy. The parent's own draws in PlayAndKill move the stream on, so
    // the next child starts from a different point.
    RandomStream _random;
};

TEST_F(Kills, TheNextStartLoadsTheLastCompletedSaveWithItsTunnel) {
    const int killCount = Effort("UNDERBUNK_KILLS", KillsPerGame);
    int insideSaveCount = 0;
    int findCount = 0;
    for (int round = 0; round < killCount; ++round) {
        if (round % KillsPerGame == 0) {
            game.Kill();
            // Strokes are stored apart from the save, so the old tunnel has to be removed or it
            // would reappear in the fresh game.
            PosixFileSystem().Remove(game.DataFolder().Path() + "/Terrain");
            game.Start(Stages::LateGame());
        }
        // Stands for the last save until the child completes one; a kill before that must bring
        // back this state.
        Report completed = Report::Now(Report::Moment::SaveCompleted);
        const std::vector<Report> reports = PlayAndKill();
        ASSERT_FALSE(reports.empty());
        for (const Report& report : reports) {
            if (report.moment != Report::Moment::SaveCompleted) continue;
            // Counts rises only, since the number drops when full pockets are emptied.
            findCount += report.findCount > completed.findCount;
            completed = report;
        }

        game.Start();

        const Report loaded = Report::Now(Report::Moment::SaveCompleted);
        // A save may reach the disk just before the kill without its completion being reported.
        // With 7 rolls completed and 8 begun, loading either is right, but loading 6 is not.
        ASSERT_TRUE(loaded.Restores(completed) || loaded.Restores(reports.back()))
            << "loaded " << loaded << "; saved " << completed;
        insideSaveCount += reports.back().moment == Report::Moment::SaveBegun;
        // Checked only in the tenth round of a game, because an early kill may come before the
        // first stroke is stored.
        if (round % KillsPerGame == KillsPerGame - 1) EXPECT_GT(loaded.tunnelVolume, 0);
    }
    // Without a single find the comparison of find counts would have proved little.
    EXPECT_GT(findCount, 0);
    fmt::print("{} kills, {} of them inside a save; {} finds picked up\n", killCount, insideSaveCount, findCount);
}

} // namespace
} // namespace underbunk
