#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace underbunk {

class FileError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nanoseconds since 1970.
using FileTime = std::int64_t;

/// The platform's files. Bytes are held in strings and may include NUL. A failure throws FileError.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    virtual std::string Read(const std::string& path) = 0;
    /// The names in a folder, sorted; none when there is no such folder.
    virtual std::vector<std::string> List(const std::string& folder) = 0;
    /// Absent when there is no such file.
    virtual std::optional<FileTime> WriteTime(const std::string& path) = 0;

    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    /// Creates the file when there is none.
    virtual void Append(const std::string& path, std::string_view bytes) = 0;
    virtual void SetWriteTime(const std::string& path, FileTime time) = 0;
    /// Returns once the file's content, or the folder's list of names, would outlast a power cut.
    virtual void Sync(const std::string& path) = 0;
    /// Replaces the target in one step.
    virtual void Move(const std::string& from, const std::string& to) = 0;
    virtual void CreateFolders(const std::string& folder) = 0;
    /// Removes a file, or a folder with all in it. A missing one is no failure.
    virtual void Remove(const std::string& path) = 0;
};

} // namespace underbunk
