/*
 * Gives the local kits their common tools: a check for faults asked for in the settings, a log of
 * events, and views placed under the root that survives scene changes.
 */
#include "services/kits/local/StandIns.h"

#include "core/time/DateTime.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace underbunk::StandIns {

bool Suffers(KitFault fault) {
    return std::ranges::count(Settings::Get<std::vector<KitFault>>("kit_faults"), fault) > 0;
}

std::string EventFilePath() { return Files::DataFolder() + "/events.jsonl"; }

void RecordEvent(std::string_view kit, std::string_view event, const Json& details) {
    Json line{{"utc", DateTime::UtcNow().ToText()}, {"kit", kit}, {"event", event}};
    line.update(details);
    // A disk failure costs one event and a warning; the kit that reported it carries on.
    try {
        // Append comes second because the data folder may not exist yet.
        Files::Disk().CreateFolders(Files::DataFolder());
        Files::Disk().Append(EventFilePath(), ToJsonText(line) + "\n");
    } catch (const FileError& failure) {
        Log::Warning(std::string("An event was lost: ") + failure.what());
    }
}

Node& OpenView(const std::string& name) {
    return Template("templates/services/" + name + ".json").Instantiate(&Scenes::SurvivorsRoot());
}

} // namespace underbunk::StandIns
