#pragma once

#include <string_view>

namespace underbunk {

/// The platform's own dialogs. A pressed button reaches NativeMessagesEvents.
class IMessagesPlatform {
public:
    virtual ~IMessagesPlatform() = default;

    virtual void ShowDialog(std::string_view title, std::string_view message, std::string_view yes,
                            std::string_view no) = 0;
    virtual void ShowMessage(std::string_view title, std::string_view message, std::string_view ok) = 0;
    virtual void HideAllPopUps() = 0;
};

} // namespace underbunk
