/*
 * Sends a path under the test's own folder to the same relative path in the shipped folder when
 * nothing exists there; other paths stay unchanged.
 */
#include "support/driver/LayeredContent.h"

#include "platform/desktop/Process.h"

namespace underbunk {

LayeredContent::LayeredContent(std::string ownFolder)
    : _ownFolder(std::move(ownFolder)), _shippedFolder(Process::ShippedContentFolder()) {}

std::string LayeredContent::Resolve(const std::string& path) {
    const bool isShipped = path.starts_with(_ownFolder) && !PosixFileSystem::Exists(path);
    return isShipped ? _shippedFolder + path.substr(_ownFolder.size()) : path;
}

} // namespace underbunk
