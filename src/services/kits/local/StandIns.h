#pragma once

#include "engine/io/Json.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

namespace underbunk {

/// What the setting "kit_faults" can make go wrong, to see how the game takes it.
enum class KitFault : std::uint8_t {
    AdServiceStart,
    AdServiceLoad,
    AdServiceShow,
    MediationStart,
    MediationLoad,
    MediationShow,
    AnalyticsStart,
    AttributionConnect,
    SocialStart,
    GameServicesAvailability,
    SignIn,
    ReviewRequest,
};

/// What the local stand-ins for the outside services have in common.
namespace StandIns {

/// How long they take to answer a request.
inline constexpr float AnswerSeconds = 0.2f;
inline constexpr auto FaultMessage = "the setting kit_faults asks for it";

bool Suffers(KitFault fault);

/// The file in the data folder that takes, one JSON object a line, all that a real kit would send away.
std::string EventFilePath();
void RecordEvent(std::string_view kit, std::string_view event, const Json& details = Json::object());

/// A copy of templates/services/Name.json that outlasts a change of scene.
Node& OpenView(const std::string& name);

} // namespace StandIns
} // namespace underbunk
