/*
 * Makes a folder with a unique name in the system's temporary directory, and removes it with all
 * it holds at the end.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace underbunk {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "underbunk-XXXXXX") {
    // mkdtemp replaces the X's in place, so _path names the real folder only from here on.
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = std::filesystem::path(_path) / name;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace underbunk
