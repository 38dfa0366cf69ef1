/*
 * Tests the built program from outside, as a child process, by its exit code, its printed output
 * and the files it leaves. Each test has a temporary folder, which is the program's working folder
 * and holds its data. Run starts the program and keeps what it printed, so the checks after it
 * read the latest run.
 */
#include "engine/render/Bitmap.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <set>

namespace underbunk {
namespace {

using testing::HasSubstr;

/// Runs the real program in a folder of its own, with no display.
class ProgramTest : public testing::Test {
protected:
    int Run(std::string_view switches) {
        // The link leads to the running test executable, so the program must lie in the same
        // folder. The path is absolute, as the command changes folder before it starts the
        // program.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("underbunk");
        // The display variables are removed so that a developer's desktop is not used. Errors are
        // sent after the normal output into one file, which works only in this order of
        // redirections.
        const std::string command = fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u "
                                                "SDL_VIDEODRIVER '{}' --data-dir data {} >output 2>&1",
                                                folder.Path(), program.string(), switches);
        const int status = std::system(command.c_str());
        output = Read("output");
        // std::system gives a wait status, not the exit code: on Linux an exit code of 1 comes
        // back as 256. The -1 for an abnormal end fails a check for 0 as well as one for more than
        // 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Read(const std::string& name) const { return PosixFileSystem().Read(folder.Path() + "/" + name); }

    static std::size_t ColorCount(const Bitmap& picture) {
        // The set drops repeated colors, so its size is the number of different ones.
        std::set<std::array<std::uint8_t, 4>> colors;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) colors.insert(picture.PixelAt(x, y));
        }
        return colors.size();
    }

    TemporaryFolder folder;
    std::string output;
};

TEST_F(ProgramTest, RunsHeadlessFromAnyFolderAndSavesAsItLeaves) {
    EXPECT_EQ(Run("--headless --frames 300"), 0) << output;
    EXPECT_THAT(output, HasSubstr("] Initialized"));
    // Color markup meant for rich text must not reach the plain output.
    EXPECT_THAT(output, testing::Not(HasSubstr("<color")));
    EXPECT_THAT(PosixFileSystem().List(folder.Path() + "/data/Save"), testing::Not(testing::IsEmpty()));
}

TEST_F(ProgramTest, TheScreenshotShowsTheGameAndIsRepeatable) {
    for (const char* name : {"first.png", "second.png"}) {
        ASSERT_EQ(Run(fmt::format("--frames 300 --size 320x180 --seed 7 --screenshot {}", name)), 0) << output;
        // The first run's save would give the second another start, so both begin without data.
        std::filesystem::remove_all(folder.Path() + "/data");
    }
    const Bitmap picture = Bitmap::Decode(Read("first.png")).value();
    EXPECT_EQ(picture.width, 320);
    EXPECT_GT(ColorCount(picture), 1000U);
    // Compares the files byte by byte. EXPECT_EQ would print both pictures' raw bytes on a
    // failure.
    EXPECT_TRUE(Read("first.png") == Read("second.png"));
}

TEST_F(ProgramTest, WhatIsWrongIsNamedAndTheExitCodeTells) {
    // All three files are set up to fail or lead to a failure: two are cut off in the middle, and
    // the settings name the torn scene.
    folder.Write("broken.json", "{");
    folder.Write("content/settings.json", R"({"scenes": ["Torn"]})");
    folder.Write("content/scenes/Torn.json", R"({"children": [)");
    // Each case pairs the switches with the text that the output must mention, so that the user
    // learns which switch or file is at fault.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"--frames 5", "--screenshot"},
        {"--size 12", "--size"},
        {"--frames -1", "--frames"},
        {"--unheard-of", "--unheard-of"},
        {"--headless --settings broken.json", "broken.json"},
        {"--headless --content nowhere", "nowhere/settings.json"},
        {"--headless --frames 5 --content content", "scenes/Torn.json"},
        {"--frames 1 --size 64x64 --screenshot nowhere/picture.png", "nowhere/picture.png"},
    };
    for (const auto& [switches, named] : cases) {
        EXPECT_GT(Run(switches), 0) << switches;
        EXPECT_THAT(output, HasSubstr(named)) << switches;
    }
    EXPECT_EQ(Run("--help"), 0);
}

TEST_F(ProgramTest, AFirstSceneThatCannotLoadIsStillShown) {
    folder.Write("settings.json", R"({"scenes": ["Missing"]})");
    EXPECT_EQ(Run("--settings settings.json --frames 3 --size 640x360 --screenshot failure.png"), 1);
    // An empty picture has one color, so more than 20 show that something was drawn although the
    // scene is missing.
    EXPECT_GT(ColorCount(Bitmap::Decode(Read("failure.png")).value()), 20U) << "there is no text";
}

} // namespace
} // namespace underbunk
