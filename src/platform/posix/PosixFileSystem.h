/*
 * Declares the file system that works directly on the machine's own files and holds no state of
 * its own.
 */
#pragma once

#include "engine/io/IFileSystem.h"

namespace underbunk {

class PosixFileSystem : public IFileSystem {
public:
    // For a missing path this gives false, List an empty list and WriteTime no value, but Read
    // throws FileError.
    bool Exists(const std::string& path) override;
    std::string Read(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    std::optional<FileTime> WriteTime(const std::string& path) override;

    // This and the calls below throw FileError when they fail.
    void Write(const std::string& path, std::string_view bytes) override;
    void Append(const std::string& path, std::string_view bytes) override;
    void SetWriteTime(const std::string& path, FileTime time) override;
    void Sync(const std::string& path) override;
    void Move(const std::string& from, const std::string& to) override;
    void CreateFolders(const std::string& folder) override;
    void Remove(const std::string& path) override;
};

} // namespace underbunk
