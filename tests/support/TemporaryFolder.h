#pragma once

#include <string>
#include <string_view>

namespace underbunk {

/// A new empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }
    /// Writes a file under the folder, making the folders on the way, and returns its whole path.
    std::string Write(const std::string& name, std::string_view bytes) const;

private:
    std::string _path;
};

} // namespace underbunk
