/*
 * Reads shipped files from the mounted disk, with the content folder put before each path. Read
 * and ReadJson turn file and parse failures into ContentError.
 */
#include "engine/io/Content.h"

#include "engine/io/Files.h"

#include <fmt/format.h>

namespace underbunk {
namespace {

std::string InContentFolder(const std::string& path) { return Files::ContentFolder() + "/" + path; }

} // namespace

bool Content::Exists(const std::string& path) { return Files::Disk().Exists(InContentFolder(path)); }

std::string Content::Read(const std::string& path) {
    try {
        return Files::Disk().Read(InContentFolder(path));
    } catch (const FileError& failure) {
        throw ContentError(failure.what());
    }
}

Json Content::ReadJson(const std::string& path) {
    try {
        // A ContentError from Read is no Json::exception, so it passes through unchanged and the
        // path is not added to it.
        return Json::parse(Read(path));
    } catch (const Json::exception& failure) {
        throw ContentError(fmt::format("{}: {}", path, failure.what()));
    }
}

std::vector<std::string> Content::List(const std::string& folder) {
    return Files::Disk().List(InContentFolder(folder));
}

} // namespace underbunk
