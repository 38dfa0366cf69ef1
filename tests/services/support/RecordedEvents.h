#pragma once

#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "services/kits/local/StandIns.h"

#include <string>
#include <vector>

namespace underbunk {

/// One member of every event of that kind in the stand-ins' event file, oldest first.
inline std::vector<Json> RecordedEvents(std::string_view kind, const std::string& member) {
    const std::string path = StandIns::EventFilePath();
    const std::string file = Files::Disk().Exists(path) ? Files::Disk().Read(path) : "";
    std::vector<Json> found;
    for (const std::string_view line : Split(file, '\n')) {
        if (line.empty()) continue;
        const Json event = ParseJson(line);
        if (event.at("event") == kind) found.push_back(event.at(member));
    }
    return found;
}

} // namespace underbunk
