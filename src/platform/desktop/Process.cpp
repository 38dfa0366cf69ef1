/*
 * Deals with the system round the program: where its content and saves lie, how log lines reach
 * the terminal, and which signals ask it to leave.
 */
#include "platform/desktop/Process.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace underbunk {
namespace {

// The handler does no more than set this flag, of a type that a signal handler may write; the
// program has to poll it through IsAskedToLeave.
volatile std::sig_atomic_t isAskedToLeave = 0;

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string Process::ShippedContentFolder() {
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Climbs from the program's own folder and takes the nearest "content", stopping at the root.
    // If there is none, the path beside the program is returned although it does not exist.
    for (auto folder = programFolder; folder.has_relative_path(); folder = folder.parent_path()) {
        if (is_directory(folder / "content")) return folder / "content";
    }
    return programFolder / "content";
}

std::string Process::UserDataFolder() {
    const std::string dataHome = EnvironmentValue("XDG_DATA_HOME");
    // A relative path is ignored, as the XDG rules ask.
    if (dataHome.starts_with('/')) return dataHome + "/underbunk";
    const std::string home = EnvironmentValue("HOME");
    if (home.empty()) throw std::runtime_error("There is no home folder to keep the game in: give --data-dir");
    return home + "/.local/share/underbunk";
}

void Process::Print(LogLevel level, std::string_view message) {
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
    const bool hasColors = isatty(fileno(stream)) != 0 && EnvironmentValue("NO_COLOR").empty();
    std::string line(message);
    if (level == LogLevel::Warning) line.insert(0, "<color=yellow>Warning:</color> ");
    if (level == LogLevel::Error) line.insert(0, "<color=red>Error:</color> ");
    std::fputs((Log::ForTerminal(line, hasColors) + "\n").c_str(), stream);
    std::fflush(stream);
}

void Process::CatchRequestsToLeave() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isAskedToLeave = 1; });
    std::signal(SIGPIPE, SIG_IGN); // A closed pipe or socket must not cost the player his last save.
}

bool Process::IsAskedToLeave() { return isAskedToLeave != 0; }

} // namespace underbunk
