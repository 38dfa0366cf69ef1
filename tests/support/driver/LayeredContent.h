#pragma once

#include "platform/posix/PosixFileSystem.h"

namespace underbunk {

/// A disk that finds in the shipped content what a test's own content folder lacks.
class LayeredContent final : public PosixFileSystem {
public:
    explicit LayeredContent(std::string ownFolder);

    bool Exists(const std::string& path) override { return PosixFileSystem::Exists(Resolve(path)); }
    std::string Read(const std::string& path) override { return PosixFileSystem::Read(Resolve(path)); }
    std::vector<std::string> List(const std::string& folder) override { return PosixFileSystem::List(Resolve(folder)); }

private:
    std::string Resolve(const std::string& path);

    std::string _ownFolder;
    std::string _shippedFolder;
};

} // namespace underbunk
