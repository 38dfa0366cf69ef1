#pragma once

#include "engine/base/Log.h"
#include "services/plover/messages/IMessagesPlatform.h"

namespace underbunk {

/// For platforms without dialogs of their own: every request is only logged.
class MessagesPlatformNull final : public IMessagesPlatform {
public:
    void ShowDialog(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*yes*/,
                    std::string_view /*no*/) override {
        Refuse();
    }
    void ShowMessage(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/) override {
        Refuse();
    }
    void HideAllPopUps() override { Refuse(); }

private:
    static void Refuse() { Log::Error("Native Messages not supported on this platform!"); }
};

} // namespace underbunk
