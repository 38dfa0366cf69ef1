/*
 * Serves file requests through POSIX calls and the standard filesystem library. Content passes
 * through a descriptor that is opened and closed within a single call, so nothing is remembered
 * from one call to the next. The calls that change something throw FileError with the verb, the
 * path and the system's reason, while a missing path only makes the queries other than Read answer
 * with false, an empty list or no value.
 */
#include "platform/posix/PosixFileSystem.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace underbunk {
namespace {

constexpr FileTime NanosecondsPerSecond = 1'000'000'000;

void Check(std::error_code error, std::string_view verb, const std::string& path) {
    if (error) throw FileError(fmt::format("Cannot {} {}: {}", verb, path, error.message()));
}

/// Repeats a system call that a signal interrupted, and throws when it fails.
template <class Call>
auto Checked(std::string_view verb, const std::string& path, Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    // Only a negative result counts as failure, so a count of 0 reaches the caller as a success.
    if (result < 0) Check({errno, std::generic_category()}, verb, path);
    return result;
}

class OpenFile {
public:
    // The mode matters only when the flags include O_CREAT. A failed open throws before the object
    // exists, so the destructor never sees a bad descriptor.
    OpenFile(const std::string& path, int flags)
        : _path(path), _descriptor(Checked("open", path, [&] { return open(path.c_str(), flags | O_CLOEXEC, 0644); })) {
    }
    ~OpenFile() { close(_descriptor); }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16384> block{};
        // A count of 0 means the end of the file and ends the loop. A file of 20000 bytes
        // typically arrives as 16384, then 3616, then 0.
        while (const auto count =
                   Checked("read", _path, [&] { return read(_descriptor, block.data(), block.size()); })) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // The system may take only part of the bytes, so the rest is offered again. Empty
            // input makes no write call, but the open has already created or emptied the file.
            const auto count = Checked("write", _path, [&] { return write(_descriptor, bytes.data(), bytes.size()); });
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void Sync() const {
        Checked("sync", _path, [this] { return fsync(_descriptor); });
    }

private:
    std::string _path;
    int _descriptor;
};

} // namespace

bool PosixFileSystem::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string PosixFileSystem::Read(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

std::vector<std::string> PosixFileSystem::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code noSuchFolder;
    // With the error code, a folder that cannot be opened yields an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, noSuchFolder)) {
        names.push_back(entry.path().filename().string());
    }
    // The system lists entries in no fixed order.
    std::ranges::sort(names);
    return names;
}

std::optional<FileTime> PosixFileSystem::WriteTime(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    // 2 seconds and 5 nanoseconds become 2'000'000'005.
    return status.st_mtim.tv_sec * NanosecondsPerSecond + status.st_mtim.tv_nsec;
}

void PosixFileSystem::Write(const std::string& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

void PosixFileSystem::Append(const std::string& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void PosixFileSystem::SetWriteTime(const std::string& path, FileTime time) {
    timespec stamp{};
    // Undoes the sum in WriteTime: 1'500'000'000 splits into 1 second and 500'000'000 nanoseconds.
    stamp.tv_sec = static_cast<time_t>(time / NanosecondsPerSecond);
    stamp.tv_nsec = static_cast<decltype(stamp.tv_nsec)>(time % NanosecondsPerSecond);
    const std::array accessedAndWritten{stamp, stamp};
    Checked("date", path, [&] { return utimensat(AT_FDCWD, path.c_str(), accessedAndWritten.data(), 0); });
}

// A read-only descriptor is enough for fsync, and lets the path be a folder too.
void PosixFileSystem::Sync(const std::string& path) { OpenFile(path, O_RDONLY).Sync(); }

void PosixFileSystem::Move(const std::string& from, const std::string& to) {
    // An existing file at the target is replaced in one step.
    Checked("move", from, [&] { return rename(from.c_str(), to.c_str()); });
}

void PosixFileSystem::CreateFolders(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    Check(error, "create", folder);
}

void PosixFileSystem::Remove(const std::string& path) {
    std::error_code error;
    // A path that does not exist is no error here.
    std::filesystem::remove_all(path, error);
    Check(error, "remove", path);
}

} // namespace underbunk
