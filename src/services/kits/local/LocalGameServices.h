#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "services/kits/IGameServices.h"

namespace underbunk {

/// Stands in for the platform's game services. Achievements are kept in the preferences, so they
/// outlast a new game.
class LocalGameServices final : public Object, public IGameServices {
public:
    static bool IsUnlocked(std::string_view achievementId);

    bool IsAvailable() const override;
    void SignIn() override { SignInSoon(); }
    bool IsSignedIn() const override { return _isSignedIn; }
    void ReportProgress(const std::string& achievementId, int percent) override;
    void ShowAchievements() override;

private:
    Task<> SignInSoon();

    bool _isSignedIn = false;
    Ref<Node> _list;
};

} // namespace underbunk
