#pragma once

#include "engine/io/IFileSystem.h"

#include <map>

namespace underbunk {

/// Files in memory, with every change passed on to the browser's storage. A folder exists for as
/// long as there is a file under it.
class WebFileSystem final : public IFileSystem {
public:
    /// Adds what was stored on an earlier visit.
    void Restore(const std::string& path, std::string_view bytes, FileTime writeTime);
    /// Adds, without storing them, the files of a tar archive compressed with zstd.
    void Unpack(std::string_view archive);

    bool Exists(const std::string& path) override;
    std::string Read(const std::string& path) override { return Existing(path).bytes; }
    std::vector<std::string> List(const std::string& folder) override;
    std::optional<FileTime> WriteTime(const std::string& path) override;

    void Write(const std::string& path, std::string_view bytes) override;
    void Append(const std::string& path, std::string_view bytes) override;
    void SetWriteTime(const std::string& path, FileTime time) override;
    void Sync(const std::string& /*path*/) override {}
    void Move(const std::string& from, const std::string& to) override;
    void CreateFolders(const std::string& /*folder*/) override {}
    void Remove(const std::string& path) override;

private:
    struct File {
        std::string bytes;
        FileTime writeTime = 0;
    };

    File& Existing(const std::string& path);
    std::vector<std::string> PathsUnder(const std::string& folder) const;
    void Store(const std::string& path, File file);

    std::map<std::string, File> _files;
};

} // namespace underbunk
