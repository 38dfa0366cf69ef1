#pragma once

#include "engine/base/Engine.h"
#include "engine/io/Json.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace underbunk {

/// Missing or malformed content. The message names the file and the place in it.
class ContentError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files that ship with the game. Paths are relative to the content folder.
namespace Content {

bool Exists(const std::string& path);
std::string Read(const std::string& path);
Json ReadJson(const std::string& path);
/// The names in a folder, sorted.
std::vector<std::string> List(const std::string& folder);

/// The asset at the path, constructed as `T(path)` on first use. It lives as long as the Engine.
template <class T>
const T& Load(const std::string& path) {
    auto& loaded = Engine::State<std::map<std::string, std::unique_ptr<const T>>>();
    auto found = loaded.find(path);
    if (found == loaded.end()) found = loaded.emplace(path, std::make_unique<const T>(path)).first;
    return *found->second;
}

} // namespace Content
} // namespace underbunk
